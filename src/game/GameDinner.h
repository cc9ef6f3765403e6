// The Dinner's services of the game-state singleton: exit holes and their multipliers, table
// spots and the room's scale, broken table kinds, guests' cravings and the texts and numbers of
// an adventure level running on the Dinner. `Game` inherits this mixin, so callers reach every
// member on the singleton (`game->hole_mult(i, n)`); the state it reads is Game's own.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Game;

/// A guest's craving: a food class, optionally a dish it loves and names.
struct Craving {
  std::string cls;        ///< a key of CLASSES
  std::string fav;        ///< a dish id, or "" for none
  bool specific = false;  ///< the craving names the dish `fav`
};

/// The price of the next table spot.
struct SpaceCost {
  int64_t coins = 0;
  int64_t materials = 0;
  int level = 1;  ///< account level needed
};

class GameDinner {
 public:
  /// Most exit holes the Dinner can own.
  static constexpr int MAX_SLOTS = 9;
  /// Fewest exit holes the Dinner shows.
  static constexpr int MIN_SLOTS = 1;

  // --- Exit holes ---------------------------------------------------------------------------
  /// One entry per exit hole, left to right: the hole's multiplier.
  std::vector<int64_t> slot_values() const;
  /// Brings the holes up to date; true when their set (count or Dinner level) changed since
  /// the last call. The first call of a run answers true.
  bool sync_slots();
  /// The gold multiplier of hole i of n (1 or more): 1 at the edges, rising to the middle, and
  /// higher for every Dinner level. Out-of-range holes answer 1.
  int hole_mult(int i, int n) const;
  /// True for the middle hole of n (for an even count, the right one of the two central ones,
  /// the same hole the fall-out rule pays as `slots_owned / 2`).
  bool slot_is_middle(int i, int n) const;

  // --- Table spots and room scale
  // -----------------------------------------------------------------
  /// Factor of every table's placement radius; shrinks as table spots are bought.
  double table_scale() const;
  /// The room's scale (the level-up card's "Table size"), 1.0 with one spot.
  double room_scale() const;
  /// The restaurant-size level (`resto["size"]`, 0 when absent).
  int resto_size() const;
  /// The price of the next table spot.
  SpaceCost space_cost() const;
  /// Buys a table spot: false (nothing changes) when all MAX_SPACES are bought, the account
  /// level is too low or the gold or materials fall short; otherwise charges, counts it in
  /// `spaces_owned`, saves and emits state_changed.
  bool buy_space();
  /// The dish riding the plate ("" for none).
  const std::string& plate_dish() const;

  // --- Broken kinds and cravings
  // ------------------------------------------------------------------
  /// True when the singleton counts this table kind as broken.
  bool table_broken(std::string_view id) const;
  /// A craving for the next guest: a random food class; sometimes a dish of that class that the
  /// player owns, named specifically.
  Craving random_craving() const;

  // --- Adventure level on the Dinner
  // --------------------------------------------------------------
  /// The biome key of a Story Road level (one of the road's eleven: "grass_a", "grass_b",
  /// "swamp", "desert", "rocky", "ice", "jungle", "volcanic", "candy", "city", "cyber"; ten
  /// levels each in that order, then round again).
  std::string adv_biome(int64_t level) const;
  /// A short description of the level ("Lv 12 Snow").
  std::string adv_level_desc(int64_t level) const;
  /// Guests of the running level still to serve (0 or more).
  int64_t adv_remaining() const;
  /// The level's weak food class id (a key of CLASSES; "" when there are none).
  std::string adv_crave(int64_t level) const;
  /// The level's favourite dish id (a dish of its weak class; "" when none).
  std::string adv_fav(int64_t level) const;

 private:
  const Game& _self() const;
  Game& _self();
  int _synced_n = -1;
  int64_t _synced_lvl = -1;
};
