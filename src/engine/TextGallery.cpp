/*
 * Lays out sample captions in a column and paints them for comparison by eye. The page's
 * constructor settles the fonts and turns a table of rows into shaped texts with their styles.
 * These are kept, so each _draw only measures and places them from the top down, then adds three
 * coloured keys below the last row.
 */
#include "engine/TextGallery.h"

#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/SceneTree.h"

namespace eng {

namespace {

// One line of the sample table. A wrap of 0 means no wrapping; the outline and size are in px.
struct Row {
  std::string text;
  double size;
  int outline;
  bool shadow;
  bool button_face;
  double wrap;
};

class TextGalleryPage : public Node2D {
 public:
  TextGalleryPage(std::shared_ptr<Font> body, std::shared_ptr<Font> button)
      : Node2D("TextGallery"), body_(std::move(body)), button_(std::move(button)) {
    // Must come before the body face is loaded, because the default font it sets, if it finds one,
    // becomes the body's fallback below.
    install_fallback_fonts();
    if (!body_) {
      body_ = Font::from_file("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf");
      if (body_) {
        // The old default is read before the body replaces it; in the other order the body would
        // be added as its own fallback.
        if (auto d = Font::default_font()) body_->add_fallback(d);
        Font::set_default(body_);
      }
    }
    if (!button_) {
      button_ = Font::from_file(std::string(GLIMMY_SOURCE_DIR) +
                                "/tests/text/data/NotoSansBold-ascii.woff2");
      // The button face falls back to the body, and through it to whatever chain the body carries.
      // If no file loads, button_ stays null and its rows are set up like the body rows.
      if (button_ && body_) button_->add_fallback(body_);
    }
    const std::vector<Row> rows = {
        {"8 px: Glimmy Pot serves 1,234 guests", 8, 0, false, false, 0},
        {"12 px: Glimmy Pot serves 1,234 guests", 12, 0, false, false, 0},
        {"16 px: Glimmy Pot serves 1,234 guests", 16, 0, false, false, 0},
        {"24 px: AVATAR Tavern WAVE", 24, 0, false, false, 0},
        {"Outlined 19 · ×3 BONUS!", 19, 7, true, false, 0},
        {"Outlined 29 · +125 gold", 29, 10, true, false, 0},
        {"Outlined 53 · LEVEL UP", 53, 17, true, false, 0},
        {"★ ♥ ✓ ✕ ⛏ ⏱ ▲ ▶ ← → ‹ › 🔒", 44, 12, true, false, 0},
        {"☠ BOSS: Grumbo   ⚑ 12   ✎ EDIT   ✔ DONE   ↻ ☰ ● ◀ ▼ ▸", 30, 9, false, false, 0},
        {"🔒 Lv 12  ·  Story Road", 36, 11, true, true, 0},
        // The symbols our texts use under the usual 6 px outline, small and large: as they
        // draw (the padlock, skull and pick in colour, the rest outlines), then each asked in
        // colour (U+FE0F) to compare.
        {"★ ♥ ✓ ☠ ⚑ ⏱ ⛏ ✎ 🔒  as drawn 20 px", 20, 6, true, false, 0},
        {"★ ♥ ✓ ☠ ⚑ ⏱ ⛏ ✎ 🔒", 48, 6, true, false, 0},
        {"★\uFE0F ♥\uFE0F ✓\uFE0F ☠\uFE0F ⚑\uFE0F ⏱\uFE0F ⛏\uFE0F ✎\uFE0F 🔒  colour 20 px", 20, 6,
         true, false, 0},
        {"★\uFE0F ♥\uFE0F ✓\uFE0F ☠\uFE0F ⚑\uFE0F ⏱\uFE0F ⛏\uFE0F ✎\uFE0F 🔒", 48, 6, true, false,
         0},
        {"★ STAR UP!  (Tomato Soup)   ‹ ›   ▶▶ x2", 34, 10, true, true, 0},
        {"AV AW AT TA LV Yo va — kerning", 40, 0, false, true, 0},
        {"Wrapped at 600 px: the guests bounce through your tables and dishes and pay at "
         "the holes. Supercalifragilisticexpialidociousness breaks by characters.\nAn explicit "
         "break.",
         26, 8, false, false, 600},
        {"Big 120", 120, 24, true, false, 0},
        {"240", 240, 28, true, false, 0},
    };
    for (const auto& r : rows) {
      Item it;
      it.text.set_text(r.text);
      it.text.set_font(r.button_face ? button_ : nullptr);
      it.text.set_size(r.size);
      // The outline is given twice, to the text here and to the style below; keep the two equal.
      it.text.set_outline_size(r.outline);
      it.text.set_wrap_width(r.wrap);
      it.style.color = Color::hex("fdf6ea");
      it.style.outline_size = r.outline;
      it.style.outline_color = Color::hex("2a2440");
      if (r.shadow) {
        it.style.shadow_color = Color(0.05f, 0.03f, 0.09f, 0.42f);
        int fs = static_cast<int>(r.size);
        // Offsets and spread grow with the font size by integer division, with a floor for small
        // text. Size 53 gives an offset of 5, 7 and a spread of 6; size 19 gives 2, 3 (raised from
        // 2) and 2.
        it.style.shadow_offset = {double(std::max(2, fs / 9)), double(std::max(3, fs / 7))};
        it.style.shadow_outline_size = std::max(2, fs / 8);
      }
      it.wrap = r.wrap;
      items_.push_back(std::move(it));
    }
  }

  void _draw() override {
    Vec2 s = tree() ? tree()->canvas_size() : Vec2{1080, 1920};
    draw_rect({0, 0, s.x, s.y}, Color::hex("3a3355"));
    double y = 24;
    for (auto& it : items_) {
      Vec2 box = it.text.size();
      // The panel spans the full wrap width, so it shows where lines have to break.
      if (it.wrap > 0) draw_rect({30, y, it.wrap, box.y}, Color::hex("241f38"));
      it.text.draw(*this, {30, y}, it.style);
      y += box.y + 6;
    }
    // The same caption on coloured keys, centred in a fixed box.
    ShapedText key;
    key.set_text("PLAY ▶");
    key.set_font(button_);
    key.set_size(30);
    key.set_outline_size(10);
    key.set_align(HAlign::Center);
    TextStyle ks;
    ks.color = Color::hex("fdf6ea");
    ks.outline_size = 10;
    ks.outline_color = Color::hex("18121f");
    const char* faces[] = {"f5b93d", "5fd4e8", "4a3880"};
    for (int i = 0; i < 3; ++i) {
      // The keys start at x 30, 370 and 710, leaving gaps of 20; the last ends at 1030, inside the
      // 1080 wide fallback canvas.
      Rect2 r{30.0 + i * 340, y + 10, 320, 96};
      draw_rect(r, Color::hex(faces[i]));
      Vec2 ts = key.size();
      // Height is centred by hand from the measured text; across, the Center alignment works
      // within the key width passed last.
      key.draw(*this, {r.position.x, r.position.y + (r.size.y - ts.y) / 2}, ks, r.size.x);
    }
  }

 private:
  // Keeps the wrap width beside the text because _draw needs it for the panel.
  struct Item {
    ShapedText text;
    TextStyle style;
    double wrap = 0;
  };
  std::shared_ptr<Font> body_, button_;
  std::vector<Item> items_;
};

}  // namespace

std::unique_ptr<Node2D> make_text_gallery(std::shared_ptr<Font> body,
                                          std::shared_ptr<Font> button) {
  return std::make_unique<TextGalleryPage>(std::move(body), std::move(button));
}

}  // namespace eng
