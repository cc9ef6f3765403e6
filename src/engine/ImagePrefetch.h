// Pictures decoded on a worker thread ahead of need: a list of (key, resource path, size) is
// decoded in order into a table of ready images that the texture cache takes from on a miss,
// so a screen's first visit finds its pictures already decoded. The decode is the same one the
// cache runs itself, so a picture looks the same whichever thread made it.
//
// Ready images wait packed (runs of equal pixels, lossless: card art is mostly clear or flat
// colour, a few times smaller) and are unpacked when taken. The bytes held at once are bounded
// (BUDGET_BYTES): past it the rest of the list is left to decode on demand. A key the cache asked
// for first is claimed: the worker skips it. A key asked for while the worker is decoding it is
// waited for (the decode is under way; starting it again on the asking thread costs more).
//
// A picture may be asked for as pixels: it waits unpacked, so its take only hands the pixels
// over (the memory was written on the worker, so the taking frame neither fills it nor meets
// it for the first time). That is for a screen's first view, which takes many pictures in one
// frame. Such a picture counts in the budget at its packed size (so which pictures wait ahead
// does not depend on how they wait); its pixels cost a few times that, so they have their own
// bound (PIXEL_BYTES), past which such pictures wait packed like the rest.
//
// A kept picture stays packed after it is taken (each take unpacks a copy), so a picture asked
// for again and again (a guest's face) never decodes twice even after the texture cache dropped
// it; kept pictures are a fixed list and are not counted in the budget. A picture may carry a
// finishing pass the worker runs after the decode (a clean-up of its pixels), so the caller
// takes the finished picture.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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
  /// Most packed bytes of ready images held at once (the Collection's shelf of pictures); kept
  /// pictures still decode past it.
  static constexpr size_t BUDGET_BYTES = 4u << 20;
  /// Most bytes of pictures waiting as pixels at once (a screenful of cards and their icons;
  /// BUDGET_BYTES counts them at their packed size).
  static constexpr size_t PIXEL_BYTES = 3u << 20;
  /// Worker threads decoding at once (they end when the list is done).
  static constexpr int WORKERS = 2;

  /// One picture to decode: the texture cache's key, the resource path and the raster size;
  /// whether it stays after a take, a pass run on the worker after the decode (it must only
  /// read the image it is given), and whether it waits as pixels (ignored for kept pictures).
  struct Want {
    std::string key, path;
    int width = 0, height = 0;
    bool keep = false;
    std::function<Image(Image)> finish;
    bool pixels = false;
  };

  ImagePrefetch() = default;
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  /// Queues pictures (keys already queued, ready or claimed are skipped) and starts the worker.
  void add(std::vector<Want> wants);
  /// The decoded image of `key` if the worker made it (taking it out of the table, or a copy of
  /// a kept one); waits for it while the worker is decoding it; otherwise claims the key, so the
  /// worker leaves it to the caller.
  std::optional<Image> take(const std::string& key);
  /// Blocks until the queue is empty and the workers idle.
  void wait_idle();
  /// True when the queue is empty and no worker is decoding; never blocks (a worker holding
  /// the lock may have lost its processor), so the frame can ask every time.
  bool idle() const;
  /// Stops the workers after their current pictures and forgets the queue, ready images and
  /// claims.
  void cancel();
  /// Packed bytes of ready images held now (kept ones not counted; those waiting as pixels at
  /// their packed size).
  size_t ready_bytes() const;
  /// Packed bytes of kept images held now.
  size_t kept_bytes() const;
  /// Bytes of the pixels of the ready images waiting as pixels now.
  size_t pixel_bytes() const;

 private:
  /// An image as runs of equal pixels: (count, 0xRRGGBBAA in memory order) pairs, or, for a
  /// picture that waits as pixels, the image itself (no runs). `counted` is the packed size
  /// either way: what the budget counts.
  struct Packed {
    int width = 0, height = 0;
    bool keep = false;
    std::vector<uint32_t> runs;
    std::optional<Image> pixels;
    size_t counted = 0;
  };
  static Packed _pack(const Image& img);
  static Image _unpack(const Packed& p);
  void _run();

  mutable std::mutex mu_;
  std::condition_variable idle_cv_;
  std::condition_variable done_cv_;  // the worker finished a picture
  std::deque<Want> queue_;
  std::map<std::string, Packed> ready_;
  std::set<std::string> claimed_, queued_;
  std::multiset<std::string> busy_;  // the keys being decoded
  size_t ready_bytes_ = 0;
  size_t kept_bytes_ = 0;
  size_t pixel_bytes_ = 0;
  int running_ = 0;               // workers not yet done with the list
  std::atomic<bool> idle_{true};  // running_ == 0, readable without the lock
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace eng
