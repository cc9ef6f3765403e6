// Story Run board benchmark: the real run screen, headless at 1080 x 1920, on a level with its
// starter foodies and every piece kind on the grid. Six customers stay in play under every
// hit, zone and exit rule: each one that leaves is replaced at the top with a fresh push. Runs a
// fixed number of 60 Hz frames and prints:
//
//   us_per_frame=  mean CPU time of one tree iteration without drawing (input, the physics step
//                  with its contact handlers, the board's per-step work, HUD, tweens, timers)
//   physics_us=    mean CPU time of the board world's own step within it
//   peak_rss_mb=   the process's peak resident memory
//
//   run_bench [--frames 3600] [--screenshot FILE]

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
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/Shape2D.h"
#include "game/Game.h"
#include "screens/RunScreen.h"
#include "ui/UILib.h"

using bench::thread_cpu_us;

int main(int argc, char** argv) {
  int64_t frames = 3600;
  std::string shot;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::max<int64_t>(1, std::atoll(argv[++i]));
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
      shot = argv[++i];
  }
  std::unique_ptr<eng::App> app_ptr = bench::start_app("run_bench");
  if (!app_ptr) return 1;
  eng::App& app = *app_ptr;
  eng::SceneTree& tree = app.tree();
  Game* game = tree.root()->add<Game>(std::string{});  // never touches the disk
  game->run_start_new();
  // A dozen pieces beside the starter foodies, on fixed slots.
  const char* kinds[] = {"spring", "refresh", "gold",   "table", "spice",    "booster", "ring",
                         "lock",   "bomb",    "magnet", "hole",  "splitter", "portal",  "portal"};
  for (int i = 0; i < 14; ++i) game->run_state.pieces[std::to_string(8 + 5 * i)] = {kinds[i], ""};
  UILib::install_font();
  auto* screen = tree.root()->add<RunScreen>(*game);
  const double dt = 1.0 / 60.0;
  for (int i = 0; i < 180 && !screen->built; ++i) {
    eng::clock().advance(dt);
    tree.iteration(dt);
  }
  if (!screen->built) {
    std::fprintf(stderr, "run_bench: the board was never built\n");
    return 1;
  }
  eng::PhysicsWorld* world = screen->world.get();
  eng::Rng rng(7);
  // The real customers with every rule on: six in play, each one that leaves is replaced at
  // the top with a fresh push; the level never ends (its quota is out of reach).
  screen->quota = int64_t{1} << 60;
  screen->customers.gate_t = 0;
  auto top_up = [&] {
    int64_t n = 0;
    while (screen->customers.in_play() < 6) {
      RunBall* b = screen->customers.spawn({rng.randf_range(60, screen->cabinet.hw() - 60), 40});
      b->set_velocity({rng.randf_range(-260, 260), rng.randf_range(0, 200)});
      ++n;
    }
    return n;
  };
  top_up();
  double iter_cpu = 0, phys = 0;
  int64_t exits = 0;
  for (int64_t f = 0; f < frames; ++f) {
    exits += top_up();
    eng::clock().advance(dt);
    const double c0 = thread_cpu_us();
    tree.iteration(dt);
    iter_cpu += thread_cpu_us() - c0;
    phys += world->last_step_us();
  }
  if (!shot.empty()) {
    app.draw_frame();
    app.screenshot(shot);
  }
  std::printf(
      "run_bench frames=%lld in_play=%d exits=%lld us_per_frame=%.1f physics_us=%.1f "
      "peak_rss_mb=%.1f\n",
      static_cast<long long>(frames), screen->in_play(), static_cast<long long>(exits),
      iter_cpu / static_cast<double>(frames), phys / static_cast<double>(frames),
      bench::peak_rss_mb());
  return 0;
}
