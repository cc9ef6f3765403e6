// The gear catalogue. The pictures are the kitchen tools of the utensil shelf: the workshop
// forges heavier, enchanted copies of them.
#include "game/content/Gear.h"

namespace content {

// The fourth text of a row is a key of BUFFS below, so a row with a new key there needs a BUFFS
// row too. The pictures are named after kind ids in kitchen.cpp ("thermo" gives ut_thermo.svg), so
// renaming a picture there means changing its path here as well. Neither number falls from one row
// to the next.
const Table<GearRec> GEAR = {
    {"whisk", {"", "Wobbly Whisk", "E", "gold", "assets/objects/ut_whisk.svg", 2, 1}},
    {"spatula", {"", "Trusty Spatula", "E", "xp", "assets/objects/ut_spatula.svg", 2, 1}},
    {"ladle", {"", "Lucky Ladle", "D", "pot", "assets/objects/ut_ladle.svg", 3, 1}},
    {"tongs", {"", "Quick Tongs", "D", "line", "assets/objects/ut_tongs.svg", 3, 1}},
    {"rollingpin",
     {"", "Rolling Pin of Plenty", "C", "gold", "assets/objects/ut_rollingpin.svg", 4, 2}},
    {"skillet", {"", "Hot Skillet", "C", "forge", "assets/objects/ut_skillet.svg", 5, 2}},
    {"cleaver", {"", "Keen Cleaver", "B", "xp", "assets/objects/ut_cleaver.svg", 6, 2}},
    {"saucepan", {"", "Simmer Pan", "B", "pot", "assets/objects/ut_saucepan.svg", 6, 2}},
    {"chefknife", {"", "Chef's Blade", "A", "gold", "assets/objects/ut_chefknife.svg", 8, 3}},
    {"thermo", {"", "Perfect Thermometer", "A", "line", "assets/objects/ut_thermo.svg", 8, 3}},
    {"mortar", {"", "Grand Mortar", "S", "forge", "assets/objects/ut_mortar.svg", 12, 4}},
    {"mandoline", {"", "Royal Mandoline", "SS", "gold", "assets/objects/ut_mandoline.svg", 15, 5}},
};

// Texts are printf formats: %d takes one int and %% prints a single percent sign, so 10 turns the
// "xp" text into "+10% experience".
const Table<BuffRec> BUFFS = {
    {"gold", {"", "+%d%% gold from guests at the exits"}},
    {"xp", {"", "+%d%% experience"}},
    {"pot", {"", "+%d%% pot cooking speed"}},
    {"line", {"", "+%d%% faster guest arrivals"}},
    {"forge", {"", "+%d%% workshop forge speed"}},
};

// Each gap is one wider than the last: +2, +3, +4, +5.
const std::vector<int64_t> GEAR_LVL_STEPS = {1, 3, 6, 10, 15};

}  // namespace content
