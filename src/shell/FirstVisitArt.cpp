#include "shell/FirstVisitArt.h"

#include <algorithm>
#include <string>

#include "game/ArtSizes.h"
#include "game/Game.h"
#include "screens/MenuScreen.h"
#include "screens/PotScreen.h"
#include "screens/ShelfFilter.h"
#include "screens/TownScreen.h"
#include "screens/dinner/SatisfactionMeter.h"
#include "screens/road/RoadScenery.h"
#include "shell/Main.h"
#include "ui/UILib.h"

std::vector<eng::TextureWant> FirstVisitArt::screens_first(const Game& g) {
  std::vector<eng::TextureWant> out;
  // 1. The Dinner: the queue's face (the first guest type with a picture), then each guest's
  //    face seated and on the launch lane, the guests the player's level brings first.
  for (const auto& row : Game::CUSTOMER_TYPES)
    if (!row.rec.art.empty()) {
      out.push_back({row.rec.art, QUEUE_FACE_PX, QUEUE_FACE_PX, false});
      break;
    }
  std::vector<std::string> guests = g.cust_pool();
  for (const auto& row : Game::CUSTOMER_TYPES)
    if (std::find(guests.begin(), guests.end(), row.id) == guests.end()) guests.push_back(row.id);
  for (const std::string& id : guests) {
    const std::string& art = Game::CUSTOMER_TYPES[id].art;
    if (art.empty()) continue;
    out.push_back({art, SEAT_FACE_PX, 0, true});
    out.push_back({art, art_px::FULL, 0, true});
  }
  //    The bubbles over a seated guest, one per satisfaction stage.
  out.push_back(UILib::icon_want("assets/ui/bub_bg.svg"));
  for (const auto& stage : SatisfactionMeter::BUBBLE_STAGES)
    out.push_back(UILib::icon_want(stage.picture));
  // 2. The bottom tabs' icons (drawn from the first frame; kept, as a level-up redraws them
  //    long after the cache may have dropped them) and a quest row's star.
  for (const NavTab& t : Main::NAV_TABS) {
    eng::TextureWant w = UILib::icon_want(t.icon);
    w.keep = true;
    out.push_back(w);
  }
  out.push_back(UILib::icon_want(UILib::STAR_ICON));
  // 3. Home's banners, the Plaza's banners and the Pot's big pot.
  for (const MenuScreen::Entry& e : MenuScreen::ENTRIES) out.push_back(UILib::icon_want(e.art));
  for (const TownScreen::Category& c : TownScreen::categories())
    for (const TownScreen::Entry& e : c.entries) out.push_back(UILib::icon_want(e.art));
  out.push_back({PotScreen::POT_ART, 0, POT_PX, false});
  return out;
}

std::vector<eng::TextureWant> FirstVisitArt::collection_first_view(const Game& g) {
  std::vector<eng::TextureWant> out;
  for (const auto& row : Game::CLASSES) out.push_back({row.rec.icon, art_px::ICON, 0, false, true});
  std::vector<std::string> ids = ShelfFilter::ids_for_tab(g, g.codex_tab);
  if (ids.size() > FIRST_VIEW_CARDS) ids.resize(FIRST_VIEW_CARDS);
  for (const std::string& id : ids)
    if (const auto& item = g.item_info(id); item.found())
      out.push_back({item.art, art_px::CARD, 0, false, true});
  return out;
}

void FirstVisitArt::queue(const Game& g) {
  eng::prefetch_textures(screens_first(g));
  UILib::prepare_picks();        // the Plaza's pickaxe banners
  UILib::prepare_card_badges();  // the Collection's cards: their icons, then the pictures
  eng::prefetch_textures(collection_first_view(g));
  g.prepare_art();
  road::PropCache::prepare_all();
}
