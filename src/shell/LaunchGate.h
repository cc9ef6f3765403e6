// LaunchGate: holds the first screen's build at launch until the work started with the game has
// settled.
//
// At launch the game starts workers beside the first frames: the pictures decoded ahead, the
// sound cues synthesised, the save writer. While they run, a frame that builds a whole board
// shares the processors, the allocator's locks and the page tables with them and comes out
// several times slower than on its own. The intro hides the board for 6.6 s, so the shell holds
// the board's build behind this gate and lets it start once the workers are done (a probe says
// so, looked at once a frame), or after MAX_HOLD_S whatever the probe says, or at once when the
// intro ends early. Once open, the gate stays open: a later screen is never held. A gate without
// a probe opens on its time bound alone, on the same frame every run (the shell's choice under a
// manual clock, where a seeded run must repeat itself frame for frame).
//
// A held start belongs to a node and runs only while that node exists: a screen that left
// before the gate opened is never built.
#pragma once
#include <functional>
#include <vector>

#include "engine/Handle.h"

namespace eng {
class Node;
}

class LaunchGate {
 public:
  /// Seconds a build is held at most (the intro reveals the game at 6.6 s; a build needs two
  /// frames).
  static constexpr double MAX_HOLD_S = 3.0;
  /// Answers true once the launch workers have settled.
  using Probe = std::function<bool()>;

  /// A closed gate that asks `settled` once a frame (no probe: only the time bound opens it).
  explicit LaunchGate(Probe settled = {});

  /// Replaces the probe (tests stand in one they control).
  void set_probe(Probe settled) { settled_ = std::move(settled); }
  /// Keeps `start` until the gate opens and answers true; answers false and keeps nothing when
  /// the gate is already open (the caller starts at once its own way).
  bool hold(eng::Node* owner, std::function<void()> start);
  /// True while a start of `owner` waits.
  bool holds(const eng::Node* owner) const;
  /// One frame of `delta` seconds: opens the gate when the probe answers true or the starts have
  /// waited MAX_HOLD_S.
  void step(double delta);
  /// Opens the gate now: runs, in the order they were held, the starts whose owners still exist.
  void release();
  /// True once the gate has opened.
  bool is_open() const { return open_; }
  /// Seconds the gate has been closed with a start waiting.
  double waited() const { return waited_; }

 private:
  struct Held {
    eng::NodeRef owner;
    std::function<void()> start;
  };
  Probe settled_;
  std::vector<Held> held_;
  double waited_ = 0;
  bool open_ = false;
};
