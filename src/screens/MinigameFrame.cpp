/*
 * Runs one arcade try from the spent attempt to the payout, with a small state machine of idle,
 * starting and running. `begin` takes the navigation lock and sets the clock, `tick` counts it
 * down while running, and `finish`, `time_out` or `release` returns the frame to idle through
 * `_stop`. The lock in `Game` holds just a key, so static counters shared by the frames record
 * which claim took it last. Money and records stay with `Game`; the frame only calls it.
 */
#include "screens/MinigameFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "ui/UILib.h"

uint64_t MinigameFrame::lock_token_ = 0;
uint64_t MinigameFrame::next_token_ = 0;

MinigameFrame::MinigameFrame(Game& g, eng::Control* host, std::string key, double base_time,
                             std::string busy_text)
    : g_(g),
      host_(host),
      key_(std::move(key)),
      base_(base_time),
      busy_text_(std::move(busy_text)) {}

eng::VBoxContainer* MinigameFrame::build_column(const std::string& title, int title_size) {
  auto* col = host_->add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(24, 12, -24, -12);
  col->set_separation(10);
  eng::Label* t = UILib::put(col, UILib::outline_label(title, title_size, UILib::GOLD));
  t->set_name("Title");
  return col;
}

std::string MinigameFrame::tries_text() const {
  Game* g = &g_;
  return "tries today: " + std::to_string(g ? g->arcade_left(key_) : 0) + "/3";
}

std::unique_ptr<eng::Label> MinigameFrame::make_tries_label(int size) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "\xE2\x8F\xB1 %llds \xC2\xB7 ",
                static_cast<long long>(std::llround(base_)));
  std::unique_ptr<eng::Label> l = UILib::outline_label(buf + tries_text(), size, UILib::GOLD);
  l->set_name("TimerLabel");
  label_ = eng::NodeRef(l.get());
  return l;
}

eng::Label* MinigameFrame::timer_label() const {
  return dynamic_cast<eng::Label*>(label_.get());
}

std::string MinigameFrame::no_tries_text(Game* g, const std::string& key) {
  std::string cd = g ? Game::fmt_cooldown(static_cast<double>(g->arcade_cooldown_left(key))) : "";
  return "No tries left today! (" + cd + ")!";
}

void MinigameFrame::say(const std::string& text) const {
  if (!UILib::_alive(host_)) return;
  // The floor of 400 keeps the text from sliding far off to the left on a narrow or unsized host:
  // x is then no less than -30.
  double w = std::max(host_->size().x, 400.0);
  UILib::float_text(host_, {w / 2 - 230, 150}, text, WARN, 26);
}

bool MinigameFrame::refuse_if_busy() {
  if (!busy()) return false;
  say(busy_text_);
  return true;
}

bool MinigameFrame::begin(bool run_now, bool quiet) {
  Game* g = &g_;
  if (!g || busy()) return false;
  // This call spends the try, so it comes after the busy check and before any change to the frame
  // or the lock; a refusal leaves both as they were.
  if (!g->arcade_use(key_)) {
    if (!quiet) say(no_tries_text(g, key_));
    return false;
  }
  g->minigame_active = key_;
  // Counting up before use makes the first claim 1, so 0 can mean that no claim is held.
  token_ = ++next_token_;
  lock_token_ = token_;
  time_left_ = fixed_clock_ ? base_ : g->arcade_time_limit_of(key_, base_);
  state_ = run_now ? State::Running : State::Starting;
  if (eng::Label* l = timer_label()) l->set_modulate({1, 1, 1, 1});
  return true;
}

void MinigameFrame::go() {
  if (state_ == State::Starting) state_ = State::Running;
}

int64_t MinigameFrame::seconds_left() const {
  return std::max<int64_t>(0, static_cast<int64_t>(std::trunc(time_left_)));
}

bool MinigameFrame::tick(double dt) {
  // A base time of 0 or less means no clock, so such a try never times out here. A negative `dt`
  // cannot add time.
  if (!running() || base_ <= 0) return false;
  time_left_ -= std::max(dt, 0.0);
  _paint_timer();
  return time_left_ <= 0;
}

void MinigameFrame::_paint_timer() {
  eng::Label* l = timer_label();
  if (!l) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "\xE2\x8F\xB1 %llds", static_cast<long long>(seconds_left()));
  l->set_text(buf);
  // Below ten seconds the tint flips every quarter second.
  bool tinted = time_left_ < BLINK_BELOW && static_cast<int64_t>(time_left_ * 4) % 2 == 0;
  // With 9.8 seconds left, 39 quarters is odd and the label is white; at 9.6, 38 is even and it
  // turns red.
  l->set_modulate(tinted ? BLINK : eng::Color{1, 1, 1, 1});
}

void MinigameFrame::_stop() {
  state_ = State::Idle;
  Game* g = &g_;
  // Lift only the lock this frame took: after SKIP it is already gone, and a newer screen of
  // the same key may hold one of its own.
  if (g && token_ != 0 && lock_token_ == token_ && g->minigame_active == key_)
    g->minigame_active.clear();
  token_ = 0;
}

void MinigameFrame::finish(const std::string& title, std::vector<std::string> lines,
                           const Bundle& prize, int64_t score, eng::Color colour, bool roll_bonus) {
  // The state and lock are cleared first, so the frame is already idle when the prize is settled
  // and the panel opens. The host is tested only afterwards, so the prize is settled even if the
  // host is gone.
  _stop();
  Game* g = &g_;
  if (!g) return;
  std::string bonus = g->arcade_settle(key_, prize, score, roll_bonus);
  if (!bonus.empty()) lines.push_back("BONUS: +1 " + bonus + "!");
  if (UILib::_alive(host_)) UILib::show_rewards(host_, title, lines, colour);
}

void MinigameFrame::time_out(int64_t gold, const std::vector<std::string>& lines) {
  _stop();
  Game* g = &g_;
  if (!g) return;
  g->arcade_consolation(gold);
  if (UILib::_alive(host_)) UILib::show_rewards(host_, "TIME'S UP!", lines, WARN);
}

void MinigameFrame::release() {
  // After `finish` or `time_out` the frame is idle and this does nothing, so a host can call it on
  // every exit.
  if (busy()) _stop();
}
