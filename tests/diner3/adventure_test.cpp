// Adventure levels on the Dinner: the schedule, the wave's cravings without a screen, the
// singleton's level members, and live levels from the countdown to the judged end, the result
// card and the next level (fixed seed, manual clock).
#include <gtest/gtest.h>

#include <cmath>

#include "board3.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "screens/AdvWave.h"

namespace {

/// Runs a schedule in 1/60 s frames and notes when each event was first handed out.
struct Seen {
  AdvWave::Kind kind;
  int index;
  double at, popped;
};
std::vector<Seen> run_schedule(int guests, int bosses, double until) {
  AdvWave w;
  std::vector<Seen> out;
  for (int f = 1; f <= static_cast<int>(until * 60); ++f) {
    w.advance(1.0 / 60.0);
    AdvWave::Event e{};
    while (w.pop(e)) {
      out.push_back({e.kind, e.index, e.at, w.elapsed()});
      if (e.kind == AdvWave::Kind::WaveStart) w.set_wave(guests, bosses);
    }
  }
  return out;
}

std::vector<double> times_of(const std::vector<Seen>& s, AdvWave::Kind k) {
  std::vector<double> out;
  for (const Seen& e : s)
    if (e.kind == k) out.push_back(e.at);
  return out;
}

void expect_times(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

std::string label_text(eng::Node* root, const char* name) {
  auto* l = root ? dynamic_cast<eng::Label*>(root->find_child(name, true)) : nullptr;
  return l ? l->text() : std::string("<none>");
}

}  // namespace

// ===== The schedule =============================================================================

TEST(AdvSchedule, EightGuestsAndTwoBossesFallOnTime) {
  const auto s = run_schedule(8, 2, 20.0);
  expect_times(times_of(s, AdvWave::Kind::Count), {0.0, 0.63, 1.26, 1.89});
  expect_times(times_of(s, AdvWave::Kind::WaveStart), {2.52});
  expect_times(times_of(s, AdvWave::Kind::Guest),
               {2.52, 3.82, 5.12, 6.42, 7.72, 9.02, 10.32, 11.62});
  expect_times(times_of(s, AdvWave::Kind::Banner), {12.92, 15.32});
  expect_times(times_of(s, AdvWave::Kind::BossDrop), {14.92, 17.32});
  expect_times(times_of(s, AdvWave::Kind::AllSpawned), {17.72});
  for (const Seen& e : s) {
    EXPECT_GE(e.popped, e.at - 1e-6);             // never early
    EXPECT_LT(e.popped, e.at + 1.0 / 60 + 1e-6);  // at the first frame that reaches it
  }
  // In time order, and the guests and bosses in their own order.
  for (size_t i = 1; i < s.size(); ++i) EXPECT_LE(s[i - 1].at, s[i].at);
}

TEST(AdvSchedule, AnEmptyWaveIsSentAtTheEndOfTheCountdown) {
  const auto s = run_schedule(0, 0, 4.0);
  expect_times(times_of(s, AdvWave::Kind::AllSpawned), {2.52});
  EXPECT_TRUE(times_of(s, AdvWave::Kind::Guest).empty());
  AdvWave w;
  w.set_wave(1, 0);
  w.set_wave(5, 5);  // fixed once
  w.advance(100);
  int guests = 0;
  AdvWave::Event e{};
  while (w.pop(e)) guests += e.kind == AdvWave::Kind::Guest;
  EXPECT_EQ(guests, 1);
  EXPECT_TRUE(w.done());
}

// ===== Cravings without a screen ================================================================

TEST(AdvWaveCraves, WorksWithoutALiveScreen) {
  eng::SceneTree tree;
  auto* g = tree.root()->add<Game>(std::string{});
  EXPECT_TRUE(AdventureRun::wave_craves(*g, 7, 0).empty());
  EXPECT_TRUE(AdventureRun::wave_craves(*g, 7, -2).empty());
  const auto l = AdventureRun::wave_craves(*g, 7, 3);
  ASSERT_EQ(l.size(), 3u);
  for (const auto& c : l) {
    EXPECT_EQ(c, g->adv_crave(7));
    EXPECT_TRUE(Game::CLASSES.has(c)) << c;
  }
  // The preview's call: the level's own wave size.
  EXPECT_EQ(AdventureRun::wave_craves(*g, 12, g->adv_seats_for(12)).size(),
            static_cast<size_t>(g->adv_seats_for(12)));
}

// ===== The singleton's level members ============================================================

TEST_F(Board3, LevelContentStartAndClose) {
  for (int64_t lv = 1; lv <= 120; ++lv) {
    for (const auto& id : game->adv_bosses_for(lv)) EXPECT_TRUE(Game::BOSS_INFO.has(id)) << lv;
    EXPECT_GT(game->adv_seats_for(lv), 0);
  }
  EXPECT_TRUE(game->adv_bosses_for(4).empty());
  EXPECT_EQ(game->adv_bosses_for(5).size(), 1u);
  EXPECT_EQ(game->adv_bosses_for(10).size(), 2u);
  struct T {
    int64_t total, target;
  };
  for (T t : {T{0, 0}, T{1, 1}, T{4, 3}, T{6, 5}, T{8, 6}, T{10, 8}})
    EXPECT_EQ(Game::adv_target_for(t.total), t.target) << t.total;

  game->adventure_level = 10;
  game->adv_start();
  ASSERT_TRUE(game->adv_active);
  EXPECT_EQ(game->adv_seats, game->adv_seats_for(10));
  EXPECT_EQ(game->adv_total, game->adv_seats + 2);
  EXPECT_EQ(game->adv_target, Game::adv_target_for(game->adv_total));
  EXPECT_FALSE(game->adv_finished());  // nothing sent yet
  game->adv_all_spawned = true;
  game->adv_prog = game->adv_total - 1;
  EXPECT_FALSE(game->adv_finished());
  game->adv_missed = 1;
  EXPECT_TRUE(game->adv_finished());

  const int64_t coins = game->coins, gems = game->gems;
  game->adv_complete(true);
  EXPECT_FALSE(game->adv_active);
  EXPECT_EQ(game->adventure_level, 11);
  EXPECT_GT(game->coins, coins);
  EXPECT_GT(game->gems, gems);
  EXPECT_EQ(saved().adventure_level, 11);  // saved by the close
  game->adv_complete(true);                // a second close does nothing
  EXPECT_EQ(game->adventure_level, 11);
  game->adv_start();
  game->adv_complete(false);  // a loss grants nothing and stays on the level
  EXPECT_EQ(game->adventure_level, 11);
}

// ===== Live levels ==============================================================================

namespace {
/// Every guest of the board leaves happy at once (fed well past its need), through the middle.
void serve_everyone(Board3& t, bool bosses_too = true) {
  for (eng::RigidBody* b : t.guests()) {
    GuestRecord* rec = t.screen->service().guest(b);
    if (!rec || t.screen->service().marks().left(b) || b->frozen()) continue;
    if (!bosses_too && !rec->adv_boss.empty()) continue;
    rec->sat = 3.0 * t.game->sat_need() * rec->needmult;
    t.screen->service().exit(b, 2);
  }
}
}  // namespace

TEST_F(Board3, ALevelCountsDownSeatsItsGuestsIsJudgedAndMovesOn) {
  game->adventure_level = 1;  // six guests, no boss
  game->adv_start();
  const int64_t coins_before = game->coins;
  build();
  EXPECT_EQ(label_text(screen, "AdvCountdown"), "3");
  EXPECT_NE(screen->find_child("StartFx"), nullptr);
  EXPECT_EQ(screen->find_child("AdventureKey", true), nullptr);  // no key while a level runs
  seconds(1.0);
  EXPECT_EQ(label_text(screen, "AdvCountdown"), "2");
  seconds(1.4);  // 2.4 s + the build frames
  EXPECT_TRUE(guests().empty());
  seconds(0.3);
  ASSERT_EQ(guests().size(), 1u);
  EXPECT_EQ(game->adv_seats, 5);
  EXPECT_EQ(screen->service().guest(guests()[0])->crave, game->adv_crave(1));
  EXPECT_TRUE(screen->find_child("AdvCountdown") == nullptr ||
              screen->find_child("AdvCountdown")->is_queued_for_deletion());
  // Every guest is served the moment it falls: the last one leaves before the wave is marked
  // sent, so the level is judged when the mark comes.
  eng::Node* card = nullptr;
  for (int f = 0; f < 60 * 20 && !card; ++f) {
    frame();
    serve_everyone(*this);
    card = tree->root()->find_child("AdvResult");
  }
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(game->adv_prog, 6);
  EXPECT_FALSE(game->adv_active);
  EXPECT_EQ(game->adventure_level, 2);
  EXPECT_GT(game->coins, coins_before);
  EXPECT_EQ(label_text(card, "Headline"), "VICTORY!");
  EXPECT_EQ(label_text(card, "Line"), "Perfect service! Rewards collected.");
  EXPECT_EQ(label_text(card, "NextLine"), "next level in 3s...");
  // 3 s later the card goes and the next level starts.
  seconds(2.9);
  EXPECT_FALSE(game->adv_active);
  seconds(0.2);
  EXPECT_EQ(tree->root()->find_child("AdvResult"), nullptr);
  EXPECT_TRUE(game->adv_active);
  EXPECT_EQ(game->adv_seats, game->adv_seats_for(2));
}

TEST_F(Board3, ALostLevelShowsItsDefeatCardUntilTapped) {
  game->adventure_level = 1;
  game->adv_start();
  build();
  // Nobody is fed: the second unhappy exit makes 5 of 6 unreachable.
  eng::Node* card = nullptr;
  for (int f = 0; f < 60 * 40 && !card; ++f) {
    frame();
    for (eng::RigidBody* b : guests())
      if (!screen->service().marks().left(b) && !b->frozen()) screen->service().exit(b, 0);
    card = tree->root()->find_child("AdvResult");
  }
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(game->adv_missed, 2);
  EXPECT_EQ(game->adventure_level, 1);
  EXPECT_EQ(label_text(card, "Headline"), "DEFEAT");
  // Ended early: the card does not read as if all six had been served.
  EXPECT_EQ(label_text(card, "Line"), "2 of 6 guests left unhappy - 5 happy can't be reached.");
  EXPECT_EQ(label_text(card, "EarlyLine"), "0 happy so far, 4 guests still to serve.");
  EXPECT_EQ(card->find_child("NextLine", true), nullptr);
  seconds(5);
  ASSERT_NE(tree->root()->find_child("AdvResult"), nullptr);  // stays
  EXPECT_FALSE(game->adv_active);
  // The rest of the wave seats nobody now.
  EXPECT_EQ(guests().size(), 0u);
  auto* bg = dynamic_cast<eng::Control*>(card->find_child("ResultCard"));
  ASSERT_NE(bg, nullptr);
  eng::InputEvent tap;
  tap.type = eng::InputType::PointerDown;
  bg->gui_input.emit(tap);
  frame();
  EXPECT_EQ(tree->root()->find_child("AdvResult"), nullptr);
}

TEST_F(Board3, ATapOnTheVictoryCardWithin3sStopsTheNextLevel) {
  game->adventure_level = 1;
  game->adv_start();
  build();
  eng::Node* card = nullptr;
  for (int f = 0; f < 60 * 20 && !card; ++f) {
    frame();
    serve_everyone(*this);
    card = tree->root()->find_child("AdvResult");
  }
  ASSERT_NE(card, nullptr);
  seconds(1.0);
  eng::InputEvent tap;
  tap.type = eng::InputType::PointerDown;
  dynamic_cast<eng::Control*>(card->find_child("ResultCard"))->gui_input.emit(tap);
  seconds(3.0);
  EXPECT_EQ(tree->root()->find_child("AdvResult"), nullptr);
  EXPECT_FALSE(game->adv_active);
  EXPECT_EQ(game->adventure_level, 2);
}

TEST_F(Board3, BossesAreAnnouncedThenDroppedAndTheirLootIsSaved) {
  game->adventure_level = 35;  // the yeti's level
  ASSERT_EQ(game->adv_bosses_for(35), (std::vector<std::string>{"yeti"}));
  game->adv_start();
  const int n = static_cast<int>(game->adv_seats);
  build();
  auto bosses = [&] {
    int k = 0;
    for (eng::RigidBody* b : guests()) k += screen->service().guest(b)->adv_boss == "yeti";
    return k;
  };
  const double banner_at = AdvWave::COUNTDOWN_S + AdvWave::GUEST_GAP_S * n;
  auto play = [&](double secs) {  // the ordinary guests all leave happy
    for (int f = 0; f < static_cast<int>(secs * 60); ++f) {
      frame();
      serve_everyone(*this, false);
    }
  };
  play(banner_at + 0.1);
  EXPECT_NE(screen->find_child("BossBanner"), nullptr);
  EXPECT_EQ(bosses(), 0);
  EXPECT_FALSE(game->adv_all_spawned);
  play(2.0);
  ASSERT_EQ(bosses(), 1);
  EXPECT_EQ(screen->find_child("BossBanner"), nullptr);
  play(0.4);
  EXPECT_TRUE(game->adv_all_spawned);
  // A happy yeti pays its loot, written straight into the singleton and saved at once.
  eng::RigidBody* yeti = nullptr;
  for (eng::RigidBody* b : guests())
    if (screen->service().guest(b)->adv_boss == "yeti") yeti = b;
  ASSERT_NE(yeti, nullptr);
  screen->service().guest(yeti)->sat =
      10.0 * game->sat_need() * screen->service().guest(yeti)->needmult;
  const int64_t gems = game->gems;
  game->adv_total += 1;  // one guest still to come: the level goes on, nothing closes it
  screen->service().exit(yeti, 2);
  ASSERT_TRUE(game->adv_active);
  EXPECT_GE(game->gems, gems + 1500);
  const GameState disk = saved();
  EXPECT_EQ(disk.gems, game->gems);
  EXPECT_EQ(disk.chests, game->chests);
  EXPECT_EQ(disk.keys, game->keys);
}

TEST_F(Board3, NobodyEatsPaysOrIsSeatedUnderTheDefeatCard) {
  game->layout = {entry(0.5, 0.45, "roundy", "burgz"), entry(0.3, 0.62, "picnic", "cuppy")};
  game->spaces_owned = 2;
  for (const char* id : {"roundy", "picnic", "burgz", "cuppy"}) game->_add_item(id);
  game->adventure_level = 1;
  game->adv_start();
  build();
  for (int f = 0; f < 60 * 12 && guests().size() < 3; ++f) frame();
  auto gs = guests();
  ASSERT_GE(gs.size(), 3u);
  // Super guests at full happiness: every bite and bounce of theirs would pay.
  for (eng::RigidBody* b : gs) {
    GuestRecord* rec = screen->service().guest(b);
    rec->super = true;
    rec->bars = 5;
    rec->happy_lv = 10;
  }
  screen->service().exit(gs[0], 0);
  screen->service().exit(gs[1], 0);
  ASSERT_NE(tree->root()->find_child("AdvResult"), nullptr);
  EXPECT_TRUE(screen->adventure().over());
  const int64_t coins = game->coins;
  // The guests still on the board were sent off at the finish.
  for (size_t i = 2; i < gs.size(); ++i) {
    EXPECT_TRUE(screen->service().marks().left(gs[i]));
    EXPECT_TRUE(screen->service().marks().fading(gs[i]));
  }
  // A guest that comes in after the finish (a boss whose banner was running) neither eats nor
  // pays, by bounce or by exit.
  eng::RigidBody* late = screen->service().spawn("");
  ASSERT_NE(late, nullptr);
  GuestRecord* lrec = screen->service().guest(late);
  lrec->super = true;
  lrec->bars = 5;
  lrec->happy_lv = 10;
  screen->bounce().hit(peg(0), late);
  EXPECT_EQ(lrec->bounces, 0);
  screen->service().exit(late, 2);
  seconds(3);
  EXPECT_EQ(game->coins, coins);
  // Nobody is seated while the card is up, by tap or idle service.
  game->customers = 5;
  screen->service().seat();
  frames(2);
  for (eng::RigidBody* b : guests()) EXPECT_TRUE(screen->service().marks().left(b));
  EXPECT_EQ(game->customers, 5);
  // The card going (the back button frees it) gives the board back to the player.
  tree->root()->find_child("ResultCard", true)->queue_free();
  frames(2);
  EXPECT_FALSE(screen->adventure().over());
}

TEST(AdvLossLine, FullWaveAndEarlyLossReadDifferently) {
  struct Case {
    int64_t prog, missed, total, target;
    const char* want;
  } cases[] = {
      {5, 5, 10, 8, "Only 5 of 10 left happy - 75% (8) were needed."},
      {0, 0, 0, 0, "Only 0 of 1 left happy - 75% (0) were needed."},
      {0, 2, 6, 5, "2 of 6 guests left unhappy - 5 happy can't be reached."},
      {3, 3, 9, 7, "3 of 9 guests left unhappy - 7 happy can't be reached."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdventureRun::loss_line(c.prog, c.missed, c.total, c.target), c.want);
}

TEST_F(Board3, ExitTextsRiseAboveTheHoleRowAndStayOnTheCanvas) {
  game->adventure_level = 1;
  game->adv_start();
  build();
  for (int f = 0; f < 60 * 6 && guests().empty(); ++f) frame();
  ASSERT_FALSE(guests().empty());
  eng::RigidBody* b = guests()[0];
  // At the far left of the hole row: the text would start left of the canvas and on the holes.
  b->teleport({BattleScreen::WALL_T + 14, screen->bh() - 30});
  screen->service().exit(b, 0);
  eng::Control* floater = nullptr;
  for (const auto& c : screen->world->children()) {
    if (c->name() != "Floater") continue;
    for (const auto& k : c->children())
      if (auto* l = dynamic_cast<eng::Label*>(k.get()); l && l->text().starts_with("left unhappy"))
        floater = dynamic_cast<eng::Control*>(c.get());
  }
  ASSERT_NE(floater, nullptr);
  const eng::Rect2 r = floater->get_global_rect();
  const eng::Vec2 board_top_left = screen->world->global_position();
  EXPECT_GE(r.position.x, 0.0);
  EXPECT_LE(r.position.x + r.size.x, tree->canvas_size().x);
  EXPECT_LE(r.position.y + r.size.y,
            board_top_left.y + screen->bh() - BattleScreen::BOTTOM_KEEPOUT);
}

TEST_F(Board3, NumberPopsAtOneSpotStackInsteadOfPiling) {
  build();
  const eng::Vec2 at{400, 600};
  for (const char* t : {"+2", "\u26052", "+4"})
    screen->dressing().num_pop(at, t, 20, eng::colors::WHITE, false);
  std::vector<double> ys;
  for (eng::Node* n : named("NumPop")) ys.push_back(dynamic_cast<eng::Node2D*>(n)->position().y);
  ASSERT_EQ(ys.size(), 3u);
  std::sort(ys.begin(), ys.end());
  EXPECT_GE(ys[1] - ys[0], 20.0);
  EXPECT_GE(ys[2] - ys[1], 20.0);
  // A moment later the spot is free again.
  seconds(1.0);
  screen->dressing().num_pop(at, "+1", 20, eng::colors::WHITE, false);
  EXPECT_DOUBLE_EQ(dynamic_cast<eng::Node2D*>(named("NumPop").back())->position().y, ys[2]);
}

TEST_F(Board3, TheAdventureKeyFollowsTheLevelAndTheLockFrameByFrame) {
  game->account_level = 5;  // the Story Road opens at 5
  game->adventure_level = 3;
  build();
  frames(2);
  auto key = [&]() -> eng::Button* {
    auto* b = dynamic_cast<eng::Button*>(screen->find_child("AdventureKey", true));
    return b && !b->is_queued_for_deletion() ? b : nullptr;
  };
  ASSERT_NE(key(), nullptr);
  EXPECT_EQ(key()->text(), "ADVENTURE Lv 3");
  struct Step {
    int account_level;
    int64_t level;
    bool free_key;  // the key is freed from outside before the frame
    const char* shown;
  };
  const Step steps[] = {
      {5, 3, false, "ADVENTURE Lv 3"}, {5, 4, false, "ADVENTURE Lv 4"},
      {4, 4, false, nullptr},          {4, 5, false, nullptr},
      {6, 5, false, "ADVENTURE Lv 5"}, {6, 5, true, "ADVENTURE Lv 5"},
      {6, 7, false, "ADVENTURE Lv 7"},
  };
  for (const Step& s : steps) {
    game->account_level = s.account_level;
    game->adventure_level = s.level;
    if (s.free_key) {
      ASSERT_NE(key(), nullptr);
      key()->queue_free();
    }
    frames(2);
    if (!s.shown) {
      EXPECT_EQ(key(), nullptr) << s.account_level << " " << s.level;
      continue;
    }
    ASSERT_NE(key(), nullptr) << s.account_level << " " << s.level;
    EXPECT_EQ(key()->text(), s.shown);
  }
}
