// Text on the board layer: a shaped text placed around the node's position (centred by
// default), with its own font, size, colour, outline and shadow. For number pops and names over
// pieces; it takes no input.
#pragma once
#include <memory>

#include "engine/CanvasItem.h"
#include "engine/Font.h"

namespace eng {

class Label2D : public Node2D {
 public:
  explicit Label2D(std::string name = {}) : Node2D(std::move(name)) {}
  const char* kind() const override { return "Label2D"; }
  const std::string& text() const { return text_; }
  void set_text(std::string t);
  void set_font(std::shared_ptr<Font> f);
  const std::shared_ptr<Font>& font() const { return font_; }
  void set_font_size(int px);
  int font_size() const { return size_; }
  /// Colours, outline and shadow.
  const TextStyle& style() const { return style_; }
  void set_style(const TextStyle& s);
  void set_color(Color c);
  void set_outline(int size, Color c);
  /// Which point of the text box sits at the position: Center (default), Left/Right edge,
  /// Top/Bottom edge.
  void set_alignment(HAlign h, VAlign v);
  /// Wrap width in px (<= 0: no wrap); lines align within it.
  void set_width(double px);
  /// Shift of the text box in local px.
  void set_offset(Vec2 o);
  void set_uppercase(bool on);
  /// The text box in local px.
  Rect2 get_rect() const;
  void describe(NodeDescription& d) const override;

 protected:
  void _draw_builtin() override;

 private:
  void _reshape();
  std::string text_;
  std::shared_ptr<Font> font_;
  int size_ = 24;
  TextStyle style_;
  HAlign h_ = HAlign::Center;
  VAlign v_ = VAlign::Center;
  double width_ = -1;
  Vec2 offset_;
  bool upper_ = false;
  ShapedText shaped_;
};

}  // namespace eng
