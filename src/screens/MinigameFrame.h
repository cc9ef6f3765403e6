// MinigameFrame: the part every framed arcade minigame shares, as one helper the game's screen
// owns (a member, built with the screen as its host). It knows nothing of the game's board.
//
// Seams, in the order a try uses them:
//   - Building: `build_column(title)` gives the host its column with the gold title;
//     `make_tries_label()` builds the "⏱ 180s · tries today: 2/3" label, which the frame keeps
//     as its timer label (the countdown rewrites it during a try; it is never refreshed
//     otherwise).
//   - Starting: a game's start trigger first calls `refuse_if_busy()` (its own "Finish this
//     ... first!" text while a try runs or is starting), then `begin()`: one try is spent
//     (`Game::arcade_use`), refused with the cooldown text when none is left (the game then
//     leaves its board untouched); on success the navigation lock takes the game's key and the
//     clock gets max(0.6 T, T - 4 x best). `begin(false)` spends and locks but leaves the try
//     "starting" until the game calls `go()` (a board that needs its size first).
//   - Every frame: `tick(dt)` with the frame's game time (the fast-forward speeds it up) while
//     `running()`: counts down, writes "⏱ %ds", blinks light red below 10 s, and answers true
//     once the clock has run out; the game then ends its try (by `finish` or `time_out`) and
//     skips the rest of that frame's work.
//   - Ending: `finish(...)` is the one end of a try: running stops, the lock is lifted, the
//     singleton pays the prize, records the score, rolls the bonus drop and saves in one
//     operation (`Game::arcade_settle`), and the rewards panel opens. `time_out(gold, lines)`
//     is the consolation of the games whose clock running out loses the try: gold left to the
//     next save, nothing recorded, the red "TIME'S UP!" panel.
//   - Leaving: the host calls `release()` from its `_exit_tree`; a try still holding the lock
//     is abandoned there (spent, unpaid, unrecorded) and the lock goes with it. Only the lock
//     this frame took is lifted, so a rebuilt screen of the same key keeps its own.
//
// SKIP and QUIT belong to the shell's minigame bar: SKIP lifts the lock (a game without
// `_skip_run` plays on, unlocked, and still pays at its end), QUIT lifts it and goes home.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/Bundle.h"

namespace eng {
class Control;
class Label;
class VBoxContainer;
}  // namespace eng
class Game;

class MinigameFrame {
 public:
  /// The red-orange of refusals and of the lost try's panel.
  static constexpr eng::Color WARN = eng::Color::rgb8(0xf0, 0x78, 0x50);
  /// The light red the timer blinks in below BLINK_BELOW seconds.
  static constexpr eng::Color BLINK = eng::Color{1.0f, 0.5f, 0.5f, 1.0f};
  static constexpr double BLINK_BELOW = 10.0;

  /// `key` is the arcade id (the screen key); `base_time` the game's T in seconds (0 for a game
  /// without a clock); `busy_text` its refusal while a try runs.
  /// `g` is the game that pays and records the tries (it outlives the frame).
  MinigameFrame(Game& g, eng::Control* host, std::string key, double base_time,
                std::string busy_text);
  MinigameFrame(const MinigameFrame&) = delete;
  MinigameFrame& operator=(const MinigameFrame&) = delete;

  const std::string& key() const { return key_; }
  double base_time() const { return base_; }

  // --- Building ------------------------------------------------------------------------------
  /// The host's full-window column (separation 10) with the title on top (size 38, gold).
  eng::VBoxContainer* build_column(const std::string& title, int title_size = 38);
  /// The tries label: "⏱ %ds · tries today: %d/3" with T and the tries left now.
  std::unique_ptr<eng::Label> make_tries_label(int size = 22);
  /// The tries / timer label (nullptr before make_tries_label).
  eng::Label* timer_label() const;

  // --- Starting ------------------------------------------------------------------------------
  /// A try is running or starting.
  bool busy() const { return state_ != State::Idle; }
  /// A try is running (its clock counts).
  bool running() const { return state_ == State::Running; }
  /// While busy: shows the busy text and answers true. Otherwise false.
  bool refuse_if_busy();
  /// Spends a try and takes the lock; false (with the cooldown text, nothing else changed)
  /// when no try is left or a try is already busy. `run_now` false leaves it starting;
  /// `quiet` refuses without the cooldown text (a game whose key already shows it).
  bool begin(bool run_now = true, bool quiet = false);
  /// A game whose clock is always its base time, whatever the best (off by default).
  void set_fixed_clock(bool on) { fixed_clock_ = on; }
  /// A starting try runs from now on.
  void go();
  /// Seconds on the clock.
  double time_left() const { return time_left_; }
  /// Whole seconds on the clock, cut toward zero and never below 0.
  int64_t seconds_left() const;

  // --- Every frame -----------------------------------------------------------------------------
  /// Runs the clock while running; true when it reached 0 in this call (the try is still
  /// running: the game ends it).
  bool tick(double dt);

  // --- Ending --------------------------------------------------------------------------------
  /// The end of a try: stops, lifts the lock, settles prize and score in the singleton, adds
  /// "BONUS: +1 %s!" to the lines when a drop came, and opens the rewards panel.
  void finish(const std::string& title, std::vector<std::string> lines, const Bundle& prize,
              int64_t score, eng::Color colour, bool roll_bonus = true);
  /// The time-out consolation: stops, lifts the lock, grants `gold` unsaved and opens the
  /// red "TIME'S UP!" panel with the lines.
  void time_out(int64_t gold, const std::vector<std::string>& lines);
  /// Stops without paying (leaving the screen); lifts the lock this frame holds.
  void release();

  /// A short floating text near the top of the host, in red-orange.
  void say(const std::string& text) const;
  /// "tries today: %d/3" with the tries left now (a game without a clock ends its HUD line
  /// with it). The total is fixed text, whatever the game's count.
  std::string tries_text() const;
  /// "No tries left today! (%s)!" with the cooldown's text.
  static std::string no_tries_text(Game* g, const std::string& key);

 private:
  enum class State { Idle, Starting, Running };
  void _stop();
  void _paint_timer();

  Game& g_;
  eng::Control* host_;
  std::string key_;
  double base_;
  std::string busy_text_;
  State state_ = State::Idle;
  double time_left_ = 0;
  bool fixed_clock_ = false;
  eng::NodeRef label_;
  uint64_t token_ = 0;          // this frame's claim on the lock (0: none)
  static uint64_t lock_token_;  // the claim that took the lock last
  static uint64_t next_token_;
};
