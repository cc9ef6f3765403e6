// The Dinner's item picker on its own, in a tree without a screen: one tile per option between
// "— None —" and "Cancel"; a choice closes the picker and reports the id ("" for none), and
// "Cancel" closes it reporting nothing. Tiles are never below 150 px.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameTree.h"
#include "engine/Button.h"
#include "game/Game.h"
#include "screens/dinner/ItemPicker.h"

namespace {

struct PickerTree : testing::Test, GameTree {
  void SetUp() override {
    open(1'750'000'000.0, 7);
    tree->set_canvas_size({1080, 1920});
  }
  void TearDown() override { close(); }

  eng::Node* layer() const { return tree->root()->find_child("ItemPicker", true); }
  /// Every button under `n`, in tree order.
  static void buttons(eng::Node* n, std::vector<eng::Button*>& out) {
    if (auto* b = dynamic_cast<eng::Button*>(n)) out.push_back(b);
    for (const auto& c : n->children()) buttons(c.get(), out);
  }
  std::vector<eng::Button*> buttons() const {
    std::vector<eng::Button*> out;
    if (eng::Node* l = layer()) buttons(l, out);
    return out;
  }
};

TEST_F(PickerTree, OneTilePerOptionAndEveryKeyClosesIt) {
  const std::vector<std::string> options = {Game::DISHES.row(0).id, "roundy"};
  struct Case {
    const char* what;
    int press;  // index among the picker's buttons: 0 none, 1.. the tiles, last cancel
    std::optional<std::string> reported;
  };
  const Case cases[] = {
      {"the first tile", 1, options[0]},
      {"the second tile", 2, options[1]},
      {"none", 0, std::string()},
      {"cancel", 3, std::nullopt},
  };
  ItemPicker picker(*game);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<std::string> got;
    picker.open(tree.get(), "Choose", options, [&](const std::string& id) { got = id; });
    frame();
    const std::vector<eng::Button*> keys = buttons();
    ASSERT_EQ(keys.size(), options.size() + 2);
    EXPECT_EQ(keys.front()->text(), "\u2014 None \u2014");
    EXPECT_EQ(keys.back()->text(), "Cancel");
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
      EXPECT_EQ(keys[i]->name(), "Tile");
      EXPECT_GE(keys[i]->get_combined_minimum_size().y, 150.0);
    }
    keys[c.press]->pressed.emit();
    frame();
    EXPECT_EQ(got, c.reported);
    EXPECT_EQ(layer(), nullptr);
  }
}

}  // namespace
