// Tile-Fight: the phases on the wall clock, the pay, the saved record and the board's rules.
#include <cmath>

#include "MineFixture.h"
#include "engine/Label.h"
#include "screens/MineScreen.h"
#include "screens/TileFightBoard.h"
#include "screens/TileFightView.h"

using mine_test::MineTest;
using B = TileFightBoard;

namespace {
std::string hud_of(MineScreen* s) {
  return s->hud() ? s->hud()->text() : "";
}

// A board of owners with the player holding the first n tiles.
std::vector<int64_t> owners_with_player_tiles(int n) {
  std::vector<int64_t> o(B::TILES, -1);
  for (int i = 0; i < n; ++i) o[static_cast<size_t>(i)] = 0;
  o[71] = 3;
  return o;
}
}  // namespace

TEST_F(MineTest, JoinQueueReadyCheckAndReadyFollowTheWallClock) {
  const int64_t J = eng::clock().unix_time();
  auto* s = open<MineScreen>();
  EXPECT_EQ(s->action()->text(), MineScreen::JOIN_TEXT);
  s->_on_action();
  const int64_t S = J + 3600;
  EXPECT_EQ(game->tilewar.phase, "queued");
  EXPECT_EQ(game->tilewar.match_start_unix, S);
  EXPECT_EQ(disk().tilewar.phase, "queued");  // saved at the join
  step(1);
  EXPECT_EQ(hud_of(s), "In queue! Match starts in 01:00:00\n(1 min before start: READY CHECK!)");
  EXPECT_TRUE(s->action()->disabled());
  s->_on_action();  // does nothing while queued
  EXPECT_EQ(game->tilewar.match_start_unix, S);

  clock_to(S - 61);
  step(1);
  EXPECT_EQ(game->tilewar.phase, "queued");
  clock_to(S - 60);
  step(1);
  ASSERT_EQ(game->tilewar.phase, "ready");
  EXPECT_EQ(game->tilewar.ready_deadline, S);
  EXPECT_EQ(disk().tilewar.phase, "ready");
  ASSERT_NE(s->ready_button(), nullptr);
  EXPECT_NE(label_containing("MATCH FOUND!"), nullptr);

  clock_to(S - 30);
  step(1);
  EXPECT_EQ(hud_of(s), "READY CHECK! 30s");
  s->ready_button()->pressed.emit();
  EXPECT_EQ(game->tilewar.phase, "running");
  EXPECT_EQ(game->tilewar.match_end_unix, S - 30 + 3600);
  EXPECT_EQ(disk().tilewar.phase, "running");
  step(2);
  EXPECT_EQ(s->ready_button(), nullptr);
  EXPECT_EQ(s->board().count(0), 1);
  EXPECT_EQ(s->board().owner(0), 0);
  EXPECT_EQ(s->board().owner(71), 3);
  EXPECT_NE(hud_of(s).find("Match: 60:00 left"), std::string::npos) << hud_of(s);
  EXPECT_EQ(s->action()->text(), MineScreen::RUNNING_TEXT);
}

TEST_F(MineTest, ComingBackTwoHoursLateOpensTheCheckAtOnceForAFullMinute) {
  ASSERT_TRUE(game->tilewar_join());
  clock_to(now() + 7200);
  auto* s = open<MineScreen>();
  EXPECT_EQ(game->tilewar.phase, "ready");
  EXPECT_EQ(game->tilewar.ready_deadline, eng::clock().unix_time() + 60);
  EXPECT_NE(s->ready_button(), nullptr);
}

TEST_F(MineTest, AMissedCheckGoesIdleAndClosesThePopup) {
  ASSERT_TRUE(game->tilewar_join());
  clock_to(now() + 3600);
  auto* s = open<MineScreen>();
  ASSERT_NE(s->ready_button(), nullptr);
  clock_to(now() + 61);
  step(2);
  EXPECT_EQ(game->tilewar.phase, "idle");
  EXPECT_EQ(s->ready_button(), nullptr);
  EXPECT_FALSE(has_node("ReadyPopup"));
  EXPECT_EQ(s->action()->text(), MineScreen::JOIN_TEXT);
  EXPECT_FALSE(s->action()->disabled());
}

TEST_F(MineTest, TheReadyPopupClosesWithItsScreen) {
  ASSERT_TRUE(game->tilewar_join());
  clock_to(now() + 3600);
  auto* s = open<MineScreen>();
  ASSERT_TRUE(has_node("ReadyPopup"));
  leave(s);
  step(1);
  EXPECT_FALSE(has_node("ReadyPopup"));
  EXPECT_EQ(game->tilewar.phase, "ready");  // unanswered; a later visit counts it down
  auto* again = open<MineScreen>();
  EXPECT_EQ(again->ready_button(), nullptr);
}

TEST_F(MineTest, TheMatchEndPaysTheMinedMaterialsAndTheTerritoryBonus) {
  const struct {
    double acc;
    int tiles;
    int64_t mats, ess;
  } cases[] = {{37.9, 17, 37, 2}, {0.0, 1, 0, 0}, {25920.0, 72, 25920, 9}, {-5.0, 8, 0, 1}};
  for (const auto& c : cases) {
    const Game::TileWarPay p = Game::tilewar_pay(c.acc, c.tiles);
    EXPECT_EQ(p.materials, c.mats) << c.acc;
    EXPECT_EQ(p.essence, c.ess) << c.tiles;
  }
  EXPECT_EQ(Game::tilewar_pay(NAN, 16).materials, 0);

  game->tilewar = {"running", 0, 0, eng::clock().unix_time() - 5, owners_with_player_tiles(17),
                   37.9};
  const int64_t mats = game->materials, ess = game->essence;
  open<MineScreen>();
  EXPECT_EQ(game->materials, mats + 37);
  EXPECT_EQ(game->essence, ess + 2);
  EXPECT_EQ(game->tilewar.phase, "done");
  EXPECT_EQ(disk().materials, mats + 37);
  EXPECT_EQ(panel_title(), "MATCH OVER!");
  // A clock set back afterwards never pays the match again.
  clock_to(now() - 7200);
  step(3);
  EXPECT_EQ(game->materials, mats + 37);
}

TEST_F(MineTest, StampsTooFarAheadAreBroughtBackToTheClock) {
  const int64_t t = eng::clock().unix_time();
  game->tilewar = {"running", 0, 0, t + 1'000'000, owners_with_player_tiles(3), 1.0};
  EXPECT_EQ(game->tilewar_update(), Game::TileWarEvent::None);
  EXPECT_EQ(game->tilewar.match_end_unix, t + 3600);
  game->tilewar = {"queued", t + 500'000, 0, 0, {}, 0};
  game->tilewar_update();
  EXPECT_EQ(game->tilewar.match_start_unix, t + 3600);
  game->tilewar = {"ready", t, t + 90'000, 0, {}, 0};
  game->tilewar_update();
  EXPECT_EQ(game->tilewar.ready_deadline, t + 60);
  game->tilewar.phase = "bogus";
  EXPECT_EQ(game->tilewar_phase(), "idle");
  EXPECT_TRUE(game->tilewar_join());
}

TEST_F(MineTest, MatchProgressReachesTheDiskWhenTheScreenLeavesAndWithTheAutosave) {
  game->tilewar = {"running", 0, 0, eng::clock().unix_time() + 3000, owners_with_player_tiles(20),
                   0.0};
  game->save_game();
  auto* s = open<MineScreen>();
  step(static_cast<int>(Game::AUTOSAVE_S * 60) + 30);
  const GameState mid = disk();
  EXPECT_GT(mid.tilewar.acc, 15.0);  // the autosave took the mined materials in
  step(60);
  const double acc = s->board().acc();
  leave(s);
  const GameState after = disk();
  EXPECT_NEAR(after.tilewar.acc, acc, 1e-6);
  EXPECT_EQ(after.tilewar.owners, game->tilewar.owners);
  EXPECT_EQ(after.tilewar.owners.size(), 72u);
}

TEST_F(MineTest, ASavedRecordIsCheckedOnLoad) {
  const struct {
    const char* owners;
    const char* acc;
    size_t owners_len;
    double acc_want;
  } cases[] = {
      {"[0,-1,3]", "12.5", 3, 12.5},             // the length is the screen's check
      {"[0,5,1]", "1e12", 0, Game::TW_ACC_MAX},  // an owner out of range drops the list
      {"[0,-2]", "-4", 0, 0.0},
      {"[0,1.5]", "3", 0, 3.0},
      {"\"abc\"", "7", 0, 7.0},
  };
  for (const auto& c : cases) {
    const std::string bytes =
        std::string(R"({"version":1,"game":"glimmy-pot","state":{"tilewar":{"phase":"running",)") +
        R"("match_end_unix":1700003000,"owners":)" + c.owners + R"(,"acc":)" + c.acc + "}}}";
    GameState st;
    ASSERT_EQ(SaveCodec::decode(bytes, st), DecodeResult::Ok) << c.owners;
    EXPECT_EQ(st.tilewar.owners.size(), c.owners_len) << c.owners;
    EXPECT_DOUBLE_EQ(st.tilewar.acc, c.acc_want) << c.acc;
  }
  // A short board is replaced by a fresh one; its materials are still taken.
  eng::Rng rng(1);
  B b(rng);
  EXPECT_FALSE(b.load({0, -1, 3}, 12.5));
  EXPECT_EQ(b.count(0), 1);
  EXPECT_EQ(b.count(-1), 68);
  EXPECT_DOUBLE_EQ(b.acc(), 12.5);
}

// --- The board's rules ---------------------------------------------------------------------

TEST(TileFightBoardTest, TapsNeedAPlayerNeighbourAndRestartARivalsCapture) {
  eng::Rng rng(5);
  B b(rng);
  EXPECT_FALSE(b.tap(9));      // diagonal to the corner: no neighbour of the player's
  EXPECT_FALSE(b.tap(8 + 7));  // far side, row 1 right: a rival's neighbour, not the player's
  EXPECT_FALSE(b.tap(0));      // the player's own tile
  EXPECT_FALSE(b.tap(-1));
  EXPECT_FALSE(b.tap(72));
  EXPECT_TRUE(b.tap(1));
  EXPECT_FALSE(b.tap(1));  // already capturing it
  EXPECT_DOUBLE_EQ(b.captures().at(1).need, B::CAP_NEUTRAL);
  // Row ends do not wrap: tile 8 (row 1, left) touches 0, tile 7's left neighbour is 6 only.
  EXPECT_TRUE(b.tap(8));

  // A rival working on tile 2 loses its progress to the player's tap.
  std::vector<int64_t> o(B::TILES, -1);
  o[0] = 0;
  o[1] = 0;
  o[3] = 1;
  b.load(o, 0);
  while (b.rival_move(1) != 2) b.reset_visit();
  b.advance(10.0);
  ASSERT_EQ(b.captures().at(2).who, 1);
  EXPECT_TRUE(b.tap(2));
  EXPECT_EQ(b.captures().at(2).who, 0);
  EXPECT_DOUBLE_EQ(b.captures().at(2).t, 0.0);
}

TEST(TileFightBoardTest, NeutralTilesTakeThirtySecondsAndRivalTilesSixty) {
  eng::Rng rng(5);
  B b(rng);
  std::vector<int64_t> o(B::TILES, -1);
  o[0] = 0;
  o[1] = 2;
  o[8] = -1;
  b.load(o, 0);
  ASSERT_TRUE(b.tap(1));
  ASSERT_TRUE(b.tap(8));
  EXPECT_DOUBLE_EQ(b.captures().at(1).need, 60.0);
  // Step in whole seconds and watch who owns what (rivals move too; tiles 1 and 8 are the
  // player's captures, which no rival can start on).
  int got8 = -1, got1 = -1;
  for (int sec = 1; sec <= 61; ++sec) {
    b.advance(1.0);
    if (got8 < 0 && b.owner(8) == 0) got8 = sec;
    if (got1 < 0 && b.owner(1) == 0) got1 = sec;
  }
  EXPECT_EQ(got8, 30);
  EXPECT_EQ(got1, 60);
}

TEST(TileFightBoardTest, TwentyTilesMineTwoHundredInAHundredSeconds) {
  eng::Rng rng(9);
  B b(rng);
  b.load(owners_with_player_tiles(20), 0);
  // Rivals take tiles along the way, so the expected sum follows the player's count each step.
  double want = 0;
  for (int k = 0; k < 200; ++k) {
    b.advance(0.5);
    want += b.count(0) * 0.1 * 0.5;
  }
  EXPECT_NEAR(b.acc(), want, 1e-6);
  // Without rivals taking tiles (a board with no rival land) the figure is exact.
  std::vector<int64_t> mine(B::TILES, -1);
  for (int i = 0; i < 20; ++i) mine[static_cast<size_t>(i)] = 0;
  B lone(rng);
  lone.load(mine, 0);
  for (int k = 0; k < 100; ++k) lone.advance(1.0);
  EXPECT_NEAR(lone.acc(), 200.0, 1e-9);
}

TEST(TileFightBoardTest, RivalsActEverySixToTwelveSecondsOnReachableTiles) {
  eng::Rng rng(3);
  B b(rng);
  B::Step first = b.advance(0.016);
  EXPECT_EQ(first.started.size(), 3u);  // all three move in the first frame of a visit
  for (int r = 1; r < 4; ++r) {
    EXPECT_GE(b.countdown(r), 6.0);
    EXPECT_LT(b.countdown(r), 12.0);
  }
  for (int i : first.started) {
    const int who = b.captures().at(i).who;
    EXPECT_TRUE(b.touches(i, who)) << i;
  }
  int moves = 0;
  for (int k = 0; k < 60 * 60; ++k) moves += static_cast<int>(b.advance(1.0 / 60).started.size());
  // 60 s at one move per 6..12 s per rival: between 3 x 5 and 3 x 10 moves.
  EXPECT_GE(moves, 12);
  EXPECT_LE(moves, 33);
}

TEST_F(MineTest, MineralsFollowTheirShareAndTexts) {
  const struct {
    double x, y;
    Game::Mineral kind;
    const char* text;
  } cases[] = {
      {0.0, 0.1, Game::Mineral::Materials, "+1 materials"},
      {0.54, 0.9, Game::Mineral::Materials, "+2 materials"},
      {0.55, 0.0, Game::Mineral::Gold, "+15 gold ore"},
      {0.79, 0.999, Game::Mineral::Gold, "+45 gold ore"},
      {0.80, 0.5, Game::Mineral::Essence, "+1 essence crystal"},
      {0.95, 0.5, Game::Mineral::Gem, "+1 GEM!"},
  };
  for (const auto& c : cases) {
    const GameState before = game->state();
    const Game::MineralPop m = game->tilewar_mineral(c.x, c.y);
    EXPECT_EQ(m.kind, c.kind) << c.x;
    EXPECT_EQ(m.text, c.text) << c.x;
    const int64_t gained = (game->materials - before.materials) + (game->coins - before.coins) +
                           (game->essence - before.essence) + (game->gems - before.gems);
    EXPECT_EQ(gained, m.amount) << c.x;
  }
}

TEST_F(MineTest, APlayerCaptureInTheMatchPopsAMineral) {
  game->tilewar = {"running", 0, 0, eng::clock().unix_time() + 3000, owners_with_player_tiles(1),
                   0.0};
  auto* s = open<MineScreen>();
  s->_on_tile(9);  // no neighbour: nothing
  EXPECT_EQ(s->board().captures().count(9), 0u);
  s->_on_tile(8);
  ASSERT_EQ(s->board().captures().at(8).who, 0);
  // The tile under capture is painted 35 % of the way toward the capturer.
  const eng::Color want = TileFightView::side_color(-1).lerp(TileFightView::side_color(0), 0.35f);
  EXPECT_FLOAT_EQ(s->view()->tile_color(8).r, want.r);
  EXPECT_FLOAT_EQ(s->view()->tile_color(8).b, want.b);
  const GameState before = game->state();
  step(31 * 60);
  EXPECT_EQ(s->board().owner(8), 0);
  const int64_t gained = (game->materials - before.materials) + (game->coins - before.coins) +
                         (game->essence - before.essence) + (game->gems - before.gems);
  EXPECT_GT(gained, 0);
  EXPECT_FLOAT_EQ(s->view()->tile_color(8).r, TileFightView::side_color(0).r);
}

TEST_F(MineTest, MineralsOverManyCapturesComeInTheirShares) {
  eng::Rng rng(77);
  int seen[4] = {0, 0, 0, 0};
  const int n = 20000;
  for (int k = 0; k < n; ++k) {
    const double x = rng.randf(), y = rng.randf();
    ++seen[static_cast<int>(game->tilewar_mineral(x, y).kind)];
  }
  const double want[4] = {0.55, 0.25, 0.15, 0.05};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(seen[k] / static_cast<double>(n), want[k], 0.015) << k;
}

TEST_F(MineTest, TheMatchRecordSurvivesASaveRoundTrip) {
  GameState st;
  st.tilewar = {"running", 0, 0, 1'700'003'000, owners_with_player_tiles(9), 123.25};
  st.depth = 321;
  st.pick_progress = 42.5;
  GameState back;
  ASSERT_EQ(SaveCodec::decode(SaveCodec::encode(st, 0), back), DecodeResult::Ok);
  EXPECT_EQ(back.tilewar, st.tilewar);
  EXPECT_EQ(back.depth, 321);
  EXPECT_DOUBLE_EQ(back.pick_progress, 42.5);
}
