// The quest board's tables. Goals read lifetime counters (starters, questlines, awards) or
// today's rise of a counter (dailies); the counters are listed with `Game::quest_counter`.
#include "game/content/Quests.h"

namespace content {

namespace {
// Shorthand for a reward led by coins, with gems and materials as optional extras. The coins
// argument has no default, so a reward without coins passes 0: gold(0, 10, 3) pays 10 gems and 3
// materials. The arguments are bare numbers and their order is easily mixed up: gold(80, 0, 1) is
// 80 coins and 1 material, not 1 gem.
Bundle gold(int64_t c, int64_t g = 0, int64_t m = 0) {
  return Bundle{.coins = c, .gems = g, .materials = m};
}
// The coinless counterpart of gold: gems(15, 2) pays 15 gems and 2 materials. A reward of
// materials alone is written as a Bundle in its row, as "first_upgrade" and "collector" do.
Bundle gems(int64_t g, int64_t m = 0) {
  return Bundle{.gems = g, .materials = m};
}
}  // namespace

// The first steps of a new restaurant, roughly in the order a new player meets them.
const Table<QuestRec> STARTER_QUESTS = {
    {"first_guests", {"", "Make 5 guests happy", "happy_guests", 5, gold(100)}},
    {"first_place", {"", "Place 3 tables or dishes", "placed", 3, gems(5)}},
    {"first_bounces", {"", "Bounce guests 150 times", "bounces", 150, gold(150)}},
    {"first_pot", {"", "Serve a dish from the Pot", "pot_serves", 1, gems(10)}},
    {"first_level", {"", "Reach account level 3", "account_level", 3, gems(15, 2)}},
    {"first_upgrade", {"", "Upgrade a card", "upgrades", 1, Bundle{.materials = 3}}},
    {"first_gold", {"", "Earn 2,000 gold", "gold_earned", 2000, gold(0, 10, 3)}},
    {"first_waves", {"", "Bank 5 waves", "waves", 5, gold(300)}},
};

// Endless ladders: tier n asks base x growth^(n-1) and pays n times the tier-1 reward.
const Table<QuestlineRec> QUESTLINES = {
    {"guests", {"", "Happy Guests", "happy_guests", 25, 2.0, gold(120, 2)}},
    {"bounces", {"", "Bounce Master", "bounces", 500, 2.0, gold(100, 1)}},
    {"gold", {"", "Gold Hoarder", "gold_earned", 5000, 2.5, gold(0, 5, 1)}},
    {"pot", {"", "Pot Luck", "pot_serves", 5, 2.0, gold(80, 0, 1)}},
    {"upgrades", {"", "Sharp Knives", "upgrades", 3, 2.0, gold(0, 3, 2)}},
    {"arcade", {"", "Arcade Regular", "minigames", 5, 2.0, gold(150, 3)}},
    {"story", {"", "Story Road", "story_cleared", 3, 2.0, gold(200, 5)}},
};

// Basic dailies first (every day for everyone), then the ones a mode's unlock opens.
const Table<QuestRec> DAILY_QUESTS = {
    {"d_guests", {"", "Make 20 guests happy", "happy_guests", 20, gold(150)}},
    {"d_bounces", {"", "Bounce guests 300 times", "bounces", 300, gold(100, 2)}},
    {"d_gold", {"", "Earn 1,500 gold", "gold_earned", 1500, gems(3)}},
    {"d_waves", {"", "Bank 3 waves", "waves", 3, gold(120, 0, 1)}},
    {"d_pot", {"", "Serve the Pot twice", "pot_serves", 2, gold(80, 0, 1), "pot"}},
    {"d_upgrade", {"", "Upgrade 2 cards", "upgrades", 2, gold(0, 3, 1), "gacha"}},
    {"d_arcade", {"", "Play 3 minigames", "minigames", 3, gold(150, 2), "memory"}},
    {"d_story", {"", "Win a Story Road level", "adv_wins", 1, gold(200, 4), "adventure"}},
};

const Table<AchievementRec> ACHIEVEMENTS = {
    {"first_smile",
     {"", "First Smile", "Make your first guest happy", "happy_guests", 1, gold(50)}},
    {"full_house", {"", "Full House", "Make 100 guests happy", "happy_guests", 100, gold(500)}},
    {"crowd_pleaser",
     {"", "Crowd Pleaser", "Make 1,000 guests happy", "happy_guests", 1000, gems(30, 5)}},
    {"pinball", {"", "Pinball Wizard", "Bounce guests 5,000 times", "bounces", 5000, gems(20)}},
    {"on_a_roll",
     {"", "On a Roll", "Reach a streak of 50 happy guests", "best_streak", 50, gems(20)}},
    {"money_bags", {"", "Money Bags", "Earn 50,000 gold", "gold_earned", 50000, gems(25)}},
    {"collector",
     {"", "Collector", "Own 10 different cards", "cards_owned", 10, Bundle{.materials = 10}}},
    {"sharp_chef", {"", "Sharp Chef", "Upgrade cards 10 times", "upgrades", 10, gems(15, 3)}},
    {"seasoned", {"", "Seasoned Chef", "Reach account level 10", "account_level", 10, gems(50)}},
    {"road_tripper",
     {"", "Road Tripper", "Clear 5 Story Road levels", "story_cleared", 5, gems(30)}},
    {"arcade_fan", {"", "Arcade Fan", "Play 25 minigames", "minigames", 25, gems(20)}},
    {"giant_appetite",
     {"", "Giant Appetite", "Satisfy a boss at your Dinner", "bosses_fed", 1, gems(40), true}},
    {"pot_whisperer",
     {"", "Pot Whisperer", "Serve the Pot 100 times", "pot_serves", 100, gems(50, 10), true}},
    {"regular", {"", "Regular", "Meet 8 kinds of guests", "guests_met", 8, gems(25), true}},
};

}  // namespace content
