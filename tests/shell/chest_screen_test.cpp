// The food chest screen: the pin geometry, the odds line, the tier card, the counts and the OPEN
// key, the strip stopping on the winner, and a prize that is safe however the spin ends.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/PanelContainer.h"
#include "game/SaveCodec.h"
#include "screens/ChestScreen.h"
#include "ui/UILib.h"

namespace shell_test {
namespace {

TEST(ChestStrip, CardFiftyTwoStopsUnderThePinForEveryOffset) {
  for (double w : {720.0, 1080.0, 1400.0}) {
    const double target = ChestScreen::_strip_target(w);
    EXPECT_DOUBLE_EQ(target, w / 2 - (52 * 150 + 70));
    for (double off = -ChestScreen::JITTER_PX; off <= ChestScreen::JITTER_PX; off += 0.25)
      ASSERT_EQ(ChestScreen::_card_under_pin(target + off, w), ChestScreen::WIN_INDEX)
          << "width " << w << " offset " << off;
    // Past half a card the pin leaves the winner: the limit is real.
    EXPECT_NE(ChestScreen::_card_under_pin(target - 71, w), ChestScreen::WIN_INDEX);
    EXPECT_NE(ChestScreen::_card_under_pin(target + 76, w), ChestScreen::WIN_INDEX);
    EXPECT_EQ(ChestScreen::_card_under_pin(w, w), -1);  // the strip's start, off to the right
  }
}

TEST(ChestStrip, TheOddsLinePrintsTheWeightsAsWritten) {
  content::Table<content::ChestTierRec> t;
  const char* names[] = {"COMMON", "TASTY", "GOURMET", "DELUXE", "LEGENDARY", "SUPER SOUVLAKI"};
  const int w[] = {50, 25, 12, 8, 4, 1};
  for (int i = 0; i < 6; ++i) {
    content::ChestTierRec r;
    r.name = names[i];
    r.w = w[i];
    t.add(std::to_string(i), r);
  }
  EXPECT_EQ(ChestScreen::_odds_text(t),
            "Odds:  Common 50%  Tasty 25%  Gourmet 12%  Deluxe 8%  Legendary 4%  Super Souvlaki 1%"
            "\nSS food ONLY from Super Souvlaki chests \xC2\xB7 +1 chest & key hourly!");
  // Weights are not scaled to a total.
  content::Table<content::ChestTierRec> two;
  content::ChestTierRec a;
  a.name = "big box";
  a.w = 300;
  two.add("a", a);
  EXPECT_EQ(ChestScreen::_odds_text(two).substr(0, 18), "Odds:  Big Box 300");
  EXPECT_EQ(ChestScreen::_capitalised("SUPER-SOUVLAKI deluxe"), "Super-Souvlaki Deluxe");
}

struct ChestScreenTest : ShellTest {
  ChestScreen* screen = nullptr;
  void SetUp() override {
    ShellTest::SetUp();
    unlock_all();
    shell->show_screen("chests");
    step(2);
    screen = dynamic_cast<ChestScreen*>(shell->current_screen());
    ASSERT_NE(screen, nullptr);
  }
  eng::Button* open_btn() {
    return dynamic_cast<eng::Button*>(screen->find_child("OpenButton", true));
  }
  std::string hud() { return dynamic_cast<eng::Label*>(screen->find_child("Hud", true))->text(); }
  /// What an opening moves (the timers tick on during a spin).
  using Wallet = std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t,
                            std::map<std::string, int64_t>>;
  Wallet wallet() const {
    return {game->coins, game->gems,          game->materials, game->chests,
            game->keys,  game->chests_opened, game->owned};
  }
  std::string result() {
    return dynamic_cast<eng::Label*>(screen->find_child("Result", true))->text();
  }
};

TEST_F(ChestScreenTest, TheTierCardIsItsOwnBoxOfFixedSize) {
  for (const auto& row : Game::CHEST_TIERS) {
    SCOPED_TRACE(row.id);
    std::unique_ptr<eng::PanelContainer> card = ChestScreen::tier_card(row.rec);
    eng::PanelContainer* c = UILib::put(shell, std::move(card));
    step(1);
    EXPECT_EQ(c->size().x, 140);
    EXPECT_EQ(c->size().y, 165);  // every tier's name fits on one line
    auto face = std::dynamic_pointer_cast<eng::StyleBoxFlat>(c->get_theme_stylebox("panel"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->bg_color(), UILib::darkened(row.rec.color, 0.45));
    EXPECT_EQ(face->border_width(eng::SIDE_LEFT), 9);
    EXPECT_EQ(face->border_color(), UILib::INK);
    EXPECT_NE(label_with(c, row.rec.name), nullptr);
    c->free_now();
  }
}

TEST_F(ChestScreenTest, TheOpenKeyFollowsChestsAndKeys) {
  game->chests = 1;
  game->keys = 0;
  step(1);
  EXPECT_TRUE(open_btn()->disabled());
  EXPECT_EQ(hud(), "Chests: 1   \xC2\xB7   Keys: 0");
  screen->_open();  // reached anyway: nothing happens
  EXPECT_FALSE(screen->spinning);
  EXPECT_EQ(game->chests, 1);
  game->keys = 1;
  step(1);
  EXPECT_FALSE(open_btn()->disabled());
}

TEST_F(ChestScreenTest, AnOpeningPaysAndGrantsAtOnceAndTheStripStopsOnTheWinner) {
  game->grant(Bundle{.chests = 2, .keys = 2});
  const int64_t coins = game->coins;
  open_btn()->pressed.emit();
  // At once: the counts drop, the prize is the player's, one save was written.
  EXPECT_TRUE(screen->spinning);
  EXPECT_EQ(game->chests, 1);
  EXPECT_EQ(game->keys, 1);
  EXPECT_EQ(game->chests_opened, 1);
  EXPECT_GT(game->coins, coins);
  EXPECT_EQ(hud(), "Chests: 1   \xC2\xB7   Keys: 1");
  EXPECT_TRUE(open_btn()->disabled());
  const Wallet paid = wallet();
  // A second press while spinning does nothing.
  screen->_open();
  EXPECT_EQ(game->chests, 1);

  step(60);  // one second in: moving, nothing else changes (the filler draws are for show)
  EXPECT_TRUE(screen->spinning);
  EXPECT_TRUE(wallet() == paid);
  ASSERT_NE(screen->strip(), nullptr);
  EXPECT_EQ(screen->strip()->child_count(), ChestScreen::STRIP_CARDS);
  EXPECT_EQ(screen->strip()->child(ChestScreen::WIN_INDEX)->name(), "Winner");

  step(6 * 60);  // past 5.6 s of slide and 0.4 s of pause
  EXPECT_FALSE(screen->spinning);
  eng::Control* clip = dynamic_cast<eng::Control*>(screen->find_child("StripClip", true));
  EXPECT_EQ(ChestScreen::_card_under_pin(screen->strip()->position().x, clip->size().x),
            ChestScreen::WIN_INDEX);
  EXPECT_NEAR(screen->strip()->position().x,
              ChestScreen::_strip_target(clip->size().x) + screen->last_offset(), 0.01);
  // The result line: the tier's name, a colon and the singleton's message.
  const std::string& r = result();
  ASSERT_NE(r.find(": "), std::string::npos) << r;
  bool named = false;
  for (const auto& row : Game::CHEST_TIERS) named |= r.rfind(row.rec.name + ": ", 0) == 0;
  EXPECT_TRUE(named) << r;
  EXPECT_NE(r.find(" gold"), std::string::npos) << r;
  EXPECT_TRUE(wallet() == paid);  // the end of the spin grants nothing more
  step(1);
  EXPECT_FALSE(open_btn()->disabled());
}

TEST_F(ChestScreenTest, LeavingMidSpinLosesNothing) {
  game->grant(Bundle{.chests = 1, .keys = 1});
  game->owned.clear();  // so the dish of the prize is new and waits for its reveal
  game->new_item_queue.clear();
  screen->_open();
  step(30);
  ASSERT_EQ(game->owned.size(), 1u);
  const std::string dish = game->owned.begin()->first;
  EXPECT_TRUE(game->new_item_queue.empty());  // held while the strip runs
  const GameState paid = game->state();
  shell->show_screen("home");
  step(2);
  EXPECT_EQ(game->chests, 0);
  EXPECT_EQ(game->chests_opened, 1);
  EXPECT_EQ(game->owned, paid.owned);
  EXPECT_EQ(game->coins, paid.coins);
  // The new card's reveal was held for the strip; it is handed back to the shell.
  EXPECT_EQ(game->new_item_queue, std::vector<std::string>{dish});
  step(600);  // the dead strip's tween never runs again
  EXPECT_TRUE(game->coins == paid.coins);
}

// Quitting mid-spin: the save on disk already holds the prize.
TEST(ChestQuit, TheSaveOnDiskHoldsThePrizeMidSpin) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "glimmy_chest_quit";
  fs::remove_all(dir);
  fs::create_directories(dir);
  eng::clock().set_manual(1'700'000'000.0);
  eng::global_rng().set_seed(11);
  int64_t coins = 0, gems = 0;
  {
    eng::SceneTree tree;
    Game* g = tree.root()->add<Game>(dir.string());
    g->account_level = Game::MAX_LEVEL;
    g->grant(Bundle{.chests = 1, .keys = 1});
    auto* s = tree.root()->add<ChestScreen>(*g);
    for (int i = 0; i < 3; ++i) tree.iteration(1.0 / 60);
    s->_open();
    for (int i = 0; i < 60; ++i) tree.iteration(1.0 / 60);
    ASSERT_TRUE(s->spinning);
    coins = g->coins;
    gems = g->gems;
  }  // the app goes away mid-spin
  std::ifstream f(dir / Game::SAVE_FILE, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  GameState disk;
  ASSERT_EQ(SaveCodec::decode(bytes, disk), DecodeResult::Ok);
  EXPECT_EQ(disk.chests, 0);
  EXPECT_EQ(disk.keys, 0);
  EXPECT_EQ(disk.chests_opened, 1);
  EXPECT_EQ(disk.coins, coins);
  EXPECT_EQ(disk.gems, gems);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace shell_test
