/*
 * Paints the block grid read through a const pointer and passes pointer events on to the handlers
 * it was built with. It keeps no drag state: a paint reads the cells and the chain afresh, and
 * nothing here asks for a redraw, so the owner of the grid has to request one after a change. Fill
 * colour and mark are both picked by the kind string.
 */
#include "screens/DeepMineShaft.h"

#include "engine/Input.h"
#include "ui/UILib.h"

namespace {
struct KindLook {
  const char* kind;
  eng::Color color;
};
const KindLook LOOKS[] = {
    {"dirt", eng::Color::hex("8a5a3b")}, {"stone", eng::Color::hex("6b7280")},
    {"gold", eng::Color::hex("f5b93d")}, {"crystal", eng::Color::hex("5fd4e8")},
    {"gem", eng::Color::hex("ff7ad9")},
};
const eng::Color NUGGET = eng::Color::hex("f8dd85");
const eng::Color DIAMOND = eng::Color::hex("eaf6ff");
const eng::Color GEMSTONE = eng::Color::hex("ffd6f2");
constexpr double INSET = 3, EDGE = 4, CHAIN_LINE = 6;
constexpr float CHAIN_LIGHT = 0.35f;

// Shared by the marks and the chain line so that both meet in the middle of a block; cell {0, 0}
// gives half a CELL_W and half a CELL_H.
eng::Vec2 centre_of(DeepMineGrid::Cell c) {
  return {(c.col + 0.5) * DeepMineGrid::CELL_W, (c.row + 0.5) * DeepMineGrid::CELL_H};
}
}  // namespace

DeepMineShaft::DeepMineShaft(const DeepMineGrid* grid, Handlers handlers)
    : eng::Control("Shaft"), grid_(grid), on_(std::move(handlers)) {
  set_custom_minimum_size({DeepMineGrid::WIDTH, DeepMineGrid::HEIGHT});
  set_mouse_filter(eng::MouseFilter::Stop);
}

eng::Color DeepMineShaft::kind_color(const std::string& kind) {
  for (const KindLook& l : LOOKS)
    if (kind == l.kind) return l.color;
  return eng::Color::hex("4a4458");
}

void DeepMineShaft::_gui_input(const eng::InputEvent& ev) {
  switch (ev.type) {
    case eng::InputType::PointerDown:
      if (on_.press) on_.press(ev.position);
      break;
    case eng::InputType::PointerMove:
      // A move with no button held leaves before handled is set, so plain hovering stays
      // unclaimed.
      if (!ev.pressed) return;
      if (on_.move) on_.move(ev.position);
      break;
    case eng::InputType::PointerUp:
      if (on_.release) on_.release();
      break;
    default:
      return;
  }
  ev.handled = true;
}

// Offsets are fixed pixels from the block's centre and do not scale with the cell size. Dirt and
// stone match no branch and stay plain.
void DeepMineShaft::draw_mark(const std::string& kind, eng::Vec2 c) {
  if (kind == "gold") {
    draw_circle(c + eng::Vec2{-12, 6}, 9, NUGGET);
    draw_circle(c + eng::Vec2{11, -6}, 7, NUGGET);
  } else if (kind == "crystal") {
    draw_colored_polygon(
        {c + eng::Vec2{0, -20}, c + eng::Vec2{16, 0}, c + eng::Vec2{0, 20}, c + eng::Vec2{-16, 0}},
        DIAMOND);
  } else if (kind == "gem") {
    draw_colored_polygon({c + eng::Vec2{0, -20}, c + eng::Vec2{19, -6}, c + eng::Vec2{12, 17},
                          c + eng::Vec2{-12, 17}, c + eng::Vec2{-19, -6}},
                         GEMSTONE);
  }
}

void DeepMineShaft::_draw() {
  draw_rect({{0, 0}, {DeepMineGrid::WIDTH, DeepMineGrid::HEIGHT}}, UILib::PILL);
  for (int row = 0; row < DeepMineGrid::ROWS; ++row)
    for (int col = 0; col < DeepMineGrid::COLS; ++col) {
      const DeepMineGrid::Cell cell{col, row};
      const std::string& k = grid_->at(cell);
      // An empty kind leaves the background showing, with no edge or mark.
      if (k.empty()) continue;
      eng::Color fill = kind_color(k);
      if (grid_->in_chain(cell)) fill = fill.lightened(CHAIN_LIGHT);
      const eng::Rect2 r{{col * DeepMineGrid::CELL_W + INSET, row * DeepMineGrid::CELL_H + INSET},
                         {DeepMineGrid::CELL_W - 2 * INSET, DeepMineGrid::CELL_H - 2 * INSET}};
      draw_rect(r, fill);
      draw_rect(r, UILib::INK, false, EDGE);
      draw_mark(k, centre_of(cell));
    }
  const auto& chain = grid_->chain();
  // A single chained block has no line to draw and shows only by its lighter fill.
  if (chain.size() >= 2) {
    std::vector<eng::Vec2> pts;
    for (const auto& c : chain) pts.push_back(centre_of(c));
    draw_polyline(pts, {1, 1, 1, 1}, CHAIN_LINE);
  }
}
