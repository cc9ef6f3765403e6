/*
 * Builds the market column once, then keeps it current by two separate paths: _process rewrites
 * the countdown from the clock, while _refresh rebuilds the cards and stores in period_ the period
 * they belong to. A slot number is the offer's index in that period's list, and it travels from
 * the card through its price key to _buy. The purchase runs later through call_deferred, and its
 * result decides whether the grid is rebuilt.
 */
#include "screens/MarketScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
const Color LEGEND_PINK = Color::hex("ff7ad9");
// Used in three places: darkened as the face of a gem offer, plain as its price key, and as the
// text colour of the "New offers" answer.
const Color GEM_CYAN = Color::hex("5fd4e8");
const Color BUY_GREEN = Color::hex("7ec96b");
const Color SOLD_GREY = Color::hex("6b628f");
const Color REFUSE = Color::hex("f07850");
constexpr const char* IC_MATERIAL = "assets/ui/ic_material.svg";
}  // namespace

MarketScreen::MarketScreen(Game& g) : eng::Control("MarketScreen"), g_(g) {}

// Clamping first keeps a negative or oversized count out of the clock digits. With left = 3725 the
// hours are 3725 / 3600 = 1, the minutes 125 / 60 = 2 and the seconds 3725 % 60 = 5, shown as
// 01:02:05.
std::string MarketScreen::hud_text(int64_t left) {
  left = std::clamp<int64_t>(left, 0, Game::MARKET_PERIOD_S);
  char buf[96];
  std::snprintf(buf, sizeof buf, "New offers in %02d:%02d:%02d · gold row first, GEM deals below",
                static_cast<int>(left / 3600), static_cast<int>(left % 3600 / 60),
                static_cast<int>(left % 60));
  return buf;
}

void MarketScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_process(true);
  // On re-entry the column is kept, and the cards with it: they still show the period in period_
  // until something calls _refresh.
  if (find_child("Column")) return;
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  UILib::put(col, UILib::outline_label("Marketplace", 40, UILib::GOLD))->set_name("Title");
  eng::Label* hud = UILib::put(col, UILib::outline_label("", 22));
  hud->set_name("Hud");
  hud_ = eng::NodeRef(hud);
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* grid = scroll->add<eng::GridContainer>("Grid");
  grid->set_columns(2);
  grid->set_h_separation(10);
  grid->set_v_separation(10);
  grid->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  grid_ = eng::NodeRef(grid);
  // Fills the empty countdown label now instead of on the first frame.
  _process(0);
  _refresh();
}

void MarketScreen::_process(double) {
  if (auto* hud = dynamic_cast<eng::Label*>(hud_.get()))
    hud->set_text(hud_text(Game::market_left_at(eng::clock().unix_time())));
}

void MarketScreen::_refresh() {
  auto* grid = dynamic_cast<eng::GridContainer*>(grid_.get());
  Game* g = &g_;
  if (!grid || !g) return;
  for (auto& c : grid->children()) c->queue_free();
  // Must be set before the cards are made and used for both lookups below, because _buy later
  // hands this same value to market_buy.
  period_ = g->market_period();
  const auto offers = Game::market_offers(period_);
  for (int slot = 0; slot < static_cast<int>(offers.size()); ++slot)
    grid->add_child(
        _offer_card(slot, offers[static_cast<size_t>(slot)], g->market_sold(period_, slot)));
}

// The legendary test comes before the gem test, so a legendary offer priced in gems gets the pink
// face while its price key is still chosen by currency.
std::unique_ptr<eng::PanelContainer> MarketScreen::_offer_card(int slot, const Game::MarketOffer& o,
                                                               bool sold) {
  Game* g = &g_;
  auto card = std::make_unique<eng::PanelContainer>("Offer" + std::to_string(slot));
  card->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // The face tells the kind: a legendary single pink, another gem offer cyan, gold offers plain.
  Color face = o.legend()       ? UILib::darkened(LEGEND_PINK, 0.25)
               : o.gem_priced() ? UILib::darkened(GEM_CYAN, 0.30)
                                : UILib::lightened(UILib::BG, 0.12);
  card->add_theme_stylebox_override("panel", UILib::chunky_style(face, 18, 5));
  card->set_meta("face", UILib::hex6(face));
  auto* col = card->add<eng::VBoxContainer>("Column");
  col->set_separation(8);

  auto* art = col->add<eng::TextureRect>("Art");
  // The id "materials" has its own picture and name here and is not looked up through art_tex or
  // item_info.
  art->set_texture(o.id == "materials" ? UILib::ui_tex(IC_MATERIAL)
                                       : (g ? g->art_tex(o.id) : nullptr));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_custom_minimum_size({0, 110});

  const std::string name = o.id == "materials" ? "Materials" : (g ? g->item_info(o.id).name : o.id);
  char line[160];
  std::snprintf(line, sizeof line, "%s%s x%lld", o.legend() ? "★ " : "", name.c_str(),
                static_cast<long long>(o.n));
  eng::Label* l = UILib::put(col, UILib::outline_label(line, 22));
  l->set_name("Name");
  l->set_autowrap_mode(eng::AutowrapMode::Word);

  char price[48];
  Color key = BUY_GREEN;
  // Sold wins over the currency for text and colour, but the icon below still follows
  // gem_priced(): a sold gem offer reads SOLD OUT in grey beside a gem.
  if (sold) {
    std::snprintf(price, sizeof price, "SOLD OUT");
    key = SOLD_GREY;
  } else if (o.gem_priced()) {
    std::snprintf(price, sizeof price, "%lld gems", static_cast<long long>(o.gems));
    key = GEM_CYAN;
  } else {
    std::snprintf(price, sizeof price, "%lld gold", static_cast<long long>(o.coins));
  }
  eng::Button* b = UILib::put(
      col, UILib::big_button(price, key, 24, o.gem_priced() ? UILib::IC_GEM : UILib::IC_COIN));
  b->set_name("Price");
  b->set_disabled(sold);
  // The key carries only its slot. The period is read from period_ when the deferred purchase
  // runs.
  b->pressed.connect([this, slot] { _buy(slot); }, this);
  return card;
}

void MarketScreen::_buy(int slot) {
  // The grid that holds the pressed key is rebuilt: leave the key's handler first.
  eng::SceneTree* t = tree();
  if (!t) return;
  // The handle is resolved again when the call runs, so a screen that has gone by then drops the
  // purchase instead of using a dangling this.
  t->call_deferred([ref = eng::NodeRef(this), slot] {
    auto* self = dynamic_cast<MarketScreen*>(ref.get());
    if (!self) return;
    Game* g = &self->g_;
    switch (g->market_buy(slot, self->period_)) {
      case Game::MarketBuy::Bought:
        self->_say("Bought!", UILib::GOLD);
        self->_refresh();
        break;
      case Game::MarketBuy::Stale:
        self->_say("New offers are in!", GEM_CYAN);
        self->_refresh();
        break;
      case Game::MarketBuy::SoldOut:
        self->_say("Sold out!", REFUSE);
        self->_refresh();
        break;
      // These results only show a text. The three above also rebuild the grid, since the offers or
      // their sold marks may differ from the cards.
      case Game::MarketBuy::NoSlot:
      case Game::MarketBuy::CantAfford:
        self->_say("Can't afford!", REFUSE);
        break;
    }
  });
}

void MarketScreen::_say(const std::string& text, Color color) {
  const eng::Vec2 vp = UILib::vp_size(this);
  // Starts 120 px left of the middle: a viewport 720 px wide gives x = 360 - 120 = 240.
  UILib::float_text(this, {vp.x * 0.5 - 120, 150}, text, color, 34);
}
