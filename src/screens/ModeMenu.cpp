/*
 * Supplies the mode menus with their shared parts: banners with lock and NEW! marks, a scrolling
 * column, and a rebuild when a mode unlocks. A menu builds its column, fills each banner and then
 * passes it to `lockable`, which rewrites the subtitle that filling put there. `follow_unlocks`
 * runs the menu's own build function again later and finds the column by its name, "Scroll".
 */
#include "screens/ModeMenu.h"

#include <cstdio>
#include <vector>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

void ModeMenu::open(const std::string& key) {
  if (ShellApi* s = ShellApi::find()) s->show_screen(key);
}

int ModeMenu::lock_level(std::string_view key) {
  const auto& lock = Game::MODE_LOCKS[key];
  // A key without an entry gives 0, which `lock_text` words as "Accessible later" instead of
  // naming a level.
  return lock.found() ? lock.level : 0;
}

std::string ModeMenu::lock_text(std::string_view key) {
  const int lv = lock_level(key);
  if (lv <= 0) return "Accessible later";
  char buf[48];
  std::snprintf(buf, sizeof buf, "Accessible from Lv %d", lv);
  return buf;
}

eng::Label* ModeMenu::subtitle(eng::Button* banner) {
  // Depth first, in order: the first label is the title, the second the subtitle.
  std::vector<eng::Node*> stack{banner};
  int seen = 0;
  while (!stack.empty()) {
    eng::Node* n = stack.back();
    stack.pop_back();
    // `seen` grows only for labels, as the earlier tests stop the expression first. A banner with
    // fewer than two labels gives nullptr.
    if (auto* l = dynamic_cast<eng::Label*>(n); l && n != banner && ++seen == 2) return l;
    const auto& kids = n->children();
    // Children are pushed last to first because the stack pops the newest, so the first child is
    // visited first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

// The banner must already hold its title and subtitle. The NEW! tag is a label too, and it is
// added after them so that `subtitle` still counts the right two.
eng::Button* ModeMenu::lockable(const Game* g, eng::Button* banner, std::string_view key) {
  if (!banner || !g) return banner;
  // 1. Parked: hidden, taking no room, with neither tag nor lock.
  if (g->mode_disabled(key)) {
    banner->hide();
    return banner;
  }
  // 2. Fresh: the tag over the top-left corner.
  if (g->is_fresh(key)) {
    std::unique_ptr<eng::Label> tag = UILib::outline_label("NEW!", 20, UILib::GOLD);
    tag->set_name("NewMark");
    tag->set_mouse_filter(eng::MouseFilter::Ignore);
    tag->set_anchors_preset(eng::PRESET_TOP_LEFT);
    tag->set_offsets(-10, -14, 80, 18);
    tag->set_rotation(-0.16);
    banner->add_child(std::move(tag));
  }
  // 3. Open: done.
  if (!g->mode_locked(key)) return banner;
  // 4. Locked: the lock face, dimmed, and the level in the tooltip and the subtitle. The press
  // is left as it is: the shell decides.
  for (const char* state : {"normal", "hover", "pressed"})
    banner->add_theme_stylebox_override(state, UILib::chunky_style(LOCK_FACE, 20, 5));
  banner->set_modulate(LOCK_DIM);
  banner->set_meta("locked", true);
  const std::string why = lock_text(key);
  banner->set_tooltip_text(why);
  if (eng::Label* sub = subtitle(banner)) sub->set_text("\xF0\x9F\x94\x92 " + why);
  return banner;
}

eng::TextureRef ModeMenu::art(const std::string& path) {
  return UILib::banner_art(path);
}

void ModeMenu::fill(eng::Button* banner, const std::string& title, const std::string& sub,
                    int title_px, int sub_px, double art_px, const std::string& art_path) {
  UILib::banner_content(banner, title, sub, title_px, sub_px, art_px, art_path);
}

eng::VBoxContainer* ModeMenu::scroll_column(eng::Control* screen, int separation) {
  auto* scroll = screen->add<eng::ScrollContainer>("Scroll");
  scroll->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  scroll->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* list = scroll->add<eng::VBoxContainer>("List");
  list->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list->set_separation(separation);
  return list;
}

void ModeMenu::follow_unlocks(Game& g, eng::Control* screen,
                              std::function<void(eng::Control*)> build) {
  if (!screen) return;
  // The handle is looked up again in both the signal handler and the deferred call, because the
  // screen may be gone by either time.
  eng::NodeRef ref(screen);
  g.mode_unlocked.connect(
      [ref, build](const std::string&) {
        auto* s = dynamic_cast<eng::Control*>(ref.get());
        eng::SceneTree* t = s ? s->tree() : nullptr;
        // The mark folds several unlocks into one rebuild: if three modes open at once, the first
        // queues the work and the other two return here.
        if (!s || !t || s->has_meta("rebuild_queued")) return;
        s->set_meta("rebuild_queued", true);
        t->call_deferred([ref, build] {
          auto* sc = dynamic_cast<eng::Control*>(ref.get());
          if (!sc) return;
          // Cleared before building, so an unlock raised during the build can queue another pass.
          sc->remove_meta("rebuild_queued");
          double at = 0;
          if (auto* old = dynamic_cast<eng::ScrollContainer*>(sc->find_child("Scroll"))) {
            // The scroll position is read from the old column before it is dropped, so that the
            // player stays at the same place in the list.
            at = old->scroll_vertical();
            old->set_name("ScrollGone");  // the new one takes the name at once
            old->queue_free();
          }
          build(sc);
          if (auto* fresh = dynamic_cast<eng::ScrollContainer*>(sc->find_child("Scroll"))) {
            UILib::deepen_tree(fresh);  // the shell restyled the first build the same way
            // A new column has no laid-out height yet, so the layout is forced before the old
            // position is restored; otherwise there might be nothing to scroll.
            eng::Control::flush_layout(sc->tree());
            fresh->set_scroll_vertical(at);
          }
        });
      },
      screen);
}
