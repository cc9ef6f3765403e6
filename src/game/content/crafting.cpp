// Crafting content: the kitchen's recipes, the dream dishes and their quests, and the restaurant's
// permanent upgrades. Prices are chosen so each recipe costs a little more than the dishes it
// eats would fetch, and so the first levels of an upgrade arrive within a session of play.
#include "game/content/Content.h"

namespace content {

namespace {
RecipeRec recipe(std::vector<std::pair<std::string, int64_t>> cards, int64_t coins,
                 int64_t materials = 0, int64_t essence = 0) {
  RecipeRec r;
  r.cards = std::move(cards);
  r.coins = coins;
  r.materials = materials;
  r.essence = essence;
  return r;
}
}  // namespace

// Each recipe climbs one or two rarities. "melly" is a pure swap of three bananas (no price
// beyond the cards) and "avoca" is bought with resources alone (no cards).
const Table<RecipeRec> RECIPES = {
    {"pizzo", recipe({{"burgz", 2}, {"eggo", 1}}, 300)},
    {"sushio", recipe({{"sippy", 2}, {"nana", 1}}, 300)},
    {"melly", recipe({{"nana", 3}}, 0)},
    {"avoca", recipe({}, 800, 1)},
    {"steaky", recipe({{"skewy", 2}, {"burgz", 2}}, 1200, 2)},
    {"boba", recipe({{"sippy", 3}, {"melly", 1}}, 1000, 1)},
    {"ramo", recipe({{"steaky", 1}, {"eggo", 3}}, 4000, 5, 1)},
    {"macaro", recipe({{"cuppy", 3}, {"donette", 2}}, 3500, 4)},
    {"lobsto", recipe({{"crabby", 2}, {"shrimpo", 1}}, 12000, 10, 3)},
    {"currio", recipe({{"ramo", 1}, {"pizzo", 2}}, 15000, 12, 4)},
};

// Quest counters: "bounces" and "gold_earned" are award statistics, "adventure" counts Story
// Road levels cleared, "codex" the guest types logged.
const Table<DreamRec> DREAM_QUESTS = {
    {"souffla", {"", "Serve 5,000 bounces on the Dinner", "bounces", 5000, 20000, 10, 0}},
    {"wagyo", {"", "Clear 25 Story Road levels", "adventure", 25, 0, 0, 10}},
    {"dragofruit", {"", "Log 10 guest types in the Codex", "codex", 10, 0, 0, 0}},
};

// The keys are the ones the Dinner, the line and the Pot read (see Game_dinner.cpp,
// GameDinnerPlay.cpp, GameDinnerAdventure.cpp and Game_timers.cpp).
const Table<RestoUpRec> RESTO_UPS = {
    {"size",
     {"", "Bigger Dining Room",
      "One more guest on the board at once for every level (15 at most in all).", 800, 1, 1.6}},
    {"speed",
     {"", "Faster Service",
      "Guests arrive and idle service seats them 10%% faster for every level.", 600, 1, 1.6}},
    {"income",
     {"", "Better Prices", "+10%% gold from every guest who leaves, for every level.", 1000, 2,
      1.6}},
    {"pot", {"", "Bigger Pot", "The Pot holds one more serving for every level.", 500, 1, 1.55}},
    {"pot_speed", {"", "Hotter Stove", "The Pot cooks 15%% faster for every level.", 700, 1, 1.55}},
};

}  // namespace content
