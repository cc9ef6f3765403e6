// Art of cards, guests, bosses and food classes, loaded by path through the engine's
// resource loader (SVGs rasterised at the widths in ArtSizes.h, cached by size), and decoded
// ahead on a worker while the intro plays.
#include "engine/ResourceLoader.h"
#include "game/ArtSizes.h"
#include "game/Game.h"

namespace {
constexpr int ART_PX = art_px::FULL;
constexpr int ICON_PX = art_px::ICON;
}  // namespace

eng::TextureRef Game::art_tex(std::string_view id) const {
  if (const auto& item = item_info(id); item.found()) return eng::load_texture(item.art, ART_PX);
  if (const auto& guest = CUSTOMER_TYPES[id]; guest.found())
    return eng::load_texture(guest.art, ART_PX);
  return nullptr;
}

eng::TextureRef Game::boss_art_tex(std::string_view id) const {
  const auto& boss = BOSS_INFO[id];
  return boss.found() ? eng::load_texture(boss.art, ART_PX) : nullptr;
}

eng::TextureRef Game::class_icon_tex(std::string_view cls) const {
  if (cls == "mixed") return eng::load_texture(content::MIXED_CLASS_ICON, ICON_PX);
  const auto& c = CLASSES[cls];
  return c.found() ? eng::load_texture(c.icon, ICON_PX) : nullptr;
}

void Game::prepare_art() const {
  std::vector<eng::TextureWant> wants;
  // The Collection's shelf first (its first visit asks for the top rows of dishes and tables at
  // the card's size, and for the food class icons of its chips and cards), then the same cards
  // full size, the guests and the bosses; what the budget leaves decodes on demand.
  const auto shelf = {&DISHES, &TABLES, &content::OBJECTS, &content::PU_ITEMS};
  for (const auto* table : shelf)
    for (const auto& row : *table) wants.push_back({row.rec.art, art_px::CARD, 0});
  for (const auto& row : CLASSES) wants.push_back({row.rec.icon, ICON_PX, 0});
  wants.push_back({content::MIXED_CLASS_ICON, ICON_PX, 0});
  for (const auto* table : shelf)
    for (const auto& row : *table) wants.push_back({row.rec.art, ART_PX, 0});
  for (const auto& row : CUSTOMER_TYPES) wants.push_back({row.rec.art, ART_PX, 0});
  for (const auto& row : BOSS_INFO) wants.push_back({row.rec.art, ART_PX, 0});
  eng::prefetch_textures(wants);
}
