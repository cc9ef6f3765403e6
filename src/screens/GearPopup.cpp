/*
 * Shows one gear piece over the window and lets the player equip it, sell it or close the layer.
 * Entering the tree builds the widgets once, with captions taken from Game at that moment.
 * Equipping and selling change Game at once and pass to _finish, which defers the cleanup and the
 * return to the inventory; closing only queues the free. All three share done_, so the first
 * action wins and later presses have no effect.
 */
#include "screens/GearPopup.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/GearCard.h"
#include "screens/Screen.h"
#include "ui/UILib.h"

namespace {
const eng::Color EQUIP_GREEN = eng::Color::hex("7ec96b");
const eng::Color SELL_AMBER = eng::Color::hex("f5c542");
const eng::Color HINT_LILAC = eng::Color::hex("9a8fd0");
const eng::Color CLOSE_GREY = eng::Color::hex("6b628f");
}  // namespace

GearPopup::GearPopup(Game& g, std::string key)
    : eng::ColorRect("GearPopup", eng::Color{0, 0, 0, 0.6f}), g_(g), key_(std::move(key)) {
  set_mouse_filter(eng::MouseFilter::Stop);  // the dark area takes presses and does nothing
}

// With slots 0 and 2 taken the answer is 1. With all of them taken it is the last slot, whose
// piece then gives way to the new one.
int GearPopup::free_slot(const Game& g) {
  for (int i = 0; i < Game::EQUIP_SLOTS; ++i)
    if (g.equipped_at(i).empty()) return i;
  return Game::EQUIP_SLOTS - 1;
}

std::string GearPopup::stats_text(const Game& g, const std::string& key) {
  const int64_t next = g.gear_next_step(key);
  // A step of 0 or less means there is no further level, and the line then ends in "MAX" instead
  // of a count.
  const std::string next_txt = next > 0 ? std::to_string(next) : "MAX";
  char buf[400];
  // The two escaped bytes are the UTF-8 middle dot. The space after them also ends the hex escape,
  // which would otherwise swallow any hex digits that followed.
  std::snprintf(
      buf, sizeof buf, "Level %d / %d\nEffect: %s\nOwned x%lld \xC2\xB7 next level at x%s",
      g.gear_level(key), static_cast<int>(Game::GEAR_LVL_STEPS.size()),
      g.gear_effect_text(key).c_str(), static_cast<long long>(g.gear_count(key)), next_txt.c_str());
  return buf;
}

GearPopup::SellKey GearPopup::sell_key(const Game& g, const std::string& key) {
  // The caption doubles as the reason for the refusal, and the sale value is not asked for in this
  // case.
  if (!g.can_sell_gear(key)) return {"Can't sell your only equipped piece", true};
  char buf[96];
  std::snprintf(buf, sizeof buf, "SELL for %lld gold",
                static_cast<long long>(g.gear_sell_value(key)));
  return {buf, false};
}

std::string GearPopup::market_hint() {
  const auto& lock = Game::MODE_LOCKS["town"];
  char buf[96];
  // Without a "town" record the hint names level 1.
  std::snprintf(buf, sizeof buf, "Selling gear unlocks with the Marketplace (Lv %d).",
                lock.found() ? lock.level : 1);
  return buf;
}

void GearPopup::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // A popup that enters the tree a second time keeps its widgets; without this test it would get a
  // second panel over the first.
  if (!find_child("Center")) _build();
}

void GearPopup::_build() {
  Game* g = &g_;
  if (!g) return;
  const auto& rec = g->gear_info(key_);
  const auto& rar = Game::RARITIES[rec.rarity];
  // An unknown rarity falls back to the first row's colour, which tints both the panel and the
  // name.
  const eng::Color col = rar.found() ? rar.color : Game::RARITIES.row(0).rec.color;
  auto* center = add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  auto face = UILib::chunky_style(UILib::darkened(col, 0.2), 20, 6);
  face->set_content_margin_all(24);
  panel->add_theme_stylebox_override("panel", face);
  panel->set_custom_minimum_size({520, 0});
  auto* col_box = panel->add<eng::VBoxContainer>("Column");
  col_box->set_separation(12);
  auto* pic = col_box->add<eng::TextureRect>("Art");
  pic->set_texture(GearCard::art(*g, key_));
  pic->set_expand_mode(eng::ExpandMode::IgnoreSize);
  pic->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  pic->set_custom_minimum_size({0, 160});
  pic->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* name = UILib::put(col_box, UILib::outline_label(rar.label + " " + rec.name, 30, col));
  name->set_name("Name");
  auto* stats = UILib::put(col_box, UILib::outline_label(stats_text(*g, key_), 20));
  stats->set_name("Stats");
  stats->set_autowrap_mode(eng::AutowrapMode::Word);
  // The key handlers hold this weak handle, so a press delivered after the popup is freed finds
  // null and is dropped.
  auto ref = eng::Ref<GearPopup>(this);
  auto* equip = UILib::put(col_box, UILib::big_button("EQUIP TO FREE SLOT", EQUIP_GREEN, 22));
  equip->set_name("EquipButton");
  equip->pressed.connect(
      [ref] {
        if (GearPopup* p = ref.get()) p->equip_free();
      },
      this);
  // Decided once, at build time: the popup has either the sell key or the hint, never both.
  if (g->market_unlocked()) {
    const SellKey sk = sell_key(*g, key_);
    auto* sell_btn =
        UILib::put(col_box, UILib::big_button(sk.text, SELL_AMBER, 22, UILib::IC_COIN));
    sell_btn->set_name("SellButton");
    sell_btn->set_disabled(sk.disabled);
    sell_btn->pressed.connect(
        [ref] {
          if (GearPopup* p = ref.get()) p->sell();
        },
        this);
  } else {
    auto* hint = UILib::put(col_box, UILib::outline_label(market_hint(), 16, HINT_LILAC));
    hint->set_name("SellHint");
    hint->set_autowrap_mode(eng::AutowrapMode::Word);
  }
  auto* close_btn = UILib::put(col_box, UILib::big_button("Close", CLOSE_GREY, 22));
  close_btn->set_name("CloseButton");
  close_btn->pressed.connect(
      [ref] {
        if (GearPopup* p = ref.get()) p->close();
      },
      this);
}

void GearPopup::equip_free() {
  Game* g = &g_;
  if (done_ || !g) return;
  // Set before Game is changed, so a second press in the same frame cannot equip again.
  done_ = true;
  g->equip(free_slot(*g), key_);
  // Told after the equip call, so the tutorial step follows the change it reports.
  if (ShellApi* shell = ShellApi::find()) shell->tutorial_notify("equip");
  // Zero gold means that no sale text will rise.
  _finish(0);
}

// Answers 0 without selling when another key has already acted.
int64_t GearPopup::sell() {
  Game* g = &g_;
  if (done_ || !g) return 0;
  done_ = true;
  const int64_t gold = g->sell_gear(key_);
  _finish(gold);
  return gold;
}

void GearPopup::close() {
  // After an equip or a sale the deferred step already frees the popup, so this has nothing left
  // to do.
  if (done_) return;
  done_ = true;
  queue_free();
}

void GearPopup::_finish(int64_t gold) {
  eng::SceneTree* t = tree();
  if (!t) return;
  // The queued step captures a weak handle, not the popup itself, which may be gone by the time it
  // runs. The inventory is shown in that case too.
  t->call_deferred([ref = eng::Ref<GearPopup>(this), gold, t] {
    if (GearPopup* p = ref.get()) p->queue_free();
    ShellApi* shell = ShellApi::find();
    if (!shell) return;
    shell->show_screen("inventory");
    if (gold <= 0) return;
    // The text is hung on the shell's "Main" node because the popup is being freed and would take
    // it along.
    eng::Node* host = t->root() ? t->root()->find_child("Main") : nullptr;
    if (!host) return;
    const eng::Vec2 vp = UILib::vp_size(host);
    char buf[64];
    std::snprintf(buf, sizeof buf, "Sold!  +%lld gold", static_cast<long long>(gold));
    // In a 1080 x 1920 view the text starts at (410, 1660), near the middle and low on the screen.
    UILib::float_text(host, {vp.x / 2 - 130, vp.y - 260}, buf, UILib::GOLD);
  });
}
