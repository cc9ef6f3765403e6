/*
 * Lays out a table of modes as a column of banners and spreads the cost of filling them over
 * several frames. `_build` walks the table and hands each category to `_cat`, which orders the
 * entries, makes their buttons and either fills them or queues them in `late_`. `_process` then
 * empties that queue and switches itself off. One running height `y`, passed by reference from
 * category to category, decides which banners can wait.
 */
#include "screens/TownScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/ModeMenu.h"
#include "ui/UILib.h"

// The table is made anew on each call, so a rebuild picks up the current jackpot count.
std::vector<TownScreen::Category> TownScreen::categories() {
  // The jackpot's rolls a day are the singleton's; the banner says what the jackpot grants.
  char jackpot[80];
  // The longest result, with an 11-character number, is 49 bytes plus the terminator, well inside
  // the buffer.
  std::snprintf(jackpot, sizeof jackpot, "3 chests roll \xC2\xB7 majority wins \xC2\xB7 %d/day",
                Game::arcade_tries("jackpot"));
  const char* DOT = " \xC2\xB7 ";
  auto sub = [&](const char* a, const char* b) { return std::string(a) + DOT + b; };
  return {
      {"\xE2\x80\x94 Collections \xE2\x80\x94",
       eng::Color::hex("f5b93d"),
       {
           {"Power-ups", "Placeable & upgradeable boosters!", "assets/ui/pu_arcade.svg", "powerups",
            "powerups"},
           {"Food Chests", "Common \xE2\x86\x92 SUPER SOUVLAKI (SS food!)",
            "assets/ui/ic_chest2.svg", "chests", "chests"},
           {"Utensil Collection", "180 kitchen treasures to find!", "assets/ui/ic_cutlery.svg",
            "utensils", "utensils"},
           {"Crafting Kitchen", "Cook new dishes from recipes!", "assets/ui/ic_anvil.svg",
            "kitchen", "kitchen"},
           {"Seasoning Bench", sub("Pepper & salt", "endless satiation!"),
            "assets/ui/pu_saltpepper.svg", "ingredients", "ingredients"},
           {"Marketplace", sub("Bulk deals + LEGENDARY singles", "6h"), "assets/ui/ic_coin.svg",
            "market", "market"},
       }},
      {"\xE2\x80\x94 Minigames \xE2\x80\x94",
       eng::Color::hex("5fa8f0"),
       {
           {"Mini Kitchen", sub("Cook by hand", "empower a dish!"), "assets/ui/ic_cutlery.svg",
            "minikitchen", ""},
           {"Dish Defender", "Tower defense \xC2\xB7 free \xC2\xB7 1/day",
            "assets/dishes/skewy.svg", "defender", "defender"},
           {"Tile-Fight", sub("Tile war vs 3 rivals", "minerals!"), "assets/ui/ic_pick.svg", "mine",
            "mine"},
           {"Seasoning Bench", sub("Pepper & salt", "endless satiation!"),
            "assets/ui/pu_saltpepper.svg", "ingredients", "ingredients"},
           {"Fooddoku", sub("4x4 logic snacks", "3 tries/day"), "assets/dishes/sushio.svg",
            "sudoku", "sudoku"},
           {"Memory Match", "Flip & pair the dishes", "assets/ui/ic_cards.svg", "memory", "memory"},
           {"Deep Mine", sub("Drag-chain mining", "gems below!"), "assets/ui/ic_pick_deep.svg",
            "deepmine", "deepmine"},
           {"Coin Push", sub("Push gold", "3 tries/day"), "assets/ui/ic_coin.svg", "coinpush",
            "coinpush"},
           {"Jackpot", jackpot, "assets/ui/ic_chest2.svg", "jackpot", "jackpot"},
           {"Food Blockfall", "Stack the snack blocks", "assets/ui/ic_blockfall.svg", "blockfall",
            "blockfall"},
           {"Scribble", sub("Trace the path", "3 tries/day"), "assets/ui/bub_smile.svg", "scribble",
            "scribble"},
           {"Food Breaker", "Serve the wall of customers", "assets/ui/ic_breaker.svg", "breaker",
            "breaker"},
           {"Chef's Blackjack", sub("Beat the chef to 21", "10 hands/day"),
            "assets/ui/ic_cards.svg", "blackjack", "blackjack"},
       }},
      {"\xE2\x80\x94 Social \xE2\x80\x94",
       eng::Color::hex("ff8c42"),
       {
           {"Friends", "Codes & visiting (more soon!)", "assets/ui/ic_friends.svg", "friends", ""},
       }},
      {"\xE2\x80\x94 Options \xE2\x80\x94",
       eng::Color::hex("8e86b0"),
       {
           {"Settings & Credits", sub("Options", "friend code \xC2\xB7 credits"),
            "assets/ui/ic_cog.svg", "settings", ""},
       }},
  };
}

// An unlocked mode gets 0 even if it has an unlock level, so usable modes tie and keep their table
// order. A null `g` counts everything as unlocked.
int TownScreen::_sort_level(const Game* g, const Entry& e) {
  if (e.rule_key.empty() || !g || !g->mode_locked(e.rule_key)) return 0;
  return ModeMenu::lock_level(e.rule_key);
}

// Example: levels 0, 12, 0, 5 for A, B, C, D come out as A, C, D, B. The sort must be stable, or A
// and C could swap.
std::vector<TownScreen::Entry> TownScreen::_ordered(const Game* g,
                                                    const std::vector<Entry>& entries) {
  // Pointers avoid moving whole entries while sorting; they stay valid because `entries` is not
  // changed here, and the result holds copies.
  std::vector<std::pair<int, const Entry*>> keyed;
  for (const Entry& e : entries) keyed.emplace_back(_sort_level(g, e), &e);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Entry> out;
  // An entry without a rule key can't be parked, so it is kept without asking the game.
  for (const auto& [lv, e] : keyed)
    if (e->rule_key.empty() || !g || !g->mode_disabled(e->rule_key)) out.push_back(*e);
  return out;
}

eng::Button* TownScreen::_lockable(eng::Button* banner, std::string_view key) const {
  return ModeMenu::lockable(&g_, banner, key);
}

// Both the immediate path in `_cat` and the deferred one in `_process` end here, so a late banner
// gets the same treatment as an early one.
void TownScreen::_fill(eng::Button* banner, const Entry& e) const {
  UILib::mode_banner_fill(banner, e.title, e.sub, e.art);
  if (!e.rule_key.empty()) _lockable(banner, e.rule_key);
}

void TownScreen::_cat(eng::VBoxContainer* column, const std::string& title, eng::Color colour,
                      const std::vector<Entry>& entries, double& y, double fill_to) {
  // The column's separation is counted after the heading and after each banner, to match where the
  // layout will put the next child.
  const double gap = column->separation();
  eng::Label* head = UILib::put(column, UILib::outline_label(title, 24, colour));
  head->set_name("Heading");
  // Minimum sizes stand in for real positions, which are not known until the layout has run.
  y += head->get_combined_minimum_size().y + gap;
  for (const Entry& e : _ordered(&g_, entries)) {
    // The press handler needs its own copy of the key: `e` belongs to the temporary list from
    // `_ordered`, which is gone after the loop.
    const std::string screen = e.screen;
    std::unique_ptr<eng::Button> b =
        UILib::mode_banner_key(UILib::darkened(colour, 0.2), [screen] { ModeMenu::open(screen); });
    b->set_name("Banner" + e.screen);
    eng::Button* put = UILib::put(column, std::move(b));
    // `y` is this banner's top. With `fill_to` at 1240, a banner starting at 1240 is filled now
    // and one at 1241 is queued. As `y` grows down the column, the queue runs top first.
    if (y <= fill_to)
      _fill(put, e);
    else
      late_.push_back({put, e});
    y += put->get_combined_minimum_size().y + gap;
  }
}

void TownScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  if (find_child("Scroll")) return;  // re-entering after a move keeps what was built
  // Only this first build defers work. The callback below uses the default `Fill::All`, which
  // leaves the queue empty and `_process` off. The check above also keeps the callback from being
  // registered twice.
  _build(Fill::InView);
  // A level-up while the Plaza is shown opens (and re-sorts) its banners at once.
  ModeMenu::follow_unlocks(g_, this, [](eng::Control* s) {
    if (auto* t = dynamic_cast<TownScreen*>(s)) t->_build();
  });
}

void TownScreen::_process(double) {
  if (tree() && tree()->frame() == built_frame_) return;  // the arrival frame has done enough
  for (size_t n = 0; n < late_per_frame_ && !late_.empty(); ++n) {
    // Moved out before the erase, which destroys the front element.
    Late next = std::move(late_.front());
    late_.erase(late_.begin());
    // The handle is checked because the button may have been freed while it waited; such an entry
    // is dropped but still uses up one of the frame's turns.
    if (eng::Button* b = next.banner.get()) _fill(b, next.entry);
  }
  if (late_.empty()) set_process(false);
}

void TownScreen::_build(Fill fill) {
  // Clearing first also keeps entries of the earlier build from being counted in `late_per_frame_`
  // below.
  late_.clear();  // a rebuild replaces every banner
  eng::VBoxContainer* col = ModeMenu::scroll_column(this, 12);
  eng::Label* title = UILib::put(col, UILib::outline_label("The Plaza", 40, UILib::GOLD));
  title->set_name("Title");
  // The view's height: the screen's own once laid out, else the window's.
  double view = size().y > 0 ? size().y : (tree() ? tree()->canvas_size().y : 0);
  // A view of 1000 px gives a limit of 1240. With no size and no tree the view is 0, so just the
  // first 240 px are filled at once.
  const double fill_to = fill == Fill::All ? INFINITY : view + FOLD_PX;
  double y = title->get_combined_minimum_size().y + col->separation();
  for (const Category& c : categories()) _cat(col, c.title, c.color, c.entries, y, fill_to);
  // Division rounded up, so the queue empties within `LATE_FRAMES` frames: 7 waiting gives (7 + 2)
  // / 3 = 3 a frame, filled as 3, 3 and 1. The minimum of 1 covers an empty queue.
  late_per_frame_ = std::max<size_t>(1, (late_.size() + LATE_FRAMES - 1) / LATE_FRAMES);
  built_frame_ = tree() ? tree()->frame() : 0;
  // Set both ways, since a rebuild may find processing still on from the build before.
  set_process(!late_.empty());
  // The teaser: a heading and a plain panel that does nothing.
  eng::Label* soon =
      UILib::put(col, UILib::outline_label("\xE2\x80\x94 Alcohol beverages \xE2\x80\x94", 24,
                                           eng::Color::hex("c88ae0")));
  soon->set_name("TeaserHeading");
  auto* panel = col->add<eng::PanelContainer>("Teaser");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::BG, 20, 5));
  // Width 0 leaves the width to the column; the height is at least 112 px.
  panel->set_custom_minimum_size({0, 112});
  eng::Label* l = UILib::put(panel, UILib::outline_label("Coming soon...", 28));
  l->set_name("Soon");
}
