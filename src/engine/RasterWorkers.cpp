#include "engine/RasterWorkers.h"

namespace eng {

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard<std::mutex> lock(m_);
    quit_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

void RasterWorkers::run(int threads, const std::function<void()>& job) {
  const int helpers = threads - 1;
  if (helpers <= 0) {
    job();
    return;
  }
  while (static_cast<int>(threads_.size()) < helpers) {
    // Only run() moves the round on, and only on this thread: a new helper waits for the
    // round after the one that is over, which is the one about to start.
    const int index = static_cast<int>(threads_.size());
    const uint64_t seen = round_;
    threads_.emplace_back([this, index, seen] { _loop(index, seen); });
  }
  {
    std::lock_guard<std::mutex> lock(m_);
    job_ = &job;
    wanted_ = helpers;
    pending_ = helpers;
    ++round_;
  }
  wake_.notify_all();
  job();
  std::unique_lock<std::mutex> lock(m_);
  done_.wait(lock, [this] { return pending_ == 0; });
  job_ = nullptr;
}

void RasterWorkers::_loop(int index, uint64_t seen) {
  std::unique_lock<std::mutex> lock(m_);
  while (true) {
    wake_.wait(lock, [&] { return quit_ || round_ != seen; });
    if (quit_) return;
    seen = round_;
    if (index >= wanted_) continue;  // this round needs fewer helpers
    const std::function<void()>* job = job_;
    lock.unlock();
    (*job)();
    lock.lock();
    if (--pending_ == 0) done_.notify_one();
  }
}

}  // namespace eng
