// Handing freed heap memory back to the system. The C library keeps the pages of freed blocks
// in the middle of its heap resident (only the free space at its very top goes back), so after a
// screen has left, its freed nodes, texts and small pictures still count in the resident set
// until new allocations happen to reuse them. A release gives those pages back; a later
// allocation there costs a fresh page fault, nothing else.
//
// A release walks every free block of the heap under the allocator's lock: about a millisecond
// after a screen has left. Call it once after a big subtree is gone, never every frame.
#pragma once
#include <cstdint>

namespace eng {

/// Gives the whole free pages of the heap back to the system (glibc: malloc_trim); true when
/// some went back. Elsewhere a no-op that answers false.
bool release_free_heap();
/// Releases made in the process so far (for tests and stats).
int64_t heap_releases();

}  // namespace eng
