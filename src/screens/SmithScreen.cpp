/*
 * Builds a column of widgets once, then keeps it in step with Game by polling. _build stores
 * handles to the widgets that change, and _process rewrites the text lines, the bars and FORGE's
 * enabled state on every frame. The gear grid costs more to redraw, so it is rebuilt only at the
 * build, after a forge that gave something and after a sale. Presses change Game first and redraw
 * from it afterwards, so no stock or price is cached here. Handles are tested for null before use,
 * so a refresh can run when a widget is gone.
 */
#include "screens/SmithScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/GearCard.h"
#include "ui/UILib.h"

namespace {
const eng::Color FORGE_GREY = eng::Color::hex("6b7280");
const eng::Color LEVEL_ORANGE = eng::Color::hex("f2a93b");
const eng::Color SELL_AMBER = eng::Color::hex("f5c542");
constexpr int TUT_RECT_FRAMES = 6;  // frames after the build before the anvil's rectangle
constexpr double ART_H = 130;       // px, the forged picture's height
constexpr double RESULT_W = 560;    // px, the forged picture's box width
const eng::Vec2 GROW_PIVOT{RESULT_W / 2, ART_H / 2};  // the point it grows about

// A minimum width of 0 leaves the width to the column; only the height is fixed. Each call makes
// its own style boxes, so one bar's fill can change without touching the other.
eng::ProgressBar* bar(eng::VBoxContainer* col, const std::string& name, double h, eng::Color fill) {
  auto* b = col->add<eng::ProgressBar>(name);
  b->set_custom_minimum_size({0, h});
  b->set_show_percentage(false);
  auto f = std::make_shared<eng::StyleBoxFlat>(fill);
  f->set_corner_radius_all(8);
  b->add_theme_stylebox_override("fill", f);
  auto bg = std::make_shared<eng::StyleBoxFlat>(UILib::PILL);
  bg->set_corner_radius_all(8);
  b->add_theme_stylebox_override("background", bg);
  return b;
}

eng::Label* line(eng::Node* parent, const std::string& name, const std::string& text, int size,
                 eng::Color col = {1, 1, 1, 1}) {
  auto* l = UILib::put(parent, UILib::outline_label(text, size, col));
  l->set_name(name);
  l->set_autowrap_mode(eng::AutowrapMode::Word);
  return l;
}

// Called every frame for three labels, so it compares first and sets the text only when it
// differs. A null label is skipped.
void set_text_if(eng::Label* l, const std::string& t) {
  if (l && l->text() != t) l->set_text(t);
}

// IgnoreSize takes the texture's own size out of the layout, so every picture gets the same 560 x
// 130 box. GROW_PIVOT relies on that: its point (280, 65) is the centre only while the box keeps
// this size.
eng::TextureRect* picture(eng::Node* parent, eng::TextureRef tex) {
  auto* pic = parent->add<eng::TextureRect>("Art");
  pic->set_texture(std::move(tex));
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  pic->set_custom_minimum_size({RESULT_W, ART_H});
  pic->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  pic->set_mouse_filter(eng::MouseFilter::Ignore);
  return pic;
}
}  // namespace

SmithScreen::SmithScreen(Game& g) : eng::Control("SmithScreen"), g_(g) {}

// ----- Texts ------------------------------------------------------------------------------

std::string SmithScreen::stock_text(const Game& g) {
  char buf[128];
  // With 3 of 10 crafts stored at level 2 this reads "Crafts ready: 3 / 10  ·  Workshop Lv 2". The
  // casts match %lld whatever integer type Game uses, and snprintf cuts the text rather than
  // overrun buf.
  std::snprintf(buf, sizeof buf, "Crafts ready: %lld / %lld  \xC2\xB7  Workshop Lv %d",
                static_cast<long long>(g.forge_stock), static_cast<long long>(g.forge_capacity()),
                g.smith_level());
  return buf;
}

std::string SmithScreen::time_text(const Game& g) {
  // Tested first, because a full forge has no countdown to show. The >= also covers a stock above
  // the capacity.
  if (g.forge_stock >= g.forge_capacity()) return "forge full!";
  return "next forge in " + std::to_string(g.forge_seconds_left()) + "s";
}

std::string SmithScreen::level_text(const Game& g) {
  const auto [have, need] = g.smith_level_progress();
  char buf[128];
  // c_str() points into the string pct_txt returns, which is needed only until this call ends; do
  // not keep that pointer for later.
  std::snprintf(buf, sizeof buf, "Workshop Lv %d  \xC2\xB7  %s to Lv %d", g.smith_level(),
                UILib::pct_txt(static_cast<double>(have), static_cast<double>(need)).c_str(),
                g.smith_level() + 1);
  return buf;
}

// ----- Building -----------------------------------------------------------------------------

void SmithScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  set_process(true);
  // Entering the tree again finds the existing column and keeps it, so the widgets are not doubled
  // and the stored handles stay in use.
  if (!find_child("Column")) _build();
}

// The order of the adds is the order on screen. The changing labels start empty and get their text
// from _refresh_lines at the end, which must come after the handles are set.
void SmithScreen::_build() {
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  line(col, "Title", "The Workshop", 38, UILib::GOLD);
  stock_ = line(col, "Stock", "", 22);
  forge_bar_ = bar(col, "ForgeBar", 18, FORGE_GREY);
  time_ = line(col, "Time", "", 15);
  level_ = line(col, "Level", "", 16, UILib::GOLD);
  level_bar_ = bar(col, "LevelBar", 14, LEVEL_ORANGE);
  auto* forge = UILib::put(
      col, UILib::big_button("FORGE!  (free)", FORGE_GREY, 28, "assets/ui/ic_anvil.svg"));
  forge->set_name("ForgeButton");
  forge->pressed.connect([this] { _forge(); }, this);
  forge_btn_ = forge;
  auto* box = col->add<eng::VBoxContainer>("Result");
  // Reserves height while the box is still empty, so the first result pushes the rates and the
  // gear list down little or not at all.
  box->set_custom_minimum_size({0, 190});
  box->set_alignment(eng::BoxAlignment::Center);
  box->set_separation(6);
  result_ = box;
  _build_rates(col);
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  // Of the column's children set up here, only the scroll list asks to expand vertically, so it
  // takes the height the others leave.
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* inv = scroll->add<eng::VBoxContainer>("Inv");
  inv->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  inv_ = inv;
  _refresh_inv();
  _refresh_lines();
}

void SmithScreen::_build_rates(eng::VBoxContainer* col) {
  Game* g = &g_;
  auto* panel = col->add<eng::PanelContainer>("Rates");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 16, 4));
  auto* grid = panel->add<eng::GridContainer>("Grid");
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(6);
  if (!g) return;
  int i = 0;
  for (const Game::WorkshopRate& r : g->workshop_rates()) {
    // The pre-increment makes the names start at Rate1. The grid fills row by row, so a fourth
    // rate opens the second row.
    auto* cell = grid->add<eng::HBoxContainer>("Rate" + std::to_string(++i));
    cell->set_separation(6);
    cell->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    const auto& rar = Game::RARITIES[r.rarity];
    auto* chip = cell->add<eng::PanelContainer>("Chip");
    chip->set_custom_minimum_size({40, 0});
    chip->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
    // A rarity missing from the table takes the first row's colour, so the chip still gets a face.
    auto face =
        UILib::chunky_style(rar.found() ? rar.color : Game::RARITIES.row(0).rec.color, 8, 2);
    face->set_content_margin_all(2);
    chip->add_theme_stylebox_override("panel", face);
    auto* code = chip->add<eng::Label>("Code");
    code->set_text(r.rarity);
    code->set_font_size(13);
    code->set_horizontal_alignment(eng::HAlign::Center);
    code->add_theme_color_override("font_color", UILib::INK);
    code->set_meta("darktext", true);  // the label pass keeps the ink
    char buf[96];
    // One decimal and a literal percent sign: 12.34 prints as "12.3%".
    std::snprintf(buf, sizeof buf, "%s %.1f%%", r.name.c_str(), r.pct);
    line(cell, "Pct", buf, 13)->set_horizontal_alignment(eng::HAlign::Left);
  }
}

// ----- Every frame --------------------------------------------------------------------------

void SmithScreen::_process(double) {
  _refresh_lines();
  // frames_ starts at 0 and is raised before the test, so only the sixth call matches and the
  // rectangle is sent once. The wait gives the containers time to place the button; a rectangle
  // read at the build could be wrong.
  if (++frames_ == TUT_RECT_FRAMES) {
    eng::Button* b = forge_btn_.get();
    ShellApi* shell = ShellApi::find();
    if (b && shell) shell->set_tut_rect("anvil", b->get_global_rect());
  }
}

void SmithScreen::_refresh_lines() {
  Game* g = &g_;
  if (!g) return;
  set_text_if(stock_.get(), stock_text(*g));
  if (eng::ProgressBar* b = forge_bar_.get()) {
    const double interval = g->forge_interval_eff();
    b->set_max(interval);
    // At capacity the value is the whole interval, so the bar stands full instead of showing
    // progress towards a craft that has no room. Otherwise 15 s of a 60 s interval fills a
    // quarter.
    b->set_value(g->forge_stock >= g->forge_capacity() ? interval : g->forge_progress);
  }
  set_text_if(time_.get(), time_text(*g));
  if (eng::Button* f = forge_btn_.get()) f->set_disabled(g->forge_stock <= 0);
  const auto [have, need] = g->smith_level_progress();
  if (eng::ProgressBar* b = level_bar_.get()) {
    // A need of 0 or less is shown as 1 of 1, a full bar, which also avoids a range of zero. With
    // 30 of 120 the bar is a quarter full.
    b->set_max(need > 0 ? static_cast<double>(need) : 1.0);
    b->set_value(need > 0 ? static_cast<double>(have) : 1.0);
  }
  set_text_if(level_.get(), level_text(*g));
}

// ----- Forging --------------------------------------------------------------------------------

void SmithScreen::_forge() {
  Game* g = &g_;
  eng::VBoxContainer* box = result_.get();
  if (!g || !box) return;
  // Forging comes before any change on screen, so an empty result can return with the sound, the
  // tutorial step and the old picture all untouched.
  const Game::ForgeResult res = g->smith_forge();
  if (res.empty()) return;   // nothing stored: the last result stays
  g->sfx("boing", -4, 0.8);  // the anvil's clang
  if (ShellApi* shell = ShellApi::find()) shell->tutorial_notify("forge_do");
  for (auto& c : box->children()) c->queue_free();
  // A filled table name means a table was made; otherwise key names a gear piece. Only gear gets
  // the growing picture and the effect line.
  if (!res.table.empty()) {
    const auto& rec = g->item_info(res.table);
    picture(box, UILib::ui_tex(rec.art));
    line(box, "Made", "A " + rec.name + "! Fresh from the workshop!", 24, UILib::GOLD);
  } else {
    const auto& rec = g->gear_info(res.key);
    const auto& rar = Game::RARITIES[rec.rarity];
    const eng::Color col = rar.found() ? rar.color : Game::RARITIES.row(0).rec.color;
    eng::TextureRect* pic = picture(box, GearCard::art(*g, res.key));
    pic->set_pivot_offset(GROW_PIVOT);
    // Starts at a tenth of full size, 56 x 13 px, and the tween brings it to full in GROW_S. Back
    // with ease Out overshoots slightly before it settles.
    pic->set_scale({0.1, 0.1});
    if (tree()) {
      auto tw = tree()->create_tween(pic);
      tw->tween_property(pic, "scale", eng::Vec2{1, 1}, GROW_S)
          .trans(eng::Trans::Back)
          .ease(eng::Ease::Out);
    }
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s %s!  (Lv %d)", rar.label.c_str(), rec.name.c_str(),
                  g->gear_level(res.key));
    line(box, "Made", buf, 24, col);
    line(box, "Effect", g->gear_effect_text(res.key), 17, GearCard::EFFECT_INK);
  }
  // The forge may have added a piece, so the grid is rebuilt. Refreshing the lines here disables
  // FORGE at once when the last stored craft is used, without waiting for the next frame.
  _refresh_inv();
  _refresh_lines();
}

// ----- The gear grid ----------------------------------------------------------------------------

void SmithScreen::_refresh_inv() {
  Game* g = &g_;
  eng::VBoxContainer* inv = inv_.get();
  if (!g || !inv) return;
  // Clears both possible contents, the grid or the "No gear yet" line, because either may be there
  // from the last refresh.
  for (auto& c : inv->children()) c->queue_free();
  if (g->gear.empty()) {
    line(inv, "NoGear", "No gear yet \xE2\x80\x94 forge something!", 20);
    return;
  }
  auto* grid = inv->add<eng::GridContainer>("Gear");
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(10);
  for (const auto& [key, n] : g->gear) {
    if (!g->gear_info(key).found()) continue;
    auto* card = grid->add<eng::PanelContainer>("Gear_" + key);
    card->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    eng::VBoxContainer* texts = GearCard::fill(card, *g, key, " ", 15);
    // fill returns the box that holds the card's texts, and SELL goes into it. Without that box,
    // or for a piece that may not be sold, the card stays without a button.
    if (!texts || !g->can_sell_gear(key)) continue;
    char buf[64];
    std::snprintf(buf, sizeof buf, "SELL\n%lld gold",
                  static_cast<long long>(g->gear_sell_value(key)));
    auto* sell = UILib::put(texts, UILib::big_button(buf, SELL_AMBER, 13));
    sell->set_name("SellButton");
    sell->set_custom_minimum_size({74, 64});
    sell->set_h_size_flags(eng::SIZE_SHRINK_BEGIN);
    // key is captured by copy: the loop's key belongs to Game's gear map, which a sale may change,
    // and the button outlives the loop.
    sell->pressed.connect([this, key] { _sell(key); }, this);
  }
}

int64_t SmithScreen::_sell(const std::string& key) {
  Game* g = &g_;
  if (!g) return 0;
  const int64_t gold = g->sell_gear(key);
  // The key that was pressed sits in the grid this rebuilds: rebuild after the press.
  if (eng::SceneTree* t = tree())
    t->call_deferred([ref = eng::Ref<SmithScreen>(this)] {
      // The handle is asked again when the queue runs, because the screen may be gone by then; in
      // that case nothing is rebuilt.
      if (SmithScreen* me = ref.get()) me->_refresh_inv();
    });
  if (gold > 0) {
    // A width of 0 means the screen has not been laid out, so the viewport's size stands in. On
    // 720 x 1280 the text starts at (230, 1060).
    const eng::Vec2 vp = size().x > 0 ? size() : UILib::vp_size(this);
    char buf[64];
    std::snprintf(buf, sizeof buf, "Sold!  +%lld gold", static_cast<long long>(gold));
    UILib::float_text(this, {vp.x / 2 - 130, vp.y - 220}, buf, UILib::GOLD);
  }
  return gold;
}
