// Pictures decoded on a worker thread ahead of need: a list of (key, resource path, size) is
// decoded in order into a table of ready images that the texture cache takes from on a miss,
// so a screen's first visit finds its pictures already decoded. The decode is the same one the
// cache runs itself, so a picture looks the same whichever thread made it.
//
// Ready images wait packed (runs of equal pixels, lossless: card art is mostly clear or flat
// colour, a few times smaller) and are unpacked when taken. The bytes held at once are bounded
// (BUDGET_BYTES): past it the rest of the list is left to decode on demand. A key the cache asked
// for first is claimed: the worker skips it, or drops its copy if it was decoding it at that
// moment.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Image.h"

namespace eng {

class ImagePrefetch {
 public:
  /// Most packed bytes of ready images held at once (the Collection's shelf of pictures).
  static constexpr size_t BUDGET_BYTES = 4u << 20;

  /// One picture to decode: the texture cache's key, the resource path and the raster size.
  struct Want {
    std::string key, path;
    int width = 0, height = 0;
  };

  ImagePrefetch() = default;
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  /// Queues pictures (keys already queued, ready or claimed are skipped) and starts the worker.
  void add(std::vector<Want> wants);
  /// The decoded image of `key` if the worker made it (taking it out of the table); otherwise
  /// claims the key, so the worker leaves it to the caller.
  std::optional<Image> take(const std::string& key);
  /// Blocks until the queue is empty and the worker idle.
  void wait_idle();
  /// Stops the worker after its current picture and forgets the queue, ready images and claims.
  void cancel();
  /// Packed bytes of ready images held now.
  size_t ready_bytes() const;

 private:
  /// An image as runs of equal pixels: (count, 0xRRGGBBAA in memory order) pairs.
  struct Packed {
    int width = 0, height = 0;
    std::vector<uint32_t> runs;
    size_t bytes() const { return runs.size() * sizeof(uint32_t); }
  };
  static Packed _pack(const Image& img);
  static Image _unpack(const Packed& p);
  void _run();

  mutable std::mutex mu_;
  std::condition_variable idle_cv_;
  std::deque<Want> queue_;
  std::map<std::string, Packed> ready_;
  std::set<std::string> claimed_, queued_;
  std::string busy_;  // the key being decoded, "" when idle
  size_t ready_bytes_ = 0;
  bool running_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace eng
