// Dinner board benchmark: the real Dinner screen, headless at 1080 x 1920, with a floor of ten
// tables (each with a dish) on the standard dot grid. A guest is seated every 10 physics steps
// while fewer than the cap are live; guests bounce, eat, pay and leave by the real rules. Runs a
// fixed number of 60 Hz frames and prints:
//
//   us_per_frame=       mean CPU time of one tree iteration (input, physics step with its
//                       contact handlers, per-frame processing, tweens, timers; no drawing)
//   draw_us_per_frame=  mean CPU time of drawing one frame (software renderer), sampled every
//                       --draw-every frames (drawing also cools the caches of the next frames,
//                       so a clean us_per_frame wants a large --draw-every)
//   first_draw_us=      the board's first draw, made before the measured frames: it decodes
//                       pictures, builds every item's geometry once and queues the counters'
//                       glyphs for rasterising ahead (GlyphAtlas::queue_warm)
//   glyph_warm_us=      rasterising that queue, and shaping the counters' numbers' neighbours
//                       ahead (CounterShaper::queue_learning), also before the measured frames
//                       (the game works both off a little a frame after the screen's first draw
//                       and its counters' first texts). Both are one-time
//                       costs of the screen's first appearance, like the pictures warmed below;
//                       --cold-first-draw leaves them in the measured frames instead (the first
//                       draw at frame --draw-every, out of the draw means; its warm-up in the
//                       frames after it)
//   shown_us=           mean time of the tree's `drawing` signal in one sampled draw (part of
//                       geometry_us): the board's motions worked out only when seen (sways,
//                       number pops, motes, ripples, bulbs, dot fades). A game draws every frame
//                       and pays it every frame; --count-shown emits the signal after every
//                       measured iteration, inside its window, so that us_per_frame holds it too
//   submissions=        draw submissions of one Dinner frame (batches handed to the rasteriser)
//   geometry_us=        mean CPU time of building one frame's geometry (collect, sort, batch),
//                       without rasterising it
//   glyphs_per_draw=    glyph images the text of one sampled draw rasterised into the atlas, and
//   glyph_us_per_draw=  the time that took (part of geometry_us)
//   glyph_pages=        the glyph atlas's pages at the end (1 MB each for text)
//   raster_threads=     the threads the software rasteriser drew on
//   peak_rss_mb=        the process's peak resident memory
//
//   board_bench [--cap 40] [--frames 3600] [--draw-every 300] [--screenshot FILE] [--adventure]
//               [--cold-first-draw] [--threads N]   (the rasteriser's threads; 0 = one per core,
//               the default)
//               [--count-shown] (every frame's motions worked out as if it were drawn, and
//                                counted in us_per_frame)
//               [--no-reuse]    (every frame transforms every vertex: the renderer keeps no
//                                items' output vertices between frames)
//
// --adventure plays the same board as an adventure level (guests show their satisfaction HUD
// and are judged by it at the exit), for looking at rather than for timing.
//
// The seat cap is the bench's own: the singleton's seat count stops at 15, so the bench seats
// as the tap does (one waiting guest, counted in the wave) without the seat check.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "BenchApp.h"
#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/CounterShaper.h"
#include "engine/Font.h"
#include "engine/GlyphAtlas.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

namespace {
using Clock = std::chrono::steady_clock;

using bench::thread_cpu_us;

double us_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

/// Ten tables with a dish each, spread over the floor (fractions of the board).
void lay_floor(Game& g) {
  static const char* TABLES[10] = {"roundy",  "picnic", "bistro", "desko", "glassy",
                                   "longboi", "neon",   "marble", "royal", "grandy"};
  static const char* DISHES[10] = {"sippy", "nana",  "cuppy", "burgz",  "donette",
                                   "eggo",  "pizzo", "avoca", "sushio", "skewy"};
  static const double XY[10][2] = {{0.22, 0.24}, {0.50, 0.26}, {0.76, 0.24}, {0.30, 0.40},
                                   {0.66, 0.40}, {0.48, 0.52}, {0.20, 0.60}, {0.78, 0.60},
                                   {0.36, 0.72}, {0.64, 0.74}};
  g.layout.clear();
  for (int i = 0; i < 10; ++i) {
    g.owned[TABLES[i]] = 1;
    g.owned[DISHES[i]] = 1;
    LayoutEntry e;
    e.x = XY[i][0];
    e.y = XY[i][1];
    e.table = TABLES[i];
    e.dish = DISHES[i];
    g.layout.push_back(e);
  }
  g.tut_seen = {"free_table_v79", "bars_v75", "edit_v81"};
}
}  // namespace

int main(int argc, char** argv) {
  int cap = 40;
  int64_t frames = 3600;
  int draw_every = 300;
  std::string shot;
  bool adventure = false;
  int threads = 0;
  bool reuse = true;
  bool cold_first_draw = false;
  bool count_shown = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--cap") && i + 1 < argc)
      cap = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::max<int64_t>(1, std::atoll(argv[++i]));
    else if (!std::strcmp(argv[i], "--draw-every") && i + 1 < argc)
      draw_every = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
      shot = argv[++i];
    else if (!std::strcmp(argv[i], "--adventure"))
      adventure = true;
    else if (!std::strcmp(argv[i], "--cold-first-draw"))
      cold_first_draw = true;
    else if (!std::strcmp(argv[i], "--count-shown"))
      count_shown = true;
    else if (!std::strcmp(argv[i], "--no-reuse"))
      reuse = false;
    else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc)
      threads = std::max(0, std::atoi(argv[++i]));
  }
  std::unique_ptr<eng::App> app_ptr = bench::start_app("board_bench");
  if (!app_ptr) return 1;
  eng::App& app = *app_ptr;
  if (eng::Renderer* r = app.renderer()) {
    r->set_raster_threads(threads);
    r->set_geometry_reuse(reuse);
  }
  eng::SceneTree& tree = app.tree();
  Game* game = tree.root()->add<Game>(std::string{});  // never touches the disk
  game->account_level = 20;
  game->customers = 1'000'000;
  lay_floor(*game);
  if (adventure) {
    game->adv_active = true;
    game->adv_total = 1'000'000;
    game->adv_target = 1;
  }
  UILib::install_font();
  auto* screen = tree.root()->add<BattleScreen>(*game);

  const double dt = 1.0 / 60.0;
  for (int i = 0; i < 60 && !screen->built; ++i) {
    eng::clock().advance(dt);
    tree.iteration(dt);
  }
  if (!screen->built) {
    std::fprintf(stderr, "board_bench: the board was never built\n");
    return 1;
  }
  // Snap the floor onto the grid as the game's own placement would.
  for (auto& e : game->layout) {
    const eng::Vec2 p = screen->_snap_to_dot(screen->editor().rules().entry_pos(e));
    e.x = p.x / screen->bw();
    e.y = p.y / screen->bh();
  }
  screen->_refresh_pegs();
  screen->_refresh_dots();
  // Sounds and pictures are made on first use and kept: warm them so that the frames measure
  // play, not one-time decoding.
  game->sfx("pop", -80.0);
  for (const auto& ct : Game::CUSTOMER_TYPES) {
    game->art_tex(ct.id);
    eng::load_texture(ct.rec.art, 96);
  }
  for (const char* pic : {"assets/ui/bub_bg.svg", "assets/ui/ic_thumb.svg",
                          "assets/ui/bub_smile.svg", "assets/ui/bub_heart.svg",
                          "assets/ui/bub_love.svg", "assets/ui/bub_drool.svg", UILib::IC_COIN})
    UILib::ui_tex(pic);

  double iter_us = 0, iter_cpu_us = 0, draw_us = 0, fixed_us = 0, tweens = 0, nodes = 0;
  int64_t draws = 0, seated = 0, peak_live = 0;
  double geometry_us = 0, shown_us = 0, first_draw_us = -1, glyph_us = 0, glyph_warm_us = 0;
  if (!cold_first_draw) {
    auto t1 = Clock::now();
    app.draw_frame();
    first_draw_us = us_since(t1);
    eng::GlyphAtlas& atlas = eng::GlyphAtlas::shared();
    auto t2 = Clock::now();
    while (atlas.warm_queued() > 0) atlas.warm_some();
    // The counters' numbers shaped ahead, as the frames after a first draw do.
    eng::CounterShaper& shaper = eng::CounterShaper::shared();
    while (shaper.learning_queued() > 0) shaper.learn_some();
    glyph_warm_us = us_since(t2);
  }
  int64_t glyphs = 0;
  int submissions = 0;
  uint64_t last_seat_step = 0;
  const int64_t coins0 = game->coins;
  for (int64_t f = 0; f < frames; ++f) {
    const uint64_t step = tree.physics_frame();
    const int live = static_cast<int>(screen->_balls().size());
    peak_live = std::max<int64_t>(peak_live, live);
    if (step >= last_seat_step + 10 && live < cap && game->spend_customer()) {
      last_seat_step = step;
      screen->waves().guest_seated();
      screen->service().spawn("");
      ++seated;
    }
    eng::clock().advance(dt);
    // The wall-clock window holds the iteration alone: a thread CPU-time read is a system call
    // (about a microsecond on a virtual machine), so both sit outside it.
    const double c0 = thread_cpu_us();
    auto t0 = Clock::now();
    tree.iteration(dt);
    if (count_shown) tree.drawing.emit();
    iter_us += us_since(t0);
    iter_cpu_us += thread_cpu_us() - c0;
    fixed_us += tree.last_fixed_us();
    tweens += static_cast<double>(tree.tween_count());
    nodes += static_cast<double>(tree.node_count());
    if ((f + 1) % draw_every == 0) {
      const eng::GlyphAtlas& atlas = eng::GlyphAtlas::shared();
      const int glyphs0 = atlas.rasterised();
      const double glyph_us0 = atlas.rasterise_us();
      auto t1 = Clock::now();
      app.draw_frame();
      const double us = us_since(t1);
      eng::Renderer* r = app.renderer();
      if (r) submissions = r->last_submissions();
      if (first_draw_us < 0) {
        first_draw_us = us;
        continue;
      }
      draw_us += us;
      ++draws;
      glyphs += atlas.rasterised() - glyphs0;
      glyph_us += atlas.rasterise_us() - glyph_us0;
      if (r) geometry_us += r->last_geometry_us();
      if (r) shown_us += r->last_shown_us();
    }
  }
  if (!shot.empty()) {
    app.draw_frame();
    app.screenshot(shot);
  }
  std::printf(
      "board_bench cap=%d frames=%lld seated=%lld peak_live=%lld waves=%d gold=%lld "
      "us_per_frame=%.1f draw_us_per_frame=%.1f submissions=%d geometry_us=%.1f shown_us=%.1f "
      "glyphs_per_draw=%.1f glyph_us_per_draw=%.1f glyph_pages=%d raster_threads=%d "
      "first_draw_us=%.0f glyph_warm_us=%.0f "
      "peak_rss_mb=%.1f (cpu_us_per_frame=%.1f "
      "physics_us=%.1f tweens=%.0f nodes=%.0f)\n",
      cap, static_cast<long long>(frames), static_cast<long long>(seated),
      static_cast<long long>(peak_live), screen->waves().number() - 1,
      static_cast<long long>(game->coins - coins0), iter_us / static_cast<double>(frames),
      draws ? draw_us / static_cast<double>(draws) : 0.0, submissions,
      draws ? geometry_us / static_cast<double>(draws) : 0.0,
      draws ? shown_us / static_cast<double>(draws) : 0.0,
      draws ? static_cast<double>(glyphs) / static_cast<double>(draws) : 0.0,
      draws ? glyph_us / static_cast<double>(draws) : 0.0, eng::GlyphAtlas::shared().page_count(),
      app.renderer() ? app.renderer()->raster_threads() : 0, std::max(0.0, first_draw_us),
      glyph_warm_us, bench::peak_rss_mb(), iter_cpu_us / static_cast<double>(frames),
      fixed_us / static_cast<double>(frames), tweens / static_cast<double>(frames),
      nodes / static_cast<double>(frames));
  return 0;
}
