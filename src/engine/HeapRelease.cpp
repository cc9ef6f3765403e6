/*
 * Asks glibc to trim its heap and counts each request, so the count rises even where the call does
 * nothing.
 */
#include "engine/HeapRelease.h"

#include <atomic>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {
std::atomic<int64_t> g_releases{0};
}

bool release_free_heap() {
  g_releases.fetch_add(1, std::memory_order_relaxed);
#if defined(__GLIBC__)
  return malloc_trim(0) != 0;
#else
  return false;
#endif
}

int64_t heap_releases() {
  return g_releases.load(std::memory_order_relaxed);
}

}  // namespace eng
