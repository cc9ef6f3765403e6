// Themes and style boxes as data: lookup order, type chains, changes reaching the layout,
// content margins, copies and the cached geometry.
#include <gtest/gtest.h>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/CheckButton.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Theme.h"

using namespace eng;

namespace {

class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::reset_default_theme();
    tree = std::make_unique<SceneTree>();
  }
  std::unique_ptr<SceneTree> tree;
};

}  // namespace

TEST_F(ThemeTest, OverrideThenNearestThemeThenDefault) {
  auto* screen = tree->root()->add<Control>();
  auto* b = screen->add<Button>("B", "Go");
  Color def = b->get_theme_color("font_color");
  auto t = std::make_shared<Theme>();
  t->set_color("font_color", "Button", Color::hex("ff0000"));
  screen->set_theme(t);
  EXPECT_EQ(b->get_theme_color("font_color"), Color::hex("ff0000")) << "an ancestor's theme";
  b->add_theme_color_override("font_color", Color::hex("00ff00"));
  EXPECT_EQ(b->get_theme_color("font_color"), Color::hex("00ff00")) << "the override wins";
  b->remove_theme_color_override("font_color");
  screen->set_theme(nullptr);
  EXPECT_EQ(b->get_theme_color("font_color"), def);
  // An explicit type skips the overrides and the own chain.
  b->add_theme_constant_override("separation", 99);
  EXPECT_EQ(b->get_theme_constant("separation", "BoxContainer"), 4);
}

TEST_F(ThemeTest, CheckBoxesAskTheirOwnTypeFirstThenButton) {
  auto& th = *Theme::default_theme();
  auto* check = tree->root()->add<CheckBox>("C", "Music");
  auto* sw = tree->root()->add<CheckButton>("S", "Sound");
  auto* push = tree->root()->add<Button>("P", "Play");
  EXPECT_STREQ(check->kind(), "CheckBox");
  EXPECT_STREQ(sw->kind(), "CheckButton");
  EXPECT_TRUE(check->toggle_mode());
  // Faces: check boxes have empty faces of their own (a restyle pass can tell them apart).
  EXPECT_STREQ(check->get_theme_stylebox("normal")->kind(), "StyleBoxEmpty");
  EXPECT_STREQ(push->get_theme_stylebox("normal")->kind(), "StyleBoxFlat");
  // Colours they do not define come from Button.
  th.set_color("font_hover_color", "Button", Color::hex("123456"));
  EXPECT_EQ(check->get_theme_color("font_hover_color"), Color::hex("123456"));
  // A font size set per kind reaches only that kind.
  th.set_font_size("font_size", "CheckButton", 40);
  EXPECT_EQ(sw->font_size(), 40);
  EXPECT_EQ(push->font_size(), Theme::FALLBACK_FONT_SIZE);
  // The default font size is the last word.
  th.set_default_font_size(21);
  EXPECT_EQ(push->font_size(), 21);
  // Button fonts are set for every button kind at once.
  EXPECT_EQ(std::size(Theme::BUTTON_TYPES), 7u);
}

TEST_F(ThemeTest, DefaultThemeChangesReachTheLayout) {
  auto* box = tree->root()->add<VBoxContainer>();
  auto* l = box->add<Label>("L", "Hello there");
  Control::flush_layout();
  double before = box->size().y;
  Theme::default_theme()->set_font_size("font_size", "Label", 48);
  Control::flush_layout();
  EXPECT_GT(box->size().y, before) << "a theme change re-measures and re-lays out";
  EXPECT_EQ(l->font_size(), 48);
}

TEST_F(ThemeTest, StyleBoxMarginsCopiesAndCachedGeometry) {
  StyleBoxFlat box(Color::hex("f5b93d"));
  box.set_border_width_all(5);
  box.set_border_width(SIDE_BOTTOM, 12);
  EXPECT_EQ(box.get_margin(SIDE_LEFT), 5) << "an unset margin is the border width";
  EXPECT_EQ(box.get_margin(SIDE_BOTTOM), 12);
  box.set_content_margin(SIDE_LEFT, -16);
  EXPECT_EQ(box.get_margin(SIDE_LEFT), -16) << "negative margins let content hang over";
  EXPECT_EQ(box.content_margin(SIDE_TOP), -1) << "unset reads as -1";
  EXPECT_EQ(box.get_minimum_size(), Vec2(0, 17));
  auto copy = box.copy();
  copy->set_bg_color(Color::hex("241a52"));
  EXPECT_EQ(box.bg_color(), Color::hex("f5b93d")) << "a copy is independent";
  EXPECT_EQ(copy->get_margin(SIDE_LEFT), -16);
  // Geometry is cached per size and rebuilt after a change.
  box.set_corner_radius_all(16);
  const auto* m1 = &box.mesh_for({100, 60});
  size_t n1 = m1->verts.size();
  EXPECT_EQ(&box.mesh_for({100, 60}), m1);
  box.set_corner_detail(3);
  EXPECT_LT(box.mesh_for({100, 60}).verts.size(), n1) << "fewer segments, fewer vertices";
  // Radii larger than the box allows are scaled down: no vertex leaves the rectangle (the
  // anti-aliased fringe aside).
  box.set_corner_radius_all(500);
  for (const Vertex& v : box.mesh_for({40, 20}).verts) {
    EXPECT_GE(v.x, -1.0f);
    EXPECT_LE(v.x, 41.0f);
    EXPECT_GE(v.y, -1.0f);
    EXPECT_LE(v.y, 21.0f);
  }
  // Expand margins and shadows paint outside the given rectangle.
  box.set_expand_margin_all(4);
  box.set_shadow(Color{0, 0, 0, 0.5f}, 6, {0, 4});
  Rect2 r = box.draw_rect_for({0, 0, 40, 20});
  EXPECT_EQ(r, Rect2(-10, -6, 60, 40));
}
