// The Dinner played on a real board: seating, the exit payout, table wear and the repair (of a
// worn-out entry and of a kind the singleton broke), a drop that replaces pieces, and a whole
// scripted wave that banks and saves.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "board_fixture.h"
#include "engine/StaticBody.h"
#include "game/GameState.h"
#include "game/ItemDB.h"
#include "screens/DinnerRules.h"
#include "screens/GuestHud.h"
#include "screens/dinner/SatisfactionMeter.h"

using eng::Vec2;

namespace {
// The save as it stands once this frame ends (the saves asked for are written first).
nlohmann::json read_save(Game& g, const std::filesystem::path& dir) {
  if (g.save_pending()) g.end_frame();
  std::ifstream in(dir / Game::SAVE_FILE);
  nlohmann::json j;
  if (in) in >> j;
  return j;
}

eng::StaticBody* peg_of(const Game& g, BattleScreen* s, int i) {
  const auto& lay = g.layout;
  return i < static_cast<int>(lay.size()) ? s->pegs.body(lay[i].id) : nullptr;
}
}  // namespace

TEST_F(Diner2Board, SeatingTakesAWaitingGuestUpToTheCapacity) {
  build();
  game->customers = 10;
  const int cap = game->cust_capacity();
  ASSERT_GE(cap, 1);
  for (int i = 0; i < cap + 2; ++i) tap_board({screen->bw() / 2, 600});
  EXPECT_EQ(guests_on_board(), cap);
  EXPECT_EQ(screen->waves().out(), cap);
  EXPECT_EQ(game->customers, 10 - cap);  // refused taps leave the line alone
  // Each ball carries its record: five-bar meter at the singleton's bar size and a craving.
  for (eng::RigidBody* b : screen->_balls()) {
    GuestRecord* rec = screen->service().guest(b);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->bars_cap, game->bars_capacity());
    EXPECT_FALSE(rec->ctype.empty());
    EXPECT_FALSE(rec->crave.empty());
  }
  // A tap in the banner or the bottom band seats nobody; nor does one in edit mode.
  game->customers = 10;
  frames(200);  // let a few leave
  const int out = screen->waves().out();
  tap_board({screen->bw() / 2, 60});
  tap_board({screen->bw() / 2, screen->bh() - 100});
  screen->editor().toggle_edit();
  tap_board({screen->bw() / 2, 600});
  EXPECT_EQ(screen->waves().out(), out);
}

// Collected utensils raise the gold of every exit by their bonus.
TEST_F(Diner2Board, CollectedUtensilsRaiseTheExitsGold) {
  game->account_level = 30;
  build();
  int k = 0;
  for (const auto& row : ItemDB::KITCHEN)
    if (k++ < 8) game->utensils[row.id] = 1;
  ASSERT_GT(game->utensil_gold_mult(), 1.0);
  const int n = static_cast<int>(game->slot_values().size());
  eng::RigidBody* b = screen->service().spawn("");
  ASSERT_NE(b, nullptr);
  GuestRecord* rec = screen->service().guest(b);
  rec->bars_cap = 4;
  rec->bars = 5;
  rec->super = true;
  const int64_t coins = game->coins;
  screen->service().exit(b, n / 2);
  const double with = game->incr_mult() * game->utensil_gold_mult();
  EXPECT_EQ(game->coins - coins, DinnerRules::bars_gold(4, game->hole_mult(n / 2, n), 5, with));
  EXPECT_GT(game->coins - coins,
            DinnerRules::bars_gold(4, game->hole_mult(n / 2, n), 5, game->incr_mult()));
}

TEST_F(Diner2Board, ExitPaysByBarsHoleAndStreak) {
  game->account_level = 30;  // no level-up in the middle of the table
  build();
  const int n = static_cast<int>(game->slot_values().size());
  struct Case {
    int hole, bars;
  };
  const Case cases[] = {{0, 0}, {n / 2, 0}, {1, 1}, {n / 2, 3}, {n / 2, 5}, {n - 1, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hole " << c.hole << " bars " << c.bars);
    eng::RigidBody* b = screen->service().spawn("");
    ASSERT_NE(b, nullptr);
    GuestRecord* rec = screen->service().guest(b);
    rec->bars_cap = 4;
    rec->bars = c.bars;
    rec->super = c.bars >= 5;
    const int64_t coins = game->coins, streak = game->streak;
    const double xp = static_cast<double>(game->account_xp) + game->xp_carry;
    screen->service().exit(b, c.hole);
    const int64_t want =
        DinnerRules::bars_gold(4, game->hole_mult(c.hole, n), c.bars, game->incr_mult());
    EXPECT_EQ(game->coins - coins, want);
    EXPECT_NEAR(static_cast<double>(game->account_xp) + game->xp_carry - xp, 1.0 + c.bars, 1e-6);
    EXPECT_EQ(game->streak, c.bars >= 1 ? streak + 1 : streak);
    // Handled once: a second hole, or the fall-out, pays nothing more.
    screen->service().exit(b, c.hole);
    EXPECT_EQ(game->coins - coins, want);
    EXPECT_TRUE(screen->service().marks().fading(b));
  }
  frames(40);  // the fades end and the balls go
  EXPECT_EQ(guests_on_board(), 0);

  // A walk-in boss that reaches a hole is not paid.
  eng::RigidBody* boss = screen->service().spawn("grumbo");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(screen->service().guest(boss)->bars_cap, 3 * game->bars_capacity());
  const int64_t coins = game->coins;
  screen->service().exit(boss, n / 2);
  EXPECT_EQ(game->coins, coins);
}

TEST_F(Diner2Board, TableWearsOutOnThe35thBounceAndIsRepaired) {
  build();
  ASSERT_FALSE(game->layout.empty());
  ASSERT_EQ(game->layout[0].table, "roundy");  // the first-boot free table
  eng::RigidBody* b = screen->service().spawn("");
  eng::StaticBody* const first = peg_of(*game, screen, 0);
  for (int i = 1; i <= DinnerRules::TABLE_HP; ++i) {
    eng::StaticBody* peg = peg_of(*game, screen, 0);
    ASSERT_EQ(peg, first) << "no peg is rebuilt under a contact (" << i << ")";
    eng::clock().advance(0.3);  // past the 250 ms debounce
    screen->bounce().hit(peg, b);
    if (i < DinnerRules::TABLE_HP) {
      ASSERT_FALSE(game->layout[0].broken) << i;
    }
  }
  EXPECT_TRUE(game->layout[0].broken);
  EXPECT_EQ(game->layout[0].wear, DinnerRules::TABLE_HP);
  EXPECT_EQ(first->find_child("BrokenTag"), nullptr);  // shown once the contact pass is over
  frame();
  ASSERT_EQ(peg_of(*game, screen, 0), first);  // the same peg, now drawn broken
  EXPECT_NE(first->find_child("BrokenTag"), nullptr);
  EXPECT_TRUE(read_save(*game, dir)["state"]["layout"][0]["broken"].get<bool>());  // that frame
  // A repair waits while a guest is on the board.
  Game::debug_set(*game, &GameState::coins, 500);
  screen->editor().menu().open(0);
  EXPECT_TRUE(game->layout[0].broken);
  b->queue_free();
  frame();
  // Without 200 gold nothing changes; with exactly 200 it is fixed and leaves 0.
  Game::debug_set(*game, &GameState::coins, 199);
  screen->editor().menu().open(0);
  EXPECT_TRUE(game->layout[0].broken);
  EXPECT_EQ(game->coins, 199);
  Game::debug_set(*game, &GameState::coins, 200);
  screen->editor().menu().open(0);
  EXPECT_FALSE(game->layout[0].broken);
  EXPECT_EQ(game->layout[0].wear, 0);
  EXPECT_EQ(game->coins, 0);
  frame();
  eng::StaticBody* peg = peg_of(*game, screen, 0);
  ASSERT_NE(peg, nullptr);
  EXPECT_NE(peg->collision_layer(), 0u);  // solid again
}

TEST_F(Diner2Board, AKindTheSingletonBrokeIsRepairedByItsTap) {
  build();
  ASSERT_TRUE(game->table_smash("roundy"));
  screen->peg_builder().refresh();
  frame();
  eng::StaticBody* ghost = peg_of(*game, screen, 0);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->collision_layer(), 0u);  // drawn broken: guests pass through
  EXPECT_FALSE(game->layout[0].broken);     // the entry itself is not worn out
  Game::debug_set(*game, &GameState::coins, 250);
  screen->editor().menu().open(0);
  EXPECT_FALSE(game->table_broken("roundy"));
  EXPECT_EQ(game->coins, 50);
  frame();
  eng::StaticBody* peg = peg_of(*game, screen, 0);
  ASSERT_NE(peg, nullptr);
  EXPECT_NE(peg->collision_layer(), 0u);
}

TEST_F(Diner2Board, ADropThatReplacesPiecesMovesTheDraggedEntry) {
  build();
  game->layout.clear();
  auto entry = [](double x, double y, const char* table) {
    LayoutEntry e;
    e.x = x;
    e.y = y;
    e.table = table;
    return e;
  };
  game->layout.push_back(entry(0.42, 0.6, "roundy"));
  game->layout.push_back(entry(0.58, 0.6, "picnic"));
  game->layout.push_back(entry(0.5, 0.35, "bistro"));
  screen->peg_builder().refresh();
  const Vec2 target{screen->bw() * 0.5, screen->bh() * 0.6};
  const Vec2 snapped = screen->dots().snap(target);
  ASSERT_EQ(screen->editor().rules().overlaps(2, snapped), (std::vector<int>{0, 1}));
  auto* node = screen->pegs.node(game->layout[2].id);
  ASSERT_NE(node, nullptr);
  node->set_position(target);
  screen->editor().drop_piece(2);
  // Every paid spot stays: the two tables it landed on make room, nothing overlaps.
  ASSERT_EQ(game->layout.size(), 3u);
  EXPECT_EQ(game->layout[2].table, "bistro");
  EXPECT_NEAR(game->layout[2].x, snapped.x / screen->bw(), 1e-9);
  EXPECT_NEAR(game->layout[2].y, snapped.y / screen->bh(), 1e-9);
  EXPECT_EQ(game->layout[0].table, "roundy");
  EXPECT_EQ(game->layout[1].table, "picnic");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(screen->editor().rules().valid(i, screen->_entry_pos(game->layout[i]))) << i;
  }
  auto saved = read_save(*game, dir)["state"]["layout"];
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[2]["table"], "bistro");
}

TEST_F(Diner2Board, AFoodieDroppedOnATableServesItsDish) {
  build();
  game->layout.clear();
  LayoutEntry t;
  t.x = 0.5;
  t.y = 0.6;
  t.table = "roundy";
  LayoutEntry f;
  f.x = 0.5;
  f.y = 0.35;
  f.table = "solo";
  f.dish = "sippy";
  game->layout = {t, f};
  screen->peg_builder().refresh();
  auto* node = screen->pegs.node(game->layout[1].id);
  ASSERT_NE(node, nullptr);
  node->set_position(screen->_entry_pos(game->layout[0]));
  screen->editor().drop_piece(1);
  ASSERT_EQ(game->layout.size(), 2u);  // the foodie's spot stays, now an empty pad
  EXPECT_EQ(game->layout[0].dish, "sippy");
  EXPECT_TRUE(game->layout[1].table.empty());
  EXPECT_TRUE(game->layout[1].dish.empty());
  EXPECT_NEAR(game->layout[1].y, 0.35, 1e-9);
}

TEST_F(Diner2Board, AScriptedWaveEarnsBanksAndSaves) {
  game->resto["size"] = 2;  // five seats
  game->customers = 5;
  build();
  ASSERT_GE(game->cust_capacity(), 5);
  const int64_t coins0 = game->coins;
  const int level0 = game->account_level;
  const int64_t xp0 = game->account_xp;
  for (int i = 0; i < 5; ++i) {
    tap_board({screen->bw() / 2, 640});
    frames(10);
  }
  EXPECT_EQ(screen->waves().out(), 5);
  EXPECT_EQ(game->customers, 0);
  int frames_run = 0;
  while (screen->waves().number() == 1 && frames_run < 60 * 120) {
    frame();
    ++frames_run;
  }
  ASSERT_EQ(screen->waves().number(), 2) << "the wave never banked";
  EXPECT_EQ(guests_on_board(), 0);
  EXPECT_EQ(screen->waves().out(), 0);
  EXPECT_GT(game->coins, coins0);
  EXPECT_TRUE(game->account_level > level0 || game->account_xp > xp0);
  // The bank saved the state as it stood.
  auto saved = read_save(*game, dir);
  ASSERT_TRUE(saved.contains("state"));
  EXPECT_EQ(saved["state"]["coins"].get<int64_t>(), game->coins);
  EXPECT_EQ(saved["state"]["customers"].get<int64_t>(), game->customers);
}

TEST_F(Diner2Board, SatisfactionFillsTheHudThroughItsStages) {
  build();
  eng::RigidBody* b = screen->service().spawn("");
  GuestRecord* rec = screen->service().guest(b);
  ASSERT_NE(rec, nullptr);
  auto* hud = dynamic_cast<GuestHud*>(b->find_child("HUD"));
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hud->is_visible_in_tree());  // built but hidden on the normal dinner
  const double floor_sat = Game::FLOORS[game->floor_id].sat;
  // Exactly full: stage 0, the thumb at full opacity, 100%, happiness 4.
  const int full =
      static_cast<int>(std::ceil(game->sat_need() / (floor_sat * game->codex_sat_mult())));
  screen->service().add_sat(b, full);
  EXPECT_GE(rec->sat / game->sat_need(), 1.0);
  EXPECT_EQ(rec->bstage, 0);
  EXPECT_EQ(hud->bubble(), SatisfactionMeter::BUBBLE_STAGES[0].picture);
  EXPECT_DOUBLE_EQ(hud->bubble_alpha(), 1.0);
  EXPECT_GE(rec->happy_lv, 4);
  // A huge bounce is damped past full and capped at OVERFILL x need: the last stage.
  for (int i = 0; i < 20; ++i) screen->service().add_sat(b, 10'000);
  EXPECT_NEAR(rec->sat, DinnerRules::OVERFILL * game->sat_need(), 1e-6);
  EXPECT_EQ(rec->bstage, 4);
  EXPECT_EQ(rec->happy_lv, 10);
  EXPECT_EQ(hud->bubble(), SatisfactionMeter::BUBBLE_STAGES[4].picture);
  EXPECT_EQ(hud->percent(), "250%");
  EXPECT_EQ(hud->happy(), "10");
}

TEST_F(Diner2Board, AFirstSightingIsLoggedOnceAfterItsDelay) {
  build();
  game->cust_seen.clear();
  eng::RigidBody* a = screen->service().spawn("");
  const std::string type = screen->service().guest(a)->ctype;
  ASSERT_FALSE(type.empty());
  frames(30);  // 0.5 s: not yet
  EXPECT_EQ(game->cust_seen.count(type), 0u);
  frames(30);  // past 0.85 s
  EXPECT_EQ(game->cust_seen.count(type), 1u);
  // A sighting whose ball is gone by then is dropped.
  game->cust_seen.clear();
  eng::RigidBody* c = screen->service().spawn("");
  const std::string t2 = screen->service().guest(c)->ctype;
  c->queue_free();
  frames(60);
  EXPECT_EQ(game->cust_seen.count(t2), 0u);
}
