// DossierRecord: a plain lookup over the singleton's guest and boss tables, with a default for
// every field.
#include "shell/DossierRecord.h"

#include <cstdio>

#include "engine/ResourceLoader.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {

// Portraits are drawn in a 300 px box; load them a little larger so they stay crisp.
constexpr int PORTRAIT_PX = 320;

std::string or_text(const std::string& s, const char* fallback) {
  return s.empty() ? std::string(fallback) : s;
}

std::string appetite_text(const Game* game, bool boss) {
  int bites = game ? game->bars_capacity() : 1;
  char buf[96];
  if (boss)
    std::snprintf(buf, sizeof buf, "APPETITE: 5 BARS × %d BITES  (BOSS ×3)", bites * 3);
  else
    std::snprintf(buf, sizeof buf, "APPETITE: 5 BARS × %d BITES", bites);
  return buf;
}

}  // namespace

DossierRecord DossierRecord::build(const Game* game, const std::string& kind,
                                   const std::string& id) {
  DossierRecord r;
  if (kind == "boss") {
    const auto& info = Game::BOSS_INFO[id];
    const auto& lore = Game::BOSS_LORE[id];
    const auto& perk = Game::BOSS_PERKS[id];
    const bool kid = id == "kid";
    r.name = info.found() ? or_text(info.title, "Unknown") : "Unknown";
    r.weak = kid ? "SWEET FOOD" : "THE WHOLE MENU";
    r.fav_tex = game ? game->class_icon_tex(kid ? "sweet" : "mixed") : nullptr;
    r.story = or_text(lore.story, "No file on record.");
    r.likes = or_text(lore.likes, "Nobody has dared ask.");
    r.tex = game ? game->boss_art_tex(id) : nullptr;
    r.appetite = appetite_text(game, true);
    r.col = info.found() ? info.color : eng::Color::hex("f07850");
    r.tag = "BOSS";
    r.bonus = "+5% SATIATION  ·  " +
              (perk.found() ? or_text(perk.desc, "house perk") : std::string("house perk"));
    r.perk = perk.found() ? perk.name : "";
    return r;
  }

  const auto& type = Game::CUSTOMER_TYPES[id];
  r.name = type.found() ? or_text(type.name, "Unknown") : "Unknown";
  r.cls = type.cls;
  r.fav = type.fav;
  // The favourite food: a dish the game holds, else a class it holds, else anything.
  const bool has_dish = game && !type.fav.empty() && game->item_info(type.fav).found();
  const auto& cls = Game::CLASSES[type.cls];
  if (has_dish) {
    r.weak = UILib::upper(game->item_info(type.fav).name);
    r.fav_tex = game->art_tex(type.fav);
  } else if (!type.cls.empty() && cls.found()) {
    r.weak = UILib::upper(cls.name.empty() ? type.cls : cls.name) + " FOOD";
    r.fav_tex = game ? game->class_icon_tex(type.cls) : nullptr;
  } else {
    r.weak = "ANYTHING TASTY";
    r.fav_tex = game ? game->class_icon_tex("mixed") : nullptr;
  }
  r.story = or_text(type.story, "No file on record.");
  r.likes = or_text(type.likes, "Nobody has ever asked.");
  // A missing picture leaves the portrait box empty; the loader answers null for it.
  if (!type.art.empty() && eng::resource_exists(type.art))
    r.tex = eng::load_texture(type.art, PORTRAIT_PX);
  r.appetite = appetite_text(game, false);
  r.col = eng::Color::hex("7ec96b");
  r.tag = "NEW GUEST";
  r.bonus = "+1% SATIATION FOREVER";
  r.perk = "";
  return r;
}
