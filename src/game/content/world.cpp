// World content: floors, mode and build locks, and the small lists the modes read.
#include "game/content/Content.h"

namespace content {

// Six floors, one per wallpaper tier (tier = position in this table), then two special floors.
const Table<FloorRec> FLOORS = {
    {"oak", {"", "Oak Planks", 0, 1, 1.00, 1.00}},
    {"slate", {"", "Slate Tiles", 25000, 8, 1.02, 1.03}},
    {"marble", {"", "Marble Hall", 120000, 14, 1.04, 1.06}},
    {"walnut", {"", "Walnut Parquet", 400000, 20, 1.05, 1.08}},
    {"terracotta", {"", "Terracotta", 1500000, 28, 1.07, 1.11}},
    {"chrome", {"", "Chrome Diner", 5000000, 35, 1.10, 1.15}},
    // The two special floors: one trait each (their wallpaper is the top tier's).
    {"rubber", {"", "Rubber Court", 8000000, 40, 1.08, 1.00}},
    {"velvet", {"", "Velvet Carpet", 12000000, 45, 1.00, 1.05}},
};

// Account level that opens each locked mode, in the shell's screen order. Keys not listed
// ("home", "battle", "cards", "town", "achievements", "friends", "settings", "help" ...) are
// never locked. The run is played from the Story Road, so both open at one level: the road
// never offers a PLAY that the run then refuses.
const Table<LockRec> MODE_LOCKS = {
    {"pot", {"", 2}},         {"gacha", {"", 3}},      {"codex", {"", 4}},
    {"boss", {"", 12}},       {"adventure", {"", 5}},  {"run", {"", 5}},
    {"mine", {"", 18}},       {"deepmine", {"", 22}},  {"chests", {"", 5}},
    {"sudoku", {"", 7}},      {"blockfall", {"", 11}}, {"memory", {"", 6}},
    {"breaker", {"", 13}},    {"kitchen", {"", 6}},    {"minikitchen", {"", 9}},
    {"defender", {"", 16}},   {"resto", {"", 8}},      {"utensils", {"", 7}},
    {"market", {"", 9}},      {"scribble", {"", 12}},  {"coinpush", {"", 10}},
    {"powerups", {"", 10}},   {"jackpot", {"", 14}},   {"blackjack", {"", 15}},
    {"ingredients", {"", 8}},
};

// Screens the table holds but no control opens: parked, never fresh.
const std::vector<std::string> DISABLED_MODES = {"smith", "inventory", "daily"};

const Table<LockRec> BUILD_LOCKS = {
    {"table", {"", 2}},
};

}  // namespace content
