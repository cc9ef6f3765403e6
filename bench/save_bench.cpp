// The cost of saving a busy frame: every frame runs K paid operations (spends and grants, each
// asking for a save) on a Game saving into a fresh temporary folder, for F frames.
//
//   save_bench [--frames F] [--ops K] [--mode frame|immediate]
//
//   frame      the Game sits in a scene tree: the frame's end writes the state once
//   immediate  the Game sits outside a tree: each operation writes at once (two fsyncs each), as
//              every save did before saves were coalesced
//
// Prints one line of figures: writes, wall-clock ms per frame (median and largest; the fsyncs
// wait on the disk, so this is not CPU time) and the run's total ms.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "engine/SceneTree.h"
#include "game/Game.h"

namespace {

double now_ms() {
  using C = std::chrono::steady_clock;
  return std::chrono::duration<double, std::milli>(C::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 120, ops = 10;
  bool coalesced = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--ops") && i + 1 < argc)
      ops = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--mode") && i + 1 < argc)
      coalesced = std::strcmp(argv[++i], "immediate") != 0;
  }
  eng::clock().set_manual(1'800'000'000.0);
  eng::global_rng().set_seed(42);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("glimmy_save_bench_" + std::to_string(static_cast<long>(::getpid())));
  std::filesystem::remove_all(dir);
  std::vector<double> per_frame;
  int64_t writes = 0;
  double total = 0;
  {
    eng::SceneTree tree;
    std::unique_ptr<Game> loose;
    Game* g = nullptr;
    if (coalesced)
      g = tree.root()->add<Game>(dir.string());
    else
      g = (loose = std::make_unique<Game>(dir.string())).get();
    g->grant(Bundle::of_coins(1'000'000));
    tree.iteration(1.0 / 60.0);
    const int64_t before = g->saves_written();
    const double t0 = now_ms();
    for (int f = 0; f < frames; ++f) {
      const double start = now_ms();
      for (int k = 0; k < ops; ++k) {
        if (k % 2 == 0)
          g->pay(Bundle::of_coins(3));
        else
          g->grant(Bundle{.materials = 1});
      }
      eng::clock().advance(1.0 / 60.0);
      tree.iteration(1.0 / 60.0);
      per_frame.push_back(now_ms() - start);
    }
    total = now_ms() - t0;
    writes = g->saves_written() - before;
  }
  std::filesystem::remove_all(dir);
  double most = 0;
  for (double v : per_frame) most = std::max(most, v);
  std::printf(
      "mode=%s frames=%d ops=%d writes=%lld frame_ms_median=%.3f frame_ms_max=%.3f "
      "total_ms=%.1f\n",
      coalesced ? "frame" : "immediate", frames, ops, static_cast<long long>(writes),
      bench::median(per_frame), most, total);
  return 0;
}
