// Saves under faults: two copies on one folder, saves and folders out of reach, a write that
// fails, a crafted floor far larger than the board, and a clock that once ran far ahead.
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "game/SaveCodec.h"
#include "game/SaveLock.h"
#include "game/SaveStore.h"

namespace fs = std::filesystem;
using SaveFaults = GameTest;

// The first copy holds the folder; a second one reads the save but never writes, and says so.
// Once the first copy is gone, the folder is free again.
TEST_F(SaveFaults, SecondCopyOnOneFolderRunsWithoutSaving) {
  auto first = make();
  Game::debug_set(*first, &GameState::coins, 4321);
  ASSERT_TRUE(first->save_game());
  {
    auto second = make();
    EXPECT_EQ(second->load_outcome(), LoadOutcome::Busy);
    EXPECT_FALSE(second->saving_enabled());
    EXPECT_NE(second->save_problem(), "");
    EXPECT_EQ(second->coins, 4321);  // the player still sees their progress
    Game::debug_set(*second, &GameState::coins, 1);
    EXPECT_FALSE(second->save_game());
  }
  Game::debug_set(*first, &GameState::coins, 5000);
  EXPECT_TRUE(first->save_game());
  first.reset();
  auto third = make();
  EXPECT_EQ(third->load_outcome(), LoadOutcome::Loaded);
  EXPECT_EQ(third->coins, 5000);
  EXPECT_EQ(third->save_problem(), "");
}

TEST_F(SaveFaults, LockIsExclusiveAndFreedWithItsHolder) {
  SaveLock a, b;
  EXPECT_EQ(a.take(dir()), SaveLock::Result::Held);
  std::string why;
  EXPECT_EQ(b.take(dir(), &why), SaveLock::Result::Busy);
  EXPECT_NE(why.find(dir()), std::string::npos);
  a.release();
  EXPECT_EQ(b.take(dir()), SaveLock::Result::Held);
}

// Every write has its own temporary file, and what a killed write left behind is swept up by
// the next copy that claims the folder.
TEST_F(SaveFaults, TemporaryFilesAreUniqueAndStaleOnesRemoved) {
  SaveStore store(dir(), Game::SAVE_FILE);
  EXPECT_NE(store.temp_path(), store.temp_path());
  GameState s;
  EXPECT_FALSE(store.write(SaveCodec::encode(s, T0), nullptr, SaveStore::Crash::AfterTemp));
  write_file(main_file() + ".bak.tmp", "old name");
  EXPECT_EQ(count_files(".tmp"), 2);
  auto g = make();
  EXPECT_EQ(count_files(".tmp"), 0);
}

// Out of reach is not damage: nothing is renamed aside, the backup is not promoted, nothing is
// written, and the player is told.
struct ReachCase {
  const char* name;
  void (*setup)(const fs::path& dir, const fs::path& save);  // makes the fault
};

const ReachCase REACH[] = {
    {"save_is_a_folder",
     [](const fs::path&, const fs::path& save) { fs::create_directories(save / "inside"); }},
    {"save_unreadable",
     [](const fs::path&, const fs::path& save) {
       std::ofstream(save) << "{}";
       ::chmod(save.c_str(), 0);
     }},
};

class ReachTest : public GameTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, SaveOutOfReachIsLeftAloneAndSavingIsOff) {
  if (std::string(GetParam().name) == "save_unreadable" && ::geteuid() == 0)
    GTEST_SKIP() << "permissions do not stop the superuser";
  {
    auto g = make();
    Game::debug_set(*g, &GameState::coins, 777);
    ASSERT_TRUE(g->save_game());
    ASSERT_TRUE(g->save_game());  // now there is a backup too
  }
  const std::string backup_before = read_file(backup_file());
  fs::remove(main_file());
  GetParam().setup(dir(), main_file());
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::Unreachable);
  EXPECT_FALSE(g->saving_enabled());
  EXPECT_NE(g->save_problem(), "");
  EXPECT_FALSE(g->save_game());
  EXPECT_EQ(count_files(".bad-"), 0);
  EXPECT_EQ(read_file(backup_file()), backup_before);
  EXPECT_TRUE(fs::exists(main_file()));
  ::chmod(main_file().c_str(), 0644);
}

INSTANTIATE_TEST_SUITE_P(Table, ReachTest, ::testing::ValuesIn(REACH),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFaults, SaveFolderThatIsAFileIsUnreachable) {
  const std::string file = dir() + "/not_a_folder";
  write_file(file, "x");
  Game g(file);
  EXPECT_EQ(g.load_outcome(), LoadOutcome::Unreachable);
  EXPECT_FALSE(g.saving_enabled());
  EXPECT_NE(g.save_problem(), "");
  EXPECT_EQ(read_file(file), "x");
}

// A read stops at its cap: a file over it is refused as too big (and what the caller had is
// left alone), one at the cap is read whole. The cap is small here so the files stay small.
TEST_F(SaveFaults, ReadOverItsCapIsRefusedAsTooBig) {
  constexpr size_t CAP = 100000;  // more than one read buffer, so the check must run per chunk
  struct Case {
    size_t size;
    bool ok;
  };
  const Case cases[] = {
      {0, true}, {CAP - 1, true}, {CAP, true}, {CAP + 1, false}, {4 * CAP, false}};
  const std::string path = dir() + "/capped";
  for (const Case& c : cases) {
    write_file(path, std::string(c.size, 'x'));
    std::string out = "before";
    SaveStore::ReadStatus st{};
    EXPECT_EQ(SaveStore::read(path, out, &st, CAP), c.ok) << c.size;
    EXPECT_EQ(st, c.ok ? SaveStore::ReadStatus::Ok : SaveStore::ReadStatus::TooBig) << c.size;
    EXPECT_EQ(out, c.ok ? std::string(c.size, 'x') : "before") << c.size;
  }
}

// A write that fails tells the player once (not on every retry); a later success clears it.
TEST_F(SaveFaults, FailingWriteRaisesTheNoticeOnce) {
  auto g = make();
  int raised = 0;
  g->save_problem_changed.connect([&] { ++raised; });
  ASSERT_TRUE(g->save_game());
  fs::remove(main_file());
  fs::create_directories(fs::path(main_file()) / "blocker");  // the rename cannot replace it
  EXPECT_FALSE(g->save_game());
  EXPECT_FALSE(g->save_game());
  EXPECT_EQ(raised, 1);
  EXPECT_NE(g->save_problem(), "");
  fs::remove_all(main_file());
  EXPECT_TRUE(g->save_game());
  EXPECT_EQ(g->save_problem(), "");
}

// A crafted floor of 20,000 entries is cut to the spots owned; the file as it was is kept.
TEST_F(SaveFaults, FloorLargerThanTheBoardIsTrimmedAndKept) {
  GameState s;
  s.spaces_owned = 3;
  s.owned = {{"roundy", 2}};
  LayoutEntry e;
  e.table = "roundy";
  s.layout.assign(20000, e);
  write_file(main_file(), SaveCodec::encode(s, T0));
  auto g = make();
  EXPECT_EQ(g->load_outcome(), LoadOutcome::Loaded);
  EXPECT_EQ(g->layout.size(), 3u);
  EXPECT_EQ(g->owned_count("roundy"), 2);  // pieces stay owned
  ASSERT_EQ(count_files(".bad-"), 1);
  for (const auto& f : fs::directory_iterator(dir())) {
    if (f.path().filename().string().find(".bad-") == std::string::npos) continue;
    GameState kept;
    ASSERT_EQ(SaveCodec::decode(read_file(f.path().string()), kept), DecodeResult::Ok);
    EXPECT_EQ(kept.layout.size(), 20000u);
  }
  ASSERT_TRUE(g->save_game());
  GameState written;
  ASSERT_EQ(SaveCodec::decode(read_file(main_file()), written), DecodeResult::Ok);
  EXPECT_EQ(written.layout.size(), 3u);
  // A floor within its spots is left exactly as it was.
  g.reset();
  auto again = make();
  EXPECT_EQ(again->layout.size(), 3u);
  EXPECT_EQ(count_files(".bad-"), 1);
}

// One start with the clock far ahead must not freeze the timers for good: the mark comes back
// to the clock (granting nothing), and time away counts again after that.
TEST_F(SaveFaults, FarFutureMarkIsResetAndOfflineTimeCountsAgain) {
  for (double ahead : {10.0 * 365 * 86400, 1e300}) {
    fs::remove_all(dir());
    fs::create_directories(dir());
    eng::clock().set_manual(T0 + (ahead > 1e12 ? 0 : ahead));
    {
      GameState s;
      s.time_mark = ahead > 1e12 ? ahead : T0 + ahead;  // a damaged mark, or a real far start
      s.friend_code = "GLIM-TEST-CODE";
      write_file(main_file(), SaveCodec::encode(s, T0));
      auto g = make();
      ASSERT_TRUE(g->save_game());
    }
    eng::clock().set_manual(T0);
    int64_t customers_at_start = 0;
    {
      auto g = make();
      EXPECT_NEAR(g->time_mark, T0, 1.0);
      g->customers = 0;
      g->cust_timer = 0;
      customers_at_start = g->customers;
      ASSERT_TRUE(g->save_game());
    }
    eng::clock().set_manual(T0 + 3600);
    auto g = make();
    EXPECT_GT(g->customers, customers_at_start) << "ahead " << ahead;
    EXPECT_NEAR(g->time_mark, T0 + 3600, 1.0);
  }
  eng::clock().set_manual(T0);
}
