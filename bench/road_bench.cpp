// Story Road benchmark, headless at 1080 x 1920 with the whole shell running:
//   * map build: the CPU time of making the road's map canvas (ground, trail, props, embers,
//     effects and nodes) and adding it to the tree, for checkpoint 1 and checkpoint 1000, with the
//     prop sets loaded and cleaned afresh (a visit's cold cache) and with them already cached;
//   * scroll: the Story Road screen open at checkpoint 1000, scrolled a little every frame; one
//     sample is the CPU time of one frame (process, tweens, the sway updater, layout), drawing
//     left out.
// Prints one line per figure:
//
//   build cp=C cold_median_ms=M warm_median_ms=W plan_median_ms=S levels=N props=P
//   scroll cp=1000 median_ms=M worst_ms=W frames=F
//
//   road_bench [--reps 15] [--build-only]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchApp.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "game/Game.h"
#include "screens/AdventureScreen.h"
#include "screens/road/RoadGeometry.h"
#include "screens/road/RoadMap.h"
#include "shell/Main.h"

using bench::median;
using bench::thread_cpu_ms;

int main(int argc, char** argv) {
  int reps = 15;
  bool scroll_too = true;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--reps") && i + 1 < argc)
      reps = std::clamp(std::atoi(argv[++i]), 1, 1000);
    else if (!std::strcmp(argv[i], "--build-only"))
      scroll_too = false;
  }
  std::unique_ptr<eng::App> app_ptr = bench::start_app("road_bench");
  if (!app_ptr) return 1;
  eng::App& app = *app_ptr;
  eng::SceneTree& tree = app.tree();
  Game* game = tree.root()->add<Game>(std::string{});
  game->account_level = Game::MAX_LEVEL;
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

  for (int64_t cp : {int64_t{1}, int64_t{1000}}) {
    game->run_cp = cp;
    std::vector<double> cold, warm, plan;
    size_t props = 0;
    int64_t levels = 0;
    road::PropCache shared;
    for (int r = 0; r < reps; ++r) {
      for (int pass = 0; pass < 2; ++pass) {
        road::PropCache fresh;
        road::PropCache& cache = pass == 0 ? fresh : shared;
        const double t0 = thread_cpu_ms();
        auto* m = tree.root()->add_child(std::make_unique<road::RoadMap>(*game, 1080, cache));
        (pass == 0 ? cold : warm).push_back(thread_cpu_ms() - t0);
        props = static_cast<road::RoadMap*>(m)->scenery().props.size();
        levels = static_cast<road::RoadMap*>(m)->count();
        tree.root()->remove_child(m);  // freed here, off the clock
      }
      // The scenery plan alone (biome strip, placement and effects), warm cache.
      const double t0 = thread_cpu_ms();
      const road::BiomeStrip strip(road::level_count(cp),
                                   [&](int64_t l) { return game->adv_biome(l); });
      const road::Scenery sc = road::plan_scenery(strip, 1080, shared);
      plan.push_back(thread_cpu_ms() - t0);
    }
    std::printf(
        "build cp=%lld cold_median_ms=%.2f warm_median_ms=%.2f plan_median_ms=%.2f levels=%lld "
        "props=%zu\n",
        static_cast<long long>(cp), median(cold), median(warm), median(plan),
        static_cast<long long>(levels), props);
    std::fflush(stdout);
  }

  if (!scroll_too) return 0;
  game->run_cp = 1000;
  shell->show_screen("adventure");
  for (int i = 0; i < 5; ++i) frame();
  auto* screen = dynamic_cast<AdventureScreen*>(shell->current_screen());
  if (!screen || !screen->scroll()) {
    std::fprintf(stderr, "road_bench: the Story Road did not open\n");
    return 1;
  }
  eng::ScrollContainer* sc = screen->scroll();
  std::vector<double> ms;
  const int frames = 600;
  for (int i = 0; i < frames; ++i) {
    sc->set_v_scroll(sc->scroll_vertical() + (i / 150 % 2 ? 24.0 : -24.0));
    const double t0 = thread_cpu_ms();
    frame();
    ms.push_back(thread_cpu_ms() - t0);
  }
  std::printf("scroll cp=1000 median_ms=%.3f worst_ms=%.3f frames=%d\n", median(ms),
              *std::max_element(ms.begin(), ms.end()), frames);
  return 0;
}
