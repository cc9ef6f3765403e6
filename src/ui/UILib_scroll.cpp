// Scroll lists, star rows, the reward panel and the mode banner.
#include <algorithm>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/ScrollBar.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/SmoothScroll.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

// star_tier() returns an index into this table, so the order runs from lowest tier to highest, and
// the five entries must match the 0 to 4 clamp there.
const std::array<UILib::StarTier, 5> UILib::STAR_TIERS = {{
    {"Silver", Color::rgb8(0xc9, 0xce, 0xde)},
    {"Gold", Color::rgb8(0xf5, 0xb9, 0x3d)},
    {"Epic", Color::rgb8(0x6d, 0xb9, 0xe8)},
    {"Super", Color::rgb8(0x7a, 0x5f, 0xd4)},
    {"Legendary", Color::rgb8(0xf0, 0x70, 0x3a)},
}};

int UILib::star_tier(int stars) {
  // Five stars fill a tier, and the minus one keeps a full row in its own tier: 5 gives 4 / 5 = 0,
  // 6 gives 1, 25 gives 4. Higher counts stay at 4.
  return stars <= 0 ? 0 : std::clamp((stars - 1) / 5, 0, 4);
}

int UILib::stars_lit(int stars) {
  // Counts the stars within the current tier: 7 is tier 1, so 7 - 5 = 2 are lit, while 10 still
  // shows a full 5. Past 25 the tier no longer rises, so 30 gives 10 and the clamp holds it at 5.
  return std::clamp(stars - 5 * star_tier(stars), 0, 5);
}

// Builds the scroll list inside the column but hands back the inner grid, since that is where the
// caller adds its cells. The column must not be null.
eng::GridContainer* UILib::scroll_grid(eng::Node* column, int columns) {
  auto* scroll = column->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  scroll->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  style_scroll(scroll);
  auto* grid = scroll->add<eng::GridContainer>("Grid");
  grid->set_columns(columns);
  grid->set_h_separation(10);
  grid->set_v_separation(10);
  grid->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  return grid;
}

void UILib::style_scroll(eng::ScrollContainer* list) {
  if (!list) return;
  // 1. A tap on a button in the list still presses it; a longer drag scrolls instead.
  list->set_scroll_deadzone(42);
  // 2. A wide bar with a rounded grabber on a rounded track.
  auto grab = std::make_shared<eng::StyleBoxFlat>(Color::hex("9a8fd0"));
  grab->set_corner_radius_all(12);
  grab->set_content_margin(eng::SIDE_LEFT, 10);
  grab->set_content_margin(eng::SIDE_RIGHT, 10);
  auto track = std::make_shared<eng::StyleBoxFlat>(INK);
  track->set_corner_radius_all(12);
  track->set_content_margin(eng::SIDE_LEFT, 10);
  track->set_content_margin(eng::SIDE_RIGHT, 10);
  if (eng::ScrollBar* bar = list->get_v_scroll_bar()) {
    bar->set_custom_minimum_size({26, 0});
    // One style object serves all three grabber states, so the bar looks the same at rest, under
    // the pointer and while dragged.
    bar->add_theme_stylebox_override("grabber", grab);
    bar->add_theme_stylebox_override("grabber_highlight", grab);
    bar->add_theme_stylebox_override("grabber_pressed", grab);
    bar->add_theme_stylebox_override("scroll", track);
  }
  // 3. The fling.
  auto* fling = list->add<SmoothScroll>();
  // Each call adds another SmoothScroll child, so a list is meant to be styled once; scroll_grid()
  // has already done it for its own list.
  fling->setup(list);
}

std::unique_ptr<eng::HBoxContainer> UILib::star_row(const Game* game, const std::string& id,
                                                    double star_px) {
  auto row = std::make_unique<eng::HBoxContainer>("StarRow");
  row->set_separation(2);
  row->set_alignment(eng::BoxAlignment::Center);
  // Without a game the count is 0, which draws five unlit stars instead of failing.
  int s = game ? game->stars_for(id) : 0;
  // Both values come from the same count and belong together: 12 stars give tier 2 and 2 lit, so
  // two stars take the Epic colour and three stay grey.
  int tier = star_tier(s), lit = stars_lit(s);
  eng::TextureRef tex = ui_tex("assets/ui/star_white.svg");
  for (int i = 0; i < 5; ++i) {
    auto* star = row->add<eng::TextureRect>("Star" + std::to_string(i));
    star->set_texture(tex);
    // With the texture's own size ignored, star_px alone decides how large a star is; the aspect
    // mode below keeps it undistorted.
    star->set_expand_mode(eng::ExpandMode::IgnoreSize);
    star->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    star->set_custom_minimum_size({star_px, star_px});
    star->set_self_modulate(i < lit ? STAR_TIERS[tier].color : Color{0.32f, 0.30f, 0.45f, 1});
  }
  return row;
}

void UILib::show_rewards(eng::Node* host, const std::string& title,
                         const std::vector<std::string>& lines, Color color) {
  if (!_alive(host)) return;
  // The host only leads to the tree. The panel is hung on the root, so it covers the window and is
  // not a child of the host.
  eng::SceneTree* tree = host->tree();
  // 1. The dim takes every touch beneath it; everything of the panel hangs on it.
  auto* dim = tree->root()->add<eng::ColorRect>("RewardPanel", Color{0, 0, 0, 0.6f});
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::Stop);
  auto* center = dim->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // The centring box spans the window too, so it has to let touches through to the dim.
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  // 2. The panel.
  auto* panel = center->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel", chunky_style(lightened(BG, 0.12), 24, 6));
  panel->set_custom_minimum_size({520, 0});
  // 260 is half of the 520 minimum width, so the opening growth spreads evenly to both sides at
  // that width.
  panel->set_pivot_offset({260, 140});
  // 3. Title, lines and the key that closes it.
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(12);
  put(col, outline_label(title, 36, color))->set_name("Title");
  for (const std::string& line : lines) put(col, outline_label(line, 24));
  eng::Button* collect = put(col, big_button("COLLECT!", Color::hex("7ec96b"), 26));
  collect->set_name("CollectButton");
  // The button holds a handle to the dim, not a bare pointer, and freeing the dim takes the panel
  // and the confetti with it. A second press before the dim is gone only queues the same node
  // again.
  collect->pressed.connect(
      [ref = eng::NodeRef(dim)] {
        if (eng::Node* d = ref.get()) d->queue_free();
      },
      dim);
  // 4. It grows in.
  panel->set_scale({0.2, 0.2});
  tree->create_tween(panel)
      ->tween_property(panel, "scale", Vec2{1, 1}, 0.35)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  // 5. Confetti that falls and stays until the panel goes.
  static const Color CONFETTI[4] = {GOLD, Color::hex("f26d8d"), Color::hex("7ec96b"),
                                    Color::hex("6db9e8")};
  eng::Rng& rng = eng::global_rng();
  for (int k = 0; k < 14; ++k) {
    // The remainder cycles through the colours: over 14 pieces the first two appear four times and
    // the last two three times.
    auto* sq = dim->add<eng::ColorRect>("Confetti", CONFETTI[k % 4]);
    sq->set_mouse_filter(eng::MouseFilter::Ignore);
    sq->set_size({12, 12});
    sq->set_pivot_offset({6, 6});
    // Pieces start just above the top edge, with x spread from 100 to 600.
    sq->set_position({100 + rng.randf_range(0, 500), -20});
    sq->set_rotation(rng.randf_range(0, eng::TAU));
    // Only y is animated, so each piece keeps its random x and angle. The differing durations pull
    // the pieces apart as they fall.
    tree->create_tween(sq)->tween_property(sq, "position:y", 1400.0, rng.randf_range(1.2, 2.4));
  }
}

// Returns a finished banner that the caller owns and still has to add to the scene. The key must
// exist before the content, which is added as its child.
std::unique_ptr<eng::Button> UILib::mode_banner(const std::string& title, const std::string& sub,
                                                Color color, const std::string& art_path,
                                                std::function<void()> cb) {
  // 1. The key.
  std::unique_ptr<eng::Button> b = mode_banner_key(color, std::move(cb));
  // 2. Words and picture over it, letting touches through.
  mode_banner_fill(b.get(), title, sub, art_path);
  return b;
}

std::unique_ptr<eng::Button> UILib::mode_banner_key(Color color, std::function<void()> cb) {
  auto b = std::make_unique<eng::Button>("ModeBanner");
  deepen(b.get(), color, 20, 5, 9);
  b->set_custom_minimum_size({0, 112});
  // An empty callback is never connected, so a banner without an action can still be pressed
  // without calling an empty function.
  if (cb) b->pressed.connect([cb = std::move(cb)] { cb(); }, b.get());
  return b;
}

void UILib::mode_banner_fill(eng::Button* banner, const std::string& title, const std::string& sub,
                             const std::string& art_path) {
  // Fixes the sizes for this kind of banner: title 30, subtitle 17, picture 92 wide.
  // banner_content() does the layout and takes other sizes as well.
  banner_content(banner, title, sub, 30, 17, 92, art_path);
}

eng::TextureRef UILib::banner_art(const std::string& path) {
  auto ends_with = [&](std::string_view suffix) {
    // The length test comes first because the subtraction is unsigned and would wrap for a path
    // shorter than the suffix.
    return path.size() >= suffix.size() &&
           std::string_view(path).substr(path.size() - suffix.size()) == suffix;
  };
  // The two pick icons come from pick_tex() and are recognised by the end of the path, whatever
  // folder precedes it. Other paths are loaded, and an empty one gives a null texture.
  if (ends_with("ic_pick_deep.svg")) return pick_tex(true);
  if (ends_with("ic_pick.svg")) return pick_tex(false);
  return path.empty() ? nullptr : _load_resource(path);
}

void UILib::banner_content(eng::Button* banner, const std::string& title, const std::string& sub,
                           int title_px, int sub_px, double art_px, const std::string& art_path) {
  auto* margin = banner->add<eng::MarginContainer>("Content");
  margin->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  margin->set_margins(18, 0, 12, 0);
  // Everything laid over the button ignores the pointer, down to the labels and the picture;
  // otherwise the content would swallow presses meant for the banner.
  margin->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* row = margin->add<eng::HBoxContainer>("Row");
  row->set_separation(12);
  row->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* words = row->add<eng::VBoxContainer>("Words");
  // The words take all the spare width, which pushes the picture to the right end of the row.
  words->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  words->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  words->set_separation(0);
  words->set_mouse_filter(eng::MouseFilter::Ignore);
  // The tuples hold pointers to the two strings, which avoids copying them and is sound because
  // the loop ends before the parameters do. An empty subtitle still gets its label.
  for (auto [text, size, name] :
       {std::tuple{&title, title_px, "Title"}, std::tuple{&sub, sub_px, "Sub"}}) {
    eng::Label* l = put(words, outline_label(*text, size));
    l->set_name(name);
    l->set_horizontal_alignment(eng::HAlign::Left);
    l->set_mouse_filter(eng::MouseFilter::Ignore);
  }
  auto* pic = row->add<eng::TextureRect>("Art");
  pic->set_texture(banner_art(art_path));
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // Only the width is reserved; the height follows the row, and the picture is fitted into that
  // space with its aspect kept.
  pic->set_custom_minimum_size({art_px, 0});
  pic->set_mouse_filter(eng::MouseFilter::Ignore);
}
