/*
 * Writes snapshots through a SaveStore, on a worker thread or, unthreaded, inside hand() itself.
 * hand() fills a single waiting slot, _write_one() empties it and queues a Result, and one mutex
 * guards the slot, counters and results.
 */
#include "game/SaveWriter.h"

#include <utility>

SaveWriter::SaveWriter(SaveStore store, bool threaded) : store_(std::move(store)) {
  if (threaded) thread_ = std::thread([this] { _run(); });
}

SaveWriter::~SaveWriter() {
  {
    std::unique_lock lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

uint64_t SaveWriter::hand(std::string bytes) {
  std::unique_lock lock(mutex_);
  // Replaces a snapshot whose write has not begun; that one gets no Result.
  waiting_ = std::move(bytes);
  waiting_seq_ = ++handed_;
  const uint64_t seq = handed_;
  if (!thread_.joinable()) {
    _write_one(lock);
    return seq;
  }
  lock.unlock();
  wake_.notify_one();
  return seq;
}

void SaveWriter::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return written_ == handed_; });
}

std::vector<SaveWriter::Result> SaveWriter::take_results() {
  std::unique_lock lock(mutex_);
  return std::exchange(results_, {});
}

bool SaveWriter::busy() {
  std::unique_lock lock(mutex_);
  return written_ != handed_;
}

void SaveWriter::_run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || waiting_seq_ != 0; });
    // Stopping still writes what waits: a quit must not lose the last snapshot.
    if (waiting_seq_ != 0) {
      _write_one(lock);
      continue;
    }
    if (stop_) return;
  }
}

void SaveWriter::_write_one(std::unique_lock<std::mutex>& lock) {
  std::string bytes = std::move(waiting_);
  const uint64_t seq = waiting_seq_;
  waiting_.clear();
  waiting_seq_ = 0;
  // Unlocked during the disk write, so hand() can leave a newer snapshot meanwhile.
  lock.unlock();
  Result r;
  r.seq = seq;
  r.ok = store_.write(bytes, &r.err);
  lock.lock();
  // If 2 and 3 arrive while 1 is written, waiting_seq_ is 3 and written_ becomes 2, so wait()
  // lasts until 3 is done.
  results_.push_back(std::move(r));
  // A snapshot handed over during the write is newer: it stays waiting.
  written_ = waiting_seq_ != 0 ? waiting_seq_ - 1 : seq;
  done_.notify_all();
}
