// The home menu and the plaza: the banner rule, The Plate's hand-off, the Collections counts,
// the plaza's order and its fixed entries.
#include <algorithm>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/Button.h"
#include "engine/TextureRect.h"
#include "screens/BattleScreen.h"
#include "screens/MenuScreen.h"
#include "screens/ModeMenu.h"
#include "screens/TownScreen.h"
#include "ui/UILib.h"

namespace shell_test {
namespace {

struct Menus : ShellTest {
  /// Opens a screen with every part built (the Plaza fills its lower banners frames later).
  eng::Node* open(const std::string& key) {
    shell->show_screen(key);
    step(key == "town" ? 1 + TownScreen::LATE_FRAMES : 1);
    return shell->current_screen();
  }
  eng::Button* banner(eng::Node* screen, const std::string& key) {
    return dynamic_cast<eng::Button*>(screen->find_child("Banner" + key, true));
  }
  /// The visible banners of a screen's column, top to bottom, by their title.
  static std::vector<std::string> titles(eng::Node* screen) {
    std::vector<std::string> out;
    for (auto& c : screen->find_child("List", true)->children()) {
      auto* b = dynamic_cast<eng::Button*>(c.get());
      if (!b || !b->visible()) continue;
      if (auto* t = dynamic_cast<eng::Label*>(b->find_child("Title", true)))
        out.push_back(t->text());
    }
    return out;
  }
  static std::string sub(eng::Button* b) {
    eng::Label* l = ModeMenu::subtitle(b);
    return l ? l->text() : "<none>";
  }
};

// The banner rule on both kinds of banner: the home menu's own and the toolkit's.
TEST_F(Menus, TheBannerRuleAsATable) {
  struct Case {
    const char* what;
    int level;
    std::vector<std::string> fresh;
    const char* key;
    bool shown, tagged, locked;
    const char* sub;
  } cases[] = {
      {"open", 60, {}, "kitchen", true, false, false, "Words"},
      {"parked", 60, {"smith"}, "smith", false, false, false, "Words"},
      {"parked below its level", 1, {}, "smith", false, false, false, "Words"},
      {"fresh", 60, {"kitchen"}, "kitchen", true, true, false, "Words"},
      {"locked", 1, {}, "kitchen", true, false, true, "\xF0\x9F\x94\x92 Accessible from Lv 6"},
      {"fresh and locked",
       1,
       {"kitchen"},
       "kitchen",
       true,
       true,
       true,
       "\xF0\x9F\x94\x92 Accessible from Lv 6"},
  };
  for (const Case& c : cases) {
    for (bool home : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (home ? " / home" : " / plaza"));
      game->account_level = c.level;
      game->fresh_modes = c.fresh;
      std::unique_ptr<eng::Button> b =
          home ? MenuScreen::_mode_banner("Title", "Words", eng::Color::hex("f0913a"),
                                          "assets/ui/pot.svg", c.key)
               : UILib::mode_banner("Title", "Words", eng::Color::hex("f0913a"),
                                    "assets/ui/pot.svg", {});
      EXPECT_EQ(ModeMenu::lockable(game, b.get(), c.key), b.get());
      EXPECT_EQ(b->visible(), c.shown);
      EXPECT_EQ(b->find_child("NewMark") != nullptr, c.tagged);
      EXPECT_EQ(b->has_meta("locked"), c.locked);
      EXPECT_EQ(sub(b.get()), c.sub);
      if (c.locked) {
        EXPECT_EQ(b->modulate(), ModeMenu::LOCK_DIM);
        EXPECT_EQ(b->tooltip_text(), "Accessible from Lv 6");
        auto face = std::dynamic_pointer_cast<eng::StyleBoxFlat>(b->get_theme_stylebox("hover"));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->bg_color(), ModeMenu::LOCK_FACE);
      } else {
        EXPECT_EQ(b->modulate(), (eng::Color{1, 1, 1, 1}));
      }
    }
  }
}

TEST_F(Menus, ALevelTableMissNeverShowsABogusLevel) {
  EXPECT_EQ(ModeMenu::lock_level("no-such-mode"), 0);
  EXPECT_EQ(ModeMenu::lock_text("no-such-mode"), "Accessible later");
  EXPECT_EQ(ModeMenu::lock_text("boss"), "Accessible from Lv 12");
  // The plaza's sort reads a miss as level 0: an unknown key is never locked, so it sorts first.
  EXPECT_EQ(TownScreen::_sort_level(game, {"X", "", "", "nope", "nope"}), 0);
}

TEST_F(Menus, ALockedBannerStaysTappableAndTheShellRefuses) {
  game->account_level = 1;
  eng::Node* home = open("home");
  eng::Button* kitchen = banner(home, "kitchen");
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(sub(kitchen), "\xF0\x9F\x94\x92 Accessible from Lv 6");
  EXPECT_FALSE(kitchen->disabled());
  kitchen->pressed.emit();
  EXPECT_EQ(shell->current_screen_name(), "home");
  EXPECT_EQ(shell->current_screen(), home);
  EXPECT_NE(label_with(shell, "Unlocks at Lv 6!"), nullptr);
}

// A level-up while a menu is shown opens its banners at once: no stale "Lv n" mark stays.
TEST_F(Menus, BannersFollowALevelUpWhileShown) {
  for (const char* key : {"home", "town"}) {
    game->account_level = 5;
    eng::Node* screen = open(key);
    ASSERT_NE(banner(screen, "kitchen"), nullptr) << key;
    EXPECT_TRUE(banner(screen, "kitchen")->has_meta("locked")) << key;
    while (game->account_level < 6) game->add_xp(50);  // a real rise, which says what opened
    step(1);
    ASSERT_EQ(shell->current_screen(), screen) << key;  // the same screen, rebuilt inside
    eng::Button* kitchen = banner(screen, "kitchen");
    ASSERT_NE(kitchen, nullptr) << key;
    EXPECT_FALSE(kitchen->has_meta("locked")) << key;
    EXPECT_EQ(sub(kitchen).find("Accessible"), std::string::npos) << key;
    EXPECT_EQ(screen->find_child("ScrollGone", true), nullptr) << key;
  }
}

TEST_F(Menus, TheFreshTagGoesAfterTheFirstVisit) {
  game->account_level = 1;
  game->fresh_modes = {"kitchen"};
  EXPECT_NE(banner(open("home"), "kitchen")->find_child("NewMark"), nullptr);  // fresh, locked
  unlock_all();
  open("kitchen");
  EXPECT_EQ(banner(open("home"), "kitchen")->find_child("NewMark"), nullptr);
}

TEST_F(Menus, HomeShowsItsSevenBannersWithTheCodexCounts) {
  unlock_all();
  eng::Node* home = open("home");
  EXPECT_EQ(titles(home),
            (std::vector<std::string>{"Story Road", "Crafting Kitchen", "Mini Kitchen", "The Plate",
                                      "Boss Challenge", "Restaurant Upgrades", "Collections"}));
  EXPECT_EQ(sub(banner(home, "codex")), "0 guests \xC2\xB7 0 bosses logged \xC2\xB7 codex & more");
  EXPECT_NE(label_with(home, "Home"), nullptr);
  // Logged guests and bosses count; ids the tables do not hold do not.
  game->cust_seen = {Game::CUSTOMER_TYPES.row(0).id, Game::CUSTOMER_TYPES.row(1).id, "ghost"};
  game->boss_seen = {"grumbo"};
  EXPECT_EQ(sub(banner(open("home"), "codex")),
            "2 guests \xC2\xB7 1 bosses logged \xC2\xB7 codex & more");
}

TEST_F(Menus, ThePlateOpensThePlateMenuAfterTheBoardIsBuilt) {
  unlock_all();
  eng::Node* home = open("home");
  auto* plate = dynamic_cast<eng::Button*>(home->find_child("BannerThe Plate", true));
  ASSERT_NE(plate, nullptr);
  plate->pressed.emit();
  EXPECT_EQ(shell->current_screen_name(), "battle");
  auto* board = dynamic_cast<BattleScreen*>(shell->current_screen());
  ASSERT_NE(board, nullptr);
  int frames = 0;
  while (!board->built && frames < 60) {
    step(1);
    ++frames;
  }
  ASSERT_TRUE(board->built);
  EXPECT_FALSE(game->plate_menu_requested);  // the board took the request
  auto menu = [&] { return tree->root()->find_child("PlateMenu") != nullptr; };
  step(18);  // 0.30 s
  EXPECT_FALSE(menu());
  step(6);  // 0.40 s
  EXPECT_TRUE(menu());
}

TEST_F(Menus, PlazaOrderUsableFirstThenLockedByLevelTiesInTableOrder) {
  // Entries of the same level keep their order ("boss" and "scribble" both open at 12).
  game->account_level = 10;
  std::vector<TownScreen::Entry> entries = {
      {"A", "", "", "boss", "boss"},           {"B", "", "", "scribble", "scribble"},
      {"C", "", "", "memory", "memory"},       {"D", "", "", "friends", ""},
      {"E", "", "", "blockfall", "blockfall"}, {"F", "", "", "smith", "smith"},
      {"G", "", "", "coinpush", "coinpush"},
  };
  std::string order;
  for (const auto& e : TownScreen::_ordered(game, entries)) order += e.title;
  EXPECT_EQ(order, "CDGEAB");  // usable C D G; then blockfall 11, boss 12, scribble 12; F parked

  // The real minigames at level 1: Mini Kitchen (never locked) first, then by unlock level.
  game->account_level = 1;
  std::vector<std::string> got = titles(open("town"));
  auto at = [&](const std::string& t) {
    return std::find(got.begin(), got.end(), t) - got.begin();
  };
  EXPECT_LT(at("Mini Kitchen"), at("Memory Match"));
  EXPECT_LT(at("Memory Match"), at("Fooddoku"));
  EXPECT_LT(at("Tile-Fight"), at("Deep Mine"));
  EXPECT_LT(at("Dish Defender"), at("Tile-Fight"));
  // With every mode open each category keeps its table order.
  unlock_all();
  std::vector<std::string> all;
  for (const auto& c : TownScreen::categories())
    for (const auto& e : c.entries) all.push_back(e.title);
  EXPECT_EQ(titles(open("town")), all);
  EXPECT_EQ(all.size(), 6u + 13u + 1u + 1u);
}

TEST_F(Menus, PlazaFixedEntriesArtAndTeaser) {
  game->account_level = 1;
  game->fresh_modes = {"minikitchen", "friends", "settings"};
  eng::Node* town = open("town");
  for (const char* key : {"minikitchen", "friends", "settings"}) {
    eng::Button* b = banner(town, key);
    ASSERT_NE(b, nullptr) << key;
    EXPECT_EQ(b->find_child("NewMark"), nullptr) << key;
    EXPECT_FALSE(b->has_meta("locked")) << key;
  }
  auto art = [&](const char* key) {
    return dynamic_cast<eng::TextureRect*>(banner(town, key)->find_child("Art", true))->texture();
  };
  EXPECT_EQ(art("mine"), UILib::pick_tex(false));
  EXPECT_EQ(art("deepmine"), UILib::pick_tex(true));
  EXPECT_NE(label_with(town, "Coming soon..."), nullptr);
  EXPECT_NE(label_with(town, "\xE2\x80\x94 Alcohol beverages \xE2\x80\x94"), nullptr);
  for (const char* h : {"Collections", "Minigames", "Social", "Options"})
    EXPECT_NE(label_with(town, std::string("\xE2\x80\x94 ") + h + " \xE2\x80\x94"), nullptr) << h;
  // The Jackpot banner says what the jackpot grants.
  const std::string want = "/day";
  EXPECT_EQ(sub(banner(town, "jackpot")),
            "\xF0\x9F\x94\x92 Accessible from Lv 14");  // locked at level 1
  unlock_all();
  EXPECT_EQ(sub(banner(open("town"), "jackpot")),
            "3 chests roll \xC2\xB7 majority wins \xC2\xB7 " +
                std::to_string(Game::arcade_tries("jackpot")) + want);
}

}  // namespace
}  // namespace shell_test
