/*
 * Splits the bottom of the board into equal holes and builds the nodes of each: physics posts and
 * triggers first, then the drawn chute, dividers, capsule and multiplier text. Both halves take
 * their edges from the same span arithmetic, so a trigger and the picture over it stay aligned.
 * Every node made goes into one handle list, through which a rebuild or a clear removes the row.
 */
#include "screens/dinner/DinnerHoles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Area.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/StyleBoxFlat.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardLabel.h"
#include "screens/board/ExitHoleRow.h"
#include "screens/board/RoundedOutline.h"
#include "screens/dinner/LoopedSway.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {
/// The capsule glow: a rounded-rectangle path drawn twice, wide and faint, then narrow.
std::vector<Vec2> cap_glow_path(double x0, double y0, double x1, double y1) {
  // Equals the corner radius of the capsule's box in build, so the glow follows its rounded edge;
  // change both together.
  const double r = 9.0;
  return board::rounded_outline(x0, y0, x1, y1, r, 5);
}

constexpr double WALL_T = BattleScreen::WALL_T;
constexpr double LANE_W = BattleScreen::LANE_W;
const Color& NEON_A = BattleScreen::NEON_A;
const Color& NEON_B = BattleScreen::NEON_B;

}  // namespace

// The divisor is held to at least 1, so an empty row cannot divide by zero. Neighbours share an
// edge: with 60 px holes, hole 1 starts at WALL_T + 60, where hole 0 ends.
DinnerHoles::Span DinnerHoles::span(int i, int n, double w) {
  const double sw = (w - LANE_W - 2.0 * WALL_T) / std::max(1, n);
  const double x0 = WALL_T + i * sw;
  return {x0, x0 + sw, x0 + sw / 2.0, sw};
}

// The empty row is ruled out first because a clamp with an upper bound of -1 is undefined. In a
// row of 4, 5 slots owned give hole 2, 20 are held to hole 3, and a negative count ends at hole 0.
int DinnerHoles::fallout_hole(int64_t slots_owned, int n) {
  if (n <= 0) return -1;
  return static_cast<int>(std::clamp<int64_t>(slots_owned / 2, 0, n - 1));
}

void DinnerHoles::clear() {
  for (const auto& ref : nodes_)
    if (auto* n = ref.get()) n->queue_free();
  nodes_.clear();
}

// Clearing comes before the early returns, so a build without a layer, game or holes leaves no
// stale row behind.
void DinnerHoles::build(const Setup& s) {
  clear();
  eng::Node2D* wn = s.layer;
  if (!wn || !s.game) return;
  const Game& g = *s.game;
  const int n = static_cast<int>(g.slot_values().size());
  if (n <= 0) return;
  const double w = s.size.x, h = s.size.y;
  auto keep = [this](eng::Node* node) { nodes_.push_back(eng::NodeRef(node)); };
  // Posts and triggers: a post box on every inner edge; a guest passes the whole chute before
  // its trigger hands it to the exit handler.
  board::ExitHoleRow::Setup setup;
  for (int i = 0; i < n; ++i) {
    const Span hs = span(i, n, w);
    setup.holes.push_back({hs.x0, hs.x1, hs.cx});
  }
  setup.post_size = {14, 116};
  setup.post_y = h - 16;
  setup.trigger_y = h + 2;
  setup.trigger_h = 46;
  // Trims 10 px, or 30% in holes narrower than about 33 px, and stops at 8 px: a 60 px hole gets a
  // 50 px trigger, a 20 px hole 14 px.
  setup.trigger_w = [](double sw) { return std::max(8.0, sw - std::min(10.0, 0.3 * sw)); };
  board::ExitHoleRow row;
  row.build(wn, setup, s.on_enter, s.owner);
  // The row object is local to this call, so its handles are copied here; without them clear could
  // not reach the posts and triggers.
  for (const auto& ref : row.nodes()) nodes_.push_back(ref);
  for (int i = 0; i < n; ++i) {
    const Span sp = span(i, n, w);
    // Read once per hole and baked into the text and colours, so a changed multiplier shows only
    // after another build.
    const int m = g.hole_mult(i, n);
    const bool hot = m >= 3;
    const bool middle = g.slot_is_middle(i, n);
    // Throat: a sinking guest slides down behind it.
    const double pad = std::min(7.0, 0.2 * sp.sw);
    auto* throat = wn->add<BoardDraw>("Throat", [sp, pad, h](BoardDraw& d) {
      d.draw_rect({sp.x0 + pad, h - 34, std::max(6.0, sp.sw - 2 * pad), 120},
                  {0.05f, 0.04f, 0.09f, 0.92f});
    });
    throat->set_z_index(-2);
    keep(throat);
    // Lip.
    const double inset = std::min(4.0, 0.12 * sp.sw);
    auto* lip = wn->add<BoardDraw>("Lip", [sp, inset, h](BoardDraw& d) {
      d.draw_polyline({{sp.x0 + inset, h - 76},
                       {sp.x0 + inset, h - 30},
                       {sp.x1 - inset, h - 30},
                       {sp.x1 - inset, h - 76}},
                      Color::hex("14101f"), 10);
    });
    lip->set_z_index(-1);
    keep(lip);
    // Divider between this hole and the one on its left.
    if (i > 0) {
      const double x = sp.x0;
      auto* post = wn->add<BoardDraw>("Post", [x, h](BoardDraw& d) {
        d.draw_line({x, h - 71}, {x, h - 35}, Color::hex("14101f"), 11);
      });
      post->set_z_index(7);
      keep(post);
      auto* lit = wn->add<BoardDraw>("PostLit", [x, h](BoardDraw& d) {
        d.draw_line({x, h - 67}, {x, h - 37}, Color::hex("e8b23c"), 5);
      });
      lit->set_z_index(8);
      keep(lit);
      // Centred on the post's top end with half the post's 11 px width as radius, and one z step
      // below it: the lower half is hidden and the upper half shows as a round cap.
      auto* bulb = wn->add<BoardDraw>("PostBulb", [x, h](BoardDraw& d) {
        std::vector<Vec2> poly;
        for (int k = 0; k < 12; ++k)
          poly.push_back(Vec2{x, h - 71} + Vec2::from_angle(eng::TAU * k / 12.0) * 5.5);
        d.draw_colored_polygon(poly, NEON_B);
      });
      bulb->set_z_index(6);
      keep(bulb);
    }
    // Capsule, glow, pulse and the multiplier.
    const double p = static_cast<double>(i) / std::max(1, n - 1);
    // Hues shift with p, which runs from 0 at the left hole to 1 at the right one; a single hole
    // gets 0. The middle of five has p = 0.5.
    const Color ca = Color::from_hsv(0.472 + 0.167 * p, 0.9, 0.6, 0.33);
    const Color cb = Color::from_hsv(0.833 + 0.111 * p, 0.9, 0.6, 0.33);
    const Color fill = ca.lerp(cb, 0.5f);
    const Color border = hot ? Color{1.0f, 0.82f, 0.29f, 0.9f} : NEON_A.with_alpha(0.8f);
    const eng::Rect2 cap{sp.x0 + 5, h - 62, std::max(10.0, sp.sw - 10), 26};
    auto* capsule = wn->add<BoardDraw>("Capsule", [cap, fill, border](BoardDraw& d) {
      auto sb = std::make_shared<eng::StyleBoxFlat>();
      sb->set_bg_color(fill);
      sb->set_border_color(border);
      sb->set_border_width_all(2);
      sb->set_corner_radius_all(9);
      sb->draw(d, cap);
    });
    capsule->set_z_index(8);
    keep(capsule);
    auto* glow = wn->add<BoardDraw>("CapGlow", [cap, border](BoardDraw& d) {
      const auto path = cap_glow_path(cap.position.x, cap.position.y, cap.end().x, cap.end().y);
      d.draw_polyline(path, border.with_alpha(0.14f), 12);
      d.draw_polyline(path, border.with_alpha(0.30f), 5);
    });
    glow->set_z_index(7);
    keep(glow);
    // Cool, then warm, each hole a beat after the one on its left (the wait comes every round).
    if (s.sway)
      s.sway->start(capsule, {{.secs = 0.17 * i},
                              {.secs = 1.1, .modulate = Color{0.8f, 1.08f, 1.12f, 1.0f}},
                              {.secs = 1.1, .modulate = Color{1.12f, 0.95f, 0.8f, 1.0f}}});
    // Room for the two-byte sign in UTF-8, the longest 32-bit int (11 characters) and the
    // terminator: 14 bytes.
    char txt[16];
    std::snprintf(txt, sizeof txt, "\u00d7%d", m);
    const eng::Rect2 box{sp.cx - 45, h - 62, 90, 26};
    if (hot) {
      // A second copy of the text, 2 px larger and without outline or shadow, one z step under the
      // real label so that it shows as a halo.
      auto hg = UILib::outline_label(txt, middle ? 18 : 16, {1.0f, 0.85f, 0.4f, 0.7f});
      hg->set_name("HotGlow");
      hg->set_outline(0, UILib::INK);
      hg->add_theme_color_override("font_shadow_color", eng::colors::TRANSPARENT);
      keep(board::put_board_label(wn, std::move(hg), box, 9, true));
    }
    // The middle hole's size wins over the hot one's: a middle hole at 2 gets size 16 in plain
    // gold, a side hole at 3 gets 14 in the hot colour.
    const int fs = middle ? 16 : (hot ? 14 : 13);
    const Color col =
        hot ? Color::hex("ffe9a8") : (m == 2 ? Color::hex("ffd24a") : Color::hex("fdf6ea"));
    auto val = UILib::outline_label(txt, fs, col);
    val->set_name("Mult");
    val->add_theme_color_override("font_outline_color", hot ? Color::hex("2a1500") : UILib::INK);
    keep(board::put_board_label(wn, std::move(val), box, 10, false));
  }
}
