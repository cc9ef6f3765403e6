#include "screens/dinner/BodyMarks.h"

#include <algorithm>

#include "engine/RigidBody.h"

BodyMarks::Marks& BodyMarks::of(const eng::Node* body) {
  return marks_.of(body->id());
}

const BodyMarks::Marks* BodyMarks::find(const eng::Node* body) const {
  if (!body) return nullptr;
  return marks_.find(body->id());
}

bool BodyMarks::left(const eng::Node* body) const {
  const Marks* m = find(body);
  return m && m->left;
}

bool BodyMarks::fading(const eng::Node* body) const {
  const Marks* m = find(body);
  return m && m->fading;
}

void BodyMarks::set_left(eng::Node* body, bool on) {
  of(body).left = on;
}

void BodyMarks::set_fading(eng::Node* body) {
  of(body).fading = true;
}

void BodyMarks::keep_only(const std::vector<eng::RigidBody*>& live) {
  // Swept only once the gone bodies outnumber the live ones (and a few more), so a board where
  // guests leave every few frames does not sweep every frame.
  if (marks_.size() <= 2 * live.size() + SLACK) return;
  std::vector<uint64_t> ids;
  ids.reserve(live.size());
  for (const eng::RigidBody* b : live) ids.push_back(b->id());
  std::sort(ids.begin(), ids.end());
  marks_.erase_if([&ids](uint64_t key, const Marks&) {
    return !std::binary_search(ids.begin(), ids.end(), key);
  });
}
