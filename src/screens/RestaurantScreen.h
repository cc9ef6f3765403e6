// Restaurant Upgrades (screen key "resto"): the permanent upgrades of Game::RESTO_UPS, bought
// level by level up to Game::RESTO_MAX, then the floors of Game::FLOORS, bought once and laid at
// will. Holding a key shows its details. The list is rebuilt after a purchase or a laid floor
// (deferred, after the pressed key's handler) and at no other time.
#pragma once
#include <string>

#include "screens/TitledScreen.h"

class RestaurantScreen : public TitledScreen {
 public:
  explicit RestaurantScreen(Game& g) : TitledScreen(g, "Restaurant Upgrades", "") {}
  const char* kind() const override { return "RestaurantScreen"; }

  /// Empties the list and fills it anew: upgrade rows, the floors header, floor rows.
  void _refresh();
  /// The detail card of a floor (what its long press shows).
  static std::string floor_detail(const std::string& fid);
  /// The detail card of an upgrade at the player's level.
  static std::string upgrade_detail(const Game& g, const std::string& key);

 protected:
  void _build_body(eng::VBoxContainer* body) override;

 private:
  void _row(const std::string& key);
  void _floor_row(const std::string& fid);
  void _press_up(const std::string& key);
  void _press_floor(const std::string& fid, bool owned);
  void _say(const std::string& text, eng::Color color);
  eng::VBoxContainer* _list() const;
};
