// The engine-wide fallback chain from the system's fonts (scripts/install-deps.sh installs
// them): a plain sans for letters, then symbol faces for arrows, shapes, stars, check marks and
// the rest the game's own fonts lack, and the colour emoji face for pictographs (the padlock).
#include <string>

#include "engine/Font.h"

namespace eng {

namespace {

/// Tried in order; the first one found heads the chain and the others follow it. Symbola
/// covers every symbol the game uses as outlines, so text still draws every symbol without the
/// colour face. Noto Color Emoji closes the chain; the walk picks it ahead of the outline faces
/// for emoji (see Font::resolve).
const char* const FALLBACK_FILES[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    "/usr/share/fonts/truetype/symbola/Symbola.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

/// Symbols that Unicode shows as text by default but that read better in colour under a thick
/// outline (chosen side by side in the text gallery): at 20 px under a 6 px outline the outline
/// skull is a blot and the pick a thin "K", while the colour ones read at once. The others stay
/// outlines: the colour face lacks the star, check mark, flag and pencil, the heart reads well
/// either way, and the stopwatch must take its label's colour (a countdown blinks red).
const char32_t COLOR_SYMBOLS[] = U"\u2620\u26CF";  // ☠ ⛏

}  // namespace

std::shared_ptr<Font> install_fallback_fonts() {
  static bool done = false;
  static std::shared_ptr<Font> head;
  if (done) return head;
  done = true;
  for (const char* path : FALLBACK_FILES) {
    auto f = Font::from_file(path);
    if (!f) continue;
    if (!head)
      head = f;
    else
      head->add_fallback(f);
  }
  Font::set_color_symbols(COLOR_SYMBOLS);
  if (head) Font::set_default(head);
  return head;
}

}  // namespace eng
