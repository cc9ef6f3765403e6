#include "screens/ScribbleScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "game/ItemDB.h"
#include "ui/UILib.h"

namespace {
const eng::Color CANVAS_BG = eng::Color::hex("241f38");
const eng::Color PATH_GLOW = eng::Color::hex("f5c93d").with_alpha(0.5f);
const eng::Color INK_LINE = eng::Color::hex("8ecff0");

// The drawing and input area.
class ScribbleCanvas : public eng::Control {
 public:
  explicit ScribbleCanvas(ScribbleScreen* s) : eng::Control("Canvas"), screen_(s) {
    set_clip_contents(true);
    set_mouse_filter(eng::MouseFilter::Stop);
  }
  const char* kind() const override { return "ScribbleCanvas"; }
  bool has_custom_draw() const override { return true; }
  void _gui_input(const eng::InputEvent& ev) override {
    if (!ev.is_pointer()) return;
    ev.handled = true;
    screen_->_gi(ev);
  }
  void _draw() override {
    draw_rect({{0, 0}, size()}, CANVAS_BG);
    const auto& t = screen_->target();
    if (t.size() >= 2) {
      draw_polyline(t, PATH_GLOW, 30, nullptr, true);
      draw_polyline(t, UILib::GOLD, 8, nullptr, true);
    }
    const auto& d = screen_->drawn();
    if (d.size() >= 2) draw_polyline(d, INK_LINE, 10, nullptr, true);
  }

 private:
  ScribbleScreen* screen_;
};
}  // namespace

ScribbleScreen::ScribbleScreen(Game& g)
    : frame_(g, this, "scribble", BASE_TIME, "Finish this one first!"),
      rng_(eng::global_rng().next_u64()),
      g_(g) {
  set_name("ScribbleScreen");
  frame_.set_fixed_clock(true);
}

std::vector<eng::Vec2> ScribbleScreen::make_path(int kind, eng::Vec2 size) {
  const double W = std::max(size.x, 1.0), H = std::max(size.y, 1.0), cx = W / 2;
  // A 60 px margin on each side, less on a canvas too narrow for it (it keeps a quarter of the
  // width), so the path always lies on the canvas.
  const double m = std::min(60.0, W / 4);
  std::vector<eng::Vec2> pts;
  pts.reserve(POINTS);
  for (int i = 0; i < POINTS; ++i) {
    const double t = static_cast<double>(i) / (POINTS - 1);
    const double x = m + t * (W - 2 * m);
    if (kind == 1) {
      // Radius min(cx - 70, 0.36 H); on a canvas narrower than 140 px that would be negative,
      // so it keeps at least half of what fits.
      double r = std::min(cx - 70, 0.36 * H);
      if (r < 8) r = std::min(cx, 0.36 * H) / 2;
      const double a = t * 2 * std::numbers::pi;
      pts.push_back({cx + r * std::cos(a), 0.5 * H + r * std::sin(a)});
    } else if (kind == 2) {
      pts.push_back({x, static_cast<int>(t * 5) % 2 == 0 ? 0.28 * H : 0.72 * H});
    } else {
      pts.push_back({x, 0.5 * H + std::sin(t * 2 * std::numbers::pi * 1.5) * 0.25 * H});
    }
  }
  return pts;
}

double ScribbleScreen::coverage(const std::vector<eng::Vec2>& target,
                                const std::vector<eng::Vec2>& drawn) {
  if (drawn.empty() || target.empty()) return 0;
  int hits = 0;
  for (const eng::Vec2& p : target)
    for (const eng::Vec2& q : drawn)
      if (p.distance_to(q) < REACH) {
        ++hits;
        break;
      }
  return static_cast<double>(hits) / static_cast<double>(target.size());
}

eng::Control* ScribbleScreen::canvas() const {
  return dynamic_cast<eng::Control*>(canvas_.get());
}

void ScribbleScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  eng::VBoxContainer* col = frame_.build_column("Scribble!", 38);
  auto* hud = UILib::put(col, UILib::outline_label(HUD_TEXT, 17));
  hud->set_name("Hud");
  hud->set_autowrap_mode(eng::AutowrapMode::Word);
  UILib::put(col, frame_.make_tries_label(20));
  auto* cv = UILib::put(col, std::make_unique<ScribbleCanvas>(this));
  cv->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  canvas_ = eng::NodeRef(cv);
  eng::Button* fresh =
      UILib::put(col, UILib::big_button("NEW SCRIBBLE", eng::Color::hex("6b628f"), 22));
  fresh->set_name("NewScribbleButton");
  fresh->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  fresh->pressed.connect([this] { _new_target_button(); }, this);
  set_process(true);
}

void ScribbleScreen::_exit_tree() {
  frame_.release();  // leaving mid-try abandons it: spent, unpaid, unrecorded
  eng::Control::_exit_tree();
}

void ScribbleScreen::_process(double delta) {
  // The first path waits for the canvas's size.
  if (target_.empty()) {
    if (eng::Control* c = canvas(); c && c->size().x > 0 && c->size().y > 0) _new_target();
  }
  if (frame_.tick(delta)) {
    _time_out();
    return;
  }
  if (frame_.running()) _paint_clock();
}

void ScribbleScreen::_paint_clock() {
  eng::Label* l = frame_.timer_label();
  if (!l) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "\xE2\x8F\xB1 %llds \xC2\xB7 coverage %d%%",
                static_cast<long long>(frame_.seconds_left()), static_cast<int>(_coverage() * 100));
  l->set_text(buf);
}

void ScribbleScreen::_new_target_button() {
  if (frame_.refuse_if_busy()) return;
  _new_target();
}

void ScribbleScreen::_new_target() {
  eng::Control* c = canvas();
  eng::Vec2 sz = c ? c->size() : eng::Vec2{1080, 1200};
  _set_target(make_path(static_cast<int>(rng_.randi_range(0, 2)), sz));
}

void ScribbleScreen::_set_target(std::vector<eng::Vec2> target) {
  drawn_.clear();
  target_ = std::move(target);
  if (eng::Control* c = canvas()) c->queue_redraw();
}

void ScribbleScreen::_gi(const eng::InputEvent& ev) {
  // Only motion with the finger (or left button) held draws; a bare press or release does
  // nothing at all.
  if (ev.type != eng::InputType::PointerMove || !ev.pressed) return;
  if (!frame_.running() && !frame_.begin()) return;  // refused: no ink
  drawn_.push_back(ev.position);
  if (eng::Control* c = canvas()) c->queue_redraw();
  _check_win();
}

void ScribbleScreen::_check_win() {
  if (!frame_.running() || _coverage() < WIN_COVERAGE) return;
  Game* g = &g_;
  if (!g) return;
  const int64_t best = g->minigame_best_of(frame_.key());
  const int64_t gold = rng_.randi_range(GOLD_MIN, GOLD_MAX);
  // The utensil is granted first and left to the one save of the end of the try.
  const std::vector<std::string> got = g->utensil_grant(1);
  std::vector<std::string> lines = {"+" + std::to_string(gold) + " gold"};
  if (!got.empty()) {
    const auto& rec = ItemDB::utensil(got.front());
    lines.push_back("+1 utensil: " + (rec.name.empty() ? got.front() : rec.name) + "!");
  }
  frame_.finish("PERFECT TRACE!", lines, Bundle::of_coins(gold), best + 1, UILib::GOLD,
                /*roll_bonus=*/false);
  _new_target();
}

void ScribbleScreen::_time_out() {
  _paint_clock();  // the label keeps its last countdown in this game's form, coverage and all
  char cov[32];
  std::snprintf(cov, sizeof cov, "Coverage: %d%%", static_cast<int>(_coverage() * 100));
  frame_.time_out(TIMEOUT_GOLD, {cov, "Consolation: +10 gold"});
  _new_target();
}
