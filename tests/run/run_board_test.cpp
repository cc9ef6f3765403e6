// The run screen on a cabinet board in a tree of its own: a fresh singleton (no save folder), a
// manual clock, a seeded generator, and a canvas whose board is 500 x 1000.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Shape2D.h"
#include "engine/StaticBody.h"
#include "game/Game.h"
#include "run/RunFixture.h"
#include "screens/RunScreen.h"

using eng::Vec2;

namespace {

// Adds to RunFixture what the board tests share: a count of nodes standing under the world, a
// customer set moving from a chosen point, and a tap that goes through the tree's input, so hit
// testing and overlays take part as they do for a player.
struct RunBoard : RunFixture {
  int named(const std::string& name) const {
    int n = 0;
    // A node queued for deletion still hangs under its parent until the tree frees it, so it is
    // left out; otherwise a rebuilt board could count its old exits along with the new ones.
    for (const auto& c : screen->world->children())
      if (c->name() == name && !c->is_queued_for_deletion()) ++n;
    return n;
  }
  eng::RigidBody* customer(Vec2 pos, Vec2 v = {}) {
    eng::RigidBody* b = screen->customers.spawn(pos);
    b->set_velocity(v);
    return b;
  }
  /// A press at a board point, delivered as the window would.
  void press_board(Vec2 p) {
    eng::InputEvent ev;
    ev.type = eng::InputType::PointerDown;
    // Events carry canvas positions, so the world's origin is added to the board point. There is
    // no scaling here, so this holds only while one board unit is one canvas unit.
    ev.position = screen->world->global_position() + p;
    ev.pressed = true;
    tree->push_input(ev);
    // The same event is reused with its position kept, so the release lands where the press did
    // and the pair makes a tap.
    ev.type = eng::InputType::PointerUp;
    ev.pressed = false;
    tree->push_input(ev);
    frames(2);
  }
};

TEST_F(RunBoard, GridOfAFiveHundredByThousandBoard) {
  const auto grid = RunCabinet::grid_for(500, 1000);
  ASSERT_EQ(grid.size(), 98u);
  EXPECT_DOUBLE_EQ(grid[0].x, 46.0);
  EXPECT_DOUBLE_EQ(grid[0].y, 104.0);
  // Slots 0 to 6 run from 46 to 404, the same 46 in from both sides of the 450 wide play field,
  // with six gaps of about 59.7 between them. Slot 7 therefore opens the next row.
  EXPECT_NEAR(grid[6].x, 450.0 - 46.0, 1e-6);
  EXPECT_GT(grid[7].x, grid[0].x);  // odd rows start half a gap in
  for (const Vec2& p : grid) EXPECT_LT(p.y, 800.0);
  build();
  EXPECT_EQ(screen->grid.size(), 98u);
  // A slot holds either a dot or a piece, never both, so the two maps together cover the grid: 96
  // dots and 2 foodies here.
  EXPECT_EQ(screen->pieces.dots().size() + screen->pieces.pieces().size(), 98u);
  EXPECT_EQ(screen->pieces.pieces().size(), 2u);  // the starter foodies
}

TEST_F(RunBoard, HolesNeverFewerThanTwo) {
  for (int64_t owned : {0, 1}) {
    EXPECT_EQ(RunCabinet::hole_count(owned), 2) << owned;
  }
  game->slots_owned = 1;
  build();
  EXPECT_EQ(named("Exit"), 2);
  // Two holes share one divider between them; the outer sides need none.
  EXPECT_EQ(named("Divider"), 1);
  const auto& holes = screen->cabinet.holes();
  ASSERT_EQ(holes.size(), 2u);
  // The holes split the play width of 450 evenly, 225 each. The lane's 50 on the right is not part
  // of it.
  EXPECT_DOUBLE_EQ(holes[0].x1 - holes[0].x0, 225.0);
  EXPECT_DOUBLE_EQ(holes[1].x1 - holes[1].x0, 225.0);
  // The screen's multiplier must come from the game's table for the number of holes on the board,
  // 2, and not for the single slot owned.
  EXPECT_EQ(screen->_hole_mult(0), game->hole_mult(0, 2));
  EXPECT_EQ(screen->_hole_mult(1), game->hole_mult(1, 2));
}

TEST_F(RunBoard, PlateWidthAndStrength) {
  struct Case {
    bool wide, short_curse;
    double w;
  };
  // The two effects multiply and do not cancel: 128 x 1.25 = 160, 128 x 0.65 = 83.2, and with both
  // 128 x 1.25 x 0.65 = 104.
  for (const Case& c : {Case{false, false, 128}, Case{true, false, 160}, Case{false, true, 83.2},
                        Case{true, true, 104}})
    EXPECT_NEAR(RunPlate::width_for(c.wide, c.short_curse), c.w, 1e-9);
  EXPECT_EQ(RunPlate::full_hp_for(false), 14);
  EXPECT_EQ(RunPlate::full_hp_for(true), 22);
  EXPECT_EQ(RunPlate::dots_for(22), 14);
  // The row has 14 dots however many hit points there are, so gold dots are a share of it: 20 of
  // 22 points is 12.7 dots, shown as 13.
  EXPECT_EQ(RunPlate::gold_dots_for(20, 22), 13);
  EXPECT_EQ(RunPlate::gold_dots_for(22, 22), 14);
  EXPECT_EQ(RunPlate::gold_dots_for(0, 22), 0);
}

TEST_F(RunBoard, FourteenthHitBreaksThePlateUntilTheNextLevel) {
  build();
  auto* b = customer(screen->plate.position() + Vec2{10, -20}, {100, 300});
  // The hits are called directly, so no bounce or cooldown of the physics decides how many count:
  // 13 of them take the plate from 14 points to 1.
  for (int i = 0; i < 13; ++i) screen->_hit_plate(b);
  EXPECT_EQ(screen->plate.hp(), 1);
  EXPECT_EQ(screen->score, 13);  // a bite per hit
  // Up is negative y, so the falling customer (300 down) must leave the plate at more than 519
  // upwards.
  EXPECT_LT(b->velocity().y, -519.0);
  screen->_hit_plate(b);
  EXPECT_TRUE(screen->plate.broken());
  // Breaking also switches the body off, so customers fall through where the plate was.
  EXPECT_FALSE(screen->plate.body()->enabled());
  screen->_hit_plate(b);  // nothing on a broken plate
  EXPECT_EQ(screen->plate.hp(), 0);
  // Starting a level is what brings the plate back, with full points and its body switched on
  // again.
  screen->_begin_level();
  EXPECT_EQ(screen->plate.hp(), 14);
  EXPECT_TRUE(screen->plate.body()->enabled());
}

TEST_F(RunBoard, DragMovesThePlateButLaunchDoesNot) {
  build();
  const double x0 = screen->plate.x();
  // A press on LAUNCH leaves the drag target alone.
  auto* launch = screen->launch_btn.get();
  ASSERT_TRUE(launch && launch->is_visible_in_tree());
  int launched = 0;
  screen->on_launch = [&launched] { ++launched; };
  eng::InputEvent ev;
  ev.type = eng::InputType::PointerDown;
  ev.position = launch->get_global_rect().center();
  ev.pressed = true;
  tree->push_input(ev);
  ev.type = eng::InputType::PointerUp;
  ev.pressed = false;
  tree->push_input(ev);
  frames(30);
  // An empty drag_x means no drag target was ever set, so the plate had nothing to follow during
  // those 30 frames.
  EXPECT_FALSE(screen->plate.drag_x.has_value());
  EXPECT_EQ(launched, 1);
  EXPECT_DOUBLE_EQ(screen->plate.x(), x0);
  // A press elsewhere sets the target; the plate follows, clamped inside the play width.
  press_board({10, 500});
  frames(30);
  // The press at x = 10 asks for a place the plate can't reach: half its width, 64, plus a margin
  // of 4 stops its centre at 68.
  EXPECT_NEAR(screen->plate.x(), 64.0 + 4.0, 1e-6);
}

TEST_F(RunBoard, HeavyCurseOnThisLevelsWorldOnly) {
  game->run_cp = 20;  // first boss "fat": heavy
  build();
  EXPECT_EQ(screen->curse, "heavy");
  EXPECT_NEAR(screen->world->gravity().y, 980.0 * 1.35, 1e-9);
  // The level is cleared in the run's own record first, under the token of the current run, and
  // only then does the screen move on to 21.
  game->run_clear_level(game->run_token(), 20);
  screen->_next_level();
  EXPECT_EQ(screen->lvl, 21);
  EXPECT_EQ(screen->curse, "");
  EXPECT_NEAR(screen->world->gravity().y, 980.0, 1e-9);
}

TEST_F(RunBoard, GiveUpDuringTheClearDelayEndsTheRunOnce) {
  build();
  const int64_t coins = game->coins, gems = game->gems;
  screen->add_score(screen->quota);  // the quota is reached: the clear is 0.9 s away
  EXPECT_TRUE(screen->level_over);
  screen->_run_over();  // GIVE UP RUN in the pause menu
  screen->_run_over();  // and once more: nothing further
  // Two seconds carry the clock well past the 0.9 s at which the pending clear comes due, so a
  // clear that ignored the ended run would pay here.
  seconds(2.0);
  EXPECT_FALSE(game->run_active());
  EXPECT_EQ(game->coins, coins);  // no clear paid
  EXPECT_EQ(game->gems, gems);    // level 1: no gems
  EXPECT_EQ(screen->lvl, 1);      // no further level started
  ASSERT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->overlay->name(), "RunOver");
}

TEST_F(RunBoard, ClearPaysAndMovesOn) {
  build();
  const int64_t coins = game->coins;
  screen->add_score(20);
  seconds(1.0);
  // The clear pays 12 gold on level 1, and it is paid when the delay ends, before a card is
  // chosen.
  EXPECT_EQ(game->coins, coins + 12);
  // The rewards overlay waits for a card or SKIP.
  seconds(1.2);
  EXPECT_EQ(screen->lvl, 1);
  ASSERT_TRUE(screen->overlay.valid());
  auto* skip = dynamic_cast<eng::Button*>(screen->overlay->find_child("Skip", true));
  ASSERT_NE(skip, nullptr);
  skip->pressed.emit();
  frames(1);
  // SKIP adds 10 gold per level on top of the 12 already paid.
  EXPECT_EQ(game->coins, coins + 12 + 10);
  EXPECT_EQ(screen->lvl, 2);
  EXPECT_EQ(screen->quota, 35);
  EXPECT_EQ(screen->score, 0);
}

TEST_F(RunBoard, LastCustomerGoneBelowQuotaEndsTheRun) {
  game->run_cp = 7;
  build();
  const int64_t gems = game->gems;
  // No customers left to launch and none in play: with the score still at 0, _check_end has to
  // call the level lost.
  screen->balls_left = 0;
  screen->_check_end();
  seconds(1.0);
  EXPECT_FALSE(game->run_active());
  EXPECT_EQ(game->gems, gems + 3);
  EXPECT_GE(game->run_best, 6);
  // LET'S GO AGAIN: a new run from the deferred queue, the overlay closed.
  auto* again = dynamic_cast<eng::Button*>(screen->overlay->find_child("Again", true));
  ASSERT_NE(again, nullptr);
  again->pressed.emit();
  frames(2);
  EXPECT_TRUE(game->run_active());
  EXPECT_FALSE(screen->overlay.valid());
  // The new run starts again from the checkpoint, level 7, and not from level 1, with a full set
  // of three customers.
  EXPECT_EQ(screen->lvl, 7);
  EXPECT_EQ(screen->balls_left, 3);
}

TEST_F(RunBoard, ReturningMidLevelRestartsIt) {
  build();
  // A copy, not a reference, so that the comparison below sees any change made to the record by
  // the second screen.
  const auto pieces = game->run_state.pieces;
  screen->add_score(7);
  screen->balls_left = 1;
  // The screen goes but the game object stays, as when the player leaves for the map. Score and
  // customers left live on the screen and start over; the pieces live in the run's record and
  // survive.
  screen->queue_free();
  frames(2);
  build();
  EXPECT_EQ(screen->score, 0);
  EXPECT_EQ(screen->balls_left, 3);
  EXPECT_EQ(game->run_state.pieces, pieces);
  // Still one run: the second build() takes up the active run and does not start another.
  EXPECT_EQ(game->run_count, 1);
}

TEST_F(RunBoard, PlaceModePicksTheNearestSlotWithin34) {
  build();
  screen->place_queue = {{"magnet", ""}};
  screen->_place_mode();
  ASSERT_TRUE(screen->overlay.valid());
  // In the lane, far from every slot: nothing, place mode stays open.
  press_board({475, 500});
  // x = 475 is in the lane, right of the 450 wide field, so no slot is within reach and the queued
  // piece must not be used up.
  EXPECT_TRUE(screen->overlay.valid());
  EXPECT_EQ(screen->place_queue.size(), 1u);
  // 30 px above slot 3: taken.
  const Vec2 s3 = screen->grid[3];
  press_board(s3 + Vec2{0, -30});
  EXPECT_FALSE(screen->overlay.valid());
  EXPECT_EQ(game->run_state.pieces.at("3").t, "magnet");
  EXPECT_TRUE(screen->pieces.pieces().count(3));
  // The limit is 34 from the slot's centre: a tap 30 away counts, one 34.5 away gives -1, which
  // stands for no slot.
  EXPECT_EQ(RunPieces::nearest_slot(screen->grid, s3 + Vec2{0, -34.5}), -1);
  // Moving on after the last placement is delayed a little, so time has to pass before the level
  // number changes.
  seconds(0.5);
  EXPECT_EQ(screen->lvl, 2);  // the queue is empty: the next level
}

TEST_F(RunBoard, PortalPairOnOneSlotLeavesASinglePortal) {
  build();
  // A portal card queues two entries, one for each end, and each entry takes a tap of its own.
  screen->place_queue = {{"portal", ""}, {"portal", ""}};
  screen->_place_mode();
  press_board(screen->grid[10]);
  ASSERT_TRUE(screen->overlay.valid());  // the second portal asks for its own tap
  EXPECT_EQ(screen->pieces.portal_slots(), (std::vector<int>{10}));
  // The second portal replaces the first on the same slot, so the pair ends up as one portal and
  // the queue is still used up.
  press_board(screen->grid[10]);
  EXPECT_EQ(screen->pieces.portal_slots(), (std::vector<int>{10}));
  screen->place_queue = {{"portal", ""}, {"portal", ""}};
  // Placing straight by slot number leaves the tap out. The new pair joins the lone portal on slot
  // 10, so three stand on the board and an odd number has to be allowed.
  screen->_place_at(12);
  screen->_place_at(20);
  EXPECT_EQ(screen->pieces.portal_slots(), (std::vector<int>{10, 12, 20}));
}

TEST_F(RunBoard, RecordKeysPastTheGridStayAndUnknownTypesGo) {
  build();
  // Three kinds of record entry: a known piece on a slot this board of 98 doesn't have, an unknown
  // type on a real slot, and a plain valid piece. The first is kept though not shown, the second
  // is erased and its slot gets a dot again.
  game->run_state.pieces["500"] = {"bomb", ""};
  game->run_state.pieces["5"] = {"laser", ""};
  game->run_state.pieces["6"] = {"spring", ""};
  screen->_refresh_board();
  EXPECT_EQ(game->run_state.pieces.count("500"), 1u);
  EXPECT_EQ(game->run_state.pieces.count("5"), 0u);
  EXPECT_FALSE(screen->pieces.pieces().count(5));
  EXPECT_TRUE(screen->pieces.dots().count(5));
  EXPECT_TRUE(screen->pieces.pieces().count(6));
  EXPECT_EQ(screen->pieces.dots().size() + screen->pieces.pieces().size(), 98u);
}

TEST_F(RunBoard, HudTexts) {
  game->run_cp = 20;
  game->run_start_new();
  // The modifier goes in after the run has started, since it belongs to that run's state, and
  // before build(), so the level begins with its three nudges.
  game->run_state.mods["tilt"] = 1;
  build();
  frames(1);
  // A missing label gives "?", so the comparison fails with a readable message and no null pointer
  // is followed.
  auto text = [this](const char* name) {
    auto* l = dynamic_cast<eng::Label*>(screen->find_child(name, true));
    return l ? l->text() : std::string("?");
  };
  EXPECT_EQ(text("Level"), "\u2620 LV 20");
  EXPECT_EQ(text("Curse"), "HEAVY  NUDGE x3");
  EXPECT_EQ(text("Quota"), "/ " + std::to_string(Game::run_quota(20)));
  EXPECT_EQ(text("Customers"), "\u25cf\u25cf\u25cf");
  screen->_nudge();
  frames(1);
  EXPECT_EQ(text("Curse"), "HEAVY  NUDGE x2");
}

TEST_F(RunBoard, PiecesStandOnTheirSlotsAsTabled) {
  build();
  // Replaces the whole record, the starter foodies included, so only these six pieces stand on the
  // board.
  game->run_state.pieces = {{"0", {"booster", ""}}, {"6", {"booster", ""}},
                            {"1", {"spring", "x"}}, {"2", {"ring", ""}},
                            {"3", {"table", ""}},   {"4", {"foodie", "nana"}}};
  screen->_refresh_board();
  auto piece = [this](int slot) {
    return dynamic_cast<eng::Node2D*>(screen->pieces.pieces().at(slot).get());
  };
  EXPECT_NEAR(piece(0)->rotation(), 0.5, 1e-12);   // left of the centre: up and right
  EXPECT_NEAR(piece(6)->rotation(), -0.5, 1e-12);  // right of the centre: up and left
  EXPECT_NE(dynamic_cast<eng::StaticBody*>(piece(1)), nullptr);
  // Solid pieces are static bodies that customers bounce off; a ring only notices them passing, so
  // it must not be one.
  EXPECT_EQ(dynamic_cast<eng::StaticBody*>(piece(2)), nullptr);  // a zone
  EXPECT_EQ(piece(4)->get_meta("dish").as_string(), "nana");
  // The dish means something for a foodie only: the "x" recorded with the spring is dropped when
  // the piece is made.
  EXPECT_EQ(piece(1)->get_meta("dish").as_string(), "");
  EXPECT_EQ(piece(3)->position(), screen->grid[3]);
  EXPECT_DOUBLE_EQ(RunPieces::piece_r("table"), 21);
  EXPECT_DOUBLE_EQ(RunPieces::piece_r("foodie"), 17);
  EXPECT_DOUBLE_EQ(RunPieces::piece_r("magnet"), 12);
  EXPECT_DOUBLE_EQ(RunPieces::piece_r("bomb"), 10);
  EXPECT_EQ(Game::PIECES.size(), 14u);
}

TEST(RunHudTexts, TablesOfTheLabels) {
  EXPECT_EQ(RunHud::level_text(3, false), "LV 3");
  EXPECT_EQ(RunHud::level_text(20, true), "\u2620 LV 20");
  EXPECT_EQ(RunHud::customers_text(2, 0), "\u25cf\u25cf");
  EXPECT_EQ(RunHud::customers_text(1, 2), "\u25cf  +2");
  // With no dots to draw, the two spaces before the plus sign stay.
  EXPECT_EQ(RunHud::customers_text(0, 1), "  +1");
  // Curse and nudges are joined by two spaces only when both are there; either one alone stands
  // without padding, and neither gives an empty text.
  const std::tuple<const char*, int64_t, const char*> curses[] = {
      {"heavy", 0, "HEAVY"}, {"heavy", 3, "HEAVY  NUDGE x3"}, {"", 3, "NUDGE x3"}, {"", 0, ""}};
  for (auto [curse, nudges, text] : curses) EXPECT_EQ(RunHud::curse_text(curse, nudges), text);
}

}  // namespace
