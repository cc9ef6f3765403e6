// Fonts made from bytes in memory (OpenType/CFF, TrueType, WOFF2) with fallback chains, and
// shaped text that draws from a shared glyph atlas.
//
// Contract used by the controls (Label, Button, LineEdit) and the toolkit:
//   auto f = Font::from_bytes(bytes);             // nullptr when the bytes are not a font
//   f->add_fallback(Font::from_file("/usr/share/fonts/.../NotoSansSymbols2-Regular.ttf"));
//   ShapedText t; t.set_text("Hello ★"); t.set_font(f); t.set_size(48); t.set_wrap_width(400);
//   Vec2 box = t.size();                           // measured, outline included
//   t.draw(item, top_left, style);                 // textured quads into `item`'s draw list
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class CanvasItem;
struct FontImpl;

class Font {
 public:
  ~Font();
  /// A font from the bytes of a font file; nullptr when they hold no face.
  static std::shared_ptr<Font> from_bytes(std::vector<uint8_t> bytes, int face_index = 0);
  /// A font from a file on disk; nullptr when missing or unreadable.
  static std::shared_ptr<Font> from_file(const std::string& path, int face_index = 0);
  /// How many faces the bytes hold (0 when they are not a font).
  static int face_count(const std::vector<uint8_t>& bytes);

  /// Characters this face lacks come from the fallbacks, in order.
  void add_fallback(std::shared_ptr<Font> f);
  const std::vector<std::shared_ptr<Font>>& fallbacks() const;
  /// The engine-wide fallback used by every text whose font (and its chain) lacks a character,
  /// and by texts that have no font at all.
  static void set_default(std::shared_ptr<Font> f);
  static std::shared_ptr<Font> default_font();

  /// True when this face itself (not its fallbacks) has a glyph for the code point.
  bool has_glyph(char32_t cp) const;
  /// Family name as the face reports it.
  std::string family_name() const;
  /// Metrics at a pixel size.
  double ascent(double size) const;
  double descent(double size) const;
  double line_height(double size) const;

  FontImpl* impl() const { return impl_.get(); }

 private:
  Font();
  std::unique_ptr<FontImpl> impl_;
};

enum class HAlign : uint8_t { Left, Center, Right, Fill };
enum class VAlign : uint8_t { Top, Center, Bottom, Fill };

/// How shaped text is painted.
struct TextStyle {
  Color color{1, 1, 1, 1};
  /// Outline thickness in px (0 = none), drawn under the fill.
  int outline_size = 0;
  Color outline_color{0, 0, 0, 1};
  /// Drop shadow (alpha 0 = none), its offset in px and its own outline.
  Color shadow_color{0, 0, 0, 0};
  Vec2 shadow_offset{1, 1};
  int shadow_outline_size = 0;
};

struct ShapedTextImpl;

/// A string shaped with HarfBuzz, wrapped to a width, cached until its text, font, size or
/// wrap width changes. Nothing is reshaped per frame.
class ShapedText {
 public:
  ShapedText();
  ~ShapedText();
  ShapedText(ShapedText&&) noexcept;
  ShapedText& operator=(ShapedText&&) noexcept;

  void set_text(const std::string& utf8);
  const std::string& text() const;
  void set_font(std::shared_ptr<Font> f);
  void set_size(double px);
  double font_size() const;
  /// Wrap at this width in px (<= 0: one line per explicit line break).
  void set_wrap_width(double px);
  void set_align(HAlign a);
  /// Extra room the outline needs on every side (the box grows by it).
  void set_outline_size(int px);
  /// Upper-cases the text before shaping (ASCII and Latin-1 letters).
  void set_uppercase(bool on);

  /// The laid-out box in px (widest line, all lines), including the outline's room.
  Vec2 size() const;
  int line_count() const;
  /// Baseline of the first line measured from the top of the box.
  double first_baseline() const;
  /// Draws into `item` (its current draw transform applies) with the box's top-left at `pos`;
  /// `box_width` > 0 aligns lines within that width.
  void draw(CanvasItem& item, Vec2 pos, const TextStyle& style, double box_width = -1) const;

 private:
  std::unique_ptr<ShapedTextImpl> impl_;
};

}  // namespace eng
