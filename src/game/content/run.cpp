/*
 * Holds the fixed data of a run: the pieces that go on its board, the mods and the curses, each
 * table keyed by a short id. The piece rows go through a small builder that turns the colour text
 * into a Color, while mods and curses are written out directly as records. Effects are not carried
 * out here: figures such as "+4 bites" or "25% wider" are part of the shown text, so editing one
 * changes the words and not the play.
 */
#include "game/content/RunContent.h"

namespace content {

namespace {
// rarity and level are neighbouring ints, so swapping them compiles without complaint: rarity (0
// to 3 in the table) comes first, then level. hex is six digits with no leading '#'.
PieceRec piece(std::string name, int rarity, int level, bool zone, const char* hex,
               std::string desc) {
  PieceRec r;
  r.name = std::move(name);
  r.rarity = rarity;
  r.level = level;
  r.zone = zone;
  r.color = eng::Color::hex(hex);
  r.desc = std::move(desc);
  return r;
}
// Names for the zone argument, so that a row does not carry a bare true or false. The ZONE rows
// are the ones whose texts speak of flying through, a pocket or tubes; the SOLID ones are not
// zones.
constexpr bool SOLID = false;
constexpr bool ZONE = true;
}  // namespace

// Both rarity and level rise or stay level from row to row, so a new piece belongs where neither
// steps back.
const Table<PieceRec> PIECES = {
    {"foodie", piece("Foodie", 0, 1, SOLID, "ffd24a",
                     "A snack on a dot: +BITES every bounce (rarer = more).")},
    {"spring",
     piece("Trampoline", 0, 1, SOLID, "7af0d0", "Fires the customer straight back UP (+1 bite).")},
    {"refresh",
     piece("Refresh Peg", 0, 2, SOLID, "7ec96b", "Regrows every popped white dot at once.")},
    {"gold", piece("Gold Peg", 1, 3, SOLID, "f5b93d", "+3 bites and real GOLD for your diner.")},
    {"table", piece("Big Table", 1, 3, SOLID, "c88ae0", "A wide neon table: +4 bites per bounce.")},
    {"spice", piece("Chili Peg", 1, 4, SOLID, "ff5a4d", "+1 MULT for the customer that hits it.")},
    {"booster", piece("Speed Arrow", 1, 5, ZONE, "5fd4e8",
                      "Fly through it = launched upward at full speed (+1).")},
    {"ring", piece("x2 Ring", 2, 6, ZONE, "a98bff",
                   "Fly through it: the customer's MULT doubles (once each).")},
    {"lock",
     piece("Gate Switch", 2, 7, SOLID, "5fd4e8", "Hit it: the EXIT HOLES lock for 5 s (+1 bite).")},
    {"bomb", piece("Bomb Peg", 2, 8, SOLID, "ff8a3d",
                   "BOOM: +6 bites, blasts nearby customers and pops dots.")},
    {"magnet",
     piece("Magnet", 2, 9, SOLID, "e8e8f0", "Pulls nearby customers in (+2 bites on touch).")},
    {"hole", piece("Cash Hole", 2, 10, ZONE, "ffd24a",
                   "A pocket: the customer leaves with a bonus of all its bites x2.")},
    {"splitter",
     piece("Splitter", 3, 12, SOLID, "7af0d0", "Clones the customer once (2 at once!).")},
    {"portal",
     piece("Portal Pair", 3, 14, ZONE, "5fa8ff", "Two linked tubes: in one, out the other (+3).")},
};

// The last text is a tag of at most four characters and is not unique: "dot_plus" and "extra_ball"
// both use "+1", so tell mods apart by key. The second number climbs to 12 at "start_mult" and
// then drops to 9 for "tilt", so a row's place says nothing certain about it.
const Table<ModRec> MODS = {
    {"dot_plus", {"", "Juicy Dots", 0, 1, "White dots give +1 more bite.", "+1"}},
    {"wide_plate", {"", "Wide Plate", 0, 1, "Your plate is 25% wider.", "<->"}},
    {"sturdy", {"", "Sturdy Plate", 0, 2, "Your plate survives 8 more hits.", "HP"}},
    {"fast_regen", {"", "Quick Regrow", 0, 3, "Popped dots come back twice as fast.", "R2"}},
    {"bouncy", {"", "Bouncy Board", 0, 4, "Everything is 15% bouncier.", "BNC"}},
    {"food_plus", {"", "Chef's Kiss", 1, 5, "Every foodie gives +2 more bites.", "+2"}},
    {"gold_rush", {"", "Gold Rush", 1, 5, "+50% gold from the whole run.", "$$"}},
    {"ball_save",
     {"", "Exit Lock", 1, 6, "The exit holes stay locked for the first 6 s of each customer.",
      "LOCK"}},
    {"hole_plus", {"", "Golden Holes", 1, 7, "Every exit hole pays +1 x.", "x+1"}},
    {"extra_ball", {"", "+1 Customer", 2, 8, "One more customer every level.", "+1"}},
    {"glimmy", {"", "Glimmy Bite", 2, 10, "15% chance any bite counts double.", "777"}},
    {"start_mult", {"", "Appetiser", 2, 12, "Every customer starts at x2 MULT.", "x2"}},
    {"tilt", {"", "Nudge", 1, 9, "Swipe up anywhere to NUDGE the board (3 per level).", "NDG"}},
};

// Some curses pull against a mod: "short" narrows the plate that "wide_plate" widens, and "slow"
// delays the dots that "fast_regen" hurries.
const Table<CurseRec> CURSES = {
    {"heavy", {"", "HEAVY", "Gravity x1.35"}},
    {"stingy", {"", "STINGY", "White dots give no bites"}},
    {"wind", {"", "WINDY", "A side wind pushes customers"}},
    {"short", {"", "TINY PLATE", "Your plate is 35% narrower"}},
    {"slow", {"", "STALE", "Dots regrow 3x slower"}},
};

}  // namespace content
