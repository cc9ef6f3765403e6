#include "screens/dinner/NumberPops.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "screens/board/BoardDraw.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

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

void NumberPops::pop(eng::Node2D* layer, Room room, Vec2 pos, const std::string& txt, int fs,
                     Color col, bool with_coin) {
  if (!layer) return;
  auto text = std::make_shared<eng::ShapedText>();
  text->set_text(txt);
  if (auto f = UILib::bubbly_font()) text->set_font(f);
  text->set_size(fs);
  const int outline = std::max(4, fs / 3);
  text->set_outline_size(outline);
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
  auto tw = layer->tree()->create_tween(pop);
  tw->set_parallel(true);
  tw->tween_property(pop, "scale", Vec2{1, 1}, 0.10).trans(eng::Trans::Back).ease(eng::Ease::Out);
  tw->tween_property(pop, "position:y", pop->position().y - 30, 0.55)
      .trans(eng::Trans::Quad)
      .ease(eng::Ease::Out);
  tw->tween_property(pop, "modulate:a", 0.0, 0.42).delay(0.22);
  tw->chain().tween_callback([ref = eng::NodeRef(pop)] {  // 0.64 s after it was added
    if (auto* n = ref.get()) n->queue_free();
  });
}
