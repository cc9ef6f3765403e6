/*
 * Runs a three-reel chest draw from key press to prize panel. `_roll` asks `frame_` for a try,
 * draws `finals_` and starts one tween per reel; each tween ends in `_reel_stopped`, and the last
 * stop calls `_finish`, which pays out. `rolling_` switches between two modes: while it is set, a
 * further press is ignored and `_process` throws sparkles; otherwise `_process` keeps the status
 * line and the key up to date. Nodes are held as `NodeRef` handles and looked up at each use, so
 * callers must allow for null.
 */
#include "screens/JackpotScreen.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/ChestScreen.h"
#include "ui/UILib.h"

namespace {
constexpr const char* OPENING_LINE =
    "2 of 3 win!  \xC2\xB7  three chests roll, the matching pair takes it";
// `_confetti` picks a colour by `i % 5`, so that number has to change along with the length of
// this list.
const eng::Color CONFETTI[] = {UILib::GOLD, eng::Color::hex("f26d8d"), eng::Color::hex("7ec96b"),
                               eng::Color::hex("6db9e8"), eng::Color::hex("c88ae0")};

// Joins the names as "Rolled: A · B · C"; the bytes C2 B7 are the middle dot in UTF-8. The
// pointers are followed unchecked, so `_finish` rejects null entries before it calls this.
std::string roll_line(const std::vector<const JackpotScreen::Tier*>& t) {
  std::string s = "Rolled: ";
  for (size_t i = 0; i < t.size(); ++i) s += (i ? " \xC2\xB7 " : "") + t[i]->name;
  return s;
}
}  // namespace

// Counts each id as it comes by and keeps the highest count. For ids A, B, A the counts run 1, 1,
// 2 and the result is 2; null entries are skipped.
int JackpotScreen::match_count(const std::vector<const Tier*>& tiers) {
  std::map<std::string, int> n;
  int best = 0;
  for (const Tier* t : tiers)
    if (t) best = std::max(best, ++n[t->id]);
  return best;
}

JackpotScreen::Outcome JackpotScreen::outcome(const std::vector<const Tier*>& tiers) {
  int m = match_count(tiers);
  return m >= 3 ? Outcome::Triple : m == 2 ? Outcome::Pair : Outcome::None;
}

const JackpotScreen::Tier* JackpotScreen::_pick_winner(const std::vector<const Tier*>& tiers) {
  for (const Tier* t : tiers) {
    if (!t) continue;
    int n = 0;
    // The comparison adds 0 or 1, and a null `u` adds 0. With ids A, B, B the first round counts
    // one A and moves on; the second counts two and returns the middle result.
    for (const Tier* u : tiers) n += u && u->id == t->id;
    if (n >= 2) return t;
  }
  return nullptr;
}

int JackpotScreen::_tier_index(const Tier& tier) {
  return std::max(0, Game::CHEST_TIERS.index_of(tier.id));
}

std::unique_ptr<eng::Control> JackpotScreen::ChestScreen_tier_card(const Tier& tier) {
  return ChestScreen::tier_card(tier);
}

eng::Control* JackpotScreen::column(int i) const {
  return i >= 0 && i < REELS ? dynamic_cast<eng::Control*>(columns_[static_cast<size_t>(i)].get())
                             : nullptr;
}
eng::Label* JackpotScreen::status() const {
  return dynamic_cast<eng::Label*>(status_.get());
}
eng::Label* JackpotScreen::result_line() const {
  return dynamic_cast<eng::Label*>(result_.get());
}
eng::Button* JackpotScreen::roll_key() const {
  return dynamic_cast<eng::Button*>(key_.get());
}

void JackpotScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(24, 12, -24, -12);
  col->set_separation(12);
  UILib::put(col, UILib::outline_label("JACKPOT!", 44, UILib::GOLD))->set_name("Title");
  auto* st = UILib::put(col, UILib::outline_label("", 22, UILib::GOLD));
  st->set_name("Status");
  status_ = eng::NodeRef(st);

  auto* center = col->add<eng::CenterContainer>("ReelsCenter");
  auto* row = center->add<eng::HBoxContainer>("Reels");
  row->set_separation(14);
  for (int i = 0; i < REELS; ++i) {
    auto* frame = row->add<eng::PanelContainer>("Reel" + std::to_string(i));
    frame->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 16, 5));
    frame->set_custom_minimum_size({160, 200});
    auto* inner = frame->add<eng::CenterContainer>("Center");
    auto* win = inner->add<eng::Control>("Window");
    win->set_custom_minimum_size({WINDOW_W, WINDOW_H});
    // The strip is many cards tall, so clipping is what limits the view to about one card.
    win->set_clip_contents(true);
    win->set_mouse_filter(eng::MouseFilter::Ignore);
    windows_[static_cast<size_t>(i)] = eng::NodeRef(win);
  }

  auto* res = UILib::put(col, UILib::outline_label(OPENING_LINE, 20));
  res->set_name("Result");
  res->set_autowrap_mode(eng::AutowrapMode::Word);
  result_ = eng::NodeRef(res);

  eng::Button* key = UILib::put(
      col, UILib::big_button("ROLL THE JACKPOT  (free \xC2\xB7 3/day)", UILib::GOLD, 26));
  key->set_name("RollButton");
  key->set_icon(UILib::ui_tex("assets/ui/ic_chest2.svg"));
  key->pressed.connect([this] { _roll(); }, this);
  key_ = eng::NodeRef(key);

  UILib::put(col,
             UILib::outline_label("Odds boosted +50% toward Epic, Ultra, Super Legendary", 16));
  UILib::put(col, UILib::outline_label("and SUPER SOUVLAKI (the only source of SS food!)", 16));
  // Fills the empty status text and sets the key at once, without waiting for the first
  // `_process`.
  _follow_tries();
  set_process(true);
}

void JackpotScreen::_exit_tree() {
  // Leaving mid-spin: the drawn result is never granted; the try stays spent.
  frame_.release();
  eng::Control::_exit_tree();
}

void JackpotScreen::_follow_tries() {
  Game* g = &g_;
  if (!g) return;
  // The count is read afresh on each call, and `_process` calls this in every idle frame. That is
  // how the countdown runs and how the key opens again by itself once tries are left.
  const int left = g->arcade_left("jackpot");
  if (eng::Label* s = status()) {
    char buf[96];
    if (left > 0)
      std::snprintf(buf, sizeof buf, "Tries today: %d/%d", left, Game::arcade_tries("jackpot"));
    else
      std::snprintf(
          buf, sizeof buf, "Jackpot spent! Next roll in %s",
          Game::fmt_cooldown(static_cast<double>(g->arcade_cooldown_left("jackpot"))).c_str());
    s->set_text(buf);
  }
  if (eng::Button* k = roll_key()) k->set_disabled(left <= 0);
}

void JackpotScreen::_process(double delta) {
  if (!rolling_) {
    _follow_tries();
    return;
  }
  sparkle_t_ -= delta;
  if (sparkle_t_ > 0) return;
  // Adding the interval instead of resetting the timer carries the overshoot forward. With 0.016 s
  // frames, a timer at 0 drops to -0.016, fires and becomes 0.044; it fires again three frames
  // later at -0.004.
  sparkle_t_ += SPARKLE_EVERY;
  auto& rng = eng::global_rng();
  for (const eng::NodeRef& w : windows_)
    if (eng::Node* n = w.get())
      UILib::spawn_sparkle(n, {rng.randf_range(20, 140), rng.randf_range(10, 180)}, UILib::GOLD);
}

void JackpotScreen::_roll() {
  Game* g = &g_;
  eng::SceneTree* t = tree();
  // Testing `rolling_` before `begin` keeps a second press from spending another try.
  if (rolling_ || !g || !t) return;
  if (!frame_.begin(true, /*quiet=*/true)) return;  // refused: nothing at all
  rolling_ = true;
  stopped_ = 0;
  sparkle_t_ = 0;
  if (eng::Button* k = roll_key()) k->set_disabled(true);
  if (eng::Label* r = result_line()) r->set_text("Rolling...");
  // The results first; the reels only show them.
  finals_.clear();
  // Addresses are stored here, so the records that `chest_tier_roll` refers to must outlive the
  // spin.
  for (int i = 0; i < REELS; ++i) finals_.push_back(&g->chest_tier_roll(LUCK));
  for (int i = 0; i < REELS; ++i) {
    auto* win = dynamic_cast<eng::Control*>(windows_[static_cast<size_t>(i)].get());
    if (!win) continue;
    if (eng::Node* old = columns_[static_cast<size_t>(i)].get()) old->queue_free();
    auto* colm = win->add<eng::VBoxContainer>("Strip");
    colm->set_separation(10);
    colm->set_position({0, 0});
    const int n = reel_cards(i);
    for (int k = 0; k < n; ++k) {
      // Filler cards are fresh rolls that the payout does not depend on; the last place shows the
      // drawn result. For reel 0 with its 14 cards that is k = 13.
      const Tier& tier = k == n - 1 ? *finals_[static_cast<size_t>(i)] : g->chest_tier_roll(LUCK);
      colm->add_child(ChestScreen_tier_card(tier));
    }
    columns_[static_cast<size_t>(i)] = eng::NodeRef(colm);
    auto tw = t->create_tween(colm);
    // For reel 0 the result card's top lies at 13 * 175 = 2275 px in the strip, which moves to
    // -2270 and so leaves the card 5 px below the window's top. Reels 1 and 2 rest at -2970 and
    // -3670.
    tw->tween_property(colm, "position:y", rest_offset(i), stop_time(i))
        .trans(eng::Trans::Quint)
        .ease(eng::Ease::Out);
    tw->tween_callback([this, i] { _reel_stopped(i); });
  }
}

void JackpotScreen::_reel_stopped(int i) {
  if (!rolling_) return;
  ++stopped_;
  auto& rng = eng::global_rng();
  const Tier* tier = finals_[static_cast<size_t>(i)];
  if (eng::Node* w = windows_[static_cast<size_t>(i)].get())
    for (int k = 0; k < 8; ++k)
      UILib::spawn_sparkle(w, {rng.randf_range(20, 140), rng.randf_range(20, 180)}, tier->color);
  // Stops are counted rather than testing for the last reel, so the payout waits until three have
  // come to rest.
  if (stopped_ >= REELS) _finish(finals_);
}

void JackpotScreen::_finish(const std::vector<const Tier*>& finals) {
  Game* g = &g_;
  // Cleared before the checks, so the early returns below also leave the screen ready for another
  // roll.
  rolling_ = false;
  // A wrong count or a null entry pays nothing, but `release` must still run, or the navigation
  // lock would stay held.
  if (!g || finals.size() != static_cast<size_t>(REELS)) {
    frame_.release();
    return;
  }
  for (const Tier* t : finals)
    if (!t) return frame_.release();
  const std::string rolled = roll_line(finals);
  eng::Label* res = result_line();
  switch (outcome(finals)) {
    case Outcome::Triple: {
      const Tier& t = *finals[0];
      // The tier's prize is granted once, not three times; the gems travel in the bundle. The
      // "+1000 GEMS!" line is plain text and has to be kept in step with `TRIPLE_GEMS`. A tier at
      // index 2 scores 12.
      const std::string prize = g->chest_tier_grant(t);
      if (res) res->set_text("SUPER JACKPOT!!!  3x " + t.name);
      frame_.finish("\xE2\x98\x85 SUPER JACKPOT! \xE2\x98\x85",
                    {rolled, "THREE OF A KIND: " + t.name, prize, "+1000 GEMS!"},
                    Bundle{.gems = TRIPLE_GEMS}, _tier_index(t) + 10, UILib::GOLD, false);
      _confetti(180, 6.0);
      break;
    }
    case Outcome::Pair: {
      // `Outcome::Pair` means that some id occurs twice, so `_pick_winner` cannot return null
      // here.
      const Tier& t = *_pick_winner(finals);
      const std::string prize = g->chest_tier_grant(t);
      if (res) res->set_text(t.name + " WINS: " + prize);
      frame_.finish("JACKPOT: " + t.name + "!", {rolled, "2 of 3 matched: " + t.name, prize},
                    Bundle{}, _tier_index(t) + 1, t.color, false);
      _confetti(70, 3.0);
      break;
    }
    case Outcome::None:
      if (res) res->set_text("All three different - no pair, no prize.");
      // Score 0 never raises the best: three different tiers record nothing.
      frame_.finish("SO CLOSE!", {rolled, "No two chests matched.", "Consolation: +100 gold"},
                    Bundle::of_coins(CONSOLATION_GOLD), 0, MinigameFrame::WARN, false);
      break;
  }
  _follow_tries();
}

void JackpotScreen::_confetti(int count, double life) {
  eng::SceneTree* t = tree();
  if (!t) return;
  auto& rng = eng::global_rng();
  const eng::Vec2 sz = size();
  for (int i = 0; i < count; ++i) {
    auto* p = add<eng::ColorRect>("Confetti", CONFETTI[i % 5]);
    p->set_mouse_filter(eng::MouseFilter::Ignore);
    p->set_z_index(50);
    p->set_size({rng.randf_range(8, 18), rng.randf_range(8, 18)});
    p->set_rotation(rng.randf_range(0, 6.283));
    p->set_position({rng.randf_range(0, std::max(80.0, sz.x)), rng.randf_range(-140, -10)});
    // Each piece takes 60 to 100 percent of `life` to fall: 3.6 to 6 s after a triple, 1.8 to 3 s
    // after a pair.
    const double fall = life * rng.randf_range(0.6, 1.0);
    auto tw = t->create_tween(p);
    tw->set_parallel(true);
    tw->tween_property(p, "position:y", sz.y + 60, fall)
        .trans(eng::Trans::Sine)
        .ease(eng::Ease::InOut);
    tw->tween_property(p, "position:x", rng.randf_range(-90, 90), fall).relative();
    tw->tween_property(p, "rotation", rng.randf_range(-9, 9), fall).relative();
    tw->tween_property(p, "modulate:a", 0.0, fall).delay(0.55 * fall);
    // Leaving parallel mode makes the callback wait for the tweens above; run alongside them, it
    // would free the piece at the start.
    tw->set_parallel(false);
    tw->tween_callback([ref = eng::NodeRef(p)] {
      if (eng::Node* n = ref.get()) n->queue_free();
    });
  }
}
