// Scribble: the three paths (also on a narrow canvas), coverage and the win at the last point,
// what starts a try and what does not, the fixed clock, the time-out and the utensil prize.
#include <cmath>

#include "ArcadeFixture.h"
#include "game/ItemDB.h"
#include "screens/ScribbleScreen.h"

using arcade_test::ArcadeTest;
using S = ScribbleScreen;

namespace {
// Any field not set here keeps the default that InputEvent gives it, so the tests depend on type,
// position and pressed alone.
eng::InputEvent pointer(eng::InputType type, eng::Vec2 at, bool pressed) {
  eng::InputEvent ev;
  ev.type = type;
  ev.position = at;
  ev.pressed = pressed;
  return ev;
}
// A move with the button held is the event that draws and, between tries, starts a try. The same
// move with pressed = false is a hover.
eng::InputEvent drag(eng::Vec2 at) {
  return pointer(eng::InputType::PointerMove, at, true);
}
// A straight path of 40 points, 100 px apart: a drawn point covers exactly one of them.
std::vector<eng::Vec2> spaced_path() {
  // The points fill 8 columns and 5 rows: i = 9 lands on (120, 120) and i = 39 on (720, 420).
  // Neighbours are 100 px apart and a drawn point reaches less than 46 px, so it can't cover two
  // of them.
  std::vector<eng::Vec2> p;
  // i / 8 must stay an integer division, because it yields the row number before the factor 100.0
  // turns it into pixels.
  for (int i = 0; i < S::POINTS; ++i) p.push_back({20.0 + (i % 8) * 100.0, 20.0 + (i / 8) * 100.0});
  return p;
}
}  // namespace

TEST(ScribblePathTest, TheThreeKindsFollowTheirShapes) {
  // On this canvas the middle height is 400, the level the checks below compare against.
  const eng::Vec2 size{1000, 800};
  const auto wave = S::make_path(0, size);
  const auto circle = S::make_path(1, size);
  const auto zig = S::make_path(2, size);
  // ASSERT rather than EXPECT: the front(), back() and [1] reads that follow need filled vectors.
  for (const auto* p : {&wave, &circle, &zig}) ASSERT_EQ(p->size(), 40u);
  // The wave runs from 60 to W - 60 and first swings downward.
  EXPECT_DOUBLE_EQ(wave.front().x, 60);
  EXPECT_DOUBLE_EQ(wave.back().x, 940);
  EXPECT_DOUBLE_EQ(wave.front().y, 400);
  // Screen y grows downward, so a larger y lies lower.
  EXPECT_GT(wave[1].y, 400);
  // The circle starts right of the centre, turns clockwise on screen and closes.
  const double r = std::min(500.0 - 70, 0.36 * 800);
  // Here r is min(430, 288) = 288, so the height decides and the circle starts at x = 788.
  EXPECT_NEAR(circle.front().x, 500 + r, 1e-9);
  // Points 0 and 39 coincide up to rounding, so the 40 points make 39 steps around the circle.
  EXPECT_NEAR(circle.back().x, circle.front().x, 1e-9);
  EXPECT_NEAR(circle.back().y, circle.front().y, 1e-9);
  EXPECT_GT(circle[1].y, 400);
  // The zigzag: 8 upper, 8 lower, 8 upper, 8 lower, 7 upper and one lower last point.
  std::string levels;
  // A point at exactly 400 would count as 'L'.
  for (const auto& q : zig) levels += q.y < 400 ? 'U' : 'L';
  EXPECT_EQ(levels, std::string(8, 'U') + std::string(8, 'L') + std::string(8, 'U') +
                        std::string(8, 'L') + std::string(7, 'U') + "L");
}

TEST(ScribblePathTest, EveryPathLiesOnTheCanvasEvenWhenItIsNarrow) {
  // The narrow sizes undercut the side margins. At width 139 the circle's radius term 139 / 2 - 70
  // is -0.5, and at width 100 a wave from 60 to W - 60 would run backwards, from 60 to 40.
  const eng::Vec2 sizes[] = {{1080, 1200}, {200, 600}, {139, 600}, {100, 400}, {40, 40}, {0, 0}};
  for (const eng::Vec2& sz : sizes) {
    for (int kind = 0; kind < 3; ++kind) {
      const auto p = S::make_path(kind, sz);
      ASSERT_EQ(p.size(), 40u);
      for (const auto& q : p) {
        // A division by a zero size would show here as NaN or infinity, and the test stops at the
        // first such point.
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        EXPECT_GE(q.x, 0) << sz.x << " kind " << kind;
        // The limit is never below 1, so the 0 x 0 canvas accepts coordinates from 0 to 1.
        EXPECT_LE(q.x, std::max(sz.x, 1.0)) << sz.x << " kind " << kind;
        EXPECT_GE(q.y, 0) << sz.x << " kind " << kind;
        EXPECT_LE(q.y, std::max(sz.y, 1.0)) << sz.x << " kind " << kind;
      }
    }
  }
}

TEST(ScribblePathTest, CoverageCountsPathPointsWithADrawnPointCloserThan46) {
  const auto path = spaced_path();
  // An empty drawing gives a plain 0.
  EXPECT_DOUBLE_EQ(S::coverage(path, {}), 0);
  const struct {
    std::vector<eng::Vec2> drawn;
    double cov;
  } cases[] = {
      {{{20, 20}}, 1.0 / 40},
      {{{20 + 45.9, 20}}, 1.0 / 40},
      {{{20 + 46, 20}}, 0},  // 46 px is not closer than 46
      {{{20, 20}, {120, 20}}, 2.0 / 40},
      {{{70, 20}}, 0},                       // 50 px from both neighbours
      {{{5000, 5000}, {20, 20}}, 1.0 / 40},  // a stray point costs nothing
  };
  // The result is covered path points divided by all 40 path points. The number of drawn points
  // doesn't enter it, which is why the stray point in the last case leaves 1 / 40 unchanged.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(S::coverage(path, c.drawn), c.cov);
}

// Opens the screen and swaps its dealt path for the spaced one, so that tracing n points gives a
// coverage of exactly n / 40.
struct ScribbleTest : ArcadeTest {
  S* s = nullptr;
  void SetUp() override {
    // The base fixture comes first, since open() and step() belong to it.
    ArcadeTest::SetUp();
    s = open<S>();
    step(2);
    ASSERT_EQ(s->target().size(), 40u);  // the first path waits for the canvas's size
    // The known path goes in after the screen has dealt its own, which the assertion above
    // confirms.
    s->_set_target(spaced_path());
  }
  /// Drags over the first `n` path points.
  void trace(int n) {
    // The target is read afresh for each point. A win deals a new path, so n must not exceed 40: a
    // further point would index past the end of the new path.
    for (int i = 0; i < n; ++i) s->_gi(drag(s->target()[static_cast<size_t>(i)]));
  }
};

TEST_F(ScribbleTest, ThirtyNineOfFortyGoesOnAndTheLastPointWins) {
  const int64_t coins = game->coins;
  const int left = game->arcade_left("scribble");
  // 39 / 40 = 0.975, one point short of the win.
  trace(39);
  EXPECT_DOUBLE_EQ(s->_coverage(), 0.975);
  EXPECT_TRUE(s->frame().running());
  EXPECT_EQ(game->minigame_active, "scribble");
  // The 39 drags cost one try together, spent when the first of them started it.
  EXPECT_EQ(game->arcade_left("scribble"), left - 1);
  EXPECT_EQ(panel_title(), "");
  step(1);
  // 97.5% is shown as 97%: the label cuts the fraction off instead of rounding up.
  EXPECT_NE(label_containing("coverage 97%"), nullptr);

  // The win is settled inside the input call. No frame is stepped before the checks below, so
  // state, panel and save must all be ready when _gi returns.
  s->_gi(drag(s->target()[39]));
  EXPECT_FALSE(s->frame().running());
  EXPECT_EQ(game->minigame_active, "");
  EXPECT_EQ(panel_title(), "PERFECT TRACE!");
  // The prize may be any amount in a range, so it is measured as a difference and then looked up
  // in the panel's text.
  const int64_t gold = game->coins - coins;
  EXPECT_GE(gold, S::GOLD_MIN);
  EXPECT_LE(gold, S::GOLD_MAX);
  EXPECT_NE(label_containing("+" + std::to_string(gold) + " gold"), nullptr);
  EXPECT_EQ(game->minigame_best_of("scribble"), 1);
  // One utensil, named in the panel, owned and saved with the gold and the best.
  ASSERT_EQ(game->utensils.size(), 1u);
  const auto& [id, n] = *game->utensils.begin();
  EXPECT_EQ(n, 1);
  EXPECT_NE(label_containing("+1 utensil: " + ItemDB::utensil(id).name + "!"), nullptr);
  // Read back without a step or a save request in between, so the win itself must have written the
  // file.
  const GameState d = disk();
  EXPECT_EQ(d.coins, game->coins);
  EXPECT_EQ(d.minigame_best.at("scribble"), 1);
  EXPECT_EQ(d.utensils, game->utensils);
  // A new path at once, with a clean drawing.
  EXPECT_TRUE(s->drawn().empty());
  EXPECT_NE(s->target(), spaced_path());
}

TEST_F(ScribbleTest, PressReleaseOrHoverWithoutADragStartsNothing) {
  const int left = game->arcade_left("scribble");
  const eng::Vec2 at = s->target()[0];
  s->_gi(pointer(eng::InputType::PointerDown, at, true));
  s->_gi(pointer(eng::InputType::PointerUp, at, false));
  // Press and release come before the hover, so this also shows that an earlier press doesn't turn
  // a later hover into a drag.
  s->_gi(pointer(eng::InputType::PointerMove, at, false));  // hover, no button held
  EXPECT_FALSE(s->frame().busy());
  EXPECT_TRUE(s->drawn().empty());
  EXPECT_EQ(game->arcade_left("scribble"), left);
  EXPECT_EQ(game->minigame_active, "");
}

TEST_F(ScribbleTest, NoTriesLeftDrawsNothingAndSaysSoOnEveryMotion) {
  spend_all("scribble");
  s->_gi(drag({20, 20}));
  // A second motion must be refused like the first and must not leave a point behind.
  s->_gi(drag({30, 20}));
  EXPECT_TRUE(s->drawn().empty());
  EXPECT_FALSE(s->frame().busy());
  // The match stops at the bracket, so the text that follows it is not fixed by this test.
  EXPECT_NE(label_containing("No tries left today! ("), nullptr);
}

TEST_F(ScribbleTest, TheClockIsFortyFiveSecondsWhateverTheBest) {
  // Set before the try starts, so a clock that depended on the best score would show it. No frame
  // runs before the reading, hence exactly 45.0.
  game->minigame_best["scribble"] = 20;
  s->_gi(drag({20, 20}));
  EXPECT_DOUBLE_EQ(s->frame().time_left(), 45.0);
}

TEST_F(ScribbleTest, TimeOutConsolesWithoutSavingAndDealsANewPath) {
  // 10 of 40 points make the 25% expected below.
  trace(10);
  while (s->frame().time_left() > 0.1) step(1);
  // Both values are taken in the last tenth of a second, so the differences hold what the time-out
  // does and nothing from the start of the try.
  const int64_t coins = game->coins;
  const int64_t saves = game->save_requests();
  while (s->frame().running()) step(1);
  EXPECT_EQ(game->save_requests(), saves);  // the next save carries the consolation
  EXPECT_EQ(game->minigame_active, "");
  EXPECT_EQ(panel_title(), "TIME'S UP!");
  EXPECT_NE(label_containing("Coverage: 25%"), nullptr);
  EXPECT_NE(label_containing("Consolation: +10 gold"), nullptr);
  // The label keeps the lost try's 25% although the drawing has already been cleared.
  EXPECT_EQ(s->frame().timer_label()->text(), "\xE2\x8F\xB1 0s \xC2\xB7 coverage 25%");
  EXPECT_EQ(game->coins, coins + 10);
  EXPECT_EQ(game->minigame_best_of("scribble"), 0);
  EXPECT_TRUE(game->utensils.empty());
  EXPECT_TRUE(s->drawn().empty());
}

TEST_F(ScribbleTest, ADragGoingOnAfterAWinStartsTheNextTry) {
  trace(40);
  ASSERT_EQ(panel_title(), "PERFECT TRACE!");
  // Counted after the win, so the difference of one belongs to the new try. No release is sent
  // between the two drags.
  const int left = game->arcade_left("scribble");
  s->_gi(drag({300, 300}));
  EXPECT_TRUE(s->frame().running());
  EXPECT_EQ(game->arcade_left("scribble"), left - 1);
  // Just the new point remains; the 40 points of the won try are gone.
  EXPECT_EQ(s->drawn().size(), 1u);
}

TEST_F(ScribbleTest, NewScribbleIsRefusedDuringATryAndDealsOtherwise) {
  s->_new_target_button();
  EXPECT_NE(s->target(), spaced_path());
  // Puts the known path back, so that the refusal below can be checked as an unchanged target.
  s->_set_target(spaced_path());
  s->_gi(drag({20, 20}));
  s->_new_target_button();
  EXPECT_EQ(s->target(), spaced_path());
  EXPECT_EQ(s->drawn().size(), 1u);
  EXPECT_NE(label_containing("Finish this one first!"), nullptr);
}

TEST_F(ScribbleTest, UtensilGrantAnswersWhatItGave) {
  // Zero and negative counts give an empty list.
  EXPECT_TRUE(game->utensil_grant(0).empty());
  EXPECT_TRUE(game->utensil_grant(-3).empty());
  const auto got = game->utensil_grant(3);
  ASSERT_EQ(got.size(), 3u);
  // The same utensil may come up twice, so the map can hold fewer than three keys. Summing the
  // copies counts each grant.
  int64_t copies = 0;
  for (const auto& id : got) EXPECT_TRUE(ItemDB::KITCHEN.has(id)) << id;
  for (const auto& [id, n] : game->utensils) copies += n;
  EXPECT_EQ(copies, 3);
}

TEST(ScribbleSaveTest, UtensilsOutsideTheCatalogueOrWithoutCopiesAreDropped) {
  GameState st;
  const std::string good = ItemDB::KITCHEN.row(0).id;
  st.utensils = {{good, 2}, {"ut_no_such_thing", 4}, {ItemDB::KITCHEN.row(1).id, 0}};
  GameState back;
  // Bad entries don't make the save unreadable: the result is still Ok and just these entries are
  // missing. The round trip doesn't tell whether encoding or decoding drops them.
  ASSERT_EQ(SaveCodec::decode(SaveCodec::encode(st, 0), back), DecodeResult::Ok);
  EXPECT_EQ(back.utensils, (std::map<std::string, int64_t>{{good, 2}}));
}
