// Press-and-hold tips: a hold shows the tip and swallows the press; taps and slides do not;
// a timer left from an earlier press never cuts a later press short.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/SceneTree.h"
#include "ui/UILib.h"

using eng::InputEvent;
using eng::InputType;
using eng::Vec2;

namespace {

struct Hold : testing::Test {
  eng::SceneTree tree;
  eng::Button* key = nullptr;
  int fired = 0;

  void SetUp() override {
    auto* screen = tree.root()->add<eng::Control>("Screen");
    screen->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    key = UILib::put(screen, UILib::big_button("Upgrade"));
    key->set_rect({{300, 900}, {480, 96}});
    key->pressed.connect([this] { ++fired; }, key);
    UILib::hold_info(key, "Raises the tip of every guest by 5%.");
    eng::Control::flush_layout();
  }
  void send(InputType t, Vec2 at) {
    InputEvent ev;
    ev.type = t;
    ev.position = at;
    ev.pressed = t != InputType::PointerUp;
    tree.deliver_input(ev);
  }
  void wait(double secs) {
    for (int i = 0, n = static_cast<int>(secs * 60 + 0.5); i < n; ++i) tree.iteration(1.0 / 60);
  }
  int tips() const {
    int n = 0;
    for (const auto& c : tree.root()->children()) n += c->name() == "HoldTip";
    return n;
  }
  Vec2 centre() const { return {540, 948}; }
};

}  // namespace

TEST_F(Hold, HoldingShowsTheTipAndSwallowsThePress) {
  send(InputType::PointerDown, centre());
  wait(5.1);
  EXPECT_EQ(tips(), 1);
  EXPECT_TRUE(key->disabled());  // briefly, so lifting the finger does nothing
  send(InputType::PointerUp, centre());
  EXPECT_EQ(fired, 0);
  wait(0.3);
  EXPECT_FALSE(key->disabled());  // restored after 0.28 s
  auto* tip = tree.root()->find_child("HoldTip");
  ASSERT_TRUE(tip);
  auto* label = tip->find_child("TipCard")->child(0);
  EXPECT_TRUE(UILib::has_tag(label, "darktext"));
  wait(4.3);  // about 4.42 s in all, then the layer frees itself
  EXPECT_EQ(tips(), 0);
}

TEST_F(Hold, TapsAndSlidesShowNoTip) {
  send(InputType::PointerDown, centre());
  wait(0.2);
  send(InputType::PointerUp, centre());
  EXPECT_EQ(fired, 1);
  wait(6);
  EXPECT_EQ(tips(), 0);

  send(InputType::PointerDown, centre());
  wait(1);
  send(InputType::PointerMove, {40, 200});  // slides off the key
  wait(5);
  EXPECT_EQ(tips(), 0);
  send(InputType::PointerUp, {40, 200});
  EXPECT_EQ(fired, 1);
}

TEST_F(Hold, AnEarlierPressTimerNeverCutsALaterPressShort) {
  send(InputType::PointerDown, centre());  // press 1 at 0 s: its timer ends at 5 s
  wait(1);
  send(InputType::PointerUp, centre());
  EXPECT_EQ(fired, 1);
  wait(3);
  send(InputType::PointerDown, centre());  // press 2 at 4 s: its own timer ends at 9 s
  wait(1.5);                               // press 1's timer has ended meanwhile
  EXPECT_EQ(tips(), 0);
  EXPECT_FALSE(key->disabled());
  send(InputType::PointerUp, centre());  // released at 5.5 s: an ordinary tap
  EXPECT_EQ(fired, 2);
  wait(4);
  EXPECT_EQ(tips(), 0);

  // A later press held for the full time still gets its tip.
  send(InputType::PointerDown, centre());
  wait(5.1);
  EXPECT_EQ(tips(), 1);
  send(InputType::PointerUp, centre());
  EXPECT_EQ(fired, 2);
}

TEST_F(Hold, FreedKeyAndEmptyTextDoNothing) {
  UILib::hold_info(nullptr, "x");
  auto* plain = tree.root()->add<eng::Button>("Plain", "Plain");
  UILib::hold_info(plain, "");
  EXPECT_FALSE(plain->has_meta("hold_txt"));
  send(InputType::PointerDown, centre());
  key->queue_free();
  wait(5.5);
  EXPECT_EQ(tips(), 0);
}

TEST_F(Hold, TipStaysInsideTheWindow) {
  auto* top = UILib::put(tree.root()->find_child("Screen"), UILib::big_button("Top"));
  top->set_rect({{900, 0}, {180, 96}});
  eng::Control::flush_layout();
  UILib::_show_tip(top, "A tip for a key at the very top right of the screen.");
  auto* card = tree.root()->find_child("HoldTip")->find_child("TipCard");
  auto* panel = dynamic_cast<eng::Control*>(card);
  ASSERT_TRUE(panel);
  EXPECT_DOUBLE_EQ(panel->position().y, 96 + 18);  // no room above: it goes below
  EXPECT_DOUBLE_EQ(panel->position().x, 1080 - panel->size().x - 8);
  EXPECT_GE(panel->size().x, 400);
}
