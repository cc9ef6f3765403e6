// Board dressing: the night-sky floor with twinkling stars, the neon frame with its chase of
// marquee bulbs, the boost lane with its plunger and guest face, light trails behind every moving
// body, the screen shake and the number pops. None of it takes part in play.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Area.h"
#include "engine/Clock.h"
#include "engine/CollisionShape.h"
#include "engine/Label.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/board/NeonMarquee.h"
#include "screens/board/StarField.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

// Builders add painted nodes to the world layer once, and tick methods then change a few shared
// values and queue redraws; the painters read those values when they run, so they must not outlive
// the screen. One rounded loop, grown or shrunk by an offset, gives the frame's strokes and the
// places of the bulbs. The remaining shake also drives the bulbs' flash, and the lane painter
// takes its plunger offset and guest face from the screen. Trails keep a point history per body,
// while number pops animate and free themselves.
std::vector<Vec2> BattleScreen::_frame_path(double w, double h, double g) {
  const double x0 = WALL_T - 14.0 - g, x1 = w - WALL_T + 14.0 + g;
  const double y0 = TOPB - 10.0 - g, y1 = h - 20.0 + g;
  const double r = 30.0 + g;  // every growth shares the same corner centres
  std::vector<Vec2> pts;
  // Exactly 34 points: two for the top edge, four arcs of seven, three side ends and the closing
  // point.
  pts.reserve(34);
  auto arc = [&](Vec2 c, double a0) {
    // Seven points at 15 degree steps, clockwise on screen because y grows downwards. The first
    // one falls on the end of the straight edge before it, so edge and arc join without a gap.
    for (int k = 0; k < 7; ++k) {
      const double a = eng::deg_to_rad(a0 + 90.0 * k / 6.0);
      pts.push_back(c + Vec2::from_angle(a) * r);
    }
  };
  pts.push_back({x0 + r, y0});
  pts.push_back({x1 - r, y0});
  arc({x1 - r, y0 + r}, -90.0);
  pts.push_back({x1, y1 - r});
  arc({x1 - r, y1 - r}, 0.0);
  pts.push_back({x0 + r, y1});
  arc({x0 + r, y1 - r}, 90.0);
  pts.push_back({x0, y0 + r});
  arc({x0 + r, y0 + r}, 180.0);
  pts.push_back({x0 + r, y0});
  return pts;
}

namespace {

/// The dressing's clock: seconds since start (wall clock, not scaled by the game speed).
double clock_s() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}

/// Depth of the floor: beneath everything else on the board layer, whatever its depth.
constexpr int FLOOR_Z = -1000;

/// A closed loop with its first two points appended again, so the stroke overlaps its seam.
std::vector<Vec2> closed(std::vector<Vec2> pts) {
  // The guard protects the read of the second point; a shorter list comes back unchanged.
  if (pts.size() >= 2) {
    // The path already ends on its first point; append the second to overlap the seam.
    pts.push_back(pts[1]);
  }
  return pts;
}

}  // namespace

// ===== Floor ====================================================================================

void BattleScreen::_build_floor(double w, double h) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // Width and height are copied into the painter, so the sky keeps the size it was built with. The
  // tint over the base colour runs from clear at 40% of the height to half opaque at the bottom
  // edge.
  auto* sky = wn->add<BoardDraw>("Sky", [w, h](BoardDraw& n) {
    n.draw_rect({0, 0, w, h}, GALAXY_BOARD);
    const Color top{0.27f, 0.16f, 0.50f, 0.0f}, bot{0.30f, 0.18f, 0.56f, 0.5f};
    n.draw_polygon({{0, 0.4 * h}, {w, 0.4 * h}, {w, h}, {0, h}}, {top, top, bot, bot});
  });
  sky->set_z_index(FLOOR_Z);
  auto* layer = wn->add<board::StarField>("Stars");
  layer->scatter(56, w, h, 8, 0.7, 2.0, rnd);
  layer->set_z_index(FLOOR_Z + 1);
  star_layer = layer;
}

// ===== Neon frame and marquee ===================================================================

void BattleScreen::_build_fancy_frame(double w, double h) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // The loops at -12 and +12 are the centre lines of the two neon tubes. Both lie inside the dark
  // band, which is 34 px wide and so reaches 17 px either side of the middle loop.
  const auto p0 = closed(_frame_path(w, h, 0));
  const auto pin = closed(_frame_path(w, h, -12));
  const auto pout = closed(_frame_path(w, h, 12));
  // Corner pockets: the square corners outside the curved frame read as solid bezel.
  std::vector<std::vector<Vec2>> pockets;
  {
    // The radius grows with the offset, as in the frame path, so the pockets share the frame's
    // corner centres: 30 + 29 gives 59 px.
    const double g = 29.0, r = 30.0 + g;
    const double x0 = WALL_T - 14.0 - g, x1 = w - WALL_T + 14.0 + g;
    const double y0 = TOPB - 10.0 - g, y1 = h - 20.0 + g;
    struct Corner {
      Vec2 c;
      double a0;
      Vec2 far;
    };
    const Corner corners[] = {{{x0 + r, y0 + r}, 180.0, {-80, -80}},
                              {{x1 - r, y0 + r}, 270.0, {w + 80, -80}},
                              {{x1 - r, y1 - r}, 0.0, {w + 80, h + 80}},
                              {{x0 + r, y1 - r}, 90.0, {-80, h + 80}}};
    // Each pocket is an arc of eight points closed through a point 80 px outside the board's
    // corner. The arc bulges towards that point, so the outline is concave and the fill has to
    // cope with that.
    for (const Corner& k : corners) {
      std::vector<Vec2> poly;
      for (int i = 0; i < 8; ++i)
        poly.push_back(k.c + Vec2::from_angle(eng::deg_to_rad(k.a0 + 90.0 * i / 7.0)) * r);
      poly.push_back(k.far);
      pockets.push_back(std::move(poly));
    }
  }
  // The outlines are captured by value because the painter runs long after these locals are gone.
  auto* frame = wn->add<BoardDraw>("FancyFrame", [p0, pin, pout, pockets](BoardDraw& n) {
    const double t = clock_s();
    const float f = static_cast<float>(board::neon_flicker(t));
    for (const auto& poly : pockets) n.draw_colored_polygon(poly, GALAXY_WALL);
    n.draw_polyline(p0, Color::hex("231747"), 34);
    const Color core{0.72f, 1.0f, 0.92f, 1.0f};
    // Each tube is three strokes on one path, from wide and faint to narrow and bright. The order
    // matters: the core has to be painted last to stay crisp on top of its glow.
    n.draw_polyline(pin, NEON_A.with_alpha(0.12f * f), 24);
    n.draw_polyline(pin, NEON_A.with_alpha(0.35f * f), 8);
    n.draw_polyline(pin, core.with_alpha(f), 3);
    n.draw_polyline(pout, NEON_A.with_alpha(0.10f * f), 20);
    n.draw_polyline(pout, NEON_A.with_alpha(0.30f * f), 7);
    n.draw_polyline(pout, core.with_alpha(0.9f * f), 2.5);
  });
  frame->set_z_index(6);

  // Bulbs every 34 px of path length, the first 34 px from the start.
  marquee_bulbs.clear();
  // The index sets a bulb's colour and its place in the chase, so it must follow the order along
  // the path.
  int index = 0;
  for (const Vec2 p : board::points_along(_frame_path(w, h, 0), 34.0)) {
    auto* bulb = wn->add<BoardDraw>("Bulb");
    bulb->set_position(p);
    bulb->set_z_index(7);
    bulb->set_meta("mi", index);
    const Color col = (index % 2 == 0) ? NEON_A : NEON_B;
    // Index and colour are copied, but the chase step and the flash are read from the screen at
    // paint time. A redraw is therefore enough to change a bulb.
    bulb->painter = [this, index, col](BoardDraw& n) {
      const bool lit = board::chase_lit(index, _marq_step) || flash_on;
      board::draw_bulb(n, {0, 0}, col, lit, {0, 0, 0, 0.3f});
    };
    marquee_bulbs.push_back(eng::NodeRef(bulb));
    ++index;
  }
}

void BattleScreen::_marquee_tick() {
  const int step = board::chase_step(clock_s());
  // Bulbs flash while more than 0.15 of the shake is left: a shake of 0.4 keeps them lit until
  // 0.25 of it has run down.
  const bool flash = _shake_t > 0.15;
  // Leaving early when neither value changed spares the bulbs a redraw on each tick.
  if (step == _marq_step && flash == flash_on) return;
  _marq_step = step;
  flash_on = flash;
  for (const auto& ref : marquee_bulbs)
    if (auto* b = dynamic_cast<eng::CanvasItem*>(ref.get())) b->queue_redraw();
}

// ===== Boost lane ==============================================================================

void BattleScreen::_build_lane_vis(double w, double h) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  _lane_kick = 0.0;
  auto* lane = wn->add<BoardDraw>("LaneVis", [this, w, h](BoardDraw& n) {
    const double x0 = w - WALL_T - LANE_W + 6, x1 = w - WALL_T - 6;
    // The kick offset is added to y, so it pushes the plunger down. At 14 the rod shrinks from 24
    // px to 10, and knob and face drop with it.
    const double cx = (x0 + x1) / 2, top = TOPB + 66, b = h - 50, k = _lane_kick;
    n.draw_rect({x0, top, x1 - x0, b - top}, Color::hex("0d0a18"));
    n.draw_rect({x0, top, x1 - x0, b - top}, Color::hex("3d2a7a"), false, 3);
    n.draw_line({x0 - 2, top + 4}, {x0 - 2, b}, NEON_A.with_alpha(0.18f), 12);
    n.draw_line({x0 - 2, top + 4}, {x0 - 2, b}, Color{0.72f, 1.0f, 0.92f, 0.95f}, 4.5);
    int i = 0;
    for (double y = b - 56; y > top + 16; y -= 34, ++i)
      n.draw_circle({cx, y}, 3, (i % 2 == 0) ? NEON_A : NEON_B, 10);
    n.draw_line({cx, b - 26 + k}, {cx, b - 2}, Color::hex("9aa3b5"), 8);
    n.draw_circle({cx, b - 30 + k}, 11, Color::hex("2a2440"), 20);
    n.draw_circle({cx, b - 30 + k}, 9, Color::hex("f06292"), 18);
    n.draw_circle({cx - 2.5, b - 33 + k}, 3.2, Color::hex("ffd1e8"), 10);
    if (_lane_face) n.draw_texture_rect(_lane_face, {cx - 15, b - 64 + k, 30, 30});
  });
  lane->set_z_index(8);
  // This has to come after the lane node is added, since picking a face gives up when it finds no
  // such node.
  _lane_new_face();
}

void BattleScreen::_redraw_lane() {
  if (auto* w = world.get())
    if (auto* lane = dynamic_cast<eng::CanvasItem*>(w->find_child("LaneVis"))) lane->queue_redraw();
}

void BattleScreen::_lane_new_face() {
  const auto keys = Game::CUSTOMER_TYPES.keys();
  if (keys.empty()) return;
  const std::string& id = keys[eng::global_rng().pick_index(keys.size())];
  auto tex = _g().art_tex(id);
  eng::Node2D* wn = world.get();
  // Without art or a lane the previous face stays in place.
  if (!tex || !wn || !wn->find_child("LaneVis")) return;
  _lane_face = tex;
  _redraw_lane();
}

void BattleScreen::_plunger_kick() {
  eng::Node2D* wn = world.get();
  eng::Node* lane = wn ? wn->find_child("LaneVis") : nullptr;
  if (!lane) return;
  // A second kick during the first would leave two tweens writing the same offset, so the old one
  // is stopped first.
  if (_kick_tw) _kick_tw->kill();
  _lane_kick = 14.0;
  _redraw_lane();
  _kick_tw = tree()->create_tween(lane);
  _kick_tw->tween_method(
      [this](double v) {
        _lane_kick = v;
        _redraw_lane();
      },
      14.0, 0.0, 0.3);
}

// ===== Light trails =============================================================================

void BattleScreen::_trails_tick() {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // The counter stamps the trails of bodies seen in this tick; an entry with an older stamp
  // belongs to a body that has left.
  ++_trail_frame;
  size_t n_seen = 0;
  for (eng::RigidBody* b : _balls()) {
    ++n_seen;
    Trail& t = _trails[b->id()];
    // Stamped before the rest test below, so a body that stands still is not taken for one that
    // left.
    t.frame = _trail_frame;
    // True for a new entry and also when the line node has gone; either way the trail starts
    // afresh with a new hue.
    if (!t.line.valid()) {
      t.hue = eng::global_rng().randf();
      t.pts.clear();
      const Color col = Color::from_hsv(t.hue, 0.65, 1.0);
      auto* line = wn->add<BoardDraw>("Trail");
      line->set_z_index(-2);
      const uint64_t key = b->id();
      // The painter looks the trail up by body id instead of holding a pointer, because the entry
      // can be erased while the node lives on. The two-point minimum also keeps the fade from
      // dividing by zero: five points get alphas from 0 at the oldest to 0.55 at the newest.
      line->painter = [this, key, col](BoardDraw& n) {
        auto it = _trails.find(key);
        if (it == _trails.end() || it->second.pts.size() < 2) return;
        const auto& pts = it->second.pts;
        std::vector<Color> cols;
        cols.reserve(pts.size());
        for (size_t i = 0; i < pts.size(); ++i)
          cols.push_back(col.with_alpha(static_cast<float>(0.55 * i / (pts.size() - 1))));
        n.draw_set_blend(eng::BlendMode::Add);
        n.draw_polyline(pts, col, 9, &cols);
      };
      t.line = eng::NodeRef(line);
    }
    // A body at rest whose whole trail already lies on its spot adds nothing new.
    const Vec2 at = b->position();
    if (t.pts.size() == TRAIL_PTS && t.pts.front() == at && t.pts.back() == at &&
        std::all_of(t.pts.begin(), t.pts.end(), [at](Vec2 q) { return q == at; }))
      continue;
    t.pts.push_back(at);
    while (t.pts.size() > TRAIL_PTS) t.pts.erase(t.pts.begin());
    if (auto* l = t.line.get()) static_cast<eng::CanvasItem*>(l)->queue_redraw();
  }
  // Bodies that left: their trails fade for 0.4 s, then go.
  if (_trails.size() == n_seen) return;
  // Each body seen has an entry, so a map larger than the count holds stale ones: five entries for
  // four bodies means one trail must go.
  for (auto it = _trails.begin(); it != _trails.end();) {
    if (it->second.frame == _trail_frame) {
      ++it;
      continue;
    }
    if (auto* l = dynamic_cast<eng::CanvasItem*>(it->second.line.get())) {
      // Keep the last shape: freeze the points into the painter before the entry goes.
      auto pts = it->second.pts;
      if (auto* bd = dynamic_cast<BoardDraw*>(l)) {
        auto old = bd->painter;
        const Color col = Color::from_hsv(it->second.hue, 0.65, 1.0);
        // The live painter would find no entry after the erase and draw nothing, so this one
        // carries its own copy of the points through the fade.
        bd->painter = [pts, col](BoardDraw& n) {
          if (pts.size() < 2) return;
          std::vector<Color> cols;
          for (size_t i = 0; i < pts.size(); ++i)
            cols.push_back(col.with_alpha(static_cast<float>(0.55 * i / (pts.size() - 1))));
          n.draw_set_blend(eng::BlendMode::Add);
          n.draw_polyline(pts, col, 9, &cols);
        };
        bd->queue_redraw();
      }
      auto tw = tree()->create_tween(l);
      tw->tween_property(l, "modulate:a", 0.0, 0.4);
      tw->tween_callback([ref = eng::NodeRef(l)] {
        if (auto* n = ref.get()) n->queue_free();
      });
    }
    // Erasing yields the next iterator, which is why only the branch that keeps an entry advances
    // by itself.
    it = _trails.erase(it);
  }
}

// ===== Screen shake =============================================================================

void BattleScreen::_shake(double amount) {
  // Takes the larger value instead of adding, so rapid hits don't pile up and a weak one can't cut
  // a strong one short: 0.2 during 0.3 leaves 0.3.
  _shake_t = std::max(_shake_t, amount);
}

void BattleScreen::_shake_tick(double d) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  if (_shake_t > 0) {
    _shake_t = std::max(0.0, _shake_t - d);
    // The jolt shrinks with the time left: at 0.5 the layer moves up to 6 px on each axis, and at
    // zero it is back at its origin.
    wn->set_position(Vec2{rnd(-1, 1), rnd(-1, 1)} * (12.0 * _shake_t));
  } else if (wn->position() != Vec2{}) {
    wn->set_position({});
  }
}

// ===== Number pops ==============================================================================

void BattleScreen::_num_pop(Vec2 pos, const std::string& txt, int fs, Color col, bool with_coin) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // Shared ownership lets the painter keep the shaped text after this method returns.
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
  // Clamp so pops never sit on the frame or the lane.
  pos.x = std::clamp(pos.x, WALL_T + 8, std::max(WALL_T + 8, bw() - WALL_T - LANE_W - 64));
  // The inner maximum keeps the upper bound from falling below the lower one on a very small
  // board, which std::clamp does not allow.
  pos.y = std::clamp(pos.y, TOPB + 8, std::max(TOPB + 8, bh() - 70));
  // Several pops at one spot at once (bites, a star, a coin) stack upwards instead of piling.
  {
    const uint64_t now = eng::clock().msec();
    // Entries count for 600 ms. A time later than now is dropped too, because the unsigned
    // subtraction would wrap around.
    std::erase_if(_recent_pops,
                  [now](const auto& p) { return now < p.second || now - p.second > 600; });
    const double step = fs + 6.0;
    auto near = [&](Vec2 q) {
      return std::any_of(_recent_pops.begin(), _recent_pops.end(), [&](const auto& p) {
        return std::abs(p.first.x - q.x) < 40.0 && std::abs(p.first.y - q.y) < step;
      });
    };
    // At size 20 a step is 26 px, so three pops at y 400 start at 400, 374 and 348. After six
    // moves, or at the top margin, overlap is accepted.
    for (int k = 0; k < 6 && near(pos) && pos.y - step >= TOPB + 8; ++k) pos.y -= step;
    _recent_pops.emplace_back(pos, now);
  }
  // The node sits at the pivot and the text is drawn back by the same amount, so the pop grows
  // around that point and its top left corner ends on the chosen spot.
  const Vec2 pivot{static_cast<double>(fs), 0.6 * fs};
  auto* pop = wn->add<BoardDraw>("NumPop");
  pop->set_z_index(50);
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
      // Fits the longer side to the icon size and keeps the proportions: with a 24 px icon, a 48
      // by 36 texture becomes 24 by 18. The floor of 1 avoids dividing by zero on an empty
      // texture.
      const double k = icon / std::max(1.0, std::max(cs.x, cs.y));
      const Vec2 sz = cs * k;
      const Vec2 at = -pivot + Vec2{ts.x + spacing + (icon - sz.x) / 2, (ts.y - sz.y) / 2};
      n.draw_texture_rect(coin, {at, sz});
    }
  };
  auto tw = tree()->create_tween(pop);
  // Growth, rise and fade run together; the chained step below waits for the longest of them, the
  // fade, which starts at 0.22 s and takes 0.42 s.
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
