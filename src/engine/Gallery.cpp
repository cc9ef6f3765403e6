// The controls gallery: one page that shows every control and container kind, style boxes,
// labels and a drawn primitive of each kind. `glimmy --headless --gallery controls
// --screenshot out.png` renders it; it doubles as a visual check of the UI layer.
#include "engine/Gallery.h"

#include <cmath>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/CheckBox.h"
#include "engine/CheckButton.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Label2D.h"
#include "engine/LineEdit.h"
#include "engine/MarginContainer.h"
#include "engine/Panel.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/RichTextLabel.h"
#include "engine/ScrollContainer.h"
#include "engine/Sprite2D.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Texture.h"
#include "engine/TextureRect.h"

namespace eng {

namespace {

// Builds a static page as a node tree under the parent it is given. One entry function makes the
// frame and heading, then calls one builder for each section in the order they appear down a
// single column. The builders share this palette and a few helpers that return style boxes and
// textures, and the gem icon is drawn once and handed to the sections that show it. Nothing here
// reacts to input: states such as pressed or disabled are set up front so a single screenshot
// shows them. Only the scroll list needs layout to run during the build.
const Color INK = Color::hex("2a2440");
const Color BG = Color::hex("3a3355");
const Color GOLD = Color::hex("f5b93d");
const Color CYAN = Color::hex("5fd4e8");
const Color CREAM = Color::hex("f2e3c4");
const Color MAROON = Color::hex("5c3b39");

// Returns a fresh box on each call, so a caller such as depth can go on changing it without
// touching another control's style. The content margins are fixed at 14 and 10 px and do not
// follow the radius or border.
std::shared_ptr<StyleBoxFlat> chunky(Color bg, int radius = 16, int border = 5) {
  auto s = std::make_shared<StyleBoxFlat>(bg);
  s->set_corner_radius_all(radius);
  s->set_border_width_all(border);
  s->set_border_color(INK);
  s->set_content_margin(SIDE_LEFT, 14);
  s->set_content_margin(SIDE_RIGHT, 14);
  s->set_content_margin(SIDE_TOP, 10);
  s->set_content_margin(SIDE_BOTTOM, 10);
  s->set_shadow(Color{0, 0, 0, 0.35f}, 4, {0, 4});
  return s;
}

// A key face with a thick lower lip: border + lip at the bottom, a deeper shadow.
std::shared_ptr<StyleBoxFlat> depth(Color bg, bool down = false, int radius = 18, int border = 5,
                                    int lip = 7) {
  // Starts from chunky and overrides what differs between raised and pressed: fill, bottom border,
  // shadow and vertical margins. With the defaults the bottom border is 5 + 7 = 12 px raised and 5
  // + 2 = 7 px pressed, so the lip seems to sink.
  auto s = chunky(down ? bg.darkened(0.16f) : bg, radius, border);
  s->set_border_width(SIDE_BOTTOM, border + (down ? 2 : lip));
  if (down)
    s->set_shadow(Color{0, 0, 0, 0.30f}, 2, {0, 2});
  else
    s->set_shadow(Color{0, 0, 0, 0.55f}, std::clamp(lip, 2, 10),
                  {0, double(std::clamp(lip - 2, 1, 9))});
  // The top margin grows as the bottom one shrinks, which moves the caption down with the pressed
  // face. At lip 7 the raised margins are 4 + 23 and the pressed ones 13 + 14, both 27 px, so the
  // height stays the same. Other lips can differ: lip 5 gives 25 raised and 26 pressed.
  s->set_content_margin(SIDE_TOP, down ? 10 + std::floor(0.45 * lip) : 4);
  s->set_content_margin(SIDE_BOTTOM, down ? 14 : 16 + lip);
  return s;
}

std::shared_ptr<Texture> checker_texture() {
  Image img(32, 32);
  // Cells are 8 px wide, and an odd sum of cell indices picks gold: (0,0) is brown, (8,0) gold,
  // (8,8) brown again. Four cells per side is an even number, so the pattern continues without a
  // seam when the texture is tiled.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      img.set_pixel(x, y, ((x / 8 + y / 8) % 2) ? Color::hex("f5b93d") : Color::hex("6b4426"));
  return Texture::from_image(std::move(img));
}

std::shared_ptr<Texture> gem_texture() {
  // A small drawn icon: a round gem with a highlight, built pixel by pixel.
  const int n = 48;
  Image img(n, n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Measures from the pixel's centre, hence the 0.5: columns 0 and 47 give -23.5 and 23.5,
      // which keeps the disc symmetric.
      double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
      double d = std::sqrt(dx * dx + dy * dy);
      // Coverage is 23 - d clamped to 0..1: opaque up to 22 px from the centre, fading out by 23,
      // so the rim is smooth and stays inside the image.
      double a = std::clamp(n / 2.0 - 1 - d, 0.0, 1.0);
      if (a <= 0) continue;
      // Light falls from above: shade runs from about 0.995 in the top row to about 0.555 in the
      // bottom one, and its complement is the amount of darkening.
      double shade = 0.55 + 0.45 * (1 - (dy + n / 2.0) / n);
      Color c = Color::hex("5fd4e8").darkened(static_cast<float>(1 - shade));
      // The highlight is centred 8 px left of and 8 px above the middle. Its white share is 0.8
      // there and drops to 0 at 6 px; the distance test keeps that weight from going negative.
      double hd = std::hypot(dx + 8, dy + 8);
      if (hd < 6) c = c.lerp(Color{1, 1, 1, 1}, static_cast<float>(0.8 * (1 - hd / 6)));
      img.set_pixel(x, y, c.with_alpha(static_cast<float>(a)));
    }
  }
  return Texture::from_image(std::move(img));
}

// Goes into the same parent as the section's rows, so it has to be called before they are added to
// stand above them.
Label* section_title(Node* parent, const std::string& text) {
  auto* l = parent->add<Label>("Title", text);
  l->set_font_size(24);
  l->set_font_color(CYAN);
  l->set_outline(5, INK);
  return l;
}

// A drawn primitive of each kind.
class PrimitivesDemo : public Control {
 public:
  // The shapes in _draw sit at fixed coordinates that fit in 600 x 300, so this minimum must grow
  // with any shape placed further out. Only the backdrop and its frame follow the real size.
  PrimitivesDemo() : Control("Primitives") { set_custom_minimum_size({600, 300}); }

 protected:
  void _draw() override {
    draw_rect({0, 0, size().x, size().y}, Color::hex("1b1430"));
    draw_rect({0, 0, size().x, size().y}, Color::hex("3d2a7a"), false, 3);
    // Discs: anti-aliased, aliased, translucent.
    draw_circle({55, 55}, 38, GOLD);
    // Later calls paint over earlier ones: this disc covers the middle of the gold one and leaves
    // a 20 px gold ring.
    draw_circle({55, 55}, 18, INK);
    draw_circle({55, 150}, 34, CYAN, 0, false);
    draw_circle({85, 150}, 26, Color{1, 0.4f, 0.6f, 0.6f});
    // Arcs.
    draw_arc({180, 70}, 46, -PI * 0.9, PI * 0.4, 40, Color::hex("7ec96b"), 10, true);
    draw_arc({180, 70}, 26, 0, TAU, 48, CREAM, 2, true);
    // Polyline with per-vertex colours, round joins and caps; thin and medium lines.
    std::vector<Vec2> zig{{130, 180}, {165, 130}, {200, 180}, {235, 130}, {270, 180}};
    // One colour for each of the five points of zig, in the same order; a point added there needs
    // a colour here.
    std::vector<Color> cols{Color::hex("f26d8d"), GOLD, Color::hex("7ec96b"), CYAN,
                            Color::hex("b56bff")};
    draw_polyline(zig, {}, 14, &cols, true);
    draw_line({250, 20}, {330, 100}, CREAM, 1.5, true);
    draw_line({265, 20}, {345, 100}, CREAM, 4, true);
    // Concave polygon (a star) and a convex one with an anti-aliased edge.
    std::vector<Vec2> star;
    // Ten corners 36 degrees apart, alternating between radius 52 and 22. The start at -PI / 2
    // points up because y grows downwards: corner 0 is (420, 18) and corner 1 about (433, 52).
    for (int i = 0; i < 10; ++i) {
      double a = -PI / 2 + i * PI / 5, r = i % 2 ? 22 : 52;
      star.push_back({420 + std::cos(a) * r, 70 + std::sin(a) * r});
    }
    draw_colored_polygon(star, GOLD);
    std::vector<Vec2> gem{{500, 30}, {550, 18}, {585, 70}, {545, 125}, {495, 95}};
    draw_convex_polygon_aa(gem, Color::hex("b56bff"));
    // Vertical gradient quad (per-vertex colours).
    draw_polygon({{20, 205}, {120, 205}, {120, 285}, {20, 285}},
                 {Color{0.45f, 0.3f, 0.8f, 0}, Color{0.45f, 0.3f, 0.8f, 0},
                  Color{0.5f, 0.3f, 0.9f, 1}, Color{0.5f, 0.3f, 0.9f, 1}});
    // Texture: stretched, a region, tiled.
    auto tex = checker_texture();
    draw_texture_rect(tex, {300, 150, 60, 60});
    // The 16 x 16 source region holds two by two checker cells, so they show larger here than in
    // the stretched copy beside it.
    draw_texture_rect_region(tex, {370, 150, 60, 60}, {0, 0, 16, 16});
    draw_texture_rect(tex, {440, 150, 140, 130}, {}, true);
    draw_rect({300, 225, 130, 55}, CYAN, false, 3);
    // Additive glow.
    draw_set_blend(BlendMode::Add);
    // The discs are 26 px apart with a 28 px radius, so neighbours overlap, and there the colours
    // add up: red gets 0.45 twice, 0.9 on top of the backdrop.
    for (int i = 0; i < 3; ++i)
      draw_circle({170.0 + i * 26, 245}, 28, Color{0.45f, 0.22f, 0.1f, 1});
    // The blend mode holds for the calls after it, so it goes back to Mix; a shape added below
    // would otherwise be drawn additively.
    draw_set_blend(BlendMode::Mix);
  }
};

void build_style_boxes(Node* parent) {
  section_title(parent, "Style boxes");
  auto* row = parent->add<HBoxContainer>("StyleRow");
  row->set_separation(22);
  // Gives the panel its own box and size. The shrink flag keeps a low panel, such as the 60 px
  // cap, at its own height instead of stretching it to the row's.
  auto add_panel = [&](std::shared_ptr<StyleBox> s, Vec2 size) {
    auto* p = row->add<Panel>();
    p->add_theme_stylebox_override("panel", std::move(s));
    p->set_custom_minimum_size(size);
    p->set_v_size_flags(SIZE_SHRINK_CENTER);
    return p;
  };
  add_panel(chunky(GOLD), {150, 110});
  auto cap = std::make_shared<StyleBoxFlat>(MAROON);
  // A radius of 30 is half the panel's 60 px height, which rounds both ends into a pill.
  cap->set_corner_radius_all(30);
  cap->set_corner_detail(12);
  cap->set_border_width_all(3);
  cap->set_border_color(MAROON.darkened(0.46f));
  cap->set_shadow(Color{0, 0, 0, 0.34f}, 5, {0, 4});
  add_panel(cap, {170, 60});
  auto mixed = std::make_shared<StyleBoxFlat>(Color::hex("6aa9d8"));
  // Four different radii and four different border widths, so a side or corner taken for another
  // shows at once.
  mixed->set_corner_radius_individual(40, 4, 24, 0);
  mixed->set_border_width(SIDE_LEFT, 2);
  mixed->set_border_width(SIDE_TOP, 6);
  mixed->set_border_width(SIDE_RIGHT, 10);
  mixed->set_border_width(SIDE_BOTTOM, 16);
  mixed->set_border_color(Color::hex("1b1430"));
  add_panel(mixed, {150, 110});
  auto ring = std::make_shared<StyleBoxFlat>(Color{0, 0, 0, 0});
  ring->set_draw_center(false);
  ring->set_corner_radius_all(24);
  ring->set_border_width_all(4);
  ring->set_border_color(CYAN);
  // The ring is drawn 6 px beyond its rectangle on every side: the 130 x 98 panel shows a 142 x
  // 110 ring, as tall as the 110 px panels in the row.
  ring->set_expand_margin_all(6);
  add_panel(ring, {130, 98});
  auto soft = std::make_shared<StyleBoxFlat>(CREAM);
  soft->set_corner_radius_all(20);
  soft->set_shadow(Color{0, 0, 0, 0.6f}, 18, {6, 10});
  add_panel(soft, {150, 110});
  auto bar = std::make_shared<StyleBoxFlat>(Color::hex("1b1430"));
  bar->set_border_width(SIDE_BOTTOM, 7);
  bar->set_border_color(Color::hex("3d2a7a"));
  add_panel(bar, {100, 110});
}

void build_buttons(Node* parent, const std::shared_ptr<Texture>& icon) {
  section_title(parent, "Buttons and fields");
  auto* row = parent->add<HBoxContainer>("Faces");
  row->set_separation(14);
  const char* names[] = {"Normal", "Hover", "Pressed", "Disabled", "Focus"};
  for (int i = 0; i < 5; ++i) {
    auto* b = row->add<Button>(names[i], names[i]);
    // No minimum width: the expand flag below shares the row's width among the five buttons.
    b->set_custom_minimum_size({0, 96});
    b->set_h_size_flags(SIZE_EXPAND_FILL);
    b->set_font_size(30);
    b->add_theme_color_override("font_color", Color::hex("fdf6ea"));
    b->add_theme_constant_override("outline_size", 6);
    b->add_theme_color_override("font_outline_color", Color::hex("18121f"));
    std::shared_ptr<StyleBox> face;
    switch (i) {
      case 0:
        face = depth(GOLD);
        break;
      case 1:
        face = depth(GOLD.lightened(0.1f));
        break;
      case 2:
        face = depth(GOLD, true);
        break;
      case 3:
        face = depth(GOLD.darkened(0.35f));
        break;
      default: {
        // Focus is only imitated, by a cyan border on the raised face. The box keeps its
        // StyleBoxFlat type in f until the border is set, then goes into the base pointer.
        auto f = depth(GOLD);
        f->set_border_color(CYAN);
        face = f;
      }
    }
    // The same face serves normal, hover and pressed, so a pointer over the page does not change
    // what a sample shows. The disabled sample needs its face under "disabled" as well, since that
    // is the state it is in.
    b->add_theme_stylebox_override("normal", face);
    b->add_theme_stylebox_override("hover", face);
    b->add_theme_stylebox_override("pressed", face);
    if (i == 3) b->set_disabled(true), b->add_theme_stylebox_override("disabled", face);
  }
  auto* row2 = parent->add<HBoxContainer>("Kinds");
  row2->set_separation(14);
  row2->add<Button>("Plain", "Plain button");
  auto* ib = row2->add<Button>("Icon", "Icon");
  ib->set_icon(icon);
  ib->add_theme_constant_override("icon_max_width", 40);
  auto* tab = row2->add<Button>("Tab", "Tab");
  tab->set_icon(icon);
  tab->set_expand_icon(true);
  tab->set_vertical_icon_alignment(VAlign::Top);
  tab->set_icon_alignment(HAlign::Center);
  tab->add_theme_constant_override("icon_max_width", 60);
  tab->set_custom_minimum_size({110, 100});
  // Only the normal state is replaced; the other states keep the theme's boxes. Border 4 and lip 5
  // give a 9 px bottom edge.
  tab->add_theme_stylebox_override("normal", depth(Color::hex("ff4fa8"), false, 18, 4, 5));
  auto* tg = row2->add<Button>("Toggle", "Toggled");
  tg->set_toggle_mode(true);
  tg->set_pressed(true);
  auto* off = row2->add<Button>("Disabled", "Disabled");
  off->set_disabled(true);
  auto* checks = parent->add<HBoxContainer>("Checks");
  checks->set_separation(30);
  auto* c1 = checks->add<CheckBox>("CheckOn", "Music");
  c1->set_pressed(true);
  c1->set_font_size(26);
  auto* c2 = checks->add<CheckBox>("CheckOff", "Sound");
  c2->set_font_size(26);
  auto* s1 = checks->add<CheckButton>("SwitchOn", "Vibration");
  s1->set_pressed(true);
  s1->set_font_size(26);
  auto* s2 = checks->add<CheckButton>("SwitchOff", "Hints");
  s2->set_font_size(26);
}

void build_labels(Node* parent) {
  section_title(parent, "Labels");
  auto* row = parent->add<HBoxContainer>("Sizes");
  row->set_separation(20);
  row->set_alignment(BoxAlignment::Begin);
  int sizes[] = {16, 24, 32, 44};
  for (int s : sizes) {
    auto* l = row->add<Label>("Size" + std::to_string(s), "Glimmy " + std::to_string(s));
    l->set_font_size(s);
    // The outline grows with the font: sizes 16, 24, 32 and 44 get 6, 9, 11 and 14 px. The limits
    // 5 and 28 do not come into play at these sizes.
    l->set_outline(std::clamp(int(std::round(0.28 * s)) + 2, 5, 28), INK);
    l->add_theme_color_override("font_shadow_color", Color{0.05f, 0.03f, 0.09f, 0.42f});
    // Integer division, with floors that matter for small text: size 16 gives 16 / 9 = 1, raised
    // to 2, and 16 / 7 = 2, raised to 3, while size 44 gets offsets of 4 and 6.
    l->add_theme_constant_override("shadow_offset_x", std::max(2, s / 9));
    l->add_theme_constant_override("shadow_offset_y", std::max(3, s / 7));
    l->set_v_size_flags(SIZE_SHRINK_END);
  }
  // Exercises the fallback chain and both kinds of face. The padlock is emoji by default, so
  // Font::resolve tries colour faces first, and a colour glyph keeps its own colours instead of
  // the gold set below. The single angle quotes lie under U+2190 and count as plain text.
  auto* sym = parent->add<Label>("Symbols", "★ ♥ ✓ ✕ ⛏ ⏱ ▲ ▶ ← → ‹ › 🔒");
  sym->set_autowrap_mode(AutowrapMode::Word);
  sym->set_font_size(36);
  sym->set_font_color(GOLD);
  sym->set_outline(8, INK);
  // A wrapped label beside a rich text label: each gets half the row.
  auto* pair = parent->add<HBoxContainer>("TextPair");
  pair->set_separation(20);
  auto* wrap = pair->add<Label>(
      "Wrapped",
      "A wrapped label breaks its words at the width its container gives it and grows taller.");
  wrap->set_autowrap_mode(AutowrapMode::Word);
  wrap->set_font_size(22);
  wrap->set_horizontal_alignment(HAlign::Center);
  wrap->set_h_size_flags(SIZE_EXPAND_FILL);
  auto* rich = pair->add<RichTextLabel>("Rich");
  rich->set_text(
      "Earn [color=#f5b93d]+120 gold[/color] and [b]two[/b] [color=#5fd4e8]gems[/color] for "
      "every [color=#7ec96b]happy guest[/color]!");
  rich->add_theme_font_size_override("normal_font_size", 24);
  rich->set_h_size_flags(SIZE_EXPAND_FILL);
}

// Adds no heading, so these rows belong to the "Buttons and fields" section and the call has to
// follow build_buttons directly.
void build_inputs(Node* parent) {
  auto* row = parent->add<HBoxContainer>("Bars");
  row->set_separation(16);
  double values[] = {25, 60, 100};
  for (double v : values) {
    auto* pb = row->add<ProgressBar>();
    pb->set_value(v);
    pb->set_custom_minimum_size({0, 22});
    pb->set_h_size_flags(SIZE_EXPAND_FILL);
    pb->set_v_size_flags(SIZE_SHRINK_CENTER);
  }
  auto* fields = parent->add<HBoxContainer>("Fields");
  fields->set_separation(16);
  auto* e1 = fields->add<LineEdit>("Empty");
  e1->set_placeholder_text("Friend code");
  e1->set_h_size_flags(SIZE_EXPAND_FILL);
  auto* e2 = fields->add<LineEdit>("Filled");
  e2->set_text("GLIM-2024");
  e2->set_h_size_flags(SIZE_EXPAND_FILL);
}

void build_containers(Node* parent, const std::shared_ptr<Texture>& icon) {
  section_title(parent, "Containers");
  auto* row = parent->add<HBoxContainer>("Row");
  row->set_separation(18);
  // A grid of swatches.
  auto* grid = row->add<GridContainer>("Grid");
  grid->set_columns(4);
  grid->set_h_separation(6);
  grid->set_v_separation(6);
  for (int i = 0; i < 12; ++i) {
    // Hues step by 1/12 and stop at 11/12, because a hue of 1 would repeat the first red. Twelve
    // swatches in four columns make three rows.
    auto* c = grid->add<ColorRect>("Swatch", Color::from_hsv(i / 12.0, 0.6, 0.95));
    c->set_custom_minimum_size({40, 40});
  }
  // Box alignments (negative separation in the last).
  auto* col = row->add<VBoxContainer>("Aligns");
  col->set_h_size_flags(SIZE_EXPAND_FILL);
  col->set_separation(6);
  BoxAlignment al[] = {BoxAlignment::Begin, BoxAlignment::Center, BoxAlignment::End};
  for (int i = 0; i < 3; ++i) {
    auto* frame = col->add<PanelContainer>();
    frame->add_theme_stylebox_override("panel",
                                       std::make_shared<StyleBoxFlat>(Color::hex("1b1430")));
    auto* h = frame->add<HBoxContainer>();
    h->set_alignment(al[i]);
    // The negative gap makes the last row's blocks overlap by 10 px: three 34 px blocks take 82 px
    // instead of 114. Their alpha of 0.85 lets the overlap show.
    h->set_separation(i == 2 ? -10 : 6);
    for (int k = 0; k < 3; ++k) {
      auto* c = h->add<ColorRect>("Block", Color::from_hsv(0.1 + 0.25 * k, 0.7, 0.9, 0.85));
      c->set_custom_minimum_size({34, 34});
    }
  }
  // Margin and centre containers inside a panel container with a chunky style.
  auto* pc = row->add<PanelContainer>("Panel");
  pc->add_theme_stylebox_override("panel", chunky(BG.lightened(0.12f), 20, 5));
  auto* center = pc->add<CenterContainer>();
  // Much larger than the 48 px gem with its 8 px margins (64 px), so the centring can be seen.
  center->set_custom_minimum_size({180, 140});
  auto* mc = center->add<MarginContainer>();
  mc->set_margins(8, 8, 8, 8);
  auto* tr = mc->add<TextureRect>();
  tr->set_texture(icon);
  // Texture stretch modes.
  auto* tex_row = parent->add<HBoxContainer>("Stretch");
  tex_row->set_separation(10);
  auto checker = checker_texture();
  StretchMode modes[] = {StretchMode::Scale, StretchMode::Tile, StretchMode::KeepCentered,
                         StretchMode::KeepAspectCentered, StretchMode::KeepAspectCovered};
  for (StretchMode m : modes) {
    auto* frame = tex_row->add<PanelContainer>();
    frame->add_theme_stylebox_override("panel",
                                       std::make_shared<StyleBoxFlat>(Color::hex("1b1430")));
    auto* t = frame->add<TextureRect>();
    // The 32 px checker is smaller than the 150 x 70 frame, so repeating and centring both show.
    // The square gem makes the other modes easy to tell apart: stretched to the frame, fitted at
    // 70 x 70, or scaled to 150 x 150 and cropped.
    t->set_texture(m == StretchMode::Tile || m == StretchMode::KeepCentered ? checker : icon);
    // Keeps the texture's own size out of the layout, so the minimum size set below decides the
    // frame.
    t->set_expand_mode(ExpandMode::IgnoreSize);
    t->set_stretch_mode(m);
    t->set_custom_minimum_size({150, 70});
    // Only the last sample is mirrored; its highlight moves from the upper left to the upper
    // right.
    t->set_flip_h(m == StretchMode::KeepAspectCovered);
  }
}

void build_scroll_list(Node* parent) {
  auto* sc = parent->add<ScrollContainer>("List");
  sc->set_custom_minimum_size({0, 380});
  sc->set_h_size_flags(SIZE_EXPAND_FILL);
  sc->set_scroll_deadzone(42);
  ScrollBar* bar = sc->get_v_scroll_bar();
  bar->set_custom_minimum_size({26, 0});
  auto grab = std::make_shared<StyleBoxFlat>(Color::hex("9a8fd0"));
  grab->set_corner_radius_all(12);
  grab->set_content_margin(SIDE_LEFT, 10);
  grab->set_content_margin(SIDE_RIGHT, 10);
  // The copy is taken before the colour changes, so the track shares the grabber's corners and
  // margins while the grabber keeps its own fill.
  auto track = grab->copy();
  track->set_bg_color(INK);
  for (const char* n : {"grabber", "grabber_highlight", "grabber_pressed"})
    bar->add_theme_stylebox_override(n, grab);
  bar->add_theme_stylebox_override("scroll", track);
  auto* list = sc->add<VBoxContainer>("Rows");
  list->set_h_size_flags(SIZE_EXPAND_FILL);
  list->set_separation(8);
  // Fourteen rows of at least 60 px with 8 px gaps need 944 px or more, well over the 380 px
  // minimum height, so there is something to scroll.
  for (int i = 0; i < 14; ++i) {
    auto* b = list->add<Button>("Row" + std::to_string(i), "List row " + std::to_string(i + 1));
    b->set_custom_minimum_size({0, 60});
    b->add_theme_stylebox_override(
        "normal", chunky(i % 2 ? Color::hex("4a3880") : Color::hex("3a72c8"), 14, 4));
  }
  // Layout has to run before the offset is set, because the scroll range depends on the height of
  // the laid-out rows. At offset 100 the view starts inside the second row when rows are 60 px
  // high, which shows the clipping at the top edge.
  Control::flush_layout();
  sc->set_v_scroll(100);
}

}  // namespace

void build_controls_gallery(Node* parent) {
  if (!parent) return;
  auto* page = parent->add<Panel>("ControlsGallery");
  page->set_anchors_and_offsets_preset(PRESET_FULL_RECT);
  page->add_theme_stylebox_override("panel", std::make_shared<StyleBoxFlat>(Color::hex("14101f")));
  auto* margin = page->add<MarginContainer>("Margin");
  margin->set_anchors_and_offsets_preset(PRESET_FULL_RECT);
  margin->set_margins(28, 24, 28, 24);
  auto* col = margin->add<VBoxContainer>("Column");
  col->set_separation(10);
  auto* title = col->add<Label>("Heading", "Controls gallery");
  title->set_font_size(40);
  title->set_outline(12, INK);
  title->set_font_color(GOLD);
  title->set_horizontal_alignment(HAlign::Center);
  auto icon = gem_texture();
  // The order of these calls is the order of the sections down the column.
  build_style_boxes(col);
  build_buttons(col, icon);
  build_inputs(col);
  build_labels(col);
  build_containers(col, icon);
  section_title(col, "Scroll list and primitives");
  auto* bottom = col->add<HBoxContainer>("Bottom");
  bottom->set_separation(16);
  build_scroll_list(bottom);
  bottom->add<PrimitivesDemo>();
  // Board-layer nodes: a sprite and a text node under a rotated parent that keeps them upright.
  auto* board = page->add<Node2D>("Board");
  // The board hangs from the page and not from the column, so no container places it and it needs
  // a position of its own.
  board->set_position({960, 1850});
  board->set_rotation(0.6);
  auto* spr = board->add<Sprite2D>("Sprite");
  spr->set_texture(icon);
  spr->set_ignore_parent_rotation(true);
  auto* l2 = board->add<Label2D>("Text");
  l2->set_text("+25");
  l2->set_font_size(34);
  l2->set_outline(9, INK);
  l2->set_color(GOLD);
  // Moves the text 70 px away from the sprite, which stays at the board's origin; without it the
  // two would overlap.
  l2->set_position({-70, 0});
  l2->set_ignore_parent_rotation(true);
}

}  // namespace eng
