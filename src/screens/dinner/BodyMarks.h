// The marks the Dinner's frame keeps on every rigid body of the board (guests, walk-in and
// adventure bosses, frost hands): when it was seated, whether its launch came, whether it has
// left play or is fading out, and the watchdog's slow and stuck clocks. They are plain fields
// in one small list in body id order, read and written by the frame every step, so no string
// tag is looked up per body per frame and a pass over the bodies finds each body's marks right
// after the last one's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "screens/dinner/StableById.h"

namespace eng {
class Node;
class RigidBody;
}  // namespace eng

class BodyMarks {
 public:
  /// One body's marks; every field starts absent.
  struct Marks {
    /// Wall-clock ms at seating, or -1 when the body was never seated by the board.
    int64_t born_ms = -1;
    /// The lane launch came (or the watchdog launched it).
    bool launched = false;
    /// The body has left play (a hole, the fall-out, a dismissal): it is never handled again.
    bool left = false;
    /// The exit fade runs: the body no longer collides and is freed soon.
    bool fading = false;
    /// Wall-clock ms since which the body has been slow, or -1 while it moves.
    int64_t slow_ms = -1;
    /// Physics seconds the body has been stuck (0 while it moves).
    double stuck_s = 0.0;
  };

  /// The body's marks, made absent on first use. The reference holds until `keep_only` forgets
  /// the body.
  Marks& of(const eng::Node* body);
  /// The body's marks, or nullptr when none were ever made.
  const Marks* find(const eng::Node* body) const;
  /// True once the body has left play.
  bool left(const eng::Node* body) const;
  /// True while the body's exit fade runs.
  bool fading(const eng::Node* body) const;
  /// Marks the body as having left play (true) or puts it back into play (false).
  void set_left(eng::Node* body, bool on);
  /// Marks the body's exit fade as running.
  void set_fading(eng::Node* body);
  /// Gone bodies whose marks may wait beyond as many as there are live ones.
  static constexpr size_t SLACK = 16;
  /// Forgets the marks of every body not in `live` once more than 2 x live + SLACK bodies have
  /// marks (every frame; the marks of a gone body are never read again, as ids are not reused).
  void keep_only(const std::vector<eng::RigidBody*>& live);
  /// Bodies with marks.
  size_t size() const { return marks_.size(); }

 private:
  StableById<Marks> marks_;
};
