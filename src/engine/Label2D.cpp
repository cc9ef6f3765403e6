/*
 * Draws one text around the node's origin with its own font and style. Setters that affect shaping
 * call _reshape at once, so the shaped size is current whenever get_rect reads it. Colour and
 * offset changes only ask for a redraw.
 */
#include "engine/Label2D.h"

#include <cmath>

namespace eng {

void Label2D::_reshape() {
  shaped_.set_font(font_);
  shaped_.set_size(size_);
  shaped_.set_outline_size(style_.outline_size);
  shaped_.set_uppercase(upper_);
  shaped_.set_align(h_);
  shaped_.set_wrap_width(width_);
  shaped_.set_text(text_);
  queue_redraw();
}

void Label2D::set_text(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  _reshape();
}
void Label2D::set_font(std::shared_ptr<Font> f) {
  font_ = std::move(f);
  _reshape();
}
void Label2D::set_font_size(int px) {
  // A font size below 1 is raised to 1.
  size_ = std::max(1, px);
  _reshape();
}
void Label2D::set_style(const TextStyle& s) {
  style_ = s;
  _reshape();
}
void Label2D::set_color(Color c) {
  style_.color = c;
  queue_redraw();
}
void Label2D::set_outline(int size, Color c) {
  style_.outline_size = std::max(0, size);
  style_.outline_color = c;
  _reshape();
}
void Label2D::set_alignment(HAlign h, VAlign v) {
  h_ = h;
  v_ = v;
  _reshape();
}
void Label2D::set_width(double px) {
  width_ = px;
  _reshape();
}
void Label2D::set_offset(Vec2 o) {
  offset_ = o;
  queue_redraw();
}
void Label2D::set_uppercase(bool on) {
  upper_ = on;
  _reshape();
}

Rect2 Label2D::get_rect() const {
  Vec2 s = shaped_.size();
  // A positive wrap width replaces the text's own width, so the box keeps its place as lines
  // change. An 80 by 20 text, centred with no offset, gives a box at (-40, -10); with a wrap width
  // of 200 it starts at x = -100.
  double w = width_ > 0 ? width_ : s.x;
  Vec2 p = offset_;
  if (h_ == HAlign::Center || h_ == HAlign::Fill)
    p.x -= w * 0.5;
  else if (h_ == HAlign::Right)
    p.x -= w;
  if (v_ == VAlign::Center || v_ == VAlign::Fill)
    p.y -= s.y * 0.5;
  else if (v_ == VAlign::Bottom)
    p.y -= s.y;
  return {p, {w, s.y}};
}

void Label2D::_draw_builtin() {
  if (text_.empty()) return;
  Rect2 r = get_rect();
  shaped_.draw(*this, {std::round(r.position.x), std::round(r.position.y)}, style_, r.size.x);
}

void Label2D::describe(NodeDescription& d) const {
  Node2D::describe(d);
  d.has_text = true;
  d.text = text_;
}

}  // namespace eng
