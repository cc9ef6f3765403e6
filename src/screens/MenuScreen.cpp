/*
 * Builds the home column from a header and the ENTRIES table, turning each row into a button.
 * _enter_tree obtains the column and hands it to _build; the unlock callback takes the same route,
 * so a rebuilt menu goes through the same steps as the first one. _banner_face makes the look and
 * its callers add the name and the press, which lets one banner do extra work before it opens its
 * screen. Lock rules are applied last, to a button already placed in the column.
 */
#include "screens/MenuScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "screens/ModeMenu.h"
#include "ui/UILib.h"

// Rows appear in this order. _build recognises two of them by their text: the one whose subtitle
// equals COLLECTIONS_SUB gets its counts filled in, and the one titled "The Plate" gets the plate
// menu press. Renaming that title here alone would turn it into an ordinary battle banner.
const MenuScreen::Entry MenuScreen::ENTRIES[7] = {
    {"Story Road", "Infinite levels, big rewards!", "7ec96b", "assets/ui/ic_flag.svg", "adventure",
     ""},
    {"Crafting Kitchen", "Cook new dishes from recipes!", "f0913a", "assets/ui/pot.svg", "kitchen",
     "kitchen"},
    {"Mini Kitchen", "Cook by hand \xC2\xB7 5 taps \xC2\xB7 EMPOWERED food!", "ff8c42",
     "assets/ui/ic_cutlery.svg", "minikitchen", ""},
    {"The Plate", "Sturdier \xC2\xB7 faster \xC2\xB7 fancier", "4fa8d8", "assets/ui/pot.svg",
     "battle", ""},
    {"Boss Challenge", "Feed Grumbo, win GEMS!", "e2566f", "assets/customers/grumbo.svg", "boss",
     "boss"},
    {"Restaurant Upgrades", "Permanent whole-diner boosts", "8a6ae0", "assets/ui/ic_town.svg",
     "resto", "resto"},
    {"Collections", COLLECTIONS_SUB, "2eb0a0", "assets/ui/ic_cards.svg", "codex", ""},
};

std::unique_ptr<eng::Button> MenuScreen::_mode_banner(const std::string& title,
                                                      const std::string& sub, eng::Color color,
                                                      const std::string& art_path,
                                                      const std::string& screen) {
  std::unique_ptr<eng::Button> b = _banner_face(title, sub, color, art_path);
  b->set_name("Banner" + screen);
  // The screen key is captured by value, because the reference parameter ends with this call while
  // the button lives on.
  b->pressed.connect([screen] { ModeMenu::open(screen); }, b.get());
  return b;
}

std::unique_ptr<eng::Button> MenuScreen::_banner_face(const std::string& title,
                                                      const std::string& sub, eng::Color color,
                                                      const std::string& art_path) {
  // A placeholder name: both callers replace it, for example with "Bannerkitchen".
  auto b = std::make_unique<eng::Button>("Banner");
  b->add_theme_stylebox_override("normal", UILib::chunky_style(color, 20, 5));
  b->add_theme_stylebox_override("hover",
                                 UILib::chunky_style(UILib::lightened(color, 0.08), 20, 5));
  b->add_theme_stylebox_override("pressed",
                                 UILib::chunky_style(UILib::darkened(color, 0.12), 20, 5));
  b->add_theme_stylebox_override("focus", std::make_shared<eng::StyleBoxEmpty>());
  b->set_focus_mode(eng::FocusMode::None);
  // Only the height is fixed; a minimum width of 0 leaves the width to the column.
  b->set_custom_minimum_size({0, 128});
  ModeMenu::fill(b.get(), title, sub, 34, 19, 110, art_path);
  return b;
}

eng::Button* MenuScreen::_lockable(eng::Button* banner, std::string_view key) const {
  return ModeMenu::lockable(&g_, banner, key);
}

// Walks the seen ids and adds 1 for each one its table holds: three seen guests with one unknown
// to CUSTOMER_TYPES count as 2.
std::pair<int, int> MenuScreen::_codex_counts() const {
  Game* g = &g_;
  if (!g) return {0, 0};
  int cust = 0, boss = 0;
  for (const std::string& id : g->cust_seen) cust += Game::CUSTOMER_TYPES.has(id) ? 1 : 0;
  for (const std::string& id : g->boss_seen) boss += Game::BOSS_INFO.has(id) ? 1 : 0;
  return {cust, boss};
}

void MenuScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // Returning here also skips follow_unlocks below, so re-entry does not register the callback a
  // second time.
  if (find_child("Scroll")) return;  // re-entering after a move keeps what was built
  _build(ModeMenu::scroll_column(this, 16));
  // A level-up while Home is shown opens its banners at once.
  ModeMenu::follow_unlocks(g_, this, [](eng::Control* s) {
    if (auto* m = dynamic_cast<MenuScreen*>(s)) m->_build(ModeMenu::scroll_column(m, 16));
  });
}

void MenuScreen::_build(eng::VBoxContainer* col) {
  // Header: the big word, a gold bar under the middle of the width, the one-line pitch.
  eng::Label* head = UILib::put(col, UILib::outline_label("Home", 60, UILib::GOLD));
  head->set_name("Header");
  // The bar spans the middle half of the width: a quarter of room on each side.
  auto* bar_row = col->add<eng::HBoxContainer>("Underline");
  // Without gaps the stretch ratios 1 : 2 : 1 divide the full width exactly: 720 px become 180,
  // 360 and 180.
  bar_row->set_separation(0);
  bar_row->set_mouse_filter(eng::MouseFilter::Ignore);
  for (auto [name, ratio] :
       {std::pair{"Left", 1.0}, std::pair{"Bar", 2.0}, std::pair{"Right", 1.0}}) {
    auto* part = bar_row->add<eng::ColorRect>(
        name, std::string_view(name) == "Bar" ? UILib::GOLD : eng::Color{0, 0, 0, 0});
    part->set_custom_minimum_size({0, 6});
    part->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    part->set_stretch_ratio(ratio);
    part->set_mouse_filter(eng::MouseFilter::Ignore);
  }
  eng::Label* pitch = UILib::put(
      col, UILib::outline_label("Bounce customers off your dishes. Feed them happy!", 22));
  pitch->set_name("Pitch");
  pitch->set_autowrap_mode(eng::AutowrapMode::Word);

  // Read once per build, so the Collections line shows the counts as they were then and does not
  // follow later finds.
  const auto [cust, boss] = _codex_counts();
  for (const Entry& e : ENTRIES) {
    std::string sub = e.sub;
    // Compares the characters, not the pointers. Only this subtitle passes through snprintf; the
    // others are shown as written, so a percent sign in them would be harmless.
    if (std::string_view(e.sub) == COLLECTIONS_SUB) {
      char buf[96];
      // With 12 guests and 3 bosses the line starts "12 guests" and goes on with "3 bosses
      // logged".
      std::snprintf(buf, sizeof buf, COLLECTIONS_SUB, cust, boss);
      sub = buf;
    }
    std::unique_ptr<eng::Button> b;
    if (std::string_view(e.title) != "The Plate") {
      b = _mode_banner(e.title, sub, eng::Color::hex(e.color), e.art, e.screen);
    } else {
      // The Plate asks the Dinner for its plate menu: the flag first, then one screen change.
      b = _banner_face(e.title, sub, eng::Color::hex(e.color), e.art);
      // Named after the title, unlike the other banners, which are named after their screen key.
      b->set_name("BannerThe Plate");
      b->pressed.connect(
          [g = &g_] {
            // Set before the screen change so that the flag is already up when the battle screen
            // opens.
            g->plate_menu_requested = true;
            ModeMenu::open("battle");
          },
          b.get());
    }
    // Ownership moves into the column here, so the rule below works on the returned pointer; b is
    // empty from now on.
    eng::Button* put = UILib::put(col, std::move(b));
    // Tests the first character: an empty key skips the rule, which leaves it to the kitchen, boss
    // and resto rows.
    if (*e.rule_key) _lockable(put, e.rule_key);
  }
}
