/*
 * Creates the HUD's nodes once in build and keeps weak references to them, which update then fills
 * from a View each time the screen hands one over. Each reference is checked before use, so update
 * does nothing for a node that was never built or is already freed. The text helpers are static
 * and need no HUD. The banner is separate: it makes its own layer, keeps no state in the HUD and
 * removes itself.
 */
#include "screens/run/RunHud.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/run/RunCabinet.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

const Color HUD_ORANGE = Color::hex("ff9a4a");
const Color BOSS_RED = Color::hex("ff5a3c");

template <class T>
T* adopt(eng::Node* parent, std::unique_ptr<T> child) {
  // The raw pointer is taken before the move, which leaves child empty. From then on the parent
  // owns the node.
  T* raw = child.get();
  parent->add_child(std::move(child));
  return raw;
}

eng::Control* clear_layer(eng::Node* parent, const char* name) {
  auto* c = parent->add<eng::Control>(name);
  c->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Lets touches fall through the full-screen layer to what lies below; the buttons added to it
  // still take their own.
  c->set_mouse_filter(eng::MouseFilter::Ignore);
  return c;
}

eng::Label* label(eng::Control* parent, const std::string& text, const char* name, int px, Color c,
                  Vec2 pos, Vec2 sz, eng::HAlign a) {
  auto* l = adopt(parent, UILib::outline_label(text, px, c));
  l->set_name(name);
  l->set_position(pos);
  l->set_size(sz);
  l->set_horizontal_alignment(a);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  return l;
}

}  // namespace

std::string RunHud::level_text(int64_t lvl, bool boss_level) {
  return (boss_level ? "\u2620 LV " : "LV ") + std::to_string(lvl);
}

// Three customers left and one in play read as three dots and "  +1". Zero or fewer left gives no
// dots.
std::string RunHud::customers_text(int64_t balls_left, int in_play) {
  std::string t;
  // At most 12 dots: a hand-edited record cannot flood the label.
  for (int64_t i = 0; i < std::min<int64_t>(balls_left, 12); ++i) t += "\u25cf";
  if (in_play > 0) t += "  +" + std::to_string(in_play);
  return t;
}

std::string RunHud::curse_text(const std::string& curse, int64_t nudges) {
  std::string t = curse.empty() ? std::string{} : Game::CURSES[curse].name;
  // The std::string is needed because two character literals cannot be joined with +. With no
  // curse and 2 nudges the text is "NUDGE x2", without leading spaces.
  if (nudges > 0) t += (t.empty() ? "" : "  ") + std::string("NUDGE x") + std::to_string(nudges);
  return t;
}

void RunHud::build(eng::Control* parent, Vec2 s, double inset_x, double inset_bottom,
                   std::function<void()> on_close, std::function<void()> on_launch,
                   eng::Node* owner) {
  auto* hud = clear_layer(parent, "Hud");
  hud->set_z_index(50);
  const auto L = eng::HAlign::Left, C = eng::HAlign::Center, R = eng::HAlign::Right;
  lv_ = label(hud, "", "Level", 24, UILib::GOLD, {inset_x + 4, 8}, {170, 34}, L);
  auto* curse = label(hud, "", "Curse", 15, HUD_ORANGE, {inset_x + 4, 46}, {170, 50}, L);
  curse->set_autowrap_mode(eng::AutowrapMode::Word);
  curse_ = curse;
  score_ = label(hud, "", "Score", 38, Color::hex("ffffff"), {s.x / 2 - 90, 2}, {180, 52}, C);
  quota_ = label(hud, "", "Quota", 18, RunCabinet::NEON_A, {s.x / 2 - 90, 56}, {180, 28}, C);
  // This box ends 60 px from the board's right edge and the close button starts at 54, which
  // leaves a 6 px gap.
  cust_ =
      label(hud, "", "Customers", 22, RunCabinet::NEON_P, {s.x - inset_x - 230, 10}, {170, 34}, R);
  auto* pic = hud->add<eng::TextureRect>("BossPic");
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // The 64 px picture ends 6 px left of the score box, which starts at s.x / 2 - 90. It stays
  // hidden until update sees a boss.
  pic->set_position({s.x / 2 - 90 - 70, 10});
  pic->set_size({64, 64});
  pic->set_mouse_filter(eng::MouseFilter::Ignore);
  pic->hide();
  boss_pic_ = pic;
  auto* x = adopt(hud, UILib::big_button("\u2715", Color::hex("5b4a8a"), 24));
  x->set_name("Close");
  x->set_position({s.x - inset_x - 54, 8});
  x->set_size({54, 54});
  x->set_custom_minimum_size({54, 54});
  x->pressed.connect(
      [on_close] {
        // Calling an empty std::function would throw, so a missing callback makes the key do
        // nothing.
        if (on_close) on_close();
      },
      owner);
  close_ = x;
  auto* launch = adopt(hud, UILib::big_button("LAUNCH", RunCabinet::NEON_P, 24));
  launch->set_name("Launch");
  launch->set_custom_minimum_size({150, 62});
  launch->set_size({150, 62});
  // The foot of the lane, in the board's bottom-right corner.
  launch->set_position({s.x - inset_x - 150 - 4, s.y - inset_bottom - 62 - 4});
  launch->pressed.connect(
      [on_launch] {
        if (on_launch) on_launch();
      },
      owner);
  launch_ = launch;
}

void RunHud::update(const View& v, Game& g) {
  if (auto* l = lv_.get()) l->set_text(level_text(v.lvl, !v.boss.empty()));
  if (auto* l = score_.get()) l->set_text(std::to_string(v.score));
  if (auto* l = quota_.get()) l->set_text("/ " + std::to_string(v.quota));
  if (auto* l = cust_.get()) l->set_text(customers_text(v.balls_left, v.in_play));
  if (auto* l = curse_.get()) l->set_text(curse_text(v.curse, v.nudges));
  if (auto* p = boss_pic_.get()) {
    if (v.boss.empty()) {
      p->hide();
    } else {
      // boss_shown_ survives hiding the picture, so the same boss coming back needs no new texture
      // lookup.
      if (v.boss != boss_shown_) {
        p->set_texture(g.boss_art_tex(v.boss));
        boss_shown_ = v.boss;
      }
      p->show();
    }
  }
  if (auto* b = launch_.get()) {
    b->set_visible(v.launch_shown);
    // While a customer is in play the key may still be visible but cannot be pressed; visibility
    // and the disabled state are set separately.
    b->set_disabled(v.in_play > 0);
  }
}

void RunHud::banner(eng::Control* parent, Vec2 s, const View& v) {
  // The tween that removes the banner needs a tree, so without one nothing is built.
  if (!parent || !parent->tree()) return;
  std::string title, sub;
  if (v.boss.empty()) {
    title = "LEVEL " + std::to_string(v.lvl);
    sub = "Reach " + std::to_string(v.quota);
  } else {
    const auto& rec = Game::BOSS_INFO[v.boss];
    // A boss with no record or an empty title is shown by its id.
    std::string name = rec.found() && !rec.title.empty() ? rec.title : v.boss;
    // toupper is undefined for negative values, and a plain char above 127 may be negative, hence
    // the cast.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    title = "BOSS: " + name;
    const auto& cr = Game::CURSES[v.curse];
    sub = "Curse: " + cr.name + " - " + cr.desc;
  }
  auto* layer = clear_layer(parent, "Banner");
  layer->set_z_index(60);
  // On a 1000 px high screen the title fills 320 to 370 and the subtitle starts at 374.
  label(layer, title, "Title", 34, v.boss.empty() ? UILib::GOLD : BOSS_RED, {0, s.y * 0.36 - 40},
        {s.x, 50}, eng::HAlign::Center);
  label(layer, sub, "Subtitle", 19, RunCabinet::NEON_A, {0, s.y * 0.36 + 14}, {s.x, 30},
        eng::HAlign::Center);
  auto tw = parent->tree()->create_tween(layer);
  tw->tween_interval(1.6);
  tw->tween_property(layer, "modulate:a", 0.0, 0.5);
  // The layer may have gone with its parent before the 2.1 s are over, so it is reached through a
  // weak reference.
  tw->tween_callback([ref = eng::Ref<eng::Control>(layer)] {
    if (auto* l = ref.get()) l->queue_free();
  });
}

eng::Button* RunHud::launch_button() const {
  return launch_.get();
}

eng::Button* RunHud::close_button() const {
  return close_.get();
}
