// The software rasteriser's helper threads, kept from frame to frame: a frame's bands are
// handed to threads that already exist instead of threads made and joined for every frame.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class RasterWorkers {
 public:
  RasterWorkers() = default;
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  /// Runs `job` on `threads` threads at once (the caller is one of them) and returns when
  /// every one of them has returned from it. The job shares out its own work.
  void run(int threads, const std::function<void()>& job);
  /// Helper threads made so far (they wait between frames).
  int helpers() const { return static_cast<int>(threads_.size()); }

 private:
  // A helper's life: wait for a round after `seen`, take part when it is wanted, repeat.
  void _loop(int index, uint64_t seen);

  std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void()>* job_ = nullptr;
  uint64_t round_ = 0;  // counts run() calls; a helper works once per new round
  int wanted_ = 0;      // helpers that take part in this round: indices below it
  int pending_ = 0;     // helpers of this round still working
  bool quit_ = false;
};

}  // namespace eng
