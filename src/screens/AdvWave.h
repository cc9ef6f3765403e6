// The schedule of an adventure level on the Dinner, as a plain state machine: the countdown
// ("3", "2", "1", "GO!", 0.63 s each), then the wave: one guest every 1.3 s, then for each boss
// a banner every 2.4 s whose boss drops when the banner has gone 2.0 s later, and finally the
// "whole wave sent" mark. Times count in game seconds from the start of the countdown.
//
// The owner moves the clock with `advance(dt)` and takes the due events one at a time with
// `pop`; on the WaveStart event it fixes the wave's size with `set_wave` (the guest count is
// only known then), and the wave's events follow from that moment. The owner decides what an
// event does (a guest tick seats nobody once the level has ended, and so on); the schedule
// itself never skips anything.
#pragma once
#include <cstddef>
#include <vector>

class AdvWave {
 public:
  /// What falls due.
  enum class Kind {
    Count,       ///< countdown step `index` (0 "3", 1 "2", 2 "1", 3 "GO!")
    WaveStart,   ///< the countdown is over: call set_wave now
    Guest,       ///< guest `index` of the wave falls
    Banner,      ///< boss `index`'s banner starts
    BossDrop,    ///< boss `index`'s banner has gone: the boss drops
    AllSpawned,  ///< the whole wave, bosses included, has been sent
  };
  struct Event {
    Kind kind;
    int index;
    double at;  ///< seconds from the start of the countdown
  };

  static constexpr int COUNT_STEPS = 4;
  static constexpr double COUNT_STEP_S = 0.63;
  static constexpr double COUNTDOWN_S = COUNT_STEPS * COUNT_STEP_S;  ///< 2.52
  static constexpr double GUEST_GAP_S = 1.3;
  static constexpr double BOSS_GAP_S = 2.4;
  static constexpr double BANNER_S = 2.0;

  /// A schedule at time 0 with its countdown queued.
  AdvWave();
  /// Queues the wave's guests, banners, drops and the sent mark (once; later calls are ignored).
  void set_wave(int guests, int bosses);
  /// Moves the clock on by dt seconds (negative dt is ignored).
  void advance(double dt);
  /// Takes the earliest event that is due by now; false when none is.
  bool pop(Event& out);
  /// Seconds since the countdown began.
  double elapsed() const { return t_; }
  /// True once every event, AllSpawned included, has been taken.
  bool done() const { return wave_set_ && next_ >= events_.size(); }

 private:
  void _push(Kind k, int index, double at);
  std::vector<Event> events_;  ///< kept sorted by time (stable for equal times)
  size_t next_ = 0;
  double t_ = 0.0;
  bool wave_set_ = false;
};
