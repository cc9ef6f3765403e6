// The player's whole persistent progress as one plain struct: what `save_game` writes and a load
// restores. Content tables are not here (see content/Content.h); neither are the hand-off fields
// and the running adventure level, which live on `Game` itself and are never saved.
//
// Ranges: currencies and counts are whole numbers from 0 to Game::CURRENCY_CAP; timers are
// seconds; layout positions are fractions of the board (0..1). The loader clamps every value
// into its range (SaveCodec.cpp).
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

/// One spot of the Dinner's floor. An entry's index in `layout` is its identity on the board.
struct LayoutEntry {
  double x = 0.5;       ///< centre, fraction of the board width (0..1)
  double y = 0.5;       ///< centre, fraction of the board height (0..1)
  std::string table;    ///< "" = empty pad, "solo" = foodie spot, else a table/object/power-up id
  std::string dish;     ///< first seat ("" = none)
  std::string dish2;    ///< second seat of the long table
  std::string dish3;    ///< third seat of the long table
  int rot = 0;          ///< long-table rotation in 60 degree steps (0..2)
  int64_t wear = 0;     ///< guest bounces since placed or repaired
  bool broken = false;  ///< worn out: lets guests through until repaired
  int dsel = -1;        ///< seat the last tap on a full long table chose (-1, 0..2)
  bool operator==(const LayoutEntry&) const = default;
};

/// Seasonings applied to one dish.
struct Seasoning {
  int64_t pepper = 0;  ///< each adds satiation
  int64_t salt = 0;    ///< each adds life (bounces before a rest)
  bool operator==(const Seasoning&) const = default;
};

/// The serving plate: its dish and its three upgrade tracks.
struct PlateState {
  std::string dish;                       ///< the dish riding the plate ("" = none)
  std::map<std::string, int64_t> tracks;  ///< track kind -> level (0 when absent)
  bool operator==(const PlateState&) const = default;
};

struct GameState {
  // --- Currencies -----------------------------------------------------------------------
  int64_t coins = 250;  ///< gold
  int64_t gems = 30;
  int64_t materials = 0;
  int64_t essence = 0;
  int64_t chests = 0;  ///< unopened food chests
  int64_t keys = 0;    ///< chest keys
  int64_t rep = 0;     ///< reputation
  int64_t pepper = 0;  ///< pepper shakers (seasoning bench)
  int64_t salt = 0;    ///< salt shakers (seasoning bench)

  // --- Account --------------------------------------------------------------------------
  int account_level = 1;   ///< 1..Game::MAX_LEVEL
  int64_t account_xp = 0;  ///< whole experience into the current level
  double xp_carry = 0;     ///< fraction of one experience point not yet counted (0..1)

  // --- Collection -----------------------------------------------------------------------
  std::map<std::string, int64_t> owned;                        ///< item id -> copies
  std::map<std::string, int64_t> card_lvl;                     ///< card id -> level (1 when absent)
  std::map<std::string, std::vector<std::string>> finishes;    ///< dish -> finish ids owned
  std::map<std::string, std::string> finish_on;                ///< dish -> finish worn
  std::map<std::string, std::vector<std::string>> dish_skins;  ///< dish -> skin ids owned
  std::map<std::string, std::string> dish_skin_on;             ///< dish -> skin worn ("" none)
  std::map<std::string, Seasoning> ench;                       ///< dish -> seasonings
  std::map<std::string, double> dish_rest;                     ///< dish -> seconds of rest left
  std::map<std::string, int64_t> dish_wear;  ///< dish -> bites since its last rest

  // --- Dinner ---------------------------------------------------------------------------
  std::vector<LayoutEntry> layout;       ///< the floor
  int64_t customers = 5;                 ///< guests waiting in line
  double cust_timer = 0;                 ///< seconds into the next arrival
  bool auto_on = false;                  ///< idle service is on
  double auto_timer = 0;                 ///< idle service's seat accumulator, seconds
  int64_t dinner_lvl = 1;                ///< Dinner upgrade level
  int64_t slots_owned = 5;               ///< exit holes
  int64_t spaces_owned = 1;              ///< table spots bought
  std::map<std::string, int64_t> resto;  ///< restaurant upgrade -> level ("size" ...)
  PlateState plate;
  std::string floor_id = "oak";  ///< current floor (a key of FLOORS)
  std::vector<std::string> floors_owned = {"oak"};
  std::map<std::string, int64_t> table_wear;  ///< piece id -> bounces taken (own wear)
  std::set<std::string> tables_broken;        ///< piece kinds counted as broken

  // --- Pot ------------------------------------------------------------------------------
  int64_t pot_stock = 1;    ///< servings waiting (0..pot_capacity())
  double pot_progress = 0;  ///< seconds into the current serving

  // --- Modes, marks, codex ----------------------------------------------------------------
  std::vector<std::string> fresh_modes;     ///< screen keys unlocked and not yet visited
  std::vector<std::string> tut_seen;        ///< first-visit tips already shown
  std::set<std::string> cust_seen;          ///< guest types logged in the codex
  std::set<std::string> boss_seen;          ///< bosses logged in the codex
  std::vector<std::string> new_item_queue;  ///< newly gained card ids, oldest first
  int64_t adventure_level = 1;              ///< next Story Road level

  // --- Progress counters ------------------------------------------------------------------
  int64_t streak = 0;  ///< guests in a row that left with a bar or more
  int64_t best_streak = 0;
  std::map<std::string, int64_t> stats;  ///< award counters ("bounces", "placed" ...)
  std::string friend_code;               ///< this player's code, made on first start

  // --- Collection shelf ------------------------------------------------------------------
  bool scrolled_bottom = false;  ///< the Collection was once scrolled to its bottom (never reset)

  // --- Arcade tries ---------------------------------------------------------------------
  std::map<std::string, int64_t> arcade_used;       ///< minigame key -> tries spent this round
  std::map<std::string, int64_t> arcade_refill_at;  ///< minigame key -> Unix s its tries return
  std::map<std::string, int64_t> minigame_best;     ///< minigame key -> best result (0..cap)

  // --- Food chests -----------------------------------------------------------------------
  int64_t chests_opened = 0;    ///< chests opened so far
  int64_t chest_hourly_at = 0;  ///< Unix s from which the next free chest & key is counted

  // --- Quest board: starter quests, questlines, today's dailies and the awards --------------
  /// Today's daily board. Only the current day is kept: the record is replaced when the local
  /// date moves on, so the save does not grow day after day.
  struct DailyRecord {
    int64_t day = 0;                          ///< local day stamp it belongs to (0 = none yet)
    int64_t streak = 1;                       ///< login streak in days (1..Game::GIFT_STREAK_CAP)
    bool gift = false;                        ///< the login gift was taken today
    std::map<std::string, int64_t> progress;  ///< daily quest key -> today's count
    std::set<std::string> claimed;            ///< daily quest keys claimed today
    std::set<std::string> games;              ///< minigame keys played today
    bool operator==(const DailyRecord&) const = default;
  };
  std::set<std::string> starter_claimed;      ///< starter quest keys claimed
  std::map<std::string, int64_t> quest_tier;  ///< questline id -> tiers claimed (0 when absent)
  DailyRecord daily;                          ///< today's daily board
  int64_t daily_allgames_claimed = 0;         ///< day stamp of the last play-all prize (0 none)
  std::set<std::string> ach_claimed;          ///< achievement keys claimed (each one a badge)

  // --- Market and utensils ----------------------------------------------------------------
  /// Market slots bought, by period number (as text): only the current period is kept.
  std::map<std::string, std::vector<int64_t>> market_bought;
  /// Utensil id -> copies owned (only ids of the catalogue, never a zero count).
  std::map<std::string, int64_t> utensils;

  // --- Crafting kitchen -------------------------------------------------------------------
  std::set<std::string> dream_claimed;  ///< dream dishes already claimed (each once)

  // --- Time -----------------------------------------------------------------------------
  double time_mark = 0;  ///< wall-clock Unix seconds up to which the timers have run

  // --- Story run (the run record and its counters; Game_run.cpp) ---------------------------
  /// A piece on a slot of the run board: its type (a key of Game::PIECES) and, for a foodie,
  /// its dish ("" for every other piece).
  struct RunPiece {
    std::string t;
    std::string id;
    bool operator==(const RunPiece&) const = default;
  };
  /// The saved run. `active` false means no run is in progress (the other fields are then
  /// meaningless and cleared).
  struct RunRecord {
    bool active = false;
    int64_t lv = 1;                          ///< the level the run is on (1..RUN_MAX_LEVEL)
    std::map<std::string, RunPiece> pieces;  ///< slot key ("0", "1" ...) -> piece
    std::map<std::string, int64_t> mods;     ///< modifier id -> count (1 or more)
    int64_t seed = 0;                        ///< drawn at run start
    int64_t picks = 0;                       ///< offers taken in this run
    bool starter = false;                    ///< the starter kit is still owed
    bool operator==(const RunRecord&) const = default;
  };
  RunRecord run_state;    ///< the run in progress (inactive when none)
  int64_t run_cp = 1;     ///< checkpoint: the level a new run starts on
  int64_t run_best = 0;   ///< best level reached
  int64_t run_count = 0;  ///< runs started
  // Boss challenge timers
  int64_t boss_next_at = 0;  ///< Unix second from which Grumbo may be challenged (0: ready)
  int64_t dragon_day = 0;    ///< local day stamp of the current Dragoni event (0: none yet)

  bool operator==(const GameState&) const = default;
};
