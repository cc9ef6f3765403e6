/*
 * Shows the utensil catalogue as a grid of buttons and opens a popup for the one tapped.
 * `_enter_tree` builds the screen once, taking ids from `sorted_ids` and a button for each from
 * `_cell`. A cell's colours are fixed when it is made, whereas `_popup` reads the owned count
 * afresh at each tap. Both look up the utensil by id and take its colour from the same rarity
 * record.
 */
#include "screens/UtensilsScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "game/ItemDB.h"
#include "ui/RootOverlay.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
// The rarity record of a utensil (the lowest rarity for an unknown code).
const content::RarityRec& rarity(Game& g, const content::UtensilRec& u) {
  return UILib::_rarity_of(&g, u.rarity);
}
// One style serves all five states, so hovering or pressing does not change the face.
void set_faces(eng::Button* b, Color face) {
  auto style = UILib::chunky_style(face, 16, 5);
  for (const char* k : {"normal", "hover", "pressed", "disabled", "focus"})
    b->add_theme_stylebox_override(k, style);
}
}  // namespace

UtensilsScreen::UtensilsScreen(Game& g) : eng::Control("UtensilsScreen"), g_(g) {}

std::vector<std::string> UtensilsScreen::sort_ids(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::string> UtensilsScreen::sorted_ids() {
  return sort_ids(ItemDB::KITCHEN.keys());
}

// Example: 12, 180 and 6.0 give "12/180 collected · +6.00% gold bonus · found in chests!". The
// casts make the arguments match `%lld` on platforms where `int64_t` is `long`.
std::string UtensilsScreen::count_text(int64_t collected, int64_t total, double bonus_pct) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%lld/%lld collected · +%.2f%% gold bonus · found in chests!",
                static_cast<long long>(collected), static_cast<long long>(total), bonus_pct);
  return buf;
}

// Gives three lines: rarity and category, ownership, bonus. A count of 3 reads "Owned x3", while 0
// or less reads "Not found yet". The bonus line is the same either way. Text beyond the buffer is
// cut off, not overrun.
std::string UtensilsScreen::detail_text(const std::string& id, int64_t n) const {
  const auto& u = ItemDB::utensil(id);
  char own[48];
  if (n > 0)
    std::snprintf(own, sizeof own, "Owned x%lld", static_cast<long long>(n));
  else
    std::snprintf(own, sizeof own, "Not found yet");
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s Rarity · %s\n%s\nContributes +%.2f%% gold when collected",
                rarity(g_, u).label.c_str(), u.cat.c_str(), own, Game::UTENSIL_BONUS_PCT);
  return buf;
}

void UtensilsScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  if (find_child("Column")) return;
  UILib::wood_bg(this, 0.10);
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  UILib::put(col, UILib::outline_label("Utensil Collection", 40, UILib::GOLD))->set_name("Title");
  Game* g = &g_;
  // The total is the catalogue's own size, so the line stays right when utensils are added.
  const std::string line =
      count_text(g ? g->utensils_collected() : 0, static_cast<int64_t>(ItemDB::KITCHEN.size()),
                 g ? g->utensil_gold_bonus() : 0.0);
  eng::Label* count = UILib::put(col, UILib::outline_label(line, 22));
  count->set_name("Count");
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* grid = scroll->add<eng::GridContainer>("Grid");
  grid->set_columns(5);
  grid->set_h_separation(8);
  grid->set_v_separation(8);
  grid->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  for (const std::string& id : sorted_ids()) grid->add_child(_cell(id));
}

// The button is returned without a parent; the caller takes ownership and adds it to the grid.
std::unique_ptr<eng::Button> UtensilsScreen::_cell(const std::string& kid) {
  const auto& u = ItemDB::utensil(kid);
  const int64_t n = g_.utensil_count(kid);
  auto b = std::make_unique<eng::Button>("Cell_" + kid);
  b->set_custom_minimum_size({128, 118});
  b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // Ownership decides the face: any copy gives the darkened rarity colour, none gives plain ink
  // whatever the rarity.
  const Color face = n > 0 ? UILib::darkened(rarity(g_, u).color, 0.25) : UILib::INK;
  set_faces(b.get(), face);
  b->set_meta("face", UILib::hex6(face));
  // The picture: fitted into at most 96 x 96, centred both ways.
  auto* art = b->add<eng::TextureRect>("Art");
  art->set_texture(UILib::ui_tex(u.art));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // The picture lies over the button, so it must ignore the mouse or it would catch taps meant for
  // the cell.
  art->set_mouse_filter(eng::MouseFilter::Ignore);
  art->set_anchors_preset(eng::PRESET_CENTER);
  art->set_offsets(-48, -48, 48, 48);
  if (n <= 0) b->set_modulate(GHOST);
  // `kid` is captured by value because the reference points into the id list of the building loop,
  // which does not last until a tap.
  b->pressed.connect([this, kid] { _popup(kid); }, this);
  return b;
}

void UtensilsScreen::_popup(const std::string& kid) {
  eng::CenterContainer* center = RootOverlay::open(this, "UtensilPopup", 0.6);
  // Without a layer to fill there is nothing to build, so the tap has no further effect.
  if (!center) return;
  const auto& u = ItemDB::utensil(kid);
  const auto& r = rarity(g_, u);
  const int64_t n = g_.utensil_count(kid);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel",
                                     UILib::chunky_style(UILib::darkened(r.color, 0.20), 22, 6));
  // The width is at least 480 px; height 0 lets the content decide.
  panel->set_custom_minimum_size({480, 0});
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(10);
  auto* art = col->add<eng::TextureRect>("Art");
  art->set_texture(UILib::ui_tex(u.art));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // With `IgnoreSize` the picture asks for no room of its own, so this minimum is what gives it
  // height in the column.
  art->set_custom_minimum_size({0, 150});
  // Just the picture is tinted here, unlike in the grid, so the name and details stay at full
  // strength for an unowned utensil.
  if (n <= 0) art->set_modulate(GHOST);
  UILib::put(col, UILib::outline_label(u.name, 32, r.color))->set_name("Name");
  eng::Label* body = UILib::put(col, UILib::outline_label(detail_text(kid, n), 22));
  body->set_name("Detail");
  body->set_autowrap_mode(eng::AutowrapMode::Word);
  eng::Button* close = UILib::put(col, UILib::big_button("Close", Color::hex("6b628f"), 26));
  close->set_name("Close");
  // Closing frees the layer that holds the key: through the end-of-frame free.
  close->pressed.connect([ref = eng::NodeRef(close)] { RootOverlay::close(ref.get()); }, close);
}
