/*
 * Edits a single line of UTF-8 text whose caret and length limit count characters, while the
 * string is cut and joined at byte offsets. _byte_of translates between the two, and every edit
 * goes through it so that no character is split. A tap takes focus and places the caret; text and
 * key events act only on a focused, editable field. User edits end in _edited, which emits
 * text_changed, and drawing adjusts the scroll that the next tap reads.
 */
#include "engine/LineEdit.h"

#include <cmath>

#include "engine/GuiInput.h"
#include "engine/Theme.h"

namespace eng {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so masking the top two bits
// tells them apart.
bool is_continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Counts code points by their first bytes: "é" stored as two bytes counts once, but a separate
// combining mark counts as another character.
int utf8_count(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if (!is_continuation(c)) ++n;
  return n;
}

}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
  set_focus_mode(FocusMode::Click);
  set_mouse_filter(MouseFilter::Stop);
  set_clip_contents(true);
}

std::span<const char* const> LineEdit::theme_type_chain() const {
  static const char* const chain[] = {"LineEdit"};
  return chain;
}

int LineEdit::_char_count() const {
  return utf8_count(text_);
}

// Walks the string, counting first bytes until the column is reached. In "aéb", column 2 is byte
// 3. A column at or past the end gives the string's size, which is a valid place to insert.
size_t LineEdit::_byte_of(int column) const {
  int n = 0;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (is_continuation(static_cast<unsigned char>(text_[i]))) continue;
    if (n == column) return i;
    ++n;
  }
  return text_.size();
}

void LineEdit::set_text(std::string t) {
  text_ = std::move(t);
  // Cuts where a character begins, so the limit never leaves half of one behind.
  if (max_length_ > 0 && _char_count() > max_length_) text_.resize(_byte_of(max_length_));
  caret_ = _char_count();
  update_minimum_size();
  queue_redraw();
}

void LineEdit::set_placeholder_text(std::string t) {
  placeholder_ = std::move(t);
  update_minimum_size();
  queue_redraw();
}

void LineEdit::set_editable(bool on) {
  editable_ = on;
  if (!on) release_focus();
  queue_redraw();
}

void LineEdit::set_caret_column(int c) {
  caret_ = std::clamp(c, 0, _char_count());
  queue_redraw();
}

void LineEdit::set_alignment(HAlign a) {
  align_ = a;
  queue_redraw();
}

void LineEdit::_theme_changed() {
  Control::_theme_changed();
}

void LineEdit::_focus_changed() {
  GuiInput* g = gui();
  if (g && g->text_input_hook) g->text_input_hook(has_focus() && editable_);
}

// Shapes the text before the column afresh on each call, so the cost grows with the prefix, and a
// tap may call it once per character.
double LineEdit::_prefix_width(int column) const {
  if (column <= 0) return 0;
  ShapedText t;
  t.set_font(get_theme_font("font"));
  t.set_size(get_theme_font_size("font_size"));
  t.set_text(text_.substr(0, _byte_of(column)));
  return t.size().x;
}

// Depends on the theme, not on the text, so typing does not widen the field. An "M" 10.4 px wide
// and a minimum of 4 characters give 42 px before the box's margins.
Vec2 LineEdit::_get_minimum_size() const {
  auto box = get_theme_stylebox("normal");
  ShapedText t;
  t.set_font(get_theme_font("font"));
  t.set_size(get_theme_font_size("font_size"));
  t.set_text("M");
  Vec2 em = t.size();
  double chars = std::max(1.0, get_theme_constant("minimum_character_width"));
  return Vec2{std::ceil(em.x * chars), std::ceil(em.y)} + box->get_minimum_size();
}

void LineEdit::_edited() {
  update_minimum_size();
  queue_redraw();
  text_changed.emit(text_);
}

void LineEdit::_gui_input(const InputEvent& ev) {
  if (ev.type == InputType::PointerDown) {
    if (editable_) {
      grab_focus();
      // Put the caret at the tapped character.
      auto box = get_theme_stylebox("normal");
      double x = ev.position.x - box->get_margin(SIDE_LEFT) + scroll_x_;
      int n = _char_count(), best = n;
      double prev = 0;
      for (int i = 1; i <= n; ++i) {
        double w = _prefix_width(i);
        // The border between two caret places is the middle of the character. With prefix widths
        // of 10 and 22, x = 15 is left of 16 and gives column 1; x = 17 goes on to the next
        // character. Past the last middle, best stays at n.
        if (x < (prev + w) * 0.5) {
          best = i - 1;
          break;
        }
        prev = w;
      }
      set_caret_column(x <= 0 ? 0 : best);
    }
    // The tap is taken even when the field is read-only.
    accept_event();
    return;
  }
  if (!has_focus() || !editable_) return;
  if (ev.type == InputType::Text) {
    std::string add = ev.text;
    if (max_length_ > 0) {
      int room = max_length_ - _char_count();
      if (room <= 0) {
        accept_event();
        return;
      }
      // Trims the typed text to the room left, on a character boundary. With room for 2, "añb" is
      // cut at byte 3 and "añ" goes in.
      if (utf8_count(add) > room) {
        int n = 0;
        size_t cut = add.size();
        for (size_t i = 0; i < add.size(); ++i) {
          if (is_continuation(static_cast<unsigned char>(add[i]))) continue;
          if (n == room) {
            cut = i;
            break;
          }
          ++n;
        }
        add.resize(cut);
      }
    }
    // The insertion must come before the caret moves, because the byte offset is found from the
    // old column.
    text_.insert(_byte_of(caret_), add);
    caret_ += utf8_count(add);
    accept_event();
    _edited();
    return;
  }
  if (ev.type != InputType::Key) return;
  // Keys are taken even when they change nothing, such as Backspace at column 0.
  accept_event();
  switch (ev.key) {
    case EditKey::Backspace:
      if (caret_ > 0) {
        // Both offsets are found before the erase, so all bytes of a multi-byte character go
        // together.
        size_t a = _byte_of(caret_ - 1), b = _byte_of(caret_);
        text_.erase(a, b - a);
        --caret_;
        _edited();
      }
      break;
    case EditKey::Delete:
      if (caret_ < _char_count()) {
        size_t a = _byte_of(caret_), b = _byte_of(caret_ + 1);
        text_.erase(a, b - a);
        _edited();
      }
      break;
    case EditKey::Left:
      // set_caret_column clamps, so a step past either end stays put.
      set_caret_column(caret_ - 1);
      break;
    case EditKey::Right:
      set_caret_column(caret_ + 1);
      break;
    case EditKey::Home:
      set_caret_column(0);
      break;
    case EditKey::End:
      set_caret_column(_char_count());
      break;
    case EditKey::Enter:
      text_submitted.emit(text_);
      break;
    case EditKey::None:
      break;
  }
}

void LineEdit::_draw_builtin() {
  const char* face = !editable_ ? "read_only" : has_focus() ? "focus" : "normal";
  auto box = get_theme_stylebox(face);
  Rect2 r{{0, 0}, size()};
  box->draw(*this, r);
  Rect2 c = box->content_rect(r);
  ShapedText t;
  t.set_font(get_theme_font("font"));
  t.set_size(get_theme_font_size("font_size"));
  bool empty = text_.empty();
  t.set_text(empty ? placeholder_ : text_);
  TextStyle st;
  st.color = empty       ? get_theme_color("font_placeholder_color")
             : editable_ ? get_theme_color("font_color")
                         : get_theme_color("font_uneditable_color");
  Vec2 ts = t.size();
  double caret_x = empty ? 0 : _prefix_width(caret_);
  // Keep the caret in view.
  if (caret_x - scroll_x_ > c.size.x - 2) scroll_x_ = caret_x - c.size.x + 2;
  // In a 100 px box, a caret at 150 moves the scroll from 0 to 52, leaving 2 px at the right edge;
  // going back to 30 then sets it to 30.
  if (caret_x - scroll_x_ < 0) scroll_x_ = caret_x;
  if (ts.x <= c.size.x) scroll_x_ = 0;
  double x = c.position.x - scroll_x_;
  // Alignment applies only while the text fits; longer text is placed by the scroll alone.
  if (ts.x <= c.size.x) {
    if (align_ == HAlign::Center)
      x = c.position.x + (c.size.x - ts.x) * 0.5;
    else if (align_ == HAlign::Right)
      x = c.end().x - ts.x;
  }
  double y = c.position.y + (c.size.y - ts.y) * 0.5;
  t.draw(*this, {std::round(x), std::round(y)}, st);
  if (has_focus() && editable_) {
    // The caret is at least 1 px wide and covers the middle 80% of the text's height.
    double cw = std::max(1.0, get_theme_constant("caret_width"));
    double cx = std::round(x + caret_x);
    draw_rect({cx, y + ts.y * 0.1, cw, ts.y * 0.8}, get_theme_color("caret_color"));
  }
}

void LineEdit::describe(NodeDescription& d) const {
  Control::describe(d);
  d.has_text = true;
  d.text = text_;
}

}  // namespace eng
