// The save writer thread: only the newest snapshot handed over while a write is under way is
// written (the ones between are skipped), outcomes come back in order, a failed write comes back
// with its reason, and stopping writes what still waits.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/SaveFs.h"
#include "game/SaveWriter.h"

namespace {

// A file system in memory whose writes of the temporary file can be held at a gate: the writer
// thread stops inside its write until the test opens the gate.
class GateFs final : public SaveFs {
 public:
  bool broken = false;

  void close_gate() {
    std::lock_guard lock(m_);
    gate_open_ = false;
  }
  void open_gate() {
    {
      std::lock_guard lock(m_);
      gate_open_ = true;
    }
    cv_.notify_all();
  }
  // Blocks until a write waits at the closed gate.
  void wait_for_writer() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return at_gate_; });
  }
  std::vector<std::string> written() {
    std::lock_guard lock(m_);
    return written_;
  }
  std::string file(const std::string& p) {
    std::lock_guard lock(m_);
    return files_.count(p) ? files_[p] : std::string();
  }

  bool make_dirs(const std::string&) override { return true; }
  bool write(const std::string& p, const std::string& bytes, std::string* err) override {
    std::unique_lock lock(m_);
    at_gate_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return gate_open_; });
    at_gate_ = false;
    if (broken) {
      if (err) *err = "disk full";
      return false;
    }
    written_.push_back(bytes);
    files_[p] = bytes;
    return true;
  }
  bool fsync(const std::string&) override { return true; }
  bool exists(const std::string& p) override {
    std::lock_guard lock(m_);
    return files_.count(p) != 0;
  }
  bool read(const std::string& p, std::string& out) override {
    std::lock_guard lock(m_);
    if (!files_.count(p)) return false;
    out = files_[p];
    return true;
  }
  bool link(const std::string& a, const std::string& b) override {
    std::lock_guard lock(m_);
    if (!files_.count(a)) return false;
    files_[b] = files_[a];
    return true;
  }
  bool rename(const std::string& a, const std::string& b, std::string*) override {
    std::lock_guard lock(m_);
    if (!files_.count(a)) return false;
    files_[b] = files_[a];
    files_.erase(a);
    return true;
  }
  bool unlink(const std::string& p) override {
    std::lock_guard lock(m_);
    return files_.erase(p) != 0;
  }
  bool fsync_dir(const std::string&) override { return true; }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool gate_open_ = true;
  bool at_gate_ = false;
  std::vector<std::string> written_;
  std::map<std::string, std::string> files_;
};

TEST(SaveWriter, SnapshotsHandedDuringAWriteCollapseToTheNewest) {
  GateFs fs;
  SaveStore store("/save", "s.json", &fs);
  SaveWriter w(store, true);
  ASSERT_TRUE(w.threaded());
  fs.close_gate();
  EXPECT_EQ(w.hand("one"), 1u);
  fs.wait_for_writer();  // "one" is being written
  EXPECT_TRUE(w.busy());
  EXPECT_EQ(w.hand("two"), 2u);
  EXPECT_EQ(w.hand("three"), 3u);
  fs.open_gate();
  w.wait();
  EXPECT_FALSE(w.busy());
  EXPECT_EQ(fs.written(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(fs.file(store.main_path()), "three");
  const std::vector<SaveWriter::Result> r = w.take_results();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].seq, 1u);
  EXPECT_EQ(r[1].seq, 3u);
  EXPECT_TRUE(r[0].ok && r[1].ok);
  EXPECT_TRUE(w.take_results().empty());
}

// Inline and on the thread, a failed write comes back with its reason and the next one works.
TEST(SaveWriter, FailureComesBackWithItsReason) {
  for (bool threaded : {false, true}) {
    GateFs fs;
    SaveWriter w(SaveStore("/save", "s.json", &fs), threaded);
    fs.broken = true;
    w.hand("lost");
    w.wait();
    fs.broken = false;
    w.hand("kept");
    w.wait();
    const std::vector<SaveWriter::Result> r = w.take_results();
    ASSERT_EQ(r.size(), 2u) << threaded;
    EXPECT_FALSE(r[0].ok);
    EXPECT_NE(r[0].err.find("disk full"), std::string::npos) << r[0].err;
    EXPECT_TRUE(r[1].ok);
    EXPECT_EQ(fs.file(SaveStore("/save", "s.json", &fs).main_path()), "kept");
  }
}

// Stopping the writer still writes the snapshot that waits.
TEST(SaveWriter, StoppingWritesWhatWaits) {
  GateFs fs;
  const SaveStore store("/save", "s.json", &fs);
  {
    SaveWriter w(store, true);
    fs.close_gate();
    w.hand("first");
    fs.wait_for_writer();
    w.hand("last");
    fs.open_gate();
  }
  EXPECT_EQ(fs.file(store.main_path()), "last");
}

}  // namespace
