// Crafting Kitchen (screen key "kitchen"): every recipe of Game::RECIPES as a row with its
// ingredients, price and CRAFT key, then the Dream Dishes of Game::DREAM_QUESTS with their
// quests and CLAIM keys, under a key to the Mini Kitchen. It keeps nothing between visits: the
// list is rebuilt from the singleton after every state_changed (deferred, so a pressed key is
// never freed inside its own handler).
#pragma once
#include <string>

#include "screens/TitledScreen.h"

class KitchenScreen : public TitledScreen {
 public:
  explicit KitchenScreen(Game& g) : TitledScreen(g, "Crafting Kitchen", "") {}
  const char* kind() const override { return "KitchenScreen"; }

  /// Empties the list and fills it anew (recipes, the dream header, dream rows).
  void _refresh();

 protected:
  void _build_body(eng::VBoxContainer* body) override;

 private:
  void _recipe_row(const std::string& result);
  void _dream_row(const std::string& id);
  void _queue_refresh();
  eng::VBoxContainer* _list() const;
  bool refresh_queued_ = false;
};
