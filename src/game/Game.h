// Game: the one game-state object. Created before the shell as the window root's child named
// "Game"; the shell hands it to every screen it makes (there is no process-wide accessor: two
// games in one process, as tests make, never see each other). It holds the player's progress (the
// plain struct GameState, which Game inherits so callers read `game->coins`, `game->layout` ...),
// the content tables (static members, e.g. `Game::DISHES["sushio"].name`), saving and audio.
//
// Conventions of the contract:
// - Refusable operations answer a bool and change nothing when they refuse.
// - Record lookups answer a const reference to a typed record; an unknown id answers the empty
//   record (`found()` false), never an error.
// - Currencies and counts are int64, never negative, capped at CURRENCY_CAP; fractions and
//   multipliers are doubles; ids are strings.
// - Every operation of Game persists its own changes: purchases, upgrades, claims and rolls
//   ask for a save, written once at the end of the frame however many asked (see Saving);
//   frequent small gains (earn_coins, add_xp, streaks, sightings of the board) mark the state
//   dirty and are written by the autosave (at most AUTOSAVE_S seconds later), on quit, on close
//   and when the app goes to the background. A caller that writes a field itself calls
//   save_game() after it, and emits state_changed when the top bar must follow. Currencies are
//   the exception: only the economy core writes them (pay, grant, refund; see Currency.h).
// - Timers (pot, waiting line, dish rests) run on eng::clock(): live by its monotonic
//   millisecond counter, across a pause by wall-clock time past `time_mark`, capped at
//   OFFLINE_CAP_S. A wall clock set backwards neither takes progress away nor grants it twice.
//
// The code is split by domain: Game.cpp (life cycle), Game_economy.cpp, Game_cards.cpp,
// Game_dinner.cpp, Game_modes.cpp, Game_timers.cpp, Game_save.cpp, Game_audio.cpp, Game_art.cpp.
// A new domain (collections, runs, minigames, the Dinner's floor) adds its fields to GameState
// (and one line each to visit_state in SaveCodec.cpp), its members here, and a Game_<domain>.cpp.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Texture.h"
#include "game/Bundle.h"
#include "game/GameDinner.h"
#include "game/GameState.h"
#include "game/content/Chests.h"
#include "game/content/Content.h"
#include "game/content/Gear.h"  // gear and the workshop
#include "game/content/RunContent.h"

namespace eng {
class Audio;
}

/// The cost of a card's next upgrade (each part 0 when not needed).
struct UpgradeReq {
  int64_t coins = 0;
  int64_t dupes = 0;  ///< spare copies used up
  int64_t materials = 0;
  int64_t essence = 0;
  bool star = false;  ///< the upgrade adds a star
};

/// The price of a plate track's next level.
struct PlateCost {
  int64_t coins = 0;
  int64_t materials = 0;
};

/// What a load found (see load_game).
enum class LoadOutcome {
  NewGame,     ///< no save: a fresh game
  Loaded,      ///< the save was read
  FromBackup,  ///< the save was damaged; the backup was read (the damaged file was kept aside)
  FreshAfterDamage,  ///< save and backup both unreadable: a fresh game (the files were kept aside)
  TooNew,            ///< the save comes from a newer game: refused, and saving is off for this run
  Unreachable,       ///< the save or its folder cannot be reached (permissions, not a folder): left
                     ///< untouched, a fresh game, and saving is off for this run
  Busy,              ///< another copy of the game holds the save folder: its save was read, nothing
                     ///< on disk is touched, and saving is off for this run
};

class SaveFs;
class SaveLock;
class SaveWriter;

class Game : public eng::Node, public GameState, public GameDinner {
 public:
  // --- Tuning constants ------------------------------------------------------------------
  static constexpr int MAX_LEVEL = 60;                            ///< account level cap
  static constexpr int64_t CURRENCY_CAP = 1'000'000'000'000'000;  ///< cap of every count
  static constexpr int64_t LEVEL_UP_GEMS = 15;                    ///< granted per account level
  static constexpr int64_t LEVEL_UP_MATERIALS = 3;                ///< granted per account level
  static constexpr double OFFLINE_CAP_S = 8 * 3600.0;  ///< most time credited for a pause
  static constexpr double AUTOSAVE_S = 10.0;           ///< dirty state is written this often
  static constexpr int CARD_MAX_LEVEL = 50;            ///< card level cap
  static constexpr int LEVELS_PER_STAR = 5;            ///< every 5th upgrade adds a star
  static constexpr int AUTO_USE_LEVEL = 3;             ///< account level for idle service
  static constexpr int MAX_SPACES = 16;                ///< table spots that can be bought
  static constexpr double CLASS_MATCH_MULT = 1.5;      ///< power factor for a craved class
  static constexpr double POT_INTERVAL_S = 900.0;      ///< base seconds per pot serving
  static constexpr double CUSTOMER_INTERVAL_S = 8.0;   ///< base seconds between arrivals
  static constexpr int SAVE_VERSION = 1;               ///< version written by this game
  static constexpr const char* SAVE_FILE = "glimmy_save.json";

  // --- Content tables (see content/Content.h) ---------------------------------------------
  static inline const auto& RARITIES = content::RARITIES;
  static inline const auto& RARITY_ORDER = content::RARITY_LADDER;
  static inline const auto& FINISHES = content::FINISHES;
  static inline const auto& FINISH_ORDER = content::FINISH_ORDER;
  static inline const auto& DISHES = content::DISHES;
  static inline const auto& TABLES = content::TABLES;
  static inline const auto& OBJECTS = content::OBJECTS;
  static inline const auto& PU_ITEMS = content::PU_ITEMS;
  static inline const auto& CLASSES = content::CLASSES;
  static inline const auto& ELEMENTS = content::ELEMENTS;
  static inline const auto& CUSTOMER_TYPES = content::CUSTOMER_TYPES;
  static inline const auto& CUSTOMERS = content::CUSTOMERS;
  static inline const auto& BOSS_INFO = content::BOSS_INFO;
  static inline const auto& BOSS_LORE = content::BOSS_LORE;
  static inline const auto& BOSS_PERKS = content::BOSS_PERKS;
  static inline const auto& SKINS = content::SKINS;
  static inline const auto& FLOORS = content::FLOORS;
  static inline const auto& MODE_LOCKS = content::MODE_LOCKS;
  static inline const auto& BUILD_LOCKS = content::BUILD_LOCKS;
  static inline const auto& HIDDEN_ART = content::HIDDEN_ART;

  /// A game saving into `save_dir` ("" = never touch the disk: tests and tools). The state is
  /// loaded from there at once (see load_game). Named "Game".
  explicit Game(std::string save_dir = {});
  ~Game() override;

  using eng::Node::get;  // the node path lookup get<T>("A/B") stays available

  /// The persistent state as one struct (what saving writes).
  GameState& state() { return *this; }
  const GameState& state() const { return *this; }

  // --- Signals ---------------------------------------------------------------------------
  /// After the singleton's own changes (currencies, levels, collection ...).
  eng::Signal<> state_changed;
  /// A gain to fly in: kind "gold", "gem", "exp", "rep" or "mat", and a whole amount.
  eng::Signal<const std::string&, int64_t> reward;
  /// A screen key whose level lock has just opened.
  eng::Signal<const std::string&> mode_unlocked;
  /// save_problem() has a new text for the player (saving went off or started failing).
  eng::Signal<> save_problem_changed;

  // --- Hand-off fields and session flags (never saved) -------------------------------------
  std::string boss_requested;         ///< "" or the walk-in boss to spawn ("grumbo", "dragon")
  bool plate_menu_requested = false;  ///< the Dinner opens its plate menu when it builds
  std::string board_tab = "quests";   ///< tab the quest board opens on
  std::string codex_tab = "dishes";   ///< tab the codex and collection open on
  std::string minigame_active;        ///< screen key holding the navigation lock, or ""
  std::string last_wake_dish;         ///< dish whose exhausted copy a new one replaced, or ""
  bool new_fx_ready = false;          ///< the shell has armed the new-card reveals
  bool adv_active = false;            ///< an adventure level is being played on the Dinner
  int64_t adv_prog = 0;               ///< happy guests of the running level
  int64_t adv_target = 0;             ///< happy guests it needs
  int64_t adv_total = 0;              ///< guests in its wave
  int64_t adv_missed = 0;             ///< unhappy guests so far

  // --- Economy core (Game_wallet.cpp) -------------------------------------------------------
  // Every spend and grant of a screen goes through these two calls (or an operation built on
  // them: capsule_roll, craft, market_buy, claims, upgrades). The currency fields are readable
  // everywhere and writable only here (Currency.h), so nothing else writes one: each change is
  // capped, saved once (or marked dirty) and emits state_changed once, which the top bar's pills
  // follow. Amounts are int64, saturate at CURRENCY_CAP and never go negative.
  /// True when every part of `cost` is held (and none is negative).
  bool can_pay(const Bundle& cost) const;
  /// Takes the whole cost, or nothing when any part is short or negative. With Persist::Save the
  /// state is saved once; emits state_changed once. An empty cost succeeds and changes nothing.
  bool pay(const Bundle& cost, Persist persist = Persist::Save);
  /// Grants every positive part (negative parts are ignored), each capped at CURRENCY_CAP; new
  /// cards join new_item_queue as _add_item does. Gold also emits reward("gold", n) (it flies to
  /// the pill). Saves once (Persist::Save) or only marks dirty (Persist::Dirty); emits
  /// state_changed once. Nothing happens for an empty gain.
  void grant(const Bundle& gain, Persist persist = Persist::Save);
  /// Gives back what is no income (a returned stake, a game's payout of its own stakes): capped
  /// like grant, saved (or marked dirty) and state_changed once, but no gold_earned count and no
  /// reward flight. Nothing happens for an empty bundle.
  void refund(const Bundle& back, Persist persist = Persist::Save);
  /// Tests and tools only: sets one currency of a state to `value` capped into 0..CURRENCY_CAP,
  /// with no save and no signal (`Game::debug_set(s, &GameState::coins, 500)`).
  static void debug_set(GameState& s, Currency GameState::*field, int64_t value);
  /// Tests and tools only: sets one of this game's currencies (capped), marks the state dirty
  /// and emits state_changed.
  void debug_set(Currency GameState::*field, int64_t value);
  /// The short text of what a cost lacks ("Need 120 more gold"), or "" when it can be paid.
  std::string shortfall_text(const Bundle& cost) const;
  /// Saves written since this Game was made: one per operation outside a tree, one per frame
  /// that asked inside one (save_requests() counts the operations' asks).
  int64_t saves_written() const { return saves_written_; }

  // --- Economy (Game_economy.cpp; seating and the line in Game_dinner.cpp) --------------------
  /// Adds gold earned by play (ignored when n <= 0); emits reward("gold", n) and state_changed.
  void earn_coins(int64_t n);
  /// Takes gold when there is enough; false (nothing changes) otherwise. Saves.
  bool spend_coins(int64_t n);
  /// Takes gems when there are enough; false otherwise. Saves.
  bool spend_gems(int64_t n);
  /// Adds gems / materials / essence (n > 0); emits state_changed, whose rise the shell flies in.
  void add_gems(int64_t n);
  void add_materials(int64_t n);
  void add_essence(int64_t n);
  /// Adds account experience; fractions add up. Whole points emit reward("exp", n); each level
  /// reached grants LEVEL_UP_GEMS and LEVEL_UP_MATERIALS, opens its modes (mode_unlocked) and
  /// emits state_changed.
  void add_xp(double amount);
  /// Experience needed to leave the current level (1 or more; at the cap the last level's need).
  int64_t xp_need() const;
  /// Experience needed to leave level `level`.
  static int64_t xp_need_for(int level);
  /// Counts a guest that left with at least one bar.
  void streak_hit();
  /// An unhappy guest breaks the streak.
  void streak_reset();
  /// Customer balls allowed on the board at once.
  int cust_capacity() const;
  /// Bites that fill one bar of a guest's five-bar meter (1 or more).
  int bars_capacity() const;
  /// Most guests that can wait in line.
  int64_t customer_max() const;
  /// Seconds between two arrivals in the waiting line.
  double cust_interval_eff() const;
  /// Takes one waiting guest from the line; false when none waits.
  bool spend_customer();
  /// Floor tier of the wallpaper: the current floor's position in FLOORS (0..5).
  int bg_tier() const;
  /// Counts an award statistic ("bounces", "placed" ...).
  void ach_bump(const std::string& stat, int64_t n = 1);
  /// This player's friend code ("GLIM-XXXX-XXXX"), made on the first start.
  const std::string& friend_code_get() const { return friend_code; }

  // --- Cards (Game_cards.cpp) ---------------------------------------------------------------
  /// The record of a dish, table, object or power-up id; the empty record for any other id.
  const content::ItemRec& item_info(std::string_view id) const;
  bool is_dish(std::string_view id) const;
  bool is_table(std::string_view id) const;
  /// True for object and power-up pieces.
  bool is_object(std::string_view id) const;
  /// Copies owned (0 when none).
  int64_t owned_count(std::string_view id) const;
  /// Grants copies of an item. A first copy joins new_item_queue; a copy of a resting dish
  /// ends its rest and names it in last_wake_dish. False for an id no table holds. Saves.
  bool _add_item(const std::string& id, int64_t n = 1);
  /// Card level (1 when not owned or never upgraded).
  int level_of(std::string_view id) const;
  /// Star count: 0 when not owned, else 1 + one per LEVELS_PER_STAR levels.
  int stars_for(std::string_view id) const;
  /// Levels toward the next star: (have, need).
  std::pair<int, int> shard_progress(std::string_view id) const;
  /// The price of the next upgrade.
  UpgradeReq upgrade_req(std::string_view id) const;
  /// "" when the upgrade may be bought, "MAX LEVEL" at the cap, else a short reason.
  std::string upgrade_block(std::string_view id) const;
  /// Owned and upgrade_block is "".
  bool can_upgrade(std::string_view id) const;
  /// The next upgrade adds a star.
  bool is_star_up(std::string_view id) const;
  /// The number (1 upward) of the star the next star-up adds.
  int next_star_index(std::string_view id) const;
  /// Buys the next upgrade: charges it, raises the level, saves, emits state_changed.
  bool upgrade(const std::string& id);
  /// Attack of a dish (1 or more); 0 for an id that is not a dish.
  int power_of(std::string_view id) const;
  /// Bounces a dish serves before it rests.
  int dish_life(std::string_view id) const;
  /// Seconds of rest left (0: ready).
  double dish_standby(std::string_view id) const;
  /// Seconds of a whole rest of this dish.
  double dish_rest_total(std::string_view id) const;
  /// Wears a dish by one bite; when that ends its life it starts resting and the answer is the
  /// rest in seconds, else 0.
  double dish_hit_fatigue(const std::string& id);
  /// The food class of a dish ("" for others).
  std::string class_of(std::string_view id) const;
  /// The finish shown on a card: the one worn, else the first owned, else "".
  std::string finish_of(std::string_view id) const;
  /// Finish ids owned, in FINISH_ORDER.
  std::vector<std::string> finishes_of(std::string_view id) const;
  bool has_finish(std::string_view id, std::string_view fid) const;
  int finish_count(std::string_view id) const;
  /// Grants a finish of a dish (false when not a dish, not a finish, or already owned). Saves.
  bool add_finish(const std::string& id, const std::string& fid);
  /// Chance (0..1) of a double-power bounce from the dish's finishes.
  double finish_crit(std::string_view id) const;
  /// Gold factor of the dish's finishes (1 = none).
  double finish_gold_mult(std::string_view id) const;
  /// Rolls whether the "red" or "purple" finish fires on this bounce.
  bool finish_proc(std::string_view id, std::string_view kind);
  /// Seasonings of a kind ("pepper" or "salt") applied to a dish.
  int64_t ench_count(std::string_view id, std::string_view kind) const;
  /// Satiation bonus of a dish's seasoning, whole percent.
  int ench_pct(std::string_view id) const;
  /// Life bonus of a dish's seasoning, whole percent.
  int ench_life_pct(std::string_view id) const;
  /// The account level allows placing this table (or object).
  bool table_unlocked(std::string_view id) const;
  /// The account level allows placing this power-up.
  bool pu_unlocked(std::string_view id) const;

  // --- The serving plate (GameCards_plate.cpp) ---------------------------------------------
  /// The plate's upgrade tracks in menu order: "sturdy", "kiln", "style".
  static const std::vector<std::string> PLATE_TRACKS;
  /// Levels a plate track has (0 for a kind that is not a track).
  int plate_track_max(std::string_view kind) const;
  /// A track's current level, 0..plate_track_max (0 for a kind that is not a track).
  int plate_lvl(std::string_view kind) const;
  /// The price of a track's next level (zeros when the track is full or unknown).
  PlateCost plate_cost(std::string_view kind) const;
  /// Buys a track's next level: pays gold and materials, raises the level, saves and emits
  /// state_changed. False (nothing changes) when the track is full, unknown or unaffordable.
  bool plate_buy(const std::string& kind);
  /// Every track is full.
  bool plate_maxed() const;

  // --- Modes, marks and codex (Game_modes.cpp) ----------------------------------------------
  /// The mode's level lock holds (MODE_LOCKS holds a level above the account level).
  bool mode_locked(std::string_view key) const;
  /// The shell may open the screen now; false only while mode_locked (so MODE_LOCKS holds the
  /// level to show).
  bool mode_enterable(std::string_view key) const;
  /// The mode is switched off; its unlock is ignored.
  bool mode_disabled(std::string_view key) const;
  /// The mode is in fresh_modes.
  bool is_fresh(std::string_view key) const;
  /// The account level allows a build action ("table": buying table spots).
  bool build_unlocked(std::string_view kind) const;
  /// Idle service may be used.
  bool auto_usable() const;
  /// Logs a guest type as met; true only the first time (unknown ids are never logged).
  bool codex_see_cust(const std::string& id);
  /// Logs a boss as met; true only the first time.
  bool codex_see_boss(const std::string& id);
  /// Satisfaction factor from the codex: +1% per guest type, +5% per boss logged (only ids the
  /// content tables hold count, so a hand-edited save cannot buy a bonus).
  double codex_sat_mult() const;
  /// The tip mark is in tut_seen.
  bool tut_has(std::string_view mark) const;
  /// Adds a tip mark (once) and saves.
  void tut_mark(const std::string& mark);
  /// Abandons the running adventure level (no reward).
  void adv_fail();
  /// "5:07", "1h 04m" or "ready": a short duration text for whole seconds.
  static std::string fmt_cooldown(double secs);

  // --- Collection shelf and codex register (Game_codex.cpp) ---------------------------------
  /// How much of the codex is logged: guest types and bosses met, and how many there are.
  struct CodexCounts {
    int64_t cust = 0;      ///< guest types logged (ids of CUSTOMER_TYPES only)
    int64_t cust_max = 0;  ///< guest types in all
    int64_t boss = 0;      ///< bosses logged (ids of BOSS_INFO only)
    int64_t boss_max = 0;  ///< bosses in all
  };
  /// The codex's counts of logged guest types and bosses.
  CodexCounts codex_counts() const;
  /// The whole percentage a satisfaction factor adds, (mult - 1) x 100 to the nearest whole
  /// number with halves going up, worked in integers so 1.145 gives 15 (never 14 by binary error).
  static int64_t sat_bonus_pct(double mult);
  /// Marks the Collection scrolled to its bottom: true (and saved) only the first time ever.
  bool mark_scrolled_bottom();

  // --- Arcade tries (Game_arcade.cpp) -------------------------------------------------------
  // Each minigame key has a few tries; the try that spends the last one starts a one-hour
  // cooldown, after which all of them come back. A try is spent when it starts.
  static constexpr int64_t ARCADE_COOLDOWN = 3600;  ///< seconds until spent tries return
  /// Tries a round for a minigame key (3 unless its own texts promise another count).
  static int arcade_tries(std::string_view key);
  /// Tries left now (0..arcade_tries).
  int arcade_left(std::string_view key) const;
  /// Spends one try and saves; false (nothing changes) when none is left.
  bool arcade_use(const std::string& key);
  /// Whole seconds until the tries return (0 while any is left).
  int64_t arcade_cooldown_left(std::string_view key) const;

  // --- Food chests (Game_chests.cpp) ---------------------------------------------------------
  // A chest and a key open one chest; its tier is drawn by weight from CHEST_TIERS and its prize
  // granted in the same step (chest_open), before the chest screen's strip shows it. One chest
  // and one key arrive every hour of wall-clock time, with a capped catch-up after time away.
  static inline const auto& CHEST_TIERS = content::CHEST_TIERS;
  static constexpr int64_t CHEST_HOURLY_S = 3600;  ///< seconds between two free chests & keys
  static constexpr int64_t CHEST_CATCHUP_MAX = 8;  ///< free chests credited at most at once
  /// What one opening gave: the tier, its prize text and the card ids it queued for reveal.
  struct ChestOpening {
    bool ok = false;                      ///< false: no chest or no key (nothing changed)
    const content::ChestTierRec* tier{};  ///< the tier drawn (a row of CHEST_TIERS when ok)
    std::string message;                  ///< what the prize was ("Pizzo · +150 gold")
    std::vector<std::string> new_cards;   ///< ids the opening added to new_item_queue
  };
  /// Opens one chest: takes a chest and a key, counts it in chests_opened, draws the tier,
  /// grants its prize, saves once and emits state_changed. Refused (ok false, nothing changes)
  /// without a chest and a key.
  ChestOpening chest_open();
  /// A tier drawn by weight, for show only: no state changes. `luck` above 1 multiplies the
  /// weights of every tier but the first (luck 1.5: the rarer tiers 50 % likelier).
  const content::ChestTierRec& chest_tier_roll(double luck = 1.0) const;
  /// Grants the prize of a tier (the empty record grants nothing), saves once, emits
  /// state_changed; answers the prize text ("" when nothing was given).
  std::string chest_tier_grant(const content::ChestTierRec& tier);
  /// Credits the free chest & key of every whole hour since `chest_hourly_at` (at most
  /// CHEST_CATCHUP_MAX at once; the hours past the cap are dropped). Called by tick(). A wall
  /// clock that stands before the stamp (set back, or an edited save) grants nothing and
  /// restarts the count from now, so no clock error stops the gift for good.
  void chest_hourly_tick();
  /// Whole seconds until the next free chest & key (1 .. CHEST_HOURLY_S).
  int64_t chest_hourly_left() const;
  /// True for the cards only the "SUPER SOUVLAKI" tier gives (dishes of rarity "SS"); every
  /// other way of rolling cards leaves them out.
  bool chest_only(std::string_view id) const;
  /// Takes these ids off new_item_queue (a screen shows them first) and answers those taken.
  std::vector<std::string> reveals_hold(const std::vector<std::string>& ids);
  /// Puts held ids back at the end of new_item_queue.
  void reveals_release(const std::vector<std::string>& ids);
  // --- Arcade results (Game_arcade.cpp) -----------------------------------------------------
  // Each minigame keeps its best result in `minigame_best` (saved; a missing key counts as 0).
  // The timed games give less time the better the best: max(0.6 T, T - 4 x best) seconds. A try
  // ends through arcade_settle, which pays, records, rolls the bonus drop and saves once.
  /// The best result of a minigame key (0 when none; never negative).
  int64_t minigame_best_of(std::string_view key) const;
  /// Keeps the higher of the stored best and `value` (negative values count as 0). Saves when
  /// the best rose, so a best always reaches the disk with the try that set it.
  void record_score(const std::string& key, int64_t value);
  /// The clock a try gets: max(0.6 x base, base - 4 x best) seconds, in 64-bit (a damaged best
  /// never gives more than `base`, nor overflows).
  static double arcade_time_limit(double base, int64_t best);
  /// The clock the next try of a minigame gets from its best.
  double arcade_time_limit_of(std::string_view key, double base) const;
  /// The end of a try as one operation: grants `prize`, records `score` as record_score does,
  /// rolls bonus_drop when `roll_bonus`, saves once and emits state_changed. Answers the bonus
  /// drop's name ("" when none dropped or none was rolled).
  std::string arcade_settle(const std::string& key, const Bundle& prize, int64_t score,
                            bool roll_bonus = true);
  /// The time-out consolation: grants gold without saving (the next save persists it).
  void arcade_consolation(int64_t gold);
  // --- Crafting kitchen, seasoning, restaurant upgrades, floors, power-ups (Game_kitchen.cpp) ---
  // Every purchase here re-checks its own preconditions, pays through the economy core, saves
  // once and emits state_changed. Prices grow per level in 64-bit saturating steps.
  static inline const auto& RECIPES = content::RECIPES;
  static inline const auto& DREAM_QUESTS = content::DREAM_QUESTS;
  static inline const auto& RESTO_UPS = content::RESTO_UPS;
  static constexpr int64_t RESTO_MAX = 10;  ///< level at which every restaurant upgrade is maxed
  static constexpr int ENCH_LOCK_LV = 8;    ///< account level that opens the seasoning bench
  static constexpr int PU_MAX_LEVEL = 25;   ///< highest power-up level
  /// Copies of an item that the Dinner's floor and the serving plate hold in a seat.
  int64_t placed_count(std::string_view id) const;
  /// The recipe's whole price (cards, gold, materials, essence); empty for an unknown result.
  Bundle craft_cost(std::string_view result) const;
  /// The recipe can be paid now, counting only copies no seat of the floor or plate holds.
  bool can_craft(std::string_view result) const;
  /// Takes the ingredients and resources and grants one copy of the result, all or nothing.
  /// Refuses (false, nothing changes) when a copy it would use is seated on the floor.
  bool craft(const std::string& result);
  /// The quest's counter now (0 for an unknown id).
  int64_t dream_count(std::string_view id) const;
  /// "1,234 / 5,000" (the counter, capped at the target, over the target).
  std::string dream_progress(std::string_view id) const;
  /// The quest is done, and the dish is not claimed yet.
  bool dream_ready(std::string_view id) const;
  /// Claims a ready dream dish: takes its cost, grants one copy and marks it claimed.
  bool dream_claim(const std::string& id);
  /// The account level opens seasoning.
  bool ench_unlocked() const;
  /// The next pinch of a kind: gold and shakers of that kind (every 5th pinch one shaker more).
  Bundle ench_cost(std::string_view id, std::string_view kind) const;
  /// Why the kind cannot be rubbed in now ("" when it can, gold aside).
  std::string ench_block(std::string_view id, std::string_view kind) const;
  /// Applies one pinch ("pepper" or "salt"), taking its price.
  bool enchant(const std::string& id, const std::string& kind);
  /// Level of a restaurant upgrade, 0..RESTO_MAX (0 when absent).
  int64_t resto_lvl(std::string_view key) const;
  /// The price of its next level (gold and materials; zeros at RESTO_MAX or for unknown keys).
  Bundle resto_cost(std::string_view key) const;
  /// Buys the next level; false at RESTO_MAX, for unknown keys or when short.
  bool resto_buy(const std::string& key);
  /// The floor is owned.
  bool floor_owned(std::string_view fid) const;
  /// Buys a floor (account level and gold) and lays it at once.
  bool floor_buy(const std::string& fid);
  /// Lays an owned floor; saves. False for a floor not owned.
  bool floor_use(const std::string& fid);
  /// What a power-up does at its current level.
  std::string pu_desc(std::string_view id) const;
  /// The price of a power-up's next level (gold and essence; zeros at PU_MAX_LEVEL).
  Bundle pu_upgrade_cost(std::string_view id) const;
  /// Raises an unlocked power-up by one level, taking its price.
  bool pu_upgrade(const std::string& id);
  // --- Capsule machine (Game_capsule.cpp) --------------------------------------------------
  // Gems buy pulls; each pull is a dish or table card (never an SS card: those only come from
  // the "SUPER SOUVLAKI" chest), sometimes with a card version for a dish, and, once seasoning
  // is open, sometimes a pepper or salt shaker. Every pull moves the machine towards its next
  // level, whose odds are better; a version is guaranteed by the 10th pull without one.
  static constexpr int64_t CAPSULE_GEMS = 10;  ///< gems per single pull
  static constexpr int FIN_PITY = 10;          ///< a version is certain on this pull at the latest
  static constexpr int GACHA_RATES_CAP_LVL = 10;  ///< the odds stop improving at this level
  /// Gems for n pulls (0 for n <= 0); ten or more pulls are 10% off, rounded down, so
  /// capsule_cost(10) is at most 9 x capsule_cost(1).
  int64_t capsule_cost(int64_t n) const;
  /// The player holds the gems for n pulls (false for n <= 0).
  bool can_afford_capsule(int64_t n) const;
  /// Rolls n pulls (1..100): charges the gems through pay, grants the cards, their versions
  /// and any shakers, advances the machine level and the pity count, fills last_pull_*, saves
  /// once and emits state_changed once. Answers the card ids in pull order; when the player
  /// cannot pay (or n is out of range) nothing changes and the answer is empty.
  std::vector<std::string> capsule_roll(int64_t n);
  /// Chance per rarity code ("E" .. "SS", percent, summing to 100) at the current level. Every
  /// code is present; "SS" is always 0.
  std::map<std::string, double> gacha_rates() const;
  /// The same at a given machine level.
  static std::map<std::string, double> gacha_rates_at(int64_t level);
  /// Machine level (1 upward).
  int64_t gacha_level() const { return gacha_lvl; }
  /// Pulls towards the next machine level: (have, need).
  std::pair<int64_t, int64_t> gacha_progress() const;
  /// Pulls a machine level needs before the next.
  static int64_t gacha_need_for(int64_t level);
  /// Chance (0..1) that a dish pull comes with a card version.
  double finish_rate() const;
  /// Which version a version pull gives, as (finish id, percent) in FINISH_ORDER, for a dish of
  /// the rarity (the same table for every rarity).
  std::vector<std::pair<std::string, double>> finish_odds(const std::string& rarity) const;
  /// The last roll's record (never saved): card id -> the version it came with, and the
  /// shakers it gave.
  std::map<std::string, std::string> last_pull_finishes;
  int64_t last_pull_pepper = 0;
  int64_t last_pull_salt = 0;

 private:
  // The economy core's steps without saving or signalling, for operations that move several
  // things and then save and signal once (capsule_roll). _take is all-or-nothing like pay;
  // _give answers whether anything changed.
  bool _take(const Bundle& cost);
  // `earned`: gold counts toward gold_earned and flies to the pill (false for a refund).
  bool _give(const Bundle& gain, bool earned = true);
  void _persist_and_signal(Persist persist);

 public:
  // Scribble's utensil prize (Game_arcade.cpp).
  /// Draws `n` utensils of ItemDB::KITCHEN at random and adds a copy of each to `utensils`,
  /// left to the next save; answers the ids granted (empty when n <= 0 or the catalogue is
  /// empty).
  std::vector<std::string> utensil_grant(int n);

  // --- Mini kitchen (Game_minikitchen.cpp) ---------------------------------------------------
  // A cooked dish is empowered: a power bonus in whole percent that lasts a number of seconds
  // of wall-clock time. A stamp can never lie more than FRESH_MAX_S ahead: a clock set back or
  // an edited save counts only that much, so no bonus lasts for good.
  static constexpr int64_t FRESH_MAX_S = 3600;  ///< longest empowerment, seconds
  /// The dish's empowerment now, whole percent (0 when none or run out).
  int fresh_pct(std::string_view id) const;
  /// Seconds the dish's empowerment still lasts (0 when none).
  int64_t fresh_left(std::string_view id) const;
  /// Empowers a dish with pct percent (0..100) for secs seconds (0..FRESH_MAX_S), replacing an
  /// older one; pct or secs 0 clears it. Ignored for an id that is not a dish. Saves.
  void fresh_set(const std::string& id, int64_t pct, int64_t secs);
  /// The end of a cook as one operation: a paid cook (pct above 0) empowers the dish, grants
  /// `gold` and counts "cooked"; either way the best becomes max(best, pct). Saves once and
  /// emits state_changed.
  void kitchen_settle(const std::string& id, int64_t pct, int64_t secs, int64_t gold);

  // --- Timers and the pot (Game_timers.cpp) --------------------------------------------------
  // The Pot tab's screen (PotScreen, built with the UI controls) only shows and drives these:
  // `pot_stock` servings wait (up to pot_capacity()), `pot_progress` seconds of
  // pot_interval_eff() cook the next one, and pot_serve() claims one (a card, revealed with the
  // toolkit's reveal_card). The screen keeps no state of its own.
  /// Runs the timers up to now (called every frame; tests call it after moving the clock).
  void tick();
  /// Servings the pot holds at most.
  int64_t pot_capacity() const;
  /// Seconds per pot serving.
  double pot_interval_eff() const;
  /// Whole seconds to the next serving, cut toward zero (0 when the pot is full): the one
  /// figure the timer strip and the Pot screen both show, as "%ds".
  int64_t pot_seconds_left() const;
  /// Serves one pot serving: rolls a card, grants it and answers its id; "" when the pot is
  /// empty. Saves.
  std::string pot_serve();
  /// Rolls a random card id weighted by rarity (no grant).
  std::string roll_card();

  // --- Saving (Game_save.cpp) --------------------------------------------------------------
  // Saves are coalesced: an operation asks for a save (save_game) and the state is written once
  // at the end of the frame (end_frame, hooked to the tree's last step before drawing), however
  // many operations asked. A paid result is therefore on disk before the first frame that shows
  // it is drawn (charge, roll, grant, ask; the frame's end writes). Quit, the close request and
  // going to the background write at once (flush_save). A Game outside a tree has no frames and
  // writes each request at once. A failed write is retried every AUTOSAVE_S, not every frame,
  // and reaches the player once through save_problem(). With threaded saves the frame's end only
  // encodes the state and a writer thread writes it (SaveWriter); the outcome is taken in at a
  // later frame's end, and flush_save waits for the write.
  /// Asks for the whole state to be written at the end of this frame (at once outside a tree).
  /// True while saving is on (outside a tree: true when the write succeeded).
  bool save_game();
  /// Writes the whole state now (crash-safe: temporary file, fsync, rename, previous save kept
  /// as the backup). False when saving is off or the write failed (the old save stays).
  bool flush_save();
  /// The end of a frame: writes once when a save was asked for, or when the state is dirty and
  /// the last write is AUTOSAVE_S old. After a failed write the retry waits AUTOSAVE_S.
  void end_frame();
  /// A save was asked for and is not written yet.
  bool save_pending() const { return save_pending_; }
  /// Saves asked for (save_game calls while saving is on) since this Game was made: tests count
  /// one per operation whether or not the frame's end has written it yet.
  int64_t save_requests() const { return save_requests_; }
  /// The file system saves are written through (null: the real one). Tests stand in one that
  /// records every call and can lose power after any of them; it must outlive this Game.
  void set_save_fs(SaveFs* fs);
  /// Writes saves on a writer thread (the game does; tests choose): the frame's end only hands
  /// over the encoded state. Quit, close and background (flush_save) still wait for the write.
  void set_threaded_saves(bool on);
  /// Waits for the writes handed over so far and takes in their outcomes.
  void wait_for_saves();
  /// Reads the save from the save folder into the state (see LoadOutcome); called by the
  /// constructor. Damaged files are kept beside the save under a new name.
  LoadOutcome load_game();
  /// What the last load found.
  LoadOutcome load_outcome() const { return load_outcome_; }
  /// False when no folder was given or the save on disk is from a newer game.
  bool saving_enabled() const { return saving_enabled_; }
  /// Why progress is not being saved, in words for the player ("" while saving works).
  const std::string& save_problem() const { return save_problem_; }
  /// Sets the save problem ("" clears it); emits save_problem_changed on a new, non-empty text.
  void _set_save_problem(std::string text);
  /// The save folder ("" when none).
  const std::string& save_dir() const { return save_dir_; }
  /// Full path of the save file ("" when none).
  std::string save_path() const;
  /// Marks the state changed; the autosave writes it within AUTOSAVE_S (flush_save at once).
  void mark_dirty() { dirty_ = true; }
  bool is_dirty() const { return dirty_; }

  // --- Audio (Game_audio.cpp) --------------------------------------------------------------
  /// Plays a sound cue ("click", "pop", "boing", "sogood", "tasty", "levelup", "coin", "chime",
  /// "charge", "epic", "legendary"); unknown names and a missing device are silent.
  void sfx(const std::string& name, double volume_db = 0.0, double pitch = 1.0);
  /// Starts the background music loop (once; later calls do nothing). While the sounds are
  /// still being made the music starts as soon as they are ready.
  void start_audio();
  /// Starts making the sounds on a worker thread (once per process; never blocks). The first
  /// frame after they are made opens the device, hands them to it and starts readying the music
  /// for it on a worker, so a later start_audio has nothing left to set up.
  void prepare_audio();
  /// True once the sounds are made.
  bool sounds_ready() const;
  /// True once the work prepare_audio started is over: the sounds made and, where the device
  /// opened, the music readied for it (never blocks).
  bool audio_settled();
  /// Plays the jingle of a rarity letter ("E" .. "SS"; others play "E").
  void card_music(const std::string& rarity);
  /// Plays the jingle of a card's rarity.
  void card_music_for(const std::string& id);

  // --- Art (Game_art.cpp) ------------------------------------------------------------------
  /// The image of an item id or guest type id, or nullptr.
  eng::TextureRef art_tex(std::string_view id) const;
  /// The portrait of a boss id, or nullptr.
  eng::TextureRef boss_art_tex(std::string_view id) const;
  /// The icon of a food class id (or "mixed"), or nullptr.
  eng::TextureRef class_icon_tex(std::string_view cls) const;
  /// Starts decoding the card pictures on a worker thread, the Collection's first, so a first
  /// visit finds them ready (never blocks; the pixels are those of a decode on the spot).
  void prepare_art() const;

  // --- Dinner play (GameDinnerPlay.cpp) ------------------------------------------------------
  // What the Dinner board asks while guests bounce and leave, beside GameDinner's holes, spots
  // and cravings: the pay factors, satisfaction needs, the power factors of pieces, the
  // singleton's own wear of table kinds, the walk-in bosses and the adventure level's counters.
  // Small changes mark the state dirty; rewards that change the top bar emit state_changed.

  static constexpr double BOSS_NEED_BASE = 400.0;  ///< Grumbo's appetite at boss level 1
  static constexpr double DRAGON_NEED = 2500.0;    ///< Dragoni's appetite for one day
  static constexpr int64_t DRAGON_GEMS = 120;      ///< Dragoni's daily feast reward

  /// Guest type ids that may come now (their level is reached); never empty.
  std::vector<std::string> cust_pool() const;
  /// Satisfaction factor of a dish for the running adventure level (1.0 outside one).
  double adv_class_sat_mult(std::string_view dish) const;

  /// Factor on exit gold from the restaurant's "income" upgrade (1.0 or more).
  double incr_mult() const;
  /// Factor on served gold (tips, adventure pay) from the Dinner level (1.0 or more).
  double served_mult() const;

  /// Base satisfaction a guest needs (positive).
  double sat_need() const;
  /// Step of the damping past full: gains divide by (1 + step)^k.
  double overfill_step() const;
  /// Adventure pay factor of a satisfaction stage (-1 .. 4).
  double sat_tier_mult(int stage) const;
  /// Grants the bonus of a satisfaction stage (1 .. 4) at an adventure exit; its text or "".
  std::string sat_tier_bonus(int stage);

  /// Power factor of a piece id (1.0 = none): better tables feed harder.
  double table_boost(std::string_view id) const;
  /// Level of a power-up piece (1 = base).
  int pu_level(std::string_view id) const;
  /// Counts one bounce on a piece kind; answers its count.
  int64_t table_bounce(const std::string& id);
  /// A guest's 300-bounce run breaks the kind: true when it broke now (tables only).
  bool table_smash(const std::string& id);
  /// Returns a smashed kind to service and clears its count; true when it was broken.
  bool table_repair(const std::string& id);

  int boss_level = 1;          ///< Grumbo's level (this session)
  int64_t boss_dmg = 0;        ///< food fed to Grumbo so far (this session)
  int64_t dragon_dmg = 0;      ///< food fed to Dragoni today (this session)
  bool dragon_done = false;    ///< Dragoni has feasted today (this session)
  int64_t adv_bosses_fed = 0;  ///< bosses fed in the running adventure level
  /// Food that satisfies Grumbo at his level.
  int64_t boss_need() const;
  /// Food that satisfies Dragoni.
  int64_t dragon_need() const;
  /// Feeds Grumbo; true when he is satisfied now (gems and materials granted, level + 1).
  bool boss_hit(int64_t power);
  /// Feeds Dragoni; true when it feasted now (DRAGON_GEMS gems, materials, essence).
  bool dragon_hit(int64_t power);

  /// Counts an unhappy adventure guest; true when the level can no longer be won.
  bool adv_miss();
  /// Counts a happy adventure guest.
  void adv_happy();
  /// The running level's guest count grows by n.
  void adv_expand(int64_t n);
  /// Grants a happy adventure guest's reward and answers its text.
  std::string adv_customer_reward();
  /// Rolls an extra drop, grants it and answers its name; "" when nothing dropped.
  std::string bonus_drop();

  // --- Dinner services and adventure levels (GameDinnerAdventure.cpp) -------------------------
  // Idle service's pace, the Dinner upgrade's price and cap, and the Story Road level played on
  // the Dinner: its wave size, its bosses, its start, its judging and its close. The running
  // level lives on Game for the session only (never saved); `adventure_level` is saved.

  static constexpr int64_t DINNER_MAX_LVL = 20;     ///< highest Dinner level
  static constexpr double ADV_TARGET_SHARE = 0.75;  ///< share of the wave that must leave happy

  int64_t adv_seats = 0;         ///< guests of the running wave still to be seated
  bool adv_all_spawned = false;  ///< the board has sent the whole wave, bosses included
  int64_t adv_last_gold = 0;     ///< gold granted by the last won level (0 after a loss)
  int64_t adv_last_gems = 0;     ///< gems granted by the last won level (0 after a loss)

  /// Seconds between two seats of idle service (positive; faster at higher account levels).
  double auto_interval() const;
  /// True when the Dinner is at DINNER_MAX_LVL.
  bool dinner_maxed() const;
  /// Gold price of the next Dinner level (0 when maxed).
  int64_t dinner_up_cost() const;
  /// Ordinary guests in the adventure wave of a level (6 at level 1, growing slowly, at most 24).
  int64_t adv_seats_for(int64_t level) const;
  /// The boss ids of a level in announcement order: one on every 5th level, two on every 10th;
  /// empty otherwise. Every id is a key of BOSS_INFO.
  std::vector<std::string> adv_bosses_for(int64_t level) const;
  /// Guests that must leave happy in a wave of `total` guests: ceil(75 %), at least 1 when
  /// the wave has any guest.
  static int64_t adv_target_for(int64_t total);
  /// Starts the adventure level `adventure_level` (nothing while one is active): its seats, total
  /// (guests plus bosses), target and counters; emits state_changed.
  void adv_start();
  /// True while a level is active, its whole wave has been sent and every guest of it (bosses and
  /// family members included) has left happy or unhappy.
  bool adv_finished() const;
  /// Closes the active level (nothing when none is): a win grants gold and gems for the level
  /// and moves `adventure_level` on by one. Leaves the counters readable for the result card,
  /// clears `adv_active`, saves and emits state_changed.
  void adv_complete(bool won);

  // --- Quest board (Game_quests.cpp) ----------------------------------------------------------
  // Starter quests, questlines and awards read lifetime counters (quest_counter); daily quests
  // read today's record `daily`, which ach_bump feeds. The day is the local calendar date, the
  // same one the board's "Resets in" countdown runs to. Every claim rolls the day over first,
  // re-checks that its row is ready and unclaimed, grants through the economy core (one save,
  // state_changed) and answers true; a second claim of the same row is refused.
  static inline const auto& STARTER_QUESTS = content::STARTER_QUESTS;
  static inline const auto& QUESTLINES = content::QUESTLINES;
  static inline const auto& DAILY_QUESTS = content::DAILY_QUESTS;
  static inline const auto& ACHIEVEMENTS = content::ACHIEVEMENTS;
  static constexpr int64_t GIFT_STREAK_CAP = 7;  ///< the login streak stops growing here (days)
  static constexpr int DAILY_GAMES_GOAL = 6;     ///< minigames of the play-all prize
  /// The minigame keys that count toward the play-all prize (DAILY_GAMES_GOAL of them).
  static const std::vector<std::string> DAILY_GAMES;
  /// Today's local day stamp (whole days since 1970-01-01).
  int64_t _today() const;
  /// Rolls `daily` over to today (a new record, the streak carried on or reset); does nothing
  /// when the record is today's or the clock was set back before it.
  void _ensure_daily();
  /// The value of a goal counter: "account_level", "cards_owned", "guests_met", "best_streak",
  /// "story_cleared" come from the state, any other name from `stats` (0 when absent).
  int64_t quest_counter(std::string_view stat) const;
  /// "150 gold, 2 gems, 1 materials": the positive parts of a bundle ("nothing" when empty).
  static std::string bundle_text(const Bundle& b);

  int64_t starter_stat(const content::QuestRec& q) const;
  bool starter_ready(const content::QuestRec& q) const;  ///< unclaimed and stat >= need
  std::string starter_reward_text(const content::QuestRec& q) const;
  bool starter_claim(const std::string& key);

  int64_t qline_tier(std::string_view id) const;  ///< tiers claimed (0 for none or unknown)
  int64_t qline_stat(std::string_view id) const;
  int64_t qline_goal(std::string_view id) const;  ///< goal of the next tier (saturating)
  bool qline_ready(std::string_view id) const;
  Bundle qline_reward(std::string_view id) const;  ///< reward of the next tier
  /// "Tier %d reward: ..." of the next tier (read after a claim it names the one after).
  std::string qline_reward_text(std::string_view id) const;
  bool qline_claim(const std::string& id);

  /// The daily quests: the basic ones (advanced false), or those whose mode is open (true).
  std::vector<content::QuestRec> daily_defs(bool advanced) const;
  /// The daily hub's quests: the very list of daily_defs(false).
  std::vector<content::QuestRec> quest_defs() const { return daily_defs(false); }
  int64_t daily_progress(std::string_view key) const;  ///< today's count (0 on a stale record)
  bool daily_claimed(std::string_view key) const;      ///< claimed today
  std::string daily_reward_text(const content::QuestRec& q) const;
  bool quest_claim(const std::string& key);

  int64_t gift_streak() const;  ///< today's login streak (1 on a stale record)
  bool gift_taken() const;      ///< today's gift was taken
  /// The login gift of a streak: 50 x streak gold, 5 x streak gems, 1 + streak / 2 materials.
  static Bundle gift_for(int64_t streak);
  bool gift_claim();

  int daily_allgames_progress() const;  ///< DAILY_GAMES played today (0..DAILY_GAMES_GOAL)
  bool daily_allgames_claimed_today() const;
  bool daily_allgames_ready() const;  ///< all played and not claimed today
  /// Grants a random table card; false when not ready.
  bool daily_allgames_claim();
  /// Grants a claim's reward; an empty one still saves and emits, so the claim mark is kept.
  void _quest_grant(const Bundle& b);
  /// Adds a counted thing to today's daily quests that read `stat` (ach_bump calls it).
  void _daily_bump(const std::string& stat, int64_t n);
  /// A minigame try has started: counts "minigames" and marks the key played today.
  void quest_note_game(const std::string& key);

  bool ach_ready(std::string_view key) const;  ///< unclaimed and its counter >= need
  bool ach_done(std::string_view key) const;   ///< claimed
  std::string ach_reward_text(std::string_view key) const;
  /// Grants the reward and the badge; false when not ready.
  bool ach_claim(const std::string& key);
  /// Badges earned: one per claimed achievement.
  int64_t badge_count() const;
  /// Dish power factor of the badges: +1% each.
  double badge_power_mult() const;
  // --- Story run (Game_run.cpp) -----------------------------------------------------------
  // The rules of the climb that outlive a board: the saved record (`run_state`), quotas, curses,
  // the starter kit, and the three ends of a level with their pay. RunScreen owns the board and
  // the per-level play; every write to the record and every pay goes through here. A run's end
  // takes effect once: `run_token()` changes at every run start and end, so a delayed callback
  // that carries an old token is stale.
  static constexpr int64_t RUN_MAX_LEVEL = 1'000'000;  ///< highest level a record may name
  static inline const auto& PIECES = content::PIECES;
  static inline const auto& CURSES = content::CURSES;
  /// An offer the starter kit rolls: a modifier or a piece (a foodie carries its dish).
  struct RunOffer {
    enum class Kind { None, Mod, Piece } kind = Kind::None;
    std::string id;    ///< modifier id or piece type
    std::string dish;  ///< a foodie's dish
  };
  /// Rolls one offer for the starter kit (None when it yields nothing).
  using RunOfferRoll = std::function<RunOffer()>;
  /// What a level start set up.
  struct RunLevel {
    int64_t lvl = 1;
    int64_t quota = 20;
    std::string boss;   ///< first boss id ("" when none)
    std::string curse;  ///< a key of CURSES ("" when none)
    int64_t balls = 3;  ///< customers to launch
    int64_t nudges = 0;
    bool kit_given = false;  ///< this start gave the starter kit
  };
  /// What a clear or a run's end paid.
  struct RunPay {
    bool paid = false;  ///< false when the call was stale and changed nothing
    int64_t gold = 0;
    int64_t gems = 0;
    std::string dish;  ///< the boss dish granted ("" when none)
  };
  /// A run is in progress.
  bool run_active() const { return run_state.active; }
  /// Session serial of the current run; changes at every run start and run end.
  uint64_t run_token() const { return run_token_; }
  /// The record's level, clamped to 1..RUN_MAX_LEVEL.
  int64_t run_level() const;
  /// Quota of a level: 20 x 1.2^(l-1) + 10 (l-1), x1.4 on every tenth level, rounded to a
  /// multiple of 5; 64-bit and saturating at CURRENCY_CAP.
  static int64_t run_quota(int64_t level);
  /// Curse key of a boss id ("" for an empty id); the five named bosses carry their own.
  static std::string run_curse_of_boss(std::string_view boss);
  /// Curse key of a level ("" when it has no boss).
  std::string run_curse_for(int64_t level) const;
  /// Count of a modifier in the record (0 when absent or no run).
  int64_t run_mod_count(std::string_view mod) const;
  bool run_has_mod(std::string_view mod) const { return run_mod_count(mod) > 0; }
  /// Bites one bounce off a foodie of this dish gives (2 + rarity step, +1 for SS, + card level
  /// / 5 when owned, + 2 per food_plus).
  int run_foodie_bites(std::string_view dish) const;
  /// Owned dish ids best first ("sippy" and "nana" when none is owned).
  std::vector<std::string> run_best_owned_dishes() const;
  /// Starter kit picks of a level: 2 + 4 per full ten levels before it.
  static int64_t run_kit_picks(int64_t level);
  /// Slot indexes 0..grid_n-1 without a piece, ascending.
  std::vector<int> run_free_slots(int grid_n) const;
  /// Erases record pieces whose type PIECES lacks; answers how many went.
  int run_prune_pieces();
  /// Writes a piece at a slot (overwriting); not saved (the next level start saves).
  void run_put_piece(int slot, const RunPiece& piece);
  /// Begins a fresh run on the checkpoint and saves.
  void run_start_new();
  /// Sets up the record's level: quota, boss, curse, customers, nudges; gives the starter kit
  /// once (foodies, then kit offers from `roll`); prunes unknown pieces; saves. Starts a run
  /// first when none is active.
  RunLevel run_begin_level(int grid_n, const RunOfferRoll& roll = {});
  /// Pays a cleared level (gold; on a boss level also gems, the checkpoint and a dish), raises
  /// run_best and adventure_level, grants experience, saves once. Stale (no run, another run's
  /// token, another level, already paid) changes nothing.
  RunPay run_clear_level(uint64_t token, int64_t lvl);
  /// Moves the record to the next level (after a clear); not saved (the level start saves).
  bool run_next_level(uint64_t token, int64_t lvl);
  /// Ends the run on level `lvl`: run_best, the gems, an empty record, saves. Once per run: a
  /// stale token or no run changes nothing.
  RunPay run_over(uint64_t token, int64_t lvl);
  uint64_t run_token_ = 1;    ///< session only: serial of the current run (see run_token)
  int64_t run_paid_lvl_ = 0;  ///< session only: level of the current run already paid
  // --- Boss challenge timers (Game_boss.cpp) ---------------------------------------------------
  // Grumbo may be challenged once per BOSS_COOLDOWN_S of wall-clock time; Dragoni's daily event
  // starts afresh on each local day. Like the arcade timers, a stamp further ahead than one
  // cooldown (clock set back, edited save) counts as run out, so no challenge locks for good.
  static constexpr int64_t BOSS_COOLDOWN_S = 1800;  ///< seconds between two Grumbo challenges
  /// Whole seconds until Grumbo can be challenged again (0 when ready).
  int64_t boss_cooldown_left() const;
  /// A Grumbo challenge may start now.
  bool boss_ready() const { return boss_cooldown_left() <= 0; }
  /// Spends the challenge: starts the cooldown and saves; false (nothing changes) when not ready.
  bool boss_challenge_used();
  /// Starts a new day's Dragoni event (fed food and feasted flag cleared) when the local day
  /// has moved on since the last one; a day a little behind (clock set back) keeps today's.
  void _ensure_dragon();
  /// Seconds to the daily reset (local midnight).
  int64_t seconds_to_reset() const;
  /// "H:MM:SS" for a count of seconds (negative reads as 0).
  static std::string fmt_hms(int64_t seconds);
  // --- Story run offers and tutorial (Game_run_offers.cpp) ---------------------------------
  static inline const auto& MODS = content::MODS;
  /// A taken modifier offer: its count + 1 (MODS ids only; not saved, the level start saves).
  void run_take_mod(const std::string& id);
  /// One offer taken in this run (not saved).
  void run_note_pick();
  /// The first-run tutorial's flag: false when already seen; else marks it and saves.
  bool run_tutorial_claim();
  // --- Market, utensils, the progress reset and the guide's tables (Game_market.cpp) ---------
  // The market sells a fixed set of MARKET_SLOTS offers per six-hour period of UTC Unix time
  // (periods start at whole multiples of MARKET_PERIOD_S): gold offers first, then gem offers,
  // the last of them a legendary single. A buy names the period its card was built for, so a
  // card left open across a boundary never sells the next period's offer by surprise.

  static constexpr int64_t MARKET_PERIOD_S = 21600;  ///< seconds of one offer period
  static constexpr int MARKET_SLOTS = 8;             ///< offers per period
  static constexpr int MARKET_GOLD_SLOTS = 4;        ///< of them paid in gold (the first ones)
  static constexpr double UTENSIL_BONUS_PCT = 0.25;  ///< gold bonus per collected utensil, %

  /// One offer of the market.
  struct MarketOffer {
    std::string kind;   ///< "legend" (a legendary single), "card" or "materials"
    std::string id;     ///< a dish or table id, or "materials"
    int64_t n = 1;      ///< items it gives
    int64_t coins = 0;  ///< gold price (0 on a gem offer)
    int64_t gems = 0;   ///< gem price (0 on a gold offer)
    bool legend() const { return kind == "legend"; }
    bool gem_priced() const { return gems > 0; }
    bool operator==(const MarketOffer&) const = default;
  };
  /// What a buy did.
  enum class MarketBuy {
    Bought,      ///< charged, granted, recorded and saved
    Stale,       ///< the card's period is over: nothing changed
    SoldOut,     ///< the slot was already bought this period
    NoSlot,      ///< no such slot
    CantAfford,  ///< the price is not held
  };
  /// The number of the period that holds Unix time `unix_s` (floor of unix_s / MARKET_PERIOD_S).
  static int64_t market_period_at(int64_t unix_s);
  /// The current period's number (by eng::clock()).
  int64_t market_period() const;
  /// Whole seconds until the next period starts (1 .. MARKET_PERIOD_S).
  static int64_t market_left_at(int64_t unix_s);
  /// The offers of a period, in display order (the same list every time for one period).
  static std::vector<MarketOffer> market_offers(int64_t period);
  /// The current period's offers.
  std::vector<MarketOffer> market_slots() const;
  /// True when `slot` is recorded as bought in `period`.
  bool market_sold(int64_t period, int slot) const;
  /// Buys offer `slot` of the card built for `period`: refuses a stale period, a slot already
  /// bought and a price not held; otherwise pays, grants the items, records the slot under the
  /// period (dropping older periods), saves once and emits state_changed.
  MarketBuy market_buy(int slot, int64_t period);
  /// Utensils of the catalogue with at least one copy.
  int64_t utensils_collected() const;
  /// Copies of a utensil owned (0 when none).
  int64_t utensil_count(std::string_view id) const;
  /// The collection's gold bonus in percent: UTENSIL_BONUS_PCT per collected utensil.
  double utensil_gold_bonus() const;
  /// The factor the bonus puts on the Dinner's exit gold (1.0 with none).
  double utensil_gold_mult() const;
  /// Grants copies of a utensil; false (nothing changes) for an id outside the catalogue or
  /// n <= 0. Saves (or marks dirty), emits state_changed.
  bool utensil_add(const std::string& id, int64_t n = 1, Persist persist = Persist::Save);
  /// Wipes all progress (every saved field but the friend code, which names the player), the
  /// hand-off fields, the minigame lock and the running adventure level; saves once and emits
  /// state_changed. The shell then rebuilds itself to a fresh start.
  void reset_progress();
  /// Bites that fill one bar at an account level (what bars_capacity() answers at that level).
  static int bars_capacity_at(int level);
  /// Where each material comes from, in the help guide's order: (name, where to get it).
  static const std::vector<std::pair<std::string, std::string>> MATERIAL_GUIDE;
  /// The two makers the help guide's credits name.
  static const std::vector<std::string> CREDITS_MAKERS;
  /// The community invite that the settings' link opens (a setting of ours: http(s) only).
  static constexpr const char* COMMUNITY_URL = "https://discord.gg/glimmypot";

  // --- Gear, equipment slots and the workshop (Game_inventory.cpp) -------------------------
  // Gear pieces come from the workshop's forge; copies raise a piece's level (GEAR_LVL_STEPS).
  // Only equipped gear works: each of the four slots holds one owned piece (a piece sits in one
  // slot at most), and each equipped piece adds its buff value to the place its text names
  // (gear_mult). The forge gathers free crafts on the timers' clock (forge_advance, called by
  // _advance_timers), so it also fills while the workshop is closed and catches up on load;
  // a wall clock set back gains nothing. Every operation re-checks its own preconditions, saves
  // once and emits state_changed.
  static inline const auto& GEAR = content::GEAR;
  static inline const auto& BUFF_DESC = content::BUFFS;
  static inline const auto& GEAR_LVL_STEPS = content::GEAR_LVL_STEPS;
  static constexpr int EQUIP_SLOTS = 4;                  ///< equipment slots
  static constexpr double FORGE_INTERVAL_S = 1200.0;     ///< base seconds per free craft
  static constexpr double FORGE_INTERVAL_MIN_S = 120.0;  ///< the fastest a craft can come
  static constexpr int SMITH_MAX_LEVEL = 20;             ///< the workshop's top level
  static constexpr double FORGE_TABLE_PCT = 8.0;  ///< chance in percent that a forge makes a table
  /// The record of a gear key; the empty record for a key the catalogue does not hold.
  const content::GearRec& gear_info(std::string_view key) const;
  /// Copies of a piece owned (0 when none).
  int64_t gear_count(std::string_view key) const;
  /// A piece's level: the number of steps its copies reach, at least 1.
  int gear_level(std::string_view key) const;
  /// The copies at which the next level comes, or 0 at the top level.
  int64_t gear_next_step(std::string_view key) const;
  /// The buff value of a piece at its level, whole percent (0 for an unknown key).
  int gear_buff_value(std::string_view key) const;
  /// The piece's effect line: its buff text filled with gear_buff_value ("" when unknown).
  std::string gear_effect_text(std::string_view key) const;
  /// True when the piece sits in a slot.
  bool gear_equipped(std::string_view key) const;
  /// The gear key in a slot ("" when empty or out of range).
  std::string equipped_at(int slot) const;
  /// Factor of a buff from the equipped gear: 1 + the sum of their values / 100.
  double gear_mult(std::string_view buff) const;
  /// Puts an owned piece into a slot (0..3), moving it out of any other slot; an empty key
  /// empties the slot. False (nothing changes) for a slot out of range, a key that is not
  /// owned, or an empty slot asked to empty. Saves and emits state_changed.
  bool equip(int slot, const std::string& key);
  /// Gold a sale of one copy pays (by rarity; 0 for an unknown key).
  int64_t gear_sell_value(std::string_view key) const;
  /// A copy may be sold: owned, and not the only copy of an equipped piece.
  bool can_sell_gear(std::string_view key) const;
  /// Sells one copy: removes it (the key goes when no copy is left) and grants its gold in one
  /// step. Answers the gold paid; 0 (nothing changes) when can_sell_gear is false.
  int64_t sell_gear(const std::string& key);
  /// Selling opens with the plaza's lock ("town"), the lock the inventory's sell hint names.
  bool market_unlocked() const;
  /// Crafts the workshop stores at most (3, one more every third workshop level).
  int64_t forge_capacity() const;
  /// Seconds per free craft (faster with the workshop level and "forge" gear).
  double forge_interval_eff() const;
  /// Whole seconds to the next craft, cut toward zero; 0 when full (never below 0).
  int64_t forge_seconds_left() const;
  /// Runs the forge's timer by dt seconds: a craft per interval, up to the capacity.
  void forge_advance(double dt);
  /// The workshop's level (1..SMITH_MAX_LEVEL), from the forges made.
  int smith_level() const;
  /// Forges toward the next workshop level: (have, need); (0, 0) at the top level.
  std::pair<int64_t, int64_t> smith_level_progress() const;
  /// One line of the forge's odds: a rarity code, the name shown and the chance in percent.
  struct WorkshopRate {
    std::string rarity;
    std::string name;
    double pct = 0;
  };
  /// The forge's odds at the current workshop level: one row per gear rarity, then the table.
  std::vector<WorkshopRate> workshop_rates() const;
  /// What a forge made: a gear key, or a table's item id; both empty when nothing was made.
  struct ForgeResult {
    std::string key;
    std::string table;
    bool empty() const { return key.empty() && table.empty(); }
  };
  /// Spends one stored craft and grants what it makes (a gear copy, or a table card), saves
  /// once and emits state_changed; empty (nothing changes) when no craft is stored.
  ForgeResult smith_forge();
  /// Brings loaded gear state into its rules: four slots, each an owned piece in one slot only;
  /// no zero counts; forge stock within the capacity.
  void _gear_normalise();

  // --- Tile-Fight (Game_tilewar.cpp) --------------------------------------------------------
  // The match record `tilewar` runs on the wall clock: JOIN QUEUE sets the start an hour ahead,
  // the ready check opens in its last minute, READY! starts an hour-long match and its end pays
  // the mined materials and one essence per eight tiles. Stamps that stand further ahead than
  // their phase allows (a clock set back, an edited save) are brought back to the clock, so no
  // match is paid twice nor frozen for good.
  static constexpr int64_t TW_QUEUE_WAIT = 3600;  ///< s from joining to the match start
  static constexpr int64_t TW_MATCH_LEN = 3600;   ///< s a match runs, from READY!
  static constexpr int64_t TW_READY_WINDOW = 60;  ///< s the ready check stays open
  static constexpr int TW_TILES = 72;             ///< tiles of the board (8 x 9)
  static constexpr double TW_MINE_RATE = 0.1;     ///< materials per tile per second
  static constexpr double TW_ACC_MAX = TW_TILES * TW_MINE_RATE * TW_MATCH_LEN;  ///< 25,920
  /// What the clock did to the record in one update.
  enum class TileWarEvent { None, ReadyOpened, ReadyMissed, MatchEnded };
  /// The pay of a match end.
  struct TileWarPay {
    int64_t materials = 0;
    int64_t essence = 0;
  };
  /// The phase of the record: one of the five known names ("idle" for anything else).
  std::string tilewar_phase() const;
  /// JOIN QUEUE: from "idle" or "done" the record becomes queued, start now + TW_QUEUE_WAIT,
  /// and the game is saved. False (nothing changes) in the other phases.
  bool tilewar_join();
  /// The phase changes the clock has made due: queued -> ready (saved), ready -> idle after the
  /// deadline, running -> done with the pay (saved). `pay` receives the pay of a match end.
  TileWarEvent tilewar_update(TileWarPay* pay = nullptr);
  /// READY!: from "ready" the record becomes running, the end now + TW_MATCH_LEN, with the
  /// given fresh board; saved. False (nothing changes) in the other phases.
  bool tilewar_ready(const std::vector<int64_t>& fresh_owners);
  /// The board and the mined materials of the running match, kept every frame (no save; the
  /// autosave and the screen's leaving write them). Ignored outside "running".
  void tilewar_hold(const std::vector<int64_t>& owners, double acc);
  /// The pay of a match end: the mined materials cut to whole ones, one essence per 8 tiles.
  static TileWarPay tilewar_pay(double acc, int tiles);
  /// True for 72 owner numbers, each -1..3.
  static bool tilewar_owners_ok(const std::vector<int64_t>& owners);
  /// One mineral a completed capture pops: what it was, how much, and the floating text.
  enum class Mineral { Materials, Gold, Essence, Gem };
  struct MineralPop {
    Mineral kind = Mineral::Materials;
    int64_t amount = 0;
    std::string text;
  };
  /// Grants one mineral chosen by two uniform reals in [0, 1): x the find (below 0.55
  /// materials, below 0.80 gold, below 0.95 essence, else a gem) and y its amount (1 or 2
  /// materials, 15 to 45 gold). No save; emits state_changed.
  MineralPop tilewar_mineral(double x, double y);

  // --- Deep mine (Game_deepmine.cpp) ---------------------------------------------------------
  // Pickaxes regrow on the timers (one per PICK_INTERVAL up to PICK_MAX); each broken block pays
  // by its kind, multiplied by depth_mult().
  static constexpr int64_t PICK_MAX = 10;         ///< pickaxes regrow up to this many
  static constexpr double PICK_INTERVAL = 300.0;  ///< seconds per pickaxe
  /// The multiplier of block rewards: +1 % per 50 m of depth, at most +200 %.
  double depth_mult() const;
  /// Grants the reward of one broken block of `kind` (dirt pays nothing) and answers its
  /// message ("" when there is nothing to tell). No save: the screen saves after the chain.
  std::string mine_block_reward(const std::string& kind);

  // --- Node --------------------------------------------------------------------------------
  void _enter_tree() override;
  void _exit_tree() override;
  void _process(double delta) override;

 private:
  // Clamps a count into 0..CURRENCY_CAP.
  static int64_t _cap(int64_t v);
  void _level_up_to(int new_level);
  void _advance_timers(double dt);
  void _catch_up_offline();
  void _on_first_start();
  bool _ensure_audio();
  void _pump_sounds();  // hands the finished sounds to the mixer (once)
  // Drops floor entries beyond the spots the board holds; answers how many were dropped.
  size_t _trim_layout();

  std::string save_dir_;
  bool saving_enabled_ = false;
  bool dirty_ = false;
  LoadOutcome load_outcome_ = LoadOutcome::NewGame;
  uint64_t last_tick_ms_ = 0;
  uint64_t last_save_ms_ = 0;
  std::unique_ptr<eng::Audio> audio_;
  bool audio_tried_ = false;
  bool audio_early_ = false;  // prepare_audio asked: the device opens once the sounds are made
  bool sounds_added_ = false;
  bool music_started_ = false;
  bool music_playing_ = false;  // the loop was handed to the mixer
  int64_t saves_written_ = 0;
  // Coalesced saves: a request waits for the frame's end; a failed write waits AUTOSAVE_S.
  bool save_pending_ = false;
  bool last_write_failed_ = false;
  int64_t save_requests_ = 0;
  SaveFs* save_fs_ = nullptr;
  std::string save_problem_;
  std::unique_ptr<SaveLock> save_lock_;  // held for the whole run while this copy saves
  // After save_lock_: it is gone (its last write done) before the folder's claim is let go.
  std::unique_ptr<SaveWriter> save_writer_;
  bool threaded_saves_ = false;
  uint64_t save_seq_ = 0;  // the newest snapshot handed to the writer
  SaveWriter& _save_writer();
  void _drop_save_writer();
  void _take_save_results();
  void _hand_save();
  // Adds copies of an item without saving or emitting (the core's grant step); false for an id
  // no table holds.
  bool _add_item_quiet(const std::string& id, int64_t n);
};
