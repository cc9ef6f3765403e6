// Text with coloured and bold runs, word-wrapped to the control's width. With bbcode enabled
// the text understands [color=#rrggbb]...[/color] (also [color=name] for white, black, red,
// green, blue, yellow, gold, gray), [b]...[/b] and line breaks; other tags show as text.
// Runs can also be built with push_color / push_bold / add_text / pop.
//
// Theme type "RichTextLabel": fonts "normal_font" and "bold_font" (bold falls back to the
// normal font drawn with a 1 px outline in the text colour), sizes "normal_font_size" and
// "bold_font_size", colours "default_color", "font_outline_color", "font_shadow_color",
// constants "outline_size", "line_separation", "shadow_offset_x", "shadow_offset_y".
#pragma once
#include <memory>
#include <vector>

#include "engine/Control.h"
#include "engine/Font.h"

namespace eng {

class RichTextLabel : public Control {
 public:
  explicit RichTextLabel(std::string name = {});
  const char* kind() const override { return "RichTextLabel"; }
  std::span<const char* const> theme_type_chain() const override;

  /// Replaces the content (parsed as BBCode when bbcode is enabled).
  void set_text(std::string t);
  /// The text as last set (with its tags).
  const std::string& text() const { return source_; }
  /// The text without tags.
  std::string get_parsed_text() const;
  bool bbcode_enabled() const { return bbcode_; }
  void set_bbcode_enabled(bool on);
  /// Appends BBCode (or plain text when bbcode is off) to the content.
  void append_text(const std::string& t);
  void clear();
  void add_text(const std::string& t);
  void newline();
  void push_color(Color c);
  void push_bold();
  /// Ends the innermost push_color / push_bold.
  void pop();
  HAlign horizontal_alignment() const { return align_; }
  void set_horizontal_alignment(HAlign a);
  /// The minimum height follows the content (otherwise the label needs no height).
  bool fit_content() const { return fit_content_; }
  void set_fit_content(bool on);
  bool autowrap() const { return wrap_; }
  void set_autowrap(bool on);
  /// Height of the laid-out content at the current width, px.
  double content_height() const;

  Vec2 _get_minimum_size() const override;

 protected:
  void _draw_builtin() override;
  void _size_changed() override;
  void _theme_changed() override;

 private:
  struct Run {
    std::string text;
    Color color;
    bool has_color = false;
    bool bold = false;
    bool newline = false;
  };
  struct Piece {
    ShapedText shaped;
    size_t run;
    Vec2 pos;
    bool space_before;
  };
  void _parse(const std::string& t);
  void _changed();
  void _layout() const;

  std::string source_;
  bool bbcode_ = true;
  std::vector<Run> runs_;
  struct StackItem {
    bool is_color;
    Color color;
  };
  std::vector<StackItem> stack_;
  HAlign align_ = HAlign::Left;
  bool fit_content_ = true;
  bool wrap_ = true;
  mutable std::vector<std::unique_ptr<Piece>> pieces_;
  mutable bool dirty_ = true;
  mutable double laid_width_ = -1;
  mutable Vec2 content_size_;
};

}  // namespace eng
