// Style boxes: plain data that paints a rectangle (panels, button faces, bars) and tells how
// far the content sits from its edges. `draw(item, rect)` adds triangles to the item's draw
// list; the geometry is cached per size, so an unchanged box costs a copy per redraw.
//
// Content margins may be set per side (negative values let content hang over the edge); a side
// left unset uses the box's own default (StyleBoxFlat: its border width).
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Math.h"

namespace eng {

class CanvasItem;

/// Sides of a rectangle, in the order used by every per-side array.
enum Side : int { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3 };
/// Corners of a rectangle, clockwise from the top-left.
enum Corner : int {
  CORNER_TOP_LEFT = 0,
  CORNER_TOP_RIGHT = 1,
  CORNER_BOTTOM_RIGHT = 2,
  CORNER_BOTTOM_LEFT = 3
};

class StyleBox {
 public:
  virtual ~StyleBox() = default;
  /// Short kind name ("StyleBoxFlat", "StyleBoxEmpty" ...).
  virtual const char* kind() const = 0;
  /// A deep copy that can be changed without touching this box.
  virtual std::shared_ptr<StyleBox> duplicate() const = 0;
  /// Paints the box over `rect` (item-local px) into the item's draw list.
  virtual void draw(CanvasItem& item, Rect2 rect) const = 0;
  /// The area the box paints for `rect` (expand margins and shadow included).
  virtual Rect2 draw_rect_for(Rect2 rect) const { return rect; }

  /// Sets the content margin of one side explicitly (px, negative allowed).
  void set_content_margin(Side s, double px);
  void set_content_margin_all(double px);
  /// Forgets the explicit margin of a side: the box's default applies again.
  void clear_content_margin(Side s);
  /// The explicit content margin of a side, or -1 when unset (see get_margin for the value used).
  double content_margin(Side s) const { return margin_set_[s] ? margin_[s] : -1.0; }
  bool has_content_margin(Side s) const { return margin_set_[s]; }
  /// The content margin in effect on a side (explicit or the default), px.
  double get_margin(Side s) const { return margin_set_[s] ? margin_[s] : _default_margin(s); }
  /// Room the box needs around its content: (left + right, top + bottom), never negative.
  Vec2 get_minimum_size() const;
  /// Top-left offset of the content: (left, top) margins.
  Vec2 get_offset() const { return {get_margin(SIDE_LEFT), get_margin(SIDE_TOP)}; }
  /// `rect` shrunk by the content margins.
  Rect2 content_rect(Rect2 rect) const;
  /// Counts every change (caches compare it).
  uint32_t version() const { return version_; }

 protected:
  virtual double _default_margin(Side) const { return 0; }
  void _changed() { ++version_; }

 private:
  double margin_[4] = {0, 0, 0, 0};
  bool margin_set_[4] = {false, false, false, false};
  uint32_t version_ = 1;
};

/// A style box that paints nothing (it may still carry content margins).
class StyleBoxEmpty : public StyleBox {
 public:
  const char* kind() const override { return "StyleBoxEmpty"; }
  std::shared_ptr<StyleBox> duplicate() const override {
    return std::make_shared<StyleBoxEmpty>(*this);
  }
  void draw(CanvasItem&, Rect2) const override {}
};

using StyleBoxRef = std::shared_ptr<StyleBox>;

}  // namespace eng
