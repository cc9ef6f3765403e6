/*
 * Starts number pops, moves them by elapsed time and frees them. A start clamps the point to the
 * room, steps it above recent pops, then adds a node whose painter shares a cached text layout.
 * From then on a pop is only a start time on the summed frame clock: advance counts that clock and
 * drops finished pops, and show works out scale, height and alpha from it. Stacking runs on the
 * engine's millisecond clock instead, so the two times must not be mixed.
 */
#include "screens/dinner/NumberPops.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Tween.h"
#include "screens/board/BoardDraw.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// Seconds of the spring from 0.4 to full size, of the rise and of the fade (which starts
/// FADE_AT_S after the pop); px of the rise.
constexpr double SPRING_S = 0.10, RISE_S = 0.55, FADE_AT_S = 0.22, FADE_S = 0.42;
constexpr double RISE_PX = 30.0;
}  // namespace

Vec2 NumberPops::_stacked(Vec2 pos, int fs, double top) {
  const uint64_t now = eng::clock().msec();
  // The first test catches a clock that reads earlier than the entry, where the unsigned
  // subtraction would wrap.
  std::erase_if(recent_,
                [now](const auto& p) { return now < p.second || now - p.second > STACK_MS; });
  const double step = fs + 6.0;
  auto near = [&](Vec2 q) {
    return std::any_of(recent_.begin(), recent_.end(), [&](const auto& p) {
      return std::abs(p.first.x - q.x) < 40.0 && std::abs(p.first.y - q.y) < step;
    });
  };
  // At size 24 the step is 30: with pops at y 200 and 170, a third asked for at 200 ends at 140.
  // After six steps, or when the next would pass the top, it stays put even if it overlaps.
  for (int k = 0; k < 6 && near(pos) && pos.y - step >= top; ++k) pos.y -= step;
  recent_.emplace_back(pos, now);
  return pos;
}

std::shared_ptr<eng::ShapedText> NumberPops::_text(const std::string& txt, int fs) {
  for (const Shaped& s : texts_)
    if (s.fs == fs && s.txt == txt) return s.text;
  // Live painters hold their own share of the layout, so dropping it here leaves running pops
  // intact.
  if (texts_.size() >= KEPT_TEXTS) texts_.erase(texts_.begin());  // the oldest goes
  auto text = std::make_shared<eng::ShapedText>();
  text->set_text(txt);
  if (auto f = UILib::bubbly_font()) text->set_font(f);
  text->set_size(fs);
  text->set_outline_size(std::max(4, fs / 3));
  texts_.push_back({txt, fs, text});
  return text;
}

void NumberPops::pop(eng::Node2D* layer, Room room, Vec2 pos, const std::string& txt, int fs,
                     Color col, bool with_coin) {
  if (!layer) return;
  std::shared_ptr<eng::ShapedText> text = _text(txt, fs);
  const int outline = std::max(4, fs / 3);
  const Vec2 ts = text->size();
  const double spacing = std::max(1, fs / 8);
  auto coin = with_coin ? UILib::ui_tex(UILib::IC_COIN) : nullptr;
  const double icon = fs + 4.0;
  // The clamp needs lo no greater than hi on both axes.
  pos.x = std::clamp(pos.x, room.lo.x, room.hi.x);
  pos.y = std::clamp(pos.y, room.lo.y, room.hi.y);
  pos = _stacked(pos, fs, room.lo.y);
  const Vec2 pivot{static_cast<double>(fs), 0.6 * fs};
  auto* pop = layer->add<BoardDraw>("NumPop");
  pop->set_z_index(Z);
  // The painter draws from minus the pivot, so at full scale the text's top-left lands on pos
  // while the spring grows around the pivot.
  pop->set_position(pos + pivot);
  pop->set_scale({0.4, 0.4});
  pop->painter = [text, coin, col, outline, ts, spacing, icon, pivot](BoardDraw& n) {
    eng::TextStyle st;
    st.color = col;
    st.outline_size = outline;
    st.outline_color = UILib::INK;
    text->draw(n, -pivot, st);
    if (coin) {
      const Vec2 cs = coin->size();
      const double k = icon / std::max(1.0, std::max(cs.x, cs.y));
      const Vec2 sz = cs * k;
      const Vec2 at = -pivot + Vec2{ts.x + spacing + (icon - sz.x) / 2, (ts.y - sz.y) / 2};
      n.draw_texture_rect(coin, {at, sz});
    }
  };
  live_.push_back({.node = pop,
                   .born = now_,
                   .scale0 = pop->scale(),
                   .y0 = pop->position().y,
                   .y1 = pop->position().y - RISE_PX,
                   .a0 = pop->modulate().a});
}

bool NumberPops::_over(const Live& p) const {
  // The fade ends last: the spring and the rise are over well before.
  return board::run_progress(now_ - p.born - FADE_AT_S, FADE_S) >= 1.0;
}

void NumberPops::_put(const Live& p) const {
  BoardDraw* n = p.node.get();
  const double e = now_ - p.born;
  // A pop that no frame has advanced yet keeps its starting look.
  if (!n || !(e > 0.0)) return;
  // The three run side by side from the pop's start, as one parallel animation step.
  const double ks =
      eng::Tween::ease_value(eng::Trans::Back, eng::Ease::Out, board::run_progress(e, SPRING_S));
  n->set_scale(p.scale0.lerp({1, 1}, ks));
  const double kr =
      eng::Tween::ease_value(eng::Trans::Quad, eng::Ease::Out, board::run_progress(e, RISE_S));
  n->set_position({n->position().x, eng::lerp(p.y0, p.y1, kr)});
  if (e >= FADE_AT_S) {
    const double k = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut,
                                            board::run_progress(e - FADE_AT_S, FADE_S));
    Color m = n->modulate();
    m.a = static_cast<float>(eng::lerp(p.a0, 0.0, k));
    n->set_modulate(m);
  }
}

void NumberPops::advance(double dt) {
  if (live_.empty()) return;
  now_ += dt;
  // Every pop lasts as long: they are over in the order they started.
  size_t over = 0;
  // Stops at the first running pop; a lost node behind it stays listed until its turn, and _put
  // skips it.
  while (over < live_.size() && (!live_[over].node || _over(live_[over]))) {
    if (BoardDraw* n = live_[over].node.get()) n->queue_free();
    ++over;
  }
  if (over > 0) live_.erase(live_.begin(), live_.begin() + static_cast<std::ptrdiff_t>(over));
  // Start times are measured on this clock, so it may only go back to zero when no pop is left.
  if (live_.empty()) now_ = 0.0;
}

void NumberPops::show() {
  for (const Live& p : live_) _put(p);
}
