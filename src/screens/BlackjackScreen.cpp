/*
 * Builds the card table as a tree of named nodes, turns button presses into calls on the rules
 * object and redraws from what that object reports. Later code finds most nodes by name, so the
 * strings given in _enter_tree are keys that must stay in step with the lookups. A hand opens in
 * _deal, goes on through _hit, _double or _stand, and closes in _settle, where winnings are paid.
 * Each step changes the rules first and the nodes after. The status line and the enabled keys are
 * worked out again every frame from the rules and the wallet, so a change of gold made elsewhere
 * shows up by itself.
 */
#include "screens/BlackjackScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
const eng::Color FELT = eng::Color::hex("1f6b3a");
const eng::Color CREAM_CARD = eng::Color::hex("f7efdc");
const eng::Color CHIP_ON = eng::Color::hex("f5c93d");
const eng::Color CHIP_OFF = eng::Color::hex("6b628f");
const eng::Color WARN = eng::Color::hex("f07850");

// The format must hold exactly one %lld, because the argument is passed as long long; int totals
// widen on the way in. Text beyond 95 characters is cut.
std::string fmt(const char* f, long long a) {
  char buf[96];
  std::snprintf(buf, sizeof buf, f, a);
  return buf;
}
}  // namespace

// The rules keep a pointer to rng_, the same generator that tilts the cards and places the
// sparkles, so the two members must live together.
BlackjackScreen::BlackjackScreen(Game& g)
    : rng_(eng::global_rng().next_u64()), rules_(rng_), g_(g) {
  set_name("BlackjackScreen");
}

// The search covers the whole subtree, and a node of another type gives null.
eng::Button* BlackjackScreen::button(const char* name) const {
  return dynamic_cast<eng::Button*>(const_cast<BlackjackScreen*>(this)->find_child(name, true));
}
eng::Label* BlackjackScreen::label(const char* name) const {
  return dynamic_cast<eng::Label*>(const_cast<BlackjackScreen*>(this)->find_child(name, true));
}
eng::HBoxContainer* BlackjackScreen::_row(const char* name) const {
  return dynamic_cast<eng::HBoxContainer*>(
      const_cast<BlackjackScreen*>(this)->find_child(name, true));
}
// A missing label is skipped quietly, so callers need no check of their own.
void BlackjackScreen::_set_text(const char* name, const std::string& text) {
  if (eng::Label* l = label(name)) l->set_text(text);
}

// Nodes come first and the painting calls last, since _paint_chips, _sync_keys and _set_text can
// only reach nodes that already exist.
void BlackjackScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* scroll = add<eng::ScrollContainer>("Scroll");
  scroll->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  scroll->set_offsets(20, 12, -20, -12);
  UILib::style_scroll(scroll);
  auto* col = scroll->add<eng::VBoxContainer>("Column");
  col->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  col->set_separation(10);

  UILib::put(col, UILib::outline_label("CHEF'S BLACKJACK", 38, UILib::GOLD))->set_name("Title");
  auto status = UILib::outline_label("", 20);
  status->set_name("Status");
  UILib::put(col, std::move(status));

  // The two felt panels: the chef's side on top, the player's under it.
  for (const auto& [title, row, totals] : {std::tuple{"THE HOUSE CHEF", "DealerRow", "DealerTotal"},
                                           std::tuple{"YOU", "PlayerRow", "PlayerTotal"}}) {
    // The "Felt" suffix keeps the panel's name apart from the row inside it, which _row looks up
    // by the bare name.
    auto* panel = col->add<eng::PanelContainer>(std::string(row) + "Felt");
    panel->add_theme_stylebox_override("panel", UILib::chunky_style(FELT, 18, 5));
    auto* inner = panel->add<eng::VBoxContainer>("Inner");
    inner->set_separation(6);
    UILib::put(inner, UILib::outline_label(title, 22, UILib::GOLD));
    auto* cards = inner->add<eng::HBoxContainer>(row);
    cards->set_separation(8);
    cards->set_alignment(eng::BoxAlignment::Center);
    // Reserves the card height plus 8 px, 146 in all, while the row is empty, so the column does
    // not jump at the first deal.
    cards->set_custom_minimum_size({0, CARD_H + 8});
    // A dash stands in for the total until the first deal writes one.
    auto t = UILib::outline_label("\xE2\x80\x94", 24);
    t->set_name(totals);
    UILib::put(inner, std::move(t));
  }

  auto msg = UILib::outline_label(OPENING, 22);
  msg->set_name("Message");
  msg->set_autowrap_mode(eng::AutowrapMode::Word);
  UILib::put(col, std::move(msg));

  auto* chips = col->add<eng::HBoxContainer>("Chips");
  chips->set_separation(12);
  for (size_t i = 0; i < BlackjackRules::BETS.size(); ++i) {
    const int64_t amount = BlackjackRules::BETS[i];
    eng::Button* chip =
        UILib::put(chips, UILib::big_button(fmt("%lld gold", amount), CHIP_OFF, 22));
    chip->set_name("Chip" + std::to_string(amount));
    chip->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    chip->pressed.connect([this, amount] { _set_bet(amount); }, this);
    // Stored in BETS order, which _paint_chips relies on to pair a chip with its amount. The array
    // has three slots, so another bet needs a larger array too.
    chips_[i] = eng::NodeRef(chip);
  }
  eng::Button* deal = UILib::put(
      col, UILib::big_button("DEAL", eng::Color::hex("7ec96b"), 28, "assets/ui/ic_coin.svg"));
  deal->set_name("DealButton");
  deal->pressed.connect([this] { _deal(); }, this);

  auto* actions = col->add<eng::HBoxContainer>("Actions");
  actions->set_separation(12);
  for (const auto& [text, name, colour] :
       {std::tuple{"HIT", "HitButton", "5fd4e8"}, std::tuple{"STAND", "StandButton", "f07850"},
        std::tuple{"DOUBLE", "DoubleButton", "c88ae0"}}) {
    eng::Button* b = UILib::put(actions, UILib::big_button(text, eng::Color::hex(colour), 24));
    b->set_name(name);
    b->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  }
  // These lookups are used without a null check, so the names must match those set in the loop
  // above.
  button("HitButton")->pressed.connect([this] { _hit(); }, this);
  button("StandButton")->pressed.connect([this] { _stand(); }, this);
  button("DoubleButton")->pressed.connect([this] { _double(); }, this);

  // Fixed text that does not follow the rules or the daily limit, so a change there must be
  // repeated here. The odds are net of the stake: a bet of 50 returns 125 for a blackjack (75
  // gained) and 150 for five cards (100 gained).
  for (const char* line : {"Blackjack (Ace + a 10) pays 3:2 and a gem.",
                           "A five-card hand that stays under 22 pays double.", "10 hands a day."})
    UILib::put(col, UILib::outline_label(line, 18, UILib::CREAM));

  _paint_chips();
  _sync_keys();
  _set_text("Status", status_text());
  set_process(true);
}

void BlackjackScreen::_exit_tree() {
  // A hand left open is dropped: its bet and try stay spent and nothing is paid. The lock goes.
  Game* g = &g_;
  // Clears the lock only when it is this screen's own, leaving one held under another key in
  // place.
  if (g && g->minigame_active == KEY) g->minigame_active.clear();
  eng::Control::_exit_tree();
}

// The open hand is tested first because its try is already spent: during the last hand of the day
// no tries are left, yet the table must not read as closed. The figure shown is the stake, so a
// bet of 250 reads 500 after a double.
std::string BlackjackScreen::status_text() const {
  Game* g = &g_;
  if (!g) return "";
  char buf[160];
  if (rules_.in_hand()) {
    std::snprintf(buf, sizeof buf, "Hand %d  \xC2\xB7  bet %lldg  \xC2\xB7  win streak %d",
                  rules_.hand_no(), static_cast<long long>(rules_.stake()), rules_.streak());
  } else if (g->arcade_left(KEY) > 0) {
    std::snprintf(buf, sizeof buf, "Hands left today: %d  \xC2\xB7  your gold: %lld",
                  g->arcade_left(KEY), static_cast<long long>(g->coins));
  } else {
    std::snprintf(buf, sizeof buf, "Table closed \xE2\x80\x94 reopens in %s",
                  Game::fmt_cooldown(static_cast<double>(g->arcade_cooldown_left(KEY))).c_str());
  }
  return buf;
}

void BlackjackScreen::_process(double) {
  _set_text("Status", status_text());
  _sync_keys();
}

// The chips and DEAL vanish during a hand, while HIT, STAND and DOUBLE stay in place and are only
// disabled, which keeps their row steady.
void BlackjackScreen::_sync_keys() {
  Game* g = &g_;
  const bool in = rules_.in_hand();
  const int64_t coins = g ? g->coins : 0;
  if (auto* c = find_child("Chips", true)) dynamic_cast<eng::CanvasItem*>(c)->set_visible(!in);
  if (eng::Button* d = button("DealButton")) {
    d->set_visible(!in);
    // Compared with the chosen bet: with 200 gold the key is off at a bet of 250 and on again once
    // the 50 chip is picked.
    d->set_disabled(!g || g->arcade_left(KEY) <= 0 || coins < rules_.bet());
  }
  if (eng::Button* b = button("HitButton")) b->set_disabled(!in);
  if (eng::Button* b = button("StandButton")) b->set_disabled(!in);
  // A double costs one more bet, not the whole new stake, so bet() is the right amount to compare
  // with the wallet.
  if (eng::Button* b = button("DoubleButton"))
    b->set_disabled(!rules_.can_double() || coins < rules_.bet());
}

void BlackjackScreen::_paint_chips() {
  for (size_t i = 0; i < chips_.size(); ++i)
    if (auto* chip = dynamic_cast<eng::Button*>(chips_[i].get()))
      UILib::deepen(chip, BlackjackRules::BETS[i] == rules_.bet() ? CHIP_ON : CHIP_OFF);
}

// Only the chips are repainted here; the DEAL key, which depends on the bet as well, follows at
// the next _process.
void BlackjackScreen::_set_bet(int64_t amount) {
  if (rules_.in_hand()) return;
  rules_.set_bet(amount);
  _paint_chips();
}

// The checks run from the cheapest to the costliest: nothing is spent until the hand is known to
// be closed and the gold sufficient, then the try goes, then the bet, and only then do the rules
// deal.
void BlackjackScreen::_deal(std::vector<BlackjackRules::Card> stacked) {
  Game* g = &g_;
  if (!g || rules_.in_hand()) return;
  // Tested before arcade_use, otherwise a short wallet would cost a try and bring no hand.
  if (g->coins < rules_.bet()) {
    // The floor of 400 keeps the text at x = 80 or further right even while the screen has no
    // width yet.
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 120, 140}, "Not enough gold!", WARN);
    return;
  }
  if (!g->arcade_use(KEY)) return;  // no try: the key is disabled, so this stays silent
  // The bet leaves the wallet now; the settlement's save (or any later one) persists it.
  if (!g->pay(Bundle::of_coins(rules_.bet()), Persist::Dirty)) return;
  // Set only after the try and the bet have both gone through, so a refused deal leaves no lock
  // behind.
  g->minigame_active = KEY;
  dealt_once_ = true;
  rules_.deal(std::move(stacked));
  // Cards of the previous hand stay on view after its settlement and are removed here.
  for (const char* r : {"PlayerRow", "DealerRow"})
    if (eng::HBoxContainer* row = _row(r))
      for (auto& c : row->children()) c->queue_free();
  _set_text("Message", "Hit or stand?");
  const auto& p = rules_.player();
  const auto& d = rules_.dealer();
  // Follows the order in which the rules dealt, so the chef's second card is the hidden one.
  _deal_to(_row("PlayerRow"), p[0], false);
  _deal_to(_row("DealerRow"), d[0], false);
  _deal_to(_row("PlayerRow"), p[1], false);
  _deal_to(_row("DealerRow"), d[1], true);
  _set_text("PlayerTotal", fmt("You: %lld", BlackjackRules::total(p)));
  // Only the open card is counted: a king with a hidden seven reads "Chef: 10 + ?".
  _set_text("DealerTotal", fmt("Chef: %lld + ?", BlackjackRules::value(d[0])));
  _sync_keys();
  // A player's natural ends the hand with no key press. The chef's own natural is not looked for
  // here and comes out at the settlement.
  if (BlackjackRules::is_blackjack(p)) _settle();
}

void BlackjackScreen::_hit() {
  if (!rules_.in_hand()) return;
  const bool over = rules_.hit();
  // The rules have already added the card, so the last one in the hand is the one to show.
  _deal_to(_row("PlayerRow"), rules_.player().back(), false);
  _set_text("PlayerTotal", fmt("You: %lld", BlackjackRules::total(rules_.player())));
  _sync_keys();
  if (over) _settle();
}

// The payment comes before the draw, so when it fails the hand is unchanged and can still be
// played on.
void BlackjackScreen::_double() {
  Game* g = &g_;
  if (!g || !rules_.can_double() || g->coins < rules_.bet()) return;
  if (!g->pay(Bundle::of_coins(rules_.bet()), Persist::Dirty)) return;
  // The result can be ignored because can_double() was tested above.
  rules_.double_down();
  _deal_to(_row("PlayerRow"), rules_.player().back(), false);
  _set_text("PlayerTotal", fmt("You: %lld", BlackjackRules::total(rules_.player())));
  _settle();
}

void BlackjackScreen::_stand() {
  if (rules_.in_hand()) _settle();
}

// Runs once per hand, since it returns unless a hand is open. The rules settle first, and the
// reveal, payout, lock, save and panel all work from that result.
void BlackjackScreen::_settle() {
  Game* g = &g_;
  if (!g || !rules_.in_hand()) return;
  // The chef's extra cards are drawn inside this call, so the reveal has to come after it.
  last_ = rules_.settle();
  _sync_keys();
  _reveal_dealer();
  const auto& r = last_;
  const eng::Color colour = BlackjackRules::colour_of(r.outcome);
  // A push pays back exactly the stake, so it records no score and throws no sparkles, but it
  // still passes through the payout below.
  if (r.won()) {
    g->record_score(KEY, r.streak);
    // At least 80, so the range starting at 40 is not reversed on a screen without a width.
    const double w = std::max(80.0, size().x - 40);
    for (int i = 0; i < 10; ++i)
      UILib::spawn_sparkle(this, {rng_.randf_range(40, w), rng_.randf_range(120, 420)}, colour);
  }
  // Winnings go straight into the wallet: a returned stake is not gold earned, so nothing here
  // counts towards the earned-gold tallies. The save below writes them with the cleared lock.
  if (r.payout > 0) {
    // The payout is capped before the addition, which keeps the sum from overflowing, and the new
    // balance is capped again after it.
    g->coins = std::min(g->coins + std::min(r.payout, Game::CURRENCY_CAP), Game::CURRENCY_CAP);
    g->state_changed.emit();
  }
  if (r.gems > 0) g->gems = std::min(g->gems + r.gems, Game::CURRENCY_CAP);
  if (g->minigame_active == KEY) g->minigame_active.clear();
  g->save_game();

  const char* title = BlackjackRules::title_of(r.outcome);
  _set_text("Message", title);
  char vs[64];
  std::snprintf(vs, sizeof vs, "You: %d   \xC2\xB7   Chef: %d", r.player_total, r.dealer_total);
  std::vector<std::string> lines{vs};
  lines.push_back(r.payout > 0 ? fmt("Won %lld gold", r.payout) : fmt("Lost %lld gold", r.stake));
  lines.push_back(fmt("Win streak: %lld", r.streak));
  if (r.gems > 0) lines.push_back(fmt("+%lld gem", r.gems));
  UILib::show_rewards(this, title, lines, colour);
}

// A hidden card gets its own node name and no rank or suit child; its value is ignored.
std::unique_ptr<eng::Control> BlackjackScreen::_card_node(const BlackjackRules::Card& card,
                                                          bool face_down) {
  auto panel = std::make_unique<eng::PanelContainer>("Card");
  panel->set_custom_minimum_size({CARD_W, CARD_H});
  panel->set_mouse_filter(eng::MouseFilter::Ignore);
  if (face_down) {
    panel->set_name("CardBack");
    panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::WOOD, 12, 4));
    auto* pot = panel->add<eng::TextureRect>("Pot");
    pot->set_texture(UILib::pot_tex());
    pot->set_expand_mode(eng::ExpandMode::IgnoreSize);
    pot->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    pot->set_modulate({1, 1, 1, 0.75f});
    return panel;
  }
  // The indices are not range-checked, so stacked cards must use suits 0 to 3 and ranks 0 to 12.
  const auto& suit = BlackjackRules::SUITS[static_cast<size_t>(card.suit)];
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(CREAM_CARD, 12, 4));
  auto* v = panel->add<eng::VBoxContainer>("Face");
  v->set_separation(0);
  auto rank = UILib::outline_label(BlackjackRules::RANKS[static_cast<size_t>(card.rank)], 27,
                                   UILib::darkened(suit.color, 0.35));
  rank->set_name("Rank");
  rank->add_theme_constant_override("outline_size", 5);
  UILib::put(v, std::move(rank));
  auto* art = v->add<eng::TextureRect>("Suit");
  Game* g = &g_;
  art->set_texture(g ? g->art_tex(suit.id) : nullptr);
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_custom_minimum_size({0, 0.52 * CARD_H});
  art->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  return panel;
}

void BlackjackScreen::_deal_to(eng::HBoxContainer* row, const BlackjackRules::Card& card,
                               bool face_down) {
  if (!row) return;
  eng::Control* c = UILib::put(row, _card_node(card, face_down));
  // Puts the pivot at the middle, (48, 69), so the tilt turns the card in place and not about a
  // corner.
  c->set_pivot_offset({CARD_W / 2, CARD_H / 2});
  c->set_rotation(rng_.randf_range(-0.5, 0.5));
  c->set_modulate({1, 1, 1, 0});
  if (eng::SceneTree* t = tree()) {
    auto tw = t->create_tween(c);
    tw->tween_property(c, "modulate:a", 1.0, 0.12);
    // Runs alongside the fade: the card is opaque after 0.12 s and still swinging until 0.22 s,
    // going slightly past upright before it rests.
    tw->parallel()
        .tween_property(c, "rotation", 0.0, 0.22)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
  }
  g_.sfx("boing", -8.0, rng_.randf_range(1.1, 1.3));
}

// Rebuilds the whole row from the rules instead of turning the hidden card over, so cards the chef
// drew during the settlement appear in the same pass.
void BlackjackScreen::_reveal_dealer() {
  eng::HBoxContainer* row = _row("DealerRow");
  if (row)
    for (auto& c : row->children()) c->queue_free();
  for (const auto& c : rules_.dealer()) _deal_to(row, c, false);
  _set_text("DealerTotal", fmt("Chef: %lld", BlackjackRules::total(rules_.dealer())));
}
