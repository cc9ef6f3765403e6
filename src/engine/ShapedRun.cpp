/*
 * Wraps HarfBuzz for the text engine: shapes one run into glyph records and answers the character
 * questions that splitting and scripts raise. All runs share one buffer that is never freed, so
 * shape_run clears it first and must not be entered twice at once.
 */
#include "engine/ShapedRun.h"

#include <algorithm>

#include "engine/Font.h"
#include "engine/FontImpl.h"

namespace eng {

namespace {

hb_buffer_t* shared_buffer() {
  static hb_buffer_t* buf = hb_buffer_create();
  return buf;
}

}  // namespace

void ShapedRun::hold(const std::shared_ptr<Font>& f) {
  if (std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
}

void shape_run(const Font& font, const char32_t* cps, int n, int start, int len, int scale,
               hb_script_t script, std::vector<RunGlyph>& out) {
  FontImpl* fi = font.impl();
  hb_buffer_t* buf = shared_buffer();
  hb_buffer_clear_contents(buf);
  // Passing the whole paragraph with a start and length gives context and makes clusters paragraph
  // indices.
  hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(cps), n, start, len);
  hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
  if (script != HB_SCRIPT_INVALID) hb_buffer_set_script(buf, script);
  // Fills in only what is still unset, so the direction and a given script stand.
  hb_buffer_guess_segment_properties(buf);
  // Set on each call because the font object is shared between sizes; 16 px is 1024.
  hb_font_set_scale(fi->hb, scale, scale);
  hb_shape(fi->hb, buf, nullptr, 0);
  unsigned count = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
  for (unsigned k = 0; k < count; ++k)
    out.push_back({&font, info[k].codepoint, static_cast<int>(info[k].cluster), pos[k].x_advance,
                   pos[k].x_offset, pos[k].y_offset});
}

bool sticks_to_previous(char32_t cp) {
  // The joiners are format characters, not marks, so the category test below would miss them.
  if (cp == 0x200D || cp == 0x200C || (cp >= 0xFE00 && cp <= 0xFE0F) ||
      (cp >= 0xE0100 && cp <= 0xE01EF))
    return true;
  hb_unicode_general_category_t gc =
      hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
  return gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
         gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

hb_script_t guessed_script(const char32_t* cps, int len) {
  hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
  for (int i = 0; i < len; ++i) {
    hb_script_t s = hb_unicode_script(uf, cps[i]);
    // Digits and spaces are Common, so "12 Ω" yields Greek.
    if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) return s;
  }
  return HB_SCRIPT_INVALID;
}

}  // namespace eng
