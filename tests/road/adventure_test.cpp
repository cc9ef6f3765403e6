// The Story Road map: where the nodes stand, their looks, the start box in its two forms, the
// press timing on the current node, the preview's lines and a switch the shell would refuse.
#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/ScrollContainer.h"
#include "screens/AdventureScreen.h"
#include "screens/road/RoadGeometry.h"
#include "screens/road/RoadMap.h"
#include "screens/road/RoadNode.h"
#include "screens/road/RoadPreview.h"

using road::LevelNode;
using road_test::RoadTest;

// Horizontal places repeat with a period of six, so levels 1, 7 and 1003 share the factor 0.42:
// (1003 - 1) % 6 is 0, just as for level 1.
TEST(RoadGeometry, NodesZigZagEverySixLevelsAndStackBottomUp) {
  struct Case {
    int64_t level;
    double factor;
  };
  for (Case c : {Case{1, 0.42}, Case{2, 0.66}, Case{3, 0.8}, Case{4, 0.6}, Case{5, 0.35},
                 Case{6, 0.22}, Case{7, 0.42}, Case{12, 0.22}, Case{1003, 0.42}}) {
    // At width 720 level 1 stands at 612 * 0.42 + 20 = 277.04 and level 3, the rightmost of the
    // cycle, at 509.6.
    EXPECT_DOUBLE_EQ(road::node_x(c.level, 720), 720 * 0.85 * c.factor + 20) << c.level;
  }
  // The highest level is the top row at y 40 and each level below it adds 96, so level 1 of 101
  // lands at 9640. The canvas height of 9736 leaves one more row under it.
  EXPECT_DOUBLE_EQ(road::lvl_y(101, 101), 40);
  EXPECT_DOUBLE_EQ(road::lvl_y(1, 101), 40 + 100 * 96);
  EXPECT_DOUBLE_EQ(road::canvas_h(101) - road::lvl_y(1, 101), 96);
  // A damaged checkpoint never makes a map of millions of rows.
  EXPECT_EQ(road::level_count(1), 101);
  // The count is the checkpoint plus 100, with the checkpoint first held between 1 and MAP_MAX_CP;
  // -5 therefore counts as 1 and gives 101.
  EXPECT_EQ(road::level_count(1'000'000), road::MAP_MAX_CP + 100);
  EXPECT_EQ(road::level_count(-5), 101);
}

TEST(RoadNodes, LookAndTextFollowTheCheckpoint) {
  struct Case {
    int64_t l, cur;
    bool boss;
    LevelNode::Look look;
    const char* text;
  };
  // The boss flag is weighed before the current level: 11 at checkpoint 11 is Boss with the flag
  // and Current without it. Only a boss level below the checkpoint turns into Checkpoint.
  for (Case c : {Case{10, 11, true, LevelNode::Look::Checkpoint, "⚑ 10"},
                 Case{20, 11, true, LevelNode::Look::Boss, "☠ 20"},
                 Case{11, 11, true, LevelNode::Look::Boss, "☠ 11"},
                 Case{11, 11, false, LevelNode::Look::Current, "11"},
                 Case{4, 11, false, LevelNode::Look::Past, "4"},
                 Case{12, 11, false, LevelNode::Look::Future, "12"}}) {
    EXPECT_EQ(LevelNode::look_of(c.l, c.cur, c.boss), c.look) << c.l;
    EXPECT_EQ(LevelNode::text_of(c.l, c.look), c.text);
  }
  EXPECT_EQ(LevelNode::side_of(LevelNode::Look::Checkpoint), 140);
  EXPECT_EQ(LevelNode::side_of(LevelNode::Look::Future), 104);
}

TEST_F(RoadTest, CheckpointOneWithoutARunOffersOnlyLetsGo) {
  // The checkpoint is set before the screen opens, because the map's length and the start box are
  // built from it.
  game->run_cp = 1;
  auto* s = open<AdventureScreen>("adventure");
  ASSERT_NE(s, nullptr);
  road::RoadMap* m = s->map();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->count(), 101);
  EXPECT_EQ(label_with(s, "Best run: level 0   ·   Next run starts at level 1")->name(), "Info");
  ASSERT_NE(button(s, "Go"), nullptr);
  EXPECT_EQ(button(s, "Go")->text(), "LET'S GO!");
  EXPECT_EQ(button(s, "NewRun"), nullptr);
  for (int64_t l = 1; l <= m->count(); ++l) {
    LevelNode* n = m->node(l);
    ASSERT_NE(n, nullptr);
    // Only the checkpoint's own node takes presses; boss nodes further up are disabled too, which
    // leaves their look and tooltip to tell about them.
    EXPECT_EQ(n->disabled(), l != 1) << l;
    const bool boss = !game->adv_bosses_for(l).empty();
    EXPECT_EQ(n->look(), boss ? LevelNode::Look::Boss
                              : (l == 1 ? LevelNode::Look::Current : LevelNode::Look::Future));
    if (boss) {
      EXPECT_FALSE(n->tooltip_text().empty());
    }
  }
  // The current node stands VIEW_LEAD px below the view's top once the first frame has run.
  // (Level 1 stands too near the foot for that: the scroll stops at its end.)
  eng::ScrollContainer* sc = s->scroll();
  EXPECT_DOUBLE_EQ(sc->scroll_vertical(),
                   std::min(sc->max_v_scroll(), road::lvl_y(1, 101) - AdventureScreen::VIEW_LEAD));
  // Without this check the equality above would also hold for a view that cannot scroll, with 0 on
  // both sides.
  EXPECT_GT(sc->scroll_vertical(), 0);
}

// The checkpoint (11) and the running level (17) differ on purpose, so each text and node shows
// which of the two it follows.
TEST_F(RoadTest, ARunOnSeventeenWithCheckpointElevenContinuesFromTheGoldNode) {
  game->run_cp = 11;
  game->run_best = 19;
  game->run_state.active = true;
  game->run_state.lv = 17;
  auto* s = open<AdventureScreen>("adventure");
  ASSERT_NE(s, nullptr);
  EXPECT_NE(label_with(s, "Run in progress: level 17   ·   Best: 19"), nullptr);
  EXPECT_EQ(button(s, "Go")->text(), "CONTINUE  (Lv 17)");
  ASSERT_NE(button(s, "NewRun"), nullptr);
  EXPECT_EQ(button(s, "NewRun")->text(), "NEW RUN (from Lv 11)");
  road::RoadMap* m = s->map();
  EXPECT_EQ(m->count(), 111);
  // The scenery came with it: its props and the effects of its sections.
  for (const char* fx : {"Sun", "RainCloud", "Snowfall", "Bat", "StormCloud"})
    EXPECT_NE(named(m, fx), nullptr) << fx;
  EXPECT_GT(m->scenery().props.size(), 50u);
  // The gold node belongs to the checkpoint even while a run is further on: 11 can be pressed, 17
  // cannot.
  EXPECT_FALSE(m->node(11)->disabled());
  EXPECT_TRUE(m->node(17)->disabled());
  // Boss nodes below the checkpoint read as cleared checkpoints, those above as bosses.
  for (int64_t l = 1; l <= m->count(); ++l) {
    if (game->adv_bosses_for(l).empty()) continue;
    const std::string want = (l < 11 ? "⚑ " : "☠ ") + std::to_string(l);
    EXPECT_EQ(m->node(l)->text(), want);
  }
  const eng::Vec2 at = centre(m->node(11));
  press_at(at);
  // Three frames are 50 ms, short enough to count as a tap.
  step(3);
  release_at(at);
  step(2);
  EXPECT_EQ(screen_kind(), "RunScreen");
  EXPECT_TRUE(game->run_state.active);
  // Tapping node 11 resumes the saved run at 17 instead of starting over at 11.
  EXPECT_EQ(game->run_state.lv, 17);
}

TEST_F(RoadTest, PressTimingOnTheCurrentNode) {
  struct Case {
    int frames;  // 1/60 s frames held before the release
    bool starts, previews;
  };
  // 12 frames = 200 ms; 28 = 467 ms (between the tap limit and the hold timer); 36 = 600 ms.
  for (Case c : {Case{12, true, false}, Case{28, false, false}, Case{36, false, true}}) {
    SCOPED_TRACE(c.frames);
    // Opened anew for each case, since the tap case leaves the shell on the run screen.
    auto* s = open<AdventureScreen>("adventure");
    ASSERT_NE(s, nullptr);
    const eng::Vec2 at = centre(s->map()->node(game->run_cp));
    press_at(at);
    step(c.frames);
    // Looked up before the release: the hold timer opens the preview while the pointer is still
    // down.
    EXPECT_EQ(named(tree->root(), "LevelPreview") != nullptr, c.previews);
    release_at(at);
    step(2);
    EXPECT_EQ(screen_kind(), c.starts ? "RunScreen" : "AdventureScreen");
    eng::Node* preview = named(tree->root(), "LevelPreview");
    // Lifting the pointer that opened the preview must not close it; that takes a new press.
    EXPECT_EQ(preview != nullptr, c.previews);
    if (preview) {
      // The next press anywhere closes it and starts nothing.
      press_at({20, 20});
      release_at({20, 20});
      step(2);
      EXPECT_EQ(named(tree->root(), "LevelPreview"), nullptr);
      EXPECT_EQ(screen_kind(), "AdventureScreen");
    }
    // The tap case has started a run. Clearing the record lets the next case begin without one.
    game->run_state = GameState::RunRecord{};
  }
}

TEST_F(RoadTest, NewRunRefusedByTheShellKeepsTheSavedRun) {
  game->run_cp = 11;
  game->run_state.active = true;
  game->run_state.lv = 17;
  auto* s = open<AdventureScreen>("adventure");
  ASSERT_NE(s, nullptr);
  // A running minigame makes the shell refuse the switch. The saved run may only be replaced once
  // the switch is certain, or the player would lose level 17 and still be on the map.
  game->minigame_active = "sudoku";
  press(button(s, "NewRun"));
  EXPECT_TRUE(game->run_state.active);
  EXPECT_EQ(game->run_state.lv, 17);
  EXPECT_EQ(screen_kind(), "AdventureScreen");
  game->minigame_active.clear();
  // The same button works once the minigame is over, so a refusal leaves the screen usable. Now
  // the run restarts from checkpoint 11.
  press(button(s, "NewRun"));
  EXPECT_EQ(screen_kind(), "RunScreen");
  EXPECT_EQ(game->run_level(), 11);
}

TEST_F(RoadTest, AResizeMovesTheStartBoxToTheNewBottomCentre) {
  auto* s = open<AdventureScreen>("adventure");
  ASSERT_NE(s, nullptr);
  s->set_size({600, 900});
  eng::Control* box = s->start_box();
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->position().x, (600 - AdventureScreen::BOX_W) / 2);
  // Compares the bottom edge, so the check holds for whatever height the box takes from its
  // contents.
  EXPECT_DOUBLE_EQ(box->position().y + box->size().y, 900 - AdventureScreen::RESIZE_FOOT);
}

TEST(RoadPreview, CountsKeepTheOrderOfFirstOccurrence) {
  using V = std::vector<std::pair<std::string, int64_t>>;
  // "sweet" comes first because it is seen first; sorting by name would put "salty" ahead of it.
  EXPECT_EQ(road::count_in_order({"sweet", "salty", "sweet", "spicy", "salty", "sweet"}),
            (V{{"sweet", 3}, {"salty", 2}, {"spicy", 1}}));
  EXPECT_TRUE(road::count_in_order({}).empty());
}

TEST_F(RoadTest, PreviewLinesShowTheWaveAndItsBosses) {
  for (int64_t level : {1, 10, 11, 40}) {
    SCOPED_TRACE(level);
    const road::PreviewInfo p = road::preview_info(*game, level);
    EXPECT_EQ(p.title, "Level " + std::to_string(level) + " preview · " +
                           road::biome_title(game->adv_biome(level)));
    // Seats, bosses and favourite are asked from the game itself, so a change in level data leaves
    // this test standing; only the wording is fixed here.
    const int64_t seats = game->adv_seats_for(level);
    EXPECT_EQ(p.customers, "ALL " + std::to_string(seats) + " customers must be satisfied!");
    EXPECT_EQ(p.bosses.size(), game->adv_bosses_for(level).size());
    // rfind with start 0 can match only at the very beginning, which makes this a prefix test.
    for (const std::string& b : p.bosses) EXPECT_EQ(b.rfind("☠ BOSS: ", 0), 0u);
    EXPECT_EQ(p.favorite,
              "Favorite dish: " + game->item_info(game->adv_fav(level)).name + " (x2.5 power!)");
    // The two lists run in parallel, and the loop below indexes both with one counter. Unequal
    // sizes must end the test here, before it reads past the end.
    ASSERT_EQ(p.class_lines.size(), p.class_ids.size());
    for (size_t i = 0; i < p.class_ids.size(); ++i)
      EXPECT_NE(p.class_lines[i].find(Game::CLASSES[p.class_ids[i]].name + " x"),
                std::string::npos);
  }
  // An underscore becomes a space and each word gets a capital: "grass_a" reads "Grass A".
  EXPECT_EQ(road::biome_title("grass_a"), "Grass A");
  EXPECT_EQ(road::biome_title("volcanic"), "Volcanic");
}
