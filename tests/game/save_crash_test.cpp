// Crash consistency of the save write: a file system that records every call and, when the
// machine "loses power" after any one of them, keeps only what was synced (file bytes through
// fsync, names through fsync of the folder). Whatever the crash point, the save left behind
// loads, and it is never older than the last write that reported success.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "game/SaveCodec.h"
#include "game/SaveStore.h"

namespace {

// One folder of files. Each name points at a file; a file keeps its bytes as written and as
// last synced. A crash puts the names back as last synced and every file back to its synced
// bytes. Calls after the power is lost fail.
class CrashFs final : public SaveFs {
 public:
  struct File {
    std::string data, durable;
  };
  int ops = 0;         // calls that change something, so far
  int power_for = -1;  // calls that still succeed before the power goes (-1: never goes)

  bool make_dirs(const std::string&) override { return alive(); }
  bool write(const std::string& path, const std::string& bytes, std::string* err) override {
    if (!step()) return fail(err);
    auto& f = names[path];
    if (!f) f = std::make_shared<File>();
    f->data = bytes;
    return true;
  }
  bool fsync(const std::string& path) override {
    if (!step()) return false;
    auto it = names.find(path);
    if (it == names.end()) return false;
    it->second->durable = it->second->data;
    return true;
  }
  bool exists(const std::string& path) override { return names.count(path) != 0; }
  bool read(const std::string& path, std::string& out) override {
    auto it = names.find(path);
    if (it == names.end()) return false;
    out = it->second->data;
    return true;
  }
  bool link(const std::string& from, const std::string& to) override {
    if (!step()) return false;
    auto it = names.find(from);
    if (it == names.end() || names.count(to)) return false;
    names[to] = it->second;
    return true;
  }
  bool rename(const std::string& from, const std::string& to, std::string* err) override {
    if (!step()) return fail(err);
    auto it = names.find(from);
    if (it == names.end()) return fail(err);
    auto f = it->second;
    names.erase(it);
    names[to] = f;
    return true;
  }
  bool unlink(const std::string& path) override {
    if (!step()) return false;
    return names.erase(path) != 0;
  }
  bool fsync_dir(const std::string&) override {
    if (!step()) return false;
    durable_names = names;
    return true;
  }

  /// The power comes back: only what was synced is there.
  void reboot() {
    names = durable_names;
    for (auto& [name, f] : names) f->data = f->durable;
    power_for = -1;
  }
  /// A deep copy (files are shared between names, so copy them once each).
  CrashFs clone() const {
    CrashFs c;
    std::map<const File*, std::shared_ptr<File>> copies;
    auto copy = [&](const std::shared_ptr<File>& f) {
      auto& c2 = copies[f.get()];
      if (!c2) c2 = std::make_shared<File>(*f);
      return c2;
    };
    for (const auto& [n, f] : names) c.names[n] = copy(f);
    for (const auto& [n, f] : durable_names) c.durable_names[n] = copy(f);
    return c;
  }

 private:
  bool alive() const { return power_for < 0 || ops < power_for; }
  bool step() {
    if (!alive()) return false;
    ++ops;
    return true;
  }
  static bool fail(std::string* err) {
    if (err) *err = "power lost";
    return false;
  }
  std::map<std::string, std::shared_ptr<File>> names, durable_names;
};

// The coins of the save the game would load (main, else backup), or -1 when neither loads.
int64_t loaded_coins(CrashFs& fs, const SaveStore& store) {
  for (const std::string& p : {store.main_path(), store.backup_path()}) {
    std::string bytes;
    GameState s;
    if (fs.read(p, bytes) && SaveCodec::decode(bytes, s) == DecodeResult::Ok) return s.coins;
  }
  return -1;
}

std::string save_with(int64_t coins) {
  GameState s;
  Game::debug_set(s, &GameState::coins, coins);
  return SaveCodec::encode(s, 1.7e9);
}

TEST(SaveCrash, EveryCrashPointLeavesALoadableSaveNoOlderThanTheLastSuccess) {
  CrashFs base;
  SaveStore first("/save", "glimmy.json", &base);
  ASSERT_TRUE(first.write(save_with(100)));
  ASSERT_TRUE(first.write(save_with(200)));  // a backup exists now too
  // How many calls one more write takes.
  CrashFs counting = base.clone();
  counting.ops = 0;
  ASSERT_TRUE(SaveStore("/save", "glimmy.json", &counting).write(save_with(300)));
  const int calls = counting.ops;
  ASSERT_GT(calls, 3);
  for (int k = 0; k <= calls; ++k) {
    CrashFs fs = base.clone();
    fs.ops = 0;
    fs.power_for = k;
    SaveStore store("/save", "glimmy.json", &fs);
    const bool ok = store.write(save_with(300));
    fs.reboot();
    const int64_t coins = loaded_coins(fs, store);
    EXPECT_TRUE(coins == 200 || coins == 300) << "power lost after call " << k << ": " << coins;
    if (ok) {
      EXPECT_EQ(coins, 300) << "a write that succeeded was lost (crash after call " << k << ")";
    }
    // And the next write after the reboot works and is kept.
    ASSERT_TRUE(store.write(save_with(400)));
    fs.reboot();
    EXPECT_EQ(loaded_coins(fs, store), 400) << "after call " << k;
  }
}

// The game's own path: operations of one frame, written by the frame's end through the
// recording file system with the power lost after each call in turn. The save left behind holds
// the state before the frame or after it, a write the game counted as done is never lost, and
// after the reboot the game's own retry writes the latest state. With the writer thread the
// frame only hands the write over; the test waits for it each frame.
class SaveCrashGame : public GameTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Writers, SaveCrashGame, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Thread" : "Inline"; });
TEST_P(SaveCrashGame, FramesEndWriteSurvivesACrashAfterEveryCall) {
  int used = 0;
  for (int k = 0; k < 64; ++k) {
    CrashFs fs;  // outlives the tree: leaving it writes through this file system too
    eng::SceneTree tree;
    auto* g = tree.root()->add<Game>(dir());
    g->set_save_fs(&fs);
    g->set_threaded_saves(GetParam());
    auto frame = [&] {
      tree.iteration(1.0 / 60.0);
      g->wait_for_saves();
    };
    const SaveStore store(dir(), Game::SAVE_FILE, &fs);
    ASSERT_TRUE(g->spend_coins(50));
    frame();
    ASSERT_EQ(loaded_coins(fs, store), GameState{}.coins - 50);
    const int64_t before = GameState{}.coins - 50, after = before - 30 + 500;
    ASSERT_TRUE(g->spend_coins(10));
    ASSERT_TRUE(g->pay(Bundle::of_coins(20)));
    g->grant(Bundle::of_coins(500));
    const int64_t written = g->saves_written();
    fs.ops = 0;
    fs.power_for = k;
    frame();
    used = fs.ops;
    const bool ok = g->saves_written() == written + 1;
    fs.reboot();
    const int64_t coins = loaded_coins(fs, store);
    EXPECT_TRUE(coins == before || coins == after)
        << "power lost after call " << k << ": " << coins;
    if (ok) {
      EXPECT_EQ(coins, after) << "a write the game counted was lost (crash after call " << k << ")";
    } else {
      EXPECT_TRUE(g->save_pending())
          << "a failed write was forgotten (crash after call " << k << ")";
    }
    eng::clock().advance(Game::AUTOSAVE_S);
    frame();
    EXPECT_EQ(loaded_coins(fs, store), after) << "after call " << k;
    if (used < k) break;  // the write finished before the power went: every call was covered
  }
  EXPECT_GT(used, 3);
}

}  // namespace
