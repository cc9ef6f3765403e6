/*
 * Builds the inventory page as one scrolling column and wires its gear cards and equipment slots
 * back to the game. `_enter_tree` calls `_build`, which reads the game and appends the sections in
 * display order; no label is updated in place afterwards. A tap on a gear card goes through
 * `_gear_card` to `_gear_popup`, while a slot's `changed` signal goes to `_reshow`, which has the
 * shell show the screen again. The popup hangs on the window root and is followed through the
 * handle `popup_`.
 */
#include "screens/InventoryScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/GearCard.h"
#include "screens/GearPopup.h"
#include "ui/DragCard.h"
#include "ui/DropSlot.h"
#include "ui/UILib.h"

namespace {
const eng::Color SLOT_EMPTY = eng::Color::hex("3a3355");
const eng::Color PLUS_LILAC = eng::Color::hex("9a8fd0");
// Icons the toolkit draws itself rather than loads by path.
constexpr const char* PICK_ICON = "pick";
constexpr const char* PEPPER_ICON = "pepper";
constexpr const char* SALT_ICON = "salt";
constexpr double SLOT_PX = 150;  // an equipment slot's side at least

// `f` must hold exactly one %lld, matching the `long long` that is passed. Text beyond 159
// characters is cut, since `snprintf` stays inside the buffer and ends it with a null.
std::string fmt(const char* f, long long a) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a);
  return buf;
}

// The three marker names are tested first and get drawn textures; any other string is handed to
// `ui_tex` as a path. A new drawn icon therefore needs its own branch here.
eng::TextureRef icon_tex(const std::string& icon) {
  if (icon == PICK_ICON) return UILib::pick_tex(false);
  if (icon == PEPPER_ICON) return UILib::shaker_tex(true);
  if (icon == SALT_ICON) return UILib::shaker_tex(false);
  return UILib::ui_tex(icon);
}

eng::Label* header(eng::VBoxContainer* list, const std::string& name, const std::string& text,
                   int size, eng::Color col = {1, 1, 1, 1}) {
  auto* l = UILib::put(list, UILib::outline_label(text, size, col));
  l->set_name(name);
  l->set_autowrap_mode(eng::AutowrapMode::Word);
  return l;
}
}  // namespace

InventoryScreen::InventoryScreen(Game& g) : eng::Control("InventoryScreen"), g_(g) {}

GearPopup* InventoryScreen::popup() const {
  return popup_.get();
}

// ----- Texts ------------------------------------------------------------------------------

std::vector<InventoryScreen::ResourceCell> InventoryScreen::resource_cells(const Game& g) {
  // The badge count fills both placeholders, so 7 badges read " 7 badges (+7% ATK)"; `%%` prints
  // one percent sign.
  const auto badges = static_cast<long long>(g.badge_count());
  char badge_txt[96];
  std::snprintf(badge_txt, sizeof badge_txt, " %lld badges (+%lld%% ATK)", badges, badges);
  return {
      {UILib::IC_COIN, fmt(" %lld gold", g.coins)},
      {UILib::IC_GEM, fmt(" %lld gems", g.gems)},
      {"assets/ui/ic_material.svg", fmt(" %lld materials", g.materials)},
      {"assets/ui/ic_essence.svg", fmt(" %lld essence", g.essence)},
      {"assets/ui/ic_chest.svg", fmt(" %lld chests", g.chests)},
      {"assets/ui/ic_key.svg", fmt(" %lld keys", g.keys)},
      {PICK_ICON, fmt(" %lld pickaxes", g.pickaxes)},
      {UILib::STAR_ICON, badge_txt},
      {"assets/ui/ic_cutlery.svg",
       fmt(" %lld/180 utensils", static_cast<long long>(g.utensils.size()))},
      {UILib::IC_BALL, fmt(" Reputation %lld (PvP soon!)", g.rep)},
      {PEPPER_ICON, fmt(" %lld pepper", g.pepper)},
      {SALT_ICON, fmt(" %lld salt", g.salt)},
  };
}

// Walks the dish table rather than the player's collection, so an owned id without a row in
// `DISHES` is left out. With counts 3, 0 and 1, `found` ends at 2 and `copies` at 4.
std::string InventoryScreen::food_text(const Game& g) {
  long long found = 0, copies = 0;
  for (const auto& row : Game::DISHES) {
    const int64_t n = g.owned_count(row.id);
    if (n <= 0) continue;
    ++found;
    copies += n;
  }
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "%lld/%lld dishes discovered \xC2\xB7 %lld total copies\n(full details in the "
                "Cards tab)",
                found, static_cast<long long>(Game::DISHES.size()), copies);
  return buf;
}

// ----- Building -----------------------------------------------------------------------------

void InventoryScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // A screen that enters the tree again still has its children, so this check stops a second list
  // from being stacked on the first.
  if (!find_child("Scroll")) _build();
}

void InventoryScreen::_exit_tree() {
  // The popup's keys act on this screen's state: it goes with the screen.
  if (GearPopup* p = popup_.get()) p->queue_free();
}

void InventoryScreen::_build() {
  auto* scroll = add<eng::ScrollContainer>("Scroll");
  scroll->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  UILib::style_scroll(scroll);
  auto* list = scroll->add<eng::VBoxContainer>("List");
  list->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list->set_separation(12);
  header(list, "Title", "Inventory", 40, UILib::GOLD);
  _build_resources(list);
  _build_gear(list);
  _build_slots(list);
  Game* g = &g_;
  header(list, "FoodHeader", "\xE2\x80\x94 Food Cards \xE2\x80\x94", 22);
  header(list, "FoodTotals", g ? food_text(*g) : std::string(), 18);
}

void InventoryScreen::_build_resources(eng::VBoxContainer* list) {
  header(list, "ResHeader", "\xE2\x80\x94 Resources \xE2\x80\x94", 22);
  auto* grid = list->add<eng::GridContainer>("Resources");
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(10);
  Game* g = &g_;
  if (!g) return;
  int i = 0;
  for (const ResourceCell& c : resource_cells(*g)) {
    auto* cell = grid->add<eng::PanelContainer>("Cell" + std::to_string(++i));
    cell->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 14, 3));
    cell->set_custom_minimum_size({0, 84});
    cell->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    auto* row = cell->add<eng::HBoxContainer>("Row");
    row->set_separation(4);
    auto* ic = row->add<eng::TextureRect>("Icon");
    ic->set_texture(icon_tex(c.icon));
    ic->set_expand_mode(eng::ExpandMode::IgnoreSize);
    ic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    ic->set_custom_minimum_size({40, 40});
    ic->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
    auto* l = UILib::put(row, UILib::outline_label(c.text, 15));
    l->set_name("Text");
    l->set_autowrap_mode(eng::AutowrapMode::Word);
    l->set_horizontal_alignment(eng::HAlign::Left);
    l->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    l->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  }
}

void InventoryScreen::_build_gear(eng::VBoxContainer* list) {
  header(list, "GearHeader",
         "\xE2\x80\x94 Gear (tap for stats \xC2\xB7 drag into a slot below to EQUIP) \xE2\x80\x94",
         19);
  Game* g = &g_;
  // An empty collection gets a notice instead of a grid, and the return keeps an empty "Gear" node
  // from being added.
  if (!g || g->gear.empty()) {
    header(list, "NoGear", "No gear yet \xE2\x80\x94 visit The Workshop!", 18);
    return;
  }
  auto* grid = list->add<eng::GridContainer>("Gear");
  grid->set_columns(3);
  grid->set_h_separation(10);
  grid->set_v_separation(10);
  // One card is made per key, and the count `n` plays no part in the loop. `_gear_card` returns
  // null for a key without a record, and such a key takes up no grid cell.
  for (const auto& [key, n] : g->gear)
    if (std::unique_ptr<DragCard> card = _gear_card(key)) grid->add_child(std::move(card));
}

std::unique_ptr<DragCard> InventoryScreen::_gear_card(const std::string& key) {
  Game* g = &g_;
  if (!g || !g->gear_info(key).found()) return nullptr;
  auto card = std::make_unique<DragCard>("Gear_" + key);
  card->gear_key = key;
  card->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  GearCard::fill(card.get(), *g, key, "  ", 16);
  // The card holds a handle instead of a bare `this`, so a tap that arrives after the screen is
  // gone finds null and does nothing.
  auto ref = eng::Ref<InventoryScreen>(this);
  card->on_tap = [ref](const std::string& k) {
    if (InventoryScreen* me = ref.get()) me->_gear_popup(k);
  };
  // The drag face is a second panel filled with the same arguments as the card, so both show the
  // same content. The key is captured by value, so the callback does not lean on the card.
  card->make_preview = [game = &g_, key]() -> std::unique_ptr<eng::Control> {
    auto face = std::make_unique<eng::PanelContainer>("Preview");
    GearCard::fill(face.get(), *game, key, "  ", 16);
    return face;
  };
  return card;
}

void InventoryScreen::_build_slots(eng::VBoxContainer* list) {
  header(list, "SlotsHeader", "\xE2\x80\x94 Equipped (only equipped gear works!) \xE2\x80\x94", 20,
         UILib::GOLD);
  auto* row = list->add<eng::HBoxContainer>("Slots");
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_separation(12);
  for (int i = 0; i < Game::EQUIP_SLOTS; ++i) row->add_child(_slot(i));
}

std::unique_ptr<DropSlot> InventoryScreen::_slot(int i) {
  auto slot = std::make_unique<DropSlot>("Slot" + std::to_string(i));
  slot->slot_index = i;
  slot->set_custom_minimum_size({SLOT_PX, SLOT_PX});
  Game* g = &g_;
  const std::string key = g ? g->equipped_at(i) : std::string();
  // `rec` stays null for an empty slot. A key whose record is not found also falls through to the
  // else branch, so it is drawn like an empty slot with a plus.
  const auto* rec = g && !key.empty() ? &g->gear_info(key) : nullptr;
  if (rec && rec->found()) {
    const auto& rar = Game::RARITIES[rec->rarity];
    // A rarity without a record borrows the colour of the first rarity row, so the frame still
    // gets a colour.
    const eng::Color col = rar.found() ? rar.color : Game::RARITIES.row(0).rec.color;
    slot->add_theme_stylebox_override("panel", UILib::chunky_style(col, 16, 5));
    auto* pic = slot->add<eng::TextureRect>("Art");
    pic->set_texture(GearCard::art(*g, key));
    pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    // The picture lies over the slot; ignoring the mouse lets presses and drops reach the
    // `DropSlot` beneath it. The plus sign below does the same.
    pic->set_mouse_filter(eng::MouseFilter::Ignore);
  } else {
    slot->add_theme_stylebox_override("panel", UILib::chunky_style(SLOT_EMPTY, 16, 5));
    auto* plus = UILib::put(slot.get(), UILib::outline_label("+", 40, PLUS_LILAC));
    plus->set_name("Plus");
    plus->set_mouse_filter(eng::MouseFilter::Ignore);
    plus->set_vertical_alignment(eng::VAlign::Center);
  }
  slot->changed.connect([this] { _reshow(); }, this);
  return slot;
}

void InventoryScreen::_reshow() {
  eng::SceneTree* t = tree();
  if (!t) return;
  // The drop or press is still being delivered to the slot: rebuild after it.
  t->call_deferred([] {
    // The lambda captures nothing and looks up the shell when it runs, so it stays valid even if
    // this screen has been freed by then.
    if (ShellApi* shell = ShellApi::find()) shell->show_screen("inventory");
  });
}

void InventoryScreen::_gear_popup(const std::string& key) {
  Game* g = &g_;
  eng::SceneTree* t = tree();
  // These checks come before the old popup is freed, so a key without a record leaves an open
  // popup as it is.
  if (!g || !t || !t->root() || !g->gear_info(key).found()) return;
  if (GearPopup* old = popup_.get()) old->queue_free();
  // `add_child` takes ownership, so `popup_` is only a handle. On the root the popup lies outside
  // this screen's subtree, which is why `_exit_tree` has to free it.
  popup_ = static_cast<GearPopup*>(t->root()->add_child(std::make_unique<GearPopup>(g_, key)));
}
