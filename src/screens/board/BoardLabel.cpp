/*
 * Sets up a label's input, depth and blending, hands it to the host, then places it through the
 * raw pointer that the hand-over returns.
 */
#include "screens/board/BoardLabel.h"

#include <algorithm>

#include "engine/Label.h"
#include "ui/UILib.h"

namespace board {

eng::Label* put_board_label(eng::Node* host, std::unique_ptr<eng::Label> label, eng::Rect2 box,
                            int z, bool additive) {
  if (!host || !label) return nullptr;
  label->set_mouse_filter(eng::MouseFilter::Ignore);
  // Board labels carry their own colours and outlines; the shell's restyle pass leaves them be.
  label->set_meta("darktext", true);
  label->set_z_index(z);
  if (additive) label->set_blend_mode(eng::BlendMode::Add);
  eng::Label* raw = UILib::put(host, std::move(label));
  // Both sides must be positive for centring; a box with one zero side counts as a bare point.
  if (box.size.x > 0 && box.size.y > 0) {
    raw->set_horizontal_alignment(eng::HAlign::Center);
    raw->set_vertical_alignment(eng::VAlign::Center);
    const eng::Vec2 need = raw->get_combined_minimum_size();
    // Text needing 140 px in a box 100 px wide gets 140, starting 20 px left of the box.
    const eng::Vec2 sz{std::max(box.size.x, need.x), std::max(box.size.y, need.y)};
    raw->set_position(box.center() - sz * 0.5);
    raw->set_size(sz);
  } else {
    raw->set_position(box.position);
  }
  return raw;
}

}  // namespace board
