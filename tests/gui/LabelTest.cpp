// Text controls measured against whatever text engine is linked: relations only (an outline
// adds its room on both sides, a wrapped label is as tall as its text at its width), never a
// font's own numbers.
#include <gtest/gtest.h>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/RichTextLabel.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::reset_default_theme();
    tree = std::make_unique<SceneTree>();
  }
  std::unique_ptr<SceneTree> tree;
};

}  // namespace

TEST_F(LabelTest, OutlineAddsTwiceItsSizeToTheMinimum) {
  auto* plain = tree->root()->add<Label>("Plain", "Glimmy Pot");
  plain->set_font_size(32);
  auto* outlined = tree->root()->add<Label>("Outlined", "Glimmy Pot");
  outlined->set_font_size(32);
  outlined->set_outline(9, Color::hex("2a2440"));
  Vec2 a = plain->get_combined_minimum_size(), b = outlined->get_combined_minimum_size();
  ASSERT_GT(a.x, 0);
  EXPECT_NEAR(b.x - a.x, 18, 1.0);
  EXPECT_NEAR(b.y - a.y, 18, 1.0);
  // A style box's content margins add on top.
  auto box = std::make_shared<StyleBoxFlat>();
  box->set_content_margin(SIDE_LEFT, 7);
  box->set_content_margin(SIDE_RIGHT, 5);
  box->set_content_margin(SIDE_TOP, 3);
  box->set_content_margin(SIDE_BOTTOM, 1);
  outlined->add_theme_stylebox_override("normal", box);
  Vec2 c = outlined->get_combined_minimum_size();
  EXPECT_EQ(c - b, Vec2(12, 4));
  // Bigger letters need more room; a longer text needs more width.
  outlined->set_font_size(48);
  EXPECT_GT(outlined->get_combined_minimum_size().y, c.y);
  plain->set_text("Glimmy Pot and friends");
  EXPECT_GT(plain->get_combined_minimum_size().x, a.x);
}

TEST_F(LabelTest, WrappedLabelNeedsNoWidthAndIsAsTallAsItsText) {
  auto* box = tree->root()->add<VBoxContainer>();
  box->set_rect({0, 0, 240, 10});
  auto* l = box->add<Label>("Wrapped",
                            "A long sentence that has to break over several lines in a narrow box");
  l->set_font_size(24);
  l->set_autowrap_mode(AutowrapMode::Word);
  Control::flush_layout();
  EXPECT_EQ(l->get_combined_minimum_size().x, 0) << "a wrapped label takes any width";
  EXPECT_EQ(l->size().x, 240);
  // Its height is the text's, wrapped at the label's width (whatever the font does).
  ShapedText ref;
  ref.set_size(24);
  ref.set_wrap_width(240);
  ref.set_text(l->text());
  EXPECT_DOUBLE_EQ(l->shaped().size().y, ref.size().y);
  EXPECT_GE(l->size().y, std::floor(ref.size().y));
  EXPECT_GE(l->line_count(), 1);
  // Unwrapped it needs its full width.
  l->set_autowrap_mode(AutowrapMode::Off);
  EXPECT_GT(l->get_combined_minimum_size().x, 0);
}

TEST_F(LabelTest, ButtonMinimumHoldsCaptionInEveryFace) {
  auto* b = tree->root()->add<Button>("B", "PLAY");
  auto normal = std::make_shared<StyleBoxFlat>();
  normal->set_content_margin_all(10);
  auto pressed = normal->copy();
  pressed->set_content_margin(SIDE_TOP, 30);  // the caption sinks when pressed
  b->add_theme_stylebox_override("normal", normal);
  b->add_theme_stylebox_override("pressed", pressed);
  Vec2 caption = b->shaped().size();
  Vec2 m = b->get_combined_minimum_size();
  EXPECT_NEAR(m.x, std::ceil(caption.x) + 20, 0.01);
  EXPECT_NEAR(m.y, std::ceil(caption.y) + 40, 0.01) << "room for the deepest face";
  // An empty caption needs only the face.
  b->set_text("");
  EXPECT_EQ(b->get_combined_minimum_size(), Vec2(20, 40));
}

TEST_F(LabelTest, RichTextParsesColourAndBoldRuns) {
  auto* r = tree->root()->add<RichTextLabel>();
  r->set_text("Earn [color=#f5b93d]+120 gold[/color] and [b]two[/b] gems [weird]");
  EXPECT_EQ(r->get_parsed_text(), "Earn +120 gold and two gems [weird]");
  r->set_bbcode_enabled(false);
  EXPECT_EQ(r->get_parsed_text(),
            "Earn [color=#f5b93d]+120 gold[/color] and [b]two[/b] gems [weird]");
  r->clear();
  r->push_color(Color::hex("ff0000"));
  r->add_text("red\nline");
  r->pop();
  EXPECT_EQ(r->get_parsed_text(), "red\nline");
  r->set_size({400, 10});
  EXPECT_GT(r->content_height(), 0);
}
