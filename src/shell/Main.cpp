// Main: start-up, screen switching, restyle passes, fresh modes and the screen contract.
#include "shell/Main.h"

#include <cctype>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "shell/FirstVisitArt.h"
#include "ui/UILib.h"

// Under a manual clock (headless runs, tests) the launch gate opens on its time bound alone: when
// the workers finish is the machine's business, and a seeded run builds the Dinner on the same
// frame every time.
Main::Main() : eng::Control("Main") {
  if (!eng::clock().is_manual()) launch_gate_.set_probe([this] { return _launch_settled(); });
}

Main::~Main() = default;

Game* Main::_game() const {
  eng::SceneTree* t = tree();
  if (!t || !t->root()) return nullptr;
  return dynamic_cast<Game*>(t->root()->find_child("Game"));
}

eng::Vec2 Main::_vp() const {
  if (tree()) return tree()->canvas_size();
  return {1080, 1920};
}

// --- Start-up ------------------------------------------------------------------------------------

void Main::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_mouse_filter(eng::MouseFilter::Ignore);
}

void Main::_ready() {
  // 1. The embedded fonts become the game's defaults.
  UILib::install_font();
  // 2. The boot background follows the window size.
  tree()->canvas_resized.connect([this] { queue_redraw(); }, this);
  // 3. The engine never quits on its own: a close request quits at once (saving is the
  //    singleton's, on its way out); the back request is the shell's.
  tree()->close_requested.connect([this] { _quit_game(); }, this);
  tree()->back_requested.connect([this] { _handle_back(); }, this);
  // 4. Every button that enters the tree from now on clicks.
  tree()->node_added.connect([this](eng::Node* n) { _hook_click_sound(n); }, this);
  // Taps are seen before any control and never consumed.
  tree()->input_hook.connect([this](const eng::InputEvent& ev) { _on_input(ev); }, this);
  // 5, 6. Layout and effects layer.
  _build_layout();
  _build_fx_layer();
  // 7. The singleton's signals.
  if (Game* g = _game()) {
    g->reward.connect([this](const std::string& k, int64_t n) { _on_reward(k, n); }, this);
    g->state_changed.connect([this] { _refresh_currencies(); }, this);
    g->state_changed.connect([this] { _refresh_nav_locks(); }, this);
    g->mode_unlocked.connect([this](const std::string& s) { _on_mode_unlocked(s); }, this);
    g->save_problem_changed.connect([this] { _show_save_notice(); }, this);
    g->prepare_audio();        // the sounds are made on a worker while the intro plays
    FirstVisitArt::queue(*g);  // and the pictures decoded in the order they are first met
  }
  // 8. The Dinner builds under the hidden layout, once the workers just started have settled
  //    (the launch gate; the intro covers the wait).
  show_screen("battle");
  // 9. The studio card, loading bars and logo intro; the logo's landing reveals the game.
  _studio_splash();
  // 10. New-card reveals are armed 3.2 s from now.
  _arm_new_fx();
  set_process(true);
}

void Main::_exit_tree() {}

bool Main::hold_first_build(eng::Node* screen, std::function<void()> start) {
  return launch_gate_.hold(screen, std::move(start));
}

bool Main::_launch_settled() const {
  Game* g = _game();
  return eng::prefetch_idle() && (!g || g->audio_settled());
}

void Main::_reveal() {
  if (!_booting) return;
  _booting = false;
  if (auto* r = _game_root.get()) r->show();
  launch_gate_.release();  // a board still held builds now
  queue_redraw();
  if (Game* g = _game()) g->start_audio();
}

void Main::_draw() {
  // While booting the whole window is night (the wallpaper, drawn below Main, is covered too).
  if (_booting) draw_rect({{0, 0}, size()}, eng::Color::hex("14101f"));
}

void Main::_hook_click_sound(eng::Node* node) {
  auto* b = dynamic_cast<eng::Button*>(node);
  if (!b || b->has_meta("_clicksfx")) return;
  b->set_meta("_clicksfx", true);
  eng::Ref<Game> game(_game());
  b->pressed.connect(
      [game] {
        if (Game* g = game.get()) g->sfx("click", -9.0);
      },
      b);
}

// --- Screens
// --------------------------------------------------------------------------------------

const ScreenEntry* Main::screen_entry(std::string_view key) {
  for (const ScreenEntry& e : SCREENS)
    if (key == e.key) return &e;
  return nullptr;
}

std::string Main::screen_node_name(std::string_view key) {
  std::string s(key);
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s + "Screen";
}

void Main::_refuse(const std::string& text, double dx, double up) {
  eng::Vec2 vp = _vp();
  UILib::float_text(this, {vp.x / 2 + dx, vp.y - up}, text, eng::Color::hex("f07850"));
}

void Main::show_screen(const std::string& key) {
  Game* g = _game();
  // 1. A minigame holding the lock lets only its own key through.
  if (g && !g->minigame_active.empty() && g->minigame_active != key) {
    _refuse(MSG_MINIGAME, -130, 260);
    return;
  }
  // A key outside the table opens nothing.
  const ScreenEntry* entry = screen_entry(key);
  if (!entry) {
    _refuse(MSG_UNKNOWN, -130, 260);
    return;
  }
  // 2. Level locks; a lock without a level still refuses, with a text of its own.
  if (g && !g->mode_enterable(key)) {
    const auto& lock = Game::MODE_LOCKS[key];
    if (lock.found()) {
      char buf[64];
      std::snprintf(buf, sizeof buf, MSG_LEVEL, lock.level);
      _refuse(buf, -110, 260);
    } else {
      _refuse(MSG_LOCKED, -110, 260);
    }
    return;
  }
  // 3. Walking away from an adventure level abandons it (its map and the Dinner keep it).
  if (g && g->adv_active && key != "adventure" && key != "battle") {
    g->adv_fail();
    _refuse(MSG_ADV_ABANDON, -150, 300);
  }
  // 4. The old screen leaves at the end of this frame (the caller may be its own button); its
  //    handles die at once and its nodes are deleted a few a frame over the next frames.
  if (eng::Control* old = current_screen_.get()) {
    if (eng::SceneTree* t = tree())
      t->queue_free_spread(old);
    else
      old->queue_free();
    launch_gate_.release();  // the launch screen left unbuilt; nothing else waits for the gate
  }
  current_screen_ = nullptr;
  // 5. The new screen, named after its key; it builds itself as it enters the tree.
  eng::Control* screen = nullptr;
  // Screens are made with the Game they show; without one (a bare shell) none is built.
  if (eng::MarginContainer* c = content_.get(); c && g) {
    std::unique_ptr<eng::Control> made = entry->make(*g);
    made->set_name(screen_node_name(key));
    screen = made.get();
    current_screen_name_ = key;
    current_screen_ = screen;
    visited_.insert(key);
    c->add_child(std::move(made));
  }
  // 6. Tabs.
  _mark_active_tab(key);
  // 7. The first visit clears the fresh mark.
  if (g && g->is_fresh(key)) {
    std::erase(g->fresh_modes, key);
    g->save_game();
  }
  // 8, 9. Pills and the restyle passes (a build the launch gate holds is restyled after it).
  _refresh_currencies();
  if (screen && launch_gate_.holds(screen)) {
    launch_gate_.hold(screen, [self = eng::Ref<Main>(this), ref = eng::NodeRef(screen)] {
      if (Main* m = self.get()) m->_deepen_later(dynamic_cast<eng::Control*>(ref.get()));
    });
  } else if (screen) {
    _deepen_later(screen);
  }
  // 10. The boards bring their own backdrop and hide the pot strip.
  bool board = key == "battle" || key == "run";
  if (auto* w = wood_bg_.get()) w->set_visible(!board);
  if (auto* t = timer_bars_.get()) t->set_visible(!board);
}

eng::Control* Main::nav_button(std::string_view key) const {
  auto it = nav_buttons.find(std::string(key));
  return it == nav_buttons.end() ? nullptr : it->second.get();
}

void Main::_deepen_later(eng::Control* screen) {
  eng::SceneTree* t = tree();
  if (!t || !screen) return;
  eng::NodeRef ref(screen);
  // Timers outlive the screen: each pass first looks whether its screen is still there.
  // The waits belong to tree `t` and run from its frames, so `t` is alive whenever they fire.
  t->wait_frames(RESTYLE_FRAMES, [t, ref] {
    eng::Node* s = ref.get();
    if (!s) return;
    UILib::deepen_tree(s);
    t->create_timer(RESTYLE_SECOND_S, [t, ref] {
      eng::Node* s2 = ref.get();
      if (!s2) return;
      UILib::deepen_tree(s2);
      t->create_timer(RESTYLE_THIRD_S, [ref] {
        if (eng::Node* s3 = ref.get()) UILib::whiten_tree(s3);
      });
    });
  });
}

void Main::_on_mode_unlocked(const std::string& screen) {
  Game* g = _game();
  if (!g || g->mode_disabled(screen) || g->is_fresh(screen)) return;
  g->fresh_modes.push_back(screen);
  g->save_game();
}

// --- Fresh start after a progress reset -------------------------------------------------------

void Main::restart_fresh() {
  eng::SceneTree* t = tree();
  if (!t || !t->root()) return;
  eng::Node* root = t->root();
  std::vector<eng::Node*> doomed;
  for (auto& c : root->children())
    if (c->name() != "Game") doomed.push_back(c.get());
  for (eng::Node* n : doomed) n->free_now();  // this shell among them: touch no member below
  root->add<Main>();
}
