// A one-line text field: a tap focuses it (and asks the platform for its keyboard), typed text
// goes in at the caret, Backspace / Delete / Left / Right / Home / End edit, Enter submits.
// Shows `placeholder_text` while empty. Theme type "LineEdit": style boxes "normal", "focus",
// "read_only"; colours "font_color", "font_placeholder_color", "font_uneditable_color",
// "caret_color"; constants "caret_width", "minimum_character_width".
#pragma once
#include "engine/Control.h"
#include "engine/Font.h"

namespace eng {

class LineEdit : public Control {
 public:
  explicit LineEdit(std::string name = {});
  const char* kind() const override { return "LineEdit"; }
  std::span<const char* const> theme_type_chain() const override;

  const std::string& text() const { return text_; }
  /// Replaces the text (the caret goes to the end); emits no signal.
  void set_text(std::string t);
  const std::string& placeholder_text() const { return placeholder_; }
  void set_placeholder_text(std::string t);
  /// Longest text in characters (0 = no limit).
  int max_length() const { return max_length_; }
  void set_max_length(int n) { max_length_ = std::max(0, n); }
  bool editable() const { return editable_; }
  void set_editable(bool on);
  /// Caret position in characters.
  int caret_column() const { return caret_; }
  void set_caret_column(int c);
  HAlign alignment() const { return align_; }
  void set_alignment(HAlign a);

  /// Emitted with the new text after every edit by the user.
  Signal<const std::string&> text_changed;
  /// Emitted with the text when Enter is pressed.
  Signal<const std::string&> text_submitted;

  Vec2 _get_minimum_size() const override;
  void _gui_input(const InputEvent& ev) override;
  void describe(NodeDescription& d) const override;

 protected:
  void _draw_builtin() override;
  void _focus_changed() override;
  void _theme_changed() override;

 private:
  int _char_count() const;
  size_t _byte_of(int column) const;
  double _prefix_width(int column) const;
  void _edited();

  std::string text_, placeholder_;
  int max_length_ = 0;
  bool editable_ = true;
  int caret_ = 0;
  HAlign align_ = HAlign::Left;
  double scroll_x_ = 0;
};

}  // namespace eng
