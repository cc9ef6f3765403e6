// A container's minimum size is kept until a child's changes: it is worked out again exactly
// when a child's text, size, visibility or membership changed, and never on a quiet frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/BoxContainer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

/// A row that counts how often its minimum size is worked out.
class CountingRow : public HBoxContainer {
 public:
  mutable int computed = 0;
  Vec2 _get_minimum_size() const override {
    ++computed;
    return HBoxContainer::_get_minimum_size();
  }
};

class MinSizeCache : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::reset_default_theme();
    tree = std::make_unique<SceneTree>();
    tree->set_canvas_size({1080, 1920});
    row = tree->root()->add<CountingRow>();
    row->set_separation(4);
    gold = row->add<Label>("Gold", "1,234");
    gold->set_font_size(30);
    icon = row->add<Control>("Icon");
    icon->set_custom_minimum_size({20, 10});
    queue = row->add<Label>("Queue", "× 12 in line");
    tree->iteration(1.0 / 60);
  }
  /// The row's minimum size worked out by hand from its visible children.
  Vec2 by_hand() const {
    double w = 0, h = 0;
    int n = 0;
    for (auto& ch : row->children()) {
      auto* c = static_cast<Control*>(ch.get());
      if (!c->visible()) continue;
      Vec2 m = c->get_combined_minimum_size();
      w += m.x;
      h = std::max(h, m.y);
      ++n;
    }
    return {w + 4.0 * std::max(0, n - 1), h};
  }
  std::unique_ptr<SceneTree> tree;
  CountingRow* row = nullptr;
  Label* gold = nullptr;
  Control* icon = nullptr;
  Label* queue = nullptr;
};

}  // namespace

TEST_F(MinSizeCache, QuietFramesAndRepeatedAsksReuseTheMinimum) {
  Vec2 m = row->get_combined_minimum_size();
  const int before = row->computed;
  for (int i = 0; i < 5; ++i) {
    tree->iteration(1.0 / 60);
    EXPECT_EQ(row->get_combined_minimum_size(), m);
  }
  EXPECT_EQ(row->computed, before);
  // Setting a label's text to what it shows already changes nothing.
  gold->set_text("1,234");
  tree->iteration(1.0 / 60);
  EXPECT_EQ(row->get_combined_minimum_size(), m);
  EXPECT_EQ(row->computed, before);
}

TEST_F(MinSizeCache, EachChildChangeIsSeenOnce) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a longer text", [&] { gold->set_text("1,234,567"); }},
      {"a shorter text", [&] { queue->set_text("× 1"); }},
      {"a bigger font", [&] { gold->set_font_size(44); }},
      {"a bigger custom minimum",
       [&] {
         icon->set_custom_minimum_size({60, 80});
       }},
      {"a hidden child", [&] { queue->set_visible(false); }},
      {"a child shown again", [&] { queue->set_visible(true); }},
      {"a child added", [&] { row->add<Label>("Extra", "+5"); }},
      {"a child removed", [&] { icon->queue_free(); }},
  };
  for (const Change& c : changes) {
    Vec2 old = row->get_combined_minimum_size();
    const int before = row->computed;
    c.apply();
    tree->iteration(1.0 / 60);  // the layout flush (and any free) runs
    Vec2 now = row->get_combined_minimum_size();
    EXPECT_EQ(now, by_hand()) << c.what;
    EXPECT_NE(now, old) << c.what;
    EXPECT_GE(row->computed, before + 1) << c.what;
    // Laid out to the new minimum, and kept from then on.
    EXPECT_EQ(row->size(), now) << c.what;
    const int after = row->computed;
    tree->iteration(1.0 / 60);
    row->get_combined_minimum_size();
    EXPECT_EQ(row->computed, after) << c.what;
  }
}

TEST_F(MinSizeCache, ANewTextLaysOutOnlyAsFarUpAsTheSizeChanged) {
  // A column holds a row of a fixed-width counter and a tall block; the row is wider than
  // its children need, so a counter that grows a little changes the row's place for it but
  // not the row's own minimum size.
  auto* column = tree->root()->add<VBoxContainer>();
  auto* strip = column->add<HBoxContainer>();
  strip->set_custom_minimum_size({600, 0});
  auto* counter = strip->add<Label>("Counter", "♥ 9/40");
  counter->set_font_size(30);
  counter->set_custom_minimum_size({200, 0});
  auto* tall = strip->add<Control>("Tall");
  tall->set_custom_minimum_size({10, 200});
  tree->iteration(1.0 / 60);
  int column_sorts = 0, strip_sorts = 0;
  column->sort_children.connect([&] { ++column_sorts; });
  strip->sort_children.connect([&] { ++strip_sorts; });
  struct Case {
    const char* text;
    bool strip_sorts, column_sorts;
  };
  const Case cases[] = {
      {"♥ 10/40", false, false},  // inside the counter's own 200 px: nothing moves
      {"♥ 11/40", false, false},
      {"♥ 12,345 / 99,999", true, false},  // wider than 200: the strip re-places
      {"♥ 12,345,678,901 / 99,999,999,999,999,999,999", true, true},  // wider than the strip
      {"♥ 1/1", true, true},                                          // and back
      {"♥ 2/1", false, false},
  };
  for (const Case& c : cases) {
    column_sorts = strip_sorts = 0;
    counter->set_text(c.text);
    EXPECT_EQ(Control::pending_layout_count(tree.get()) > 0, c.strip_sorts) << c.text;
    tree->iteration(1.0 / 60);
    EXPECT_EQ(strip_sorts > 0, c.strip_sorts) << c.text;
    EXPECT_EQ(column_sorts > 0, c.column_sorts) << c.text;
    // Skipped or not, the layout is the one a full relayout gives.
    const Vec2 want = counter->get_combined_minimum_size();
    EXPECT_EQ(counter->size().x, want.x) << c.text;
    EXPECT_EQ(strip->size().x, std::max(600.0, want.x + 4 + 10)) << c.text;
    EXPECT_EQ(column->size(), strip->get_combined_minimum_size()) << c.text;
  }
}

TEST_F(MinSizeCache, AnAnchoredCounterWhoseBoxStaysQueuesNothing) {
  // A counter placed on its own (no container), as the board's banner read-outs are.
  auto* readout = tree->root()->add<Label>("Readout", "♥ 0/0");
  readout->set_custom_minimum_size({150, 24});
  readout->set_size({150, 24});
  tree->iteration(1.0 / 60);
  readout->set_text("♥ 12/40");
  EXPECT_EQ(Control::pending_layout_count(tree.get()), 0u);
  readout->set_text("♥ 12,345,678 / 99,999,999");  // wider than its box: it grows
  EXPECT_EQ(Control::pending_layout_count(tree.get()), 1u);
  tree->iteration(1.0 / 60);
  EXPECT_EQ(readout->size(), readout->get_combined_minimum_size());
  EXPECT_GT(readout->size().x, 150);
}
