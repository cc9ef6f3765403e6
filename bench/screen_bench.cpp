// Screen build benchmark: the whole shell (Game, then Main) headless at 1080 x 1920, past the
// intro and with every mode open; every screen of the shell's table is opened in turn, many
// times each. One sample is the CPU time from the shell's show_screen call through the two
// frames that follow (the boards build on the frame after they enter the tree; layout runs at
// the end of each frame), drawing left out. Prints one line per screen and a summary:
//
//   screen=KEY median_ms=M worst_ms=W
//   screen_bench screens=N reps=R worst_median_ms=M worst_median_screen=KEY
//
//   screen_bench [--reps 15] [--only KEY]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "shell/Main.h"

using bench::median;
using bench::thread_cpu_ms;

int main(int argc, char** argv) {
  int reps = 15;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--reps") && i + 1 < argc)
      reps = std::clamp(std::atoi(argv[++i]), 1, 1000);
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
      only = argv[++i];
  }
  std::unique_ptr<eng::App> app_ptr = bench::start_app("screen_bench");
  if (!app_ptr) return 1;
  eng::App& app = *app_ptr;
  eng::SceneTree& tree = app.tree();
  Game* game = tree.root()->add<Game>(std::string{});  // never touches the disk
  game->account_level = Game::MAX_LEVEL;               // every mode open
  game->tut_seen = {"free_table_v79", "bars_v75", "edit_v81"};
  auto* shell = tree.root()->add<Main>();
  const double dt = 1.0 / 60.0;
  auto frame = [&] {
    eng::clock().advance(dt);
    tree.iteration(dt);
  };
  frame();
  shell->_end_intro();
  for (int i = 0; i < 30; ++i) frame();
  // The game's intro plays for seconds while the card pictures decode on a worker; the bench
  // skips the intro, so it waits for that decode here, off the clock.
  eng::wait_for_prefetch();

  double worst_median = 0;
  std::string worst_key;
  int screens = 0;
  for (const ScreenEntry& e : Main::SCREENS) {
    if (!only.empty() && only != e.key) continue;
    std::vector<double> ms;
    for (int r = 0; r < reps; ++r) {
      game->minigame_active.clear();  // a minigame's lock would keep the next screen out
      const double t0 = thread_cpu_ms();
      shell->show_screen(e.key);
      frame();
      frame();
      ms.push_back(thread_cpu_ms() - t0);
      if (shell->current_screen_name() != e.key) {
        std::fprintf(stderr, "screen_bench: %s did not open\n", e.key);
        return 1;
      }
      for (int i = 0; i < 3; ++i) frame();  // the restyle passes and frees settle off the clock
    }
    const double med = median(ms);
    std::printf("screen=%s median_ms=%.2f worst_ms=%.2f\n", e.key, med,
                *std::max_element(ms.begin(), ms.end()));
    std::fflush(stdout);
    if (med > worst_median) {
      worst_median = med;
      worst_key = e.key;
    }
    ++screens;
  }
  std::printf("screen_bench screens=%d reps=%d worst_median_ms=%.2f worst_median_screen=%s\n",
              screens, reps, worst_median, worst_key.c_str());
  return 0;
}
