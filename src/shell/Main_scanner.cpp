// Main: the first-sighting scanner.
//
// The Dinner asks for a scan (`vats_request`) the first time a guest type or boss shows up; the
// shell queues scans (one per kind and id), runs one at a time, and holds the board still from
// the start of a scan until the player taps its dossier away. A scan: a green visor with scan
// lines, a corner bracket closing in and blinking while "ANALYSING" beeps nine times, a red lock
// snapping onto a point of the character with its favourite food above it, then the dossier
// (Main_dossier.cpp) on the same layer. A press on the visor skips straight to the dossier.
//
// Every timed step of a scan first looks whether it has been overtaken: its layer gone, or the
// layer's "dossier_up" tag set (the dossier owns the layer now). If the layer disappears by other
// means than the dossier's close (a scene change that took it, a bug elsewhere), the per-frame
// pump notices the lost layer, clears `vats_busy` and releases the board, so scans never stall.
#include <algorithm>
#include <cstdint>

#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace {

const Color GREEN = Color::hex("6cff8a");
const Color FAINT{0.42f, 1.0f, 0.54f, 1.0f};
const Color RED = Color::hex("ff5e5e");
const Color LOVES = Color::hex("ff8a8a");

Color with_alpha(Color c, float a) {
  c.a = a;
  return c;
}

// Full-width faint green lines every 6 px.
class ScanLines : public eng::Control {
 public:
  ScanLines() : eng::Control("ScanLines") { set_mouse_filter(eng::MouseFilter::Ignore); }
  void _draw() override {
    const Color c = with_alpha(FAINT, 0.055f);
    for (double y = 0; y < size().y; y += 6) draw_rect({0, y, size().x, 2}, c);
  }
};

// The corner bracket: four corner marks around a rectangle (window px) and a faint fill.
class Bracket : public eng::Control {
 public:
  Bracket() : eng::Control("Bracket") { set_mouse_filter(eng::MouseFilter::Ignore); }
  void set_frame(Rect2 r) {
    frame_ = r;
    queue_redraw();
  }
  Rect2 frame() const { return frame_; }
  void _draw() override {
    const Rect2 r = frame_;
    draw_rect(r, with_alpha(FAINT, 0.10f));
    const double len = std::min(30.0, 0.34 * std::min(r.size.x, r.size.y));
    const double th = 6;
    const Vec2 a = r.position, b = r.end();
    // Each corner: one stroke along the top or bottom edge, one along the side, running inward.
    draw_rect({a.x, a.y, len, th}, GREEN);
    draw_rect({a.x, a.y, th, len}, GREEN);
    draw_rect({b.x - len, a.y, len, th}, GREEN);
    draw_rect({b.x - th, a.y, th, len}, GREEN);
    draw_rect({a.x, b.y - th, len, th}, GREEN);
    draw_rect({a.x, b.y - len, th, len}, GREEN);
    draw_rect({b.x - len, b.y - th, len, th}, GREEN);
    draw_rect({b.x - th, b.y - len, th, len}, GREEN);
  }

 private:
  Rect2 frame_;
};

// The red lock: a 52 px square outline and four ticks, drawn about the control's centre.
class LockMark : public eng::Control {
 public:
  static constexpr double HALF = 48;  // the ticks reach 44 px out; a little room
  LockMark() : eng::Control("Lock") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_size({2 * HALF, 2 * HALF});
    set_pivot_offset({HALF, HALF});
  }
  void _draw() override {
    const Vec2 c{HALF, HALF};
    const double s = 26, w = 5;  // half side, line width
    draw_rect({c.x - s, c.y - s, 2 * s, w}, RED);
    draw_rect({c.x - s, c.y + s - w, 2 * s, w}, RED);
    draw_rect({c.x - s, c.y - s, w, 2 * s}, RED);
    draw_rect({c.x + s - w, c.y - s, w, 2 * s}, RED);
    // Ticks from 30 to 44 px out, 4 px wide.
    draw_rect({c.x - 44, c.y - 2, 14, 4}, RED);
    draw_rect({c.x + 30, c.y - 2, 14, 4}, RED);
    draw_rect({c.x - 2, c.y - 44, 4, 14}, RED);
    draw_rect({c.x - 2, c.y + 30, 4, 14}, RED);
  }
};

// FNV-1a: a stable hash of the id, the same on every run and every platform.
uint32_t stable_hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A rectangle as a four-part tween value (x, y, width, height).
eng::TweenValue rect_value(Rect2 r) {
  eng::TweenValue v;
  v.v[0] = r.position.x;
  v.v[1] = r.position.y;
  v.v[2] = r.size.x;
  v.v[3] = r.size.y;
  v.n = 4;
  return v;
}

bool overtaken(const eng::NodeRef& layer) {
  eng::Node* l = layer.get();
  return !l || l->has_meta("dossier_up");
}

}  // namespace

// --- Queue ------------------------------------------------------------------------------------

void Main::vats_request(const std::string& kind, const std::string& id, Rect2 focus) {
  for (const VatsJob& j : vats_queue)
    if (j.kind == kind && j.id == id) return;
  vats_queue.push_back({kind, id, focus});
}

void Main::_vats_pump() {
  // A scan whose layer is gone without its dossier having closed it lets go here.
  if (vats_busy && !vats_layer_.get()) _vats_release(true);
  if (vats_busy || vats_queue.empty()) return;
  VatsJob job = vats_queue.front();
  vats_queue.erase(vats_queue.begin());
  vats_run(job.kind, job.id, job.focus);
}

void Main::_vats_freeze(bool on) {
  if (on) {
    eng::Control* screen = current_screen();
    vats_frozen_ = eng::NodeRef(screen);
    if (screen && Screen::node_has(screen, ScreenHook::VatsFreeze))
      Screen::of(screen)->vats_freeze(true);
    return;
  }
  // Released on the screen that was frozen, when it is still there.
  eng::Node* frozen = vats_frozen_.get();
  vats_frozen_ = eng::NodeRef();
  if (frozen && Screen::node_has(frozen, ScreenHook::VatsFreeze))
    Screen::of(frozen)->vats_freeze(false);
}

void Main::_vats_release(bool unfreeze) {
  vats_busy = false;
  if (unfreeze) _vats_freeze(false);
}

// --- Geometry -----------------------------------------------------------------------------------

Rect2 Main::vats_sane_focus(Rect2 focus, Vec2 w) {
  const bool bad = focus.size.x < 20 || focus.size.y < 20 || focus.position.x < -200 ||
                   focus.position.x > w.x + 200;
  if (!bad) return focus;
  return {w.x / 2 - 90, 0.42 * w.y - 90, 180, 180};
}

Vec2 Main::vats_lock_point(const std::string& id, Rect2 focus) {
  const uint32_t n = stable_hash(id);
  const double fx = 0.24 + 0.52 * static_cast<double>(n % 100) / 100.0;
  const double fy = 0.20 + 0.45 * static_cast<double>((n / 100) % 100) / 100.0;
  return {focus.position.x + focus.size.x * fx, focus.position.y + focus.size.y * fy};
}

// --- The scan
// -------------------------------------------------------------------------------------

void Main::vats_run(const std::string& kind, const std::string& id, Rect2 focus_in) {
  eng::SceneTree* t = tree();
  if (!t || vats_busy) return;
  vats_busy = true;
  const DossierRecord rec = vats_info(kind, id);
  const Vec2 vp = _vp();
  const Rect2 focus = vats_sane_focus(focus_in, vp);

  _vats_freeze(true);
  auto* layer = add<eng::CanvasLayer>(97, "VatsLayer");
  vats_layer_ = layer;
  const eng::NodeRef lref(layer), self(this);
  // Everything of the scan sits in one box, which the dossier fades away as a whole.
  auto* scan = layer->add<eng::Control>("Scan");
  scan->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  scan->set_mouse_filter(eng::MouseFilter::Ignore);

  // Visor: takes touches; a press skips to the dossier.
  auto* visor = scan->add<eng::ColorRect>("Visor", Color{0.02f, 0.10f, 0.04f, 0.55f});
  visor->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  visor->set_mouse_filter(eng::MouseFilter::Stop);
  visor->set_modulate({1, 1, 1, 0});
  t->create_tween(visor)->tween_property(visor, "modulate:a", 1.0, 0.28);
  auto open_dossier = [self, lref, kind, id, rec, focus] {
    auto* m = dynamic_cast<Main*>(self.get());
    auto* l = dynamic_cast<eng::CanvasLayer*>(lref.get());
    if (m && l && !l->has_meta("dossier_up")) m->_vats_dossier(l, kind, id, rec, focus);
  };
  visor->gui_input.connect(
      [open_dossier](const eng::InputEvent& ev) {
        if (ev.type == eng::InputType::PointerDown) open_dossier();
      },
      visor);

  auto* lines = scan->add<ScanLines>();
  lines->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);

  // Bracket: from the focus grown by 190 px down to the focus grown by 14 px, then blinking.
  auto* bracket = scan->add<Bracket>();
  bracket->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  bracket->set_frame(focus.grow(190));
  {
    const eng::NodeRef bref(bracket);
    auto close_in = t->create_tween(bracket);
    close_in
        ->tween_method_value(
            [bref](eng::TweenValue v) {
              if (auto* b = dynamic_cast<Bracket*>(bref.get()))
                b->set_frame({v.v[0], v.v[1], v.v[2], v.v[3]});
            },
            rect_value(focus.grow(190)), rect_value(focus.grow(14)), 0.55)
        .trans(eng::Trans::Cubic)
        .ease(eng::Ease::Out);
    auto blink = t->create_tween(bracket);
    blink->set_loops(0);
    blink->tween_interval(0.55);
    blink->tween_property(bracket, "modulate:a", 0.25, 0.13);
    blink->tween_property(bracket, "modulate:a", 1.0, 0.13);
  }

  // Caption, in a band above the character, kept on screen.
  const double cap_top = std::clamp(focus.position.y - 130, 120.0, std::max(120.0, vp.y - 300));
  auto* caption = UILib::put(scan, UILib::outline_label("ANALYSING", 40, GREEN));
  caption->set_name("Caption");
  caption->set_mouse_filter(eng::MouseFilter::Ignore);
  caption->set_position({0, cap_top});
  caption->set_size({vp.x, 60});
  caption->set_horizontal_alignment(eng::HAlign::Center);
  caption->set_vertical_alignment(eng::VAlign::Center);
  const eng::NodeRef cref(caption);

  // Beeps, the lock, the favourite food, then the dossier: one chain bound to the layer.
  auto tw = t->create_tween(layer);
  for (int i = 0; i < 9; ++i) {
    tw->tween_callback([self, lref, cref, i] {
      if (overtaken(lref)) return;
      if (auto* m = dynamic_cast<Main*>(self.get()))
        if (Game* g = m->_game()) g->sfx("click", -9.0, 1.9 + 0.09 * i);
      if (auto* c = dynamic_cast<eng::Label*>(cref.get()))
        c->set_text("ANALYSING" + std::string(static_cast<size_t>(i % 4), '.'));
    });
    tw->tween_interval(0.13);
  }
  const Vec2 p = vats_lock_point(id, focus);
  const eng::NodeRef sref(scan);
  tw->tween_callback([self, lref, sref, cref, p, rec] {
    auto* l = dynamic_cast<eng::Control*>(sref.get());
    if (overtaken(lref) || !l) return;
    eng::SceneTree* tt = l->tree();
    // The lock snaps on from 2.4 times its size.
    auto* lock = l->add<LockMark>();
    lock->set_position(p - Vec2{LockMark::HALF, LockMark::HALF});
    lock->set_scale({2.4, 2.4});
    tt->create_tween(lock)
        ->tween_property(lock, "scale", Vec2{1, 1}, 0.22)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
    // The favourite food pops up above it.
    auto* icon = l->add<eng::TextureRect>("FavIcon");
    icon->set_mouse_filter(eng::MouseFilter::Ignore);
    icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    icon->set_texture(rec.fav_tex);
    icon->set_position(p - Vec2{23, 84});
    icon->set_size({46, 46});
    icon->set_pivot_offset({23, 23});
    icon->set_scale({0.2, 0.2});
    tt->create_tween(icon)
        ->tween_property(icon, "scale", Vec2{1, 1}, 0.25)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
    if (auto* c = dynamic_cast<eng::Label*>(cref.get())) {
      c->set_text("LOVES: " + rec.weak);
      c->set_font_color(LOVES);
    }
    if (auto* m = dynamic_cast<Main*>(self.get()))
      if (Game* g = m->_game()) g->sfx("click", -2.0, 0.7);
  });
  tw->tween_interval(0.85);
  tw->tween_callback([lref, open_dossier] {
    if (!overtaken(lref)) open_dossier();
  });
}
