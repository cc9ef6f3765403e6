// Idle service (the accumulator rule and seating on a live board with a fixed clock), the Dinner
// upgrade, and auto-play: its periods, its build steps and a long headless run.
#include <gtest/gtest.h>

#include <algorithm>

#include "board3.h"
#include "screens/dinner/AutoPlay.h"
#include "screens/dinner/IdleService.h"

// ===== The accumulator rule ======================================================================

TEST(IdleServiceStep, IntervalsDueSeatsAndCarryOver) {
  struct Case {
    const char* what;
    double timer, d, interval;
    int64_t waiting;
    int tried;
    double timer_after;
  };
  const Case cases[] = {
      {"a short frame seats nobody", 0.0, 0.5, 1.0, 10, 0, 0.5},
      {"one interval due", 0.9, 0.2, 1.0, 10, 1, 0.1},
      {"an interval of 0.01 counts as 0.05", 0.0, 0.05, 0.01, 10, 1, 0.0},
      {"a 2 s frame at 0.1: six now, the rest carries", 0.0, 2.0, 0.1, 100, 6, 1.4},
      {"the line runs out: the timer drops to 0", 0.0, 2.0, 0.1, 2, 2, 0.0},
      {"nobody waits", 0.0, 2.0, 0.1, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double timer = c.timer;
    int64_t waiting = c.waiting;
    const int tried = IdleService::seat_step(
        timer, c.d, c.interval, [&] { return waiting; }, [&] { --waiting; });
    EXPECT_EQ(tried, c.tried);
    EXPECT_NEAR(timer, c.timer_after, 1e-9);
  }
}

TEST(IdleServiceStep, ALongFrameIsWorkedOffSixAFrame) {
  double timer = 0;
  int64_t waiting = 100;
  std::vector<int> per_frame;
  auto seat = [&] { --waiting; };
  auto line = [&] { return waiting; };
  per_frame.push_back(IdleService::seat_step(timer, 2.0, 0.1, line, seat));
  for (int i = 0; i < 4; ++i)
    per_frame.push_back(IdleService::seat_step(timer, 0.0, 0.1, line, seat));
  EXPECT_EQ(per_frame, (std::vector<int>{6, 6, 6, 2, 0}));
  EXPECT_EQ(waiting, 80);
}

TEST(IdleServiceStep, ARefusedSeatStillUsesItsInterval) {
  double timer = 0;
  int tries = 0;
  // Guests wait, but the board is full: every seat is refused and nobody leaves the line.
  for (int f = 0; f < 60; ++f)
    tries += IdleService::seat_step(
        timer, 1.0 / 60.0, 0.25, [] { return int64_t{5}; }, [] {});
  EXPECT_EQ(tries, 4);
  EXPECT_LT(timer, 0.25);
}

// ===== Idle service on the board =================================================================

TEST_F(Board3, IdleServiceSeatsOnePerIntervalWithAFixedClock) {
  game->account_level = 10;
  game->customers = 20;
  build();
  screen->service().toggle_idle();
  ASSERT_TRUE(game->auto_on);
  EXPECT_TRUE(saved().auto_on);  // saved when toggled
  const double iv = game->auto_interval();
  ASSERT_GT(iv, 0.5);
  seconds(iv - 0.1);
  EXPECT_EQ(guests().size(), 0u);
  seconds(0.2);
  EXPECT_EQ(guests().size(), 1u);
  seconds(2 * iv);
  EXPECT_EQ(guests().size(), 3u);
  // Nobody waits any more: no seat, and the accumulator is held at 0.
  game->customers = 0;
  seconds(2 * iv);
  EXPECT_EQ(guests().size(), 3u);
  EXPECT_EQ(game->auto_timer, 0.0);
}

TEST_F(Board3, IdleServiceRefusesBelowItsLevelAndSwitchesOffWhenUnusable) {
  game->account_level = Game::AUTO_USE_LEVEL - 1;
  build();
  screen->service().toggle_idle();
  EXPECT_FALSE(game->auto_on);
  EXPECT_FALSE(std::filesystem::exists(game->save_path()));  // nothing saved
  game->account_level = Game::AUTO_USE_LEVEL;
  screen->service().toggle_idle();
  EXPECT_TRUE(game->auto_on);
  EXPECT_TRUE(saved().auto_on);  // the switch saves itself
  game->account_level = 1;       // no longer usable: the next frame turns it off, unsaved
  frame();
  EXPECT_FALSE(game->auto_on);
  EXPECT_TRUE(saved().auto_on);
}

TEST_F(Board3, IdleServiceStandsStillDuringAnAdventureLevel) {
  game->account_level = 10;
  game->auto_on = true;
  game->customers = 5;
  game->adv_start();
  build();
  seconds(2.0);  // still in the countdown: nobody is seated for the line
  EXPECT_EQ(game->customers, 5);
  EXPECT_EQ(game->auto_timer, 0.0);
  EXPECT_TRUE(guests().empty());
}

// ===== The Dinner upgrade ========================================================================

TEST_F(Board3, DinnerUpgradeBuysALevelAndRebuildsTheHoles) {
  build();
  const int mid_before = screen->_slot_mult(2, 5);
  const int64_t cost = game->dinner_up_cost();
  Game::debug_set(*game, &GameState::coins, cost);  // exactly the price
  screen->_upgrade_dinner();
  EXPECT_EQ(game->coins, 0);
  EXPECT_EQ(game->dinner_lvl, 2);
  EXPECT_GT(screen->_slot_mult(2, 5), mid_before);
  EXPECT_EQ(saved().dinner_lvl, 2);
  // Short of gold: nothing changes.
  Game::debug_set(*game, &GameState::coins, game->dinner_up_cost() - 1);
  screen->_upgrade_dinner();
  EXPECT_EQ(game->dinner_lvl, 2);
  // At the cap: nothing changes, whatever the gold.
  game->dinner_lvl = Game::DINNER_MAX_LVL;
  Game::debug_set(*game, &GameState::coins, 1'000'000'000);
  screen->_upgrade_dinner();
  EXPECT_EQ(game->dinner_lvl, Game::DINNER_MAX_LVL);
  EXPECT_EQ(game->coins, 1'000'000'000);
  EXPECT_TRUE(game->dinner_maxed());
}

// ===== Auto-play =================================================================================

TEST(AutoPlayClocks, SeatAndBuildComeDuePastTheirPeriodsAndStandStillWhileHeld) {
  AutoPlay ap;
  int seats = 0, builds = 0;
  auto run = [&](int frames, bool held) {
    for (int i = 0; i < frames; ++i)
      ap.tick(
          0.1, held, [&] { ++seats; }, [&] { ++builds; });
  };
  run(20, false);  // off: nothing moves
  EXPECT_EQ(ap.seat_clock(), 0.0);
  ASSERT_TRUE(ap.toggle());
  run(11, false);  // 1.1 s is not past the period yet
  EXPECT_EQ(seats, 0);
  run(1, false);
  EXPECT_EQ(seats, 1);
  run(10, true);  // held: the clocks stand still
  EXPECT_EQ(seats, 1);
  run(29, false);  // 4.1 s in all on the build clock; a seat every 12 frames
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(seats, 3);
}

TEST_F(Board3, AutoPlaySeatsEvery1_1sAndBuildsEvery4s) {
  game->customers = 20;
  build();
  screen->_toggle_autoplay();
  ASSERT_TRUE(screen->autoplay().on());
  frames(65);
  EXPECT_EQ(guests().size(), 0u);
  frames(2);  // the first frame past 1.1 s
  EXPECT_EQ(guests().size(), 1u);
  // The first build step on an empty floor buys the free first spot.
  ASSERT_TRUE(game->layout.empty());
  seconds(3.0);
  EXPECT_EQ(game->layout.size(), 1u);
  // Off: the timers stand still; on again, they go on from where they stood.
  screen->_toggle_autoplay();
  const double seat_t = screen->autoplay().seat_clock();
  seconds(5);
  EXPECT_EQ(screen->autoplay().seat_clock(), seat_t);
}

TEST_F(Board3, AutoPlayFurnishesSpotsAndLaysDishesButNeverOnAnEmptySpot) {
  game->_add_item("roundy");
  game->_add_item("sushio");
  game->layout = {entry(0.5, 0.4), entry(0.3, 0.6, "picnic")};
  game->_add_item("picnic");
  build();
  screen->editor().shop().autoplay_build();  // a. the empty spot gets the only free table
  EXPECT_EQ(game->layout[0].table, "roundy");
  EXPECT_TRUE(game->layout[0].dish.empty());
  screen->editor().shop().autoplay_build();  // b. the first bare table gets the dish
  EXPECT_EQ(game->layout[0].dish, "sushio");
  EXPECT_TRUE(game->layout[1].dish.empty());
  EXPECT_EQ(saved().layout[0].dish, "sushio");
  EXPECT_TRUE(game->layout[1].dish2.empty() && game->layout[1].dish3.empty());
}

TEST_F(Board3, AutoPlayFurnishesOnlyWithATableThatFitsTheSpot) {
  game->layout = {entry(0.5, 0.45, "roundy"), entry(0.5, 0.45), entry(0.25, 0.75)};
  build();
  // Spot 1 stands close to the first table: a pad fits there, the grand table does not.
  game->layout[1].y = game->layout[0].y + 0.075;
  ASSERT_TRUE(screen->editor().rules().valid(1, screen->_entry_pos(game->layout[1])));
  EXPECT_EQ(screen->editor().rules().fitting_tables(1, {"grandy", "chair"}),
            (std::vector<std::string>{"chair"}));
  EXPECT_EQ(screen->editor().rules().fitting_tables(2, {"grandy", "chair"}),
            (std::vector<std::string>{"grandy", "chair"}));
  EXPECT_TRUE(game->layout[1].table.empty());  // asking changes nothing
}

TEST_F(Board3, LongAutoPlayRunKeepsTheBoardValid) {
  game->account_level = 12;
  Game::debug_set(*game, &GameState::coins, 3000);
  game->customers = 40;
  game->auto_on = true;
  for (const char* id : {"roundy", "picnic", "bistro", "sushio", "cuppy", "pizzo", "burgz"})
    game->_add_item(id);
  build();
  screen->_toggle_autoplay();
  int64_t min_coins = game->coins;
  int most_guests = 0;
  for (int minute = 0; minute < 20; ++minute) {
    for (int f = 0; f < 3600; ++f) {
      frame();
      min_coins = std::min(min_coins, game->coins.value());
    }
    most_guests = std::max(most_guests, static_cast<int>(guests().size()));
    for (int i = 0; i < static_cast<int>(game->layout.size()); ++i) {
      const auto& e = game->layout[i];
      EXPECT_TRUE(screen->editor().rules().overlaps(i, screen->_entry_pos(e)).empty())
          << "minute " << minute << " entry " << i << " " << e.table;
      EXPECT_TRUE(screen->editor().rules().in_bounds(i, screen->_entry_pos(e))) << "entry " << i;
    }
    EXPECT_LE(static_cast<int>(guests().size()), game->cust_capacity());
  }
  EXPECT_GE(min_coins, 0);
  EXPECT_GT(most_guests, 0);
  EXPECT_GE(game->layout.size(), 3u);  // it kept buying spots
  EXPECT_TRUE(std::any_of(game->layout.begin(), game->layout.end(),
                          [](const LayoutEntry& e) { return !e.dish.empty(); }));
}
