// ShelfFilter: the Collection's listing rules, kept apart from its widgets so they can be read
// (and tested) on their own. It holds the screen's filter state (lost when the screen is built
// anew) and answers which cards a tab lists, in which order, which of them pass the chips, in
// which order the guest cards come, and when the list counts as scrolled to its bottom.
//
// Orders are stable: cards of one rarity and one name, and guests of one group and one level,
// keep the order of the content tables, so a list always comes out the same.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Game;

class ShelfFilter {
 public:
  /// Tab keys of the Collection ("" or any other value: dishes and tables together).
  static constexpr const char* TAB_DISHES = "dishes";
  static constexpr const char* TAB_TABLES = "tables";
  static constexpr const char* TAB_GUESTS = "guests";
  /// Distance from the end (px) within which the list counts as scrolled to its bottom.
  static constexpr double BOTTOM_SLACK = 4.0;

  /// The rarity ladder, lowest first: it orders the cards and the rarity chips.
  static const std::vector<std::string>& tier_order();
  /// Position of a rarity code on the ladder; -1 for a code that is not on it (sorts first).
  static int tier_rank(const std::string& code);

  /// What the chips look at of one card.
  struct CardFacts {
    std::string rarity;
    bool dish = false;
    std::string cls;    ///< food class of a dish ("" for tables)
    int64_t owned = 0;  ///< copies owned
    bool upgradable = false;
  };
  /// One card to sort: its id, rarity code and display name.
  struct SortKey {
    std::string id;
    std::string rarity;
    std::string name;
  };
  /// One guest type to sort.
  struct GuestKey {
    std::string id;
    bool met = false;
    int lvl = 1;  ///< account level from which the guest comes
  };

  // --- Filter state (every field starts empty / off) ---------------------------------------
  std::string filter_rarity;  ///< a rarity code, or "" for no rarity filter
  std::string filter_cls;     ///< a food class id, or "" for no class filter
  bool owned_only = false;    ///< only cards with a copy
  bool upgrade_only = false;  ///< only cards that can be upgraded now

  /// "ALL": clears the rarity filter and `owned_only`; the class and upgrade filters stay.
  void press_all();
  /// "OWNED": toggles `owned_only`.
  void press_owned();
  /// "UPGR!": toggles `upgrade_only`.
  void press_upgrade();
  /// A rarity chip: chooses its code, or clears the filter when that code was chosen.
  void press_rarity(const std::string& code);
  /// A class button: chooses its class, or clears the filter when that class was chosen.
  void press_class(const std::string& cls);
  /// True when the card passes every filter that is on (a class filter passes dishes only).
  bool passes(const CardFacts& card) const;

  /// The facts of a card id as the singleton tells them.
  static CardFacts facts_of(const Game& game, const std::string& id);
  /// Cards by rarity rank (lowest first, off-ladder codes before the lowest), then by name in
  /// plain byte order; ties keep their given order.
  static std::vector<std::string> order(std::vector<SortKey> keys);
  /// The card ids a tab lists, in display order: every dish unless the tab is "tables", then
  /// every table unless it is "dishes".
  static std::vector<std::string> ids_for_tab(const Game& game, const std::string& tab);
  /// Guests met first, then the others; within each group by level, low to high.
  static std::vector<std::string> guest_order(std::vector<GuestKey> keys);
  /// The guest keys of every guest type, in table order, as the singleton knows them.
  static std::vector<GuestKey> guest_keys(const Game& game);
  /// True when a list that can scroll (`content_h` taller than `page_h`) shows its end: the
  /// offset is within BOTTOM_SLACK px of the largest one. A list that fits is never at its
  /// bottom.
  static bool at_bottom(double offset, double content_h, double page_h);
};
