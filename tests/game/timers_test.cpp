// Timers on the injected clock: live ticks, catch-up after a pause, the offline cap, and a
// wall clock moved backwards.
#include "GameFixture.h"

using TimersTest = GameTest;

namespace {
// Saves and closes the game, so the next make() loads it like a later start.
void close_saved(std::unique_ptr<Game>& g) {
  ASSERT_TRUE(g->save_game());
  g.reset();
}
}  // namespace

TEST_F(TimersTest, LiveTickChargesThePot) {
  auto g = make();
  g->pot_stock = 0;
  eng::clock().advance(450);
  g->tick();
  EXPECT_EQ(g->pot_stock, 0);
  EXPECT_NEAR(g->pot_progress, 450, 1e-6);
  eng::clock().advance(g->pot_interval_eff());
  g->tick();
  EXPECT_EQ(g->pot_stock, 1);
  EXPECT_NEAR(g->pot_progress, 450, 1e-6);
}

TEST_F(TimersTest, PauseIsCaughtUpOnLoad) {
  auto g = make();
  g->pot_stock = 0;
  g->customers = 0;
  g->dish_rest["pizzo"] = 100;
  double interval = g->pot_interval_eff();
  close_saved(g);
  eng::clock().set_unix(T0 + 2 * interval + 10);
  g = make();
  EXPECT_EQ(g->pot_stock, 2);
  EXPECT_NEAR(g->pot_progress, 10, 1e-6);
  EXPECT_GT(g->customers, 0);
  EXPECT_EQ(g->dish_standby("pizzo"), 0);
}

TEST_F(TimersTest, OfflineGainsAreCapped) {
  auto g = make();
  g->customers = 0;
  g->dish_rest["pizzo"] = Game::OFFLINE_CAP_S + 1200;  // a rest longer than the cap
  close_saved(g);
  eng::clock().set_unix(T0 + 10 * 24 * 3600.0);
  g = make();
  EXPECT_NEAR(g->dish_standby("pizzo"), 1200, 1e-6);
  EXPECT_EQ(g->customers, g->customer_max());
  EXPECT_EQ(g->pot_stock, g->pot_capacity());
}

TEST_F(TimersTest, ClockMovedBackNeitherTakesNorGrantsTwice) {
  auto g = make();
  g->pot_stock = 0;
  eng::clock().advance(300);
  g->tick();
  ASSERT_NEAR(g->pot_progress, 300, 1e-6);
  close_saved(g);

  // The wall clock goes back an hour: nothing is taken away, nothing is earned.
  eng::clock().set_unix(T0 + 300 - 3600);
  g = make();
  EXPECT_NEAR(g->pot_progress, 300, 1e-6);
  g->tick();
  EXPECT_NEAR(g->pot_progress, 300, 1e-6);
  close_saved(g);

  // Back to the right time plus ten minutes: only those ten minutes count.
  eng::clock().set_unix(T0 + 300 + 600);
  g = make();
  EXPECT_NEAR(g->pot_stock * g->pot_interval_eff() + g->pot_progress, 900, 1e-6);
}

TEST_F(TimersTest, LiveTimeCountsWhileTheWallClockIsBehind) {
  auto g = make();
  g->pot_stock = 0;
  eng::clock().set_unix(T0 - 7200);  // set back while running
  eng::clock().advance(120);         // two real minutes pass
  g->tick();
  EXPECT_NEAR(g->pot_progress, 120, 1e-6);
}

TEST_F(TimersTest, FullPotHoldsAndServingRestartsIt) {
  auto g = make();
  g->pot_stock = g->pot_capacity();
  eng::clock().advance(5000);
  g->tick();
  EXPECT_EQ(g->pot_stock, g->pot_capacity());
  EXPECT_EQ(g->pot_progress, 0);
  std::string id = g->pot_serve();
  EXPECT_TRUE(g->item_info(id).found());
  EXPECT_EQ(g->pot_stock, g->pot_capacity() - 1);
  EXPECT_EQ(g->owned_count(id), 1);
  ASSERT_FALSE(g->new_item_queue.empty());
  EXPECT_EQ(g->new_item_queue.back(), id);
  g->pot_stock = 0;
  EXPECT_EQ(g->pot_serve(), "");
}

TEST_F(TimersTest, SameSeedSameRolls) {
  auto roll = [] {
    eng::global_rng().set_seed(77);
    Game g;
    std::vector<std::string> ids;
    for (int i = 0; i < 20; ++i) ids.push_back(g.roll_card());
    return ids;
  };
  EXPECT_EQ(roll(), roll());
}
