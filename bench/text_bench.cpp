// Text engine timings: shaping labels, laying them out again at new widths, building draw lists
// from a warm atlas, a cold atlas fill, and counters' new numbers. Prints one line per case (µs
// per operation).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/CounterShaper.h"
#include "engine/Font.h"
#include "engine/GlyphAtlas.h"

namespace {

double now_us() {
  using namespace std::chrono;
  return duration<double, std::micro>(steady_clock::now().time_since_epoch()).count();
}

class Sink : public eng::Node2D {};

}  // namespace

int main() {
  double t_load = now_us();
  auto fallback = eng::install_fallback_fonts();
  t_load = now_us() - t_load;
  auto body = eng::Font::from_file("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf");
  if (!body) {
    std::fprintf(stderr, "text_bench: Dosis ExtraBold missing (scripts/install-deps.sh)\n");
    return 1;
  }
  if (fallback) body->add_fallback(fallback);
  const int N = 500;
  std::vector<std::string> texts;
  for (int i = 0; i < N; ++i)
    texts.push_back("Guest " + std::to_string(i * 37) + " paid +" + std::to_string(i * 113) +
                    " gold ★ ×" + std::to_string(i % 9 + 1) + " at hole " + std::to_string(i % 7));
  std::vector<eng::ShapedText> labels(N);

  double t0 = now_us();
  for (int i = 0; i < N; ++i) {
    labels[i].set_font(body);
    labels[i].set_size(20 + i % 30);
    labels[i].set_text(texts[i]);
    labels[i].size();
  }
  double shape = (now_us() - t0) / N;

  t0 = now_us();
  for (int i = 0; i < N; ++i) {
    labels[i].set_wrap_width(160 + i % 200);
    labels[i].size();
  }
  double relayout = (now_us() - t0) / N;

  Sink sink;
  eng::TextStyle style;
  style.outline_size = 10;
  style.shadow_color = {0, 0, 0, 0.4f};
  style.shadow_outline_size = 3;
  eng::GlyphAtlas::shared().reset();
  t0 = now_us();
  for (int i = 0; i < N; ++i) labels[i].draw(sink, {0, 0}, style);
  double cold = (now_us() - t0) / N;
  sink.queue_redraw();
  sink.update_draw_commands();  // clears the list
  t0 = now_us();
  for (int i = 0; i < N; ++i) labels[i].draw(sink, {0, 0}, style);
  double warm = (now_us() - t0) / N;

  auto& atlas = eng::GlyphAtlas::shared();
  std::printf("fallback chain    %8.0f us  (loading the system faces, colour emoji included)\n",
              t_load);
  std::printf("shape label       %8.2f us\n", shape);
  std::printf("re-wrap label     %8.2f us\n", relayout);
  std::printf("draw, cold atlas  %8.2f us  (%d glyph images, %d pages, %d evictions)\n", cold,
              atlas.rasterised(), atlas.page_count(), atlas.evictions());
  std::printf("draw, warm atlas  %8.2f us\n", warm);

  // Locked labels: the padlock is a colour bitmap scaled from its strike (plus its dilated
  // silhouette for the outline and the shadow), once per size; later frames reuse them.
  const int L = 200;
  std::vector<eng::ShapedText> locks(L);
  for (int i = 0; i < L; ++i) {
    locks[i].set_font(body);
    locks[i].set_size(18 + (i % 8) * 4);
    locks[i].set_text("\xF0\x9F\x94\x92 Lv " + std::to_string(i % 40 + 2));
  }
  atlas.reset();
  t0 = now_us();
  for (auto& l : locks) l.draw(sink, {0, 0}, style);
  double lock_cold = (now_us() - t0) / L;
  int lock_images = atlas.rasterised();
  sink.queue_redraw();
  sink.update_draw_commands();
  t0 = now_us();
  for (auto& l : locks) l.draw(sink, {0, 0}, style);
  double lock_warm = (now_us() - t0) / L;
  std::printf("padlock label, cold %6.2f us  (%d glyph images for 8 sizes)\n", lock_cold,
              lock_images);
  std::printf("padlock label, warm %6.2f us  (%d new glyph images)\n", lock_warm,
              atlas.rasterised() - lock_images);

  // Counters: a new number every time, as the board's read-outs show them. A plain text shapes
  // each with HarfBuzz; a counter puts it together from what it learned ahead.
  const int C = 2000;
  auto number = [](int i) {
    return "\u2665 " + std::to_string(i * 7 % 997) + "/" + std::to_string(1000 + i);
  };
  eng::ShapedText plain_counter, counter;
  for (eng::ShapedText* t : {&plain_counter, &counter}) {
    t->set_font(body);
    t->set_size(21);
  }
  t0 = now_us();
  for (int i = 0; i < C; ++i) {
    plain_counter.set_text(number(i));
    plain_counter.size();
  }
  double by_harfbuzz = (now_us() - t0) / C;
  eng::CounterShaper& shaper = eng::CounterShaper::shared();
  counter.set_warm_digits(true);
  counter.set_text(number(C));
  counter.size();
  t0 = now_us();
  int shapings = 0;
  while (shaper.learning_queued() > 0) shapings += shaper.learn_some();
  double learning = now_us() - t0;
  const uint64_t shaped0 = shaper.shapings();
  t0 = now_us();
  for (int i = 0; i < C; ++i) {
    counter.set_text(number(C + 1 + i));  // numbers the plain run did not leave in the cache
    counter.size();
  }
  double composed = (now_us() - t0) / C;
  std::printf("counter, HarfBuzz %6.2f us  (a new number shaped)\n", by_harfbuzz);
  std::printf("counter, composed %6.2f us  (%llu shapings after learning ahead)\n", composed,
              static_cast<unsigned long long>(shaper.shapings() - shaped0));
  std::printf("counter, learning %8.0f us  (%d shapings, once per font and size)\n", learning,
              shapings);
  return 0;
}
