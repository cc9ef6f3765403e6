// RunScreen: building, the level's rules and ends, the HUD and banner, input, place mode.
#include "screens/RunScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/ColorRect.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/board/BoardDraw.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

const Color BOSS_RED = Color::hex("ff5a3c");
constexpr int FX_Z = 40;

// Takes the raw pointer before the move, because the unique_ptr is empty afterwards. The parent
// owns the child from then on, so callers only borrow the result.
template <class T>
T* adopt(eng::Node* parent, std::unique_ptr<T> child) {
  T* raw = child.get();
  parent->add_child(std::move(child));
  return raw;
}

}  // namespace

RunScreen::RunScreen(Game& g) : eng::Control("RunScreen"), g_(g) {
  // The starter kit rolls its offers as a clear does, one at a time.
  kit_roll = [&g] {
    Game::RunOffer out;
    // Each call seeds its own generator from the global one, so successive calls do not replay one
    // sequence.
    eng::Rng rng(static_cast<uint64_t>(eng::global_rng().randi_range(0, 2'147'483'647)));
    const auto got = RunOffers::roll(1, rng, g.account_level);
    // An empty roll hands back the default-constructed offer, so the caller still gets a value.
    if (got.empty()) return out;
    out.kind = got[0].kind == "mod" ? Game::RunOffer::Kind::Mod : Game::RunOffer::Kind::Piece;
    out.id = got[0].id;
    out.dish = got[0].dish;
    return out;
  };
  // Setting this hook keeps _level_cleared from starting its own timer to the next level. boss is
  // read when the hook runs, while it still describes the level just cleared.
  on_cleared = [this](const Game::RunPay& pay) { offers.show(pay.gold, pay.gems, !boss.empty()); };
}

Game& RunScreen::_g() const {
  return g_;
}

// ===== Entering and building =====================================================================

void RunScreen::_enter_tree() {
  // Guards against a second entry into the tree: a finished board or an existing world is kept.
  // The build itself is put off by a frame because it depends on the screen's laid-out size.
  if (built || world) return;
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_mouse_filter(eng::MouseFilter::Pass);
  if (!_g().run_active()) start_new_run();
  tree()->wait_frames(1, [self = eng::Ref<RunScreen>(this)] {
    if (self) self->_build_after_wait(0);
  });
}

// Polls once a frame until the screen measures at least 100 by 300. After 120 waits it builds with
// whatever size there is, and the minimums in _build then keep the board usable.
void RunScreen::_build_after_wait(int frames) {
  const Vec2 s = size();
  if ((s.x < 100 || s.y < 300) && frames < 120) {
    tree()->wait_frames(1, [self = eng::Ref<RunScreen>(this), frames] {
      if (self) self->_build_after_wait(frames + 1);
    });
    return;
  }
  _build();
}

void RunScreen::_build() {
  if (built) return;
  Game& g = _g();
  const Vec2 s = size();
  // The board is laid out in units of a phone board BOARD_REF_W wide; a wider screen shows the
  // same board larger (its layer scaled), so every speed, size and grid step of the rules keeps
  // its feel at any resolution: a launch always clears the lane, a pop stays readable.
  // The side and bottom insets scale with it; the exit pits below the board then stay on screen.
  board_scale = std::max(1.0, s.x / (BOARD_REF_W + 2 * INSET_X));
  const double k = board_scale;
  const double w = std::max(200.0, s.x / k - 2 * INSET_X);
  // For a 1088 x 1904 screen k is 1088 / 544 = 2, so w = 544 - 44 = 500 and h = 1800 / 2 - 18 - 14
  // = 868. The board then ends at 104 + 868 * 2 = 1840 px and leaves 64 px below it. At k = 1 the
  // last term is zero.
  const double h = std::max(400.0, (s.y - INSET_TOP) / k - INSET_BOTTOM - 14 * (k - 1));
  auto* back = add<eng::ColorRect>("Backdrop");
  back->set_color(Color::hex("0a0712"));
  back->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  back->set_mouse_filter(eng::MouseFilter::Ignore);
  // The board's own physics world is the board layer: gravity set on it never leaks.
  auto* wld = add<eng::PhysicsWorld>("World");
  // The top inset is not multiplied by k: it stays the same in screen px at every scale, and the
  // height above subtracts it before dividing.
  wld->set_position({INSET_X * k, INSET_TOP});
  wld->set_scale({board_scale, board_scale});
  world = wld;
  hole_n = RunCabinet::hole_count(g.slots_owned);
  cabinet.hole_mult = [this](int i) { return _hole_mult(i); };
  cabinet.build(
      wld, w, h, hole_n, [this](eng::PhysicsBody* b, int i) { customers.on_hole(b, i); }, this);
  // Must be filled before _begin_level, which passes the slot count to Game and rebuilds the
  // pieces on these positions.
  grid = RunCabinet::grid_for(w, h);
  pieces.owner = this;
  pieces.on_zone = [this](eng::PhysicsBody* b, int slot) { customers.on_zone(b, slot); };
  plate.build(wld, cabinet.hw(), h);
  auto* fxl = wld->add<eng::Node2D>("Fx");
  fxl->set_z_index(FX_Z);
  fx = fxl;
  customers.build_fx(fxl);
  _build_hud();
  tree()->input_hook.connect([this](const eng::InputEvent& ev) { _on_input(ev); }, this);
  set_physics_process(true);
  // Set before _begin_level, which returns at once while this is false, as _update_hud does too.
  built = true;
  _begin_level();
}

void RunScreen::_build_hud() {
  hud.build(
      this, size(), INSET_X, INSET_BOTTOM, [this] { pause.open(); }, [this] { _launch(); }, this);
  launch_btn = hud.launch_button();
  close_btn = hud.close_button();
}

// ===== The level's rules =========================================================================

void RunScreen::start_new_run() {
  _g().run_start_new();
  // Taking the new token here makes delayed work that captured the previous run's token stale.
  token_ = _g().run_token();
}

std::string RunScreen::_curse_for(int64_t l) const {
  return _g().run_curse_for(l);
}

bool RunScreen::has_mod(const std::string& m) const {
  return _g().run_has_mod(m);
}

// Copies what Game decides for the level into the screen's own fields, then resets the board from
// them. The curse has to be stored before the plate and the gravity are set, since both depend on
// it.
void RunScreen::_begin_level() {
  if (!built) return;
  Game& g = _g();
  const Game::RunLevel L = g.run_begin_level(static_cast<int>(grid.size()), kit_roll);
  token_ = g.run_token();
  lvl = L.lvl;
  quota = L.quota;
  score = 0;
  level_over = false;
  boss = L.boss;
  curse = L.curse;
  balls_left = L.balls;
  nudges = L.nudges;
  _reset_plate();
  if (auto* w = world.get())
    w->set_gravity(eng::PhysicsWorld::DEFAULT_GRAVITY * (curse == "heavy" ? HEAVY_GRAVITY : 1.0));
  cabinet.set_exit_lock(false);
  _refresh_board();
  waiting_ball = true;
  _update_hud();
  _level_banner();
  tutorial.run();
}

// Bites that arrive after the level has ended are dropped, so the score shown at the end stands
// still. With a quota of 20, a score of 18 and 3 bites give 21, which goes straight to the clear.
void RunScreen::add_score(int64_t bites) {
  if (level_over || bites <= 0) return;
  score = sat::add(score, bites);
  if (score >= quota) _check_end();
}

void RunScreen::_launch() {
  // A set hook replaces the default launch completely, including the overlay test below.
  if (on_launch) {
    on_launch();
    return;
  }
  if (!overlay) customers.launch();
}

int RunScreen::in_play() const {
  return customers.in_play();
}

// Reaching the quota is tested first, so a level whose last customer scores the final bite is
// cleared, not lost. The losing side waits a frame and then looks again.
void RunScreen::_check_end() {
  if (level_over || !built) return;
  const uint64_t token = token_;
  const int64_t level = lvl;
  if (score >= quota) {
    // Set before the customers are cashed out, so that a call into add_score or _check_end from
    // there returns at once and cannot start a second clear.
    level_over = true;
    // Every customer in play leaves at once, unpaid and silent.
    customers.cash_out_all();
    tree()->create_timer(CLEAR_DELAY_S, [self = eng::Ref<RunScreen>(this), token, level] {
      if (auto* s = self.get(); s && s->token_ == token && s->lvl == level) s->_level_cleared();
    });
    return;
  }
  tree()->wait_frames(1, [self = eng::Ref<RunScreen>(this), token, level] {
    RunScreen* s = self.get();
    // level_over is read again because a clear may have happened during the waited frame; the
    // clear then wins.
    if (!s || s->token_ != token || s->lvl != level || s->level_over) return;
    // With no launches left and one customer still in play neither branch applies, and the level
    // goes on until a later check. With two launches left and nobody in play the screen waits for
    // a launch.
    if (s->balls_left <= 0 && s->in_play() == 0) {
      s->level_over = true;
      s->tree()->create_timer(OVER_DELAY_S, [self, token, level] {
        if (auto* r = self.get(); r && r->token_ == token && r->lvl == level) r->_run_over();
      });
    } else if (s->in_play() == 0) {
      s->waiting_ball = true;
      s->_update_hud();
    }
  });
}

// Game decides whether this token and level may still be paid, and nothing is shown or started
// without that payment.
void RunScreen::_level_cleared() {
  const Game::RunPay pay = _g().run_clear_level(token_, lvl);
  if (!pay.paid) return;  // a run given up, or this clear already paid
  if (auto* f = fx.get())
    UILib::pop_text(f, {_cx(), cabinet.h() * 0.4}, "+" + std::to_string(pay.gold) + " gold",
                    RunCabinet::NEON_B, 30);
  // The hook takes over the way to the next level, so the timer below must not run as well.
  if (on_cleared) {
    on_cleared(pay);
    return;
  }
  // Without offers to choose from, the next level follows a beat later.
  const uint64_t token = token_;
  const int64_t level = lvl;
  tree()->create_timer(1.0, [self = eng::Ref<RunScreen>(this), token, level] {
    if (auto* s = self.get(); s && s->token_ == token && s->lvl == level) s->_next_level();
  });
}

void RunScreen::_next_level() {
  // When Game refuses the step, the board and its customers stay as they are.
  if (!_g().run_next_level(token_, lvl)) return;
  customers.remove_all();
  _begin_level();
}

// Both the delayed loss and give_up end here. Game pays for a token once, so a second call leaves
// before it can open another overlay.
void RunScreen::_run_over() {
  const int64_t reached = lvl;
  const Game::RunPay pay = _g().run_over(token_, reached);
  if (!pay.paid) return;  // already over
  level_over = true;
  token_ = 0;  // every delayed end of this run is stale from now on
  _close_overlay();
  _show_run_over(reached, pay.gems);
  _update_hud();
}

// Positions are in the layer's units, not screen px. On a 1088 x 1904 screen at scale 2 the layer
// is 544 x 952, so the title sits at y = 285.6 and the 320 wide button at x = 112.
void RunScreen::_show_run_over(int64_t reached, int64_t gems) {
  const Vec2 s = overlay_size();
  eng::Control* ov = _overlay_layer(_make_overlay("RunOver", true));
  auto line = [ov, s](const std::string& text, int px, Color c, double y) {
    auto* l = adopt(ov, UILib::outline_label(text, px, c));
    l->set_position({0, y});
    // The box is as wide as the layer so that centring works for a text of any length. A 44 px
    // title gets 70.4 units of height, which is why the next line starts 70 lower.
    l->set_size({s.x, px * 1.6});
    l->set_horizontal_alignment(eng::HAlign::Center);
    l->set_mouse_filter(eng::MouseFilter::Ignore);
  };
  char buf[160];
  line("RUN OVER", 44, BOSS_RED, s.y * 0.30);
  std::snprintf(buf, sizeof buf, "Fell on level %lld  \u00b7  %lld / %lld",
                static_cast<long long>(reached), static_cast<long long>(score),
                static_cast<long long>(quota));
  line(buf, 22, Color::hex("ffffff"), s.y * 0.30 + 70);
  std::snprintf(buf, sizeof buf, "+%lld gems   \u00b7   next run starts at Lv %lld",
                static_cast<long long>(gems), static_cast<long long>(_g().run_cp));
  line(buf, 20, RunCabinet::NEON_A, s.y * 0.30 + 110);
  auto* again = adopt(ov, UILib::big_button("LET'S GO AGAIN", RunCabinet::NEON_B, 28));
  again->set_name("Again");
  again->set_size({320, 96});
  again->set_position({s.x / 2 - 160, s.y * 0.30 + 170});
  again->pressed.connect(
      [this] {
        // The button lives in the overlay it closes: the whole step waits for the deferred queue.
        tree()->call_deferred([self = eng::Ref<RunScreen>(this)] {
          RunScreen* r = self.get();
          if (!r) return;
          r->_close_overlay();
          // The new run must exist before _begin_level, which reads its level and token from Game.
          r->start_new_run();
          r->_begin_level();
        });
      },
      this);
  auto* map = adopt(ov, UILib::big_button("MAP", Color::hex("5b4a8a"), 26));
  map->set_name("Map");
  map->set_size({200, 80});
  map->set_position({s.x / 2 - 100, s.y * 0.30 + 290});
  map->pressed.connect(
      [this] {
        // Captures nothing of this screen, since show_screen may release it.
        tree()->call_deferred([] {
          if (ShellApi* shell = ShellApi::find()) shell->show_screen("adventure");
        });
      },
      this);
}

// Closing the previous overlay first keeps at most one open. The returned pointer is owned by the
// screen's tree and is valid only until that overlay is freed.
eng::Control* RunScreen::_make_overlay(const std::string& name, bool dim) {
  _close_overlay();
  eng::Control* ov = nullptr;
  if (dim) {
    auto* c = add<eng::ColorRect>(name);
    c->set_color({0.04f, 0.01f, 0.07f, 0.82f});  // near-black violet
    ov = c;
  } else {
    ov = add<eng::Control>(name);
  }
  ov->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  ov->set_mouse_filter(eng::MouseFilter::Stop);
  ov->set_z_index(80);
  // Stored before the HUD refresh, because _hud_view hides the launch button while an overlay is
  // set.
  overlay = ov;
  _update_hud();
  return ov;
}

eng::Control* RunScreen::_overlay_layer(eng::Control* ov) {
  // The overlay's texts and buttons are laid out for the board's reference width and scaled
  // with the board, so they keep their proportions on a wide screen.
  auto* layer = ov->add<eng::Control>("Content");
  // Size times scale gives the full screen again: 1088 / 2 = 544 units, drawn at scale 2, cover
  // 1088 px.
  layer->set_size(overlay_size());
  layer->set_scale({board_scale, board_scale});
  layer->set_mouse_filter(eng::MouseFilter::Ignore);
  return layer;
}

void RunScreen::give_up() {
  if (!built || !_g().run_active()) return;
  balls_left = 0;
  customers.remove_all();
  // Stops a loss check that is still waiting for its frame. token_ must keep its value until
  // _run_over has used it for the payment, which then sets it to 0 and so disarms a pending clear
  // timer.
  level_over = true;
  _run_over();
}

void RunScreen::_close_overlay() {
  if (auto* o = overlay.get()) o->queue_free();
  // The node itself goes later, through the queue, but the handle is emptied now so that input and
  // the HUD treat the overlay as closed at once.
  overlay = {};
  _update_hud();
}

// ===== Board =====================================================================================

int RunScreen::_hole_mult(int i) const {
  // Adds one for each "hole_plus" the run holds: a base of 3 with two of them gives 5. The cap is
  // applied in 64 bits, before the value is narrowed to int.
  return static_cast<int>(std::min<int64_t>(
      1'000'000, sat::add(_g().hole_mult(i, hole_n), _g().run_mod_count("hole_plus"))));
}

double RunScreen::_plate_w() const {
  return RunPlate::width_for(has_mod("wide_plate"), curse == "short");
}

void RunScreen::_reset_plate() {
  plate.reset(_plate_w(), RunPlate::full_hp_for(has_mod("sturdy")));
}

// A hit that the plate does not accept scores nothing and makes no sound. A RunBall bites through
// the customer rules, while another kind of body adds its single bite straight to the score.
void RunScreen::_hit_plate(eng::RigidBody* b) {
  bool broke = false;
  const Vec2 at = plate.position();
  if (!plate.hit(b, broke)) return;
  if (auto* ball = dynamic_cast<RunBall*>(b))
    customers.bite(ball, 1, at, RunCabinet::NEON_A);
  else
    add_score(1);
  _g().sfx("boing", -10, 1.2);
  if (broke)
    if (auto* f = fx.get()) {
      UILib::pop_text(f, plate.position() + Vec2{0, -30}, "BROKEN", Color::hex("fff4dc"), 22);
      UILib::particles(f, plate.position(), Color::hex("fff4dc"), 12);
    }
}

void RunScreen::_physics_process(double dt) {
  if (!built) return;
  // Advanced first, so that the customers, cabinet and pieces all get the same step number.
  ++step_;
  if (key_hold_ > 0) {
    // Runs before the plate moves, so an expired key no longer pushes it in this step. With dt =
    // 0.05 a hold of 0.12 goes to 0.07, 0.02 and -0.03: two steps move the plate, the third does
    // not.
    key_hold_ -= dt;
    if (key_hold_ <= 0) key_left_ = key_right_ = false;
  }
  customers.step_meter(dt);
  plate.step(dt, key_left_, key_right_);
  customers.step(dt, step_);
  cabinet.step(step_);
  cabinet.redraw_holes();
  pieces.step(step_);
  _update_hud();
}

RunHud::View RunScreen::_hud_view() const {
  RunHud::View v;
  v.lvl = lvl;
  v.score = score;
  v.quota = quota;
  v.balls_left = balls_left;
  v.nudges = nudges;
  v.in_play = in_play();
  v.boss = boss;
  v.curse = curse;
  // All four must hold: the button disappears when launches run out, after the level has ended and
  // while an overlay is open.
  v.launch_shown = waiting_ball && balls_left > 0 && !level_over && !overlay;
  return v;
}

void RunScreen::_update_hud() {
  if (built) hud.update(_hud_view(), _g());
}

void RunScreen::_level_banner() {
  RunHud::banner(this, size(), _hud_view());
}

// ===== Input =====================================================================================

Vec2 RunScreen::_to_board(Vec2 canvas_p) const {
  // Undoes the world's offset and scale. With the world at (44, 104) and scale 2, canvas point
  // (244, 304) becomes board point (100, 100). Without a world the point comes back unchanged.
  auto* w = world.get();
  return w ? w->to_local(canvas_p) : canvas_p;
}

bool RunScreen::_over_button(Vec2 p) const {
  // A hidden button does not count, so a press where it would stand still moves the plate.
  for (const auto& ref : {launch_btn, close_btn})
    if (auto* b = ref.get(); b && b->is_visible_in_tree() && b->get_global_rect().has_point(p))
      return true;
  return false;
}

void RunScreen::_on_input(const eng::InputEvent& ev) {
  if (!built || overlay) return;
  using eng::InputType;
  if (ev.type == InputType::Key) {
    // Arrow keys arrive as presses with repeats and no release: each holds for 0.12 s.
    if (ev.key == eng::EditKey::Left || ev.key == eng::EditKey::Right) {
      key_left_ = ev.key == eng::EditKey::Left;
      // Derived from the other flag, so the two directions are never held together and the latest
      // key wins.
      key_right_ = !key_left_;
      key_hold_ = 0.12;
    } else if (ev.key == eng::EditKey::Enter) {
      _launch();
    }
    return;
  }
  if (ev.type == InputType::Text && ev.text == " ") {
    _launch();
    return;
  }
  // Mouse events that the platform makes from touches never get here: the app drops them.
  if (!ev.is_pointer()) return;
  if (ev.type == InputType::PointerDown) {
    // The hook also sees presses meant for a button; without this test, tapping launch would drag
    // the plate under the finger.
    if (_over_button(ev.position)) return;
    plate.drag_x = std::clamp(_to_board(ev.position).x, 0.0, cabinet.hw());
    plate_drag = true;
  } else if (ev.type == InputType::PointerUp) {
    plate_drag = false;
  } else if (ev.type == InputType::PointerMove && plate_drag) {
    plate.drag_x = std::clamp(_to_board(ev.position).x, 0.0, cabinet.hw());
    // Needs a touch that moves up by more than 40 px within one event while the plate is dragged.
    // Each such event asks for a nudge of its own.
    if (has_mod("tilt") && ev.touch && ev.delta.y < -40) _nudge();
  }
}

// Spends a nudge even when no customer is on the board; at zero it does nothing.
void RunScreen::_nudge() {
  if (nudges <= 0) return;
  --nudges;
  auto& rng = eng::global_rng();
  if (auto* w = world.get())
    for (const auto& c : w->children())
      if (auto* b = dynamic_cast<eng::RigidBody*>(c.get());
          b && b->get_meta("customer", false).truthy())
        b->set_velocity(b->velocity() + Vec2{rng.randf_range(-120, 120), -320});
  UILib::shake(this, 10, 0.2);
  _update_hud();
}

// ===== Pieces and place mode =====================================================================

std::vector<int> RunScreen::_free_slots() const {
  return _g().run_free_slots(static_cast<int>(grid.size()));
}

// The pieces are rebuilt from Game's record, so a change of the record has to be made before this
// call to show up.
void RunScreen::_refresh_board() {
  customers.clear_dots();
  pieces.rebuild(world.get(), grid, _g());
}

// Handles only the front of the queue; _place_at calls it again while pieces remain. An empty
// queue means nothing is left to place, so the next level starts.
void RunScreen::_place_mode() {
  if (place_queue.empty()) {
    _next_level();
    return;
  }
  const Vec2 s = size();
  eng::Control* ov = _make_overlay("PlaceMode", false);  // takes every touch; no dim
  ov->gui_input.connect(
      [this, ov](const eng::InputEvent& ev) {
        // The event comes in the overlay's own px; the board wants canvas px.
        if (ev.type == eng::InputType::PointerDown)
          _place_press(ov->global_transform().xform(ev.position));
      },
      ov);
  const Game::RunPiece& head = place_queue.front();
  std::string name = Game::PIECES[head.t].name;
  // A foodie is captioned with its dish's name, or with a plain word when its id is not in the
  // table.
  if (head.t == "foodie") {
    const auto& d = Game::DISHES[head.id];
    name = d.found() ? d.name : "Foodie";
  }
  auto* panel = ov->add<eng::PanelContainer>("Caption");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(Color::hex("2a1d52"), 18, 4));
  panel->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* col = panel->add<eng::VBoxContainer>("Lines");
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* cap = adopt(col, UILib::outline_label("Tap a spot for: " + name, 22, RunCabinet::NEON_B));
  cap->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* hint =
      adopt(col, UILib::outline_label("(tap a lit piece to REPLACE it)", 16, RunCabinet::NEON_A));
  hint->set_mouse_filter(eng::MouseFilter::Ignore);
  // Unlike the run over texts, the caption is sized in screen px. A 544 px screen gives 420 px at
  // x = 62, a 400 px screen gives 360 px at x = 20.
  panel->set_size({std::min(s.x - 40, 420.0), 80});
  panel->set_position(
      {s.x / 2 - std::min(s.x - 40, 420.0) / 2, INSET_TOP + board_scale * cabinet.h() / 2 - 40});
  // Pulsing rings on every slot, on the board layer so they sit on the slots exactly.
  if (auto* f = fx.get()) {
    auto* rings = f->add<BoardDraw>("PlaceRings");
    // The painter gets copies of the slots and the taken flags, so it reads neither the screen nor
    // the record. The flags cannot go out of date, because placing a piece closes this overlay.
    const auto slots = grid;
    const auto& rec = _g().run_state.pieces;
    std::vector<bool> taken(slots.size());
    // The record is keyed by the slot number as text, so slot 3 is looked up as "3".
    for (size_t i = 0; i < slots.size(); ++i) taken[i] = rec.count(std::to_string(i)) > 0;
    rings->painter = [slots, taken](BoardDraw& d) {
      const double t = static_cast<double>(eng::clock().msec()) / 1000.0;
      for (size_t i = 0; i < slots.size(); ++i) {
        // The radius swings between 17 and 21, and the index shifts the phase so that neighbouring
        // rings do not pulse in step.
        const double r = 19 + 2 * std::sin(5 * t + static_cast<double>(i));
        d.draw_arc(slots[i], r, 0, eng::TAU, 24, taken[i] ? RunCabinet::NEON_B : RunCabinet::NEON_A,
                   2.5);
      }
    };
    // Redrawn every 0.05 s for as long as the overlay stands.
    auto tw = tree()->create_tween(rings);
    tw->set_loops(0);
    tw->tween_interval(0.05);
    tw->tween_callback([ref = eng::Ref<BoardDraw>(rings), ovr = eng::NodeRef(ov)] {
      auto* r = ref.get();
      if (!r) return;
      // The rings hang on the effects layer and not on the overlay, so closing it does not remove
      // them; this check does, at the next tick.
      if (!ovr.get()) {
        r->queue_free();
        return;
      }
      r->queue_redraw();
    });
  }
}

void RunScreen::_place_press(Vec2 canvas_p) {
  const int slot = RunPieces::nearest_slot(grid, _to_board(canvas_p));
  if (slot < 0) return;  // too far from every slot: place mode stays open
  // The press is inside the overlay that placing closes: it acts from the deferred queue.
  tree()->call_deferred([self = eng::Ref<RunScreen>(this), slot] {
    if (auto* s = self.get()) s->_place_at(slot);
  });
}

void RunScreen::_place_at(int slot) {
  // Checked again because the call is deferred: two presses in one frame can queue two calls, and
  // the second may find the queue already empty.
  if (place_queue.empty() || slot < 0 || slot >= static_cast<int>(grid.size())) return;
  // A copy, since the erase below would leave a reference to the front dangling or on the next
  // piece.
  const Game::RunPiece head = place_queue.front();
  place_queue.erase(place_queue.begin());
  _g().run_put_piece(slot, head);
  _refresh_board();
  if (auto* f = fx.get())
    UILib::ripple(f, grid[static_cast<size_t>(slot)], UILib::GOLD, 0.3, 1.6, 0.4);
  _g().sfx("pop", -6, 1.1);
  _close_overlay();
  // With two pieces queued, the first placement opens place mode again for the second. The second
  // empties the queue and leaves 0.35 s to see the piece land.
  if (place_queue.empty()) {
    const uint64_t token = token_;
    const int64_t level = lvl;
    tree()->create_timer(0.35, [self = eng::Ref<RunScreen>(this), token, level] {
      if (auto* s = self.get(); s && s->token_ == token && s->lvl == level) s->_next_level();
    });
  } else {
    _place_mode();
  }
}
