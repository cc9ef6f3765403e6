// Customers on the run board, their hits and pay, the offers after a clear, the pause menu and
// the first-run tutorial: the real screen in a tree of its own (no save folder, a manual clock,
// a seeded generator), on a board of 500 x 1000.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Label2D.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "game/Game.h"
#include "run/RunFixture.h"
#include "screens/RunScreen.h"

using eng::Vec2;

namespace {

// Drives the rules by calling on_hit, on_zone, on_hole and bite directly, so each check knows
// which customer touched what and how often. The seed is set in the constructor, which gtest runs
// before SetUp, and keeps the random offers and bites repeatable.
struct RunPlay : RunFixture {
  RunPlay() { seed = 5; }
  /// A piece of type t on slot 30 (board rebuilt).
  eng::Node* piece(const std::string& t, int slot = 30) {
    // The piece is written into the run's record and the board rebuilt from it, the way a placed
    // piece gets there. It takes the slot's dot away, so tests that also need dots use other
    // slots. The screen must be built first.
    game->run_state.pieces[std::to_string(slot)] = {t, ""};
    screen->_refresh_board();
    return screen->pieces.pieces().at(slot).get();
  }
  /// A customer held still far from every slot (its gravity off), so only the calls act.
  RunBall* ball() {
    RunBall* b = screen->customers.spawn({60, 40});
    // Without gravity the customer stays where it was spawned while time is run forward, so it
    // doesn't score by itself in between.
    b->set_gravity_scale(0);
    return b;
  }
  // Looks for a floating text by its exact wording among the labels under the world at the moment
  // of the call, so it is asked soon after the event.
  bool pop_shown(const std::string& text) const {
    for (const auto& c : screen->world->children())
      if (auto* l = dynamic_cast<eng::Label2D*>(c.get()); l && l->text() == text) return true;
    return false;
  }
  // at() throws when the slot holds a piece and not a dot, which ends the test instead of handing
  // on a null node.
  eng::Node* dot(int slot) { return screen->pieces.dots().at(slot).get(); }
  eng::PhysicsBody* body(eng::Node* n) { return dynamic_cast<eng::PhysicsBody*>(n); }
};

// ----- Pure rules ----------------------------------------------------------------------------

TEST(RunPlayRules, ExitPayByBitesHoleAndAppetite) {
  struct Case {
    int64_t level, bites, hole, pay;
  } cases[] = {
      {1, 12, 3, 72}, {1, 11, 3, 33}, {1, 0, 3, 0}, {1, 13, 1, 26}, {5, 19, 2, 38}, {5, 20, 2, 80},
  };
  // The pay is bites x hole, doubled once the bites reach the appetite. On level 1 the appetite is
  // 12, so 12 bites in a x3 hole pay 12 x 3 x 2 = 72 while 11 pay 33. On level 5 it is 20: 19
  // bites at x2 pay 38, 20 pay 80.
  for (const auto& c : cases)
    EXPECT_EQ(RunCustomers::exit_pay(c.bites, c.hole, RunCustomers::appetite(c.level)), c.pay)
        << "level " << c.level << " bites " << c.bites;
  EXPECT_EQ(RunCustomers::appetite(1), 12);
  EXPECT_EQ(RunCustomers::appetite(10), 30);
}

TEST(RunPlayRules, DotRegrowthAndGoldPegAndLaunch) {
  EXPECT_DOUBLE_EQ(RunCustomers::dot_regen_s(false, false), 7.0);
  EXPECT_DOUBLE_EQ(RunCustomers::dot_regen_s(true, false), 3.5);
  // The first flag halves the 7 s and the second triples them, so both together give 7 / 2 x 3 =
  // 10.5 and neither overrides the other.
  EXPECT_DOUBLE_EQ(RunCustomers::dot_regen_s(true, true), 10.5);
  EXPECT_DOUBLE_EQ(RunCustomers::dot_regen_s(false, true), 21.0);
  struct Gold {
    int64_t level;
    bool rush;
    int64_t pay;
  } golds[] = {{1, false, 3}, {1, true, 5}, {2, true, 6}, {3, true, 8}, {10, false, 12}};
  // The base is 2 + level, and the rush makes it one and a half times as much with halves rounded
  // up: 3 becomes 4.5 and pays 5, 5 becomes 7.5 and pays 8.
  for (const auto& g : golds) EXPECT_EQ(RunCustomers::gold_peg_pay(g.level, g.rush), g.pay);
  EXPECT_DOUBLE_EQ(RunCustomers::launch_speed(0), 1300);
  EXPECT_DOUBLE_EQ(RunCustomers::launch_speed(1), 1750);
  // Power above 1 is cut to 1, so the speed never passes 1750.
  EXPECT_DOUBLE_EQ(RunCustomers::launch_speed(7), 1750);
  EXPECT_EQ(RunOffers::skip_gold(7), 70);
}

// ----- Customers -----------------------------------------------------------------------------

TEST_F(RunPlay, LaunchFiresOneCustomerUpTheLaneAtTheMetersSpeed) {
  build();
  // Half power lies midway between the speeds 1300 and 1750: 1300 + 0.5 x 450 = 1525, negative
  // below because up is negative y.
  screen->customers.lane_power = 0.5;
  ASSERT_TRUE(screen->customers.launch());
  ASSERT_EQ(screen->customers.in_play(), 1);
  RunBall* b = screen->customers.balls()[0];
  EXPECT_NEAR(b->velocity().y, -1525.0, 1e-6);
  EXPECT_NEAR(b->position().x, screen->cabinet.w() - 25, 1e-6);
  EXPECT_EQ(screen->balls_left, 2);
  // A refused launch must not cost a customer either, hence the second look at balls_left.
  EXPECT_FALSE(screen->customers.launch());  // one in play: refused
  EXPECT_EQ(screen->balls_left, 2);
  EXPECT_DOUBLE_EQ(screen->customers.gate_t, 0.0);  // no Exit Lock held
}

TEST_F(RunPlay, CustomerRestingAtTheLanesFootIsRelaunchedIntoTheField) {
  for (const char* curse : {"", "heavy"}) {
    // Each case gets a fresh tree and game by calling SetUp and TearDown by hand. gtest also calls
    // SetUp before the body and TearDown after it, so both have to bear being called twice in a
    // row.
    SetUp();
    game->run_start_new();
    build();
    screen->curse = curse;
    // The curse is put on after the level began, so its gravity has to be set by hand to match.
    if (std::string(curse) == "heavy") screen->world->set_gravity({0, 980 * 1.35});
    // A quota far out of reach keeps points scored on the way from clearing the level and removing
    // the customer.
    screen->quota = 100000;
    const double hw = screen->cabinet.hw(), h = screen->cabinet.h();
    // Starts the customer in the middle of the lane, 40 below the board's height, where it has no
    // launch speed of its own to bring it back up.
    RunBall* b = screen->customers.spawn({screen->cabinet.w() - 25, h + 40});
    bool left_lane = false;
    // At 60 frames a second this allows four seconds. Success is being more than 20 inside the
    // field's right edge, so merely touching the lane wall doesn't count.
    for (int i = 0; i < 240 && !left_lane; ++i) {
      frame();
      left_lane = b->position().x < hw - 20;
    }
    EXPECT_TRUE(left_lane) << "curse " << curse;
    TearDown();
  }
}

TEST_F(RunPlay, ExitHolePaysBitesTimesHoleNotTheMult) {
  build();
  // Finds the hole with the highest multiplier, so the pay tells hole and customer multipliers
  // apart more clearly; on a tie the first one stays.
  int hot = -1;
  for (int i = 0; i < screen->hole_n; ++i)
    if (hot < 0 || screen->_hole_mult(i) > screen->_hole_mult(hot)) hot = i;
  const int64_t m = screen->_hole_mult(hot);
  screen->quota = 100000;
  RunBall* b = ball();
  b->mult = 4;
  screen->customers.bite(b, 12, {100, 100}, RunCabinet::NEON_A);
  EXPECT_EQ(screen->score, 48);  // 12 bites at x4 on the way
  screen->customers.on_hole(b, hot);
  // The customer's own x4 already counted with each bite, so the exit uses only bites x hole,
  // doubled because 12 bites fill the level 1 appetite. Counting the x4 again would pay four times
  // too much.
  EXPECT_EQ(screen->score, 48 + 12 * m * 2);  // satisfied: twice bites x hole
  EXPECT_TRUE(b->gone);
  EXPECT_TRUE(pop_shown("SATISFIED!"));
  EXPECT_EQ(screen->customers.in_play(), 0);
  screen->customers.on_hole(b, hot);  // a second entry of a gone customer: nothing
  EXPECT_EQ(screen->score, 48 + 12 * m * 2);
}

TEST_F(RunPlay, CashHoleBonusOrBye) {
  build();
  screen->quota = 100000;
  auto* hole = piece("hole");
  RunBall* b = ball();
  b->bites = 5;
  b->mult = 3;
  screen->customers.on_zone(b, 30);
  // Unlike an exit hole, the cash hole does count the customer's multiplier: 5 bites x 3 x 2 = 30.
  EXPECT_EQ(screen->score, 30);
  EXPECT_TRUE(pop_shown("BONUS +30"));
  RunBall* c = ball();
  screen->customers.on_zone(c, 30);
  // A customer without bites gets the farewell and no pay, so the score stays at 30.
  EXPECT_EQ(screen->score, 30);
  EXPECT_TRUE(pop_shown("BYE"));
  (void)hole;
}

TEST_F(RunPlay, DotsPopForTheirTimeAndStingyGivesNothing) {
  // Each case sets the modifiers and curse, then the time a popped dot stays away and the points
  // for popping it. With dot_plus at 2 a dot gives 1 + 2 = 3; under the stingy curse it gives 0
  // but still pops.
  struct Case {
    std::map<std::string, int64_t> mods;
    std::string curse;
    double secs;
    int64_t points;
  } cases[] = {
      {{}, "", 7.0, 1},
      {{{"fast_regen", 1}}, "", 3.5, 1},
      {{{"dot_plus", 2}}, "", 7.0, 3},
      {{{"fast_regen", 1}}, "slow", 10.5, 1},
      {{}, "slow", 21.0, 1},
      {{{"fast_regen", 1}}, "stingy", 3.5, 0},
  };
  for (const auto& c : cases) {
    SetUp();
    game->run_start_new();
    // Modifiers are part of the run's state, so they are set between starting the run and building
    // the screen. The curse is a field of the screen and can only be set once that exists.
    game->run_state.mods = c.mods;
    build();
    screen->curse = c.curse;
    screen->quota = 100000;
    RunBall* b = ball();
    screen->customers.on_hit(body(dot(40)), b);
    EXPECT_EQ(screen->score, c.points);
    EXPECT_TRUE(screen->customers.dot_popped(40));
    EXPECT_DOUBLE_EQ(screen->customers.dot_left(40), c.secs);
    // The body is switched off, not removed, so the same node can come back when the time is up.
    EXPECT_FALSE(body(dot(40))->enabled());
    screen->customers.on_hit(body(dot(40)), b);  // popped: ignored
    EXPECT_EQ(screen->score, c.points);
    // A tenth of a second more than the dot's time, so the check doesn't fall on the very step
    // that grows it back.
    seconds(c.secs + 0.1);
    EXPECT_FALSE(screen->customers.dot_popped(40));
    EXPECT_TRUE(body(dot(40))->enabled());
    TearDown();
  }
  // The loop's last TearDown closed the fixture, so it is opened once more for the stingy curse
  // without modifiers; gtest's own TearDown closes this one.
  SetUp();
  build();
  screen->curse = "stingy";
  screen->quota = 100000;
  RunBall* b = ball();
  screen->customers.on_hit(body(dot(40)), b);
  EXPECT_EQ(screen->score, 0);
  EXPECT_TRUE(screen->customers.dot_popped(40));
  EXPECT_DOUBLE_EQ(screen->customers.dot_left(40), 7.0);
}

TEST_F(RunPlay, GlimmyDoublesAboutOneBiteInSevenButNeverTheExitPay) {
  game->run_start_new();
  game->run_state.mods["glimmy"] = 1;
  build();
  // Thousands of bites must fit below the quota, as reaching it would end the level in the middle
  // of the count.
  screen->quota = int64_t{1} << 40;
  RunBall* b = ball();
  const int N = 4000;
  for (int i = 0; i < N; ++i) screen->customers.bite(b, 1, {100, 100}, RunCabinet::NEON_A);
  // Each call eats 1 bite, or 2 when doubled, so whatever is above N is the number of doubled
  // calls. Over 4000 draws the spread is about 0.006, which leaves the 0.02 tolerance ample room.
  const double doubled = static_cast<double>(b->bites - N) / N;
  EXPECT_NEAR(doubled, 0.15, 0.02);
  EXPECT_EQ(screen->score, b->bites);  // mult 1: a point per bite eaten
  const int64_t before = screen->score;
  screen->customers.on_hole(b, 0);
  // The customer is far past its appetite, so the exit pays exactly twice bites x hole. A random
  // doubling at the exit would show as a factor of 4.
  EXPECT_EQ(screen->score - before, 2 * b->bites * screen->_hole_mult(0));
}

TEST_F(RunPlay, BombBlastsThenCoolsDownForEightSeconds) {
  game->run_start_new();
  // This modifier would shorten an ordinary pop to 3.5 s, which is how the test tells that a blast
  // uses its own fixed 7 s.
  game->run_state.mods["fast_regen"] = 1;
  build();
  screen->quota = 100000;
  auto* bomb = piece("bomb", 30);
  const Vec2 at = dynamic_cast<eng::Node2D*>(bomb)->position();
  // A dot right beside the bomb pops for 7 s whatever the modifiers.
  int near = -1;
  // Whichever dot within 100 of the bomb comes last in the map will do, since the blast has to
  // reach them all.
  for (const auto& [slot, ref] : screen->pieces.dots())
    if (dynamic_cast<eng::Node2D*>(ref.get())->position().distance_to(at) < 100) near = slot;
  ASSERT_GE(near, 0);
  // Straight above the bomb, so a push away from its centre has no sideways part and the whole
  // speed shows in y.
  RunBall* b = screen->customers.spawn(at + Vec2{0, -40});
  b->set_gravity_scale(0);
  screen->customers.on_hit(body(bomb), b);
  EXPECT_EQ(screen->score, 6);
  EXPECT_LT(b->velocity().y, -590.0);  // blown straight up, away from the bomb
  EXPECT_DOUBLE_EQ(screen->customers.dot_left(near), 7.0);
  EXPECT_EQ(screen->score, 6);  // blast pops give no bites
  // Fresh customers for each touch: one left waiting would be nudged into play by the stall rule.
  screen->customers.remove_all();
  seconds(4.0);
  screen->customers.on_hit(body(bomb), ball());  // cooling: the flash only
  EXPECT_EQ(screen->score, 6);
  screen->customers.remove_all();
  seconds(4.1);
  // This is 8.1 s after the blast but only 4.1 s after the touch in between, so a touch while
  // cooling must not start the 8 s over again.
  screen->customers.on_hit(body(bomb), ball());
  EXPECT_EQ(screen->score, 12);
}

TEST_F(RunPlay, RefreshPegGrowsEveryPoppedDotBackOnTheNextStep) {
  game->run_start_new();
  build();
  screen->quota = 100000;
  auto* refresh = piece("refresh");
  for (int slot : {40, 41}) screen->customers.on_hit(body(dot(slot)), ball());
  // Only one of the dots' 7 seconds has gone, so their regrowth below can come from nothing but
  // the refresh peg.
  frames(60);  // a second in: both still popped
  for (int slot : {40, 41}) ASSERT_TRUE(screen->customers.dot_popped(slot)) << slot;
  screen->customers.on_hit(body(refresh), ball());
  // The touch only asks for the regrowth and the next step carries it out, so bodies are not
  // switched on in the middle of handling a hit.
  EXPECT_TRUE(screen->customers.dot_popped(40));  // grown back by the step, not the touch
  frames(1);
  for (int slot : {40, 41}) {
    EXPECT_FALSE(screen->customers.dot_popped(slot)) << slot;
    EXPECT_TRUE(body(dot(slot))->enabled()) << slot;
  }
}

TEST_F(RunPlay, GoldPegPaysGoldAndBites) {
  for (bool rush : {false, true}) {
    SetUp();
    game->run_start_new();
    if (rush) game->run_state.mods["gold_rush"] = 1;
    build();
    screen->quota = 100000;
    const int64_t coins = game->coins;
    auto* peg = piece("gold");
    screen->customers.on_hit(body(peg), ball());
    // On level 1 the peg is worth 3 gold, and 4.5 rounded up to 5 with the rush. The 3 bites are
    // the same in both cases.
    EXPECT_EQ(game->coins, coins + (rush ? 5 : 3));
    EXPECT_EQ(screen->score, 3);
    TearDown();
  }
}

TEST_F(RunPlay, ExitLockFromBallSaveAndGateSwitch) {
  game->run_start_new();
  game->run_state.mods["ball_save"] = 1;
  build();
  screen->quota = 100000;
  // The launch comes before any customer is spawned by hand, since it is refused while one is in
  // play.
  ASSERT_TRUE(screen->customers.launch());
  frame();
  EXPECT_TRUE(screen->cabinet.exit_lock());
  auto* gate = piece("lock");
  seconds(4.0);
  // Touched at second 4, the switch holds the lock for 5 s, to second 9. The checks at 8.9 and 9.1
  // stand on either side of that.
  screen->customers.on_hit(body(gate), ball());
  EXPECT_TRUE(pop_shown("LOCK!"));
  seconds(4.9);  // second 8.9
  EXPECT_TRUE(screen->cabinet.exit_lock());
  seconds(0.2);  // past second 9
  EXPECT_FALSE(screen->cabinet.exit_lock());
}

TEST_F(RunPlay, SplitterMakesOneCloneWithTheSameMult) {
  build();
  screen->quota = 100000;
  auto* sp = piece("splitter");
  RunBall* b = ball();
  b->mult = 3;
  b->set_velocity({0, 300});
  screen->customers.on_hit(body(sp), b);
  ASSERT_EQ(screen->customers.in_play(), 2);
  RunBall* clone = screen->customers.balls()[1];
  EXPECT_TRUE(b->split);
  // Both the original and the clone are marked, so neither can split again and one customer can't
  // fill the board.
  EXPECT_TRUE(clone->split);
  EXPECT_EQ(clone->mult, 3);
  // The clone takes the multiplier but not the bites, otherwise bites eaten once would be paid at
  // two exits.
  EXPECT_EQ(clone->bites, 0);
  EXPECT_EQ(screen->score, 0);
  // The two paths part by 1.2 radians. The remainder brings the difference into -pi to pi, since
  // two angles on either side of that border would otherwise differ by nearly a full turn.
  EXPECT_NEAR(std::remainder(clone->velocity().angle() - b->velocity().angle(), 2 * M_PI), 1.2,
              1e-6);
  // Waits out the short cooldown between hits, so the touches below are turned down because of the
  // split mark and not because they come too soon.
  seconds(0.3);
  screen->customers.on_hit(body(sp), clone);  // a clone only flashes it
  screen->customers.on_hit(body(sp), b);
  EXPECT_EQ(screen->customers.in_play(), 2);
}

TEST_F(RunPlay, HitCooldownsRunOnTheMonotonicCounter) {
  build();
  screen->quota = 100000;
  auto* table = piece("table");
  RunBall* b = ball();
  screen->customers.on_hit(body(table), b);
  EXPECT_EQ(screen->score, 4);
  screen->customers.on_hit(body(table), b);  // inside 0.15 s: ignored
  EXPECT_EQ(screen->score, 4);
  eng::clock().set_unix(1'700'000'000.0);  // the wall clock set back a long way
  // A cooldown measured by the wall clock would now see time running backwards and keep refusing
  // the hit. The counter has simply moved on 0.2 s, more than the 0.15 s needed.
  seconds(0.2);
  screen->customers.on_hit(body(table), b);
  EXPECT_EQ(screen->score, 8);
}

TEST_F(RunPlay, QuotaBiteRemovesEveryCustomerSilently) {
  build();
  RunBall* a = ball();
  RunBall* c = ball();
  // The whole quota in one bite, at multiplier 1, so the level ends inside this call while another
  // customer is still in play.
  screen->customers.bite(a, screen->quota, {100, 100}, RunCabinet::NEON_A);
  EXPECT_TRUE(screen->level_over);
  EXPECT_TRUE(a->gone);
  EXPECT_TRUE(c->gone);
  // Customers removed by a clear didn't leave through a hole, so no farewell is shown for them.
  EXPECT_FALSE(pop_shown("BYE"));
  EXPECT_EQ(screen->score, screen->quota);
}

TEST_F(RunPlay, LevelLostByPlayWhenTheLastCustomerLeavesBelowQuota) {
  build();
  const int launches = static_cast<int>(screen->balls_left);
  ASSERT_GT(launches, 0);
  for (int i = 0; i < launches; ++i) {
    ASSERT_TRUE(screen->customers.launch()) << "launch " << i;
    frame();
    // Taken afresh in each round, because every launch makes a new customer and the one before has
    // left.
    RunBall* b = screen->customers.balls().at(0);
    screen->customers.on_hole(b, 0);  // straight out, no bites: pays 0
    EXPECT_TRUE(pop_shown("+0"));
    frame();
    frame();
    // The next customer steps up only while some are left; after the last one the level is lost
    // instead.
    if (i + 1 < launches) {
      EXPECT_TRUE(screen->waiting_ball);
    }
  }
  EXPECT_TRUE(screen->level_over);
  seconds(1.0);
  EXPECT_FALSE(game->run_active());
  ASSERT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->overlay->name(), "RunOver");
  // With the run over, the launch is refused even though the board is empty.
  EXPECT_FALSE(screen->customers.launch());
}

TEST_F(RunPlay, PlayedLevelClearsAndThreeCardsShow) {
  // A high account level widens the choice of cards. At level 1 so few kinds are open that a roll
  // may come up short of three.
  game->account_level = 20;
  build();
  RunBall* b = ball();
  screen->customers.bite(b, screen->quota, {100, 100}, RunCabinet::NEON_A);
  seconds(1.0);
  ASSERT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->overlay->name(), "Rewards");
  EXPECT_EQ(screen->offers.shown().size(), 3u);
  // Cards are numbered from 0, so Offer2 is the third.
  EXPECT_NE(screen->overlay->find_child("Offer2", true), nullptr);
  // A modifier card moves straight on; a piece card opens place mode.
  RunOfferCard mod{"mod", "wide_plate", "", 0};
  // Taken straight through offers, with a card made by hand, so the result doesn't hang on what
  // the roll brought up.
  screen->offers.take(mod);
  EXPECT_EQ(screen->lvl, 2);
  EXPECT_EQ(game->run_state.mods.at("wide_plate"), 1);
  EXPECT_EQ(game->run_state.picks, 1);
}

TEST_F(RunPlay, WideScreenScalesTheBoardAndPlaceModeTapsLandOnTheirSlot) {
  // A screen twice the reference width, set below a 100 px bar as the shell sets it.
  tree->set_canvas_size({1088, 1600});
  auto* holder = tree->root()->add<eng::Control>("Holder");
  holder->set_position({0, 100});
  holder->set_size({1088, 1500});
  screen = holder->add<RunScreen>(*game);
  // The board is built some frames after the screen is added, so this waits for it, but for no
  // more than 30 frames.
  for (int i = 0; i < 30 && !screen->built; ++i) frame();
  ASSERT_TRUE(screen->built);
  EXPECT_DOUBLE_EQ(screen->board_scale, 2.0);
  // The board keeps its own 500 units on any screen and only the scale grows, so slots and speeds
  // mean the same everywhere.
  EXPECT_DOUBLE_EQ(screen->cabinet.w(), 500.0);
  screen->place_queue = {{"magnet", ""}};
  screen->_place_mode();
  // The full transform is needed here: it applies the scale of 2 and the bar's offset, where
  // adding the world's position alone would miss the slot.
  const Vec2 at = screen->world->global_transform().xform(screen->grid[3]);
  eng::InputEvent ev;
  ev.type = eng::InputType::PointerDown;
  ev.position = at;
  ev.pressed = true;
  tree->push_input(ev);
  ev.type = eng::InputType::PointerUp;
  ev.pressed = false;
  tree->push_input(ev);
  frame();
  ASSERT_TRUE(game->run_state.pieces.count("3"));
  EXPECT_EQ(game->run_state.pieces.at("3").t, "magnet");
}

// ----- Offers --------------------------------------------------------------------------------

TEST(RunOfferRoll, OddsOverManySeededDraws) {
  eng::Rng rng(1234);
  std::map<std::string, int> kinds;
  std::map<int, int> foodie_rar;
  const int N = 20000;
  for (int i = 0; i < N; ++i) {
    // One card at a time, so the rule against equal cards in an offer can't bend the odds, and
    // level 99 so that low levels don't narrow the choice.
    const auto o = RunOffers::roll(1, rng, 99);
    ASSERT_EQ(o.size(), 1u);
    // Foodies are counted apart from the other pieces, since they have their own share of the draw
    // and their own rarities.
    kinds[o[0].kind == "mod" ? "mod" : o[0].id == "foodie" ? "foodie" : "piece"]++;
    if (o[0].id == "foodie") foodie_rar[o[0].rar]++;
  }
  EXPECT_NEAR(kinds["foodie"] / double(N), 0.34, 0.02);
  EXPECT_NEAR(kinds["piece"] / double(N), 0.44, 0.02);
  EXPECT_NEAR(kinds["mod"] / double(N), 0.22, 0.02);
  // The rarities are shares of the foodies alone, so they are divided by the number of foodies and
  // not by N.
  const double f = kinds["foodie"];
  EXPECT_NEAR(foodie_rar[0] / f, 0.50, 0.03);
  EXPECT_NEAR(foodie_rar[1] / f, 0.30, 0.03);
  EXPECT_NEAR(foodie_rar[2] / f, 0.15, 0.03);
  EXPECT_NEAR(foodie_rar[3] / f, 0.05, 0.02);
}

TEST(RunOfferRoll, LevelOneOffersOnlyTrampolineJuicyDotsAndWidePlate) {
  eng::Rng rng(99);
  for (int i = 0; i < 2000; ++i) {
    const auto offers = RunOffers::roll(3, rng, 1);
    // Fewer than three is allowed: with so few kinds open, an offer may run out of different
    // cards.
    ASSERT_LE(offers.size(), 3u);
    for (size_t a = 0; a < offers.size(); ++a) {
      const auto& o = offers[a];
      const bool ok =
          o.id == "foodie" || o.id == "spring" || o.id == "dot_plus" || o.id == "wide_plate";
      EXPECT_TRUE(ok) << o.id;
      if (o.id == "spring") {
        EXPECT_EQ(o.rar, 0);  // its own rarity, whatever was rolled
      }
      // Compares each pair once. Cards are equal only when id and dish both match, so two foodies
      // with different dishes may stand side by side.
      for (size_t c = a + 1; c < offers.size(); ++c)
        EXPECT_FALSE(o.id == offers[c].id && o.dish == offers[c].dish);
    }
  }
}

TEST_F(RunPlay, SkipPaysTenPerLevelWithoutGoldRush) {
  game->run_cp = 7;
  game->run_start_new();
  game->run_state.mods["gold_rush"] = 1;
  build();
  const int64_t coins = game->coins;
  screen->add_score(screen->quota);
  seconds(1.0);
  // The gold rush does raise the pay for the clear: 12 x 7 = 84, and half as much again is 126.
  EXPECT_EQ(game->coins, coins + 126);  // the clear: 18 x 7
  auto* skip = dynamic_cast<eng::Button*>(screen->overlay->find_child("Skip", true));
  ASSERT_NE(skip, nullptr);
  // The skip gold stays at 10 x 7 = 70; with the rush it would read 105.
  EXPECT_EQ(skip->text(), "SKIP  (+70 gold)");
  skip->pressed.emit();
  seconds(0.1);
  EXPECT_EQ(game->coins, coins + 126 + 70);
  EXPECT_EQ(screen->lvl, 8);
  EXPECT_FALSE(screen->overlay.valid());
}

TEST_F(RunPlay, WidePlateTakenTwiceCountsTwoAndWidensOnce) {
  build();
  game->run_take_mod("wide_plate");
  game->run_take_mod("wide_plate");
  EXPECT_EQ(game->run_state.mods.at("wide_plate"), 2);
  // Modifiers touch the plate when a level begins, so the new width shows only after this call.
  screen->_begin_level();
  // Once is 128 x 1.25 = 160; widening a second time would give 200. Only the count goes up with
  // the second card.
  EXPECT_DOUBLE_EQ(screen->plate.width(), 160.0);
  game->run_take_mod("no_such_mod");
  EXPECT_EQ(game->run_state.mods.count("no_such_mod"), 0u);
}

TEST_F(RunPlay, OverlayButtonsActOnceAndOnlyOnTheirOwnOverlay) {
  game->account_level = 20;
  build();
  screen->add_score(screen->quota);
  seconds(1.0);
  ASSERT_TRUE(screen->overlay_is(screen->overlay.get()));
  // Find a piece card: a double tap takes it once and leaves place mode open.
  int card = -1;
  // Keeps the last piece card found, or -1 if the roll held modifiers only.
  for (size_t i = 0; i < screen->offers.shown().size(); ++i)
    if (screen->offers.shown()[i].kind == "piece") card = static_cast<int>(i);
  EXPECT_GE(card, 0);  // the seeded roll holds a piece
  if (card >= 0) {
    auto* b = dynamic_cast<eng::Button*>(
        screen->overlay->find_child("Offer" + std::to_string(card), true));
    ASSERT_NE(b, nullptr);
    b->pressed.emit();
    // The second tap comes before any frame has run, while the button of the replaced overlay can
    // still send its signal. It must neither count another pick nor close place mode.
    b->pressed.emit();
    frame();
    EXPECT_EQ(game->run_state.picks, 1);
    ASSERT_TRUE(screen->overlay.valid());
    EXPECT_EQ(screen->overlay->name(), "PlaceMode");
    // A portal needs two placements, one for each end, and any other piece needs one.
    EXPECT_EQ(screen->place_queue.size(), screen->offers.shown()[card].id == "portal" ? 2u : 1u);
  }
  // GIVE UP RUN tapped twice: the second tap leaves the RUN OVER overlay standing.
  screen->pause.open();
  auto* give_up = dynamic_cast<eng::Button*>(screen->overlay->find_child("GIVE UP RUN", true));
  give_up->pressed.emit();
  give_up->pressed.emit();
  frame();
  ASSERT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->overlay->name(), "RunOver");
}

TEST_F(RunPlay, TutorialLinesStopWithTheRunTheyBelongTo) {
  build();
  screen->give_up();
  // Long enough for the tutorial's delayed lines to come due, had they not been stopped when the
  // run was given up.
  seconds(15);
  for (const auto& c : screen->world->children())
    if (auto* l = dynamic_cast<eng::Label2D*>(c.get())) {
      for (const auto& line : RunTutorial::LINES) EXPECT_NE(l->text(), line.text);
    }
}

// ----- Pause menu and tutorial ---------------------------------------------------------------

TEST_F(RunPlay, PauseMenuTextsAndGiveUp) {
  build();
  screen->pause.open();
  ASSERT_TRUE(screen->overlay.valid());
  std::vector<std::string> texts;
  for (const auto& c : screen->overlay->find_child("Content", false)->children())
    if (auto* l = dynamic_cast<eng::Label*>(c.get())) texts.push_back(l->text());
  // Stops here if there are too few labels, because the range of two taken below would otherwise
  // run past the end.
  ASSERT_GE(texts.size(), 2u);
  const std::vector<std::string> want = {
      "PAUSED", "Leaving keeps your run - this level restarts when you come back."};
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 2), want);
  for (const char* b : {"RESUME", "TO THE MAP", "GIVE UP RUN"})
    EXPECT_NE(screen->overlay->find_child(b, true), nullptr) << b;
  // RESUME only closes the menu; the run goes on, which the second half relies on when it opens
  // the menu again.
  dynamic_cast<eng::Button*>(screen->overlay->find_child("RESUME", true))->pressed.emit();
  frame();
  EXPECT_FALSE(screen->overlay.valid());
  // GIVE UP RUN: the run ends at once, customers removed unpaid.
  screen->customers.spawn({80, 80});
  screen->pause.open();
  dynamic_cast<eng::Button*>(screen->overlay->find_child("GIVE UP RUN", true))->pressed.emit();
  frame();
  EXPECT_FALSE(game->run_active());
  EXPECT_EQ(screen->customers.in_play(), 0);
  ASSERT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->overlay->name(), "RunOver");
}

TEST_F(RunPlay, ClearDuringThePauseMenuReplacesIt) {
  build();
  screen->pause.open();
  // The quota is reached while the menu is open. The clear's delay runs on behind it, and the
  // rewards then take the menu's place instead of waiting for it to be closed.
  screen->customers.bite(ball(), screen->quota, {100, 100}, RunCabinet::NEON_A);
  seconds(1.0);
  ASSERT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->overlay->name(), "Rewards");
}

TEST_F(RunPlay, TutorialOncePerSave) {
  build();
  int lines = 0;
  // Looks the world up through screen on each call, so after the rebuild it counts on the new
  // board and not on the freed one.
  auto count = [&] {
    int n = 0;
    for (const auto& c : screen->world->children())
      if (auto* l = dynamic_cast<eng::Label2D*>(c.get()); l && l->text().find("LAUNCH fires") == 0)
        ++n;
    return n;
  };
  seconds(2.3);
  lines = count();
  EXPECT_EQ(lines, 1);
  // Asking again on the same screen is refused, as the tutorial has already been shown.
  EXPECT_FALSE(screen->tutorial.run());  // a second level start: nothing
  // Only the screen is replaced and the game stays, so the mark that the tutorial was seen has to
  // be kept with the game for the next count to be 0.
  screen->queue_free();
  frame();
  build();
  // The same wait that showed the line the first time, so an empty result means it wasn't started,
  // not that it is still to come.
  seconds(2.3);
  EXPECT_EQ(count(), 0);
}

}  // namespace
