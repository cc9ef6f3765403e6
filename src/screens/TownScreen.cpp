#include "screens/TownScreen.h"

#include "engine/BoxContainer.h"

TownScreen::TownScreen() : TitledScreen("The Plaza", "") {}

std::vector<ModeMenu::Row> TownScreen::rows() {
  using eng::Color;
  return {
      {"mine", "Tile-Fight", "Dig against three rivals", Color::hex("c88a4a"),
       "assets/ui/ic_pick.svg"},
      {"deepmine", "Deep Mine", "Chain your way down", Color::hex("6b5a9a"),
       "assets/ui/ic_pick_deep.svg"},
      {"sudoku", "Fooddoku", "A 4 by 4 food puzzle", Color::hex("7ec96b"),
       "assets/ui/badge_dish.svg"},
      {"blockfall", "Food Blockfall", "Stack the falling food", Color::hex("3a8dff"),
       "assets/ui/ic_blockfall.svg"},
      {"memory", "Memory Match", "Find the pairs", Color::hex("b56bff"), "assets/ui/ic_cards.svg"},
      {"breaker", "Food Breaker", "Smash the bricks", Color::hex("ff4f7a"),
       "assets/ui/ic_breaker.svg"},
      {"minikitchen", "Mini Kitchen", "Cook against the clock", Color::hex("ff8c42"),
       "assets/ui/ic_cutlery.svg"},
      {"defender", "Dish Defender", "Hold the line", Color::hex("5fd4e8"),
       "assets/ui/ic_frozen.svg"},
      {"scribble", "Scribble!", "Trace the path", Color::hex("f26d8d"), "assets/ui/elem_bolt.svg"},
      {"coinpush", "Coin Push", "Tip the coins over", Color::hex("f5b93d"),
       "assets/ui/ic_coin.svg"},
      {"jackpot", "JACKPOT!", "Three chest reels", Color::hex("e0a84a"), "assets/ui/ic_chest2.svg"},
      {"blackjack", "CHEF'S BLACKJACK", "Beat the chef to 21", Color::hex("2ec4b6"),
       "assets/ui/ic_gem.svg"},
  };
}

void TownScreen::_build_body(eng::VBoxContainer* body) {
  ModeMenu::build(body, rows());
}
