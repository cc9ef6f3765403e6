// The effects kit: window size, shake, particles, tap bloom, pulse, charge-up, fly-to, and the
// help and game-speed keys. Every effect builds nodes that ignore the pointer and free
// themselves when their animation ends; delayed steps look again before touching anything.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// The ring texture stretched to px x px, centred on pos and scaling about its centre.
eng::TextureRect* ring(eng::Node* parent, Vec2 pos, double px, Color tint, int z) {
  auto* r = parent->add<eng::TextureRect>("Ring");
  r->set_texture(UILib::ring_tex());
  r->set_expand_mode(eng::ExpandMode::IgnoreSize);
  r->set_stretch_mode(eng::StretchMode::Scale);
  r->set_mouse_filter(eng::MouseFilter::Ignore);
  r->set_size({px, px});
  // Scale and rotation turn about the pivot, so without the half-size pivot the ring would grow
  // out of its top-left corner. The position below is that corner too, which is why the same half
  // is taken off pos: px 124 at pos (300, 300) gives a corner at (238, 238).
  r->set_pivot_offset({px / 2, px / 2});
  r->set_position(pos - Vec2{px / 2, px / 2});
  // The tint goes in as the modulate, so its alpha is the ring's starting opacity. Callers that
  // animate "modulate:a" take over from that value: tap_fx starts at 0.95 and fades out, charge_up
  // starts at 0 and fades in.
  r->set_modulate(tint);
  r->set_z_index(z);
  return r;
}

// The callback holds a handle and not the raw pointer. If the node has already been deleted when
// the animation ends, the handle gives null and nothing is touched.
std::function<void()> free_cb(const eng::Node* n) {
  return [ref = eng::NodeRef(n)] {
    if (eng::Node* x = ref.get()) x->queue_free();
  };
}

// The pulse running on each control, by node id (expired entries are dropped as we go).
std::map<uint64_t, std::weak_ptr<eng::Tween>>& pulses() {
  // The pointers are weak, so this map does not keep a finished tween alive. bubble() must lock an
  // entry before using it.
  static std::map<uint64_t, std::weak_ptr<eng::Tween>> m;
  return m;
}

}  // namespace

// The null test has to come first, because the other two dereference or wrap the node. Being in a
// tree is part of the test since the effects create their tweens through node->tree(). A valid
// node that has not been added yet therefore gets no effect.
bool UILib::_alive(const eng::Node* n) {
  return n && eng::NodeRef(n).valid() && n->tree();
}

// Takes the centre of the square, while position() afterwards gives its top-left corner. Code that
// moves the square to a point must subtract half the side, as charge_up does, or work from
// sq->position(), as particles does.
eng::ColorRect* UILib::_bit_square(eng::Node* parent, const std::string& name, Vec2 pos,
                                   double side, Color c, int z) {
  auto* sq = parent->add<eng::ColorRect>(name, c);
  sq->set_mouse_filter(eng::MouseFilter::Ignore);
  sq->set_size({side, side});
  sq->set_pivot_offset({side / 2, side / 2});
  sq->set_position(pos - Vec2{side / 2, side / 2});
  sq->set_z_index(z);
  return sq;
}

Vec2 UILib::vp_size(const eng::Node* host) {
  // Without a live host there is no tree to ask, so the answer falls back to a 1080 x 1920 canvas,
  // and callers need no null check of their own.
  if (!_alive(host)) return {1080, 1920};
  return host->tree()->canvas_size();
}

// Jumps the node through random offsets that shrink step by step, then brings it home. Node2D and
// Control have separate position() accessors, so both casts are tried, and a node of neither kind
// is left alone.
void UILib::shake(eng::Node* node, double amount, double secs) {
  if (!_alive(node)) return;
  auto* ctl = dynamic_cast<eng::Control*>(node);
  auto* n2d = dynamic_cast<eng::Node2D*>(node);
  if (!ctl && !n2d) return;
  // A second shake during the first is ignored. It would read the displaced position as home and
  // leave the node there for good. The flag is cleared by the tween's last callback, after the
  // return move.
  if (node->get_meta("fx_shaking").truthy()) return;
  node->set_meta("fx_shaking", true);
  const Vec2 home = ctl ? ctl->position() : n2d->position();
  // Each jump lasts 0.035 s and there are at least five, so a very short shake still takes 0.175 s
  // plus the 0.07 s return. The 1e-9 keeps a quotient that lands a hair under a whole number from
  // losing a step when the cast truncates.
  const int n = std::max(5, static_cast<int>(secs / 0.035 + 1e-9));
  eng::Rng& rng = eng::global_rng();
  auto tw = node->tree()->create_tween(node);
  for (int i = 0; i < n; ++i) {
    // The reach falls linearly: with amount 8 and n 10 the first jump is within 8 px on each axis
    // and the last within 0.8 px.
    double a = amount * (1.0 - static_cast<double>(i) / n);
    Vec2 to = home + Vec2{rng.randf_range(-a, a), rng.randf_range(-a, a)};
    tw->tween_property(node, "position", to, 0.035);
  }
  tw->tween_property(node, "position", home, 0.07);
  tw->tween_callback([ref = eng::NodeRef(node)] {
    if (eng::Node* x = ref.get()) x->set_meta("fx_shaking", false);
  });
}

// Throws out squares in a rough circle. All the tweens of one square run side by side and finish
// together at secs, after which the square frees itself.
void UILib::particles(eng::Node* parent, Vec2 pos, Color color, int count, double spread,
                      double secs, int z) {
  if (!_alive(parent) || count <= 0) return;
  eng::Rng& rng = eng::global_rng();
  eng::SceneTree* tree = parent->tree();
  for (int i = 0; i < count; ++i) {
    double side = rng.randf_range(7, 17);
    Color c = i % 3 == 0 ? lightened(color, 0.45) : color;
    eng::ColorRect* sq = _bit_square(parent, "Bit", pos, side, c, z);
    sq->set_rotation(rng.randf_range(0, eng::TAU));
    // Directions are spread evenly and then jittered by up to 0.35 rad, so the burst has no large
    // gaps yet does not look like a wheel. With count 8 the even spacing is about 0.785 rad.
    double ang = eng::TAU * i / count + rng.randf_range(-0.35, 0.35);
    double len = rng.randf_range(0.35 * spread, spread);
    // The extra 0.4 * spread on y pulls each target downwards, as y grows down the canvas, so the
    // burst seems to sag under gravity.
    Vec2 to = sq->position() + Vec2::from_angle(ang) * len + Vec2{0, 0.4 * spread};
    auto tw = tree->create_tween(sq);
    tw->set_parallel(true);
    tw->tween_property(sq, "position", to, secs).trans(eng::Trans::Quad).ease(eng::Ease::Out);
    tw->tween_property(sq, "rotation", sq->rotation() + rng.randf_range(-6, 6), secs);
    // Delay and duration add up to secs here (0.3 + 0.7) and in the fade below (0.55 + 0.45).
    // Changing one factor alone would make the square vanish early or live past its flight.
    tw->tween_property(sq, "scale", Vec2{0.15, 0.15}, 0.7 * secs).delay(0.3 * secs);
    tw->tween_property(sq, "modulate:a", 0.0, 0.45 * secs).delay(0.55 * secs);
    // The tween is in parallel mode, so chain() is what makes the callback wait for the tweeners
    // above. Without it the square would be freed at the start.
    tw->chain().tween_callback(free_cb(sq));
  }
}

void UILib::tap_fx(eng::Node* parent, Vec2 pos) {
  if (!_alive(parent)) return;
  eng::SceneTree* tree = parent->tree();
  eng::Rng& rng = eng::global_rng();
  // The ring.
  eng::TextureRect* r = ring(parent, pos, 124, Color{1.0f, 0.84f, 0.20f, 0.95f}, 90);
  r->set_scale({0.22, 0.22});
  auto tw = tree->create_tween(r);
  tw->set_parallel(true);
  tw->tween_property(r, "scale", Vec2{1.1, 1.1}, 0.28).trans(eng::Trans::Quad).ease(eng::Ease::Out);
  tw->tween_property(r, "modulate:a", 0.0, 0.28);
  tw->chain().tween_callback(free_cb(r));
  // Five stars, the first straight up.
  for (int i = 0; i < 5; ++i) {
    auto* s = parent->add<eng::Label>("TapStar", "\xE2\x98\x85");
    s->set_mouse_filter(eng::MouseFilter::Ignore);
    s->set_font_size(static_cast<int>(rng.randi_range(20, 30)));
    s->set_font_color(Color{1.0f, 0.90f, 0.36f, 1});
    s->set_outline(6, Color{0.09f, 0.06f, 0.0f, 1});
    s->set_z_index(91);
    // The star is placed and pivoted by the same fixed (12, 18), which puts its pivot exactly on
    // the tap point without measuring the glyph, whatever font size was drawn.
    s->set_position(pos - Vec2{12, 18});
    s->set_pivot_offset({12, 18});
    // Angles run clockwise on screen because y points down: -90, -18, 54, 126 and 198 degrees.
    double ang = eng::deg_to_rad(-90.0 + 72.0 * i);
    Vec2 to = s->position() + Vec2::from_angle(ang) * rng.randf_range(44, 82);
    auto st = tree->create_tween(s);
    st->set_parallel(true);
    st->tween_property(s, "position", to, 0.40).trans(eng::Trans::Quad).ease(eng::Ease::Out);
    st->tween_property(s, "rotation", rng.randf_range(-2.2, 2.2), 0.40);
    st->tween_property(s, "scale", Vec2{0.25, 0.25}, 0.30).delay(0.10);
    st->tween_property(s, "modulate:a", 0.0, 0.20).delay(0.20);
    st->chain().tween_callback(free_cb(s));
  }
}

// Squashes and stretches the control in whole beats, with one pulse at a time per control. A new
// call replaces the running pulse instead of adding to it.
void UILib::bubble(eng::Control* node, double secs, double strength) {
  if (!_alive(node)) return;
  auto& running = pulses();
  std::erase_if(running, [](const auto& kv) { return kv.second.expired(); });
  // The pivot is centred if it is still at its default and the control has a real width. A pivot
  // set elsewhere is respected, and a control not laid out yet is not given a meaningless centre.
  if (node->pivot_offset() == Vec2{0, 0} && node->size().x > 1)
    node->set_pivot_offset(node->size() * 0.5);
  // The old tween must be killed before the new one starts, or both would write the scale. The
  // reset matters as well, since the kill can stop the old pulse in mid-squash.
  if (auto it = running.find(node->id()); it != running.end()) {
    if (auto old = it->second.lock()) old->kill();
    node->set_scale({1, 1});
  }
  // A beat is two halves of 0.17 s, so the real length is rounded to multiples of 0.34 s: secs 1.0
  // gives 2.94, hence 3 beats and 1.02 s. The minimum of one keeps a tiny or zero secs visible.
  const int beats = std::max<int>(1, static_cast<int>(round_half_away(secs / 0.34)));
  auto tw = node->tree()->create_tween(node);
  for (int i = 0; i < beats; ++i) {
    // Height gives up half of what width gains: strength 0.1 stretches to 1.10 by 0.95.
    tw->tween_property(node, "scale", Vec2{1 + strength, 1 - strength / 2}, 0.17)
        .trans(eng::Trans::Sine);
    tw->tween_property(node, "scale", Vec2{1, 1}, 0.17).trans(eng::Trans::Sine);
  }
  tw->tween_callback([ref = eng::Ref<eng::Control>(node)] {
    if (eng::Control* c = ref.get()) c->set_scale({1, 1});
  });
  running[node->id()] = tw;
  node->set_meta("fx_bub_tw", static_cast<int64_t>(node->id()));
}

void UILib::charge_up(eng::Node* host, Vec2 pos, Color color, double secs,
                      std::function<void()> on_done) {
  if (!_alive(host)) return;
  eng::SceneTree* tree = host->tree();
  eng::Rng& rng = eng::global_rng();
  // 1. The core swells, then pops.
  Color tint = color;
  // Only the alpha is cleared. The core starts invisible in its own colour and the fade below
  // brings it to 0.95.
  tint.a = 0;
  eng::TextureRect* core = ring(host, pos, 150, tint, 70);
  core->set_scale({0.15, 0.15});
  auto ct = tree->create_tween(core);
  ct->tween_property(core, "scale", Vec2{0.9, 0.9}, secs)
      .trans(eng::Trans::Cubic)
      .ease(eng::Ease::In);
  // parallel() ties this fade to the swell just above it, while the next plain tween_property
  // waits for both. So the pop begins at secs, the moment on_done is called.
  ct->parallel().tween_property(core, "modulate:a", 0.95, 0.7 * secs);
  ct->tween_property(core, "scale", Vec2{2.6, 2.6}, 0.22)
      .trans(eng::Trans::Quad)
      .ease(eng::Ease::Out);
  ct->parallel().tween_property(core, "modulate:a", 0.0, 0.22);
  ct->tween_callback(free_cb(core));
  // 2. Fourteen bits sucked into the point.
  for (int i = 0; i < 14; ++i) {
    double side = rng.randf_range(6, 13);
    Color c = i % 2 == 0 ? lightened(color, 0.3) : color;
    Vec2 start = pos + Vec2::from_angle(rng.randf_range(0, eng::TAU)) * rng.randf_range(140, 260);
    eng::ColorRect* bit = _bit_square(host, "Bit", start, side, c, 69);
    bit->set_rotation(rng.randf_range(0, eng::TAU));
    bit->set_modulate(Color{1, 1, 1, 0});
    double wait = rng.randf_range(0, 0.55 * secs);
    // Flight fills the time left after the wait, so the bits land together when the core pops:
    // secs 1.0 and wait 0.4 give 0.6. The floor of 0.18 keeps short charges from teleporting them,
    // at the price of landing slightly late: secs 0.3 with wait 0.16 lands at 0.34.
    double fly = std::max(0.18, secs - wait);
    auto bt = tree->create_tween(bit);
    bt->tween_interval(wait);
    bt->tween_property(bit, "modulate:a", 1.0, 0.10);
    bt->parallel()
        .tween_property(bit, "position", pos - Vec2{side / 2, side / 2}, fly)
        .trans(eng::Trans::Cubic)
        .ease(eng::Ease::In);
    bt->parallel().tween_property(bit, "rotation", bit->rotation() + rng.randf_range(-5, 5), fly);
    bt->tween_callback(free_cb(bit));
  }
  // 3. The callback rides an animation of the host: it never fires once the host is gone.
  if (on_done) {
    auto dt = tree->create_tween(host);
    dt->tween_interval(secs);
    dt->tween_callback(std::move(on_done));
  }
}

// Sends count tokens along a bent path, one after another. on_arrive runs once for each token that
// lands, not once for the whole flight, and not at all when the host is not alive or count is zero
// or less.
void UILib::fly_to(eng::Node* host, Vec2 from, Vec2 to, eng::TextureRef tex, Color color, int count,
                   std::function<void()> on_arrive) {
  if (!_alive(host) || count <= 0) return;
  eng::SceneTree* tree = host->tree();
  eng::Rng& rng = eng::global_rng();
  for (int i = 0; i < count; ++i) {
    eng::Control* token = nullptr;
    double side = tex ? 44 : 26;
    if (tex) {
      auto* t = host->add<eng::TextureRect>("Token");
      t->set_texture(tex);
      t->set_expand_mode(eng::ExpandMode::IgnoreSize);
      t->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
      t->set_mouse_filter(eng::MouseFilter::Ignore);
      t->set_size({side, side});
      t->set_pivot_offset({side / 2, side / 2});
      t->set_position(from - Vec2{side / 2, side / 2});
      t->set_z_index(95);
      token = t;
    } else {
      token = _bit_square(host, "Bit", from, side, color, 95);
      token->set_name("Token");
    }
    Vec2 half{side / 2, side / 2};
    // The way point lies 40 percent along the path, pushed 70 to 190 px up and up to 140 px
    // sideways, so the tokens fan out and arc over before diving at the target.
    Vec2 way =
        from + (to - from) * 0.4 + Vec2{rng.randf_range(-140, 140), rng.randf_range(-190, -70)};
    double f = 0.40 + rng.randf_range(0, 0.18);
    auto tw = tree->create_tween(token);
    // Starts are staggered by 0.045 s: of five tokens the last one leaves after 0.18 s.
    tw->tween_interval(0.045 * i);
    tw->tween_property(token, "position", way - half, 0.20)
        .trans(eng::Trans::Quad)
        .ease(eng::Ease::Out);
    tw->parallel().tween_property(token, "rotation", rng.randf_range(-2, 2), 0.20);
    tw->tween_property(token, "position", to - half, f).trans(eng::Trans::Back).ease(eng::Ease::In);
    // The shrink covers the last 60 percent of the dive and ends with it, as 0.4 * f + 0.6 * f =
    // f.
    tw->parallel().tween_property(token, "scale", Vec2{0.4, 0.4}, 0.6 * f).delay(0.4 * f);
    // Host and token are looked up again at landing, and the token after on_arrive has run,
    // because that callback may itself have removed nodes. Each tween keeps its own copy of
    // on_arrive.
    tw->tween_callback(
        [host_ref = eng::NodeRef(host), tok = eng::NodeRef(token), to, color, on_arrive] {
          if (eng::Node* h = host_ref.get()) spawn_sparkle(h, to, color);
          if (on_arrive) on_arrive();
          if (eng::Node* t = tok.get()) t->queue_free();
        });
  }
}

namespace {

// A corner key of the help and speed kind: four chunky faces, cream letters.
eng::Button* corner_key(eng::Control* host, const std::string& name, const std::string& text,
                        int font_size, Color face, int radius, Vec2 min, double left, double top,
                        double right, double bottom) {
  auto* b = host->add<eng::Button>(name, text);
  b->set_font_size(font_size);
  auto box = UILib::chunky_style(face, radius, 3);
  for (const char* state : {"normal", "hover", "pressed", "focus"})
    b->add_theme_stylebox_override(state, box);
  UILib::white_text(b);
  b->set_custom_minimum_size(min);
  // Both side anchors sit on the host's right edge, so left and right are negative distances from
  // it and the key follows that edge when the host is resized. The help key's -68 to -12 makes it
  // 56 wide, equal to its minimum size.
  b->set_anchor(eng::SIDE_LEFT, 1.0, true);
  b->set_anchor(eng::SIDE_RIGHT, 1.0, true);
  b->set_anchor(eng::SIDE_TOP, 0.0, true);
  b->set_anchor(eng::SIDE_BOTTOM, 0.0, true);
  b->set_offsets(left, top, right, bottom);
  b->set_z_index(40);
  return b;
}

}  // namespace

eng::Button* UILib::help_button(eng::Control* host, const std::string& title,
                                const std::vector<std::string>& lines) {
  // A valid handle is enough here. Unlike the effects, a key may be added to a host that has not
  // joined the tree yet.
  if (!host || !eng::NodeRef(host).valid()) return nullptr;
  eng::Button* b = corner_key(host, "HelpButton", "?", 24, Color::hex("c88ae0"), 14, {56, 56}, -68,
                              74, -12, 130);
  b->pressed.connect(
      [ref = eng::NodeRef(host), title, lines] {
        if (eng::Node* h = ref.get()) show_rewards(h, title, lines, Color::hex("c88ae0"));
      },
      b);
  return b;
}

eng::Button* UILib::ff_button(eng::Control* host) {
  if (!host || !eng::NodeRef(host).valid()) return nullptr;
  eng::Button* b = corner_key(host, "SpeedButton", "\xE2\x96\xB6\xE2\x96\xB6 x1", 20,
                              Color::hex("2f63c9"), 12, {108, 56}, -120, 8, -12, 64);
  b->pressed.connect(
      [ref = eng::Ref<eng::Button>(b)] {
        eng::Button* key = ref.get();
        eng::SceneTree* tree = key ? key->tree() : nullptr;
        if (!tree) return;
        double t = tree->time_scale();
        // The next speed comes from the tree's current scale, not from a counter, so the key stays
        // right if something else changed it. The cut-offs lie between the steps, which avoids
        // comparing reals for equality: 1 goes to 2, 2 to 3, 3 back to 1.
        int next = t < 1.5 ? 2 : t < 2.5 ? 3 : 1;
        tree->set_time_scale(next);
        char buf[32];
        std::snprintf(buf, sizeof buf, "\xE2\x96\xB6\xE2\x96\xB6 x%d", next);
        key->set_text(buf);
      },
      b);
  // Leaving the minigame brings the whole game back to normal speed. The connection is not
  // bound to a receiver: the host's handles are already dead when it leaves on its way out, and
  // the signal itself goes with the host, so the host is alive (and still in its tree) whenever
  // this runs.
  host->tree_exiting.connect([host] {
    if (eng::SceneTree* tree = host->tree()) tree->set_time_scale(1.0);
  });
  return b;
}
