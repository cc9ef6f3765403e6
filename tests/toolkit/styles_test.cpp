// Style boxes, depth keys and the two restyle passes.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/RichTextLabel.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "ui/UILib.h"

using eng::Color;
using eng::StyleBoxFlat;

namespace {

std::shared_ptr<StyleBoxFlat> face(eng::Button* b, const char* state) {
  return std::dynamic_pointer_cast<StyleBoxFlat>(b->get_theme_stylebox(state));
}

// A button with a plain flat face of its own, as a screen would build by hand.
eng::Button* plain_button(eng::Node* parent, const std::string& text, Color bg, int radius,
                          int border) {
  auto* b = parent->add<eng::Button>("", text);
  auto s = std::make_shared<StyleBoxFlat>(bg);
  s->set_corner_radius_all(radius);
  s->set_border_width_all(border);
  b->add_theme_stylebox_override("normal", s);
  return b;
}

}  // namespace

TEST(ToolkitStyles, DepthFacesFollowTheLip) {
  struct Case {
    int lip, L, shadow_size, shadow_off, top, bottom, down_top, down_bottom;
  };
  const Case cases[] = {
      {14, 7, 7, 5, 4, 23, 13, 14}, {12, 6, 6, 4, 4, 22, 12, 14}, {10, 5, 5, 3, 4, 21, 12, 14},
      {9, 5, 5, 3, 4, 21, 12, 14},  {6, 3, 3, 1, 4, 19, 11, 14},  {0, 0, 2, 1, 4, 16, 10, 14},
  };
  const Color bg = UILib::GOLD;
  for (int b : {5, 3}) {
    for (const auto& c : cases) {
      auto up = UILib::depth_style(bg, 18, b, c.lip);
      EXPECT_EQ(up->border_width(eng::SIDE_BOTTOM), b + c.L) << c.lip;
      EXPECT_EQ(up->border_width(eng::SIDE_TOP), b);
      EXPECT_EQ(up->shadow_size(), c.shadow_size) << c.lip;
      EXPECT_EQ(up->shadow_offset(), (eng::Vec2{0, double(c.shadow_off)})) << c.lip;
      EXPECT_FLOAT_EQ(up->shadow_color().a, 0.55f);
      EXPECT_EQ(up->get_margin(eng::SIDE_TOP), c.top);
      EXPECT_EQ(up->get_margin(eng::SIDE_BOTTOM), c.bottom) << c.lip;
      EXPECT_EQ(up->get_margin(eng::SIDE_LEFT), 14);
      EXPECT_EQ(up->bg_color(), bg);
      EXPECT_EQ(up->border_color(), UILib::INK);

      auto down = UILib::depth_style_down(bg, 18, b, c.lip);
      EXPECT_EQ(down->border_width(eng::SIDE_BOTTOM), b + 2);
      EXPECT_EQ(down->shadow_size(), 2);
      EXPECT_EQ(down->shadow_offset(), (eng::Vec2{0, 2}));
      EXPECT_FLOAT_EQ(down->shadow_color().a, 0.30f);
      EXPECT_EQ(down->get_margin(eng::SIDE_TOP), c.down_top) << c.lip;
      EXPECT_EQ(down->get_margin(eng::SIDE_BOTTOM), c.down_bottom);
      EXPECT_EQ(UILib::hex6(down->bg_color()), UILib::hex6(UILib::darkened(bg, 0.16)));
    }
  }
}

TEST(ToolkitStyles, ChunkyAndCapsule) {
  auto c = UILib::chunky_style(UILib::BG);
  EXPECT_EQ(c->corner_radius(eng::CORNER_BOTTOM_RIGHT), 16);
  EXPECT_EQ(c->border_width(eng::SIDE_LEFT), 5);
  EXPECT_EQ(c->get_margin(eng::SIDE_RIGHT), 14);
  EXPECT_EQ(c->get_margin(eng::SIDE_BOTTOM), 10);
  EXPECT_EQ(c->shadow_size(), 4);
  EXPECT_FLOAT_EQ(c->shadow_color().a, 0.35f);

  auto cap = UILib::capsule_style(30, -16);
  EXPECT_EQ(cap->bg_color(), UILib::PILL_MAROON);
  EXPECT_EQ(cap->get_margin(eng::SIDE_LEFT), -16);  // the icon hangs off the left end
  EXPECT_EQ(cap->get_margin(eng::SIDE_RIGHT), 20);
  EXPECT_EQ(cap->border_width(eng::SIDE_TOP), 3);
  EXPECT_EQ(UILib::hex6(cap->border_color()),
            UILib::hex6(UILib::darkened(UILib::PILL_MAROON, 0.46)));
  EXPECT_EQ(cap->corner_detail(), 12);
}

TEST(ToolkitStyles, DeepenTreeConvertsEachPlainButtonOnce) {
  eng::SceneTree tree;
  auto* screen = tree.root()->add<eng::Control>("Screen");
  auto* row = screen->add<eng::Control>("Row");
  eng::Button* plain = plain_button(row, "Play", Color::hex("4a3880"), 3, 0);
  plain->set_font_size(32);
  eng::Button* thick = plain_button(row, "Thick", Color::hex("6b4426"), 20, 10);
  eng::Button* bare = plain_button(row, "", Color::hex("5fd4e8"), 8, 4);
  eng::Button* flat = plain_button(row, "Flat", Color::hex("241f38"), 8, 4);
  flat->set_meta("flat", true);
  eng::Button* juiced = plain_button(row, "Juiced", Color::hex("241f38"), 8, 4);
  juiced->set_meta("juiced", true);
  eng::Button* painted = plain_button(row, "Painted", Color::hex("241f38"), 8, 4);
  painted->draw.connect([] {}, painted);                 // draws its own face
  auto* text_only = row->add<eng::Button>("", "Theme");  // the default theme's face
  auto big = UILib::big_button("BIG");
  eng::Button* made = UILib::put(row, std::move(big));
  auto made_face = face(made, "normal");

  UILib::deepen_tree(screen);
  // A radius of 3 and no border become 6 and 3; the caption is sized 0.95 of 32.
  auto p = face(plain, "normal");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->corner_radius(eng::CORNER_TOP_LEFT), 6);
  EXPECT_EQ(p->border_width(eng::SIDE_TOP), 3);
  EXPECT_EQ(p->border_width(eng::SIDE_BOTTOM), 3 + 6);  // lip 12
  EXPECT_TRUE(UILib::has_tag(plain, "juiced"));
  EXPECT_TRUE(plain->find_child("Gloss"));
  EXPECT_EQ(plain->font_size(), 30);
  EXPECT_EQ(plain->get_theme_color("font_color"), UILib::CAPTION_CREAM);
  EXPECT_EQ(face(thick, "normal")->border_width(eng::SIDE_TOP), 6);
  EXPECT_EQ(face(thick, "normal")->corner_radius(eng::CORNER_TOP_LEFT), 20);
  EXPECT_EQ(UILib::hex6(face(thick, "disabled")->bg_color()),
            UILib::hex6(UILib::darkened(Color::hex("6b4426"), 0.35)));
  EXPECT_EQ(UILib::hex6(face(thick, "hover")->bg_color()),
            UILib::hex6(UILib::lightened(Color::hex("6b4426"), 0.1)));
  EXPECT_EQ(face(thick, "pressed")->get_margin(eng::SIDE_TOP), 12);
  // A key without a caption keeps its caption colours.
  EXPECT_TRUE(UILib::has_tag(bare, "juiced"));
  EXPECT_FALSE(bare->has_theme_color_override("font_color"));
  // Tagged and self-drawn buttons are left alone.
  for (eng::Button* b : {flat, juiced, painted}) {
    EXPECT_FALSE(b->find_child("Gloss")) << b->text();
    EXPECT_EQ(face(b, "normal")->border_width(eng::SIDE_BOTTOM), 4) << b->text();
  }
  EXPECT_FALSE(UILib::has_tag(flat, "juiced"));
  // The default theme's face is flat too, so a bare button is converted as well.
  EXPECT_TRUE(UILib::has_tag(text_only, "juiced"));
  // A big button is never converted again.
  EXPECT_EQ(face(made, "normal"), made_face);

  // A second pass converts only what was added since.
  auto keep = face(plain, "normal");
  eng::Button* late = plain_button(row, "Late", Color::hex("f5b93d"), 10, 5);
  UILib::deepen_tree(screen);
  EXPECT_EQ(face(plain, "normal"), keep);
  EXPECT_TRUE(UILib::has_tag(late, "juiced"));
  int glosses = 0;
  for (const auto& c : plain->children()) glosses += c->name() == "Gloss";
  EXPECT_EQ(glosses, 1);
}

TEST(ToolkitStyles, WhitenTreeBrightensLabelsButKeepsDarkText) {
  eng::SceneTree tree;
  auto* screen = tree.root()->add<eng::Control>("Screen");
  auto* dark = screen->add<eng::Label>("Dark", "on a cream panel");
  dark->set_font_color(Color::hex("3a2416"));
  dark->set_font_size(30);
  dark->set_meta("darktext", true);
  auto* plain = screen->add<eng::Control>("Box")->add<eng::Label>("Plain", "plain");
  plain->set_font_color(UILib::INK);
  plain->set_font_size(40);
  auto* unsized = screen->add<eng::Label>("Unsized", "theme size");
  auto* rich = screen->add<eng::RichTextLabel>("Rich");
  rich->add_theme_font_size_override("normal_font_size", 29);
  rich->add_theme_color_override("default_color", Color(0, 0, 0, 1));

  for (int pass = 0; pass < 3; ++pass) UILib::whiten_tree(screen);
  EXPECT_EQ(UILib::hex6(dark->get_theme_color("font_color")), "3a2416");
  EXPECT_FALSE(dark->has_theme_constant_override("outline_size"));
  // Light letters (dark ones creep lighter with each pass) and an ink outline of the size.
  EXPECT_GE(UILib::luminance(plain->get_theme_color("font_color")), 0.58);
  EXPECT_EQ(plain->get_theme_color("font_outline_color"), UILib::INK);
  EXPECT_EQ(plain->get_theme_constant("outline_size"), UILib::fat_outline(40));
  EXPECT_EQ(UILib::hex6(rich->get_theme_color("default_color")), "c7c7c7");
  EXPECT_EQ(rich->get_theme_constant("outline_size"), 10);
  EXPECT_EQ(rich->get_theme_color("font_outline_color"), UILib::INK);
  // Without a size of its own a label is outlined for the size it is drawn at.
  EXPECT_GT(unsized->font_size(), 0);
  EXPECT_EQ(unsized->get_theme_constant("outline_size"), UILib::fat_outline(unsized->font_size()));

  // deepen_tree runs the label pass too; a missing or freed root is ignored.
  auto* late = screen->add<eng::Label>("Late", "late");
  UILib::deepen_tree(screen);
  EXPECT_TRUE(late->has_theme_constant_override("outline_size"));
  UILib::deepen_tree(nullptr);
  UILib::whiten_tree(nullptr);
  screen->queue_free();
  UILib::deepen_tree(screen);  // queued for freeing: left alone
  tree.iteration(1.0 / 60);
}
