/*
 * Runs a brick-breaker rush by passing time and touches to a BreakerField and drawing what it
 * holds. START only marks the rush as starting; the next `_process()` serves, and later frames
 * take the clock first, then the motion, then the redraw. The board and the screen share the one
 * field: the board writes its size and paddle position, the screen advances it. Each way a rush
 * ends goes through `_end()`, which pays and reports.
 */
#include "screens/BreakerScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
const eng::Color BOARD_BG = eng::Color::hex("241f38");
const eng::Color PIP = eng::Color::hex("7ec96b");
const eng::Color PLAIN_BRICK = eng::Color::hex("f5c93d");

// The board: draws the bricks, the paddle and the ball, and moves the paddle under a press or
// a held drag (also between rushes).
class BreakerBoard : public eng::Control {
 public:
  // The field and the screen are borrowed pointers. The screen passes its own field and itself, so
  // both must stay alive as long as the board draws or takes input.
  BreakerBoard(Game& g, BreakerField* field, const BreakerScreen* screen)
      : eng::Control("Board"), g_(g), field_(field), screen_(screen) {
    // A lost ball is only noticed one radius below the bottom edge; clipping keeps it from being
    // drawn over the controls underneath.
    set_clip_contents(true);
    set_mouse_filter(eng::MouseFilter::Stop);
  }
  const char* kind() const override { return "BreakerBoard"; }
  bool has_custom_draw() const override { return true; }

  void _gui_input(const eng::InputEvent& ev) override {
    bool press = ev.type == eng::InputType::PointerDown;
    // A move counts only while pressed, so hovering does not drag the paddle along.
    bool drag = ev.type == eng::InputType::PointerMove && ev.pressed;
    if (!press && !drag) return;
    // The field turns x into a share of its width and clamps it to 0.08..0.92: on a board 1000 px
    // wide, a press at x = 20 puts the centre at 80.
    field_->point_paddle(ev.position.x);
    ev.handled = true;
    queue_redraw();
  }

  void _draw() override {
    const eng::Vec2 sz = size();
    draw_rect({{0, 0}, sz}, BOARD_BG);
    Game* g = &g_;
    for (const BreakerField::Brick& b : field_->bricks()) {
      // Share of hit points lost. A brick at 1 of 2 gives 0.5, so green and blue drop to 0.8 and
      // it looks redder; the `max` keeps a zero `max_hp` from dividing by zero.
      double d = 1.0 - static_cast<double>(b.hp) / std::max(1, b.max_hp);
      eng::Color tint{1.0f, static_cast<float>(1 - 0.4 * d), static_cast<float>(1 - 0.4 * d), 1};
      // Half the side, 34 px, is also what HIT_DIST adds to the ball's radius; change the two
      // together or hits will no longer match the picture.
      eng::Rect2 r{{b.pos.x - 34, b.pos.y - 34}, {68, 68}};
      eng::TextureRef tex = g && !b.id.empty() ? g->art_tex(b.id) : nullptr;
      if (tex) {
        draw_texture_rect(tex, r, tint);
      } else {
        // A plain brick (no dish to show): a rounded-off gold block in the same tint.
        eng::Color c = PLAIN_BRICK;
        draw_rect(r, {c.r * tint.r, c.g * tint.g, c.b * tint.b, 1});
        draw_rect(r, UILib::INK, false, 4);
      }
      // One pip per hit point left, filled from the left: three sit at -20, -8 and +4 px from the
      // centre. Bricks born with a single point show none.
      if (b.max_hp > 1) {
        for (int k = 0; k < b.hp; ++k) {
          eng::Vec2 at{b.pos.x - 20 + 12.0 * k, b.pos.y + 40};
          draw_circle(at, 6, UILib::INK);
          draw_circle(at, 4, PIP);
        }
      }
    }
    const double px = field_->paddle_x() * sz.x, py = sz.y - BreakerField::PADDLE_UP;
    // 90 and 180 are PADDLE_HALF and its double written out, so a new paddle width has to be
    // changed here too.
    eng::Rect2 paddle{{px - 90, py - 8}, {180, 16}};
    draw_rect(paddle.grow(4), UILib::INK);
    draw_rect(paddle, {1, 1, 1, 1});
    if (screen_->running()) {
      draw_circle(field_->ball(), BreakerField::BALL_R + 4, UILib::INK);
      draw_circle(field_->ball(), BreakerField::BALL_R, {1, 1, 1, 1});
    }
  }

  // Keeps touch, drawing and rules on one scale. Bricks already placed keep their pixel positions;
  // only the next wave is laid out for the new width.
  void _size_changed() override { field_->set_size(size()); }

 private:
  Game& g_;
  BreakerField* field_;
  const BreakerScreen* screen_;
};
}  // namespace

std::vector<BreakerField::Dish> BreakerScreen::catalogue() {
  std::vector<BreakerField::Dish> out;
  for (const auto& row : Game::DISHES) {
    const auto& hidden = Game::HIDDEN_ART;
    if (std::find(hidden.begin(), hidden.end(), row.id) != hidden.end()) continue;
    out.push_back({row.id, row.rec.rarity});
  }
  return out;
}

// `rng_` is declared before `field_`, which keeps a pointer to it, so the generator is also
// destroyed after the field. `g_` is declared last and is not yet bound when the frame is built,
// hence the parameter `g`.
BreakerScreen::BreakerScreen(Game& g)
    : frame_(g, this, "breaker", BASE_TIME, "Finish this rush first!"),
      rng_(eng::global_rng().next_u64()),
      field_(rng_, catalogue()),
      g_(g) {
  set_name("BreakerScreen");
}

eng::Control* BreakerScreen::board() const {
  return dynamic_cast<eng::Control*>(board_.get());
}

void BreakerScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  eng::VBoxContainer* col = frame_.build_column("Food Breaker", 36);
  std::unique_ptr<eng::Label> hud = UILib::outline_label(IDLE_HUD, 18);
  hud->set_name("Hud");
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));
  UILib::put(col, frame_.make_tries_label(20));
  auto* board = UILib::put(col, std::make_unique<BreakerBoard>(g_, &field_, this));
  board->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  board_ = eng::NodeRef(board);
  eng::Button* start = UILib::put(col, UILib::big_button("START", eng::Color::hex("7ec96b"), 24));
  start->set_name("StartButton");
  start->pressed.connect([this] { _start(); }, this);
  UILib::ff_button(this);
  set_process(true);
}

void BreakerScreen::_exit_tree() {
  frame_.release();
  eng::Control::_exit_tree();
}

void BreakerScreen::_start() {
  if (frame_.refuse_if_busy()) return;
  // The try is spent now; the wave and the serve wait for the next frame of this screen, so
  // the board has its size. That wait is this screen's own per-frame work: a screen that is
  // gone by then never runs it.
  frame_.begin(false);
}

// The size must be set before `start()`, which places bricks and ball from it: at 1080 px wide,
// the first brick's centre is at 0.5 * 1080 / 6 = 90. `go()` comes last, once there is a wave to
// play.
void BreakerScreen::_serve() {
  if (eng::Control* b = board()) field_.set_size(b->size());
  field_.start();
  notice_ = 0;
  frame_.go();
}

// The serving frame returns without moving anything, so its `delta` never reaches the ball.
// Afterwards the clock is checked before the motion: when time runs out, the ball can no longer be
// lost in that same frame.
void BreakerScreen::_process(double delta) {
  if (starting()) {
    _serve();
    _hud();
    if (eng::Control* b = board()) b->queue_redraw();
    return;
  }
  if (!running()) return;
  if (frame_.tick(delta)) {
    _end(field_.smashed() > 0);
    return;
  }
  notice_ = std::max(0.0, notice_ - delta);
  _hud();
  switch (field_.advance(delta)) {
    case BreakerField::Event::BallLost:
    case BreakerField::Event::BrickSank:
      _end(false);
      return;
    case BreakerField::Event::LevelUp:
      // Set after this frame's countdown, so the notice gets its full time; the second `_hud()`
      // shows it at once.
      notice_ = LEVEL_NOTICE_S;
      _hud();
      break;
    case BreakerField::Event::None:
      break;
  }
  if (eng::Control* b = board()) b->queue_redraw();
}

void BreakerScreen::_hud() {
  auto* h = dynamic_cast<eng::Label*>(hud_.get());
  if (!h) return;
  char buf[96];
  if (notice_ > 0)
    std::snprintf(buf, sizeof buf, "LEVEL %d! Tougher foodies!", field_.level());
  else
    std::snprintf(buf, sizeof buf, "Lv %d \xC2\xB7 smashed: %lld \xC2\xB7 foodies left: %zu",
                  field_.level(), static_cast<long long>(field_.smashed()), field_.bricks().size());
  h->set_text(buf);
}

void BreakerScreen::_end(bool win) {
  // Only a running rush can end, which keeps a repeated call from paying twice. `win` changes the
  // title and its colour, not the pay: 10 bricks at level 2 give 10 * 12 + 2 * 60 = 240 gold
  // either way.
  if (!running()) return;
  const int64_t gold = BreakerField::reward(field_.smashed(), field_.level());
  char line[96];
  std::snprintf(line, sizeof line, "Reached level %d \xC2\xB7 smashed %lld", field_.level(),
                static_cast<long long>(field_.smashed()));
  frame_.finish(win ? "ALL FED!" : "RUSH OVER!", {line, "+" + std::to_string(gold) + " gold"},
                Bundle::of_coins(gold), field_.level(), win ? UILib::GOLD : MinigameFrame::WARN);
  if (eng::Control* b = board()) b->queue_redraw();
}
