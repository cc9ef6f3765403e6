// The quest board's rules on the singleton: the day, the gift, claims, counters and the save.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Clock.h"
#include "game/GameFixture.h"
#include "game/SaveCodec.h"

namespace {

// Unix seconds of the local midnight that starts the day after `t` (the manual clock is UTC).
double next_midnight(double t) {
  return std::floor(t / 86400.0) * 86400.0 + 86400.0;
}

class QuestRules : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g = make();
  }
  void TearDown() override {
    g.reset();
    GameTest::TearDown();
  }
  void at(double unix) { eng::clock().set_unix(unix); }
  void next_day() { at(next_midnight(eng::clock().unix_seconds()) + 3600.0); }
  std::unique_ptr<Game> g;
};

TEST_F(QuestRules, LocalDayCountsCalendarDays) {
  struct Case {
    double unix;
    int64_t day;
  } cases[] = {{0, 0},
               {86399, 0},
               {11016 * 86400.0 + 43200, 11016},  // 2000-02-29, noon
               {11017 * 86400.0, 11017},          // 2000-03-01, midnight
               {20088 * 86400.0 + 86399, 20088},  // 2024-12-31, 23:59:59
               {20089 * 86400.0, 20089},          // 2025-01-01
               {1'800'000'000, 20833}};
  for (const Case& c : cases) {
    at(c.unix);
    EXPECT_EQ(eng::clock().local_day(), c.day) << c.unix;
  }
}

TEST_F(QuestRules, GiftPaysWhatItSaysPerStreak) {
  struct Case {
    int64_t streak, gold, gems, mats;
  } cases[] = {{1, 50, 5, 1}, {2, 100, 10, 2}, {3, 150, 15, 2}, {4, 200, 20, 3}};
  for (const Case& c : cases) {
    Bundle b = Game::gift_for(c.streak);
    EXPECT_EQ(b.coins, c.gold) << c.streak;
    EXPECT_EQ(b.gems, c.gems) << c.streak;
    EXPECT_EQ(b.materials, c.mats) << c.streak;
  }
  // Claimed on four days running, the fourth gift is the streak-4 one.
  for (int day = 1; day <= 4; ++day) {
    EXPECT_EQ(g->gift_streak(), day);
    const int64_t coins = g->coins, gems = g->gems, mats = g->materials;
    ASSERT_TRUE(g->gift_claim());
    EXPECT_EQ(g->coins - coins, 50 * day);
    EXPECT_EQ(g->gems - gems, 5 * day);
    EXPECT_EQ(g->materials - mats, 1 + day / 2);
    next_day();
  }
  // A day without the gift starts the streak again; it never passes the cap.
  next_day();
  EXPECT_EQ(g->gift_streak(), 1);
  for (int i = 0; i < 12; ++i, next_day()) ASSERT_TRUE(g->gift_claim());
  EXPECT_EQ(g->gift_streak(), Game::GIFT_STREAK_CAP);
}

TEST_F(QuestRules, EveryClaimRefusesASecondOneAndSavesOnce) {
  g->stats["happy_guests"] = 100000;
  g->stats["bounces"] = 100000;
  g->ach_bump("happy_guests", 50);  // today's dailies count from today's bumps only
  for (const std::string& k : Game::DAILY_GAMES) g->quest_note_game(k);
  const std::string starter = Game::STARTER_QUESTS.row(0).id;
  const std::string line = "guests";
  const std::string daily = "d_guests";
  const std::string ach = "first_smile";
  struct Claim {
    const char* name;
    std::function<bool()> run;
  } claims[] = {
      {"starter", [&] { return g->starter_claim(starter); }},
      {"gift", [&] { return g->gift_claim(); }},
      {"daily", [&] { return g->quest_claim(daily); }},
      {"allgames", [&] { return g->daily_allgames_claim(); }},
      {"ach", [&] { return g->ach_claim(ach); }},
  };
  for (const Claim& c : claims) {
    const int64_t saves = g->saves_written();
    int emits = 0;
    auto conn = g->state_changed.connect([&] { ++emits; });
    EXPECT_TRUE(c.run()) << c.name;
    EXPECT_EQ(g->saves_written(), saves + 1) << c.name;
    EXPECT_EQ(emits, 1) << c.name;
    const GameState before = g->state();
    EXPECT_FALSE(c.run()) << c.name << " claimed twice";
    EXPECT_TRUE(g->state() == before) << c.name;
    g->state_changed.disconnect(conn);
  }
  // A questline is claimed tier by tier: the same tier never twice.
  const int64_t tier = g->qline_tier(line);
  EXPECT_TRUE(g->qline_claim(line));
  EXPECT_EQ(g->qline_tier(line), tier + 1);
  EXPECT_EQ(g->badge_count(), 1);
  // Unknown keys are refused.
  EXPECT_FALSE(g->starter_claim("nope"));
  EXPECT_FALSE(g->qline_claim("nope"));
  EXPECT_FALSE(g->quest_claim("nope"));
  EXPECT_FALSE(g->ach_claim("nope"));
}

TEST_F(QuestRules, TheDayRollsOverAtTheMidnightTheCountdownNames) {
  const double midnight = next_midnight(T0);
  at(midnight - 30);
  EXPECT_EQ(eng::clock().seconds_to_midnight(), 30);
  g->ach_bump("happy_guests", 25);
  ASSERT_GE(g->daily_progress("d_guests"), 20);
  const int64_t day = g->_today();
  at(midnight - 1);
  EXPECT_EQ(g->_today(), day);
  at(midnight);
  EXPECT_EQ(eng::clock().seconds_to_midnight(), 86400);
  EXPECT_EQ(g->_today(), day + 1);
  // Yesterday's finished quest cannot be claimed today.
  const int64_t coins = g->coins;
  EXPECT_EQ(g->daily_progress("d_guests"), 0);
  EXPECT_FALSE(g->quest_claim("d_guests"));
  EXPECT_EQ(g->coins, coins);
}

TEST_F(QuestRules, AClockSetBackGrantsNothingTwice) {
  ASSERT_TRUE(g->gift_claim());
  next_day();
  ASSERT_TRUE(g->gift_claim());
  at(T0);  // back to yesterday
  EXPECT_FALSE(g->gift_claim());
  EXPECT_EQ(g->daily.streak, 2);
  // A record stamped far in the future (an edited save) does not lock the board for good.
  g->daily.day = g->_today() + 400;
  g->daily_allgames_claimed = g->_today() + 400;
  g->_ensure_daily();
  EXPECT_EQ(g->daily.day, g->_today());
  EXPECT_FALSE(g->daily_allgames_claimed_today());
  EXPECT_TRUE(g->gift_claim());
}

TEST_F(QuestRules, ProgressPastTheNeedIsReadyOnce) {
  g->ach_bump("bounces", 5000);
  EXPECT_EQ(g->daily_progress("d_bounces"), 5000);
  const auto& first = Game::STARTER_QUESTS["first_bounces"];
  EXPECT_TRUE(g->starter_ready(first));
  EXPECT_TRUE(g->ach_ready("pinball"));
  EXPECT_TRUE(g->quest_claim("d_bounces"));
  EXPECT_FALSE(g->quest_claim("d_bounces"));
}

TEST_F(QuestRules, QuestlineGoalsGrowAndRewardsScaleWithTheTier) {
  const auto& l = Game::QUESTLINES["guests"];
  EXPECT_EQ(g->qline_goal("guests"), l.base);
  EXPECT_FALSE(g->qline_ready("guests"));
  g->stats["happy_guests"] = l.base;
  ASSERT_TRUE(g->qline_claim("guests"));
  EXPECT_EQ(g->qline_goal("guests"), sat::grow(l.base, l.growth, 1));
  EXPECT_EQ(g->qline_reward("guests").coins, 2 * l.reward.coins);
  EXPECT_EQ(g->qline_reward_text("guests").rfind("Tier 2 reward: ", 0), 0u);
  // A hand-edited tier far up the ladder saturates instead of wrapping.
  g->quest_tier["guests"] = 1000;
  EXPECT_EQ(g->qline_goal("guests"), Game::CURRENCY_CAP);
  EXPECT_FALSE(g->qline_claim("guests"));
}

TEST_F(QuestRules, DailyListsAndAdvancedUnlocks) {
  const auto basic = g->daily_defs(false);
  const auto hub = g->quest_defs();
  ASSERT_EQ(basic.size(), hub.size());
  for (size_t i = 0; i < basic.size(); ++i) EXPECT_EQ(basic[i].id, hub[i].id);
  for (const auto& q : basic) EXPECT_TRUE(q.mode.empty()) << q.id;
  g->account_level = 1;
  EXPECT_TRUE(g->daily_defs(true).empty());
  g->ach_bump("pot_serves", 5);
  EXPECT_FALSE(g->quest_claim("d_pot"));  // its mode is still locked
  g->account_level = Game::MAX_LEVEL;
  EXPECT_FALSE(g->daily_defs(true).empty());
  EXPECT_TRUE(g->quest_claim("d_pot"));
}

TEST_F(QuestRules, BadgesAddOnePercentOfDishPowerEach) {
  const std::string dish = Game::DISHES.row(0).id;
  g->owned[dish] = 1;
  g->card_lvl[dish] = 40;
  const int base = g->power_of(dish);
  int n = 0;
  for (const auto& row : Game::ACHIEVEMENTS) {
    g->ach_claimed.insert(row.id);
    ++n;
  }
  g->ach_claimed.insert("not_an_award");  // a hand-edited key is no badge
  EXPECT_EQ(g->badge_count(), n);
  EXPECT_EQ(g->power_of(dish), static_cast<int>(std::lround(base * (1.0 + n / 100.0))));
}

TEST_F(QuestRules, CountersAreFedWhereTheThingHappens) {
  g->streak_hit();
  EXPECT_EQ(g->quest_counter("happy_guests"), 1);
  EXPECT_EQ(g->daily_progress("d_guests"), 1);
  g->account_level = Game::MAX_LEVEL;
  ASSERT_TRUE(g->arcade_use("memory"));
  EXPECT_EQ(g->quest_counter("minigames"), 1);
  EXPECT_EQ(g->daily_allgames_progress(), 1);
  g->cust_seen = {"a", "b"};
  EXPECT_EQ(g->quest_counter("guests_met"), 2);
  g->adventure_level = 4;
  EXPECT_EQ(g->quest_counter("story_cleared"), 3);
}

TEST_F(QuestRules, SaveStaysFlatOver400Days) {
  g = std::make_unique<Game>();  // in memory: the encoded state is what is measured
  size_t early = 0;
  for (int day = 1; day <= 400; ++day) {
    g->gift_claim();
    g->ach_bump("bounces", 400);
    g->ach_bump("happy_guests", 30);
    g->ach_bump("gold_earned", 2000);
    for (const std::string& k : Game::DAILY_GAMES) g->quest_note_game(k);
    for (const auto& q : g->quest_defs()) g->quest_claim(q.id);
    g->daily_allgames_claim();
    g->new_item_queue.clear();  // the shell empties it as it reveals the cards
    const size_t size = SaveCodec::encode(g->state(), 0).size();
    // Early on the random tables still join the collection; after that only digits grow.
    if (day == 100) early = size;
    if (day > 100) {
      EXPECT_LE(size, early + 48) << "day " << day;
    }
    next_day();
  }
}

TEST_F(QuestRules, SaveKeepsTheBoardAndOldOrOddSavesLoad) {
  g->starter_claimed = {"first_guests"};
  g->quest_tier["guests"] = 3;
  g->ach_claimed = {"first_smile"};
  g->gift_claim();
  g->ach_bump("bounces", 7);
  g->quest_note_game("memory");
  GameState back;
  ASSERT_EQ(SaveCodec::decode(SaveCodec::encode(g->state(), 0), back), DecodeResult::Ok);
  EXPECT_TRUE(back == g->state());

  // A save from before the board: its fields keep their defaults.
  const std::string old = R"({"game":"glimmy-pot","version":1,"state":{"coins":77}})";
  GameState s;
  ASSERT_EQ(SaveCodec::decode(old, s), DecodeResult::Ok);
  EXPECT_EQ(s.coins, 77);
  EXPECT_TRUE(s.ach_claimed.empty());
  EXPECT_EQ(s.daily.streak, 1);
  EXPECT_EQ(s.daily.day, 0);

  // Hand-edited numbers are clamped into range.
  const std::string odd =
      R"({"game":"glimmy-pot","version":1,"state":{"quest_tier":{"guests":-5,"bounces":1e30},)"
      R"("daily":{"day":-3,"streak":999,"progress":{"d_guests":-8}}}})";
  ASSERT_EQ(SaveCodec::decode(odd, s), DecodeResult::Ok);
  EXPECT_EQ(s.quest_tier["guests"], 0);
  EXPECT_EQ(s.quest_tier["bounces"], 1000);
  EXPECT_EQ(s.daily.day, 0);
  EXPECT_EQ(s.daily.streak, Game::GIFT_STREAK_CAP);
  EXPECT_EQ(s.daily.progress["d_guests"], 0);
}

}  // namespace
