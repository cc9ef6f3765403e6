// The bodies on the Dinner's board as one frame's step sees them, each with its guest record
// (none for a body that is no guest, as a frost hand) and its marks, looked up once when the
// list is made: the waves, the bars strips and the bounds watchdog read them here instead of
// each looking every body up again. The list is made anew every frame once the frame has
// seated and freed its guests; its pointers hold until then, as records and marks of listed
// bodies stay put.
#pragma once
#include <cstddef>
#include <vector>

#include "screens/dinner/BodyMarks.h"
#include "screens/dinner/StableById.h"

struct GuestRecord;
namespace eng {
class RigidBody;
}

class FrameBodies {
 public:
  /// One body of the frame.
  struct Body {
    eng::RigidBody* body = nullptr;
    GuestRecord* rec = nullptr;         ///< its guest record, or nullptr for any other body
    BodyMarks::Marks* marks = nullptr;  ///< its marks (made absent when it had none)
  };

  /// Lists `bodies` (every rigid body on the board, kept by the caller until the list is made
  /// again) with their records and marks.
  void fill(const std::vector<eng::RigidBody*>& bodies, StableById<GuestRecord>& records,
            BodyMarks& marks);
  /// The bodies the list was made from, in the same order.
  const std::vector<eng::RigidBody*>& bodies() const { return *bodies_; }
  std::vector<Body>::const_iterator begin() const { return list_.begin(); }
  std::vector<Body>::const_iterator end() const { return list_.end(); }
  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }

 private:
  static const std::vector<eng::RigidBody*> NONE;
  const std::vector<eng::RigidBody*>* bodies_ = &NONE;
  std::vector<Body> list_;
};
