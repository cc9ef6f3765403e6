/*
 * Connects the keys and the passing time to the well, and leaves the try, the clock and the payout
 * to the frame object. A key handler checks that a game is running, changes the well and calls
 * _after_change, which flashes on a cleared row, asks for a redraw and notices a stack-out.
 * _process does the same with elapsed time, after the clock has been checked. Both endings meet in
 * _game_over, which turns the score into gold.
 */
#include "screens/BlockfallScreen.h"

#include <algorithm>
#include <functional>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
const eng::Color WELL_BG = eng::Color::hex("241f38");

// The well's drawing area: the locked blocks, and the falling piece while a game runs.
class WellView : public eng::Control {
 public:
  // Both pointers are borrowed from the screen that holds this view; drawing only reads through
  // them.
  WellView(const BlockfallWell* well, const BlockfallScreen* screen)
      : eng::Control("Well"), well_(well), screen_(screen) {}
  const char* kind() const override { return "WellView"; }
  bool has_custom_draw() const override { return true; }
  void _draw() override {
    draw_rect({{0, 0}, size()}, WELL_BG);
    for (int r = 0; r < BlockfallWell::ROWS; ++r)
      for (int c = 0; c < BlockfallWell::COLS; ++c)
        if (int v = well_->at(c, r)) block(c, r, BlockfallWell::color_of(v));
    // A locked piece is already part of the board and is drawn from there. After a stack-out the
    // new piece overlaps filled cells or does not fit, so it is left out.
    if (screen_->running() && well_->has_piece() && !well_->stacked_out()) {
      eng::Color col = BlockfallWell::PIECES[static_cast<size_t>(well_->piece_kind())].color;
      for (const auto& cell : well_->piece())
        block(well_->origin().x + cell.x, well_->origin().y + cell.y, col);
    }
  }

 private:
  void block(int c, int r, eng::Color col) {
    const double cs = BlockfallScreen::CELL;
    // Inset by 2 px on each side: a 46 px cell shows a 42 px block, with 4 px between neighbours.
    eng::Rect2 sq{{c * cs + 2, r * cs + 2}, {cs - 4, cs - 4}};
    draw_rect(sq, col);
    draw_rect(sq, UILib::INK, false, 3);
  }
  const BlockfallWell* well_;
  const BlockfallScreen* screen_;
};
}  // namespace

BlockfallScreen::BlockfallScreen(Game& g)
    : frame_(g, this, "blockfall", BASE_TIME, "Finish this game first!"),
      rng_(eng::global_rng().next_u64()),
      well_(rng_),
      g_(g) {
  set_name("BlockfallScreen");
}

// Negative scores count as 0 and the division drops the remainder: 47 gives 9 gold, and the cap is
// reached at 1500.
int64_t BlockfallScreen::reward_for(int64_t score) {
  return std::min(MAX_GOLD, std::max<int64_t>(score, 0) / SCORE_PER_GOLD);
}

void BlockfallScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  eng::VBoxContainer* col = frame_.build_column("Food Blockfall", 36);
  std::unique_ptr<eng::Label> hud = UILib::outline_label("Score: 0", 20);
  hud->set_name("Hud");
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));
  UILib::put(col, frame_.make_tries_label(20));

  auto* holder = col->add<eng::Control>("WellHolder");
  const eng::Vec2 well_px{BlockfallWell::COLS * CELL, BlockfallWell::ROWS * CELL};
  holder->set_custom_minimum_size(well_px);
  holder->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  auto* view = UILib::put(holder, std::make_unique<WellView>(&well_, this));
  view->set_size(well_px);
  view->set_mouse_filter(eng::MouseFilter::Ignore);
  view_ = eng::NodeRef(view);
  // Added after the view so that it lies on top, and fully transparent until a row clears.
  auto* flash = holder->add<eng::ColorRect>("Flash", eng::Color{1, 1, 1, 0});
  flash->set_size(well_px);
  flash->set_mouse_filter(eng::MouseFilter::Ignore);
  flash_ = eng::NodeRef(flash);

  auto* keys = col->add<eng::HBoxContainer>("Keys");
  keys->set_separation(12);
  const eng::Color key_face = UILib::lightened(UILib::BG, 0.12);
  auto add_key = [&](const char* text, const char* name, std::function<void()> fn) {
    eng::Button* b = UILib::put(keys, UILib::big_button(text, key_face, 26));
    b->set_name(name);
    b->set_custom_minimum_size({0, 84});
    b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    b->pressed.connect(std::move(fn), this);
  };
  add_key("\xE2\x97\x80", "LeftKey", [this] { _move(-1); });
  add_key("ROT", "RotKey", [this] { _rotate(); });
  add_key("\xE2\x96\xB6", "RightKey", [this] { _move(1); });
  add_key("\xE2\x96\xBC", "DropKey", [this] { _hard_drop(); });

  eng::Button* start = UILib::put(col, UILib::big_button("START", eng::Color::hex("7ec96b"), 24));
  start->set_name("StartButton");
  start->pressed.connect([this] { _start(); }, this);

  UILib::ff_button(this);
  // Empties the board without a piece; one enters only at START.
  well_.reset();
  set_process(true);
}

void BlockfallScreen::_exit_tree() {
  frame_.release();
  eng::Control::_exit_tree();
}

// The well is restarted only once the frame has accepted the game, so a refused start leaves the
// last board on view.
void BlockfallScreen::_start() {
  if (frame_.refuse_if_busy()) return;
  if (!frame_.begin()) return;
  well_.start();
  _after_change();
}

// A blocked move changes nothing in the well, so its result is not needed here.
void BlockfallScreen::_move(int dx) {
  if (!running()) return;
  well_.move(dx);
  _after_change();
}

void BlockfallScreen::_rotate() {
  if (!running()) return;
  well_.rotate();
  _after_change();
}

void BlockfallScreen::_hard_drop() {
  if (!running()) return;
  well_.hard_drop();
  _after_change();
}

// The score is written before the running check, so the final figure stays readable after the end.
// On the frame where the clock runs out the well is not stepped, so no piece locks or scores after
// time.
void BlockfallScreen::_process(double delta) {
  if (auto* h = dynamic_cast<eng::Label*>(hud_.get()))
    h->set_text("Score: " + std::to_string(well_.score()));
  if (!running()) return;
  if (frame_.tick(delta)) {
    _game_over("TIME'S UP!");
    return;
  }
  well_.step(delta);
  _after_change();
}

void BlockfallScreen::_after_change() {
  // Taking the count also empties it, so one clear flashes once however often this runs.
  if (well_.take_cleared() > 0) {
    if (auto* f = dynamic_cast<eng::ColorRect*>(flash_.get())) {
      f->set_color({1, 1, 1, 0.5f});
      if (eng::SceneTree* t = tree())
        t->create_tween(f)->tween_property(f, "color", eng::Color{1, 1, 1, 0}, 0.28);
    }
  }
  if (auto* v = dynamic_cast<eng::Control*>(view_.get())) v->queue_redraw();
  // Tested after every change because the lock that fills the well also tries to bring in the next
  // piece.
  if (running() && well_.stacked_out()) _game_over("STACKED OUT!");
}

// The check at the top keeps a call outside a game from paying anything.
void BlockfallScreen::_game_over(const std::string& title) {
  if (!running()) return;
  const int64_t gold = reward_for(well_.score());
  frame_.finish(title,
                {"Score: " + std::to_string(well_.score()), "+" + std::to_string(gold) + " gold"},
                Bundle::of_coins(gold), gold, UILib::GOLD);
  // The view draws the falling piece only while a game runs, so it needs one more redraw now.
  if (auto* v = dynamic_cast<eng::Control*>(view_.get())) v->queue_redraw();
}
