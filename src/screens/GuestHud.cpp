/*
 * Draws a guest's overlay in a single _draw pass from fields that the setters store, in px around
 * the guest's centre. The setters queue the redraws, and the two text setters skip it when nothing
 * changed. A new bubble picture also starts the pop clock and switches _process on; _process then
 * narrows the bubble frame by frame and switches itself off at the end, so a settled overlay costs
 * no per-frame work.
 */
#include "screens/GuestHud.h"

#include <algorithm>
#include <cmath>

#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
constexpr double BUBBLE_W = 34.0, BUBBLE_POP_W = 48.0, POP_S = 0.25;

/// Back ease-out (a slight overshoot), 0..1.
double back_out(double x) {
  // Runs from 0 at x = 0 to exactly 1 at x = 1 and passes 1 on the way: x = 0.5 gives about 1.09.
  const double c1 = 1.70158, c3 = c1 + 1.0, y = x - 1.0;
  return 1.0 + c3 * y * y * y + c1 * y * y;
}

/// The standard outlined label's look at `size` (font, outline, soft shadow).
void style_text(eng::ShapedText& t, int size) {
  const int fs = std::max(10, static_cast<int>(std::lround(1.10 * size)));
  if (auto f = UILib::bubbly_font()) t.set_font(f);
  t.set_size(fs);
  t.set_outline_size(UILib::fat_outline(fs));
}

// Works out the font size by the same formula as style_text (13 becomes 14), so a label must be
// given the same `size` in both places or its outline no longer fits its glyphs.
eng::TextStyle label_style(int size, Color col) {
  const int fs = std::max(10, static_cast<int>(std::lround(1.10 * size)));
  eng::TextStyle st;
  st.color = UILib::bright_ink(col);
  st.outline_size = UILib::fat_outline(fs);
  st.outline_color = UILib::INK;
  st.shadow_color = {0.05f, 0.03f, 0.09f, 0.42f};
  st.shadow_offset = {static_cast<double>(std::max(2, fs / 9)),
                      static_cast<double>(std::max(3, fs / 7))};
  st.shadow_outline_size = std::max(2, fs / 8);
  return st;
}

void draw_pic(eng::CanvasItem& n, const eng::TextureRef& tex, Vec2 top_left, double width,
              double alpha = 1.0) {
  // Leaves before the division below when there is no picture, which is how an unset craving icon
  // draws nothing.
  if (!tex || tex->width() <= 0) return;
  const double k = width / tex->width();
  n.draw_texture_rect(tex, {top_left, Vec2{width, tex->height() * k}},
                      Color{1, 1, 1, static_cast<float>(alpha)});
}
}  // namespace

GuestHud::GuestHud() : Node2D("HUD"), bar_col_(Color::hex("7ec96b")), happy_col_(UILib::GOLD) {
  bub_bg_ = UILib::ui_tex("assets/ui/bub_bg.svg");
  style_text(pct_, 13);
  style_text(happy_, 15);
  pct_.set_text("0%");
  set_bubble("assets/ui/ic_thumb.svg", 0.4);
  pop_t_ = -1.0;  // the first picture does not pop
  bubble_w_ = BUBBLE_W;
}

void GuestHud::set_bubble(const std::string& path, double alpha) {
  // The same path again changes only the opacity, so repeated calls do not restart the pop.
  if (path != bubble_path_) {
    bubble_path_ = path;
    bubble_ = UILib::ui_tex(path);
    pop_t_ = 0.0;
    bubble_w_ = BUBBLE_POP_W;
    set_process(true);
  }
  bubble_alpha_ = alpha;
  queue_redraw();
}

void GuestHud::set_bar(double width, Color col) {
  // 48 px is the room inside the 52 px pill, with 2 px left at either end.
  bar_w_ = std::clamp(width, 0.0, 48.0);
  bar_col_ = col;
  queue_redraw();
}

void GuestHud::set_percent(const std::string& text) {
  if (text == pct_.text()) return;
  pct_.set_text(text);
  queue_redraw();
}

void GuestHud::set_happy(const std::string& text, Color col) {
  if (text == happy_.text() && col == happy_col_) return;
  happy_.set_text(text);
  happy_col_ = col;
  queue_redraw();
}

void GuestHud::_process(double delta) {
  // Reached on the first frame, because the constructor clears the clock after set_bubble has
  // already switched processing on.
  if (pop_t_ < 0) {
    set_process(false);
    return;
  }
  pop_t_ += delta;
  const double k = std::clamp(pop_t_ / POP_S, 0.0, 1.0);
  // Goes from 48 to 34 px; halfway through, the overshoot takes it to about 32.8 before it
  // settles.
  bubble_w_ = BUBBLE_POP_W + (BUBBLE_W - BUBBLE_POP_W) * back_out(k);
  if (k >= 1.0) {
    pop_t_ = -1.0;
    bubble_w_ = BUBBLE_W;
    set_process(false);
  }
  queue_redraw();
}

void GuestHud::_draw() {
  draw_pic(*this, bub_bg_, {-38, -64}, 56);
  // The bubble grows about its centre while it pops.
  const Vec2 c{-38 + BUBBLE_W / 2, -68 + BUBBLE_W / 2};
  // Half the width is taken off both axes, so the growth is centred for a square picture: 48 px
  // wide starts at (-45, -75), 34 px at (-38, -68).
  draw_pic(*this, bubble_, c - Vec2{bubble_w_ / 2, bubble_w_ / 2}, bubble_w_, bubble_alpha_);
  draw_rect({-20, -48, 52, 12}, UILib::PILL);
  if (bar_w_ > 0) draw_rect({-18, -46, bar_w_, 8}, bar_col_);
  pct_.draw(*this, {34, -56}, label_style(13, eng::colors::WHITE));
  if (!happy_.text().empty()) happy_.draw(*this, {12, -18}, label_style(15, happy_col_));
  draw_pic(*this, crave_, {40, -30}, 32);
}
