// Writes save snapshots off the frame: the main thread hands over the encoded bytes of the
// state (cheap) and a writer thread writes them through SaveStore (temporary file, fsync,
// rename, backup), so a frame never waits on the disk. Only the newest snapshot matters: one
// handed over while an older one still waits replaces it. The outcome of each write comes back
// to the main thread through take_results(), which also tells which snapshots were skipped.
//
// Without a thread (the default, and what tests use) hand() writes at once, on the caller's
// thread: the same outcomes, in the same order, with no timing involved.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/SaveStore.h"

class SaveWriter {
 public:
  /// One finished write: the number hand() gave the snapshot, and whether it reached the disk.
  struct Result {
    uint64_t seq = 0;
    bool ok = false;
    std::string err;
  };

  SaveWriter(SaveStore store, bool threaded);
  /// Writes what still waits, then stops the thread.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  bool threaded() const { return thread_.joinable(); }
  /// Hands over a snapshot to write; answers its number (1, 2, ...). A snapshot that still
  /// waits is replaced and never written.
  uint64_t hand(std::string bytes);
  /// Blocks until every snapshot handed over so far is written (or replaced).
  void wait();
  /// The writes finished since the last call, oldest first.
  std::vector<Result> take_results();
  /// True while a handed snapshot is not written yet.
  bool busy();

 private:
  void _run();
  // Writes the waiting snapshot; called with `lock` held, unlocks around the disk work.
  void _write_one(std::unique_lock<std::mutex>& lock);

  SaveStore store_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a snapshot waits, or the writer should stop
  std::condition_variable done_;  // a write finished
  std::string waiting_;
  uint64_t waiting_seq_ = 0;  // 0: nothing waits
  uint64_t handed_ = 0;       // the newest number given out
  uint64_t written_ = 0;      // the newest number finished (written, or replaced and finished)
  bool stop_ = false;
  std::vector<Result> results_;
  std::thread thread_;
};
