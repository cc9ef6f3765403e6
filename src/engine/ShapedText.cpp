// Shaped text: UTF-8 to code points, per-character face runs along the fallback chain,
// HarfBuzz shaping per run, greedy line breaking, and quads from the shared glyph atlas.
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/CanvasItem.h"
#include "engine/CounterShaper.h"
#include "engine/Font.h"
#include "engine/FontImpl.h"
#include "engine/GlyphAtlas.h"
#include "engine/ShapeCache.h"
#include "engine/ShapedRun.h"

namespace eng {

namespace {

/// How far an outline reaches past the glyph's edge, per px of outline size: the outline is a
/// stroke `outline_size` wide centred on the glyph's contour, so half of it lies outside.
constexpr double OUTLINE_REACH = 0.5;

char32_t upper_latin1(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  return c;
}

/// Decodes UTF-8 into `out`; malformed bytes become U+FFFD. Line breaks are normalised to '\n',
/// tabs to spaces, and other control characters dropped.
void decode_utf8(const std::string& s, bool upper, std::vector<char32_t>& out) {
  out.clear();
  out.reserve(s.size());
  size_t i = 0, n = s.size();
  auto cont = [&](size_t k) { return k < n && (static_cast<uint8_t>(s[k]) & 0xC0) == 0x80; };
  while (i < n) {
    uint8_t b = static_cast<uint8_t>(s[i]);
    char32_t cp = 0xFFFD;
    size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if (b >= 0xC2 && b < 0xE0 && cont(i + 1)) {
      cp = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
      len = 2;
    } else if (b >= 0xE0 && b < 0xF0 && cont(i + 1) && cont(i + 2)) {
      cp = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
      len = 3;
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else if (b >= 0xF0 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      cp = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
           (s[i + 3] & 0x3F);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    i += len;
    if (cp == '\r') {
      if (i < n && s[i] == '\n') continue;  // "\r\n" is one break
      cp = '\n';
    }
    if (cp == 0x2028 || cp == 0x2029) cp = '\n';
    if (cp == '\t') cp = ' ';
    if ((cp < 0x20 && cp != '\n') || cp == 0x7F) continue;
    out.push_back(upper ? upper_latin1(cp) : cp);
  }
}

long to_26_6(double px) {
  return std::lround(px * 64.0);
}

/// Pixel sizes are kept to quarter pixels, so sizes that differ by rounding noise share glyphs.
long quantised_size(double px) {
  return std::max(1L, std::lround(px * 4.0)) * 16;
}

}  // namespace

struct ShapedTextImpl {
  // Inputs.
  std::string text;
  std::shared_ptr<Font> font;
  double size = 16;
  double wrap = -1;
  HAlign align = HAlign::Left;
  int outline = 0;
  bool upper = false;
  bool warm_digits = false;
  // (size, outline) pairs, 1/64 px, whose glyphs this text has warmed (see set_warm_digits).
  std::vector<std::pair<long, long>> warmed;
  // (font, size in 1/64 px, font configuration) whose numbers' shaping this text queued for
  // learning.
  std::vector<std::tuple<uint32_t, int, uint64_t>> learned;

  // Shaping (redone when the text, font, size, upper-casing or a fallback chain changes).
  bool shape_dirty = true;
  uint64_t generation = 0;
  int shapes = 0;
  std::shared_ptr<Font> primary;
  std::vector<std::shared_ptr<Font>> faces;  // every face a glyph comes from, kept alive
  std::vector<char32_t> cps;
  struct Paragraph {
    int p0 = 0, p1 = 0;               // characters [p0, p1)
    std::vector<ShapedGlyph> glyphs;  // pos holds HarfBuzz's offsets
    std::vector<double> adv;          // advance per character (its glyphs' sum)
    std::vector<uint8_t> cstart;      // character starts a cluster
  };
  std::vector<Paragraph> paragraphs;
  double line_h = 0;
  double ascent = 0;

  // Layout (redone after shaping and when the wrap width or the outline's room changes).
  bool layout_dirty = true;
  std::vector<ShapedGlyph> glyphs;
  struct Line {
    int g0 = 0, g1 = 0;
    double width = 0;
    int spaces = 0;
    bool ends_paragraph = true;
  };
  std::vector<Line> lines;
  double max_width = 0;

  void ensure();
  void reshape();
  void layout();
  void shape_paragraph(Paragraph& para);
  void break_paragraph(const Paragraph& para);
  void warm(long size26, long outline26, bool subpixel);
  void learn_ahead(const Paragraph& para);
};

void ShapedTextImpl::learn_ahead(const Paragraph& para) {
  // A counter's first text at a font and size: what its next numbers need is learned ahead.
  const int scale = static_cast<int>(to_26_6(size));
  const std::tuple<uint32_t, int, uint64_t> set{primary->impl()->uid, scale,
                                                font_config_generation()};
  if (para.p1 <= para.p0 || std::find(learned.begin(), learned.end(), set) != learned.end()) return;
  learned.push_back(set);
  CounterShaper::shared().queue_learning(primary, cps.data() + para.p0, para.p1 - para.p0, scale);
}

void ShapedTextImpl::ensure() {
  if (shape_dirty || generation != font_config_generation()) reshape();
  if (layout_dirty) layout();
}

namespace {

/// Shapes the paragraph `cps[0, n)` with HarfBuzz: each character takes the face of `primary`'s
/// chain that has it (the primary's .notdef when none does), and each run of one face is shaped
/// with the whole paragraph as context.
void shape_with_harfbuzz(const std::shared_ptr<Font>& primary, const char32_t* cps, int n,
                         int scale, ShapedRun& out) {
  out.clear();
  std::vector<std::shared_ptr<Font>> face_of(n);
  for (int i = 0; i < n; ++i) {
    if (i > 0 && sticks_to_previous(cps[i])) {
      face_of[i] = face_of[i - 1];
      continue;
    }
    // A variation selector after the character picks its presentation (U+FE0E text, U+FE0F
    // emoji); it then shapes in the same face.
    Presentation pr = Presentation::Default;
    if (i + 1 < n && cps[i + 1] == 0xFE0F) pr = Presentation::Emoji;
    if (i + 1 < n && cps[i + 1] == 0xFE0E) pr = Presentation::Text;
    auto f = Font::resolve(primary, cps[i], pr);
    face_of[i] = f ? f : primary;
  }
  int i = 0;
  while (i < n) {
    int j = i + 1;
    while (j < n && face_of[j] == face_of[i]) ++j;
    out.hold(face_of[i]);
    shape_run(*face_of[i], cps, n, i, j - i, scale, HB_SCRIPT_INVALID, out.glyphs);
    i = j;
  }
}

}  // namespace

void ShapedTextImpl::shape_paragraph(Paragraph& para) {
  const int p0 = para.p0, p1 = para.p1;
  std::vector<double>& adv = para.adv;
  std::vector<uint8_t>& cstart = para.cstart;
  adv.assign(p1 - p0, 0.0);
  cstart.assign(p1 - p0, 0);
  if (p1 <= p0) return;
  const int n = p1 - p0;
  const char32_t* pc = cps.data() + p0;
  const int scale = static_cast<int>(to_26_6(size));
  // A text shaped lately (by any shaped text) comes from the cache; a counter's new number is
  // put together from its characters' shaping when the face allows it; anything else goes to
  // HarfBuzz and into the cache.
  static ShapedRun run;
  ShapeCache& cache = ShapeCache::shared();
  const std::u32string_view key(pc, n);
  if (warm_digits) learn_ahead(para);
  if (!cache.find(*primary, scale, key, run)) {
    if (!(warm_digits && CounterShaper::shared().compose(primary, pc, n, scale, run))) {
      shape_with_harfbuzz(primary, pc, n, scale, run);
      cache.store(*primary, scale, key, run);
    }
  }
  for (const auto& f : run.faces)
    if (std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
  para.glyphs.reserve(para.glyphs.size() + run.glyphs.size());
  for (const RunGlyph& rg : run.glyphs) {
    ShapedGlyph g;
    g.font = rg.font;
    g.glyph = rg.glyph;
    g.cluster = p0 + rg.cluster;
    g.advance = rg.x_advance / 64.0;
    // Offsets are kept in pos for now and folded in at layout.
    g.pos = {rg.x_offset / 64.0, -rg.y_offset / 64.0};
    int c = std::clamp(g.cluster, p0, p1 - 1);
    adv[c - p0] += g.advance;
    cstart[c - p0] = 1;
    para.glyphs.push_back(g);
  }
  run.clear();  // the scratch holds no face past this call
}

void ShapedTextImpl::break_paragraph(const Paragraph& para) {
  const int p0 = para.p0, p1 = para.p1;
  const std::vector<ShapedGlyph>& pg = para.glyphs;
  const std::vector<double>& adv = para.adv;
  const std::vector<uint8_t>& cstart = para.cstart;
  const double avail = wrap > 0 ? std::max(1.0, wrap - 2.0 * outline) : 1e300;
  auto is_space = [&](int k) { return cps[k] == ' ' || cps[k] == 0x3000; };
  auto a = [&](int k) { return adv[k - p0]; };

  // Character ranges of the lines, [c0, c1), with their widths (trailing break spaces out).
  struct Range {
    int c0, c1;
    double w;
  };
  static std::vector<Range> ranges;  // scratch: shaping and layout run on the main thread only
  ranges.clear();
  int line_start = p0;
  double line_w = 0;
  bool has_content = false;
  double space_w = 0;
  int space_start = -1;
  int k = p0;
  while (k < p1) {
    if (is_space(k)) {
      int j = k;
      double sw = 0;
      while (j < p1 && is_space(j)) sw += a(j++);
      if (!has_content && line_start == p0) {
        // Leading spaces of a paragraph indent it.
        line_w += sw;
        has_content = true;
      } else if (has_content) {
        space_w = sw;
        space_start = k;
      } else {
        line_start = j;  // spaces at the start of a wrapped line are eaten by the break
      }
      k = j;
      continue;
    }
    int j = k;
    double ww = 0;
    while (j < p1 && !is_space(j)) ww += a(j++);
    if (has_content) {
      if (line_w + space_w + ww <= avail) {
        line_w += space_w + ww;
        space_w = 0;
        space_start = -1;
        k = j;
        continue;
      }
      ranges.push_back({line_start, space_start >= 0 ? space_start : k, line_w});
      line_start = k;
      line_w = 0;
      space_w = 0;
      space_start = -1;
      has_content = false;
    }
    if (ww <= avail) {
      line_w = ww;
      has_content = true;
      k = j;
      continue;
    }
    // A word wider than the line: break it between characters (never inside a cluster), at
    // least one character per line.
    int m = k;
    while (m < j) {
      int e = m;
      double w = 0;
      while (e < j) {
        int nx = e + 1;
        double cw = a(e);
        while (nx < j && !cstart[nx - p0]) cw += a(nx++);
        if (e > m && w + cw > avail) break;
        w += cw;
        e = nx;
      }
      if (e < j) {
        ranges.push_back({m, e, w});
        line_start = e;
      } else {
        line_w = w;
        has_content = true;
      }
      m = e;
    }
    k = j;
  }
  // The paragraph's last line keeps its trailing spaces when they fit.
  int end = p1;
  if (space_start >= 0) {
    if (line_w + space_w <= avail)
      line_w += space_w;
    else
      end = space_start;
  }
  ranges.push_back({line_start, end, line_w});

  // Glyph ranges follow the character ranges (glyphs are in logical order, left to right).
  size_t g = 0;
  for (size_t r = 0; r < ranges.size(); ++r) {
    Line ln;
    while (g < pg.size() && pg[g].cluster < ranges[r].c0) ++g;
    ln.g0 = static_cast<int>(glyphs.size());
    double pen = 0;
    int line_index = static_cast<int>(lines.size());
    while (g < pg.size() && pg[g].cluster < ranges[r].c1) {
      ShapedGlyph sg = pg[g++];
      double ox = sg.pos.x, oy = sg.pos.y;
      sg.line = line_index;
      sg.pos = {outline + pen + ox, outline + line_index * line_h + ascent + oy};
      pen += sg.advance;
      if (is_space(std::clamp(sg.cluster, p0, p1 - 1))) ++ln.spaces;
      glyphs.push_back(sg);
    }
    ln.g1 = static_cast<int>(glyphs.size());
    ln.width = std::max(0.0, ranges[r].w);
    ln.ends_paragraph = r + 1 == ranges.size();
    max_width = std::max(max_width, ln.width);
    lines.push_back(ln);
  }
}

void ShapedTextImpl::reshape() {
  shape_dirty = false;
  layout_dirty = true;
  generation = font_config_generation();
  ++shapes;
  faces.clear();
  primary = font ? font : Font::default_font();
  decode_utf8(text, upper, cps);
  int n = static_cast<int>(cps.size());
  // The paragraphs keep their storage from the last shaping (a counter reshapes often).
  size_t count = 0;
  int p0 = 0;
  while (true) {
    if (count == paragraphs.size()) paragraphs.emplace_back();
    Paragraph& para = paragraphs[count++];
    para.glyphs.clear();
    para.p0 = p0;
    para.p1 = p0;
    while (para.p1 < n && cps[para.p1] != '\n') ++para.p1;
    if (para.p1 >= n) break;
    p0 = para.p1 + 1;
  }
  paragraphs.resize(count);
  if (!primary) {
    line_h = ascent = 0;
    for (auto& para : paragraphs) {
      para.adv.assign(para.p1 - para.p0, 0.0);
      para.cstart.assign(para.p1 - para.p0, 0);
    }
    return;
  }
  faces.push_back(primary);
  line_h = primary->line_height(size);
  ascent = primary->ascent(size);
  for (auto& para : paragraphs) shape_paragraph(para);
}

void ShapedTextImpl::layout() {
  layout_dirty = false;
  glyphs.clear();
  lines.clear();
  max_width = 0;
  size_t total = 0;
  for (const auto& para : paragraphs) total += para.glyphs.size();
  glyphs.reserve(total);
  for (const auto& para : paragraphs) break_paragraph(para);
}

ShapedText::ShapedText() : impl_(std::make_unique<ShapedTextImpl>()) {}
ShapedText::~ShapedText() = default;
ShapedText::ShapedText(ShapedText&&) noexcept = default;
ShapedText& ShapedText::operator=(ShapedText&&) noexcept = default;

void ShapedText::set_text(const std::string& t) {
  if (t == impl_->text) return;
  impl_->text = t;
  impl_->shape_dirty = true;
}
const std::string& ShapedText::text() const {
  return impl_->text;
}
void ShapedText::set_font(std::shared_ptr<Font> f) {
  if (f == impl_->font) return;
  impl_->font = std::move(f);
  impl_->shape_dirty = true;
}
void ShapedText::set_size(double px) {
  px = std::clamp(px, 1.0, 1024.0);
  if (px == impl_->size) return;
  impl_->size = px;
  impl_->shape_dirty = true;
}
double ShapedText::font_size() const {
  return impl_->size;
}

// ===== Warm-up of counters =======================================================================

namespace {

/// Queues the warm-up of `glyphs`, one face at a time, in their order (`faces` holds them).
void queue_glyphs(GlyphAtlas& atlas, const std::vector<ShapedGlyph>& glyphs,
                  const std::vector<std::shared_ptr<Font>>& faces, long size26, long outline26,
                  bool subpixel) {
  std::vector<uint32_t> ids;
  size_t i = 0;
  while (i < glyphs.size()) {
    const Font* face = glyphs[i].font;
    ids.clear();
    for (; i < glyphs.size() && glyphs[i].font == face; ++i) ids.push_back(glyphs[i].glyph);
    auto held = std::find_if(faces.begin(), faces.end(),
                             [face](const std::shared_ptr<Font>& f) { return f.get() == face; });
    if (held != faces.end()) atlas.queue_warm(*held, ids, size26, outline26, subpixel);
  }
}

}  // namespace

void ShapedTextImpl::warm(long size26, long outline26, bool subpixel) {
  const std::pair<long, long> set{size26, outline26};
  if (!primary || std::find(warmed.begin(), warmed.end(), set) != warmed.end()) return;
  warmed.push_back(set);
  GlyphAtlas& atlas = GlyphAtlas::shared();
  // This text's own glyphs first (its fixed words move with the number too), then the counter
  // characters once per font, size and outline.
  queue_glyphs(atlas, glyphs, faces, size26, outline26, subpixel);
  if (atlas.claim_warm_up(primary->impl()->uid, size26, outline26)) {
    // Shaped like the text itself (same face chain and size), so the glyphs are the ones a
    // number in this text uses.
    ShapedTextImpl counter;
    counter.font = primary;
    counter.size = size;
    counter.text = ShapedText::COUNTER_CHARS;
    counter.ensure();
    queue_glyphs(atlas, counter.glyphs, counter.faces, size26, outline26, subpixel);
  }
}

void ShapedText::set_warm_digits(bool on) {
  ShapedTextImpl& im = *impl_;
  im.warm_digits = on;
  // A text shaped before it was marked learns from what it shows now.
  if (on && !im.shape_dirty && im.primary)
    for (const auto& para : im.paragraphs) im.learn_ahead(para);
}
bool ShapedText::warm_digits() const {
  return impl_->warm_digits;
}

void ShapedText::set_wrap_width(double px) {
  if (!(px > 0)) px = -1;
  if (px == impl_->wrap) return;
  impl_->wrap = px;
  impl_->layout_dirty = true;
}
void ShapedText::set_align(HAlign a) {
  impl_->align = a;
}
void ShapedText::set_outline_size(int px) {
  px = std::max(0, px);
  if (px == impl_->outline) return;
  impl_->outline = px;
  // The outline's room moves every glyph and narrows the wrap width: lay out again (the
  // shaping stays).
  impl_->layout_dirty = true;
}
void ShapedText::set_uppercase(bool on) {
  if (on == impl_->upper) return;
  impl_->upper = on;
  impl_->shape_dirty = true;
}

Vec2 ShapedText::size() const {
  impl_->ensure();
  double o = 2.0 * impl_->outline;
  return {impl_->max_width + o, impl_->lines.size() * impl_->line_h + o};
}

int ShapedText::line_count() const {
  impl_->ensure();
  return static_cast<int>(impl_->lines.size());
}

double ShapedText::first_baseline() const {
  impl_->ensure();
  return impl_->outline + impl_->ascent;
}

double ShapedText::line_width(int i) const {
  impl_->ensure();
  if (i < 0 || i >= static_cast<int>(impl_->lines.size())) return 0;
  return impl_->lines[i].width;
}

double ShapedText::line_height() const {
  impl_->ensure();
  return impl_->line_h;
}

const std::vector<ShapedGlyph>& ShapedText::glyphs() const {
  impl_->ensure();
  return impl_->glyphs;
}

int ShapedText::shape_count() const {
  return impl_->shapes;
}

void ShapedText::draw(CanvasItem& item, Vec2 pos, const TextStyle& style, double box_width) const {
  ShapedTextImpl& im = *impl_;
  im.ensure();
  if (im.glyphs.empty()) return;
  const double os = Font::oversampling();
  const long size26 = quantised_size(im.size * os);
  const bool subpixel = size26 <= to_26_6(GlyphAtlas::SUBPIXEL_MAX_SIZE);
  GlyphAtlas& atlas = GlyphAtlas::shared();
  const double bw = box_width > 0 ? box_width : im.max_width + 2.0 * im.outline;
  const double inner = bw - 2.0 * im.outline;

  // Per-line shift for the alignment, and the extra width per space when justifying.
  std::vector<double> shift(im.lines.size(), 0.0), per_space(im.lines.size(), 0.0);
  for (size_t i = 0; i < im.lines.size(); ++i) {
    const auto& ln = im.lines[i];
    double slack = inner - ln.width;
    switch (im.align) {
      case HAlign::Center:
        shift[i] = slack * 0.5;
        break;
      case HAlign::Right:
        shift[i] = slack;
        break;
      case HAlign::Fill:
        if (!ln.ends_paragraph && ln.spaces > 0 && slack > 0) per_space[i] = slack / ln.spaces;
        break;
      case HAlign::Left:
        break;
    }
  }

  // Colour glyphs keep their own colours in the fill (only the text colour's alpha fades them);
  // the shadow and outline passes draw their silhouette, tinted like any glyph.
  const Color color_fill{1, 1, 1, style.color.a};
  auto pass = [&](Color color, int outline_size, Vec2 offset, bool fill) {
    if (color.a <= 0) return;
    long outline26 = outline_size > 0 ? to_26_6(outline_size * OUTLINE_REACH * os) : 0;
    if (im.warm_digits) im.warm(size26, outline26, subpixel);
    for (size_t li = 0; li < im.lines.size(); ++li) {
      const auto& ln = im.lines[li];
      double extra = 0;
      for (int gi = ln.g0; gi < ln.g1; ++gi) {
        const ShapedGlyph& g = im.glyphs[gi];
        Vec2 origin = pos + offset + g.pos + Vec2{shift[li] + extra, 0};
        if (per_space[li] > 0 && g.cluster < static_cast<int>(im.cps.size()) &&
            im.cps[g.cluster] == ' ')
          extra += per_space[li];
        // Snap the pen to the raster grid so glyphs land on whole texels at 1:1; small text
        // keeps a quarter-px phase horizontally, drawn from its own glyph variant.
        double fx = origin.x * os;
        double sx = std::floor(fx), sy = std::round(origin.y * os);
        int phase = 0;
        FontImpl* fi = g.font->impl();
        if (fi->color) {
          // Scaled bitmaps have no sub-pixel variants; every pass rounds alike, so the
          // silhouette stays centred under the colour glyph.
          sx = std::round(fx);
          AtlasGlyph ag = atlas.get(fi, g.glyph, size26, outline26, 0, !fill);
          if (!ag.page) continue;
          Rect2 dst{(sx + ag.left) / os, (sy + ag.top) / os, ag.width / os, ag.height / os};
          item.draw_texture_rect_region(ag.page, dst, ag.src, ag.color ? color_fill : color);
          continue;
        }
        if (subpixel) {
          phase = static_cast<int>(std::lround((fx - sx) * GlyphAtlas::SUBPIXEL_STEPS));
          if (phase >= GlyphAtlas::SUBPIXEL_STEPS) {
            sx += 1;
            phase = 0;
          }
        } else {
          sx = std::round(fx);
        }
        AtlasGlyph ag = atlas.get(fi, g.glyph, size26, outline26, phase);
        if (!ag.page) continue;
        Rect2 dst{(sx + ag.left) / os, (sy + ag.top) / os, ag.width / os, ag.height / os};
        item.draw_texture_rect_region(ag.page, dst, ag.src, color);
      }
    }
  };

  if (style.shadow_color.a > 0)
    pass(style.shadow_color, style.shadow_outline_size, style.shadow_offset, false);
  if (style.outline_size > 0) pass(style.outline_color, style.outline_size, {}, false);
  pass(style.color, 0, {}, true);
}

}  // namespace eng
