// Tween benchmark: the tree's tween pass alone. A board of 1,000 sprites, each with a label
// child, of which `--live` at a time play the Dinner's usual pop (a scale-up with a fade in one
// step, then a callback that starts the next pop on another sprite). Runs a fixed number of
// 60 Hz frames and prints the mean microseconds of one frame (the tween pass, with the tree's
// other per-frame work of an idle tree) and per live tween.
//
//   tween_bench [--live 70] [--frames 20000]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int SPRITES = 1000;

struct Board {
  SceneTree tree;
  std::vector<Node2D*> sprites;
  int next = 0;

  // Starts one pop on the next sprite; when it ends, it starts another.
  void pop() {
    Node2D* s = sprites[static_cast<size_t>(next)];
    next = (next + 37) % SPRITES;
    s->set_scale({0.2, 0.2});
    s->set_modulate(Color{1, 1, 1, 1});
    auto tw = tree.create_tween(s);
    tw->tween_property(s, "scale", Vec2{1, 1}, 0.45).trans(Trans::Back).ease(Ease::Out);
    tw->parallel().tween_property(s, "modulate:a", 0.0, 0.45).trans(Trans::Quad).ease(Ease::In);
    tw->tween_callback([this] { pop(); });
  }
};

}  // namespace

int main(int argc, char** argv) {
  int live = 70;
  long frames = 20000;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--live") && i + 1 < argc)
      live = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = std::max(1L, std::atol(argv[++i]));
  }
  Board b;
  for (int i = 0; i < SPRITES; ++i) {
    auto* s = b.tree.root()->add<Node2D>("Sprite");
    s->set_position({static_cast<double>(i % 40) * 27.0, static_cast<double>(i / 40) * 70.0});
    s->add<Label>("Tag", "12");
    b.sprites.push_back(s);
  }
  for (int i = 0; i < live; ++i) {
    b.pop();
    b.tree.iteration(1.0 / (60.0 * live / 27.0));  // spread the pops over their length
  }
  const auto t0 = Clock::now();
  for (long f = 0; f < frames; ++f) b.tree.iteration(1.0 / 60.0);
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  const double per_frame = us / static_cast<double>(frames);
  std::printf("tween_bench live=%d frames=%ld tweens=%zu us_per_frame=%.2f ns_per_tween=%.1f\n",
              live, frames, b.tree.tween_count(), per_frame,
              1000.0 * per_frame / static_cast<double>(b.tree.tween_count()));
  return 0;
}
