// DefenderField: the rules of Dish Defender without any drawing. Six pads hold dishes; guests
// come out of the tube at the top of the arena, each craving a food class, and walk down; every
// armed pad throws at the guest in its reach that has come furthest down. A guest fed up to its
// hunger leaves happy, one that walks off the bottom costs a life; the fifth escape ends the run.
//
// The field only counts: it answers what happened in a step as events (fed, wave cleared,
// escaped, run over) with the gold each is worth, and the screen pays them through the
// singleton. Figures of a wave w (SPEED_MULT 3): 4 + w guests, max(0.8, 2.4 - 0.1 w) / 3 s
// apart, hunger 95 + 26 w, speed (62 + 4.5 w) x 3 px/s; a fed guest pays 6 + 2 w gold, a
// cleared wave 20 + 8 w (and 2 materials on every third), the end 20 w gold and w / 3 essence.
// A pellet flies PELLET_TIME to where its guest stood when it was thrown and cannot miss; its
// power is max(1, round(power x 3.5)), x CLASS_MATCH_MULT x 1.35 (rounded) for a craved class,
// and a fire dish doubles it with a chance of 0.25. Rounding is half away from zero.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

class DefenderField {
 public:
  static constexpr int PADS = 6;
  /// Pad centres as fractions of the arena: a left and a right column of three.
  static constexpr std::array<eng::Vec2, PADS> SLOTS{
      {{0.16, 0.25}, {0.84, 0.25}, {0.16, 0.5}, {0.84, 0.5}, {0.16, 0.75}, {0.84, 0.75}}};
  static constexpr double RANGE = 500.0;  ///< a pad's reach from its centre, px
  static constexpr double SPEED_MULT = 3.0;
  static constexpr double FIRE_CD = 0.95 / SPEED_MULT;      ///< s between throws of a pad
  static constexpr double PELLET_TIME = 0.55 / SPEED_MULT;  ///< s of a throw's flight
  static constexpr double DEF_POWER_MULT = 3.5;
  static constexpr int START_LIVES = 5;
  static constexpr double CRIT_CHANCE = 0.25;

  /// What the field needs to know of a dish.
  struct DishStats {
    int power = 1;
    std::string cls;   ///< food class
    std::string elem;  ///< element ("fire" may crit)
  };
  using DishLookup = std::function<DishStats(const std::string&)>;

  struct Guest {
    int id = 0;  ///< unique within the run (pellets find their guest by it)
    eng::Vec2 pos;
    std::string sprite;  ///< "" when the game has no guest faces
    std::string crave;   ///< "" when the game has no food classes
    double sat = 0, need = 0;
    double speed = 0;  ///< px/s downwards
    double sway = 0;   ///< size of the sideways wobble
    /// Fill of the bar, 0..1.
    double fill() const;
  };
  struct Pellet {
    eng::Vec2 from, to;
    double t = 0;  ///< seconds flown
    int guest = 0;
    std::string dish;
    double angle = 0;  ///< the square's turn, radians
    /// Where it is now.
    eng::Vec2 at() const;
  };
  enum class EventKind { WaveStart, Fed, WaveCleared, Escaped, Craved, Crit, RunOver };
  struct Event {
    EventKind kind;
    eng::Vec2 pos;     ///< where it shows (arena px)
    int64_t gold = 0;  ///< gold it pays
    int64_t materials = 0;
    int64_t essence = 0;
    int wave = 0;
  };

  /// `faces` the guest sprites, `classes` the possible cravings (either may be empty).
  DefenderField(eng::Rng& rng, DishLookup dishes, std::vector<std::string> faces,
                std::vector<std::string> classes);

  // --- Formulas -------------------------------------------------------------------------------
  static int guests_in(int wave) { return 4 + wave; }
  static double need_of(int wave) { return 95.0 + 26.0 * wave; }
  static double speed_of(int wave) { return (62.0 + 4.5 * wave) * SPEED_MULT; }
  static double gap_of(int wave);
  static int64_t fed_gold(int wave) { return 6 + 2 * static_cast<int64_t>(wave); }
  static int64_t wave_gold(int wave) { return 20 + 8 * static_cast<int64_t>(wave); }
  static int64_t end_gold(int wave) { return 20 * static_cast<int64_t>(wave); }
  static int64_t end_essence(int wave) { return wave / 3; }
  /// The power a dish throws before crave and crit: max(1, round(power x 3.5)).
  static int base_power(int power);
  /// After the crave bonus (round(p x mult x 1.35) when the class matches).
  static int craved_power(int p, double match_mult);

  // --- Layout ---------------------------------------------------------------------------------
  void set_size(eng::Vec2 s) { size_ = s; }
  eng::Vec2 size() const { return size_; }
  /// A pad's side: 0.19 x the arena width, held to 78..130 px.
  double pad_size() const;
  /// A pad's centre, kept inside the arena and below the tube.
  eng::Vec2 slot_pos(int i) const;

  // --- Pads -----------------------------------------------------------------------------------
  const std::string& dish(int i) const;
  /// Puts a dish on a pad ("" clears it); ignored for a bad index.
  void set_dish(int i, const std::string& id);
  bool any_armed() const;
  /// Owned dishes a pad's picker offers: those on no other pad (its own stays in).
  std::vector<std::string> choice_for(int i, const std::vector<std::string>& owned) const;

  // --- The run --------------------------------------------------------------------------------
  /// Starts a run: wave 1 begins, five lives.
  void start();
  bool running() const { return running_; }
  /// One frame of d game seconds; answers what happened, in order.
  std::vector<Event> step(double d);
  /// The target of a pad now: the index into guests() or -1.
  int target_for(int pad) const;
  /// Ends the run (the fifth escape does it): guests and pellets go; the end event.
  Event end_run();

  int wave() const { return wave_; }
  int lives() const { return lives_; }
  int fed() const { return happy_total_; }
  int spawned() const { return spawned_; }
  int to_spawn() const { return to_spawn_; }
  double spawn_t() const { return spawn_t_; }
  const std::vector<Guest>& guests() const { return guests_; }
  std::vector<Guest>& guests_mut() { return guests_; }
  const std::vector<Pellet>& pellets() const { return pellets_; }
  double cooldown(int pad) const { return slot_cd_[static_cast<size_t>(pad)]; }
  /// The crave factor (the singleton's CLASS_MATCH_MULT).
  double match_mult = 1.5;

  /// Lands one pellet now (tests): feeds its guest when it is still in the arena.
  void _land(const Pellet& p, std::vector<Event>& out);
  /// Sends one guest in now.
  void _spawn();

 private:
  void _next_wave(std::vector<Event>& out);
  void _fire(int pad, int guest, std::vector<Event>& out);

  eng::Rng* rng_;
  DishLookup dishes_;
  std::vector<std::string> faces_, classes_;
  eng::Vec2 size_{600, 900};
  std::array<std::string, PADS> slot_dish_{};
  std::array<double, PADS> slot_cd_{};
  std::vector<Guest> guests_;
  std::vector<Pellet> pellets_;
  int wave_ = 0, lives_ = START_LIVES, spawned_ = 0, to_spawn_ = 0, happy_total_ = 0;
  int next_id_ = 1;
  double spawn_t_ = 0;
  bool running_ = false;
};
