// The food chest tiers, from the most common to the rarest. Each tier gives gold, a dish card of
// its rarity and, higher up, gems and materials; the weights add up to 100.
#include "game/content/Chests.h"

#include "game/content/Builders.h"

namespace content {

namespace {
ChestTierRec tier(const char* name, const char* color, const char* art, int w, int64_t gold,
                  int64_t gems, int64_t mats, const char* dish) {
  ChestTierRec r;
  r.name = name;
  r.color = C(color);
  r.art = art;
  r.w = w;
  r.gold = gold;
  r.gems = gems;
  r.mats = mats;
  r.dish = dish;
  return r;
}
}  // namespace

const Table<ChestTierRec> CHEST_TIERS = {
    {"common", tier("COMMON", "c9b38e", "assets/ui/chest_common.svg", 50, 150, 0, 0, "D")},
    {"tasty", tier("TASTY", "7ec96b", "assets/ui/chest_tasty.svg", 25, 300, 5, 0, "C")},
    {"gourmet", tier("GOURMET", "5fb4f0", "assets/ui/chest_gourmet.svg", 12, 500, 10, 2, "B")},
    {"deluxe", tier("DELUXE", "c88ae0", "assets/ui/chest_deluxe.svg", 8, 800, 20, 4, "A")},
    {"legendary",
     tier("LEGENDARY", "f5c542", "assets/ui/chest_legendary.svg", 4, 1500, 50, 8, "S")},
    {"souvlaki",
     tier("SUPER SOUVLAKI", "ff5a4d", "assets/ui/chest_souvlaki.svg", 1, 3000, 150, 15, "SS")},
};

}  // namespace content
