// The Capsule Machine screen and its reveal, on a running shell: texts, the refusal, parking
// slots, the reveal's timing with and without a skip, and the back button in mid-show.
#include <cmath>

#include "engine/GridContainer.h"
#include "screens/CapsuleReveal.h"
#include "screens/GachaScreen.h"
#include "shell/ShellFixture.h"

using shell_test::FRAME;
using shell_test::ShellTest;

namespace {

// Rounds up, so the given time has fully passed: 0.58 s is 34.8 frames and gives 35. The small
// subtraction keeps a product that lands a hair above a whole number from costing an extra frame.
int frames_for(double secs) {
  return static_cast<int>(std::ceil(secs * 60.0 - 1e-9));
}

// Every test calls open() before it uses the screen, which is null until then.
struct GachaTest : ShellTest {
  GachaScreen* screen = nullptr;

  // Level and gems are set before the screen is shown, so it is built from them. A failed ASSERT
  // here leaves only this helper, not the test that called it.
  void open(int level = 5) {
    game->account_level = level;  // the machine is open, seasoning (level 8) not yet
    Game::debug_set(*game, &GameState::gems, 10'000);
    shell->show_screen("gacha");
    step(2);
    screen = dynamic_cast<GachaScreen*>(shell->current_screen());
    ASSERT_NE(screen, nullptr);
  }
  // Looked up afresh on each call, so null means the overlay has left the tree. Tests use this
  // instead of a stored pointer once the show may have ended.
  CapsuleReveal* reveal() const {
    return dynamic_cast<CapsuleReveal*>(tree->root()->find_child(CapsuleReveal::NODE_NAME));
  }
  // Gives -1 when there is no grid, so that 0 can only mean a grid without cards. Nodes queued for
  // deletion stay children until the frame ends and are therefore left out, as is the child named
  // "Poor".
  int result_cards() const {
    eng::GridContainer* g = screen->results_grid.get();
    if (!g) return -1;
    int n = 0;
    for (auto& c : g->children())
      if (!c->is_queued_for_deletion() && c->name() != "Poor") ++n;
    return n;
  }
  // Sends the press through the tree's input path, with the release at the same point and no frame
  // between them. Callers step afterwards to see the effect.
  void press_overlay() {
    eng::InputEvent down;
    down.type = eng::InputType::PointerDown;
    down.position = {540, 1500};
    tree->deliver_input(down);
    eng::InputEvent up = down;
    up.type = eng::InputType::PointerUp;
    tree->deliver_input(up);
  }
};

}  // namespace

TEST(GachaTexts, VersionLineLevelLineRatesAndBestRarity) {
  EXPECT_EQ(GachaScreen::fin_line_text(0.05, 0),
            "CARD VERSION: 5.0% per dish \u00b7 guaranteed every 10 pulls (10 to go)");
  // At 10 pulls nothing is left to go, and beyond that the count stays at 0: 14 must not read as
  // -4.
  EXPECT_NE(GachaScreen::fin_line_text(0.05, 10).find("(0 to go)"), std::string::npos);
  EXPECT_NE(GachaScreen::fin_line_text(0.05, 14).find("(0 to go)"), std::string::npos);
  EXPECT_EQ(GachaScreen::lvl_line_text(3, 5, 20),
            "Machine Lv 3  \u00b7  25% to Lv 4  \u00b7  odds beat the pot!");
  // A need of 0 reads as complete instead of dividing by zero; above, 5 of 20 gives the 25%.
  EXPECT_NE(GachaScreen::lvl_line_text(3, 5, 0).find("100% to Lv 4"), std::string::npos);

  using Rates = std::vector<std::pair<std::string, double>>;
  // Zero and negative rates are dropped, and the rest are ordered by rarity, not by size or input
  // order: E comes last although its 50 is the largest.
  EXPECT_EQ(GachaScreen::shown_rates({{"E", 50}, {"SS", 0}, {"A", 12.5}, {"B", -1}, {"S", 37.5}}),
            (Rates{{"S", 37.5}, {"A", 12.5}, {"E", 50}}));
  EXPECT_TRUE(GachaScreen::shown_rates({{"E", 0}, {"S", 0}}).empty());
  EXPECT_TRUE(GachaScreen::shown_rates({}).empty());
}

TEST_F(GachaTest, BestRarityOfARoll) {
  open();
  std::string b, s;
  // Takes the first B and the first S dish from the game's own table, so the test does not depend
  // on particular ids.
  for (const auto& row : Game::DISHES) {
    if (row.rec.rarity == "B" && b.empty()) b = row.id;
    if (row.rec.rarity == "S" && s.empty()) s = row.id;
  }
  ASSERT_FALSE(b.empty());
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(GachaScreen::best_rarity(game, {b, s, b}), "S");
  // Unknown ids count as the lowest rarity, while an empty roll has none at all and gives an empty
  // string.
  EXPECT_EQ(GachaScreen::best_rarity(game, {"no_such_card", "nor_this"}), "E");
  EXPECT_EQ(GachaScreen::best_rarity(game, {}), "");
}

TEST(CapsuleSlots, ParkingSlotsPerCountAndWindow) {
  struct Case {
    int n;
    eng::Vec2 vs;
    std::vector<eng::Vec2> want;
  };
  const eng::Vec2 big{1080, 1920}, narrow{400, 800};
  // Cells are at most 210 px wide with 10 px between them, so full-size columns lie 220 apart and
  // rows 1.42 * 210 + 10 = 308.2 apart. Three cards use two columns, five and ten use three, and a
  // short last row is centred. In the narrow window three columns give (400 - 40) / 3 = 120 px
  // cells, hence steps of 130 and 180.4.
  const Case cases[] = {
      {1, big, {{540, 960}}},
      {3, big, {{430, 805.9}, {650, 805.9}, {540, 1114.1}}},
      {5, big, {{320, 805.9}, {540, 805.9}, {760, 805.9}, {430, 1114.1}, {650, 1114.1}}},
      {10,
       big,
       {{320, 497.7},
        {540, 497.7},
        {760, 497.7},
        {320, 805.9},
        {540, 805.9},
        {760, 805.9},
        {320, 1114.1},
        {540, 1114.1},
        {760, 1114.1},
        {540, 1422.3}}},
      // Narrow: (400 - 40) / columns below 210 shrinks the cells; heights stay 1.42 x widths.
      {1, narrow, {{200, 400}}},
      {3, narrow, {{105, 267.2}, {295, 267.2}, {200, 532.8}}},
      {5, narrow, {{70, 309.8}, {200, 309.8}, {330, 309.8}, {135, 490.2}, {265, 490.2}}},
      {10,
       narrow,
       {{70, 129.4},
        {200, 129.4},
        {330, 129.4},
        {70, 309.8},
        {200, 309.8},
        {330, 309.8},
        {70, 490.2},
        {200, 490.2},
        {330, 490.2},
        {200, 670.6}}},
  };
  for (const Case& c : cases) {
    auto got = CapsuleReveal::_slots(c.n, c.vs);
    // Must stop the test on a mismatch, because the loop below indexes the wanted list by the size
    // of the result.
    ASSERT_EQ(got.size(), c.want.size()) << c.n;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.want[i].x, 0.01) << c.n << " in " << c.vs.x << ", card " << i;
      EXPECT_NEAR(got[i].y, c.want[i].y, 0.01) << c.n << " in " << c.vs.x << ", card " << i;
    }
  }
  EXPECT_TRUE(CapsuleReveal::_slots(0, big).empty());
}

TEST_F(GachaTest, ARollThePlayerCannotPayIsRefusedWithoutCharging) {
  open();
  // A previous roll's cards are removed by the refusal.
  screen->_roll(1);
  // Removing the overlay ends the show early, and the one card is still laid out.
  screen->reveal->queue_free();
  step(2);
  ASSERT_EQ(result_cards(), 1);

  // One gem short of the price, the closest a refusal can get. The values to compare are read
  // after this, since the first roll has already changed them.
  Game::debug_set(*game, &GameState::gems, game->capsule_cost(10) - 1);
  const int64_t gems = game->gems, xp = game->gacha_xp, saves = game->saves_written();
  const auto owned = game->owned;
  screen->_roll(10);
  step(1);
  EXPECT_EQ(game->gems, gems);
  EXPECT_EQ(game->gacha_xp, xp);
  EXPECT_EQ(game->owned, owned);
  EXPECT_EQ(game->saves_written(), saves);
  EXPECT_FALSE(screen->rolling);
  EXPECT_EQ(reveal(), nullptr);  // no empty reveal
  EXPECT_EQ(result_cards(), 0);
  EXPECT_EQ(screen->results_grid->columns(), 1);
  EXPECT_NE(label_with(screen, GachaScreen::POOR_TEXT), nullptr);
}

TEST_F(GachaTest, UnskippedRevealFollowsItsTimings) {
  open();
  game->gacha_fin_pity = 0;
  screen->_roll(1);
  ASSERT_TRUE(screen->rolling);
  CapsuleReveal* r = reveal();
  ASSERT_NE(r, nullptr);
  // Whether the pull brings a version is left to chance, so the expected time follows what was
  // actually pulled: 2.39 s without one, 3.44 s with the 1.05 s burst.
  const bool version = !game->last_pull_finishes.empty();
  const double before_prompt = 0.58 + 3 * 0.30 + 0.45 + 0.30 + (version ? 1.05 : 0) + 0.16;

  // Looks 0.15 s before the expected moment and then about 0.15 s after it, so the prompt must
  // start inside that window.
  step(frames_for(before_prompt - 0.15));
  EXPECT_NE(r->stage(), CapsuleReveal::Stage::Prompt);
  EXPECT_EQ(r->cards_dealt(), 1);
  step(frames_for(0.3));
  EXPECT_EQ(r->stage(), CapsuleReveal::Stage::Prompt);
  EXPECT_NE(label_with(r, "tap to continue"), nullptr);
  // With the 0.3 s step above, this stops roughly 0.15 s before the prompt would run out by
  // itself.
  step(frames_for(CapsuleReveal::PROMPT_WAIT_S - 0.3));
  EXPECT_EQ(reveal(), r) << "the prompt waits up to 5 s";
  EXPECT_TRUE(screen->rolling);
  EXPECT_EQ(result_cards(), 0);
  step(frames_for(0.3 + CapsuleReveal::FADE_S + 0.1));
  EXPECT_EQ(reveal(), nullptr);
  EXPECT_FALSE(screen->rolling);
  EXPECT_EQ(result_cards(), 1);
}

TEST_F(GachaTest, APressDuringTheFirstRattleSkipsEveryWaitButTheFade) {
  open();
  game->account_level = Game::MAX_LEVEL;  // shakers too
  screen->_roll(10);
  CapsuleReveal* r = reveal();
  ASSERT_NE(r, nullptr);
  // Three frames past the 0.58 s opening is about 0.63 s, still inside the first 0.30 s rattle.
  step(frames_for(0.58) + 3);
  ASSERT_EQ(r->stage(), CapsuleReveal::Stage::Rattling);
  press_overlay();
  step(1);
  EXPECT_TRUE(r->skipping());
  EXPECT_EQ(r->cards_dealt(), 10);  // every card, at once
  EXPECT_EQ(r->stage(), CapsuleReveal::Stage::Fading);
  // The results are laid out only once the overlay has gone, not when the cards are dealt.
  EXPECT_EQ(result_cards(), 0);
  step(frames_for(CapsuleReveal::FADE_S) + 2);
  EXPECT_EQ(reveal(), nullptr);
  EXPECT_FALSE(screen->rolling);
  EXPECT_EQ(result_cards(), 10);
}

TEST_F(GachaTest, APressDuringThePromptEndsItAtTheNextLook) {
  open();
  screen->_roll(1);
  CapsuleReveal* r = reveal();
  ASSERT_NE(r, nullptr);
  // The prompt's start varies with a version burst, so this waits for the stage itself. The 600
  // frame limit ends the loop if it never comes, and the ASSERT then reports it.
  for (int i = 0; i < 600 && r->stage() != CapsuleReveal::Stage::Prompt; ++i) step(1);
  ASSERT_EQ(r->stage(), CapsuleReveal::Stage::Prompt);
  step(frames_for(1.0));
  press_overlay();
  // The prompt looks for a press only at intervals, so the press may take one whole interval to be
  // noticed; the extra frame covers rounding.
  step(frames_for(CapsuleReveal::PROMPT_POLL_S) + 1);
  EXPECT_EQ(r->stage(), CapsuleReveal::Stage::Fading);
  step(frames_for(CapsuleReveal::FADE_S) + 2);
  EXPECT_EQ(reveal(), nullptr);
  EXPECT_EQ(result_cards(), 1);
}

TEST_F(GachaTest, TheBackButtonDuringTheFirstRattleKeepsTheRoll) {
  open();
  const int64_t gems = game->gems;
  const std::vector<std::string> before_queue = game->new_item_queue;
  screen->_roll(10);
  // The price is taken inside _roll, before the show plays, so closing the overlay later has no
  // payment left to make.
  const int64_t charged = gems - game->gems;
  EXPECT_EQ(charged, game->capsule_cost(10));
  step(frames_for(0.58) + 3);
  ASSERT_NE(reveal(), nullptr);
  ASSERT_EQ(reveal()->stage(), CapsuleReveal::Stage::Rattling);

  shell->_handle_back();
  step(2);
  EXPECT_EQ(reveal(), nullptr);
  EXPECT_FALSE(screen->rolling);
  EXPECT_EQ(result_cards(), 10);               // the results are laid out as usual
  EXPECT_EQ(game->gems, gems - charged);       // charged once, nothing refunded or charged again
  EXPECT_EQ(shell->current_screen(), screen);  // the back press only closed the overlay
  step(frames_for(8.0));                       // nothing of the show runs on: no crash, nothing new
  EXPECT_EQ(reveal(), nullptr);
  EXPECT_EQ(result_cards(), 10);
}

TEST_F(GachaTest, LeavingTheScreenMidShowLaysOutNothingAndKeepsThePulls) {
  open();
  screen->_roll(10);
  // The pulls are already owned when _roll returns. From the screen change on, only the game and
  // the tree are read, because the old screen may no longer exist.
  const auto owned = game->owned;
  step(frames_for(1.0));
  shell->show_screen("battle");
  step(frames_for(8.0));
  EXPECT_EQ(reveal(), nullptr);
  EXPECT_EQ(game->owned, owned);
}

TEST_F(GachaTest, NewCardRevealWaitsForTheCapsuleShow) {
  open();
  step(frames_for(Main::NEW_FX_ARM_S + 0.2));  // past the start-up's arming of the reveals
  ASSERT_TRUE(game->new_fx_ready);
  // Emptied first, so whatever is queued below comes from this roll.
  game->new_item_queue.clear();
  screen->_roll(10);
  ASSERT_FALSE(game->new_item_queue.empty());
  // The show is still running here, so the queue must be untouched; it is served only after the
  // press and the fade.
  step(frames_for(3.0));
  EXPECT_EQ(shell->new_fx(), nullptr);
  EXPECT_FALSE(game->new_item_queue.empty());
  press_overlay();
  step(frames_for(CapsuleReveal::FADE_S) + 3);
  EXPECT_FALSE(screen->rolling);
  EXPECT_NE(shell->new_fx(), nullptr);
}

TEST_F(GachaTest, AMachineLevelRiseIsAnnouncedOnceWithTheFinalLevel) {
  open();
  game->gacha_lvl = 1;
  // One point short of the next level, so the ten pulls are sure to cross it.
  game->gacha_xp = Game::gacha_need_for(1) - 1;
  screen->_roll(10);
  ASSERT_EQ(game->gacha_level(), 2);
  press_overlay();
  step(frames_for(CapsuleReveal::FADE_S) + 3);
  // Counts every label with the phrase, whatever its level, so a second announcement would fail
  // here even if its text differed. The line after checks the exact wording.
  EXPECT_EQ(count(screen,
                  [](eng::Node* n) {
                    auto* l = dynamic_cast<eng::Label*>(n);
                    return l && l->text().find("MACHINE LEVEL") != std::string::npos;
                  }),
            1);
  EXPECT_NE(label_with(screen, "MACHINE LEVEL 2!  Better odds!"), nullptr);
}

TEST_F(GachaTest, EveryCopyOfAVersionDishIsShownAsAVersionCard) {
  open();
  const std::string id = Game::DISHES.begin()->id;
  // Two copies, one version entry: both stop the show for the version burst (1.05 s each).
  CapsuleReveal* r = CapsuleReveal::play(screen, game, {{id, id}, {{id, "gold"}}, 0, 0, "E"});
  ASSERT_NE(r, nullptr);
  // Comes to 4.95 s. If only one copy had its burst, the prompt would come at 3.90 s and already
  // be up at the first check, at 4.80 s.
  const double before_prompt = 0.58 + 3 * 0.30 + 0.45 + 2 * (0.30 + 1.05 + 0.16);
  step(frames_for(before_prompt - 0.15));
  EXPECT_EQ(r->cards_dealt(), 2);
  EXPECT_NE(r->stage(), CapsuleReveal::Stage::Prompt);
  step(frames_for(0.3));
  EXPECT_EQ(r->stage(), CapsuleReveal::Stage::Prompt);
}

TEST_F(GachaTest, TheVersionOddsPopupCountsTheGamesOwnVersions) {
  open();
  screen->_show_finish_table();
  step(1);
  const std::string want =
      "Every dish has " + std::to_string(Game::FINISH_ORDER.size()) + " versions to collect.";
  EXPECT_EQ(count(tree->root(),
                  [&](eng::Node* n) {
                    auto* l = dynamic_cast<eng::Label*>(n);
                    // Matches the start of the text only, so the label may say more after this
                    // sentence.
                    return l && l->text().rfind(want, 0) == 0;
                  }),
            1);
  EXPECT_NE(label_with(tree->root(), "CARD VERSIONS"), nullptr);
}

TEST_F(GachaTest, ShakersStandApartOrAloneAtTheCentre) {
  open();
  struct Case {
    int64_t pep, sal;
    double pep_x, sal_x;  // centres; < 0: no such shaker
  };
  // The canvas is 1080 wide, so its middle is 540. A pair stands 70 px to either side of it; a
  // single kind takes the middle whatever its amount, as with 3 salt.
  const Case cases[] = {{2, 1, 540 - 70, 540 + 70}, {0, 3, -1, 540}, {1, 0, 540, -1}};
  for (const Case& c : cases) {
    CapsuleReveal* r = CapsuleReveal::play(screen, game, {{}, {}, c.pep, c.sal, ""});
    ASSERT_NE(r, nullptr);
    step(1);
    // Skips the waits, so that the shakers are out by the next frame.
    press_overlay();
    step(1);
    auto centre_x = [&](const char* name) {
      auto* s = dynamic_cast<eng::Control*>(r->host()->find_child(name));
      // A missing shaker gives -1, the same value the table uses for it, so one comparison covers
      // both cases.
      return s ? s->position().x + s->size().x / 2 : -1.0;
    };
    EXPECT_NEAR(centre_x("Pepper"), c.pep_x, 0.01) << c.pep << " " << c.sal;
    EXPECT_NEAR(centre_x("Salt"), c.sal_x, 0.01) << c.pep << " " << c.sal;
    // Removed before the next case starts, so that two overlays are never up together.
    r->queue_free();
    step(1);
  }
}
