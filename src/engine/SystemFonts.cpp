// The engine-wide fallback chain from the system's fonts (scripts/install-deps.sh installs
// them): a plain sans for letters, then symbol faces for arrows, shapes, stars, check marks,
// the pick, the stopwatch and the padlock, which the game's own fonts lack.
#include <string>

#include "engine/Font.h"

namespace eng {

namespace {

/// Tried in order; the first one found heads the chain and the others follow it. Symbola
/// covers every symbol the game uses (the padlock U+1F512 included) as outlines, so it closes
/// the chain; the colour-emoji font is bitmap-only and not used.
const char* const FALLBACK_FILES[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
    "/usr/share/fonts/truetype/symbola/Symbola.ttf",
};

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
  if (head) Font::set_default(head);
  return head;
}

}  // namespace eng
