// Buying table spots on the Dinner and auto-play's build step. A spot is sold only when it can
// stand: a packed board is told before any gold is taken, and the spot is placed on the first
// free candidate at once (the first spot of an empty floor is free). A bought spot plays the
// restaurant level-up show; a foodie spot opens its table menu.
//
// Auto-play's build step changes the floor while guests are on the board: a new spot is only
// appended to the layout and never moves the others, and furnishing writes the entry in place.
// A spot is placed with the small room of an empty pad, so a big table could reach over its
// neighbours: the step furnishes a spot only with a table that still keeps clear of them and of
// the edges there (the placement rules of a dragged piece), so the floor it leaves is always a
// valid layout. It buys a spot only when it holds a table that fits there, so its gold never
// goes on an empty pad.
#pragma once

struct FloorHost;
class PlacementRules;
class TableMenu;

class SpotShop {
 public:
  SpotShop(const FloorHost& host, PlacementRules& rules, TableMenu& menu);

  /// Buys a table spot (a foodie spot when `solo`) and places it on the first free candidate.
  void buy(bool solo);
  /// Auto-play's test before buying: a table in stock fits where the next spot would stand.
  bool can_fill_new_spot();
  /// Auto-play's build step: furnish a spot, lay a dish, or buy a spot (the first that applies).
  void autoplay_build();

 private:
  /// The restaurant level-up show after a bought spot (the figures from before the purchase).
  void _space_fx(int cap_before, double interval_before, double scale_before);

  const FloorHost& host_;
  PlacementRules& rules_;
  TableMenu& menu_;
};
