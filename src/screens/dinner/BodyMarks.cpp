#include "screens/dinner/BodyMarks.h"

#include <unordered_set>

#include "engine/RigidBody.h"

BodyMarks::Marks& BodyMarks::of(const eng::Node* body) {
  return marks_[body->id()];
}

const BodyMarks::Marks* BodyMarks::find(const eng::Node* body) const {
  if (!body) return nullptr;
  auto it = marks_.find(body->id());
  return it == marks_.end() ? nullptr : &it->second;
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
  if (on)
    body->set_meta("done", true);
  else
    body->remove_meta("done");
}

void BodyMarks::set_fading(eng::Node* body) {
  of(body).fading = true;
  body->set_meta("sinking", true);
}

void BodyMarks::keep_only(const std::vector<eng::RigidBody*>& live) {
  // Swept only once the gone bodies outnumber the live ones (and a few more), so a board where
  // guests leave every few frames does not sweep every frame.
  if (marks_.size() <= 2 * live.size() + SLACK) return;
  std::unordered_set<uint64_t> ids;
  ids.reserve(live.size());
  for (const eng::RigidBody* b : live) ids.insert(b->id());
  std::erase_if(marks_, [&ids](const auto& kv) { return !ids.count(kv.first); });
}
