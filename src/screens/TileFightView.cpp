/*
 * Turns a board into a grid of buttons and keeps their colours in step with it on request. The
 * constructor makes one button per tile and paints them all, so `board` must be valid by then and
 * outlive the view. Nothing here listens to the board: after a change the caller repaints the
 * tiles concerned.
 */
#include "screens/TileFightView.h"

#include "engine/Button.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

namespace {
const eng::Color SIDE_COLORS[TileFightBoard::SIDES] = {
    eng::Color::hex("6db9e8"), eng::Color::hex("f5c93d"), eng::Color::hex("f07850"),
    eng::Color::hex("c88ae0")};
const eng::Color NEUTRAL_COLOR = eng::Color::hex("3a3355");
constexpr double WOBBLE = 0.09;
}  // namespace

TileFightView::TileFightView(const TileFightBoard* board, std::function<void(int)> on_tap)
    : eng::GridContainer("Board"), board_(board) {
  set_columns(TileFightBoard::COLS);
  set_h_separation(GAP);
  set_v_separation(GAP);
  for (int i = 0; i < TileFightBoard::TILES; ++i) {
    auto* b = add<eng::Button>("Tile" + std::to_string(i));
    b->set_custom_minimum_size({TILE_W, TILE_H});
    b->set_focus_mode(eng::FocusMode::None);
    // The index and a copy of `on_tap` are captured per button; an empty function would throw at
    // the tap.
    b->pressed.connect([on_tap, i] { on_tap(i); }, b);
    tiles_.emplace_back(b);
  }
  paint_all();
}

eng::Color TileFightView::side_color(int owner) {
  if (owner < 0 || owner >= TileFightBoard::SIDES) return NEUTRAL_COLOR;
  return SIDE_COLORS[owner];
}

// Example: a tile of side 0 (red 109) being captured by side 1 (red 245) shows red 109 + 0.35 *
// 136, about 157.
eng::Color TileFightView::tile_color(int i) const {
  eng::Color c = side_color(board_->owner(i));
  auto it = board_->captures().find(i);
  if (it != board_->captures().end()) c = c.lerp(side_color(it->second.who), CAPTURE_MIX);
  return c;
}

eng::Button* TileFightView::tile(int i) const {
  if (i < 0 || i >= static_cast<int>(tiles_.size())) return nullptr;
  return dynamic_cast<eng::Button*>(tiles_[static_cast<size_t>(i)].get());
}

void TileFightView::paint(int i) {
  eng::Button* b = tile(i);
  if (!b) return;
  const eng::Color c = tile_color(i);
  auto style = UILib::chunky_style(c, 12, 4);
  for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
    b->add_theme_stylebox_override(state, style);
}

void TileFightView::paint_all() {
  for (int i = 0; i < TileFightBoard::TILES; ++i) paint(i);
}

void TileFightView::wobble(int i) {
  eng::Button* b = tile(i);
  eng::SceneTree* t = tree();
  if (!b || !t) return;
  // Taken at each call, because layout may have resized the tile since the last one.
  b->set_pivot_offset(b->size() * 0.5);
  auto tw = t->create_tween(b);
  for (int k = 0; k < 3; ++k) {
    // The middle swing covers twice the angle in twice the time, so the speed stays even; a round
    // lasts 0.28 s.
    tw->tween_property(b, "rotation", WOBBLE, 0.07);
    tw->tween_property(b, "rotation", -WOBBLE, 0.14);
    tw->tween_property(b, "rotation", 0.0, 0.07);
  }
}

eng::Vec2 TileFightView::tile_center_global(int i) const {
  eng::Button* b = tile(i);
  if (!b) return {};
  return b->global_position() + b->size() * 0.5;
}
