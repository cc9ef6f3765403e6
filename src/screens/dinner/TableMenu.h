// The table menu of a floor entry on the Dinner, opened by a tap on its piece: a broken table is
// repaired for TABLE_FIX_COST gold, an empty spot picks its table, a table picks the dish of its
// seat (the long table's first empty seat, else the next seat round).
//
// The pickers hold the entry's stable id and look it up when the choice comes: an entry erased
// while a picker is open takes nothing, one that moved in the list takes its own choice.
#pragma once
#include <functional>
#include <string>

struct FloorHost;
struct LayoutEntry;
class ItemPicker;
class PlacementRules;

class TableMenu {
 public:
  /// Gold to repair a broken table.
  static constexpr int TABLE_FIX_COST = 200;
  /// The dish field of seat 1, 2 or 3 of an entry (the long table has three, others one).
  static std::string* seat_of(LayoutEntry& e, int seat);

  /// `locked` answers whether service holds the menus shut (guests on the board, not editing).
  TableMenu(const FloorHost& host, const PlacementRules& rules, const ItemPicker& picker,
            std::function<bool()> locked);

  /// Opens the menu of layout entry i (nothing before the build or for an index outside).
  void open(int i);

 private:
  const FloorHost& host_;
  const PlacementRules& rules_;
  const ItemPicker& picker_;
  std::function<bool()> locked_;
};
