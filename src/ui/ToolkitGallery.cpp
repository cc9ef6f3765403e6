/*
 * Lays out one page of sample widgets and keeps short-lived effects replaying over it. The
 * constructor installs the fonts, so they are in place before _ready calls _build. _build adds the
 * widgets and leaves references to the stage that floaters and pops are drawn on and to the key
 * whose tip is shown. _ready then starts timers on the scene tree; they fire later, when the page
 * may be gone, so they go through references and check them first.
 */
#include "ui/ToolkitGallery.h"

#include <string>
#include <vector>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// A section title: small caps in gold over the section.
eng::Label* section(eng::Node* parent, const std::string& text) {
  auto* l = UILib::put(parent, UILib::outline_label(text, 24, UILib::GOLD));
  // outline_label centres its text, so a title has to be moved to the left edge by hand.
  l->set_horizontal_alignment(eng::HAlign::Left);
  return l;
}

eng::PanelContainer* card(eng::Node* parent, Color bg = UILib::BG) {
  auto* p = parent->add<eng::PanelContainer>("Card");
  auto style = UILib::chunky_style(bg, 22, 5);
  // Replaces the 14/10 px margins that chunky_style sets.
  style->set_content_margin_all(18);
  p->add_theme_stylebox_override("panel", style);
  return p;
}

eng::HBoxContainer* row(eng::Node* parent, double sep = 16) {
  auto* r = parent->add<eng::HBoxContainer>("Row");
  r->set_separation(sep);
  r->set_alignment(eng::BoxAlignment::Center);
  return r;
}

// Adds a big button that expands, so the keys share the width of their grid instead of shrinking
// to their captions. The parent owns the button; the pointer is for further styling.
eng::Button* key(eng::Node* parent, const std::string& text, Color bg, int size = 32,
                 const std::string& icon = "") {
  auto* b = UILib::put(parent, UILib::big_button(text, bg, size, icon));
  b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  return b;
}

}  // namespace

ToolkitGallery::ToolkitGallery() : Control("ToolkitGallery") {
  // Only the first call does anything, so building a second page costs nothing here.
  UILib::install_font();
}

std::unique_ptr<ToolkitGallery> make_toolkit_gallery() {
  return std::make_unique<ToolkitGallery>();
}

void ToolkitGallery::_ready() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Must run before the timers below are made: hold_key_ is copied into one of them and is empty
  // until _build sets it.
  _build();
  // Floaters and pops run in a loop, so the page stays alive when it is run in a window; the
  // first round is timed to be at its fullest in a 30-frame screenshot.
  auto again = [ref = eng::Ref<ToolkitGallery>(this)](auto&& self) -> void {
    ToolkitGallery* g = ref.get();
    // Ends the loop: once the page is freed or out of the tree no new timer is made.
    if (!g || !g->tree()) return;
    g->_spawn_floaters();
    g->_spawn_pops();
    // A lambda can't name itself, so it is handed itself as an argument. The timer stores a copy,
    // because the local one is gone when _ready returns.
    g->tree()->create_timer(1.6, [self] { self(self); });
  };
  // Rounds start at 0.22 s, 1.82 s, 3.42 s and so on; the 1.6 s gap outlasts the longest floater
  // (1.55 s), so rounds don't pile up.
  tree()->create_timer(0.22, [again] { again(again); });
  // Show the hold tip once the page is laid out, as a long press would.
  tree()->create_timer(0.05, [ref = hold_key_] {
    if (auto* k = ref.get()) UILib::_show_tip(k, k->get_meta("hold_txt").as_string());
  });
  UILib::achievement_toast(this, "Master Chef", "Serve 1,000 guests");
}

void ToolkitGallery::_build() {
  // A dim of 0.10 multiplies the floor's colours by 0.9.
  UILib::wood_bg(this, 0.10);
  auto* margin = add<eng::MarginContainer>("Margin");
  margin->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  margin->set_margins(28, 24, 28, 24);
  margin->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* page = margin->add<eng::VBoxContainer>("Page");
  page->set_separation(14);

  // --- The title logo on the left; the achievement toast slides in on the right ---------
  auto* head = page->add<eng::Control>("Head");
  // A plain Control doesn't arrange its children, so the height is given here and the rects below
  // are set by hand: the logo ends at 156 and the caption at 192, inside 196.
  head->set_custom_minimum_size({0, 196});
  head->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* logo = head->add<eng::TextureRect>("Logo");
  logo->set_texture(UILib::logo_tex());
  logo->set_expand_mode(eng::ExpandMode::IgnoreSize);
  logo->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  logo->set_rect({{0, 6}, {310, 150}});
  auto* caption = UILib::put(head, UILib::outline_label("UI TOOLKIT", 22, UILib::CREAM));
  caption->set_rect({{0, 158}, {310, 34}});

  // --- HUD: the top bar's pills --------------------------------------------------------
  auto* hud = page->add<eng::PanelContainer>("Hud");
  auto bar = std::make_shared<eng::StyleBoxFlat>(UILib::BAR_WOOD);
  bar->set_corner_radius_all(22);
  bar->set_border_width(eng::SIDE_BOTTOM, 6);
  bar->set_border_color(UILib::BAR_WOOD_DK);
  bar->set_content_margin_all(14);
  hud->add_theme_stylebox_override("panel", bar);
  auto* pills = row(hud, 34);
  for (auto [icon, amount] : {std::pair{UILib::IC_COIN, UILib::amt_txt(1'234'567)},
                              std::pair{UILib::IC_GEM, UILib::num_txt(1250)}}) {
    auto* p = UILib::put(pills, UILib::icon_pill(icon, amount));
    p->set_custom_minimum_size({250, 0});
    p->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
    // Looked up by path, so it depends on the names icon_pill gives its children; this swaps its
    // 66 px icon minimum for 58.
    if (auto* ic = p->get<eng::Control>("H/Icon")) ic->set_custom_minimum_size({58, 58});
  }
  // 340 of 500 experience shows as 68 %.
  auto* lvl = UILib::put(pills, UILib::level_pill(12, 340, 500));
  lvl->set_custom_minimum_size({330, 0});

  // --- Floor tiers -----------------------------------------------------------------------
  section(page, "FLOOR TIERS");
  auto* tiers = row(page, 12);
  // The bound must stay at the six tiers: bg_tex clamps its argument, but BG_NAMES[t] has no entry
  // past 5.
  for (int t = 0; t < 6; ++t) {
    auto* col = tiers->add<eng::VBoxContainer>("Tier");
    col->set_separation(4);
    auto* frame = col->add<eng::PanelContainer>("Frame");
    auto fs = UILib::chunky_style(UILib::INK, 14, 4);
    fs->set_content_margin_all(4);
    frame->add_theme_stylebox_override("panel", fs);
    auto* swatch = frame->add<eng::TextureRect>("Swatch");
    swatch->set_texture(UILib::bg_tex(t));
    swatch->set_expand_mode(eng::ExpandMode::IgnoreSize);
    // The floor texture is 256 x 250 px, larger than the swatch, so tiling shows a piece of it at
    // its own scale instead of squeezing it all in.
    swatch->set_stretch_mode(eng::StretchMode::Tile);
    swatch->set_custom_minimum_size({150, 64});
    swatch->set_clip_contents(true);
    auto* name = UILib::put(col, UILib::outline_label(UILib::BG_NAMES[t], 15));
    name->set_custom_minimum_size({150, 0});
  }

  // --- Embedded art and the glyphs drawn in code -------------------------------------------
  section(page, "EMBEDDED ART  ·  DRAWN GLYPHS");
  auto* art = row(page, 10);
  struct Art {
    eng::TextureRef tex;
    bool dark_disc;  // white glyphs read on a dark disc
  };
  const Art arts[] = {{UILib::pick_tex(false), false},
                      {UILib::pick_tex(true), false},
                      {UILib::_bramblo_tex(), false},
                      {UILib::pot_tex(), false},
                      {UILib::face_xeyes_tex(), false},
                      {UILib::ui_tex(UILib::IC_COIN), false},
                      {UILib::ui_tex(UILib::IC_GEM), false},
                      {UILib::ring_tex(), true},
                      {UILib::auto_tex(), true},
                      {UILib::shaker_tex(false), false},
                      {UILib::shaker_tex(true), false}};
  for (const Art& a : arts) {
    auto* box = art->add<eng::PanelContainer>("Art");
    // The 60 px picture plus 8 px on both sides makes 76 px, twice the radius of 38, so the
    // rounded box comes out as a disc.
    auto bs = UILib::chunky_style(a.dark_disc ? UILib::NAV_WOOD : UILib::CREAM, 38, 4);
    bs->set_content_margin_all(8);
    box->add_theme_stylebox_override("panel", bs);
    auto* pic = box->add<eng::TextureRect>("Picture");
    pic->set_texture(a.tex);
    pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    pic->set_custom_minimum_size({60, 60});
  }

  // --- Big buttons -----------------------------------------------------------------------
  section(page, "BIG BUTTONS  ·  BUTTON FONT / BODY FONT");
  auto* keys = page->add<eng::GridContainer>("Keys");
  // Six keys in three columns make two rows.
  keys->set_columns(3);
  keys->set_h_separation(16);
  keys->set_v_separation(14);
  key(keys, "PLAY", UILib::GOLD);
  key(keys, "Buy 250", UILib::CYAN, 32, UILib::IC_COIN);
  key(keys, "+40 Gems", UILib::TAB_SEL, 32, UILib::IC_GEM);
  auto* body = key(keys, "Body face", UILib::WOOD_LT);
  // big_button captions use the button font; the override puts the body font beside it for
  // comparison.
  body->add_theme_font_override("font", UILib::bubbly_font());
  auto* pressed = key(keys, "Pressed", Color::hex("e8615a"));
  // Toggle mode comes first, as a plain button has no lasting pressed state to set on the next
  // line.
  pressed->set_toggle_mode(true);
  pressed->set_pressed_no_signal(true);
  auto* off = key(keys, "Disabled", UILib::GOLD);
  off->set_disabled(true);

  // Depth faces of the smaller keys: banners (20, 5, 9), menu keys (14, 4, 6), no lip.
  section(page, "DEPTH FACES  ·  LIP 14 / 9 / 6 / 0");
  auto* lips = row(page, 14);
  struct Lip {
    const char* text;
    Color bg;
    int radius, border, lip;
  };
  // The lip drawn is half the number, rounded half away from zero: 14, 9, 6 and 0 give 7, 5, 3 and
  // 0 px.
  for (const Lip& l :
       {Lip{"Lip 14", UILib::GOLD, 18, 5, 14}, Lip{"Lip 9", Color::hex("7ec96b"), 20, 5, 9},
        Lip{"Lip 6", Color::hex("6db9e8"), 14, 4, 6}, Lip{"Flat 0", UILib::PILL, 14, 3, 0}}) {
    auto* b = lips->add<eng::Button>("", l.text);
    UILib::deepen(b, l.bg, l.radius, l.border, l.lip);
    // The caption size becomes round(0.95 x 26) = 25.
    UILib::face_text(b, l.bg, 26);
    UILib::add_button_pattern(b, l.bg);
    // One height for all four, so only the faces differ; the zero width leaves the sharing to the
    // expand flag.
    b->set_custom_minimum_size({0, 76});
    b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  }

  // --- Pills, badges and number formats ----------------------------------------------------
  section(page, "PILLS, BADGES, NUMBERS");
  auto* nums = card(page);
  auto* ncol = nums->add<eng::VBoxContainer>("Numbers");
  ncol->set_separation(12);
  auto* badges = row(ncol, 18);
  struct Badge {
    const char* text;
    Color col;
  };
  for (const Badge& b : {Badge{"7", UILib::HEX_BLUE}, Badge{"42", Color::hex("e8615a")},
                         Badge{"99", Color::hex("7ec96b")}, Badge{"S", UILib::GOLD}})
    UILib::put(badges, UILib::hex_badge(b.text, 70, b.col));
  // The caption is free text, not made from the values, so the two must be changed together.
  auto* hp = UILib::put(badges, UILib::progress_pill(640, 1000, "Boss 640 / 1,000", 30));
  hp->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // Keeps the pill at its own height instead of stretching it to the 70 px badges.
  hp->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  auto* amounts = ncol->add<eng::GridContainer>("Amounts");
  amounts->set_columns(4);
  amounts->set_h_separation(14);
  amounts->set_v_separation(10);
  // Amounts picked for the format's edges: 10'050 and 99'950 lie exactly halfway between two
  // one-decimal thousands, 12'345'678'901 needs 64 bits, and one is negative. Eight pills fill two
  // rows of four.
  for (int64_t n : {9'999LL, 10'050LL, 99'950LL, 1'100'000LL, 12'345'678'901LL, -12'345LL,
                    999'500LL, 19'000LL}) {
    auto* p = UILib::put(amounts, UILib::icon_pill(UILib::IC_COIN, UILib::amt_txt(n)));
    p->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    if (auto* ic = p->get<eng::Control>("H/Icon")) ic->set_custom_minimum_size({44, 44});
    // The pill clips its value rather than growing, so smaller letters leave long amounts room in
    // a quarter of the width.
    if (auto* v = p->get<eng::Label>("H/Value")) v->set_font_size(30);
  }

  // --- Pop-ups and floating text -----------------------------------------------------------
  section(page, "POP TEXT  ·  FLOATING TEXT AND ITS ICONS");
  // Straight on the floor, as the shell's refusals float over it.
  auto* area = page->add<eng::Control>("Stage");
  area->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // The stage takes the height left on the page but never less than 240 px, which holds the lower
  // floaters' start at y = 200.
  area->set_custom_minimum_size({0, 240});
  area->set_mouse_filter(eng::MouseFilter::Ignore);
  float_stage_ = area;
  pop_stage_ = area;
  auto* tip = UILib::put(page, UILib::big_button("Hold me for a tip", UILib::TAB_SEL, 28));
  // The five seconds in the text are hold_info's default delay; passing another delay means
  // rewording it.
  UILib::hold_info(tip, "Holding a key for five seconds explains it; a short tap just presses it.");
  hold_key_ = tip;
}

void ToolkitGallery::_spawn_floaters() {
  eng::Control* stage = float_stage_.get();
  // The stage is set by _build and may be freed later, so each round looks it up again.
  if (!stage) return;
  struct Floater {
    const char* text;
    Color color;
    Vec2 at;
  };
  // One per icon, and one that stamps without an icon.
  const Floater floaters[] = {
      {"EXHAUSTED", Color::hex("f28cb1"), {50, 45}},
      {"+1 GEM!", Color::hex("b48cff"), {370, 45}},
      {"+25 gold!", UILib::GOLD, {650, 45}},
      {"Can't afford!", Color::hex("ff6b6b"), {920, 45}},
      {"HOLO CRIT!", Color::hex("ff7a59"), {80, 200}},
      {"MASTERCLASS", Color::hex("7ee0a0"), {840, 200}},
  };
  // Positions are fixed pixels from the stage's top-left corner, unlike the pops, which follow its
  // width.
  for (const auto& f : floaters) UILib::float_text(stage, f.at, f.text, f.color, 30);
}

void ToolkitGallery::_spawn_pops() {
  eng::Control* stage = pop_stage_.get();
  if (!stage) return;
  // Read each round rather than stored, since the width is known only after layout; a 1024 px
  // stage puts the pop at x = 573.
  const double w = stage->size().x;
  UILib::pop_text(stage, {w * 0.56, 135}, "+1,250", UILib::GOLD, 40);
  // Each call makes one sparkle, so six leave from the same point as the text and the ring.
  for (int i = 0; i < 6; ++i) UILib::spawn_sparkle(stage, {w * 0.56, 135});
  UILib::ripple(stage, {w * 0.56, 135});
}
