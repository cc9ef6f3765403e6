// The kitchen's four screens in the running shell: the crafting kitchen, the seasoning bench,
// the restaurant upgrades and floors, and the power-ups. Their keys are pressed the way a
// finger does (down and up on the key), so a handler that freed its own key would show up here
// (and under the sanitizers as a use after free).
#include <cstdio>

#include "engine/Button.h"
#include "engine/GuiInput.h"
#include "engine/Label.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "screens/IngredientsScreen.h"
#include "screens/KitchenScreen.h"
#include "screens/PowerupsScreen.h"
#include "screens/RestaurantScreen.h"
#include "shell/ShellFixture.h"

using namespace shell_test;

namespace {

struct KitchenScreens : ShellTest {
  /// Opens every mode without the level-up celebration (whose layer would catch the taps).
  void unlock_all() { game->account_level = Game::MAX_LEVEL; }
  /// Opens a screen key and lets it build.
  eng::Control* open(const std::string& key) {
    shell->show_screen(key);
    step(3);
    clear_overlays();
    return shell->current_screen();
  }
  /// The live button named `name` below the node named `row` (any depth).
  static eng::Button* key_in(eng::Node* root, const std::string& row, const std::string& name) {
    eng::Node* r = find(root, [&](eng::Node* n) { return n->name() == row; });
    return dynamic_cast<eng::Button*>(find(r, [&](eng::Node* n) { return n->name() == name; }));
  }
  /// The live label named `name` below the node named `row`.
  static std::string text_in(eng::Node* root, const std::string& row, const std::string& name) {
    eng::Node* r = find(root, [&](eng::Node* n) { return n->name() == row; });
    auto* l = dynamic_cast<eng::Label*>(find(r, [&](eng::Node* n) { return n->name() == name; }));
    return l ? l->text() : "<none>";
  }
  /// Closes the shell's take-overs (level-up card and the like) so taps reach the screen.
  void clear_overlays() {
    while (eng::Node* l = find(shell, [](eng::Node* n) { return n->name() == "SkipLayer"; }))
      l->queue_free();
    step(1);
  }
  /// A finger's tap on the key's centre, then a few frames.
  void tap(eng::Button* b) {
    ASSERT_NE(b, nullptr);
    eng::Control::flush_layout();
    for (eng::Node* p = b->parent(); p; p = p->parent())
      if (auto* sc = dynamic_cast<eng::ScrollContainer*>(p)) {
        sc->ensure_control_visible(b);
        eng::Control::flush_layout();
        break;
      }
    eng::InputEvent down;
    down.type = eng::InputType::PointerDown;
    down.position = b->get_global_rect().center();
    down.pressed = true;
    // The key itself must take the touch, not an overlay or a neighbour.
    ASSERT_EQ(tree->gui().control_at(down.position), b);
    tree->deliver_input(down);
    eng::InputEvent up = down;
    up.type = eng::InputType::PointerUp;
    up.pressed = false;
    tree->deliver_input(up);
    step(3);
  }
  int floaters(eng::Node* root) { return named(root, "Floater"); }
};

TEST_F(KitchenScreens, RecipeAndDreamRowsSpellTheirPrices) {
  unlock_all();
  game->owned = {{"nana", 1}};
  eng::Control* s = open("kitchen");
  ASSERT_NE(dynamic_cast<KitchenScreen*>(s), nullptr);
  // A swap without any price ends with "+ " alone; a recipe without cards opens with an empty line.
  EXPECT_EQ(text_in(s, "Recipe_melly", "Cost"), "Nana x3 (1)\n+ ");
  EXPECT_EQ(text_in(s, "Recipe_avoca", "Cost"), "\n+ 800 gold, 1 mats");
  EXPECT_EQ(text_in(s, "Recipe_ramo", "Cost"),
            "Steaky x1 (0), Eggo x3 (0)\n+ 4000 gold, 5 mats, 1 ess");
  EXPECT_EQ(text_in(s, "Recipe_pizzo", "Title"), "Pizzo  [D]");
  EXPECT_TRUE(key_in(s, "Recipe_melly", "Craft")->disabled());
  // A quest without a price shows "Cost: " alone; the bracket always reads S.
  EXPECT_EQ(text_in(s, "Dream_dragofruit", "Quest"),
            "Log 10 guest types in the Codex  ·  0 / 10\nCost: ");
  EXPECT_EQ(text_in(s, "Dream_wagyo", "Title"), "Wagyo  [S]");
  auto* art = dynamic_cast<eng::TextureRect*>(
      find(find(s, [](eng::Node* n) { return n->name() == "Dream_wagyo"; }),
           [](eng::Node* n) { return n->name() == "Art"; }));
  ASSERT_NE(art, nullptr);
  EXPECT_LT(art->modulate().r, 0.2f);  // not owned, not claimed: a silhouette
}

TEST_F(KitchenScreens, CraftAndClaimRebuildTheListAfterThePress) {
  unlock_all();
  game->owned = {{"burgz", 2}, {"eggo", 1}};
  game->coins = 300;
  game->stats["bounces"] = 5000;
  eng::Control* s = open("kitchen");
  eng::Button* craft = key_in(s, "Recipe_pizzo", "Craft");
  ASSERT_FALSE(craft->disabled());
  tap(craft);
  EXPECT_EQ(game->owned_count("pizzo"), 1);
  EXPECT_EQ(game->coins, 0);
  EXPECT_TRUE(key_in(s, "Recipe_pizzo", "Craft")->disabled());  // rebuilt from the new state
  EXPECT_EQ(text_in(s, "Recipe_pizzo", "Cost"), "Burgz x2 (0), Eggo x1 (0)\n+ 300 gold");
  EXPECT_NE(label_with(s, "Crafted Pizzo!"), nullptr);

  // Refused (gold gone): nothing shown.
  int before = floaters(s);
  key_in(s, "Recipe_pizzo", "Craft")->pressed.emit();
  step(2);
  EXPECT_EQ(floaters(s), before);

  game->coins = 20000;
  game->materials = 10;
  game->state_changed.emit();
  step(2);
  eng::Button* claim = key_in(s, "Dream_souffla", "Claim");
  ASSERT_FALSE(claim->disabled());
  tap(claim);
  EXPECT_EQ(game->owned_count("souffla"), 1);
  eng::Button* done = key_in(s, "Dream_souffla", "Claim");
  EXPECT_TRUE(done->disabled());
  EXPECT_EQ(done->text(), "DONE ✓");

  // The Mini Kitchen key leaves the screen.
  tap(key_in(s, "Column", "MiniKitchen"));
  EXPECT_EQ(shell->current_screen_name(), "minikitchen");
}

TEST_F(KitchenScreens, BenchBelowTheLockShowsOnlyTheNotice) {
  game->account_level = Game::ENCH_LOCK_LV;  // the screen's own mode lock opens here ...
  eng::Control* s = open("ingredients");
  ASSERT_NE(dynamic_cast<IngredientsScreen*>(s), nullptr);
  game->account_level = Game::ENCH_LOCK_LV - 1;  // ... the bench reads its lock at each build
  dynamic_cast<IngredientsScreen*>(s)->_build();
  step(2);
  char buf[64];
  std::snprintf(buf, sizeof buf, "LOCKED · reach account Lv %d", Game::ENCH_LOCK_LV);
  EXPECT_NE(label_with(s, buf), nullptr);
  EXPECT_EQ(named(s, "Shelf"), 0);
  EXPECT_EQ(named(s, "Pepper"), 0);
}

TEST_F(KitchenScreens, BenchRowsPinchesAndRefusals) {
  unlock_all();
  game->owned.clear();
  eng::Control* s = open("ingredients");
  auto* bench = dynamic_cast<IngredientsScreen*>(s);
  ASSERT_NE(bench, nullptr);
  EXPECT_NE(label_with(s, "No dishes yet — cook something first!"), nullptr);

  game->owned = {{"avoca", 1}, {"wood", 1}};
  game->pepper = 2;
  game->salt = 0;
  game->coins = 1000;
  bench->_build();
  step(2);
  EXPECT_NE(label_with(s, "2 PEPPER"), nullptr);
  EXPECT_EQ(text_in(s, "Dish_avoca", "Seasoning"), "Unseasoned");
  eng::Button* salt = key_in(s, "Dish_avoca", "Salt");
  eng::Button* pepper = key_in(s, "Dish_avoca", "Pepper");
  EXPECT_TRUE(salt->disabled());
  EXPECT_EQ(salt->text(), "SALT\nNo shakers");
  EXPECT_FALSE(pepper->disabled());
  EXPECT_EQ(pepper->text(), "PEPPER\n1 + 150 gold");

  int builds = bench->builds();
  tap(pepper);
  EXPECT_EQ(bench->builds(), builds + 1);
  EXPECT_EQ(text_in(s, "Dish_avoca", "Seasoning"),
            "Seasoned: pepper x1 · salt x0  (+10% satiation, +0% life)");
  EXPECT_NE(label_with(s, "1 PEPPER"), nullptr);

  // Short of gold: the pinch is refused with the pop alone, and the column stays as it is.
  game->coins = 0;
  builds = bench->builds();
  key_in(s, "Dish_avoca", "Pepper")->pressed.emit();
  step(2);
  EXPECT_EQ(bench->builds(), builds);
  EXPECT_EQ(game->ench_count("avoca", "pepper"), 1);
}

TEST_F(KitchenScreens, RestaurantRowsAtAndBelowTheMax) {
  unlock_all();
  game->resto = {{"size", Game::RESTO_MAX}, {"speed", Game::RESTO_MAX - 1}};
  game->coins = 0;
  eng::Control* s = open("resto");
  ASSERT_NE(dynamic_cast<RestaurantScreen*>(s), nullptr);
  EXPECT_EQ(text_in(s, "Up_size", "Level"), "MAXED OUT!");
  EXPECT_TRUE(key_in(s, "Up_size", "Up")->disabled());
  EXPECT_EQ(key_in(s, "Up_size", "Up")->text(), "MAX!");
  Bundle c = game->resto_cost("speed");
  char buf[160];
  std::snprintf(buf, sizeof buf, "Lv %lld/%lld  ·  %lld gold · %lld mats",
                static_cast<long long>(Game::RESTO_MAX - 1),
                static_cast<long long>(Game::RESTO_MAX), static_cast<long long>(c.coins),
                static_cast<long long>(c.materials));
  EXPECT_EQ(text_in(s, "Up_speed", "Level"), buf);
  EXPECT_EQ(key_in(s, "Up_speed", "Up")->text(), "UP!");

  // Refused: "Can't afford!" and no rebuild; afforded: the level moves and the row says so.
  eng::Button* up = key_in(s, "Up_speed", "Up");
  tap(up);
  EXPECT_EQ(game->resto_lvl("speed"), Game::RESTO_MAX - 1);
  EXPECT_EQ(key_in(s, "Up_speed", "Up"), up);
  EXPECT_GE(floaters(s), 1);
  game->coins = c.coins;
  game->materials = c.materials;
  tap(up);
  EXPECT_EQ(game->resto_lvl("speed"), Game::RESTO_MAX);
  EXPECT_EQ(text_in(s, "Up_speed", "Level"), "MAXED OUT!");
  EXPECT_NE(label_with(s, "Faster Service upgraded!"), nullptr);
}

TEST_F(KitchenScreens, FloorUseMovesTheTickAndSaves) {
  unlock_all();
  game->floors_owned = {"oak", "slate"};
  game->floor_id = "oak";
  game->coins = 0;
  eng::Control* s = open("resto");
  EXPECT_EQ(text_in(s, "Floor_oak", "Name"), "Oak Planks  ✓");
  EXPECT_EQ(text_in(s, "Floor_oak", "State"), "in use");
  EXPECT_TRUE(key_in(s, "Floor_oak", "Floor")->disabled());
  EXPECT_EQ(key_in(s, "Floor_slate", "Floor")->text(), "USE");
  tap(key_in(s, "Floor_slate", "Floor"));
  EXPECT_EQ(game->floor_id, "slate");  // laid through floor_use, which saves (see kitchen_test)
  EXPECT_EQ(text_in(s, "Floor_slate", "Name"), "Slate Tiles  ✓");
  EXPECT_EQ(text_in(s, "Floor_oak", "State"), "ready to lay");
  EXPECT_EQ(key_in(s, "Floor_oak", "Floor")->text(), "USE");

  // A floor the player cannot buy yet: the refusal names its level and price, nothing changes.
  const auto& marble = Game::FLOORS["marble"];
  char buf[120];
  std::snprintf(buf, sizeof buf, "Needs Lv %d and %lld gold!", marble.lv,
                static_cast<long long>(marble.cost));
  key_in(s, "Floor_marble", "Floor")->pressed.emit();
  step(1);
  EXPECT_NE(label_with(s, buf), nullptr);
  EXPECT_FALSE(game->floor_owned("marble"));
  game->coins = marble.cost;
  tap(key_in(s, "Floor_marble", "Floor"));
  EXPECT_TRUE(game->floor_owned("marble"));
  EXPECT_EQ(game->coins, 0);
  EXPECT_NE(label_with(s, "New floor installed!"), nullptr);
  EXPECT_EQ(key_in(s, "Floor_marble", "Floor")->text(), "ON");  // a bought floor is laid at once

  // The detail cards: only the special floors name a trait.
  EXPECT_NE(RestaurantScreen::floor_detail("oak").find("the original vibe"), std::string::npos);
  EXPECT_NE(RestaurantScreen::floor_detail("rubber").find("+8% bounciness"), std::string::npos);
  EXPECT_NE(RestaurantScreen::floor_detail("velvet").find("+5% satisfaction"), std::string::npos);
  EXPECT_EQ(RestaurantScreen::upgrade_detail(*game, "income").find("%%"), std::string::npos);
}

TEST_F(KitchenScreens, PowerUpRowsLockedRefusedAndUpgraded) {
  unlock_all();
  eng::Control* first = open("powerups");
  ASSERT_NE(dynamic_cast<PowerupsScreen*>(first), nullptr);
  // Built afresh at a lower level, the later power-ups are nameless and have no key.
  game->account_level = Game::PU_ITEMS["arcade"].lvl - 1;
  first->free_now();
  auto* fresh = tree->root()->add<PowerupsScreen>(*game);
  step(1);
  char buf[64];
  std::snprintf(buf, sizeof buf, "??? (Lv %d)", Game::PU_ITEMS["arcade"].lvl);
  EXPECT_EQ(text_in(fresh, "Pu_arcade", "Title"), buf);
  EXPECT_EQ(key_in(fresh, "Pu_arcade", "Upgrade"), nullptr);
  EXPECT_NE(key_in(fresh, "Pu_chair", "Upgrade"), nullptr);
  fresh->free_now();

  unlock_all();
  eng::Control* s = open("powerups");
  game->coins = 0;
  key_in(s, "Pu_chair", "Upgrade")->pressed.emit();
  step(2);
  EXPECT_EQ(shell->current_screen(), s);  // refused: no new screen
  EXPECT_EQ(game->pu_level("chair"), 1);

  game->coins = 100000;
  game->essence = 10;
  tap(key_in(s, "Pu_chair", "Upgrade"));
  EXPECT_EQ(game->pu_level("chair"), 2);
  EXPECT_NE(label_with(tree->root(), "Now level 2"), nullptr);
  eng::Control* again = shell->current_screen();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(shell->current_screen_name(), "powerups");
  std::snprintf(buf, sizeof buf, "%s  ·  Lv 2", Game::PU_ITEMS["chair"].name.c_str());
  EXPECT_EQ(text_in(again, "Pu_chair", "Title"), buf);
}

}  // namespace
