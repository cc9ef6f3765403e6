/*
 * Builds one styled key and hands its ownership to the caller.
 */
#include "screens/ShelfChip.h"

#include "ui/UILib.h"

std::unique_ptr<eng::Button> ShelfChip::make(const std::string& text, eng::Color colour,
                                             int font_size, double min_w) {
  auto b = std::make_unique<eng::Button>("Chip" + text, text);
  b->set_custom_minimum_size({min_w, HEIGHT});
  UILib::deepen(b.get(), colour, 16, 4, 10);
  // An empty text gets no caption styling, only the raised face.
  if (!text.empty()) UILib::face_text(b.get(), colour, font_size);
  return b;
}
