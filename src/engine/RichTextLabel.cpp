/*
 * Source text becomes styled runs, runs become positioned words, and the words are drawn. set_text
 * and append_text pass the source to _parse or add_text, which stamps new runs with the style on
 * stack_ at that moment. Content changes set dirty_, and _layout rebuilds pieces_ when that flag
 * is set or the available width differs. Measuring and drawing go through _layout first, because a
 * piece refers to its run by index and must not outlive a change to runs_.
 */
#include "engine/RichTextLabel.h"

#include <cmath>

#include "engine/Theme.h"

namespace eng {

namespace {

bool named_color(std::string_view n, Color& out) {
  struct Named {
    const char* name;
    const char* hex;
  };
  static const Named table[] = {{"white", "ffffff"}, {"black", "000000"}, {"red", "f05050"},
                                {"green", "7ec96b"}, {"blue", "6aa9d8"},  {"yellow", "ffd24a"},
                                {"gold", "f5b93d"},  {"gray", "9a94b0"},  {"grey", "9a94b0"}};
  for (auto& e : table)
    if (n == e.name) {
      out = Color::hex(e.hex);
      return true;
    }
  return false;
}

bool parse_color(std::string_view v, Color& out) {
  if (named_color(v, out)) return true;
  std::string_view h = v;
  if (!h.empty() && h[0] == '#') h.remove_prefix(1);
  // Only 3, 6 or 8 digits pass, with or without '#'. A refusal makes _parse show the tag as
  // written, so "[color=12345]" stays in the text.
  if (h.size() != 3 && h.size() != 6 && h.size() != 8) return false;
  for (char c : h)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  out = Color::hex(h);
  return true;
}

}  // namespace

RichTextLabel::RichTextLabel(std::string name) : Control(std::move(name)) {
  set_mouse_filter(MouseFilter::Pass);
}

std::span<const char* const> RichTextLabel::theme_type_chain() const {
  static const char* const chain[] = {"RichTextLabel"};
  return chain;
}

void RichTextLabel::_changed() {
  dirty_ = true;
  update_minimum_size();
  queue_redraw();
}

void RichTextLabel::set_text(std::string t) {
  runs_.clear();
  stack_.clear();
  source_ = std::move(t);
  if (bbcode_)
    _parse(source_);
  else
    add_text(source_);
  // Still needed after parsing: text that yields no run never reaches add_text, and the old layout
  // would stay.
  _changed();
}

void RichTextLabel::set_bbcode_enabled(bool on) {
  bbcode_ = on;
  set_text(source_);
}

void RichTextLabel::append_text(const std::string& t) {
  source_ += t;
  // Parses just the new part with stack_ carried over: after "[b]one", an appended "two" is bold
  // too. A tag split between two calls is not joined up.
  if (bbcode_)
    _parse(t);
  else
    add_text(t);
  _changed();
}

void RichTextLabel::clear() {
  runs_.clear();
  stack_.clear();
  source_.clear();
  _changed();
}

void RichTextLabel::add_text(const std::string& t) {
  // Line breaks become runs of their own.
  size_t start = 0;
  // The <= also visits the empty tail after a final break, which adds no run: "a\n" gives the runs
  // a, break, and "a\n\nb" gives a, break, break, b.
  while (start <= t.size()) {
    size_t nl = t.find('\n', start);
    std::string part = t.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!part.empty()) {
      Run r;
      r.text = part;
      // The innermost colour wins, while one bold entry anywhere on the stack is enough.
      for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->is_color) {
          r.color = it->color;
          r.has_color = true;
          break;
        }
      for (auto& s : stack_)
        if (!s.is_color) r.bold = true;
      runs_.push_back(r);
    }
    if (nl == std::string::npos) break;
    Run br;
    br.newline = true;
    runs_.push_back(br);
    start = nl + 1;
  }
  _changed();
}

void RichTextLabel::newline() {
  add_text("\n");
}

void RichTextLabel::push_color(Color c) {
  stack_.push_back({true, c});
}

void RichTextLabel::push_bold() {
  stack_.push_back({false, {}});
}

void RichTextLabel::pop() {
  if (!stack_.empty()) stack_.pop_back();
}

void RichTextLabel::_parse(const std::string& t) {
  std::string text;
  // Pending text must go out before stack_ changes, because add_text takes its style from the
  // stack as it is then.
  auto flush = [&] {
    if (!text.empty()) add_text(text);
    text.clear();
  };
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '[') {
      text += t[i];
      continue;
    }
    size_t close = t.find(']', i);
    if (close == std::string::npos) {
      text += t.substr(i);
      break;
    }
    std::string_view tag(t.data() + i + 1, close - i - 1);
    Color c;
    if (tag.rfind("color=", 0) == 0 && parse_color(tag.substr(6), c)) {
      flush();
      push_color(c);
    } else if (tag == "/color" || tag == "/b") {
      flush();
      // Close the innermost tag of that kind.
      bool want_color = tag == "/color";
      // Tags may overlap: in "[b][color=red]x[/b]y" the [/b] removes the bold entry from under the
      // colour, so y stays red. A closing tag with nothing to match is dropped.
      for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->is_color == want_color) {
          stack_.erase(std::next(it).base());
          break;
        }
    } else if (tag == "b") {
      flush();
      push_bold();
    } else {
      text += t.substr(i, close - i + 1);  // not ours: shown as written
    }
    i = close;
  }
  flush();
}

std::string RichTextLabel::get_parsed_text() const {
  std::string out;
  for (auto& r : runs_) out += r.newline ? "\n" : r.text;
  return out;
}

void RichTextLabel::set_horizontal_alignment(HAlign a) {
  align_ = a;
  // Alignment moves pieces within their lines but leaves the content size alone, so no new minimum
  // size is asked for.
  dirty_ = true;
  queue_redraw();
}

void RichTextLabel::set_fit_content(bool on) {
  fit_content_ = on;
  update_minimum_size();
}

void RichTextLabel::set_autowrap(bool on) {
  wrap_ = on;
  _changed();
}

void RichTextLabel::_theme_changed() {
  // A new font can come with an unchanged width, which _layout would otherwise take as nothing to
  // do.
  dirty_ = true;
  Control::_theme_changed();
}

void RichTextLabel::_size_changed() {
  // Unwrapped line breaks do not depend on the width; the next _layout sees the new width and
  // redoes the alignment.
  if (!wrap_) return;
  double before = content_size_.y;
  _layout();
  if (content_size_.y != before && fit_content_) update_minimum_size();
}

// Fills lines word by word, then aligns them in a second pass, since a line's width and baseline
// are known only once it is full.
void RichTextLabel::_layout() const {
  auto box = get_theme_stylebox("normal");
  double width = size().x - box->get_margin(SIDE_LEFT) - box->get_margin(SIDE_RIGHT);
  if (!dirty_ && width == laid_width_) return;
  dirty_ = false;
  laid_width_ = width;
  pieces_.clear();
  auto normal = get_theme_font("normal_font");
  auto bold_font = get_theme_font("bold_font");
  int nsize = get_theme_font_size("normal_font_size");
  // Bold runs take the normal size unless a bold size was given.
  int bsize = has_theme_font_size_override("bold_font_size") ? get_theme_font_size("bold_font_size")
                                                             : nsize;
  int outline = static_cast<int>(get_theme_constant("outline_size"));
  double line_sep = get_theme_constant("line_separation");

  struct Line {
    size_t first, last;  // piece range
    double width = 0, top = 0, height = 0, baseline = 0;
  };
  std::vector<Line> lines;
  Line cur{0, 0};
  double x = 0;
  auto space_width = [&](const std::shared_ptr<Font>& f, int sz) {
    ShapedText s;
    s.set_font(f);
    s.set_size(sz);
    s.set_text(" ");
    return s.size().x;
  };
  auto end_line = [&](double empty_height) {
    cur.last = pieces_.size();
    // A line with no words, such as the one between two breaks, takes the fallback height: 24 px
    // at a font size of 20.
    if (cur.last == cur.first) cur.height = empty_height;
    lines.push_back(cur);
    cur = Line{pieces_.size(), pieces_.size()};
    x = 0;
  };
  double default_h = nsize * 1.2;
  for (size_t ri = 0; ri < runs_.size(); ++ri) {
    const Run& r = runs_[ri];
    if (r.newline) {
      end_line(default_h);
      continue;
    }
    bool fake_bold = r.bold && !bold_font;
    const auto& font = r.bold && bold_font ? bold_font : normal;
    int fs = r.bold ? bsize : nsize;
    double sp = space_width(font, fs);
    // Words with the spaces before them.
    size_t i = 0;
    // A flag, not a count: several spaces in a row become one gap.
    bool pending_space = false;
    while (i < r.text.size()) {
      if (r.text[i] == ' ') {
        pending_space = true;
        ++i;
        continue;
      }
      size_t j = r.text.find(' ', i);
      if (j == std::string::npos) j = r.text.size();
      auto p = std::make_unique<Piece>();
      p->run = ri;
      // A run ending in a space hands it to the next run's first word: in "a [b]b[/b]" the bold
      // word gets the gap, measured in its own font.
      p->space_before =
          pending_space || (i == 0 && ri > 0 && !runs_[ri - 1].newline &&
                            !runs_[ri - 1].text.empty() && runs_[ri - 1].text.back() == ' ');
      p->shaped.set_font(font);
      p->shaped.set_size(fs);
      p->shaped.set_outline_size(outline + (fake_bold ? 1 : 0));
      p->shaped.set_text(r.text.substr(i, j - i));
      Vec2 ps = p->shaped.size();
      double gap = (p->space_before && x > 0) ? sp : 0;
      // With width 100, x at 70, a gap of 5 and a 30 px word, 105 > 100 starts a new line and the
      // gap is dropped. Testing x > 0 keeps a word wider than the line from leaving an empty line
      // before it.
      if (wrap_ && width > 0 && x > 0 && x + gap + ps.x > width) {
        end_line(default_h);
        gap = 0;
      }
      p->pos.x = x + gap;
      x = p->pos.x + ps.x;
      cur.width = x;
      cur.height = std::max(cur.height, ps.y);
      cur.baseline = std::max(cur.baseline, p->shaped.first_baseline());
      pieces_.push_back(std::move(p));
      pending_space = false;
      i = j;
    }
  }
  // Closes the last line. After a final break no words are left, so "a\n" is one line high; empty
  // content still gets one line.
  if (pieces_.size() > cur.first || lines.empty()) end_line(default_h);
  double y = 0, widest = 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    Line& l = lines[li];
    l.top = y;
    double shift = 0;
    if (width > 0 && l.width < width) {
      if (align_ == HAlign::Center)
        shift = std::floor((width - l.width) * 0.5);
      else if (align_ == HAlign::Right)
        shift = width - l.width;
    }
    for (size_t k = l.first; k < l.last; ++k) {
      Piece& p = *pieces_[k];
      p.pos.x += shift;
      // Lowers pieces with a smaller ascent so that the whole line shares its deepest baseline.
      p.pos.y = l.top + l.baseline - p.shaped.first_baseline();
    }
    widest = std::max(widest, l.width);
    y += l.height + (li + 1 < lines.size() ? line_sep : 0);
  }
  content_size_ = {std::ceil(widest), std::ceil(y)};
}

double RichTextLabel::content_height() const {
  _layout();
  return content_size_.y;
}

Vec2 RichTextLabel::_get_minimum_size() const {
  _layout();
  Vec2 box = get_theme_stylebox("normal")->get_minimum_size();
  // A wrapping label claims no width for its text, or its present lines would keep it from being
  // made narrower.
  Vec2 m{wrap_ ? 0.0 : content_size_.x, fit_content_ ? content_size_.y : 0.0};
  return m + box;
}

void RichTextLabel::_draw_builtin() {
  auto box = get_theme_stylebox("normal");
  box->draw(*this, {{0, 0}, size()});
  _layout();
  Vec2 o = box->content_rect({{0, 0}, size()}).position;
  Color def = get_theme_color("default_color");
  int outline = static_cast<int>(get_theme_constant("outline_size"));
  Color outline_col = get_theme_color("font_outline_color");
  Color shadow = get_theme_color("font_shadow_color");
  Vec2 shadow_ofs{get_theme_constant("shadow_offset_x"), get_theme_constant("shadow_offset_y")};
  bool bold_font = get_theme_font("bold_font") != nullptr;
  for (auto& p : pieces_) {
    const Run& r = runs_[p->run];
    TextStyle st;
    st.color = r.has_color ? r.color : def;
    st.outline_size = outline;
    st.outline_color = outline_col;
    if (r.bold && !bold_font) {
      // Faux bold: a 1 px outline in the text colour under the real outline.
      st.outline_size = outline + 1;
      if (outline == 0) st.outline_color = st.color;
    }
    st.shadow_color = shadow;
    st.shadow_offset = shadow_ofs;
    // Rounding happens here and not in _layout, so rounding errors do not add up along a line.
    p->shaped.draw(*this, {std::round(o.x + p->pos.x), std::round(o.y + p->pos.y)}, st);
  }
}

}  // namespace eng
