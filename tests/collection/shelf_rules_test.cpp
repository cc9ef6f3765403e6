// The Collection's listing rules and the codex's numbers, without widgets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/Clock.h"
#include "game/Game.h"
#include "game/SaveCodec.h"
#include "nlohmann/json.hpp"
#include "screens/CodexRules.h"
#include "screens/ShelfFilter.h"
#include "ui/UILib.h"

namespace {

using Facts = ShelfFilter::CardFacts;
// The fields are rarity, dish or not, class, copies owned and whether it can be upgraded. The
// three cards differ so that each chip splits them: three rarities, two classes, and one card
// neither owned nor upgradable.
const Facts DISH_E_SWEET_OWNED_UP{"E", true, "sweet", 2, true};
const Facts DISH_B_SEA_UNOWNED{"B", true, "sea", 0, false};
// A table has an empty class, so no class press in the cases below can match it.
const Facts TABLE_D_OWNED{"D", false, "", 1, true};

// Each case presses chips on a new filter, then asks it about the three cards. The three flags are
// the expected answers for the sweet dish, the sea dish and the table, in that order.
TEST(ShelfFilter, ChipPressesAndWhatPassesThem) {
  struct Case {
    const char* what;
    std::function<void(ShelfFilter&)> presses;
    bool sweet_dish, sea_dish, table;
  } cases[] = {
      {"nothing chosen", [](ShelfFilter&) {}, true, true, true},
      // A class filter passes dishes of that class only: on the tables tab the grid empties...
      {"a class", [](ShelfFilter& f) { f.press_class("sweet"); }, true, false, false},
      // ... and a second press of the same class brings everything back.
      {"a class twice",
       [](ShelfFilter& f) {
         f.press_class("sweet");
         f.press_class("sweet");
       },
       true, true, true},
      {"another class replaces it",
       [](ShelfFilter& f) {
         f.press_class("sweet");
         f.press_class("sea");
       },
       false, true, false},
      // ALL clears rarity and ownership only: the upgrade and class filters still apply.
      {"ALL after UPGR! and a class",
       [](ShelfFilter& f) {
         // After ALL, UPGR! and "sea" remain. The sea dish fails the first, the sweet dish and the
         // table fail the second. Had ALL dropped the class, those two would pass; had it dropped
         // UPGR!, the sea dish would.
         f.press_upgrade();
         f.press_class("sea");
         f.press_owned();
         f.press_rarity("B");
         f.press_all();
       },
       false, false, false},
      {"ALL after UPGR! and the sweet class",
       [](ShelfFilter& f) {
         // The table can be upgraded, so it is the class filter, still in force after ALL, that
         // keeps it out.
         f.press_upgrade();
         f.press_class("sweet");
         f.press_all();
       },
       true, false, false},
      {"a rarity", [](ShelfFilter& f) { f.press_rarity("B"); }, false, true, false},
      {"the chosen rarity again clears it",
       [](ShelfFilter& f) {
         f.press_rarity("B");
         f.press_rarity("B");
       },
       true, true, true},
      {"another rarity replaces it",
       [](ShelfFilter& f) {
         f.press_rarity("B");
         f.press_rarity("D");
       },
       false, false, true},
      {"OWNED", [](ShelfFilter& f) { f.press_owned(); }, true, false, true},
      {"OWNED twice",
       [](ShelfFilter& f) {
         f.press_owned();
         f.press_owned();
       },
       true, true, true},
      {"UPGR!", [](ShelfFilter& f) { f.press_upgrade(); }, true, false, true},
  };
  for (const auto& c : cases) {
    // Made inside the loop because a press toggles: a filter carried over would turn the next
    // case's presses around.
    ShelfFilter f;
    c.presses(f);
    EXPECT_EQ(f.passes(DISH_E_SWEET_OWNED_UP), c.sweet_dish) << c.what;
    EXPECT_EQ(f.passes(DISH_B_SEA_UNOWNED), c.sea_dish) << c.what;
    EXPECT_EQ(f.passes(TABLE_D_OWNED), c.table) << c.what;
  }
}

TEST(ShelfFilter, CardsSortByRarityThenNameAndTiesKeepTheirOrder) {
  // Each key is id, rarity, name. The three "Same" cards of rarity E can only be told apart by
  // their given order, so they fail under a sort that is not stable. "odd" and "blank" have codes
  // outside the ladder and are ordered between themselves by name, "Blank" before "Zulu".
  std::vector<ShelfFilter::SortKey> keys = {
      {"ss", "SS", "Apple"}, {"d_zed", "D", "Zed"},  {"d_abe", "D", "Abe"},
      {"odd", "Z", "Zulu"},  {"e_one", "E", "Same"}, {"e_two", "E", "Same"},
      {"lower", "D", "abe"}, {"blank", "", "Blank"}, {"e_cap", "E", "Same"},
  };
  // Off-ladder codes first (by name like any rung), then E .. SS; byte order puts "Z" before
  // "a"; equal keys keep their given order.
  EXPECT_EQ(ShelfFilter::order(keys),
            (std::vector<std::string>{"blank", "odd", "e_one", "e_two", "e_cap", "d_abe", "d_zed",
                                      "lower", "ss"}));
  EXPECT_EQ(ShelfFilter::tier_rank("E"), 0);
  EXPECT_EQ(ShelfFilter::tier_rank("SS"), 6);
  // Codes are case-sensitive, and an unknown one ranks -1, below E's 0, which is what puts such
  // cards first.
  EXPECT_EQ(ShelfFilter::tier_rank("s"), -1);
}

TEST(ShelfFilter, TabsListTheirCardsInTheShowcaseOrder) {
  Game g;
  const auto all = ShelfFilter::ids_for_tab(g, "bosses");
  ASSERT_EQ(all.size(), Game::DISHES.size() + Game::TABLES.size());
  // The showcase browses in the same order as the shelf.
  EXPECT_EQ(all, UILib::sorted_ids(&g));
  const auto dishes = ShelfFilter::ids_for_tab(g, "dishes");
  const auto tables = ShelfFilter::ids_for_tab(g, "tables");
  EXPECT_EQ(dishes.size(), Game::DISHES.size());
  EXPECT_EQ(tables.size(), Game::TABLES.size());
  for (const auto& id : dishes) EXPECT_TRUE(g.is_dish(id)) << id;
  for (const auto& id : tables) EXPECT_TRUE(g.is_table(id)) << id;
  // Comparing neighbours is enough, since the order carries over from pair to pair. Equal names
  // are allowed within a rarity because ties keep their given order.
  for (size_t i = 1; i < all.size(); ++i) {
    const auto& a = g.item_info(all[i - 1]);
    const auto& b = g.item_info(all[i]);
    const int ra = ShelfFilter::tier_rank(a.rarity), rb = ShelfFilter::tier_rank(b.rarity);
    EXPECT_TRUE(ra < rb || (ra == rb && a.name <= b.name)) << a.id << " then " << b.id;
  }
}

TEST(ShelfFilter, MetGuestsComeFirstWhateverTheirLevel) {
  // Each key is id, met, level. "met9" must precede "new3" although its level is higher, and the
  // pairs "met9"/"met9b" and "new3"/"new3b" show that equal keys keep their given order.
  std::vector<ShelfFilter::GuestKey> keys = {{"new7", false, 7},  {"met9", true, 9},
                                             {"new3", false, 3},  {"met1", true, 1},
                                             {"new3b", false, 3}, {"met9b", true, 9}};
  EXPECT_EQ(ShelfFilter::guest_order(keys),
            (std::vector<std::string>{"met1", "met9", "met9b", "new3", "new3b", "new7"}));
}

TEST(ShelfFilter, TheBottomIsReachedOnlyByAListThatScrolls) {
  struct Case {
    // What is left to scroll is content - page - offset, and up to 4 px counts as the bottom. A
    // list of exactly one page also has 0 px left, so content larger than the page has to be a
    // condition of its own.
    double offset, content, page;
    bool bottom;
  } cases[] = {
      {0, 900, 1000, false},       // fits: never
      {0, 1000, 1000, false},      // exactly fits
      {0, 1003, 1000, true},       // scrolls 3 px only: its top is within 4 px of the end
      {996, 2000, 1000, true},     // 4 px short of the end
      {995.5, 2000, 1000, false},  // 4.5 px short
      {1000, 2000, 1000, true},    // at the end
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShelfFilter::at_bottom(c.offset, c.content, c.page), c.bottom)
        << c.offset << " " << c.content << " " << c.page;
}

TEST(CodexNumbers, SatisfactionBonusRoundsHalvesUpInWholeNumbers) {
  struct Case {
    double mult;
    // The hard case is 1.005: as a double it lies just under that value, so (mult - 1) * 100 comes
    // out slightly below 0.5 and plain rounding gives 0. The expected 1 asks for that error to be
    // absorbed, while 1.0049 must still give 0.
    int64_t pct;
  } cases[] = {{1.0, 0},   {1.126, 13}, {1.145, 15}, {1.005, 1},  {1.0049, 0}, {1.125, 13},
               {1.68, 68}, {1.07, 7},   {1.35, 35},  {0.0, -100}, {2.5, 150}};
  for (const auto& c : cases) EXPECT_EQ(Game::sat_bonus_pct(c.mult), c.pct) << c.mult;
  // Neither NaN nor infinity has a whole-number value, and converting them to an integer is
  // undefined in C++, so they must be caught earlier and give 0.
  EXPECT_EQ(Game::sat_bonus_pct(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(Game::sat_bonus_pct(std::numeric_limits<double>::infinity()), 0);
}

TEST(CodexNumbers, OnlyCharactersTheTablesHoldCountOrBuyABonus) {
  Game g;
  // "ghost_guest" and "nobody" are in no table: three guests are recorded but two count, and two
  // bosses but one.
  g.cust_seen = {"blobby", "finn", "ghost_guest"};
  g.boss_seen = {"dragon", "nobody"};
  const Game::CodexCounts c = g.codex_counts();
  EXPECT_EQ(c.cust, 2);
  EXPECT_EQ(c.boss, 1);
  EXPECT_EQ(c.cust_max, static_cast<int64_t>(Game::CUSTOMER_TYPES.size()));
  EXPECT_EQ(c.boss_max, static_cast<int64_t>(Game::BOSS_INFO.size()));
  // The bonuses add up: two guests at 1% and one boss at 5% give 1 + 0.02 + 0.05. Multiplied
  // together they would give about 1.0711, well outside the tolerance.
  EXPECT_NEAR(g.codex_sat_mult(), 1.07, 1e-9);
  // The counts are written out, so the expected text does not depend on the size of the tables;
  // the 7% comes from the multiplier.
  EXPECT_EQ(CodexRules::head_line({2, 12, 1, 11}, g.codex_sat_mult()),
            "Guests 2/12  \u00b7  Bosses 1/11  \u00b7  satiation +7%");
}

// An unlogged guest's line depends on the player's level: 11 against 12 reads "arrives at Lv 12",
// while an equal level is already enough for "not analysed yet". An unlogged boss reads the same
// at any level tried here, even 99 against 1.
TEST(CodexNumbers, TileLinesByKindLogAndLevel) {
  struct Case {
    const char* kind;
    bool logged;
    int lvl, player;
    const char* line;
  } cases[] = {
      {"boss", true, 1, 1, "+5% sat \u00b7 perk"}, {"cust", true, 12, 1, "+1% satiation"},
      {"cust", false, 12, 11, "arrives at Lv 12"}, {"cust", false, 12, 12, "not analysed yet"},
      {"cust", false, 12, 30, "not analysed yet"}, {"boss", false, 99, 1, "not analysed yet"},
      {"boss", false, 1, 60, "not analysed yet"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodexRules::tile_line(c.kind, c.logged, c.lvl, c.player), c.line)
        << c.kind << c.logged << c.lvl << "/" << c.player;
  // Any remembered tab but "bosses" opens the guests.
  EXPECT_EQ(CodexRules::mode_for_tab("bosses"), "bosses");
  for (const char* t : {"guests", "dishes", "tables", "customers", "", "junk"})
    EXPECT_EQ(CodexRules::mode_for_tab(t), "customers") << t;
  // Without a shell there is no record: logged entries are "???" too, on the green accent.
  EXPECT_EQ(CodexRules::shown_name(std::nullopt, true), "???");
  EXPECT_EQ(CodexRules::accent(std::nullopt), CodexRules::GREEN);
}

// Gives each test an empty save directory and a clock that stands still, and puts both back
// afterwards.
class ScrolledBottomSave : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::clock().set_manual(1'700'000'000.0);
    dir_ = std::filesystem::temp_directory_path() / "glimmy_collection_bottom";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code the removal reports a failure instead of throwing, so the clock below is
    // still reset.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    // The clock is shared by the whole process; left on manual it would stand still for later
    // tests too.
    eng::clock().set_real();
  }
  std::filesystem::path dir_;
};

TEST_F(ScrolledBottomSave, TheMarkIsSetOnceSavedAndKept) {
  {
    // The inner scope destroys this game before the second one opens the same directory, so the
    // mark can reach it only through the save.
    Game g(dir_.string());
    EXPECT_FALSE(g.scrolled_bottom);
    const int64_t saves = g.saves_written();
    EXPECT_TRUE(g.mark_scrolled_bottom());
    // Checked straight after the call: the save is written during the call, not put off to a later
    // frame.
    EXPECT_EQ(g.saves_written(), saves + 1);
    EXPECT_FALSE(g.mark_scrolled_bottom());  // once ever: no second save
    EXPECT_EQ(g.saves_written(), saves + 1);
  }
  Game again(dir_.string());
  EXPECT_TRUE(again.scrolled_bottom);
  EXPECT_FALSE(again.mark_scrolled_bottom());
}

TEST(ScrolledBottomCodec, OldSavesLoadWithoutTheMark) {
  GameState s;
  s.scrolled_bottom = true;
  std::string text = SaveCodec::encode(s, 1'700'000'000.0);
  GameState back;
  std::string err;
  ASSERT_EQ(SaveCodec::decode(text, back, &err), DecodeResult::Ok) << err;
  EXPECT_TRUE(back.scrolled_bottom);
  // A save written before the mark existed.
  auto doc = nlohmann::json::parse(text);
  // The count of 1 proves that the key was really there under this name; otherwise the text would
  // stay unchanged and the old save would not be imitated.
  ASSERT_EQ(doc["state"].erase("scrolled_bottom"), 1u);
  text = doc.dump();
  GameState old;
  // A missing key must not be an error: decoding succeeds and the mark stays false.
  ASSERT_EQ(SaveCodec::decode(text, old, &err), DecodeResult::Ok) << err;
  EXPECT_FALSE(old.scrolled_bottom);
}

}  // namespace
