// Shared fixture of the game tests: a fixed clock and seed, and a temporary save folder per
// test that is removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"

// Each test gets its own save folder, named after its suite and test. make() can be called more
// than once in a test, and each Game it returns works on that same folder, so a second call acts
// as a reload of what the first one saved.
class GameTest : public ::testing::Test {
 public:
  static constexpr double T0 = 1'700'000'000.0;

 protected:
  void SetUp() override {
    // Time stands still at T0 until a test calls set_manual again.
    eng::clock().set_manual(T0);
    eng::global_rng().set_seed(1234);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterised tests have a slash in their names, which would otherwise turn into nested
    // folders.
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() / ("glimmy_game_" + name);
    // Clears what a run that stopped before TearDown left behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing.
    std::filesystem::remove_all(dir_, ec);
  }

  std::string dir() const { return dir_.string(); }
  std::string main_file() const { return (dir_ / Game::SAVE_FILE).string(); }
  std::string backup_file() const { return main_file() + ".bak"; }
  std::unique_ptr<Game> make() { return std::make_unique<Game>(dir()); }

  static std::string read_file(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    // A missing file reads as an empty string.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void write_file(const std::string& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
  }
  /// Files in the save folder whose name contains `part`.
  int count_files(const std::string& part) const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      if (e.path().filename().string().find(part) != std::string::npos) ++n;
    return n;
  }

 private:
  std::filesystem::path dir_;
};
