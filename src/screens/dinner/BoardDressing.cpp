#include "screens/dinner/BoardDressing.h"

#include <algorithm>
#include <utility>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/NeonMarquee.h"
#include "screens/board/RoundedOutline.h"
#include "screens/board/StarField.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// The dressing's clock: seconds since start (wall clock, not scaled by the game speed).
double clock_s() {
  return static_cast<double>(eng::clock().msec()) / 1000.0;
}

/// Depth of the floor: beneath everything else on the board layer, whatever its depth.
constexpr int FLOOR_Z = -1000;
/// The tint of an unlit bulb's disc.
constexpr Color UNLIT{0, 0, 0, 0.3f};
/// A tint that hides an item's own drawing and leaves its children showing.
constexpr Color HIDDEN{1, 1, 1, 0};

/// A closed loop with its first two points appended again, so the stroke overlaps its seam.
std::vector<Vec2> closed(std::vector<Vec2> pts) {
  if (pts.size() >= 2) {
    // The path already ends on its first point; append the second to overlap the seam.
    pts.push_back(pts[1]);
  }
  return pts;
}

/// Neon tubes drawn at full strength whose flicker is their tint, read from the clock whenever a
/// redraw is asked for: the strokes are recorded once.
class FlickerTubes : public BoardDraw {
 public:
  using BoardDraw::BoardDraw;
  void _draw() override {
    _flicker();
    BoardDraw::_draw();
  }

 protected:
  bool _look_changed() override {
    _flicker();
    return false;
  }

 private:
  void _flicker() {
    set_self_modulate({1, 1, 1, static_cast<float>(board::neon_flicker(clock_s()))});
  }
};

}  // namespace

BoardDressing::BoardDressing(Game& g, Look look, std::function<eng::Node2D*()> layer)
    : g_(g), look_(look), layer_(std::move(layer)) {}

std::vector<Vec2> BoardDressing::frame_path(double w, double h, double g, double wall_t,
                                            double topb) {
  const double x0 = wall_t - 14.0 - g, x1 = w - wall_t + 14.0 + g;
  const double y0 = topb - 10.0 - g, y1 = h - 20.0 + g;
  const double r = 30.0 + g;  // every growth shares the same corner centres
  return board::rounded_outline(x0, y0, x1, y1, r, 7);  // 34 points
}

void BoardDressing::forget() {
  bulbs_.clear();
  glows_.clear();
  shown_lit_.clear();
  trails_.clear();
}

// ===== Floor ====================================================================================

void BoardDressing::build_floor(double w, double h) {
  eng::Node2D* wn = layer_();
  if (!wn) return;
  w_ = w;
  h_ = h;
  auto* sky = wn->add<BoardDraw>("Sky", [w, h, fill = look_.sky](BoardDraw& n) {
    n.draw_rect({0, 0, w, h}, fill);
    const Color top{0.27f, 0.16f, 0.50f, 0.0f}, bot{0.30f, 0.18f, 0.56f, 0.5f};
    n.draw_polygon({{0, 0.4 * h}, {w, 0.4 * h}, {w, h}, {0, h}}, {top, top, bot, bot});
  });
  sky->set_z_index(FLOOR_Z);
  auto* layer = wn->add<board::StarField>("Stars");
  layer->scatter(56, w, h, 8, 0.7, 2.0, rnd);
  layer->set_z_index(FLOOR_Z + 1);
  stars_ = eng::NodeRef(layer);
}

// ===== Neon frame and marquee ===================================================================

void BoardDressing::build_frame(double w, double h) {
  eng::Node2D* wn = layer_();
  if (!wn) return;
  const auto p0 = closed(frame_path(w, h, 0));
  const auto pin = closed(frame_path(w, h, -12));
  const auto pout = closed(frame_path(w, h, 12));
  // Corner pockets: the square corners outside the curved frame read as solid bezel.
  std::vector<std::vector<Vec2>> pockets;
  {
    const double g = 29.0, r = 30.0 + g;
    const double x0 = look_.wall_t - 14.0 - g, x1 = w - look_.wall_t + 14.0 + g;
    const double y0 = look_.topb - 10.0 - g, y1 = h - 20.0 + g;
    struct Corner {
      Vec2 c;
      double a0;
      Vec2 far;
    };
    const Corner corners[] = {{{x0 + r, y0 + r}, 180.0, {-80, -80}},
                              {{x1 - r, y0 + r}, 270.0, {w + 80, -80}},
                              {{x1 - r, y1 - r}, 0.0, {w + 80, h + 80}},
                              {{x0 + r, y1 - r}, 90.0, {-80, h + 80}}};
    for (const Corner& k : corners) {
      std::vector<Vec2> poly;
      for (int i = 0; i < 8; ++i)
        poly.push_back(k.c + Vec2::from_angle(eng::deg_to_rad(k.a0 + 90.0 * i / 7.0)) * r);
      poly.push_back(k.far);
      pockets.push_back(std::move(poly));
    }
  }
  auto* frame = wn->add<BoardDraw>("FancyFrame", [p0, pockets, wall = look_.wall](BoardDraw& n) {
    for (const auto& poly : pockets) n.draw_colored_polygon(poly, wall);
    n.draw_polyline(p0, Color::hex("231747"), 34);
  });
  frame->set_z_index(FRAME_Z);
  auto* tubes = wn->add<FlickerTubes>("FrameNeon", [pin, pout, neon = look_.neon_a](BoardDraw& n) {
    const Color core{0.72f, 1.0f, 0.92f, 1.0f};
    n.draw_polyline(pin, neon.with_alpha(0.12f), 24);
    n.draw_polyline(pin, neon.with_alpha(0.35f), 8);
    n.draw_polyline(pin, core, 3);
    n.draw_polyline(pout, neon.with_alpha(0.10f), 20);
    n.draw_polyline(pout, neon.with_alpha(0.30f), 7);
    n.draw_polyline(pout, core.with_alpha(0.9f), 2.5);
  });
  tubes->set_z_index(FRAME_Z);
  tubes_ = eng::NodeRef(tubes);

  // Bulbs every BULB_SPACING px of path length: each one an unlit disc with its glow as a child.
  bulbs_.clear();
  glows_.clear();
  shown_lit_.clear();
  int index = 0;
  for (const Vec2 p : board::points_along(frame_path(w, h, 0), BULB_SPACING)) {
    const Color col = (index % 2 == 0) ? look_.neon_a : look_.neon_b;
    auto* bulb = wn->add<BoardDraw>("Bulb", [col](BoardDraw& n) {
      board::draw_bulb(n, {0, 0}, col, false, UNLIT);
    });
    bulb->set_position(p);
    bulb->set_z_index(BULB_Z);
    bulb->set_meta("mi", index);
    auto* glow = bulb->add<BoardDraw>("Glow", [col](BoardDraw& n) {
      board::draw_bulb(n, {0, 0}, col, true, UNLIT);
    });
    bulbs_.push_back(eng::NodeRef(bulb));
    glows_.push_back(eng::NodeRef(glow));
    ++index;
  }
  _light_bulbs();
}

bool BoardDressing::bulb_lit(size_t i) const {
  auto* glow = i < glows_.size() ? eng::node_cast<eng::CanvasItem>(glows_[i].get()) : nullptr;
  return glow && glow->visible();
}

void BoardDressing::_light_bulbs() {
  shown_lit_.resize(bulbs_.size(), -1);
  for (size_t i = 0; i < bulbs_.size(); ++i) {
    const bool lit = board::chase_lit(static_cast<int>(i), marq_step_) || flash_on_;
    if (shown_lit_[i] == static_cast<signed char>(lit)) continue;
    auto* bulb = eng::node_cast<eng::CanvasItem>(bulbs_[i].get());
    auto* glow = eng::node_cast<eng::CanvasItem>(glows_[i].get());
    if (!bulb || !glow) continue;
    // A lit bulb shows its glow instead of its disc.
    bulb->set_self_modulate(lit ? HIDDEN : eng::colors::WHITE);
    glow->set_visible(lit);
    shown_lit_[i] = static_cast<signed char>(lit);
  }
}

void BoardDressing::_marquee_tick() {
  const int step = board::chase_step(clock_s());
  const bool flash = shake_t_ > FLASH_SHAKE;
  if (step == marq_step_ && flash == flash_on_) return;
  marq_step_ = step;
  flash_on_ = flash;
  bulbs_due_ = true;  // lit as the board is drawn
}

// ===== Boost lane ==============================================================================

void BoardDressing::build_lane(double w, double h) {
  eng::Node2D* wn = layer_();
  if (!wn) return;
  lane_kick_ = 0.0;
  const Look k = look_;
  const double x0 = w - k.wall_t - k.lane_w + 6, x1 = w - k.wall_t - 6;
  const double cx = (x0 + x1) / 2, top = k.topb + 66, b = h - 50;
  // The lane itself never moves; the plunger with its face, drawn right over it, redraws on
  // every kick.
  auto* lane = wn->add<BoardDraw>("LaneVis", [k, x0, x1, cx, top, b](BoardDraw& n) {
    n.draw_rect({x0, top, x1 - x0, b - top}, Color::hex("0d0a18"));
    n.draw_rect({x0, top, x1 - x0, b - top}, Color::hex("3d2a7a"), false, 3);
    n.draw_line({x0 - 2, top + 4}, {x0 - 2, b}, k.neon_a.with_alpha(0.18f), 12);
    n.draw_line({x0 - 2, top + 4}, {x0 - 2, b}, Color{0.72f, 1.0f, 0.92f, 0.95f}, 4.5);
    int i = 0;
    for (double y = b - 56; y > top + 16; y -= 34, ++i)
      n.draw_circle({cx, y}, 3, (i % 2 == 0) ? k.neon_a : k.neon_b, 10);
  });
  lane->set_z_index(LANE_Z);
  auto* plunger = lane->add<BoardDraw>("Plunger", [this, cx, b](BoardDraw& n) {
    const double kick = lane_kick_;
    n.draw_line({cx, b - 26 + kick}, {cx, b - 2}, Color::hex("9aa3b5"), 8);
    n.draw_circle({cx, b - 30 + kick}, 11, Color::hex("2a2440"), 20);
    n.draw_circle({cx, b - 30 + kick}, 9, Color::hex("f06292"), 18);
    n.draw_circle({cx - 2.5, b - 33 + kick}, 3.2, Color::hex("ffd1e8"), 10);
    if (lane_face_) n.draw_texture_rect(lane_face_, {cx - 15, b - 64 + kick, 30, 30});
  });
  lane_ = eng::NodeRef(lane);
  plunger_ = eng::NodeRef(plunger);
  lane_new_face();
}

void BoardDressing::_redraw_lane() {
  if (auto* p = eng::node_cast<eng::CanvasItem>(plunger_.get())) p->queue_redraw();
}

void BoardDressing::lane_new_face() {
  const auto keys = Game::CUSTOMER_TYPES.keys();
  if (keys.empty()) return;
  const std::string& id = keys[eng::global_rng().pick_index(keys.size())];
  auto tex = g_.art_tex(id);
  if (!tex || !layer_() || !lane_.valid()) return;
  lane_face_ = tex;
  _redraw_lane();
}

void BoardDressing::plunger_kick() {
  eng::Node* lane = layer_() ? lane_.get() : nullptr;
  if (!lane) return;
  // A new kick starts the return over.
  lane_kick_ = KICK_PX;
  _redraw_lane();
  kick_back_ = {};
  kick_back_.secs = KICK_BACK_S;
  kicked_lane_ = eng::NodeRef(lane);
}

void BoardDressing::_kick_tick(double d) {
  if (!kicked_lane_.id()) return;
  // The return belongs to the lane it was kicked on: a new board's lane starts at rest.
  if (!kicked_lane_.get() || kicked_lane_ != lane_) {
    kicked_lane_ = eng::NodeRef();
    return;
  }
  double used = 0.0;
  const double t = kick_back_.step(d, used);
  lane_kick_ =
      eng::lerp(KICK_PX, 0.0, eng::Tween::ease_value(eng::Trans::Linear, eng::Ease::InOut, t));
  _redraw_lane();
  if (kick_back_.done) kicked_lane_ = eng::NodeRef();
}

// ===== Per frame ================================================================================

void BoardDressing::trails_tick(const std::vector<eng::RigidBody*>& bodies) {
  trails_.tick(layer_(), bodies);
}

void BoardDressing::effects_tick(double d) {
  pops_.advance(d);
  trails_.fade(d);
  _kick_tick(d);
}

void BoardDressing::effects_show() {
  pops_.show();
  if (bulbs_due_) {
    bulbs_due_ = false;
    _light_bulbs();
  }
}

void BoardDressing::tick(double d) {
  _marquee_tick();
  twinkle_t_ += d;
  if (twinkle_t_ > TWINKLE_S) {
    twinkle_t_ = 0.0;
    for (const eng::NodeRef& ref : {stars_, tubes_})
      if (auto* n = eng::node_cast<eng::CanvasItem>(ref.get())) n->queue_redraw();
  }
  _shake_tick(d);
}

// ===== Screen shake =============================================================================

void BoardDressing::shake(double amount) {
  shake_t_ = std::max(shake_t_, amount);
}

void BoardDressing::_shake_tick(double d) {
  eng::Node2D* wn = layer_();
  if (!wn) return;
  if (shake_t_ > 0) {
    shake_t_ = std::max(0.0, shake_t_ - d);
    wn->set_position(Vec2{rnd(-1, 1), rnd(-1, 1)} * (SHAKE_PX * shake_t_));
  } else if (wn->position() != Vec2{}) {
    wn->set_position({});
  }
}

// ===== Number pops ==============================================================================

void BoardDressing::num_pop(Vec2 pos, const std::string& txt, int fs, Color col, bool with_coin) {
  const double x0 = look_.wall_t + 8, y0 = look_.topb + 8;
  const NumberPops::Room room{
      {x0, y0}, {std::max(x0, w_ - look_.wall_t - look_.lane_w - 64), std::max(y0, h_ - 70)}};
  pops_.pop(layer_(), room, pos, txt, fs, col, with_coin);
}
