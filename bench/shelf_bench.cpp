// Collection shelf benchmark: the whole shelf (every dish and table card of the content tables,
// all owned, with finishes, upgrade marks and a resting dish) built as the Collection screen
// builds it, then scrolled for 120 frames by a fling. Prints, as one JSON line, microseconds for
// the cold build (art rasterised on first use), the warm build (median and worst of 20), the
// layout after a build, the frame's process work while scrolling (tree iteration: processes,
// tweens, deferred calls and layout; median and worst) and a drawn frame on the software
// renderer. Targets: a warm build under 16 ms, scrolling under 2 ms of process a frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchApp.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "game/Game.h"
#include "screens/CollectionScreen.h"
#include "ui/SmoothScroll.h"
#include "ui/UILib.h"

using Clock = std::chrono::steady_clock;

namespace {

double us_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

using bench::median;

void stock(Game* g) {
  int k = 0;
  for (const auto& row : Game::DISHES) {
    g->owned[row.id] = 6;
    g->card_lvl[row.id] = 1 + (k++ % 12);
    if (k % 3 == 0) g->add_finish(row.id, Game::FINISH_ORDER[k % Game::FINISH_ORDER.size()]);
  }
  for (const auto& row : Game::TABLES) g->owned[row.id] = 3;
  g->coins = 1'000'000'000;
  g->materials = 100'000;
  g->essence = 10'000;
  g->dish_rest["burgz"] = 0.5 * g->dish_rest_total("burgz");
  g->codex_tab = "bosses";  // dishes and tables together
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) return 1;
  eng::clock().set_manual(1'700'000'000.0);
  eng::global_rng().set_seed(11);

  auto tree = std::make_unique<eng::SceneTree>();
  tree->set_canvas_size({1080, 1920});
  Game* g = tree->root()->add<Game>(std::string());
  UILib::install_font();
  stock(g);
  const size_t cards = Game::DISHES.size() + Game::TABLES.size();

  // Cold: the first build rasterises every picture.
  auto t0 = Clock::now();
  auto* s = tree->root()->add<CollectionScreen>(*g);
  const double cold = us_since(t0);
  t0 = Clock::now();
  eng::Control::flush_layout();
  const double layout = us_since(t0);

  // Warm: the screen built anew, as a tab press does.
  std::vector<double> warm;
  for (int i = 0; i < 20; ++i) {
    s->free_now();
    t0 = Clock::now();
    s = tree->root()->add<CollectionScreen>(*g);
    warm.push_back(us_since(t0));
  }
  eng::Control::flush_layout();
  tree->iteration(1.0 / 60.0);
  const size_t shown = s->grid()->child_count();

  // Scrolling: a fling down the shelf, frame by frame.
  eng::ScrollContainer* sc = s->scroll();
  auto* fling = dynamic_cast<SmoothScroll*>(sc->find_child("SmoothScroll"));
  std::vector<double> process;
  for (int f = 0; f < 120; ++f) {
    if (fling && f % 40 == 0) fling->vel = (f / 40) % 2 ? -2400 : 2400;
    eng::clock().advance(1.0 / 60.0);
    t0 = Clock::now();
    tree->iteration(1.0 / 60.0);
    process.push_back(us_since(t0));
  }
  const double travelled = sc->scroll_vertical();

  eng::Renderer renderer(sdl);
  renderer.draw_tree(tree->root(), {1080, 1920}, {1080, 1920});
  t0 = Clock::now();
  for (int i = 0; i < 5; ++i) {
    sc->set_v_scroll(sc->scroll_vertical() + 37);
    tree->iteration(1.0 / 60.0);
    renderer.draw_tree(tree->root(), {1080, 1920}, {1080, 1920});
  }
  const double drawn = us_since(t0) / 5;

  std::printf(
      "{\"cards\":%zu,\"shown\":%zu,\"cold_build_us\":%.0f,\"warm_build_us\":%.0f,"
      "\"warm_build_max_us\":%.0f,\"layout_us\":%.0f,\"scroll_process_us\":%.0f,"
      "\"scroll_process_max_us\":%.0f,\"scroll_end_px\":%.0f,\"drawn_frame_us\":%.0f}\n",
      cards, shown, cold, median(warm), *std::max_element(warm.begin(), warm.end()), layout,
      median(process), *std::max_element(process.begin(), process.end()), travelled, drawn);
  tree.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
