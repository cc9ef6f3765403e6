#include "screens/MenuScreen.h"

#include "engine/BoxContainer.h"
#include "game/Game.h"

MenuScreen::MenuScreen() : TitledScreen("Home", "") {}

std::vector<ModeMenu::Row> MenuScreen::rows() {
  using eng::Color;
  return {
      {"", "The Plate", "Sturdier \xC2\xB7 faster \xC2\xB7 fancier", Color::hex("8ecff0"),
       "assets/ui/pot.svg",
       [] {
         if (Game* g = Game::get()) g->plate_menu_requested = true;
         ModeMenu::open("battle");
       }},
      {"adventure", "Adventure Road", "Endless levels, big bosses", Color::hex("7ec96b"),
       "assets/ui/ic_flag.svg"},
      {"boss", "Boss Challenge", "Call a boss to your diner", Color::hex("f26d8d"),
       "assets/ui/yeti.svg"},
      {"achievements", "Quest Board", "Quests, dailies and awards", Color::hex("f5b93d"),
       "assets/ui/ic_thumb.svg"},
      {"chests", "Food Chests", "Crack them open with keys", Color::hex("c8a24a"),
       "assets/ui/ic_chest.svg"},
      {"codex", "Codex", "Every guest you have met", Color::hex("6db9e8"),
       "assets/ui/badge_dish.svg"},
      {"kitchen", "Crafting Kitchen", "Cook brand-new dishes", Color::hex("f0913a"),
       "assets/ui/ic_cutlery.svg"},
      {"ingredients", "Seasoning Bench", "Salt and pepper your dishes", Color::hex("e0a84a"),
       "assets/ui/pu_saltpepper.svg"},
      {"resto", "Restaurant Upgrades", "Bigger, faster, busier", Color::hex("9a7bff"),
       "assets/ui/ic_anvil.svg"},
      {"powerups", "Power-ups", "Boosts for the board", Color::hex("5fd4e8"),
       "assets/ui/pu_arcade.svg"},
      {"market", "Marketplace", "Fresh offers every six hours", Color::hex("2ec4b6"),
       "assets/ui/ic_coin.svg"},
      {"utensils", "Utensil Collection", "Find all 180 utensils", Color::hex("b56bff"),
       "assets/ui/ic_key.svg"},
      {"smith", "The Workshop", "Forge and refine", Color::hex("a3a09b"), "assets/ui/ic_anvil.svg"},
      {"inventory", "Inventory", "Your gear", Color::hex("a3a09b"), "assets/ui/ic_chest2.svg"},
      {"daily", "Daily Events", "Something new every day", Color::hex("a3a09b"),
       "assets/ui/ic_flag.svg"},
      {"friends", "Friends", "Share your friend code", Color::hex("ff8c42"),
       "assets/ui/ic_friends.svg"},
      {"settings", "Settings", "Sound, floors and more", Color::hex("8e86b0"),
       "assets/ui/ic_cog.svg"},
      {"help", "?  HELP", "How everything works", Color::hex("6aa9d8"), "assets/ui/star_on.svg"},
  };
}

void MenuScreen::_build_body(eng::VBoxContainer* body) {
  ModeMenu::build(body, rows());
}
