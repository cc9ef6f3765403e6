#include "screens/dinner/NumberPops.h"

#include <algorithm>
#include <cmath>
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
  std::erase_if(recent_,
                [now](const auto& p) { return now < p.second || now - p.second > STACK_MS; });
  const double step = fs + 6.0;
  auto near = [&](Vec2 q) {
    return std::any_of(recent_.begin(), recent_.end(), [&](const auto& p) {
      return std::abs(p.first.x - q.x) < 40.0 && std::abs(p.first.y - q.y) < step;
    });
  };
  for (int k = 0; k < 6 && near(pos) && pos.y - step >= top; ++k) pos.y -= step;
  recent_.emplace_back(pos, now);
  return pos;
}

std::shared_ptr<eng::ShapedText> NumberPops::_text(const std::string& txt, int fs) {
  for (const Shaped& s : texts_)
    if (s.fs == fs && s.txt == txt) return s.text;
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
  pos.x = std::clamp(pos.x, room.lo.x, room.hi.x);
  pos.y = std::clamp(pos.y, room.lo.y, room.hi.y);
  pos = _stacked(pos, fs, room.lo.y);
  const Vec2 pivot{static_cast<double>(fs), 0.6 * fs};
  auto* pop = layer->add<BoardDraw>("NumPop");
  pop->set_z_index(Z);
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
  Live p;
  p.node = pop;
  p.spring.secs = SPRING_S;
  p.rise.secs = RISE_S;
  p.fade.delay = FADE_AT_S;
  p.fade.secs = FADE_S;
  p.y1 = pop->position().y - RISE_PX;
  live_.push_back(p);
}

bool NumberPops::_run(Live& p, double dt) {
  BoardDraw* n = p.node.get();
  if (!n) return true;
  if (!p.began) {  // where the pop stands when it first moves
    p.began = true;
    p.scale0 = n->scale();
    p.y0 = n->position().y;
  }
  // The three run side by side, each on its own clock, as one parallel animation step.
  double used = 0.0;
  if (!p.spring.done) p.t_spring = p.spring.step(dt, used);
  if (!p.rise.done) p.t_rise = p.rise.step(dt, used);
  if (!p.fade.done) {
    p.t_fade = p.fade.step(dt, used);
    if (p.t_fade >= 0.0 && !p.fading) {
      p.fading = true;
      p.a0 = n->modulate().a;  // nothing else fades a pop: its opacity is its first one
    }
  }
  p.moved = true;
  if (!p.spring.done || !p.rise.done || !p.fade.done) return false;
  n->queue_free();
  return true;
}

void NumberPops::_put(Live& p) {
  BoardDraw* n = p.node.get();
  if (!p.moved || !n) return;
  p.moved = false;
  const double ks = eng::Tween::ease_value(eng::Trans::Back, eng::Ease::Out, p.t_spring);
  n->set_scale(p.scale0.lerp({1, 1}, ks));
  const double kr = eng::Tween::ease_value(eng::Trans::Quad, eng::Ease::Out, p.t_rise);
  n->set_position({n->position().x, eng::lerp(p.y0, p.y1, kr)});
  if (p.fading) {
    const double k = eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, p.t_fade);
    Color m = n->modulate();
    m.a = static_cast<float>(eng::lerp(p.a0, 0.0, k));
    n->set_modulate(m);
  }
}

void NumberPops::advance(double dt) {
  if (live_.empty()) return;
  std::erase_if(live_, [dt](Live& p) { return _run(p, dt); });
}

void NumberPops::show() {
  for (Live& p : live_) _put(p);
}
