// A label: one shaped text with the theme's font, size, colour, outline and shadow, aligned in
// its rectangle. Theme items (type "Label"): font "font", font size "font_size", colours
// "font_color", "font_outline_color", "font_shadow_color", constants "outline_size",
// "shadow_offset_x", "shadow_offset_y", "shadow_outline_size", style box "normal".
//
// Minimum size: the text's box (the outline's room included) plus the style box's margins.
// A word-wrapped label needs no width and is as tall as its text wrapped to its width, so a
// container that widens it makes it shorter at the next layout.
#pragma once
#include "engine/Control.h"
#include "engine/Font.h"

namespace eng {

enum class AutowrapMode : uint8_t { Off, Word };

class Label : public Control {
 public:
  explicit Label(std::string name = {});
  /// A label with a name and a text.
  Label(std::string name, std::string text);
  const char* kind() const override { return "Label"; }
  std::span<const char* const> theme_type_chain() const override;

  const std::string& text() const { return text_; }
  void set_text(std::string t);
  HAlign horizontal_alignment() const { return h_align_; }
  void set_horizontal_alignment(HAlign a);
  VAlign vertical_alignment() const { return v_align_; }
  void set_vertical_alignment(VAlign a);
  AutowrapMode autowrap_mode() const { return wrap_; }
  /// Word wrap at the label's width.
  void set_autowrap_mode(AutowrapMode m);
  /// Clip the text to the rectangle; the label then needs no width for it.
  bool clip_text() const { return clip_text_; }
  void set_clip_text(bool on);
  bool uppercase() const { return upper_; }
  void set_uppercase(bool on);
  /// For a label that shows changing numbers: warms the digits' glyphs on its first draw
  /// (ShapedText::set_warm_digits).
  bool warm_digits() const { return warm_digits_; }
  void set_warm_digits(bool on);

  /// Shortcuts for the common theme overrides.
  void set_font_size(int px) { add_theme_font_size_override("font_size", px); }
  void set_font_color(Color c) { add_theme_color_override("font_color", c); }
  void set_outline(int size, Color c);
  /// The font size in effect (override, else theme).
  int font_size() const { return get_theme_font_size("font_size"); }

  /// The shaped text as last laid out (refreshed on demand).
  const ShapedText& shaped() const;
  /// Lines of text after wrapping.
  int line_count() const { return shaped().line_count(); }

  Vec2 _get_minimum_size() const override;
  void describe(NodeDescription& d) const override;

 protected:
  void _draw_builtin() override;
  void _size_changed() override;
  void _theme_changed() override;

 private:
  void _sync() const;
  TextStyle _style() const;

  std::string text_;
  HAlign h_align_ = HAlign::Left;
  VAlign v_align_ = VAlign::Top;
  AutowrapMode wrap_ = AutowrapMode::Off;
  bool clip_text_ = false;
  bool upper_ = false;
  bool warm_digits_ = false;
  mutable ShapedText shaped_;
  mutable bool dirty_ = true;
  mutable double last_wrap_ = -2;
};

}  // namespace eng
