#include "screens/CoinPushScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/KinematicBody.h"
#include "engine/Label.h"
#include "engine/PhysicsWorld.h"
#include "engine/RigidBody.h"
#include "engine/Shape2D.h"
#include "engine/StaticBody.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
const eng::Color ARENA_BG = eng::Color::hex("241f38");
const eng::Color BLOCK = eng::Color::hex("6b628f");
const eng::Color START_ORANGE = eng::Color::hex("f2a93b");
constexpr const char* IDLE_HUD = "Tap to drop a coin! Pushed past the gold edge = payout. ";

// The arena: draws the walls, the gold edge, the pusher and the coins, and takes the presses.
class CoinArena : public eng::Control {
 public:
  explicit CoinArena(CoinPushScreen* screen) : eng::Control("Arena"), screen_(screen) {
    set_clip_contents(true);
    set_mouse_filter(eng::MouseFilter::Stop);
  }
  const char* kind() const override { return "CoinArena"; }
  bool has_custom_draw() const override { return true; }

  void _gui_input(const eng::InputEvent& ev) override {
    if (ev.type != eng::InputType::PointerDown) return;
    ev.handled = true;
    screen_->_press(ev.position);
  }

  void _draw() override {
    const eng::Vec2 sz = size();
    draw_rect({{0, 0}, sz}, ARENA_BG);
    if (!screen_->built()) return;
    const eng::Vec2 a = screen_->arena_size();
    for (const auto& [p, q] : screen_->walls()) {
      draw_line(p, q, BLOCK, 10, true);
      draw_circle(p, 5, BLOCK);
      draw_circle(q, 5, BLOCK);
    }
    draw_line({a.x - 170, a.y - 60}, {a.x - 20, a.y - 60}, UILib::GOLD, 8, true);
    std::vector<eng::Vec2> block = CoinPushScreen::pusher_shape();
    const eng::Vec2 at = screen_->pusher_pos();
    for (eng::Vec2& v : block) v = v + at;
    draw_colored_polygon(block, BLOCK);
    eng::TextureRef coin = UILib::ui_tex(UILib::IC_COIN);
    const double d = 2 * CoinPushScreen::COIN_R;
    for (eng::RigidBody* c : screen_->coins()) {
      eng::Vec2 p = c->position();
      eng::Rect2 r{{p.x - d / 2, p.y - d / 2}, {d, d}};
      if (coin)
        draw_texture_rect(coin, r);
      else
        draw_circle(p, CoinPushScreen::COIN_R, UILib::GOLD);
    }
  }

 private:
  CoinPushScreen* screen_;
};
}  // namespace

CoinPushScreen::CoinPushScreen(Game& g)
    : frame_(g, this, "coinpush", 0, "Finish this round first!"),
      rng_(eng::global_rng().next_u64()),
      g_(g) {
  set_name("CoinPushScreen");
}

std::vector<eng::Vec2> CoinPushScreen::pusher_shape() {
  const double hw = PUSHER_W / 2, hh = PUSHER_H / 2;
  // Top left (set back from the tip), top right (lower: the top slopes toward the gap), bottom
  // right, and the ramp's tip at the far left, hanging below the bottom: 180 px wide in all.
  return {{-hw + PUSHER_INSET, -hh}, {hw, -hh + PUSHER_SLOPE}, {hw, hh}, {-hw, hh + PUSHER_TIP}};
}

eng::Control* CoinPushScreen::arena() const {
  return dynamic_cast<eng::Control*>(arena_.get());
}

eng::Label* CoinPushScreen::hud() const {
  return dynamic_cast<eng::Label*>(hud_.get());
}

eng::Vec2 CoinPushScreen::pusher_pos() const {
  auto* p = dynamic_cast<eng::Node2D*>(pusher_.get());
  return p ? p->position() : eng::Vec2{};
}

std::vector<eng::RigidBody*> CoinPushScreen::coins() const {
  std::vector<eng::RigidBody*> out;
  for (const eng::NodeRef& r : coins_)
    if (auto* c = dynamic_cast<eng::RigidBody*>(r.get()); c && !c->is_queued_for_deletion())
      out.push_back(c);
  return out;
}

void CoinPushScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  eng::VBoxContainer* col = frame_.build_column("Coin Push", 38);
  std::unique_ptr<eng::Label> hud = UILib::outline_label(IDLE_HUD + frame_.tries_text(), 16);
  hud->set_name("Hud");
  hud->set_autowrap_mode(eng::AutowrapMode::Word);
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));
  auto* arena = UILib::put(col, std::make_unique<CoinArena>(this));
  arena->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  arena_ = eng::NodeRef(arena);
  eng::Button* start = UILib::put(col, UILib::big_button("START (8 coins)", START_ORANGE, 24));
  start->set_name("StartButton");
  start->set_icon(UILib::ui_tex(UILib::IC_COIN));
  start->pressed.connect([this] { _start(); }, this);
  set_process(true);
}

void CoinPushScreen::_exit_tree() {
  // Leaving mid-try abandons it: the gold of fallen coins stays paid, nothing is recorded.
  frame_.release();
  eng::Control::_exit_tree();
}

void CoinPushScreen::_wall(eng::Vec2 a, eng::Vec2 b) {
  auto* w = world_.get();
  if (!w) return;
  auto* body = w->add<eng::StaticBody>("Wall");
  body->add_shape(eng::Shape2D::segment(a, b));
  // Upright walls are slick: a coin the ramp lifts in the corner slides up the wall instead of
  // gripping it. The shelf keeps the default grip.
  if (a.x == b.x) body->set_bounce_friction(0, WALL_FRICTION);
  walls_.push_back({a, b});
}

void CoinPushScreen::_build() {
  eng::Control* a = arena();
  if (!a || built_) return;
  size_ = a->size();
  const double W = size_.x, H = size_.y;
  world_ = eng::NodeRef(a->add<eng::PhysicsWorld>("World"));
  _wall({20, H - 60}, {W - 170, H - 60});  // the shelf
  _wall({20, 0}, {20, H - 60});            // the left wall
  _wall({W - 20, 0}, {W - 20, H - 200});   // the right wall
  // The gold edge is drawn only: the 150 px under it is the way out.
  auto* pusher = world_.get()->add<eng::KinematicBody>("Pusher");
  pusher->set_position({120, H - 110});
  pusher->add_shape(eng::Shape2D::polygon(pusher_shape()));
  pusher->set_bounce_friction(0, PUSHER_TOP_FRICTION);
  pusher_ = eng::NodeRef(pusher);
  built_ = true;
}

void CoinPushScreen::_process(double delta) {
  if (!built_) {
    if (eng::Control* a = arena(); a && a->size().x > 0 && a->size().y > 0) _build();
    return;
  }
  // The pusher slides whether or not a try runs.
  if (auto* p = dynamic_cast<eng::Node2D*>(pusher_.get())) {
    eng::Vec2 at = p->position();
    at.x += dir_ * PUSHER_SPEED * std::max(delta, 0.0);
    if (at.x > size_.x - 240 || at.x < 110) dir_ = -dir_;
    p->set_position(at);
  }
  _jostle(delta);
  if (eng::Control* a = arena()) a->queue_redraw();
  if (!frame_.busy()) return;
  _hud();
  _collect();
  if (coins_left_ == 0 && coins().empty()) _end();
}

void CoinPushScreen::_collect() {
  Game* g = &g_;
  for (eng::RigidBody* c : coins()) {
    if (c->position().y <= size_.y + LEAVE_BELOW) continue;
    const int64_t gold = rng_.randi_range(PAY_MIN, PAY_MAX);
    earned_ += gold;
    payouts_.push_back(gold);
    if (g) g->earn_coins(gold);
    if (eng::Control* a = arena())
      UILib::float_text(a, {size_.x - 190, size_.y - 120}, "+" + std::to_string(gold) + "g!",
                        UILib::GOLD);
    c->queue_free();
  }
  std::erase_if(coins_, [](const eng::NodeRef& r) {
    eng::Node* n = r.get();
    return !n || n->is_queued_for_deletion();
  });
}

void CoinPushScreen::_jostle(double dt) {
  std::map<uint64_t, double> seen;
  const double g = eng::PhysicsWorld::DEFAULT_GRAVITY.y;
  for (eng::RigidBody* c : coins()) {
    auto it = in_play_.find(c->id());
    double t = (it == in_play_.end() ? 0 : it->second) + std::max(dt, 0.0);
    const eng::Vec2 p = c->position();
    if (t >= JOSTLE_S && c->velocity().y < FALLING_SPEED && p.y < size_.y - 40) {
      // A ballistic hop that comes down in the middle of the gap at shelf height.
      const eng::Vec2 to{size_.x - 95, size_.y - 60};
      c->set_velocity({(to.x - p.x) / HOP_S, (to.y - p.y - 0.5 * g * HOP_S * HOP_S) / HOP_S});
      t = 0;
    }
    seen[c->id()] = t;
  }
  in_play_ = std::move(seen);
}

void CoinPushScreen::_start() {
  if (frame_.refuse_if_busy()) return;
  if (!frame_.begin()) return;
  coins_left_ = COINS;
  earned_ = 0;
  payouts_.clear();
  _hud();
}

void CoinPushScreen::_press(eng::Vec2 pos) {
  if (!frame_.busy() || coins_left_ <= 0 || !built_) return;
  --coins_left_;
  _spawn_coin({std::clamp(pos.x, 40.0, std::max(40.0, size_.x - 40)), 20});
  _hud();
}

eng::RigidBody* CoinPushScreen::_spawn_coin(eng::Vec2 pos) {
  auto* w = world_.get();
  if (!w) return nullptr;
  auto* c = w->add<eng::RigidBody>("Coin");
  c->set_position(pos);
  c->add_shape(eng::Shape2D::circle(COIN_R));
  c->set_can_sleep(false);  // a resting coin must still notice the pusher
  c->set_meta("coin", true);
  coins_.push_back(eng::NodeRef(c));
  return c;
}

void CoinPushScreen::_hud() {
  eng::Label* h = hud();
  if (!h) return;
  char buf[96];
  std::snprintf(buf, sizeof buf, "Coins left: %d \xC2\xB7 earned this round: %lld gold",
                coins_left_, static_cast<long long>(earned_));
  h->set_text(buf);
}

void CoinPushScreen::_end() {
  // The HUD was written before this frame's coins paid; the line it keeps after the round
  // shows the full total, as the panel does.
  _hud();
  char line[64];
  std::snprintf(line, sizeof line, "+%lld gold pushed out!", static_cast<long long>(earned_));
  // The gold is already paid coin by coin. The record is settled before the save, so the best
  // reaches the disk with the bonus drop.
  frame_.finish("ROUND OVER!", {line}, Bundle{}, earned_, UILib::GOLD);
}
