// Coalesced saves: the operations of one frame ask for a save and the frame's end writes the
// state once; the moments the app may stop (quit, close, background) write at once; a failing
// disk is tried again every AUTOSAVE_S and told to the player once; a Game outside a tree has no
// frames and writes each request at once. The rules hold with the write inline and with it on
// the writer thread.
#include "GameFixture.h"
#include "game/SaveCodec.h"
#include "game/SaveFs.h"

namespace {

// The real file system, counting the save writes that reach it, and failing every write while
// `broken` is set (a full disk, a folder gone read-only).
class FlakyFs final : public SaveFs {
 public:
  bool broken = false;
  int writes = 0;  // write attempts of a save file, failed ones included

  bool make_dirs(const std::string& d) override { return real().make_dirs(d); }
  bool write(const std::string& p, const std::string& bytes, std::string* err) override {
    ++writes;
    if (broken) {
      if (err) *err = "read-only file system";
      return false;
    }
    return real().write(p, bytes, err);
  }
  bool fsync(const std::string& p) override { return real().fsync(p); }
  bool exists(const std::string& p) override { return real().exists(p); }
  bool read(const std::string& p, std::string& out) override { return real().read(p, out); }
  bool link(const std::string& a, const std::string& b) override { return real().link(a, b); }
  bool rename(const std::string& a, const std::string& b, std::string* err) override {
    return real().rename(a, b, err);
  }
  bool unlink(const std::string& p) override { return real().unlink(p); }
  bool fsync_dir(const std::string& d) override { return real().fsync_dir(d); }

 private:
  static SaveFs& real() { return SaveFs::posix(); }
};

// A Game in a tree saving through FlakyFs, inline or on the writer thread.
class SaveTreeTest : public GameTest {
 protected:
  void start(bool threaded) {
    tree_ = std::make_unique<eng::SceneTree>();
    g_ = tree_->root()->add<Game>(dir());
    g_->set_save_fs(&fs_);
    g_->set_threaded_saves(threaded);
  }
  void TearDown() override {
    tree_.reset();
    GameTest::TearDown();
  }
  // One frame; with the writer thread, its write is waited for so the checks see it done.
  void frame() {
    tree_->iteration(1.0 / 60.0);
    g_->wait_for_saves();
  }
  // The coins of the save on disk (-1 when it does not decode).
  int64_t coins_on_disk() const {
    GameState s;
    if (SaveCodec::decode(read_file(main_file()), s) != DecodeResult::Ok) return -1;
    return s.coins;
  }

  FlakyFs fs_;
  std::unique_ptr<eng::SceneTree> tree_;
  Game* g_ = nullptr;
};

// Every frame's-end rule holds whether the write runs inline or on the writer thread.
class SaveCoalesce : public SaveTreeTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SaveTreeTest::SetUp();
    start(GetParam());
  }
};
INSTANTIATE_TEST_SUITE_P(Writers, SaveCoalesce, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Thread" : "Inline"; });

// Five paid operations in one frame: nothing is written while the frame runs, one snapshot of
// the final state is written at its end, and a quiet frame after it writes nothing.
TEST_P(SaveCoalesce, OperationsOfOneFrameAreWrittenOnceAtItsEnd) {
  g_->grant(Bundle::of_coins(1000));
  const int64_t written = g_->saves_written();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(g_->pay(Bundle::of_coins(10)));
  ASSERT_TRUE(g_->spend_coins(5));
  EXPECT_EQ(g_->saves_written(), written);
  EXPECT_TRUE(g_->save_pending());
  const int writes = fs_.writes;
  frame();
  EXPECT_EQ(fs_.writes, writes + 1);
  EXPECT_EQ(g_->saves_written(), written + 1);
  EXPECT_FALSE(g_->save_pending());
  EXPECT_EQ(coins_on_disk(), g_->coins);
  frame();
  EXPECT_EQ(fs_.writes, writes + 1);
}

// Each moment the app may stop writes what an operation asked for at once, before any frame.
struct FlushCase {
  const char* name;
  eng::Signal<> eng::SceneTree::*signal;
};
const FlushCase FLUSHES[] = {
    {"quit", &eng::SceneTree::about_to_quit},
    {"close", &eng::SceneTree::close_requested},
    {"focus_lost", &eng::SceneTree::focus_lost},
};

// On the writer thread: the moment returns only once the write is on disk.
class SaveFlush : public SaveTreeTest, public ::testing::WithParamInterface<FlushCase> {
 protected:
  void SetUp() override {
    SaveTreeTest::SetUp();
    start(true);
  }
};

TEST_P(SaveFlush, WritesAtOnce) {
  ASSERT_TRUE(g_->spend_coins(7));
  g_->earn_coins(3);  // a small gain only marks the state dirty; it rides along
  const int64_t written = g_->saves_written();
  (tree_.get()->*GetParam().signal).emit();
  EXPECT_EQ(g_->saves_written(), written + 1);
  EXPECT_FALSE(g_->save_pending());
  EXPECT_FALSE(g_->is_dirty());
  EXPECT_EQ(coins_on_disk(), GameState{}.coins - 7 + 3);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFlush, ::testing::ValuesIn(FLUSHES),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that refuses writes: the player is told once, the write is tried again only every
// AUTOSAVE_S (not every frame), and the first success writes the latest state and clears the
// notice.
TEST_P(SaveCoalesce, FailingDiskIsRetriedEveryAutosaveAndToldOnce) {
  int raised = 0;
  g_->save_problem_changed.connect([&] { ++raised; });
  fs_.broken = true;
  ASSERT_TRUE(g_->spend_coins(10));
  frame();
  const int after_fail = fs_.writes;
  EXPECT_EQ(raised, 1);
  EXPECT_NE(g_->save_problem(), "");
  EXPECT_TRUE(g_->save_pending());
  // More operations and frames within the wait: no write is tried, the notice is not repeated.
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(g_->spend_coins(1));
    eng::clock().advance(Game::AUTOSAVE_S / 40);
    frame();
  }
  EXPECT_EQ(fs_.writes, after_fail);
  EXPECT_EQ(raised, 1);
  // The wait is over but the disk is still full: one more try, still told once.
  eng::clock().advance(Game::AUTOSAVE_S);
  frame();
  frame();
  EXPECT_EQ(fs_.writes, after_fail + 1);
  EXPECT_EQ(raised, 1);
  // The disk works again: the next try writes the latest state and clears the notice.
  fs_.broken = false;
  eng::clock().advance(Game::AUTOSAVE_S);
  frame();
  EXPECT_EQ(g_->save_problem(), "");
  EXPECT_FALSE(g_->save_pending());
  EXPECT_EQ(coins_on_disk(), GameState{}.coins - 40);
}

// Small gains wait for the autosave; a request in the same frame writes them with it.
TEST_P(SaveCoalesce, DirtyStateWaitsForTheAutosave) {
  const int writes = fs_.writes;
  g_->earn_coins(5);
  frame();
  EXPECT_EQ(fs_.writes, writes);
  EXPECT_TRUE(g_->is_dirty());
  eng::clock().advance(Game::AUTOSAVE_S);
  frame();
  EXPECT_EQ(fs_.writes, writes + 1);
  EXPECT_FALSE(g_->is_dirty());
  EXPECT_EQ(coins_on_disk(), GameState{}.coins + 5);
}

// Leaving the tree writes what is still waiting.
TEST_P(SaveCoalesce, LeavingTheTreeWritesWhatWaits) {
  ASSERT_TRUE(g_->spend_coins(9));
  tree_.reset();
  EXPECT_EQ(coins_on_disk(), GameState{}.coins - 9);
}

// On the writer thread a frame only hands the state over: many frames of requests while writes
// are under way end with the newest state on disk once the writer is done, and each write the
// game counted holds a whole save.
TEST_P(SaveCoalesce, NewestStateWinsWhenFramesOutrunTheWriter) {
  for (int i = 1; i <= 20; ++i) {
    ASSERT_TRUE(g_->spend_coins(1));
    tree_->iteration(1.0 / 60.0);
  }
  g_->wait_for_saves();
  EXPECT_FALSE(g_->save_pending());
  EXPECT_GE(g_->saves_written(), 1);
  EXPECT_LE(fs_.writes, 20 + 1);
  EXPECT_EQ(coins_on_disk(), GameState{}.coins - 20);
}

// Outside a tree no frame ever ends: each request is written at once.
TEST_F(GameTest, GameOutsideATreeWritesEachRequestAtOnce) {
  auto g = make();
  const int64_t written = g->saves_written();
  ASSERT_TRUE(g->spend_coins(4));
  EXPECT_EQ(g->saves_written(), written + 1);
  EXPECT_FALSE(g->save_pending());
  ASSERT_TRUE(g->spend_coins(4));
  EXPECT_EQ(g->saves_written(), written + 2);
  GameState s;
  ASSERT_EQ(SaveCodec::decode(read_file(main_file()), s), DecodeResult::Ok);
  EXPECT_EQ(s.coins, GameState{}.coins - 8);
}

}  // namespace
