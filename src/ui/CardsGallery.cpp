// Gallery pages of the card widgets (see CardsGallery.h).
#include "ui/CardsGallery.h"

#include "engine/BoxContainer.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Control;

namespace {

// The page's card slots, top-left to bottom-right.
const char* const RARITY_ROW[] = {"nana",   "pizzo", "steaky",     "ramo",
                                  "lobsto", "wagyo", "dragofruit", "roundy"};
// Pairs a card with the finish it is given while stocking; building the cards uses the id alone.
struct FinishCard {
  const char* id;
  const char* fid;
};
const FinishCard FINISH_ROW[] = {{"cuppy", "holo"},    {"sushio", "gold"}, {"tacora", "red"},
                                 {"macaro", "purple"}, {"parfy", "ghost"}, {"souffla", "rainbow"}};

// A full-window page with the floor wallpaper under a dark wash.
Control* page_root(std::unique_ptr<eng::Node>& out, const char* name) {
  auto root = std::make_unique<Control>(name);
  root->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* wall = root->add<eng::TextureRect>("Wallpaper");
  wall->set_texture(UILib::wood_tex());
  wall->set_expand_mode(eng::ExpandMode::IgnoreSize);
  wall->set_stretch_mode(eng::StretchMode::Tile);
  wall->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Added second so that it lies over the wallpaper; what the callers add afterwards lies over
  // both.
  auto* wash = root->add<eng::ColorRect>("Wash", Color::hex("1b1430").with_alpha(0.72f));
  wash->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Taken before the move empties root. The caller's out owns the page, so this pointer is good
  // only while that node lives.
  Control* raw = root.get();
  out = std::move(root);
  return raw;
}

}  // namespace

// make_cards_gallery() tests for the first two names and treats the remaining one as its else
// branch, so a name added here without a branch of its own would build the reveal page.
bool is_cards_gallery(const std::string& page) {
  return page == "cards" || page == "cards_popup" || page == "cards_reveal";
}

void stock_cards_gallery(Game* g) {
  if (!g) return;
  // Only the owned cards are emptied. Levels, skins and the other maps are overwritten id by id
  // and keep their entries for other ids.
  g->owned.clear();
  g->debug_set(&GameState::coins, 250'000);
  g->debug_set(&GameState::materials, 400);
  g->debug_set(&GameState::essence, 20);
  int lvl = 1;
  for (const char* id : RARITY_ROW) {
    g->owned[id] = 2;
    g->card_lvl[id] = lvl;
    lvl += 4;  // 1, 5, 9 ... 29: every star tier shows up
  }
  for (const auto& f : FINISH_ROW) {
    g->owned[f.id] = 3;
    g->card_lvl[f.id] = 7;
    g->add_finish(f.id, f.fid);
  }
  // The showcase dish of the popup page: four versions, seasoning and a skin.
  for (const char* fid : {"gold", "holo", "rainbow"}) g->add_finish("souffla", fid);
  // Names one of the finishes added just above, so the choice follows the additions.
  g->finish_on["souffla"] = "rainbow";
  g->ench["souffla"] = {3, 2};
  g->dish_skins["souffla"] = {"cool", "chosen"};
  g->dish_skin_on["souffla"] = "cool";
  g->owned["burgz"] = 1;
  // A share of the dish's own total, not a fixed time, so the rest is part-way through whatever
  // that total is.
  g->dish_rest["burgz"] = 0.62 * g->dish_rest_total("burgz");
}

void stock_plate_gallery(Game* g) {
  if (!g) return;
  stock_cards_gallery(g);
  g->plate.tracks["sturdy"] = 2;
  g->plate.tracks["kiln"] = 4;
  // One of the cards the collection has just given, so the plate names an owned dish.
  g->plate.dish = "cuppy";
  g->plate_menu_requested = true;
}

std::unique_ptr<eng::Node> make_cards_gallery(const std::string& page, Game* game) {
  // Tested before stocking, so an unknown page name leaves the game's collection untouched.
  if (!is_cards_gallery(page) || !game) return nullptr;
  // Comes before any widget is built, because the cards are handed this game and should find the
  // collection in it.
  stock_cards_gallery(game);
  std::unique_ptr<eng::Node> out;
  Control* root = page_root(out, "CardsGallery");

  if (page == "cards") {
    auto* center = root->add<eng::CenterContainer>("Center");
    center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    auto* col = center->add<eng::VBoxContainer>("Col");
    col->set_separation(22);
    UILib::put(col,
               UILib::outline_label("CARDS  \u00b7  every rarity and version", 40, UILib::GOLD));
    auto* grid = col->add<eng::GridContainer>("Grid");
    // 8 rarity cards, 6 finish cards and the 2 single ones make 16, which fills four rows of four.
    grid->set_columns(4);
    grid->set_h_separation(34);
    grid->set_v_separation(26);
    for (const char* id : RARITY_ROW) UILib::put(grid, UILib::make_card(id, game, true));
    for (const auto& f : FINISH_ROW) UILib::put(grid, UILib::make_card(f.id, game, true));
    // boba is not among the stocked ids; together with the false flag this is the page's
    // silhouette.
    UILib::put(grid, UILib::make_card("boba", game, false));
    UILib::put(grid, UILib::make_card("burgz", game, true));
  } else if (page == "cards_popup") {
    eng::Ref<Control> ref(root);
    // The popup waits for the page to enter a tree, since root is still detached while it is being
    // built here. The callback goes through the Ref and does nothing when that yields null.
    root->tree_entered.connect(
        [ref, game] {
          if (Control* r = ref.get()) UILib::show_card_popup(r, game, "souffla");
        },
        root, true);
  } else {
    // A pull host as the Pot screen would dress it: a glow behind the stack and a title.
    auto* glow = root->add<eng::TextureRect>("Glow");
    glow->set_texture(UILib::ring_tex(256));
    glow->set_expand_mode(eng::ExpandMode::IgnoreSize);
    glow->set_modulate(UILib::GOLD.with_alpha(0.55f));
    // Centres the 660 px glow at x = 540 and y = 0.34 * 1920 = 652.8, which puts its corner at
    // (210, 322.8).
    glow->set_position({540 - 330, 0.34 * 1920 - 330});
    glow->set_size({660, 660});
    auto* title = UILib::put(root, UILib::outline_label("NEW CARDS!", 64, UILib::GOLD));
    title->set_position({0, 250});
    title->set_size({1080, 90});
    auto* hint = UILib::put(root, UILib::outline_label("tap a card to skip", 24));
    hint->set_position({0, 1010});
    hint->set_size({1080, 40});
    eng::Ref<Control> ref(root);
    root->tree_entered.connect(
        [ref, game] {
          Control* r = ref.get();
          // The timers below come from the tree, so both the page and its tree are needed.
          if (!r || !r->tree()) return;
          const char* ids[] = {"nana", "pizzo", "ramo", "lobsto", "dragofruit"};
          // All five timers are started at once and fall due at 0, 0.3, 0.6, 0.9 and 1.2 s. Each
          // tests the Ref again, because it runs after this callback has returned.
          for (int i = 0; i < 5; ++i) {
            // One card every 0.3 s; the screenshot catches the fifth mid-pop.
            r->tree()->create_timer(0.3 * i, [ref, game, id = std::string(ids[i])] {
              if (Control* rr = ref.get()) UILib::reveal_card(rr, game, id, true);
            });
          }
        },
        root, true);
  }
  return out;
}
