// UI benchmark: a screen of 500 labelled buttons in nested containers, built, laid out and
// drawn on the headless software renderer (1080 x 1920). Prints microseconds for the build,
// the layout, the first frame (draw lists built) and a steady frame, and the geometry
// submissions per frame, with our rasteriser and with SDL's, and without batch merging.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Texture.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

// Taken from the steady clock, so a change of the system time during a run cannot bend a result.
double us_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// Key look for one state. Down darkens the fill by 0.16, thins the bottom border from 9 to 5 and
// pulls the shadow in from size 5, offset 4 to size 2, offset 2, so the key seems to sink.
std::shared_ptr<StyleBoxFlat> face(Color bg, bool down) {
  auto s = std::make_shared<StyleBoxFlat>(down ? bg.darkened(0.16f) : bg);
  s->set_corner_radius_all(14);
  s->set_border_width_all(3);
  // Has to follow set_border_width_all, which would otherwise put the bottom side back to 3.
  s->set_border_width(SIDE_BOTTOM, down ? 5 : 9);
  s->set_border_color(Color::hex("2a2440"));
  s->set_shadow(Color{0, 0, 0, 0.5f}, down ? 2 : 5, {0, down ? 2.0 : 4.0});
  s->set_content_margin_all(6);
  return s;
}

// Times are in microseconds, with steady a mean over several frames; the three counts belong to
// the last frame drawn.
struct Result {
  double build, layout, first, steady;
  int submissions, items;
  size_t vertices;
};

// Builds its own tree and Renderer on each call, so the modes start alike and share only the SDL
// renderer passed in.
Result run(SDL_Renderer* sdl, bool soft, bool merge) {
  Result r{};
  auto tree = std::make_unique<SceneTree>();
  tree->set_canvas_size({1080, 1920});
  auto normal = face(Color::hex("f5b93d"), false), pressed = face(Color::hex("f5b93d"), true);
  // A small icon on every key: textured quads between the untextured faces, as captions are.
  Image img(24, 24, Color::hex("5fd4e8"));
  auto icon = Texture::from_image(std::move(img));
  auto row_panel = std::make_shared<StyleBoxFlat>(Color::hex("3a3355"));
  row_panel->set_corner_radius_all(10);
  row_panel->set_content_margin_all(4);

  // The clock starts after the styles and the icon exist, so build covers just making the nodes
  // and setting their properties.
  auto t0 = Clock::now();
  auto* screen = tree->root()->add<Control>("Screen");
  screen->set_anchors_and_offsets_preset(PRESET_FULL_RECT);
  auto* margin = screen->add<MarginContainer>("Margin");
  margin->set_anchors_and_offsets_preset(PRESET_FULL_RECT);
  margin->set_margins(12, 12, 12, 12);
  auto* col = margin->add<VBoxContainer>("Rows");
  col->set_separation(4);
  // Counts on across rows: row 2, key 3 has n = 23 and reads "Item 24".
  int n = 0;
  for (int row = 0; row < 50; ++row) {
    auto* panel = col->add<PanelContainer>("Row");
    panel->add_theme_stylebox_override("panel", row_panel);
    panel->set_v_size_flags(SIZE_EXPAND_FILL);
    auto* h = panel->add<HBoxContainer>("Keys");
    h->set_separation(4);
    for (int k = 0; k < 10; ++k, ++n) {
      auto* b = h->add<Button>("Key", "Item " + std::to_string(n + 1));
      b->set_h_size_flags(SIZE_EXPAND_FILL);
      b->add_theme_stylebox_override("normal", normal);
      b->add_theme_stylebox_override("hover", normal);
      b->add_theme_stylebox_override("pressed", pressed);
      b->set_font_size(14);
      b->set_icon(icon);
    }
  }
  r.build = us_since(t0);

  // No tree iteration runs in this benchmark, so the layout is flushed by hand and timed apart
  // from the first draw.
  t0 = Clock::now();
  Control::flush_layout();
  r.layout = us_since(t0);

  // Made outside the timed spans, and both switches are set before the first draw so that every
  // frame uses them.
  Renderer renderer(sdl);
  renderer.set_software_raster(soft);
  renderer.set_merge_batches(merge);
  t0 = Clock::now();
  renderer.draw_tree(tree->root(), {1080, 1920}, {1080, 1920});
  r.first = us_since(t0);
  const int frames = 5;
  // Five frames share one reading: 10,000 us in total gives a steady frame of 2,000 us.
  t0 = Clock::now();
  for (int i = 0; i < frames; ++i) renderer.draw_tree(tree->root(), {1080, 1920}, {1080, 1920});
  r.steady = us_since(t0) / frames;
  r.submissions = renderer.last_submissions();
  r.items = renderer.last_items();
  r.vertices = renderer.last_vertices();
  return r;
}

}  // namespace

int main() {
  // Must come before SDL_Init, which is where the video driver is chosen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "ui_bench: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // Also catches a failed surface, since sdl is then null as well.
  if (!sdl) {
    std::fprintf(stderr, "ui_bench: %s\n", SDL_GetError());
    return 1;
  }
  // The second and third modes each change one switch from the first, so a difference in the
  // figures can be put down to that switch.
  struct Mode {
    const char* name;
    bool soft, merge;
  } modes[] = {
      {"soft_raster", true, true}, {"sdl_raster", false, true}, {"soft_no_merge", true, false}};
  run(sdl, true, true);  // warm-up: first allocations, caches
  for (auto& m : modes) {
    Result r = run(sdl, m.soft, m.merge);
    // One JSON object per line; the literal 500 has to match the 50 rows of 10 keys in run.
    std::printf(
        "{\"mode\":\"%s\",\"buttons\":500,\"build_us\":%.0f,\"layout_us\":%.0f,"
        "\"first_frame_us\":%.0f,\"frame_us\":%.0f,\"submissions\":%d,\"items\":%d,"
        "\"vertices\":%zu}\n",
        m.name, r.build, r.layout, r.first, r.steady, r.submissions, r.items, r.vertices);
  }
  // The software renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return 0;
}
