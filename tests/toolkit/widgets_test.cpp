// Outlined labels, big buttons, HUD pills, pop-ups, floating text and the wallpaper.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Font.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// Gives each test its own tree with one full-size screen in it. The tree owns the screen and all
// that is put on it; the pointers held by the tests are only borrowed and dangle once a node frees
// itself.
struct Widgets : testing::Test {
  eng::SceneTree tree;
  eng::Control* screen = nullptr;
  void SetUp() override {
    screen = tree.root()->add<eng::Control>("Screen");
    screen->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  }
  void wait(double secs) {
    // Rounds to whole frames. Adding 0.5 keeps a product such as 0.70 * 60, which may land just
    // under 42, from being cut to 41; a wait of 1.0 / 60 is exactly one frame.
    for (int i = 0, n = static_cast<int>(secs * 60 + 0.5); i < n; ++i) tree.iteration(1.0 / 60);
  }
  template <class T = eng::Control>
  T* only(eng::Node* parent, const char* name) {
    // Gives null both when no such child exists and when it has another type, so tests can use the
    // result to check for absence too.
    return dynamic_cast<T*>(parent->find_child(name));
  }
};

}  // namespace

TEST(ToolkitLabels, OutlineLabelSizes) {
  struct Case {
    int size, font, outline, sx, sy, so;
  };
  // The drawn font is 1.1 times the asked size, rounded: 26 gives 28.6 and so 29. The smallest row
  // ends above that rule, at 10 for size 8. The outline follows the drawn size, not the asked one:
  // 26 is drawn at 29 and gets 10, where fat_outline(26) would be 9.
  const Case cases[] = {{17, 19, 7, 2, 3, 2},  {18, 20, 8, 2, 3, 2},  {21, 23, 8, 2, 3, 2},
                        {22, 24, 9, 2, 3, 3},  {24, 26, 9, 2, 3, 3},  {26, 29, 10, 3, 4, 3},
                        {30, 33, 11, 3, 4, 4}, {35, 39, 13, 4, 5, 4}, {36, 40, 13, 4, 5, 5},
                        {48, 53, 17, 5, 7, 6}, {8, 10, 5, 2, 3, 2}};
  for (const auto& c : cases) {
    auto l = UILib::outline_label("+50% gold", c.size, Color::hex("2a2440"));
    EXPECT_EQ(l->text(), "+50% gold");  // shown as written, never used as a format
    EXPECT_EQ(l->font_size(), c.font) << c.size;
    EXPECT_EQ(l->get_theme_constant("outline_size"), c.outline) << c.size;
    EXPECT_EQ(l->get_theme_constant("shadow_offset_x"), c.sx) << c.size;
    EXPECT_EQ(l->get_theme_constant("shadow_offset_y"), c.sy) << c.size;
    EXPECT_EQ(l->get_theme_constant("shadow_outline_size"), c.so) << c.size;
    EXPECT_EQ(l->get_theme_color("font_outline_color"), UILib::INK);
    EXPECT_EQ(UILib::hex6(l->get_theme_color("font_color")), "bab8c1");  // bright_ink(INK)
    EXPECT_EQ(l->horizontal_alignment(), eng::HAlign::Center);
  }
}

TEST(ToolkitButtons, BigButtonFaceCaptionPatternAndIcon) {
  // UILib's textures are cached for the whole test program, so art or failures left by an earlier
  // test must be dropped before icons are compared.
  UILib::_reset_for_tests();
  auto b = UILib::big_button("PLAY");
  EXPECT_EQ(b->custom_minimum_size().y, 96);
  EXPECT_EQ(b->font_size(), 30);  // 0.95 of 32
  EXPECT_EQ(b->icon(), nullptr);  // no path, no icon
  EXPECT_TRUE(UILib::has_tag(b.get(), "juiced"));
  ASSERT_GE(b->child_count(), 2);
  EXPECT_EQ(b->child(0)->name(), "BtnPattern");  // first: under the gloss band
  EXPECT_TRUE(b->find_child("Gloss"));
  EXPECT_EQ(b->caption_color_for(eng::ButtonDrawMode::Normal), UILib::CAPTION_CREAM);
  // The disabled caption is a tint of the button's own face colour, so it changes with the colour
  // passed in.
  EXPECT_EQ(UILib::hex6(b->caption_color_for(eng::ButtonDrawMode::Disabled)),
            UILib::hex6(UILib::lightened(UILib::GOLD, 0.62)));
  auto up = std::dynamic_pointer_cast<eng::StyleBoxFlat>(b->face_for(eng::ButtonDrawMode::Normal));
  ASSERT_TRUE(up);
  // The lip is drawn as extra bottom border: 5 all round plus the half lip of 7 that
  // depth_half_lip gives for 14.
  EXPECT_EQ(up->border_width(eng::SIDE_BOTTOM), 5 + 7);
  // An empty focus box draws nothing, so a focused key keeps its look. The std::string makes this
  // a comparison of text even if kind() returns a bare pointer.
  EXPECT_EQ(b->get_theme_stylebox("focus")->kind(), std::string("StyleBoxEmpty"));

  auto coin = UILib::big_button("Buy", UILib::CYAN, 26, UILib::IC_COIN);
  EXPECT_EQ(coin->icon(), UILib::ui_tex(UILib::IC_COIN));  // the embedded coin art
  EXPECT_EQ(coin->icon()->width(), 104);
  EXPECT_EQ(coin->font_size(), 25);
  // The coin art is 104 px wide, so this cap shows it at half size.
  EXPECT_EQ(coin->get_theme_constant("icon_max_width"), 52);
  EXPECT_EQ(coin->get_theme_constant("h_separation"), 14);

  // The pattern follows the colour alone; light faces get the dark ink.
  EXPECT_EQ(UILib::_pattern_kind(UILib::GOLD), UILib::_pattern_kind(UILib::GOLD.with_alpha(0.3f)));
  // Indexed directly by _pattern_kind, which must therefore stay within 0..2; a fourth kind needs
  // a larger array here.
  int seen[3] = {0, 0, 0};
  for (Color c : {UILib::GOLD, UILib::CYAN, UILib::PILL, UILib::WOOD, UILib::TAB_SEL, UILib::CREAM,
                  UILib::BG, UILib::AMBER})
    ++seen[UILib::_pattern_kind(c)];
  // The sum exceeds the largest count only if at least two kinds occur, so this fails when all
  // eight colours share one pattern.
  EXPECT_GT(seen[0] + seen[1] + seen[2], std::max({seen[0], seen[1], seen[2]}));
  // Replaces the caption colours that big_button set, including the tinted disabled one.
  UILib::white_text(coin.get(), 8);
  EXPECT_EQ(UILib::hex6(coin->caption_color_for(eng::ButtonDrawMode::Disabled)), "cdbfae");
  EXPECT_EQ(coin->get_theme_constant("outline_size"), 8);
}

TEST_F(Widgets, PillsAndBadges) {
  auto* lvl = UILib::put(screen, UILib::level_pill(3, 0, 0));
  // The pills are reached by node path, so renaming a node inside one breaks these lookups.
  auto* bar = lvl->get<eng::ProgressBar>("Row/Cap/Stack/Bar");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->max_value(), 1);  // never a maximum below 1
  EXPECT_EQ(bar->value(), 0);
  // The maximum is raised to 1 before the percentage is taken. With the raw 0 of 0, pct_of would
  // report 100 and a new level would look finished.
  EXPECT_EQ(lvl->get<eng::Label>("Row/Cap/Stack/Txt")->text(), "0%");
  EXPECT_EQ(lvl->get<eng::Label>("Row/Hex/Value")->text(), "3");
  EXPECT_EQ(lvl->get<eng::Label>("Row/Hex/Value")->font_size(), 31);  // 0.44 * 64 -> 28 -> 31
  EXPECT_TRUE(lvl->get_node("Row/Cap/Stack"));

  auto* short_pill = UILib::put(screen, UILib::icon_pill(UILib::IC_GEM, "12"));
  auto* long_pill = UILib::put(screen, UILib::icon_pill(UILib::IC_GEM, "123,456,789,012,345"));
  eng::Control::flush_layout();
  EXPECT_TRUE(short_pill->get<eng::Label>("H/Value")->clip_text());
  // The value label clips its text, so a long number adds nothing to the minimum width and the
  // pill doesn't push its neighbours aside as the number grows.
  EXPECT_EQ(long_pill->get_combined_minimum_size().x, short_pill->get_combined_minimum_size().x);
  EXPECT_EQ(long_pill->get<eng::TextureRect>("H/Icon")->texture(), UILib::ui_tex(UILib::IC_GEM));
  EXPECT_GE(long_pill->get<eng::Control>("H/Icon")->custom_minimum_size().x, 66);

  auto* hp = UILib::put(screen, UILib::progress_pill(30, 120, "Boss"));
  auto* hp_bar = hp->get<eng::ProgressBar>("Bar");
  ASSERT_TRUE(hp_bar);
  EXPECT_DOUBLE_EQ(hp_bar->ratio(), 0.25);
  EXPECT_GE(hp_bar->custom_minimum_size().y, 26);
}

TEST_F(Widgets, PopTextSparkleToastAndRippleFreeThemselves) {
  UILib::pop_text(screen, {200, 300}, "+120", UILib::GOLD, 10);
  // Looked up before the sparkle and the ripple join the screen, while the pop label is the only
  // child there.
  auto* pop = only<eng::Label>(screen, "");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->font_size(), 15);  // size 10 is raised to 14
  EXPECT_EQ(pop->get_theme_constant("outline_size"), UILib::fat_outline(14) + 2);
  EXPECT_EQ(UILib::hex6(pop->get_theme_color("font_outline_color")), "140f1c");
  // whiten_tree skips labels with this tag, so a restyle pass leaves the chosen colour and the
  // special outline alone.
  EXPECT_TRUE(UILib::has_tag(pop, "darktext"));
  UILib::spawn_sparkle(screen, {200, 300});
  UILib::ripple(screen, {200, 300});
  UILib::achievement_toast(screen, "First Table", "Place a table");
  // The toast hangs on the root, not on the screen it was given. That is why the screen can be
  // empty after 1.1 s while the toast is still up.
  auto* toast = tree.root()->find_child("AchievementToast");
  ASSERT_TRUE(toast);
  wait(0.6);
  auto* card = dynamic_cast<eng::Control*>(toast->find_child("Card"));
  EXPECT_NEAR(card->position().x, 1080 - 712, 1e-6);
  wait(0.5);
  EXPECT_EQ(screen->child_count(), 0);  // pop (0.98 s), sparkle (0.5 s), ripple (0.46 s)
  wait(2.4);
  EXPECT_FALSE(tree.root()->find_child("AchievementToast"));  // 3.3 s in all
}

// An effect asked for on no parent, or on one that is not in a tree (a screen already taken
// down), adds nothing; on a live parent each adds its nodes.
TEST_F(Widgets, EffectsNeedALiveParent) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below must not capture anything.
    void (*make)(eng::Node* parent);
  };
  const Case cases[] = {
      {"pop_text",
       [](eng::Node* p) {
         UILib::pop_text(p, {0, 0}, "x");
       }},
      {"spawn_sparkle",
       [](eng::Node* p) {
         UILib::spawn_sparkle(p, {0, 0});
       }},
      {"ripple",
       [](eng::Node* p) {
         UILib::ripple(p, {0, 0});
       }},
      {"float_text",
       [](eng::Node* p) {
         UILib::float_text(p, {0, 0}, "x");
       }},
  };
  for (const Case& c : cases) {
    // Counting the root's children catches an effect that falls back to the root when it has no
    // parent. No frame runs in this loop, so on a live parent the nodes must be added within the
    // call itself.
    const int root_before = tree.root()->child_count();
    c.make(nullptr);
    EXPECT_EQ(tree.root()->child_count(), root_before) << c.what;
    auto detached = std::make_unique<eng::Control>("Gone");
    c.make(detached.get());
    EXPECT_EQ(detached->child_count(), 0) << c.what << " on a parent outside the tree";
    eng::Control* live = screen->add<eng::Control>("Live");
    c.make(live);
    EXPECT_GT(live->child_count(), 0) << c.what << " on a live parent";
    // Freed at once, with its effect still under way, so the next row starts from a clean screen.
    live->free_now();
  }
}

TEST_F(Widgets, FloatingTextStampsSizesAndLifetimes) {
  UILib::_reset_for_tests();
  struct Case {
    const char* text;
    int size;
    const char* shown;
    // Traced for "Can't afford!": the stamp raises 26 to 40, 40 + 3 = 43, and 1.1 * 43 = 47.3
    // gives 47. For "tiny" the minimum of 29 wins over 13, and 31.9 gives 32.
    int label_font;  // round(1.1 * max(size + 3, 29)) after the stamp
    // The three are independent: "TABLE BROKE!" has an icon but no stamp, "Can't afford!" a stamp
    // but no icon. A big message rises further and lives longer.
    bool stamped, big, icon;
  };
  const Case cases[] = {
      {"Can't afford!", 26, "$\u2715", 47, true, false, false},
      {"Too close to another table!", 26, "\u2715", 52, true, true, false},
      {"HOLO CRIT!", 26, "CRIT", 50, true, false, true},
      {"+50% bonus!", 26, "+50% bonus!", 32, false, false, false},
      {"tiny", 10, "tiny", 32, false, false, false},
      {"TABLE BROKE!", 26, "TABLE BROKE!", 32, false, false, true},
  };
  for (const auto& c : cases) {
    auto* host = screen->add<eng::Control>("Host");
    UILib::float_text(host, {100, 500}, c.text, UILib::GOLD, c.size);
    auto* f = only(host, "Floater");
    ASSERT_TRUE(f) << c.text;
    EXPECT_EQ(f->z_index(), 50);
    // A floater must not take presses meant for the controls beneath it.
    EXPECT_EQ(f->mouse_filter(), eng::MouseFilter::Ignore);
    auto* label = dynamic_cast<eng::Label*>(f->child(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), c.shown);
    EXPECT_EQ(label->font_size(), c.label_font) << c.text;
    const int fs = std::max(UILib::_apply_stamp(c.text, c.size).size + 3, 29);
    // The base width comes from fs before the 1.1 scaling, unlike outline_label. An unstamped
    // message at fs 29 gets 10 + 3 = 13.
    EXPECT_EQ(label->get_theme_constant("outline_size"),
              UILib::fat_outline(fs) + (c.stamped ? 7 : 3))
        << c.text;
    EXPECT_EQ(label->has_theme_font_override("font"), c.stamped) << c.text;
    // Font, size and outline have to be in place before the text is first measured; a later change
    // would shape it a second time.
    EXPECT_EQ(label->shaped().shape_count(), 1) << c.text << ": shaped in its look only";
    auto* icon = only<eng::TextureRect>(f, "Icon");
    EXPECT_EQ(icon != nullptr, c.icon) << c.text;
    if (icon) {
      EXPECT_NEAR(icon->size().x, 1.45 * fs, 1e-9);
      // The icon hangs off the left, 62% of its width before the floater's origin: at fs 45 it is
      // 65.25 px wide and starts near -40.5.
      EXPECT_NEAR(icon->position().x, -0.62 * 1.45 * fs, 1e-9);
      EXPECT_DOUBLE_EQ(icon->rotation(), -0.17);
    }
    // Rise and fade: 74 px in 0.85 s, or 110 px in 1.15 s for big messages.
    const double rise = c.big ? 110 : 74, rise_s = c.big ? 1.15 : 0.85;
    wait(0.70);
    // A normal message begins to fade at 0.28 s and takes 0.8 s, so at 0.70 s alpha is about
    // 0.475. A big one is still opaque then.
    EXPECT_NEAR(f->modulate().a, c.big ? 1.0 : 1.0 - (0.70 - 0.28) / 0.8, 0.03) << c.text;
    wait(rise_s - 0.70);
    EXPECT_NEAR(f->position().y, 500 - rise, 1.5) << c.text;
    // Runs to three frames past the end of its life, 1.08 s or 1.55 s for big ones, counted from
    // the start.
    wait((c.big ? 1.55 : 1.08) - rise_s + 0.05);
    EXPECT_FALSE(host->find_child("Floater")) << c.text;
    host->queue_free();
    wait(1.0 / 60);
  }
}

TEST_F(Widgets, WallpaperFollowsTheFloorTier) {
  // The current floor tier is read from the live Game node; without one it is 0.
  auto* game = tree.root()->add<Game>();
  tree.root()->move_child(game, 0);
  screen->add<eng::Control>("Sibling");
  auto* wall = dynamic_cast<eng::TextureRect*>(UILib::wood_bg(screen));
  ASSERT_TRUE(wall);
  // Added after Sibling yet found at index 0, so wood_bg inserts at the front instead of
  // appending.
  EXPECT_EQ(screen->child(0), wall);           // behind every sibling
  EXPECT_EQ(wall->z_index(), eng::Z_MIN + 1);  // beneath any depth a screen draws at
  EXPECT_EQ(wall->mouse_filter(), eng::MouseFilter::Ignore);
  EXPECT_EQ(wall->stretch_mode(), eng::StretchMode::Tile);
  EXPECT_EQ(wall->modulate(), Color(1, 1, 1, 1));
  EXPECT_EQ(wall->texture(), UILib::bg_tex(0));
  // The dim amount is taken off the colour only, 1 - 0.1 = 0.9, and alpha stays 1 so nothing
  // behind shows through.
  auto* dim = dynamic_cast<eng::TextureRect*>(UILib::wood_bg(screen, 0.1));
  EXPECT_NEAR(dim->modulate().r, 0.9, 1e-6);
  EXPECT_EQ(dim->modulate().a, 1.0f);

  game->floor_id = "marble";
  // Changing the field alters the tier at once, but wallpapers already up change only when
  // state_changed is emitted.
  EXPECT_EQ(UILib::bg_tier(), 2);
  EXPECT_EQ(wall->texture(), UILib::bg_tex(0));  // never polls
  game->state_changed.emit();
  EXPECT_EQ(wall->texture(), UILib::bg_tex(2));
  EXPECT_EQ(dim->texture(), UILib::bg_tex(2));

  // A wallpaper freed before the next emission is left alone.
  wall->queue_free();
  // queue_free waits for the frame, so one must pass before the wallpaper is really gone.
  wait(1.0 / 60);
  game->floor_id = "chrome";
  game->state_changed.emit();
  EXPECT_EQ(dim->texture(), UILib::bg_tex(5));
  // Each wallpaper made its own connection, and the freed one's went with it. Were it kept, the
  // emission would run a callback for a node that no longer exists.
  EXPECT_EQ(game->state_changed.connection_count(), 1u);
}
