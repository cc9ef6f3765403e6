// Main: the per-frame step, tap rings, pooled reward fly-ins, the currency numbers, the level-up
// popup, the pot strip and level pill, and the minigame bar.
#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

namespace {

template <class T>
T* sub(eng::Control* c, std::string_view path) {
  return c ? c->get<T>(path) : nullptr;
}

void set_text_if(eng::Label* l, const std::string& t) {
  if (l && l->text() != t) l->set_text(t);
}

}  // namespace

void Main::_build_fx_layer() {
  if (fx_layer_.get()) return;
  auto* canvas = dynamic_cast<eng::CanvasLayer*>(find_child("FxCanvas"));
  if (!canvas) canvas = add<eng::CanvasLayer>(90, "FxCanvas");
  canvas->set_layer(90);
  auto* fx = dynamic_cast<eng::Control*>(canvas->find_child("FxLayer"));
  if (!fx) fx = canvas->add<eng::Control>("FxLayer");
  fx->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  fx->set_mouse_filter(eng::MouseFilter::Ignore);
  fx_layer_ = fx;
}

// --- The per-frame step ---------------------------------------------------------------------

void Main::_process(double delta) {
  Game* g = _game();
  // 0. At launch: the held build of the first screen starts once the workers have settled.
  launch_gate_.step(delta);
  // 1. The first-sighting scanner: a lost scan lets go, then the next queued one starts.
  _vats_pump();
  // 2. Pooled rewards fly 0.40 s after the first of a burst came in.
  if (!_fx_pending.empty()) {
    auto due = _fx_pending.step(delta);
    for (auto& [kind, amount] : due) _fx_fly(kind, amount);
  }
  // 3. One level-up popup per rise; the level found on the first look is never announced.
  if (g) {
    if (_last_lvl < 0) {
      _last_lvl = g->account_level;
    } else if (g->account_level > _last_lvl) {
      _last_lvl = g->account_level;
      _lvl_popup(g->account_level);
    }
  }
  // 4. The minigame bar follows the lock.
  _mg_bar_sync();
  // 5. The pot strip and the level pill.
  _refresh_timers(delta);
  // 6. The next new-card reveal, when armed and none is showing.
  _new_fx_step();
  // 7. A dish whose exhausted copy was replaced is announced once.
  if (g && !g->last_wake_dish.empty()) {
    std::string id = g->last_wake_dish;
    g->last_wake_dish.clear();
    const auto& rec = g->item_info(id);
    std::string name = rec.found() && !rec.name.empty() ? rec.name : id;
    eng::Vec2 vp = _vp();
    UILib::float_text(this, {vp.x / 2 - 250, vp.y * 0.36},
                      name + " REFRESHED! the new copy replaces the exhausted one",
                      eng::Color::hex("7ec96b"));
  }
}

// --- Taps -----------------------------------------------------------------------------------

void Main::_on_input(const eng::InputEvent& ev) {
  if (ev.type != eng::InputType::PointerDown || !tree()) return;
  auto frame = static_cast<int64_t>(tree()->frame());
  if (frame == _tap_frame) return;  // one ring per frame
  _tap_frame = frame;
  _last_tap = ev.position;
  if (eng::Control* fx = fx_layer_.get()) UILib::tap_fx(fx, ev.position);
}

// --- Rewards --------------------------------------------------------------------------------

void Main::_on_reward(const std::string& kind, int64_t amount) {
  // Gems and materials fly from the rise of their counts (see _refresh_currencies); taking them
  // from the signal as well would fly one gain twice.
  if (kind == "gem" || kind == "mat") return;
  _fx_add(kind, amount);
}

void Main::_fx_add(const std::string& kind, int64_t amount) {
  if (amount <= 0 || _booting) return;
  _fx_pending.add(kind, amount);
}

void Main::_fx_flush() {
  for (auto& [kind, amount] : _fx_pending.take()) _fx_fly(kind, amount);
}

eng::Control* Main::_fly_target(FlyTarget t) const {
  switch (t) {
    case FlyTarget::Coin:
      return coin_pill_.get();
    case FlyTarget::Gem:
      return gem_pill_.get();
    case FlyTarget::Level:
      return lvl_pill_.get();
  }
  return nullptr;
}

void Main::_fx_fly(const std::string& kind, int64_t amount) {
  eng::Control* fx = fx_layer_.get();
  FlyKind k = RewardPool::fly_kind(kind);
  eng::Control* pill = _fly_target(k.target);
  if (!fx || !pill) return;
  eng::Vec2 to = pill->get_global_rect().center();
  eng::Vec2 from = _last_tap;
  if (from.y < 200) from.y = 320;  // never from behind the top bar
  UILib::particles(fx, from, k.color, 7, 120.0, 0.5);
  eng::TextureRef tex = k.icon ? UILib::ui_tex(k.icon) : nullptr;
  UILib::fly_to(fx, from, to, tex, k.color, RewardPool::token_count(amount));
  UILib::bubble(pill, 1.0, 0.20);
  bool board = current_screen_name_ == "battle" || current_screen_name_ == "run";
  bool quiet = board && (k.target == FlyTarget::Coin || std::string_view(k.kind) == "exp");
  if (!quiet) {
    char word[96];
    std::snprintf(word, sizeof word, k.word, UILib::num_txt(amount).c_str());
    UILib::pop_text(fx, from - eng::Vec2{0, 60}, word, k.color, k.word_size());
  }
  if (Game* g = _game()) g->sfx(k.sound, -10.0, eng::global_rng().randf_range(0.94, 1.12));
}

void Main::_refresh_currencies() {
  Game* g = _game();
  if (!g) return;
  set_text_if(sub<eng::Label>(coin_pill_.get(), "H/Value"), UILib::amt_txt(g->coins));
  set_text_if(sub<eng::Label>(gem_pill_.get(), "H/Value"), UILib::amt_txt(g->gems));
  if (_gem_seen >= 0) {
    if (g->gems > _gem_seen) _fx_add("gem", g->gems - _gem_seen);
    if (g->materials > _mat_seen) _fx_add("mat", g->materials - _mat_seen);
  }
  _gem_seen = g->gems;
  _mat_seen = g->materials;
}

// --- Level-up popup -------------------------------------------------------------------------

void Main::_lvl_popup(int level) {
  Game* g = _game();
  if (g) g->sfx("levelup", -3.0);
  char sub_line[64], from_to[48];
  std::snprintf(sub_line, sizeof sub_line, "Account level %d reached", level);
  std::snprintf(from_to, sizeof from_to, "%d \xE2\x86\x92 %d", std::max(1, level - 1), level);
  std::vector<UILib::StatRow> rows = {
      {"Account level", from_to},
      {"Gems", "+15"},
      {"Materials", "+3"},
      {"Seating capacity", std::to_string(g ? g->cust_capacity() : 0)},
  };
  UILib::stat_popup(this, "LEVEL UP!", sub_line, rows, UILib::GOLD);
}

// --- Pot strip and level pill ---------------------------------------------------------------

void Main::_refresh_timers(double delta) {
  Game* g = _game();
  if (!g) return;
  double interval = g->pot_interval_eff();
  bool full = g->pot_stock >= g->pot_capacity();
  if (eng::ProgressBar* bar = pot_bar_.get()) {
    bar->set_max(interval);
    bar->set_value(full ? interval : g->pot_progress);
  }
  if (full) {
    set_text_if(pot_time_.get(), "full");
  } else {
    set_text_if(pot_time_.get(), std::to_string(g->pot_seconds_left()) + "s");
  }
  eng::Control* lp = lvl_pill_.get();
  set_text_if(sub<eng::Label>(lp, "Row/Hex/Value"), std::to_string(g->account_level));
  int64_t need = g->xp_need();
  if (auto* bar = sub<eng::ProgressBar>(lp, "Row/Cap/Stack/Bar")) {
    bar->set_max(static_cast<double>(std::max<int64_t>(1, need)));
    bar->set_value(static_cast<double>(g->account_xp));
  }
  // Frame lengths add up with rounding error: 240 frames of 1/60 s are the 4 s.
  _xp_abs_t = std::max(0.0, _xp_abs_t - delta);
  if (_xp_abs_t < 1e-9) _xp_abs_t = 0;
  std::string txt =
      _xp_abs_t > 0 ? UILib::num_txt(g->account_xp) + " / " + UILib::num_txt(need)
                    : UILib::pct_txt(static_cast<double>(g->account_xp), static_cast<double>(need));
  set_text_if(sub<eng::Label>(lp, "Row/Cap/Stack/Txt"), txt);
}

// --- Minigame bar ---------------------------------------------------------------------------

void Main::_mg_bar_sync() {
  Game* g = _game();
  bool locked = g && !g->minigame_active.empty();
  if (locked && !mg_bar_.get()) {
    _build_mg_bar();
  } else if (!locked && mg_bar_.get()) {
    mg_bar_.get()->queue_free();
    mg_bar_ = nullptr;
  }
}

void Main::_build_mg_bar() {
  auto* layer = add<eng::CanvasLayer>(92, "MinigameBar");
  mg_bar_ = layer;
  auto* row = layer->add<eng::HBoxContainer>("Buttons");
  row->set_separation(8);
  row->set_position({12, _vp().y - 196});
  std::unique_ptr<eng::Button> skip = UILib::big_button("SKIP", eng::Color::hex("f07850"), 20);
  skip->set_name("SkipButton");
  skip->set_custom_minimum_size({150, 66});
  skip->pressed.connect([this] { _mg_skip(); }, this);
  row->add_child(std::move(skip));
  std::unique_ptr<eng::Button> quit =
      UILib::big_button("QUIT \xC2\xB7 finish later", eng::Color::hex("6b628f"), 18);
  quit->set_name("QuitButton");
  quit->set_custom_minimum_size({250, 66});
  quit->pressed.connect([this] { _mg_quit(); }, this);
  row->add_child(std::move(quit));
}

void Main::_mg_skip() {
  eng::Control* screen = current_screen_.get();
  if (Screen* s = Screen::of(screen); s && s->has_hook(ScreenHook::SkipRun)) s->_skip_run();
  if (Game* g = _game()) g->minigame_active.clear();
  _mg_bar_sync();
}

void Main::_mg_quit() {
  if (Game* g = _game()) g->minigame_active.clear();
  _mg_bar_sync();
  show_screen("home");
}
