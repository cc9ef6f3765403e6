// The quest board and the daily hub on a live tree: tabs, rows, claim keys and rebuilds.
#include <gtest/gtest.h>

#include <string>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/AchievementsScreen.h"
#include "screens/DailyScreen.h"
#include "screens/QuestRow.h"

namespace {

// 00:00:00 UTC (the manual clock's local time) of a day.
constexpr double MIDNIGHT = 20833.0 * 86400.0;

// Fixture with one Game and at most one screen, both nodes under the tree's root and held here as
// raw pointers. The lookup helpers go through `screen`, so open() has to run before any of them.
struct Board : testing::Test {
  eng::SceneTree tree;
  Game* game = nullptr;
  eng::Control* screen = nullptr;

  void SetUp() override {
    // Clock, seed and canvas are set before the Game is added, so whatever it reads on creation is
    // already fixed. At 10:00 there are fourteen hours to midnight, so the day changes only in
    // tests that move the clock.
    eng::clock().set_manual(MIDNIGHT + 10 * 3600);
    eng::global_rng().set_seed(3);
    tree.set_canvas_size({1080, 1920});
    game = tree.root()->add<Game>();
  }
  // The clock is global, so real time is restored or the manual time would leak into later tests.
  void TearDown() override { eng::clock().set_real(); }

  // Replaces the current screen with a new one and runs a frame. Freeing the old screen
  // invalidates every row or button pointer taken from it, so tests look nodes up again after each
  // call. board_tab is written before the screen is added, as that field tells the board which tab
  // to show.
  template <class S = AchievementsScreen>
  S* open(const std::string& tab = "quests") {
    if (screen) screen->free_now();
    game->board_tab = tab;
    auto* s = tree.root()->add<S>(*game);
    screen = s;
    frames(1);
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves before the tree, by the same step, so the frame that crosses midnight
      // already sees the new day. 60 calls make one second.
      eng::clock().advance(1.0 / 60.0);
      tree.iteration(1.0 / 60.0);
    }
  }
  eng::Node* list() const { return screen->find_child("List", true); }
  // Null when the list has no such row; tests use this to check that a row has gone.
  eng::Node* row(const std::string& name) const { return list()->find_child(name); }
  std::string text_of(eng::Node* n, const std::string& label) const {
    auto* l = n ? dynamic_cast<eng::Label*>(n->find_child(label, true)) : nullptr;
    return l ? l->text() : "<none>";
  }
  eng::Button* claim(const std::string& name) const {
    eng::Node* r = row(name);
    return r ? dynamic_cast<eng::Button*>(r->find_child("Claim", true)) : nullptr;
  }
  std::string key_of(const std::string& name) const {
    eng::Button* b = claim(name);
    return b ? b->text() : "<none>";
  }
  std::string heading() const { return text_of(screen, "Heading"); }
  std::string subtitle() const { return text_of(screen, "Subtitle"); }
  /// Names of the list's children with the captions of its dividers, in order.
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    // A divider adds its caption and any other child its node name, so one vector shows both the
    // sections and the rows at their list positions.
    for (const auto& c : list()->children())
      out.push_back(c->name() == "Divider" ? text_of(c.get(), "Caption") : c->name());
    return out;
  }
};

TEST_F(Board, OpensOnTheBoardTabAndAnUnknownTabShowsQuests) {
  struct Case {
    const char* tab;
    const char* heading;
    const char* first_row;
  } cases[] = {{"quests", "Quests", "Row_first_guests"},
               {"daily", "Daily Quests", "Gift"},
               {"achievements", "Achievements", "Ach_first_smile"},
               {"bogus", "Quests", "Row_first_guests"},
               {"", "Quests", "Row_first_guests"}};
  for (const Case& c : cases) {
    auto* s = open(c.tab);
    EXPECT_EQ(heading(), c.heading) << c.tab;
    EXPECT_EQ(order().front(), c.first_row) << c.tab;
    EXPECT_EQ(game->board_tab, c.tab) << "the screen leaves an unknown tab as it was";
    EXPECT_NE(s->tab(), "bogus");
  }
  // A tab press switches the heading, the list and the hand-off field.
  open("quests");
  auto* tab = dynamic_cast<eng::Button*>(screen->find_child("Tab_daily", true));
  ASSERT_TRUE(tab);
  // No frame runs between the press and the checks, so the tab has to switch inside the signal
  // handler, unlike a claim, whose rebuild comes later.
  tab->pressed.emit();
  EXPECT_EQ(game->board_tab, "daily");
  EXPECT_EQ(heading(), "Daily Quests");
  EXPECT_EQ(order().front(), "Gift");
}

// Hours and minutes are rounded down: 30 s left reads 0h 0m, and 3661 s reads 1h 1m. On midnight
// itself the whole new day is left, 86400 s, so the text is 24h 0m and not 0h 0m.
TEST_F(Board, CountdownAroundMidnight) {
  struct Case {
    double at;
    const char* text;
  } cases[] = {{MIDNIGHT + 86400 - 30, "Resets in 0h 0m"},
               {MIDNIGHT + 86400, "Resets in 24h 0m"},
               {MIDNIGHT + 86400 - 3600 - 61, "Resets in 1h 1m"}};
  for (const Case& c : cases) {
    eng::clock().set_unix(c.at);
    open("daily");
    EXPECT_EQ(subtitle(), c.text);
  }
}

TEST_F(Board, GiftRowStatesTheStreaksGift) {
  // Brings the daily record to today first; a streak set on an outdated record could be changed by
  // the roll-over when the screen opens.
  game->_ensure_daily();
  game->daily.streak = 3;
  open("daily");
  EXPECT_EQ(text_of(row("Gift"), "Title"), "Login Gift \u00b7 Day 3 streak");
  // Streak 3 gives 50 * 3 gold, 5 * 3 gems and 1 + 3 / 2 = 2 materials, the division dropping the
  // remainder.
  EXPECT_EQ(text_of(row("Gift"), "Desc"), "150 gold, 15 gems, 2 materials");
  EXPECT_EQ(key_of("Gift"), "CLAIM");
  const int64_t coins = game->coins;
  claim("Gift")->pressed.emit();
  frames(1);
  EXPECT_EQ(game->coins - coins, 150);
  EXPECT_EQ(key_of("Gift"), "done");
  EXPECT_TRUE(dynamic_cast<QuestRow*>(row("Gift"))->finished());
}

// The counter may run past the goal, but the caption stops at it: 45 guests against a need of 20
// reads 20 / 20. The bounces quest got no progress, so its key is disabled.
TEST_F(Board, DailyProgressPastTheNeedShowsNeedOverNeedAndClaim) {
  game->ach_bump("happy_guests", 45);
  open("daily");
  eng::Node* r = row("Daily_d_guests");
  ASSERT_TRUE(r);
  EXPECT_EQ(text_of(r, "Caption"), "20 / 20");
  EXPECT_EQ(key_of("Daily_d_guests"), "CLAIM");
  EXPECT_EQ(key_of("Daily_d_bounces"), "\u2026");
  EXPECT_TRUE(claim("Daily_d_bounces")->disabled());
}

TEST_F(Board, HiddenAwardIsMaskedUntilReady) {
  open("achievements");
  EXPECT_EQ(text_of(row("Ach_giant_appetite"), "Title"), "??? Hidden");
  EXPECT_EQ(text_of(row("Ach_giant_appetite"), "Desc"), "Keep playing to discover it\u2026");
  EXPECT_EQ(key_of("Ach_giant_appetite"), "\u2026");
  game->ach_bump("bosses_fed");
  // Reopened so that the rows are built from the new counter; the expected name and description
  // come from the table, so rewording an award does not break the test.
  open("achievements");
  const auto& a = Game::ACHIEVEMENTS["giant_appetite"];
  EXPECT_EQ(text_of(row("Ach_giant_appetite"), "Title"), a.name);
  EXPECT_EQ(text_of(row("Ach_giant_appetite"), "Desc"),
            a.desc + " \u2192 " + game->ach_reward_text("giant_appetite"));
  EXPECT_EQ(key_of("Ach_giant_appetite"), "CLAIM");
  claim("Ach_giant_appetite")->pressed.emit();
  frames(1);
  EXPECT_EQ(key_of("Ach_giant_appetite"), "done");
  EXPECT_EQ(subtitle(), "Badges earned: 1  (+1% ATK)");
}

TEST_F(Board, QuestsTabSectionsFollowTheClaims) {
  open("quests");
  std::vector<std::string> o = order();
  EXPECT_NE(std::find(o.begin(), o.end(), "\u2014 Ongoing Questlines \u2014"), o.end());
  EXPECT_EQ(std::find(o.begin(), o.end(), "\u2014 Completed Quests \u2014"), o.end());
  // Marks every starter quest as claimed without paying rewards, which leaves only questlines and
  // completed quests to list.
  for (const auto& q : Game::STARTER_QUESTS) game->starter_claimed.insert(q.id);
  open("quests");
  o = order();
  EXPECT_EQ(o.front(), "Line_" + Game::QUESTLINES.row(0).id) << "no divider before the lines";
  EXPECT_EQ(std::find(o.begin(), o.end(), "\u2014 Ongoing Questlines \u2014"), o.end());
  // With no divider in front, the questlines fill indexes 0 to size - 1, so the next section's
  // divider sits exactly at index size.
  EXPECT_EQ(o[Game::QUESTLINES.size()], "\u2014 Completed Quests \u2014");
  EXPECT_EQ(o.back(), "Done_" + Game::STARTER_QUESTS.row(Game::STARTER_QUESTS.size() - 1).id);
  EXPECT_EQ(key_of(o.back()), "done");
}

TEST_F(Board, WithoutAdvancedQuestsGrandSlamFollowsTheBasics) {
  game->account_level = 1;
  open("daily");
  std::vector<std::string> o = order();
  const size_t basics = game->daily_defs(false).size();
  // Index 0 is the gift and 1 this divider; the basic quests start at 2, so the next divider is at
  // 2 + basics. At level 1 no advanced quest is unlocked and Grand Slam takes that place; at the
  // top level the advanced section does.
  ASSERT_EQ(o[1], "\u2014 Basic Quests \u2014");
  EXPECT_EQ(o[2 + basics], "\u2014 Grand Slam \u2014");
  EXPECT_EQ(o.back(), "AllGames");
  game->account_level = Game::MAX_LEVEL;
  open("daily");
  EXPECT_EQ(order()[2 + basics], "\u2014 Advanced (unlocked content) \u2014");
}

TEST_F(Board, AClaimRebuildsAfterItsHandlerAndPaysOnce) {
  game->stats["happy_guests"] = 5;
  open("quests");
  eng::Button* b = claim("Row_first_guests");
  ASSERT_TRUE(b);
  const int64_t coins = game->coins;
  b->pressed.emit();
  b->pressed.emit();  // a second press before the rebuild: the singleton refuses it
  // The same pointer is still in the list, so the button outlives its own signal and the second
  // press above reached a live node. Rebuilding inside the handler would free it while it is
  // emitting.
  EXPECT_EQ(claim("Row_first_guests"), b) << "the list is rebuilt after the handler";
  frames(1);
  EXPECT_EQ(game->coins - coins, Game::STARTER_QUESTS["first_guests"].reward.coins);
  EXPECT_EQ(row("Row_first_guests"), nullptr);
  EXPECT_EQ(key_of("Done_first_guests"), "done");
  // The questline of the same counter offers its next tier after a claim.
  game->stats["happy_guests"] = 1000;
  open("quests");
  claim("Line_guests")->pressed.emit();
  frames(1);
  EXPECT_EQ(text_of(row("Line_guests"), "Title"), "Happy Guests \u00b7 Tier 2");
}

TEST_F(Board, DoubleClaimsAreRefusedAcrossMidnightWithTheBoardOpen) {
  // Twenty seconds before midnight, with 25 guests against a need of 20 and every daily game
  // noted, so both the quest and the grand prize are claimable today.
  eng::clock().set_unix(MIDNIGHT + 86400 - 20);
  game->ach_bump("happy_guests", 25);
  for (const std::string& k : Game::DAILY_GAMES) game->quest_note_game(k);
  open("daily");
  ASSERT_EQ(key_of("Daily_d_guests"), "CLAIM");
  ASSERT_EQ(key_of("AllGames"), "CLAIM");
  claim("Gift")->pressed.emit();
  claim("AllGames")->pressed.emit();
  frames(1);
  EXPECT_EQ(key_of("AllGames"), "done");
  // Taken after the frame that rebuilt the list, so these point at the current rows. They stay
  // usable past midnight because the open board is not rebuilt by the day change itself.
  eng::Button* stale = claim("Daily_d_guests");
  eng::Button* stale_slam = claim("AllGames");
  frames(30 * 60);  // half a minute: the day rolls over while the board stays open
  ASSERT_EQ(game->_today(), static_cast<int64_t>(MIDNIGHT / 86400) + 1);
  // A copy of the whole state, so both coins and owned items can be compared after the refused
  // presses.
  const GameState before = game->state();
  stale->pressed.emit();       // yesterday's finished quest
  stale_slam->pressed.emit();  // yesterday's prize, nothing played today
  frames(1);
  EXPECT_EQ(game->coins, before.coins);
  EXPECT_EQ(game->owned, before.owned);
  EXPECT_EQ(claim("Daily_d_guests"), stale) << "a refused claim leaves the row as it was";
  // Today's gift is new: it pays once, with the streak grown.
  EXPECT_TRUE(game->gift_claim());
  EXPECT_FALSE(game->gift_claim());
  // Yesterday's gift was claimed at streak 1, so today's claim makes it 2.
  EXPECT_EQ(game->daily.streak, 2);
  open("daily");
  EXPECT_EQ(key_of("AllGames"), "\u2026");
}

TEST_F(Board, FinishedRowsPulseAndSparkleOpenRowsStayStill) {
  game->stats["happy_guests"] = 1;
  ASSERT_TRUE(game->ach_claim("first_smile"));
  open("achievements");
  auto* done = dynamic_cast<QuestRow*>(row("Ach_first_smile"));
  auto* open_row = dynamic_cast<QuestRow*>(row("Ach_full_house"));
  ASSERT_TRUE(done && open_row);
  EXPECT_TRUE(done->finished());
  EXPECT_FALSE(open_row->finished());
  auto* stamp = dynamic_cast<eng::CanvasItem*>(done->find_child("Stamp", true));
  frames(42);  // 0.7 s: the stamp has brightened
  EXPECT_GT(stamp->modulate().r, 1.3f);
  // 42 + 18 frames make 1.0 s. The sparkle born at 0.9 s lives until 1.4 s and the next is due at
  // 1.8 s, so exactly one exists now.
  frames(18);  // 1.0 s: one sparkle (every 0.9 s), alive for 0.5 s
  EXPECT_EQ(done->find_child("Fx", true)->child_count(), 1);
  EXPECT_EQ(open_row->find_child("Fx", true)->child_count(), 0);
  auto* still = dynamic_cast<eng::CanvasItem*>(open_row->find_child("Stamp", true));
  EXPECT_FLOAT_EQ(still->modulate().r, 1.0f);
  // The claim key keeps its size in every state.
  for (const char* r : {"Ach_first_smile", "Ach_full_house"})
    EXPECT_EQ(claim(r)->custom_minimum_size(), QuestRow::CLAIM_SIZE) << r;
}

TEST_F(Board, DailyHubGiftAndQuests) {
  struct Case {
    int64_t streak;
    const char* line;
  } cases[] = {{1, "Claim 50 gold, 5 gems, 1 mats"}, {4, "Claim 200 gold, 20 gems, 3 mats"}};
  for (const Case& c : cases)
    EXPECT_EQ(DailyScreen::_gift_caption(c.streak, false),
              "Login Gift  \u00b7  Day " + std::to_string(c.streak) + " streak\n" + c.line);
  // Gold is written even when it is zero, while other currencies appear only when the bundle has
  // some.
  EXPECT_EQ(DailyScreen::_reward_text(Bundle{.gems = 3}), "0 gold, 3 gems");
  EXPECT_EQ(DailyScreen::_reward_text(Bundle{.coins = 5, .materials = 2, .essence = 1}),
            "5 gold, 1 essence, 2 mats");

  game->ach_bump("happy_guests", 30);
  open<DailyScreen>();
  // On this screen the whole row is the button and carries its own text, so it is fetched directly
  // instead of through claim().
  auto* q = dynamic_cast<eng::Button*>(list()->find_child("Quest_d_guests"));
  ASSERT_TRUE(q);
  EXPECT_FALSE(q->disabled());
  EXPECT_EQ(q->text(), "Make 20 guests happy  (20/20)\nReward: 150 gold");
  auto* other = dynamic_cast<eng::Button*>(list()->find_child("Quest_d_bounces"));
  EXPECT_TRUE(other->disabled());
  // Emitting the signal bypasses the disabled flag, so this reaches the handler itself. Finding
  // the same pointer a frame later shows that a refusal triggers no rebuild.
  other->pressed.emit();  // refused: the list stays as it is
  frames(1);
  EXPECT_EQ(list()->find_child("Quest_d_bounces"), other);
  q->pressed.emit();
  frames(1);
  // The successful claim rebuilt the list, so the old pointer is stale and the button is looked up
  // again.
  q = dynamic_cast<eng::Button*>(list()->find_child("Quest_d_guests"));
  EXPECT_TRUE(q->disabled());
  EXPECT_EQ(q->text(), "Make 20 guests happy  (20/20)\nClaimed \u2713");
  auto* gift = dynamic_cast<eng::Button*>(list()->find_child("Gift"));
  gift->pressed.emit();
  frames(1);
  gift = dynamic_cast<eng::Button*>(list()->find_child("Gift"));
  EXPECT_TRUE(gift->disabled());
  EXPECT_EQ(gift->text(), "Login Gift  \u00b7  Day 1 streak\nClaimed today \u2713");
}

}  // namespace
