/*
 * Hands out and looks up the ids that identify floor entries, working by linear scans over the
 * layout vector and keeping no state between calls.
 */
#include "game/LayoutIds.h"

#include <algorithm>
#include <unordered_set>

#include "game/GameState.h"

int LayoutIds::assign(std::vector<LayoutEntry>& layout) {
  std::unordered_set<int64_t> seen;
  // Counting starts above the highest id present, so ids 3, 3, 0 become 3, 4, 5 and the answer is
  // 2.
  int64_t next = fresh(layout);
  int given = 0;
  for (LayoutEntry& e : layout) {
    if (e.id > 0 && seen.insert(e.id).second) continue;
    e.id = next++;
    seen.insert(e.id);
    ++given;
  }
  return given;
}

int64_t LayoutIds::fresh(const std::vector<LayoutEntry>& layout) {
  int64_t top = 0;
  for (const LayoutEntry& e : layout) top = std::max(top, e.id);
  return top + 1;
}

int LayoutIds::index_of(const std::vector<LayoutEntry>& layout, int64_t id) {
  if (id <= 0) return -1;
  for (size_t i = 0; i < layout.size(); ++i)
    if (layout[i].id == id) return static_cast<int>(i);
  return -1;
}

LayoutEntry* LayoutIds::find(std::vector<LayoutEntry>& layout, int64_t id) {
  const int i = index_of(layout, id);
  return i < 0 ? nullptr : &layout[static_cast<size_t>(i)];
}
