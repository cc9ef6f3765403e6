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

/// One spot of the Dinner's floor, known on the board by its stable `id` (see LayoutIds).
struct LayoutEntry {
  int64_t id = 0;       ///< stable id, unique on the floor (0 = none given yet)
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

  // --- Mini kitchen: empowered dishes and the last dish cooked ----------------------------
  std::map<std::string, int64_t> fresh_pct_of;    ///< dish id -> empowerment, whole percent
  std::map<std::string, int64_t> fresh_until;     ///< dish id -> Unix s the empowerment ends
  std::string mk_last_dish;                       ///< dish last chosen in the mini kitchen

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

  // --- Gear, equipment slots and the workshop ----------------------------------------------
  std::map<std::string, int64_t> gear;  ///< gear key -> copies owned
  /// The four equipment slots: a gear key each, "" for an empty slot.
  std::vector<std::string> equipped = {"", "", "", ""};
  int64_t forge_stock = 1;    ///< free crafts ready in the workshop
  double forge_progress = 0;  ///< seconds gathered toward the next craft
  int64_t smith_forges = 0;   ///< forges made (the workshop's level follows them)
  int64_t pickaxes = 0;       ///< Deep Mine pickaxes (shown by the inventory)

  // --- Market and utensils ----------------------------------------------------------------
  /// Market slots bought, by period number (as text): only the current period is kept.
  std::map<std::string, std::vector<int64_t>> market_bought;
  /// Utensil id -> copies owned (only ids of the catalogue, never a zero count).
  std::map<std::string, int64_t> utensils;

  // --- Crafting kitchen -------------------------------------------------------------------
  std::set<std::string> dream_claimed;  ///< dream dishes already claimed (each once)

  // --- Capsule machine -------------------------------------------------------------------
  int64_t gacha_lvl = 1;       ///< machine level (1 upward)
  int64_t gacha_xp = 0;        ///< pulls into the current machine level
  int64_t gacha_fin_pity = 0;  ///< pulls since the last card version (0..FIN_PITY)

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

  // --- Tile-Fight and the Deep mine (Game_tilewar.cpp, Game_deepmine.cpp) -------------------
  /// The Tile-Fight match record. `phase` is "idle", "queued", "ready", "running" or "done"
  /// (anything else reads as "idle"); the stamps are wall-clock Unix seconds and only mean
  /// something in the phases that use them.
  struct TileWarRecord {
    std::string phase = "idle";
    int64_t match_start_unix = 0;  ///< queued, ready: the match start time
    int64_t ready_deadline = 0;    ///< ready: the end of the ready check
    int64_t match_end_unix = 0;    ///< running: the match end
    std::vector<int64_t> owners;   ///< running: 72 owner numbers (-1..3); empty otherwise
    double acc = 0;                ///< running: materials mined so far
    bool operator==(const TileWarRecord&) const = default;
  };
  TileWarRecord tilewar;     ///< the Tile-Fight match record
  int64_t depth = 0;         ///< Deep Mine depth in metres
  double pick_progress = 0;  ///< seconds gathered toward the next pickaxe

  bool operator==(const GameState&) const = default;
};
