/*
 * Decorates the road map with animated weather, a bat and embers, and rocks or pulses nodes handed
 * to a driver. Effects are built as child nodes whose looping tweens then run without further
 * calls, so the map must already be in a scene tree when they are added, or they stand still. The
 * driver works differently: it keeps weak handles and computes each pose from one running time
 * every frame. Seeded effects draw their random values in a fixed sequence, so adding or moving a
 * roll changes the values after it.
 */
#include "screens/road/RoadFx.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

namespace road {

namespace {
using eng::PI;

// A square of side s turned 45 degrees about the origin.
void diamond(eng::CanvasItem& ci, double s, eng::Color c) {
  // Half the diagonal of the square: a side of 5 puts the corners about 3.54 from the origin.
  const double r = s * std::numbers::sqrt2 / 2;
  ci.draw_colored_polygon({{0, -r}, {r, 0}, {0, r}, {-r, 0}}, c);
}

// Smooth 0..1..0 ease of a sine in-out leg.
double sine_inout(double u) {
  // Rises from 0 to 1 as u goes from 0 to 1, slow at both ends: u = 0.25 gives about 0.15 and u =
  // 0.5 gives 0.5. Values of u outside that range are held at the ends.
  return 0.5 - 0.5 * std::cos(PI * std::clamp(u, 0.0, 1.0));
}

// Makes a node and hands it to `parent`, which owns it from then on; the pointer returned is
// borrowed. Adding it first matters, because the animations need the node's tree.
template <class T, class... A>
T* add_node(eng::Node* parent, A&&... a) {
  auto n = std::make_unique<T>(std::forward<A>(a)...);
  T* raw = n.get();
  parent->add_child(std::move(n));
  return raw;
}

// The loop every falling or rising particle runs: wait, back to its start at `alpha`, move by
// `delta` over `move_s` while fading out over `fade_s`.
void particle_loop(eng::Node2D* p, double wait, double alpha, eng::Vec2 start, eng::Vec2 delta,
                   double move_s, double fade_s) {
  eng::SceneTree* tree = p->tree();
  if (!tree) return;
  auto tw = tree->create_tween(p);
  tw->set_loops(0);
  // The wait comes before the reset, so on later rounds the particle waits faded out where its
  // last move ended. On the first round it waits in view at its start.
  tw->tween_interval(std::max(wait, 0.01));
  tw->tween_property(p, "position", start, 0.0);
  tw->parallel().tween_property(p, "modulate:a", alpha, 0.0);
  tw->tween_property(p, "position", start + delta, move_s);
  // The fade starts together with the move but has its own length, as snow and embers roll the two
  // times separately.
  tw->parallel().tween_property(p, "modulate:a", 0.0, fade_s);
}

// A node rocking or drifting between two values of one property for ever (sine in-out).
void swing(eng::Node2D* n, const char* prop, eng::TweenValue a, eng::TweenValue b, double ta,
           double tb) {
  if (!n->tree()) return;
  auto tw = n->tree()->create_tween(n);
  tw->set_loops(0).set_trans(eng::Trans::Sine).set_ease(eng::Ease::InOut);
  // The first leg starts from the value the node has now. Later rounds start from `b`, so the
  // motion joins up without a jump.
  tw->tween_property(n, prop, a, ta);
  tw->tween_property(n, prop, b, tb);
}

void add_sun(eng::Node* map, eng::Vec2 pos) {
  auto* sun = add_node<Painted>(map, "Sun", [](eng::CanvasItem& c) {
    const eng::Color ray = eng::Color::hex("ffe9a0").with_alpha(0.85f);
    // Ten rays, 36 degrees apart, start 34 px out and so stay clear of the face, whose rim is at
    // 30 px.
    for (int i = 0; i < 10; ++i) {
      const double a = 2 * PI * i / 10;
      c.draw_colored_polygon({{34 * std::cos(a - 0.07), 34 * std::sin(a - 0.07)},
                              {52 * std::cos(a), 52 * std::sin(a)},
                              {34 * std::cos(a + 0.07), 34 * std::sin(a + 0.07)}},
                             ray);
    }
    c.draw_circle({0, 0}, 30, UILib::INK);
    c.draw_circle({0, 0}, 26, eng::Color::hex("ffd75e"));
    c.draw_circle({-10, -10}, 5, eng::Color::hex("fff4c8"));
    c.draw_circle({-8, -3}, 3, UILib::INK);
    c.draw_circle({8, -3}, 3, UILib::INK);
    c.draw_arc({0, 4}, 9, 0.15 * PI, 0.85 * PI, 12, UILib::INK, 2.5);
  });
  sun->set_position(pos);
  swing(sun, "rotation", 0.35, -0.35, 3.0, 3.0);
}

void add_cloud(eng::Node* map, eng::Vec2 pos, double darkness, uint64_t seed, bool lava) {
  eng::Rng rng(seed);
  const float d = static_cast<float>(0.35 + 0.4 * darkness);
  const eng::Color body =
      lava ? eng::Color{0.10f, 0.09f, 0.11f, 1} : eng::Color{d, d, d + 0.08f, 1};
  auto* cloud =
      add_node<Painted>(map, lava ? "StormCloud" : "RainCloud", [body](eng::CanvasItem& c) {
        static constexpr eng::Vec2 OFF[5] = {{0, 0}, {-22, 6}, {22, 6}, {-10, -8}, {12, -6}};
        // All the dark circles go down before the lighter ones, so the outline shows only round
        // the whole cloud and not between its puffs. The radii 18 and 15 leave a 3 px rim.
        for (eng::Vec2 o : OFF) c.draw_circle(o, 18, UILib::INK);
        for (eng::Vec2 o : OFF) c.draw_circle(o, 15, body);
        c.draw_circle({-6, -10}, 5, UILib::lightened(body, 0.25));
      });
  cloud->set_position(pos);
  swing(cloud, "position:x", pos.x + 26, pos.x - 26, rng.randf_range(2.5, 4.0),
        rng.randf_range(2.5, 4.0));
  const eng::Color drop_c =
      lava ? eng::Color::hex("ff3a12") : eng::Color::hex("9fd4ff").with_alpha(0.8f);
  const eng::Vec2 drop_sz = lava ? eng::Vec2{4, 13} : eng::Vec2{3, 12};
  for (int i = 0; i < 5; ++i) {
    auto* drop = add_node<Painted>(cloud, "Drop", [drop_c, drop_sz](eng::CanvasItem& c) {
      c.draw_rect({-drop_sz.x / 2, 0, drop_sz.x, drop_sz.y}, drop_c);
    });
    // The start is in the cloud's own coordinates, so the drops drift along with it.
    const eng::Vec2 start{rng.randf_range(-24, 24), 18};
    drop->set_position(start);
    drop->set_rotation(0.18);
    particle_loop(drop, rng.randf_range(0, 0.8), 1.0, start, {0, 46}, 0.5, 0.5);
  }
  // The limit itself gives no lightning: rain passes 0.55 and stops here, while a storm passes 0.8
  // and gets its bolt.
  if (darkness <= 0.55) return;
  auto* bolt = add_node<Painted>(cloud, "Lightning", [](eng::CanvasItem& c) {
    c.draw_polyline({{2, 16}, {-6, 28}, {4, 32}, {-4, 44}, {3, 54}}, eng::Color::hex("ffe45e"), 3);
  });
  bolt->set_modulate({1, 1, 1, 0});
  if (!bolt->tree()) return;
  auto tw = bolt->tree()->create_tween(bolt);
  tw->set_loops(0);
  // The wait is rolled once and repeats every round. With 3 s, the bolt shows for 0.1 s, goes dark
  // for 0.08 s, flashes again and fades over 0.3 s, a round of 3.48 s.
  tw->tween_interval(rng.randf_range(2.0, 5.0));
  tw->tween_property(bolt, "modulate:a", 1.0, 0.0);
  tw->tween_interval(0.1);
  tw->tween_property(bolt, "modulate:a", 0.0, 0.0);
  tw->tween_interval(0.08);
  tw->tween_property(bolt, "modulate:a", 0.85, 0.0);
  tw->tween_property(bolt, "modulate:a", 0.0, 0.3);
}

void add_snowfall(eng::Node* map, eng::Vec2 top_left, eng::Vec2 area, uint64_t seed) {
  eng::Rng rng(seed);
  auto* fall = add_node<eng::Node2D>(map, "Snowfall");
  for (int i = 0; i < 12; ++i) {
    const double side = rng.randf_range(3, 6);
    auto* flake = add_node<Painted>(fall, "Flake", [side](eng::CanvasItem& c) {
      diamond(c, side, {1, 1, 1, 1});
    });
    // The lowest start is 120 px above the bottom edge, which leaves room for the 110 px fall: in
    // an area 300 px tall, flakes start within the top 180 px and end by 290. The area must be
    // over 120 px tall and 16 px wide for these ranges to run upwards.
    const eng::Vec2 start{rng.randf_range(top_left.x + 8, top_left.x + area.x - 8),
                          rng.randf_range(top_left.y, top_left.y + area.y - 120)};
    flake->set_position(start);
    flake->set_modulate({1, 1, 1, 0.9f});
    const double wait = rng.randf_range(0, 2), dx = rng.randf_range(-30, 30);
    const double move = rng.randf_range(2.0, 3.4), fade = rng.randf_range(2.0, 3.4);
    particle_loop(flake, wait, 0.9, start, {dx, 110}, move, fade);
  }
}

void add_bat(eng::Node* map, eng::Vec2 pos, uint64_t seed) {
  eng::Rng rng(seed);
  auto* bat = add_node<Painted>(map, "Bat", [](eng::CanvasItem& c) {
    c.draw_colored_polygon({{-6, 0}, {-24, -8}, {-18, 2}, {-24, 8}, {-8, 5}}, UILib::BG);
    c.draw_colored_polygon({{6, 0}, {24, -8}, {18, 2}, {24, 8}, {8, 5}}, UILib::BG);
    c.draw_colored_polygon({{-6, -4}, {-4, -12}, {-1, -5}}, UILib::INK);
    c.draw_colored_polygon({{6, -4}, {4, -12}, {1, -5}}, UILib::INK);
    c.draw_circle({0, 0}, 7, UILib::INK);
    c.draw_circle({-2.5, -1}, 1.5, eng::Color::hex("ff9a3c"));
    c.draw_circle({2.5, -1}, 1.5, eng::Color::hex("ff9a3c"));
  });
  bat->set_position(pos);
  // The wings flap by squashing the height to 0.6 and back. The flight below is a second tween on
  // another property, so the two run together without fighting.
  swing(bat, "scale", eng::Vec2{1, 0.6}, eng::Vec2{1, 1}, 0.18, 0.18);
  const eng::Vec2 to = pos + eng::Vec2{rng.randf_range(-50, 50), rng.randf_range(-14, 10)};
  swing(bat, "position", to, pos, rng.randf_range(1.6, 2.6), rng.randf_range(1.6, 2.6));
}
}  // namespace

// --- Sway ----------------------------------------------------------------------------------

double SwayDriver::lean_at(double t, double a, double w, double t1, double t2) {
  // One round is a wait of `w`, a lean to `a` over `t1`, then a lean to `-a` over `t2`. With a =
  // 0.1, w = 1, t1 = 1 and t2 = 2, time 1.5 gives 0.05, time 3 gives 0, and time 4.5 rests at
  // -0.1.
  const double period = w + t1 + t2;
  if (period <= 0) return 0;
  double u = std::fmod(t, period);
  if (u < 0) u += period;
  // The loop starts where the last one ended (-a), except for the very first wait (upright).
  const double rest = t < period ? 0.0 : -a;
  if (u < w) return rest;
  // With `t1` at zero this range is empty, so the division by it is not reached.
  if (u < w + t1) return rest + (a - rest) * sine_inout((u - w) / t1);
  return a + (-a - a) * sine_inout((u - w - t1) / t2);
}

// Only a weak handle is kept, so the driver does not own the prop. All items share one time: a
// prop added late joins in the middle of the cycle.
void SwayDriver::add(eng::Node2D* prop, double a, double w, double t1, double t2) {
  items_.push_back({eng::NodeRef(prop), a, w, t1, t2});
}

// Scale that goes from 1 to `peak` and back, each way taking `half` seconds. With peak 1.2 and
// half 0.5, time 0.25 gives 1.1, time 0.5 gives 1.2 and time 1 is back at 1. A `half` of zero or
// less gives a steady 1.
double SwayDriver::pulse_at(double t, double peak, double half) {
  if (half <= 0) return 1;
  double u = std::fmod(t, 2 * half);
  if (u < 0) u += 2 * half;
  const double k = u < half ? sine_inout(u / half) : 1 - sine_inout((u - half) / half);
  return 1 + (peak - 1) * k;
}

void SwayDriver::add_pulse(eng::Control* c, double peak, double half) {
  pulses_.push_back({eng::NodeRef(c), peak, half});
}

void SwayDriver::_process(double delta) {
  t_ += delta;
  // An item whose node is gone is skipped, but its entry stays in the list. The casts hold because
  // the add methods accept only these node types.
  for (const Item& it : items_)
    if (auto* n = static_cast<eng::Node2D*>(it.node.get()))
      n->set_rotation(lean_at(t_, it.a, it.w, it.t1, it.t2));
  for (const Pulse& p : pulses_)
    if (auto* c = static_cast<eng::Control*>(p.node.get())) {
      const double s = pulse_at(t_, p.peak, p.half);
      c->set_scale({s, s});
    }
}

// --- Embers and effects --------------------------------------------------------------------

void add_lava_particles(eng::Node* map, eng::Vec2 centre) {
  eng::Rng& rng = eng::global_rng();  // embers need not repeat between visits
  for (int i = 0; i < 4; ++i) {
    const eng::Color col = i % 2 ? eng::Color::hex("f07850") : eng::Color::hex("f5c93d");
    auto* e = add_node<Painted>(map, "Ember", [col](eng::CanvasItem& c) { diamond(c, 5, col); });
    const eng::Vec2 start = centre + eng::Vec2{rng.randf_range(-26, 26), 0};
    e->set_position(start);
    // The rise is negated below because y grows downwards.
    const double wait = rng.randf_range(0, 1.6), rise = rng.randf_range(26, 46);
    const double move = rng.randf_range(0.8, 1.4), fade = rng.randf_range(0.8, 1.4);
    particle_loop(e, wait, 1.0, start, {0, -rise}, move, fade);
  }
}

// Builds the nodes of one effect under `map`. Only snow reads the area, and the sun uses no seed
// because its motion has no random part.
void add_effect(eng::Node* map, const Effect& e) {
  switch (e.kind) {
    case Effect::Kind::Sun:
      add_sun(map, e.pos);
      break;
    case Effect::Kind::Rain:
      add_cloud(map, e.pos, 0.55, e.seed, false);
      break;
    case Effect::Kind::Storm:
      add_cloud(map, e.pos, 0.8, e.seed, true);
      break;
    case Effect::Kind::Snow:
      add_snowfall(map, e.pos, e.area, e.seed);
      break;
    case Effect::Kind::Bat:
      add_bat(map, e.pos, e.seed);
      break;
  }
}

}  // namespace road
