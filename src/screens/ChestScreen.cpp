/*
 * Sells one chest opening at a time and shows its outcome as a sliding strip of cards. _open has
 * the game settle everything first, then builds the strip with the drawn tier at a fixed index;
 * the next _process starts the slide, and a tween callback ends in _show_result. The flag
 * `spinning` spans that whole path: it blocks a second opening and decides whether a frame updates
 * the button or the sparkles. New-card reveals are held from the opening until the result or until
 * the screen leaves the tree, whichever comes first.
 */
#include "screens/ChestScreen.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
constexpr double PIN_W = 6;         // the pin's bar, px wide
constexpr double PIN_DIAMOND = 20;  // the pin's diamond, a square of this side turned 45 degrees
}  // namespace

// ----- Pure helpers -------------------------------------------------------------------------

std::string ChestScreen::_capitalised(const std::string& name) {
  std::string out = name;
  bool start = true;
  for (char& c : out) {
    // The cast matters: isalpha and its kin are undefined for negative values, which a plain char
    // can hold for bytes of UTF-8 text.
    auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
      c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
      start = false;
    } else {
      // Only a space or a hyphen opens a new word. Other characters, such as an apostrophe or a
      // digit, clear the flag, so "CHEF'S X-LARGE" becomes "Chef's X-Large".
      start = c == ' ' || c == '-';
    }
  }
  return out;
}

std::string ChestScreen::_odds_text(const content::Table<content::ChestTierRec>& tiers) {
  std::string s = "Odds:";
  for (const auto& row : tiers) {
    char buf[96];
    // The weight is printed as it stands, without dividing by the sum of the weights. A name too
    // long for the buffer is cut.
    std::snprintf(buf, sizeof buf, "  %s %d%%", _capitalised(row.rec.name).c_str(), row.rec.w);
    s += buf;
  }
  // The two escaped bytes are a middle dot in UTF-8. The space after them also ends the escape,
  // which would otherwise take in a following hex digit.
  s += "\nSS food ONLY from Super Souvlaki chests \xC2\xB7 +1 chest & key hourly!";
  return s;
}

double ChestScreen::_strip_target(double clip_w) {
  // The winner's middle lies 52 * 150 + 70 = 7870 px along the strip. For an area 700 px wide the
  // pin is at 350, so the strip's left edge must come to rest at 350 - 7870 = -7520.
  return clip_w / 2 - (WIN_INDEX * CARD_STEP + CARD_W / 2);
}

// The reverse of _strip_target. With strip_x = -7520 and a width of 700 the pin is 7870 px along;
// 7870 / 150 gives card 52, and the 70 px left over are within its 140 px. At 7945 px the
// remainder is 145, which is in the gap, so the answer is -1. A strip still waiting at the right
// edge gives a negative distance and also -1.
int ChestScreen::_card_under_pin(double strip_x, double clip_w) {
  const double along = clip_w / 2 - strip_x;  // the pin's place on the strip, px
  if (along < 0) return -1;
  const auto i = static_cast<int>(std::floor(along / CARD_STEP));
  if (i >= STRIP_CARDS || along - i * CARD_STEP > CARD_W) return -1;
  return i;
}

// ----- The tier card ------------------------------------------------------------------------

std::unique_ptr<eng::PanelContainer> ChestScreen::tier_card(const content::ChestTierRec& t) {
  auto card = std::make_unique<eng::PanelContainer>("TierCard");
  std::shared_ptr<eng::StyleBoxFlat> face =
      UILib::chunky_style(UILib::darkened(t.color, 0.45), 14, 9);
  face->set_content_margin_all(6);
  card->add_theme_stylebox_override("panel", face);
  card->set_custom_minimum_size({CARD_W, CARD_H});
  card->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* col = card->add<eng::VBoxContainer>("Col");
  col->set_separation(2);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* art = col->add<eng::TextureRect>("Art");
  art->set_texture(UILib::ui_tex(t.art));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  // Only the height is demanded; the width of 0 lets the picture follow the card, and IgnoreSize
  // keeps the texture's own size from stretching it.
  art->set_custom_minimum_size({0, 104});
  art->set_mouse_filter(eng::MouseFilter::Ignore);
  eng::Label* name = UILib::put(col, UILib::outline_label(t.name, 13, t.color));
  name->set_name("Name");
  name->set_autowrap_mode(eng::AutowrapMode::Word);
  name->set_mouse_filter(eng::MouseFilter::Ignore);
  return card;
}

// ----- Building -----------------------------------------------------------------------------

eng::HBoxContainer* ChestScreen::strip() const {
  return strip_.get();
}

void ChestScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  set_v_size_flags(eng::SIZE_EXPAND_FILL);
  set_process(true);
  // The column marks a screen that is already built, so coming back into the tree does not add
  // everything twice.
  if (!find_child("Column")) _build();
}

void ChestScreen::_exit_tree() {
  // A strip that never stopped still lets its new cards be revealed (the prize is granted).
  _release_reveals();
}

void ChestScreen::_build() {
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(12);
  // 1. Title and help.
  UILib::put(col, UILib::outline_label("Food Chests", 40, UILib::GOLD))->set_name("Title");
  UILib::help_button(this, "CHESTS",
                     {"Every open costs 1 chest + 1 key.", "The wheel decides the tier -",
                      "rarer tiers hold better food.", "SUPER SOUVLAKI chests are the ONLY",
                      "source of SS dishes!"});
  // 2. The counts.
  hud_ = UILib::put(col, UILib::outline_label("", 26));
  hud_->set_name("Hud");
  // 3. The strip area with the pin over it.
  auto* clip = col->add<eng::Control>("StripClip");
  clip->set_custom_minimum_size({0, STRIP_H});
  clip->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // The strip is 60 * 150 - 10 = 8990 px long, so the area has to cut off whatever lies outside
  // it.
  clip->set_clip_contents(true);
  clip->set_mouse_filter(eng::MouseFilter::Ignore);
  strip_clip_ = clip;
  auto* backdrop = clip->add<eng::ColorRect>("Backdrop", eng::Color{0.08f, 0.06f, 0.14f, 0.55f});
  backdrop->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  backdrop->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* pin = clip->add<eng::Control>("Pin");
  pin->set_anchors_preset(eng::PRESET_CENTER_TOP);
  // Offsets of equal size around the centre anchor keep the pin's middle at half the area's width,
  // the same point that _strip_target and _card_under_pin reckon with. Move one and the others
  // must follow.
  pin->set_offsets(-PIN_DIAMOND / 2, 0, PIN_DIAMOND / 2, STRIP_H);
  pin->set_mouse_filter(eng::MouseFilter::Ignore);
  pin->set_z_index(2);
  auto* bar = pin->add<eng::ColorRect>("Bar", UILib::GOLD);
  bar->set_position({(PIN_DIAMOND - PIN_W) / 2, 0});
  bar->set_size({PIN_W, STRIP_H});
  bar->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* diamond = pin->add<eng::ColorRect>("Diamond", UILib::GOLD);
  diamond->set_size({PIN_DIAMOND, PIN_DIAMOND});
  // Turned about its middle, the 20 px square reaches about 14 px up and down. With its middle at
  // y = 14 the upper tip just touches the top of the area.
  diamond->set_position({0, 4});
  diamond->set_pivot_offset({PIN_DIAMOND / 2, PIN_DIAMOND / 2});
  diamond->set_rotation(M_PI / 4);
  diamond->set_mouse_filter(eng::MouseFilter::Ignore);
  marker_ = pin;
  // 4. The result line and the OPEN key.
  result_label_ = UILib::put(col, UILib::outline_label("Open a chest to spin!", 26));
  result_label_->set_name("Result");
  result_label_->set_autowrap_mode(eng::AutowrapMode::Word);
  std::unique_ptr<eng::Button> open =
      UILib::big_button("OPEN CHEST (1 chest + 1 key)", UILib::GOLD, 28, "assets/ui/ic_key.svg");
  open->set_name("OpenButton");
  open->pressed.connect([this] { _open(); }, this);
  open_btn_ = UILib::put(col, std::move(open));
  // 5. The odds, then room to spare.
  eng::Label* odds = UILib::put(col, UILib::outline_label(_odds_text(Game::CHEST_TIERS), 18));
  odds->set_name("Odds");
  odds->set_autowrap_mode(eng::AutowrapMode::Word);
  col->add<eng::Control>("Filler")->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // Fills in the counts and the button's state now, so the first picture does not show an empty
  // line.
  _process(0);
}

void ChestScreen::_refresh_hud() {
  Game* g = &g_;
  eng::Label* hud = hud_.get();
  if (!g || !hud) return;
  char buf[96];
  std::snprintf(buf, sizeof buf, "Chests: %lld   \xC2\xB7   Keys: %lld",
                static_cast<long long>(g->chests), static_cast<long long>(g->keys));
  hud->set_text(buf);
}

// ----- Every frame --------------------------------------------------------------------------

void ChestScreen::_process(double delta) {
  Game* g = &g_;
  if (!g) return;
  _refresh_hud();
  if (!spinning) {
    // Checked every frame, so the button follows the counts even when something other than this
    // screen changes them.
    if (eng::Button* b = open_btn_.get()) b->set_disabled(g->chests <= 0 || g->keys <= 0);
    return;
  }
  // The frame after the opening: the strip area has its width, the strip can start.
  if (start_pending_) {
    // Cleared before the call, so the strip is started once per opening.
    start_pending_ = false;
    _start_spin();
  }
  sparkle_t -= delta;
  eng::Control* clip = strip_clip_.get();
  // Adds one sparkle per 0.05 s whatever the frame rate. A frame of 0.12 s starting from 0 goes to
  // -0.12, then -0.07, -0.02 and 0.03, which makes three sparkles, and the remainder carries over.
  while (clip && sparkle_t <= 0) {
    sparkle_t += 0.05;
    // Turns the area's place into this screen's own coordinates, which the sparkles added to the
    // screen need.
    eng::Vec2 at = clip->global_position() - global_position();
    at += {clip->size().x / 2, eng::global_rng().randf_range(10, 170)};
    UILib::spawn_sparkle(this, at, UILib::GOLD);
  }
}

// ----- Opening ------------------------------------------------------------------------------

void ChestScreen::_open() {
  Game* g = &g_;
  eng::Control* clip = strip_clip_.get();
  // The button is disabled in these cases too, but _open is public and can be called without it.
  // The counts are tested before chest_open, so a refused call changes nothing.
  if (spinning || !g || !clip || g->chests <= 0 || g->keys <= 0) return;
  // One step in the singleton: pay, draw, grant, save. The strip below only shows it.
  Game::ChestOpening op = g->chest_open();
  // A failed opening leaves before `spinning` is set, so the screen stays ready and the last strip
  // remains in view.
  if (!op.ok || !op.tier) return;
  winner_ = op.tier;
  message_ = op.message;
  held_ = g->reveals_hold(op.new_cards);  // the new-card reveal waits for the strip to stop
  spinning = true;
  sparkle_t = 0;
  if (eng::Button* b = open_btn_.get()) b->set_disabled(true);
  _refresh_hud();  // the counts drop at once
  // A new strip in place of the last one, under the pin.
  if (eng::HBoxContainer* old = strip_.get()) old->queue_free();
  auto row = std::make_unique<eng::HBoxContainer>("Strip");
  row->set_separation(static_cast<int>(CARD_GAP));
  row->set_mouse_filter(eng::MouseFilter::Ignore);
  for (int i = 0; i < STRIP_CARDS; ++i) {
    // The filler cards follow the tiers' odds but are drawn for show only.
    const content::ChestTierRec& t = i == WIN_INDEX ? *winner_ : g->chest_tier_roll();
    std::unique_ptr<eng::PanelContainer> card = tier_card(t);
    card->set_name(i == WIN_INDEX ? "Winner" : "Card");
    row->add_child(std::move(card));
  }
  // Index 1 puts the strip right after the backdrop and before the pin among the area's children.
  eng::HBoxContainer* s = static_cast<eng::HBoxContainer*>(clip->add_child(std::move(row), 1));
  s->set_position({clip->size().x, (STRIP_H - CARD_H) / 2});
  s->hide();  // shown when it starts to move, next frame
  strip_ = s;
  // At most 35 px either way on a card whose half width is 70, so the pin rests between 35 and 105
  // px across the winner and can reach neither its edge nor a neighbour.
  offset_ = eng::global_rng().randf_range(-JITTER_PX, JITTER_PX);
  start_pending_ = true;
}

void ChestScreen::_start_spin() {
  eng::HBoxContainer* s = strip_.get();
  eng::Control* clip = strip_clip_.get();
  // With nothing to animate the result is shown straight away. Otherwise `spinning` would stay
  // set, the button would stay disabled and the held reveals would wait on.
  if (!s || !clip || !tree()) {
    _show_result();
    return;
  }
  // The width is read again here because the area may not have been laid out when _open placed the
  // strip.
  const double w = clip->size().x;
  s->set_position({w, (STRIP_H - CARD_H) / 2});
  s->show();
  // The slide, the pause and the result ride on the strip: they end with it and this screen.
  auto tw = tree()->create_tween(s);
  // Quint with ease out starts fast and spends most of its time slowing down. The result follows
  // 5.6 + 0.4 = 6.0 s after the start.
  tw->tween_property(s, "position:x", _strip_target(w) + offset_, SPIN_S)
      .trans(eng::Trans::Quint)
      .ease(eng::Ease::Out);
  tw->tween_interval(SETTLE_S);
  tw->tween_callback([ref = eng::Ref<ChestScreen>(this)] {
    if (ChestScreen* me = ref.get()) me->_show_result();
  });
}

void ChestScreen::_show_result() {
  // Lets the result through once per opening.
  if (!spinning) return;
  spinning = false;
  // Comes before the test of winner_, so the reveals are let go even when there is no tier to
  // show.
  _release_reveals();
  if (!winner_) return;
  const content::ChestTierRec& t = *winner_;
  if (eng::Label* r = result_label_.get()) r->set_text(t.name + ": " + message_);
  // Falls back on the window's size while this screen has no width of its own.
  const eng::Vec2 vp = size().x > 0 ? size() : UILib::vp_size(this);
  UILib::float_text(this, {vp.x / 2 - 160, 90}, message_, t.color, 30);
  if (eng::Control* clip = strip_clip_.get()) {
    eng::Vec2 base = clip->global_position() - global_position();
    for (int i = 0; i < 14; ++i)
      UILib::spawn_sparkle(
          this, base + eng::Vec2{clip->size().x / 2, eng::global_rng().randf_range(20, 160)},
          t.color);
  }
  g_.sfx("chime");
}

void ChestScreen::_release_reveals() {
  // Both the result and leaving the tree come here. Clearing the list after the release means the
  // same cards are not released twice.
  if (held_.empty()) return;
  g_.reveals_release(held_);
  held_.clear();
}
