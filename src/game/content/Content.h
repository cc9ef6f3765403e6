// The game's content tables: typed records in ordered tables (see Table.h), defined as code in
// the content/*.cpp files. `Game` exposes each table under its own name (`Game::DISHES`,
// `Game::RARITIES` ...). Every table iterates in the order its file writes it.
//
// Record fields carry the names the rest of the game reads ("name", "rarity", "elem" ...);
// a lookup of an id that a table does not hold answers an empty record (`found()` false).
//
// The four element dictionaries (badge, name, effect line, effect colour per element) are the
// fields of one `ElementRec` in `ELEMENTS`.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "game/content/Quests.h"  // the quest board's tables
#include "game/content/Table.h"

namespace content {

/// A card rarity: "E" (lowest) to "SS" (highest).
struct RarityRec {
  std::string id;
  eng::Color color;   ///< card colour
  std::string label;  ///< text of the rarity badge
  int rank = 0;       ///< 0 for "E" up to 6 for "SS"
  bool found() const { return !id.empty(); }
};

/// A card version ("finish") of a dish.
struct FinishRec {
  std::string id;
  std::string name;  ///< display name
  eng::Color col;    ///< finish colour: borders, labels, sheen, bursts
  eng::Color tint;   ///< colour multiplied onto the dish image
  std::string fx;    ///< colour-loop kind: "rainbow", "glow", "ghost", "flame", "shine" or other
  std::string eff;   ///< one line telling what the version does in play
  bool found() const { return !id.empty(); }
};

/// What kind of collectible an item id names.
enum class ItemKind { None, Dish, Table, Object, PowerUp };

/// A dish, table, furniture object or placeable power-up (the card record of `item_info`).
struct ItemRec {
  std::string id;
  std::string name;    ///< display name
  std::string rarity;  ///< a key of RARITIES
  std::string elem;    ///< a key of ELEMENTS (every kind has one; dishes use it in play)
  std::string cls;     ///< food class (a key of CLASSES); dishes only
  ItemKind kind = ItemKind::None;
  int lvl = 1;       ///< account level from which tables and power-ups may be placed
  int seats = 1;     ///< dishes a table seats (the long table seats three)
  std::string art;   ///< image path ("assets/<family>/<id>.svg")
  std::string hint;  ///< short visual description for the art manifest
  bool found() const { return !id.empty(); }
};

/// A food class (what guests crave).
struct ClassRec {
  std::string id;
  std::string name;  ///< display name
  std::string icon;  ///< icon image path
  std::string hint;
  bool found() const { return !id.empty(); }
};

/// An element of a dish or table.
struct ElementRec {
  std::string id;
  std::string name;    ///< display name
  std::string badge;   ///< badge image path
  std::string effect;  ///< one line on its bounce effect
  eng::Color color;    ///< colour of the effect line
  std::string hint;
  bool found() const { return !id.empty(); }
};

/// A guest type of the Dinner.
struct CustomerTypeRec {
  std::string id;
  std::string name;
  std::string story;
  std::string likes;
  std::string art;  ///< portrait/face image path
  std::string cls;  ///< favourite food class
  std::string fav;  ///< favourite dish id
  int lvl = 1;      ///< account level from which the guest comes
  std::string hint;
  bool found() const { return !id.empty(); }
};

/// A boss (adventure bosses and the two walk-in bosses).
struct BossRec {
  std::string id;
  std::string title;   ///< display name
  double scale = 1.0;  ///< size factor
  double need = 1.0;   ///< appetite factor
  eng::Color color;    ///< tint and dossier accent
  std::string art;     ///< portrait image path
  std::string hint;
  bool found() const { return !id.empty(); }
};

/// A boss's file: story and likes.
struct BossLoreRec {
  std::string id;
  std::string story;
  std::string likes;
  bool found() const { return !id.empty(); }
};

/// The house perk that logging a boss gives.
struct BossPerkRec {
  std::string id;
  std::string name;
  std::string desc;
  bool found() const { return !id.empty(); }
};

/// A dish skin.
struct SkinRec {
  std::string id;
  std::string name;
  bool has_tint = false;
  eng::Color tint;      ///< colour multiplied onto the dish when has_tint
  std::string overlay;  ///< optional overlay image path ("" for none)
  std::string hint;
  bool found() const { return !id.empty(); }
};

/// A restaurant floor (the wallpaper tier follows its position in FLOORS).
struct FloorRec {
  std::string id;
  std::string name;
  int64_t cost = 0;     ///< gold
  int lv = 1;           ///< account level needed
  double bounce = 1.0;  ///< bounce factor of the board
  double sat = 1.0;     ///< factor on every satisfaction gain
  bool found() const { return !id.empty(); }
};

/// A level lock: the account level from which something may be used.
struct LockRec {
  std::string id;
  int level = 1;
  bool found() const { return !id.empty(); }
};

/// A kitchen utensil of the utensil collection.
struct UtensilRec {
  std::string id;
  std::string name;
  std::string rarity;  ///< a key of RARITIES
  std::string art;     ///< image path
  std::string hint;
  std::string cat;  ///< its category, a display text ("Baking", "Knives" ...)
  bool found() const { return !id.empty(); }
};

/// The letters of RARITIES from lowest to highest.
extern const std::vector<std::string> RARITY_LADDER;
extern const Table<RarityRec> RARITIES;
extern const Table<FinishRec> FINISHES;
/// Finish ids in shelf order.
extern const std::vector<std::string> FINISH_ORDER;
extern const Table<ItemRec> DISHES;
extern const Table<ItemRec> TABLES;
extern const Table<ItemRec> OBJECTS;
extern const Table<ItemRec> PU_ITEMS;
extern const Table<ClassRec> CLASSES;
/// Icon of the "any food" pseudo-class "mixed" (not a key of CLASSES).
extern const std::string MIXED_CLASS_ICON;
extern const Table<ElementRec> ELEMENTS;
extern const Table<CustomerTypeRec> CUSTOMER_TYPES;
/// Generic guest faces (the art of every guest type, in table order).
extern const std::vector<std::string> CUSTOMERS;
extern const Table<BossRec> BOSS_INFO;
extern const Table<BossLoreRec> BOSS_LORE;
extern const Table<BossPerkRec> BOSS_PERKS;
extern const Table<SkinRec> SKINS;
extern const Table<FloorRec> FLOORS;
/// Screen key -> account level that opens the mode.
extern const Table<LockRec> MODE_LOCKS;
/// Screen keys of modes that are switched off (their unlock is ignored).
extern const std::vector<std::string> DISABLED_MODES;
/// Build action -> account level ("table": adding table spots).
extern const Table<LockRec> BUILD_LOCKS;
/// Dish ids whose art never appears as a brick or tile of the minigames.
extern const std::vector<std::string> HIDDEN_ART;
/// The utensil catalogue (180 utensils).
extern const Table<UtensilRec> KITCHEN;

// --- Crafting kitchen, dream dishes and restaurant upgrades (crafting.cpp) ---------------------

/// A crafting recipe, keyed by the dish it makes.
struct RecipeRec {
  std::string id;
  /// Ingredient card id -> copies used up, in the order the kitchen lists them.
  std::vector<std::pair<std::string, int64_t>> cards;
  int64_t coins = 0;      ///< gold (0 or less: not part of the price)
  int64_t materials = 0;  ///< materials (0 or less: not part of the price)
  int64_t essence = 0;    ///< essence (0 or less: not part of the price)
  bool found() const { return !id.empty(); }
};

/// A dream dish: no recipe makes it; a finished quest lets the player claim it once.
struct DreamRec {
  std::string id;
  std::string desc;    ///< the quest as the kitchen shows it
  std::string stat;    ///< what counts: "bounces", "gold_earned", "adventure" or "codex"
  int64_t target = 1;  ///< the count that finishes the quest
  int64_t coins = 0;   ///< the claim's price (0 or less: not part of it)
  int64_t materials = 0;
  int64_t essence = 0;
  bool found() const { return !id.empty(); }
};

/// A permanent restaurant upgrade, bought level by level up to Game::RESTO_MAX.
struct RestoUpRec {
  std::string id;
  std::string name;
  std::string desc;       ///< long text; "%%" stands for one percent sign
  int64_t coins = 0;      ///< gold of the first level
  int64_t materials = 0;  ///< materials of the first level
  double growth = 1.6;    ///< price factor per level already bought
  bool found() const { return !id.empty(); }
};

extern const Table<RecipeRec> RECIPES;
extern const Table<DreamRec> DREAM_QUESTS;
extern const Table<RestoUpRec> RESTO_UPS;

}  // namespace content
