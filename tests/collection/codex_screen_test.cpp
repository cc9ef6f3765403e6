// The Codex in the running game: the head line, the lists, the tiles' lines and the dossier.
#include <set>

#include "CollectionFixture.h"
#include "engine/CanvasItem.h"
#include "engine/RigidBody.h"
#include "screens/BattleScreen.h"
#include "screens/CodexDossier.h"
#include "screens/GuestRecord.h"

namespace collection_test {
namespace {

// The tile of an id in the grid.
eng::Button* tile(CodexScreen* s, const std::string& id) {
  return ShelfTest::button(s->grid(), "Tile_" + id);
}
std::string line_of(CodexScreen* s, const std::string& id) {
  auto* l = dynamic_cast<eng::Label*>(ShelfTest::named(tile(s, id), "Line"));
  return l ? l->text() : "<none>";
}
std::string name_of(CodexScreen* s, const std::string& id) {
  auto* l = dynamic_cast<eng::Label*>(ShelfTest::named(tile(s, id), "Name"));
  return l ? l->text() : "<none>";
}
CodexDossier* dossier(CodexScreen* s) {
  for (eng::Node* n : ShelfTest::live(s))
    if (auto* d = dynamic_cast<CodexDossier*>(n)) return d;
  return nullptr;
}
// The section headings of a dossier, in order.
std::vector<std::string> headings(CodexDossier* d) {
  std::vector<std::string> out;
  eng::Node* col = ShelfTest::named(ShelfTest::named(d, "Panel"), "Column");
  for (eng::Node* n : ShelfTest::live(col))
    if (n->name().rfind("Para", 0) == 0) out.push_back(n->name().substr(4));
  return out;
}

TEST_F(ShelfTest, TheHeadLineCountsWhatIsLoggedAndItsBonus) {
  game->cust_seen = {"blobby", "finn", "pip"};
  game->boss_seen = {"yeti", "kid"};
  CodexScreen* s = codex("guests");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(Game::CUSTOMER_TYPES.size(), 12u);
  ASSERT_EQ(Game::BOSS_INFO.size(), 11u);
  EXPECT_EQ(s->head_sub()->text(), "Guests 3/12  \u00b7  Bosses 2/11  \u00b7  satiation +13%");
  game->cust_seen.clear();
  game->boss_seen.clear();
  s = codex("guests");
  EXPECT_EQ(s->head_sub()->text(), "Guests 0/12  \u00b7  Bosses 0/11  \u00b7  satiation +0%");
}

TEST_F(ShelfTest, TheRememberedTabChoosesTheListAndAChipSwitchesItInPlace) {
  CodexScreen* s = codex("guests");
  EXPECT_EQ(s->mode(), "customers");
  EXPECT_EQ(live(s->grid()).size(), Game::CUSTOMER_TYPES.size());
  EXPECT_EQ(grid_ids(s->grid()), Game::CUSTOMER_TYPES.keys());
  s = codex("bosses");
  EXPECT_EQ(s->mode(), "bosses");
  EXPECT_EQ(grid_ids(s->grid()), Game::BOSS_INFO.keys());
  // The chosen chip at full brightness, the other dimmed.
  EXPECT_EQ(button(s->chip_box(), "ChipBOSSES")->modulate(), (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(button(s->chip_box(), "ChipCUSTOMERS")->modulate(), CodexScreen::DIMMED);
  button(s->chip_box(), "ChipCUSTOMERS")->pressed.emit();
  EXPECT_EQ(game->codex_tab, "customers");
  EXPECT_EQ(grid_ids(s->grid()), Game::CUSTOMER_TYPES.keys());
  EXPECT_EQ(button(s->chip_box(), "ChipCUSTOMERS")->modulate(), (eng::Color{1, 1, 1, 1}));
  step(1);
  EXPECT_EQ(shell->current_screen(), s);  // refilled, not rebuilt
  // The Collection then finds "customers" and lists dishes and tables together.
  CollectionScreen* shelf = dynamic_cast<CollectionScreen*>(show("cards"));
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(shelf->grid()->count(), Game::DISHES.size() + Game::TABLES.size());
}

TEST_F(ShelfTest, UnloggedTilesTellWhenTheyArriveByTheAccountLevel) {
  ASSERT_EQ(Game::CUSTOMER_TYPES["mermo"].lvl, 12);
  game->cust_seen = {"blobby"};
  game->boss_seen = {"dragon"};
  struct Case {
    int player;
    const char* mermo;
  } cases[] = {{11, "arrives at Lv 12"}, {12, "not analysed yet"}, {40, "not analysed yet"}};
  for (const auto& c : cases) {
    game->account_level = c.player;
    CodexScreen* s = codex("customers");
    EXPECT_EQ(line_of(s, "mermo"), c.mermo) << c.player;
    EXPECT_EQ(name_of(s, "mermo"), "???");
    EXPECT_EQ(line_of(s, "blobby"), "+1% satiation");
    EXPECT_EQ(name_of(s, "blobby"), "BLOBBY");
    s = codex("bosses");
    EXPECT_EQ(line_of(s, "grumbo"), "not analysed yet") << c.player;
    EXPECT_EQ(line_of(s, "dragon"), "+5% sat \u00b7 perk");
    EXPECT_EQ(name_of(s, "dragon"), "DRAGONI");
  }
}

TEST_F(ShelfTest, TheDossierOfAnUnloggedEntryShowsNoLoggedBonus) {
  game->boss_seen = {"yeti"};
  CodexScreen* s = codex("bosses");
  tap(centre(tile(s, "yeti")));
  step(1);
  CodexDossier* d = dossier(s);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->layer(), CodexDossier::LAYER);
  EXPECT_EQ(headings(d),
            (std::vector<std::string>{"FAVOURITE FOOD", "FILE", "LIKES", "LOGGED BONUS"}));
  EXPECT_NE(label_with(d, "YETI"), nullptr);
  EXPECT_NE(label_with(d, Game::BOSS_LORE["yeti"].story), nullptr);
  // It belongs to the screen, not to the window root, so it goes with the screen.
  EXPECT_EQ(d->parent(), s);
  // CLOSE removes it in the deferred step of the frame.
  eng::Button* close = button(d, "CloseKey");
  ASSERT_NE(close, nullptr);
  close->pressed.emit();
  close->pressed.emit();  // a second press of the same frame is harmless
  EXPECT_EQ(dossier(s), d);
  step(1);
  EXPECT_EQ(dossier(s), nullptr);

  tap(centre(tile(s, "grumbo")));
  step(1);
  d = dossier(s);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(headings(d), (std::vector<std::string>{"FAVOURITE FOOD", "FILE", "LIKES"}));
  EXPECT_NE(label_with(d, "???\nNobody has analysed this one yet."), nullptr);
  EXPECT_EQ(label_with(d, "GRUMBO"), nullptr);
  // Taps on the dimming sheet do nothing.
  tap({20, 20});
  step(1);
  EXPECT_EQ(dossier(s), d);
}

}  // namespace
}  // namespace collection_test

namespace collection_test {
namespace {

// What the register earns acts on the Dinner: every bite of a guest fills by the codex factor.
TEST_F(ShelfTest, LoggedCharactersFeedEveryGuestOnTheDinner) {
  auto bite = [&](std::set<std::string> guests, std::set<std::string> bosses) {
    game->cust_seen = std::move(guests);
    game->boss_seen = std::move(bosses);
    auto* board = dynamic_cast<BattleScreen*>(show("battle"));
    if (!board) return -1.0;
    for (int i = 0; i < 30 && !board->built; ++i) step(1);
    eng::RigidBody* ball = board->service().spawn("");
    board->service().add_sat(ball, 3);
    GuestRecord* rec = board->service().guest(ball);
    return rec ? rec->sat : -1.0;
  };
  const double plain = bite({}, {});
  ASSERT_GT(plain, 0);
  // Two guests and one boss: +7%; an id the tables do not hold earns nothing.
  EXPECT_NEAR(bite({"blobby", "finn", "not_a_guest"}, {"yeti", "no_boss"}), plain * 1.07, 1e-9);
}

}  // namespace
}  // namespace collection_test
