/*
 * Shows the seasoning bench and carries out its one action, rubbing pepper or salt into an owned
 * dish. The screen keeps no copy of stock or dish values: _build reads them from Game and fills
 * the column from scratch, either with the locked notice or with the shelf and one row per dish. A
 * key press goes to _season, which asks Game to do the work and, on success, plays the effects and
 * schedules another _build, so the counts, stats and key captions follow the new state.
 */
#include "screens/IngredientsScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/ShopRows.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
const Color PEACH = Color::hex("ffb27a");
const Color PEPPER_COL = Color::hex("e8dccb");
const Color SALT_COL = Color::hex("fff4e2");

// Any kind other than "pepper" counts as salt, as in the other tests of the kind here.
std::string kind_caps(const std::string& kind) {
  return kind == "pepper" ? "PEPPER" : "SALT";
}
}  // namespace

// Looks the column up by name through the whole subtree on each call. A null result means the list
// is not built yet, and _enter_tree uses that as its sign to build it.
eng::VBoxContainer* IngredientsScreen::_column() const {
  return dynamic_cast<eng::VBoxContainer*>(find_child("List", true));
}

void IngredientsScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  if (_column()) return;  // re-entering after a move keeps what was built
  // Has to come before _build, which fills the column named "List" and returns without doing
  // anything if it finds none.
  ShopRows::scroll_list(this, 12);
  if (auto* scroll = dynamic_cast<eng::Control*>(find_child("Scroll")))
    scroll->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  _build();
  Game* g = &g_;
  if (g && g->ench_unlocked() && tree()) {
    // The bench's tutorial hook: once, half a second in, when the screen is still there.
    tree()->create_timer(0.5, [self = eng::NodeRef(this)] {
      // The timer can outlast the screen, so it holds a NodeRef and leaves when the node is gone;
      // a bare `this` would dangle.
      if (!self.get()) return;
      if (ShellApi* shell = ShellApi::find()) shell->season_tut_start();
    });
  }
}

// Runs on first entry and again after each successful seasoning. It empties the column first, so
// everything placed in it, including the title, has to be made again here.
void IngredientsScreen::_build() {
  eng::VBoxContainer* col = _column();
  Game* g = &g_;
  if (!col || !g) return;
  // Counts only the builds that got past the check above.
  ++builds_;
  col->queue_free_children();
  ShopRows::text(col, "Title", "Seasoning Bench", 40, PEACH, false, true);
  if (!g->ench_unlocked()) {
    _build_locked(*g, col);
    return;
  }
  _build_shelf(*g, col);
  ShopRows::text(col, "Hint",
                 "Pepper: +10% satiation each.   Salt: +5% satiation and +6% life each.   No "
                 "limit — season the same plate forever. Shakers drop from the capsule machine "
                 "at 50% a pull.",
                 17, Color::hex("ffd7b0"), true, true);
  ShopRows::text(col, "DishesHeader", "— Your dishes —", 22, {1, 1, 1, 1}, false, true);
  int rows = 0;
  for (const std::string& id : UILib::sorted_ids(g)) {
    // Leaves out items that are not dishes and dishes the player owns none of; the note below
    // appears when that leaves no row at all.
    if (!g->is_dish(id) || g->owned_count(id) <= 0) continue;
    _dish_row(*g, col, id);
    ++rows;
  }
  if (rows == 0)
    ShopRows::text(col, "NoDishes", "No dishes yet — cook something first!", 20, {1, 1, 1, 1}, true,
                   true);
  auto* spacer = col->add<eng::Control>("Spacer");
  spacer->set_custom_minimum_size({0, 30});
}

// Stands in for the shelf and the dish rows below the required level. Both texts take that level
// from the same constant as each other, so they cannot disagree.
void IngredientsScreen::_build_locked(Game& g, eng::VBoxContainer* col) {
  auto* panel = col->add<eng::PanelContainer>("Locked");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL));
  auto* box = panel->add<eng::VBoxContainer>("Box");
  box->set_separation(10);
  char buf[320];
  std::snprintf(buf, sizeof buf, "LOCKED · reach account Lv %d", Game::ENCH_LOCK_LV);
  ShopRows::text(box, "LockTitle", buf, 26, Color::hex("ff9b6a"), false, true);
  std::snprintf(buf, sizeof buf,
                "You are Lv %d. From Lv %d the capsule machine starts dropping pepper and salt "
                "shakers, and this bench rubs them into your dishes for satiation that never "
                "stops climbing.",
                g.account_level, Game::ENCH_LOCK_LV);
  ShopRows::text(box, "LockText", buf, 19, {1, 1, 1, 1}, true, true);
}

void IngredientsScreen::_build_shelf(Game& g, eng::VBoxContainer* col) {
  auto* shelf = col->add<eng::HBoxContainer>("Shelf");
  shelf->set_separation(12);
  // Pepper first, then salt. Both cells expand, so they share the shelf's width, and the counts
  // are written once per build, not updated in place.
  for (bool pep : {true, false}) {
    auto* cell = shelf->add<eng::PanelContainer>(pep ? "PepperCell" : "SaltCell");
    cell->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    cell->set_custom_minimum_size({0, 92});
    cell->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL));
    auto* row = cell->add<eng::HBoxContainer>("Row");
    row->set_alignment(eng::BoxAlignment::Center);
    row->set_separation(10);
    ShopRows::picture(row, UILib::shaker_tex(pep), {52, 66});
    std::string t = std::to_string(pep ? g.pepper : g.salt) + (pep ? " PEPPER" : " SALT");
    eng::Label* l = ShopRows::text(row, "Count", t, 24, pep ? PEPPER_COL : SALT_COL);
    l->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
    l->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  }
}

// Builds one dish's row: picture, texts and the two seasoning keys. `id` belongs to the caller's
// loop and is gone after the build, so anything that runs later needs its own copy.
void IngredientsScreen::_dish_row(Game& g, eng::VBoxContainer* col, const std::string& id) {
  const auto& info = g.item_info(id);
  const std::string name = info.found() && !info.name.empty() ? info.name : id;
  // Two fallbacks: a dish without an entry or rarity counts as "E", and a rarity missing from the
  // table gets a fixed lilac, so the border has a colour either way.
  const auto& rar = Game::RARITIES[info.found() && !info.rarity.empty() ? info.rarity : "E"];
  Color rcol = rar.found() ? rar.color : Color::hex("9a8fd0");
  auto style = UILib::chunky_style(UILib::PILL, 16, 4);
  style->set_border_color(rcol);
  eng::HBoxContainer* row = ShopRows::row(col, "Dish_" + id, style);

  eng::TextureRect* art = ShopRows::picture(row, g.art_tex(id), {92, 100});
  const std::string fid = g.finish_of(id);
  // A dish without a finish gives an id that is not found; the title then has no suffix and the
  // name takes the rarity's colour instead of the finish's.
  const auto& fin = Game::FINISHES[fid];
  if (!fid.empty() && fin.found()) UILib::paint_finish(&g, art, fid);

  eng::VBoxContainer* texts = ShopRows::texts(row);
  std::string title = name;
  if (fin.found()) title += "  ·  " + fin.name;
  ShopRows::text(texts, "Name", title, 21, fin.found() ? fin.col : rcol, true);
  char buf[256];
  std::snprintf(buf, sizeof buf, "Satiation %d  ·  Life %d bounces", g.power_of(id),
                g.dish_life(id));
  ShopRows::text(texts, "Stats", buf, 17, Color::hex("cfe6ff"), true);
  int64_t p = g.ench_count(id, "pepper"), s = g.ench_count(id, "salt");
  if (p + s > 0) {
    // The counts are 64-bit, so they are cast to long long to match %lld on every platform.
    std::snprintf(
        buf, sizeof buf, "Seasoned: pepper x%lld · salt x%lld  (+%d%% satiation, +%d%% life)",
        static_cast<long long>(p), static_cast<long long>(s), g.ench_pct(id), g.ench_life_pct(id));
    ShopRows::text(texts, "Seasoning", buf, 15, PEACH, true);
  } else {
    ShopRows::text(texts, "Seasoning", "Unseasoned", 15, Color::hex("9c916f"), true);
  }

  auto* keys = row->add<eng::VBoxContainer>("Keys");
  keys->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  keys->set_separation(8);
  for (const std::string kind : {"pepper", "salt"}) {
    // An empty answer means the seasoning is allowed, and the caption shows its price: 2 shakers
    // and 50 coins read "PEPPER" over "2 + 50 gold". Otherwise the answer is the reason, shown in
    // place of the price, and the key is disabled.
    std::string block = g.ench_block(id, kind);
    std::string cap;
    if (block.empty()) {
      Bundle c = g.ench_cost(id, kind);
      cap = kind_caps(kind) + "\n" + std::to_string(kind == "pepper" ? c.pepper : c.salt) + " + " +
            std::to_string(c.coins) + " gold";
    } else {
      cap = kind_caps(kind) + "\n" + block;
    }
    eng::Button* b =
        ShopRows::key(keys, kind_caps(kind) == "PEPPER" ? "Pepper" : "Salt", cap,
                      Color::hex(kind == "pepper" ? "d4674f" : "6f9ad6"), 15, {148, 52});
    b->set_disabled(!block.empty());
    // `id` and `kind` are captured by value because both end with the build, long before a press.
    b->pressed.connect([this, id, kind] { _season(id, kind); }, b);
  }
}

// Handles a key press. The key's state dates from the last build, so the answer of enchant decides
// here: on false there is only a sound, with no effects and no rebuild.
void IngredientsScreen::_season(const std::string& id, const std::string& kind) {
  Game* g = &g_;
  if (!g) return;
  if (!g->enchant(id, kind)) {
    g->sfx("pop", -10.0, 0.6);  // a refused pinch: the low pop and nothing else
    return;
  }
  const bool pep = kind == "pepper";
  g->sfx("boing", -4.0, pep ? 1.15 : 0.92);
  eng::Vec2 vp = UILib::vp_size(this);
  // The middle of the view, a little above half height: a 1000 x 2000 view gives (500, 760). All
  // the effects share this point, not the pressed key's place.
  eng::Vec2 at{vp.x * 0.5, vp.y * 0.38};
  Color c = pep ? PEPPER_COL : SALT_COL;
  UILib::ripple(this, at, c, 0.2, 1.7, 0.5, 60);
  UILib::particles(this, at, c, 18, 280, 0.75, 60);
  auto& rng = eng::global_rng();
  // Scatters eight sparkles up to 120 px sideways and 90 px up or down from that point.
  for (int i = 0; i < 8; ++i)
    UILib::spawn_sparkle(this, at + eng::Vec2{rng.randf_range(-120, 120), rng.randf_range(-90, 90)},
                         c);
  // These percentages are fixed text, as in the hint under the shelf, and are not read from Game;
  // a change to the seasoning rule means editing both.
  UILib::pop_text(this, at, pep ? "+10% SATIATION" : "+5% SATIATION", PEACH, 40);
  UILib::shake(this, 12, 0.3);
  // The pressed key belongs to the column: rebuild once its handler has returned.
  ShopRows::later(this, [this] { _build(); });
}
