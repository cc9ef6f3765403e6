// Both screens outside the shell (a tree with the singleton only): they build, the tabs only
// write the remembered tab, met guests ignore taps and the Codex shows empty records.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/CodexDossier.h"
#include "screens/CodexScreen.h"
#include "screens/CollectionScreen.h"
#include "screens/GuestCard.h"

namespace {

struct NoShell : testing::Test {
  eng::SceneTree tree;
  Game* game = nullptr;
  void SetUp() override {
    eng::clock().set_manual(1'700'000'000.0);
    tree.set_canvas_size({1080, 1920});
    game = tree.root()->add<Game>();
  }
  void TearDown() override { eng::clock().set_real(); }
  void frame() {
    eng::clock().advance(1.0 / 60.0);
    tree.iteration(1.0 / 60.0);
  }
  static std::string text_of(eng::Node* root, const std::string& name) {
    auto* l = dynamic_cast<eng::Label*>(root ? root->find_child(name, true) : nullptr);
    return l ? l->text() : "<none>";
  }
};

TEST_F(NoShell, TheCollectionBuildsAndItsTabsOnlyWriteTheRememberedTab) {
  game->codex_tab = "guests";
  game->cust_seen = {"blobby"};
  auto* s = tree.root()->add<CollectionScreen>(*game);
  frame();
  auto* first = dynamic_cast<GuestCard*>(s->grid()->card(0));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->met());
  first->_tap();  // no shell: nothing happens
  s->_press_tab("tables");
  EXPECT_EQ(game->codex_tab, "tables");
  frame();
  EXPECT_EQ(s->tab(), "guests");  // the screen stays as built until it is built again
  EXPECT_FALSE(s->is_queued_for_deletion());
}

TEST_F(NoShell, TheCodexShowsEmptyRecordsForLoggedEntriesToo) {
  game->cust_seen = {"blobby"};
  auto* s = tree.root()->add<CodexScreen>(*game);
  frame();
  eng::Node* tile = s->grid()->find_child("Tile_blobby");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(text_of(tile, "Name"), "???");
  EXPECT_EQ(text_of(tile, "Line"), "+1% satiation");
  CodexDossier* d = s->_popup("cust", "blobby", true, std::nullopt);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(text_of(d, "Name"), "???");
  eng::Node* food = d->find_child("ParaFAVOURITE FOOD", true);
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(text_of(food, "Body"), "???");
  eng::Node* bonus = d->find_child("ParaLOGGED BONUS", true);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(text_of(bonus, "Body"), "");
}

}  // namespace
