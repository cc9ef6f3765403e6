/*
 * Lists the recipes and the dream quests as rows, each with a key that crafts or claims.
 * `_build_body` sets up the fixed parts and subscribes to `state_changed`; from then on a change
 * goes through `_queue_refresh` to `_refresh`, which clears the list and builds the rows anew.
 * Since rows do not survive a refresh, their key handlers capture what they need by value and put
 * the floating text on the screen itself.
 */
#include "screens/KitchenScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "screens/ShopRows.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
const Color TEXT_DIM = Color::hex("dcd7ef");
const Color GREEN = Color::hex("7ec96b");
const Color GREY = Color::hex("6b628f");
const Color PINK = Color::hex("ff7ad9");

// "300 gold, 2 mats, 1 ess": the positive parts only, in that order.
std::string cost_list(int64_t coins, int64_t materials, int64_t essence) {
  // Amounts of 300, 0 and 1 give "300 gold, 1 ess"; if none is positive the result is empty.
  std::string out;
  auto add = [&](int64_t n, const char* word) {
    if (n <= 0) return;
    if (!out.empty()) out += ", ";
    out += std::to_string(n) + " " + word;
  };
  add(coins, "gold");
  add(materials, "mats");
  add(essence, "ess");
  return out;
}

// Returns a reference to a member of `rec` or to `id`, so neither may be a temporary that dies
// before the result is used. The id stands in for a missing or empty name.
const std::string& name_of(const content::ItemRec& rec, const std::string& id) {
  return rec.found() && !rec.name.empty() ? rec.name : id;
}
}  // namespace

eng::VBoxContainer* KitchenScreen::_list() const {
  return dynamic_cast<eng::VBoxContainer*>(find_child("List", true));
}

void KitchenScreen::_build_body(eng::VBoxContainer* body) {
  if (auto* t = dynamic_cast<eng::Label*>(body->find_child("Title"))) {
    t->set_font_color(UILib::GOLD);
    t->set_font_size(42);
  }
  UILib::help_button(
      this, "CRAFTING",
      {"Recipes eat ingredient CARDS + resources", "and hand back a better dish.",
       "Numbers in (brackets) = how many you own.", "Dream Dishes come from quests only."});
  ShopRows::text(body, "Intro", "Combine ingredient cards + resources into better dishes!", 18,
                 {1, 1, 1, 1}, true, true);
  eng::Button* mk = ShopRows::key(body, "MiniKitchen", "MINI KITCHEN  ▸  cook it yourself!",
                                  Color::hex("f2a93b"), 26, {0, 0});
  mk->pressed.connect(
      [this] {
        // The change of screen is put off with `later` because the key's press is still being
        // delivered while this handler runs.
        ShopRows::later(this, [] {
          if (ShellApi* shell = ShellApi::find()) shell->show_screen("minikitchen");
        });
      },
      this);
  ShopRows::scroll_list(body, 12);
  // Comes after `scroll_list`, because `_refresh` gives up when it finds no "List" node to fill.
  _refresh();
  if (Game* g = game()) g->state_changed.connect([this] { _queue_refresh(); }, this);
}

void KitchenScreen::_queue_refresh() {
  // Several changes before the deferred call lead to a single rebuild.
  if (refresh_queued_) return;
  refresh_queued_ = true;
  ShopRows::later(this, [this] {
    // Cleared before the rebuild, so a change raised during `_refresh` can queue another one.
    refresh_queued_ = false;
    _refresh();
  });
}

void KitchenScreen::_refresh() {
  eng::VBoxContainer* list = _list();
  if (!list) return;
  list->queue_free_children();
  for (const auto& r : Game::RECIPES) _recipe_row(r.id);
  ShopRows::text(list, "DreamHeader", "— Dream Dishes (quest-only, uncraftable!) —", 22, PINK,
                 false, true);
  for (const auto& q : Game::DREAM_QUESTS) _dream_row(q.id);
}

void KitchenScreen::_recipe_row(const std::string& result) {
  Game* g = game();
  eng::VBoxContainer* list = _list();
  if (!g || !list) return;
  const auto& info = g->item_info(result);
  // An item without a record is treated as rarity "E". If the rarity has no record either, grey
  // colours both the row and the floating text.
  const auto& rar = Game::RARITIES[info.found() ? info.rarity : "E"];
  Color col = rar.found() ? rar.color : GREY;
  const auto& rec = Game::RECIPES[result];

  eng::HBoxContainer* row = ShopRows::row(list, "Recipe_" + result,
                                          UILib::chunky_style(UILib::darkened(col, 0.15), 16, 4));
  ShopRows::picture(row, g->art_tex(result), {96, 96});
  eng::VBoxContainer* col_box = ShopRows::texts(row);
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s  [%s]", name_of(info, result).c_str(), rar.label.c_str());
  ShopRows::text(col_box, "Title", buf, 22, {1, 1, 1, 1});

  std::string cards;
  for (const auto& [card, n] : rec.cards) {
    if (!cards.empty()) cards += ", ";
    // The needed amount comes first and the owned one in brackets, as in "Tomato x2 (5)". Text
    // longer than the buffer is cut.
    std::snprintf(buf, sizeof buf, "%s x%lld (%lld)", name_of(g->item_info(card), card).c_str(),
                  static_cast<long long>(n), static_cast<long long>(g->owned_count(card)));
    cards += buf;
  }
  ShopRows::text(col_box, "Cost", cards + "\n+ " + cost_list(rec.coins, rec.materials, rec.essence),
                 15, TEXT_DIM, true);

  bool ok = g->can_craft(result);
  eng::Button* b = ShopRows::key(row, "Craft", "CRAFT", ok ? GREEN : GREY, 18, {104, 80});
  b->set_disabled(!ok);
  std::string name = name_of(info, result);
  b->pressed.connect(
      [this, result, name, col] {
        Game* gg = game();
        // The answer of `craft` at press time decides, not the `ok` worked out when the row was
        // built, which may be out of date by then.
        if (!gg || !gg->craft(result)) return;  // a refused craft shows nothing
        eng::Vec2 vp = UILib::vp_size(this);
        UILib::float_text(this, {vp.x * 0.5 - 160, 160}, "Crafted " + name + "!", col);
      },
      b);
}

void KitchenScreen::_dream_row(const std::string& id) {
  Game* g = game();
  eng::VBoxContainer* list = _list();
  if (!g || !list) return;
  const auto& info = g->item_info(id);
  const auto& q = Game::DREAM_QUESTS[id];
  bool claimed = g->dream_claimed.count(id) > 0;

  eng::HBoxContainer* row = ShopRows::row(
      list, "Dream_" + id, UILib::chunky_style(UILib::darkened(Color::hex("f07850"), 0.2), 16, 4));
  eng::TextureRect* art = ShopRows::picture(row, g->art_tex(id), {96, 96});
  // The picture is darkened while the dish is neither claimed nor owned; a claimed dish keeps its
  // full colours even with no copy left.
  if (!claimed && g->owned_count(id) <= 0) art->set_modulate(Color(0.15f, 0.1f, 0.2f, 1));
  eng::VBoxContainer* col_box = ShopRows::texts(row);
  ShopRows::text(col_box, "Title", name_of(info, id) + "  [S]", 22, {1, 1, 1, 1});
  ShopRows::text(col_box, "Quest",
                 q.desc + "  ·  " + g->dream_progress(id) +
                     "\nCost: " + cost_list(q.coins, q.materials, q.essence),
                 15, TEXT_DIM, true);

  // A claimed quest is not asked for readiness; its key reads DONE and is grey and disabled. An
  // unclaimed quest that is not ready keeps the word CLAIM but is disabled as well.
  bool ready = !claimed && g->dream_ready(id);
  eng::Button* b = ShopRows::key(row, "Claim", claimed ? "DONE ✓" : "CLAIM", ready ? GREEN : GREY,
                                 20, {140, 80});
  b->set_disabled(!ready);
  b->pressed.connect(
      [this, id] {
        Game* gg = game();
        if (!gg || !gg->dream_claim(id)) return;
        eng::Vec2 vp = UILib::vp_size(this);
        UILib::float_text(this, {vp.x * 0.5 - 200, 160}, "DREAM DISH OBTAINED!", PINK);
      },
      b);
}
