// Stable ids of the Dinner's floor entries. An entry keeps its id for as long as it stays on the
// floor, whatever is erased before it, so pegs, hazard marks and delayed work (timers, pickers,
// tween callbacks) refer to an entry by id and find out when it has gone.
#pragma once
#include <cstdint>
#include <vector>

struct LayoutEntry;

class LayoutIds {
 public:
  /// Gives every entry without an id (0 or less) or with an id an earlier entry already holds
  /// a fresh one; entries that have a unique id keep it. Answers how many ids it gave.
  static int assign(std::vector<LayoutEntry>& layout);
  /// An id no entry of `layout` holds (one above the highest).
  static int64_t fresh(const std::vector<LayoutEntry>& layout);
  /// Index of the entry with this id, or -1 when none has it (an id of 0 or less: -1).
  static int index_of(const std::vector<LayoutEntry>& layout, int64_t id);
  /// The entry with this id, or nullptr.
  static LayoutEntry* find(std::vector<LayoutEntry>& layout, int64_t id);
};
