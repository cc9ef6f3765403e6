/*
 * Builds a whole row in the constructor from a `Spec`, then animates it only if it is finished.
 * The static builders return detached controls that belong to the caller until they are added to a
 * parent, so they can also be used outside a row. The two animations run separately: the pulse is
 * a looping tween started on entering the tree, while the sparkles are timed in `_process()`.
 * Progress and claim state are fixed at construction, so a change in either needs a new row.
 */
#include "screens/QuestRow.h"

#include <algorithm>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

constexpr Color DONE_GREEN = Color::rgb8(0x3e, 0xc2, 0x4a);
constexpr Color DONE_INK = Color::rgb8(0x14, 0x4a, 0x1c);
constexpr Color WAIT_FACE = Color::rgb8(0x6b, 0x62, 0x8f);

// The bar of have / goal: its trough and fill are drawn, so the fill follows every resize.
class QuestBar : public eng::Control {
 public:
  // The share is worked out once, here; only its width in pixels follows the size. With have 3 and
  // goal 5 the share is 0.6 and the caption "3 / 5"; with have 7 it is held at 1 and the caption
  // reads "5 / 5". A negative have counts as 0.
  QuestBar(int64_t have, int64_t goal, Color colour) : colour_(colour) {
    set_name("Bar");
    set_custom_minimum_size({0, 34});
    set_h_size_flags(eng::SIZE_EXPAND_FILL);
    set_mouse_filter(eng::MouseFilter::Ignore);
    // Keeps the divisor at 1 or more, so a goal of 0 does not divide by zero. The caption still
    // prints the goal as given.
    const int64_t g = std::max<int64_t>(1, goal);
    frac_ = std::clamp(static_cast<double>(std::max<int64_t>(0, have)) / static_cast<double>(g),
                       0.0, 1.0);
    auto cap = UILib::outline_label(
        std::to_string(std::min(std::max<int64_t>(0, have), goal)) + " / " + std::to_string(goal),
        16);
    cap->set_name("Caption");
    cap->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    cap->set_vertical_alignment(eng::VAlign::Center);
    add_child(std::move(cap));
    resized.connect([this] { queue_redraw(); }, this);
  }
  const char* kind() const override { return "QuestBar"; }
  bool has_custom_draw() const override { return true; }
  double fill_fraction() const { return frac_; }
  void _draw() override {
    const Vec2 s = size();
    draw_rect({{0, 0}, s}, UILib::INK);
    // Takes off the 4 px edge on both sides. A bar 208 px wide has 200 px inside, so a share of
    // 0.6 draws 120 px. The floor at 0 keeps a very narrow bar from getting a negative width.
    const double inner = std::max(0.0, s.x - 8);
    if (frac_ > 0) draw_rect({{4, 4}, {inner * frac_, std::max(0.0, s.y - 8)}}, colour_);
  }

 private:
  Color colour_;
  double frac_ = 0;
};

}  // namespace

// The face is laid on first and the state's own overrides after it, so that the later ones win.
// `colour` counts only for a ready key and `action` is connected only there; in the other two
// states both are ignored.
std::unique_ptr<eng::Button> QuestRow::_claim_btn(ClaimState state, Color colour,
                                                  std::function<void()> action) {
  const char* caption = state == ClaimState::Done    ? "done"
                        : state == ClaimState::Ready ? "CLAIM"
                                                     : "\u2026";
  const Color face = state == ClaimState::Done    ? DONE_GREEN
                     : state == ClaimState::Ready ? colour
                                                  : WAIT_FACE;
  auto b = std::make_unique<eng::Button>("Claim", caption);
  UILib::deepen(b.get(), face, 16, 4, 10);
  UILib::face_text(b.get(), face, 0);
  b->set_font_size(18);
  b->set_custom_minimum_size(CLAIM_SIZE);
  b->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  b->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  switch (state) {
    case ClaimState::Done:
      // Every state of the caption gets the same white, so the text does not change colour with
      // hover, press or focus.
      for (const char* s : {"font_color", "font_pressed_color", "font_hover_color",
                            "font_hover_pressed_color", "font_focus_color"})
        b->add_theme_color_override(s, Color::rgb8(0xff, 0xff, 0xff));
      b->add_theme_color_override("font_outline_color", DONE_INK);
      b->set_mouse_filter(eng::MouseFilter::Ignore);  // takes no touches, keeps its colour
      break;
    case ClaimState::Ready:
      // An empty function is not connected, since calling one would throw. The key then looks
      // ready but its press does nothing.
      if (action) b->pressed.connect(std::move(action), b.get());
      break;
    case ClaimState::Waiting:
      // The waiting face is the grey-violet itself, not a darkened copy of it.
      b->add_theme_stylebox_override("disabled", UILib::depth_style(WAIT_FACE, 16, 4, 10));
      b->set_disabled(true);
      break;
  }
  return b;
}

std::unique_ptr<eng::Control> QuestRow::_pbar(int64_t have, int64_t goal, Color colour) {
  return std::make_unique<QuestBar>(have, goal, colour);
}

std::unique_ptr<eng::PanelContainer> QuestRow::_divider(const std::string& text, Color colour) {
  auto p = std::make_unique<eng::PanelContainer>("Divider");
  p->add_theme_stylebox_override("panel", UILib::chunky_style(colour, 14, 4));
  auto l = UILib::outline_label(text, 22);
  l->set_name("Caption");
  p->add_child(std::move(l));
  return p;
}

// `spec` is taken by value, so the claim handler can be moved out of it into the key. `finished_`
// is set first because the face and the processing switch below read it.
QuestRow::QuestRow(Spec spec) : finished_(spec.finished) {
  set_name(spec.name);
  set_h_size_flags(eng::SIZE_EXPAND_FILL);
  add_theme_stylebox_override("panel",
                              UILib::chunky_style(finished_ ? DONE_FACE : OPEN_FACE, 18, 5));
  auto* h = add<eng::HBoxContainer>("H");
  h->set_separation(12);

  // The stamp: the star on a patch of the row's colour.
  auto* stamp = h->add<eng::PanelContainer>("Stamp");
  auto st = UILib::chunky_style(spec.stamp, 12, 4);
  st->set_content_margin_all(4);
  stamp->add_theme_stylebox_override("panel", st);
  stamp->set_custom_minimum_size({STAMP_PX, STAMP_PX});
  stamp->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  stamp->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* star = stamp->add<eng::TextureRect>("Star");
  star->set_texture(UILib::ui_tex("assets/ui/star_on.svg"));
  star->set_expand_mode(eng::ExpandMode::IgnoreSize);
  star->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  star->set_mouse_filter(eng::MouseFilter::Ignore);
  // Kept for `_start_pulse()`, which tweens this panel's modulate. The star is its child and
  // brightens with it.
  stamp_ = stamp;

  // The text column: title, description and the bar; it squeezes to the width and wraps.
  auto* col = h->add<eng::VBoxContainer>("Text");
  col->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  col->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  col->set_separation(4);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  auto title = UILib::outline_label(spec.title, 30);
  title->set_name("Title");
  title->set_autowrap_mode(eng::AutowrapMode::Word);
  title->set_horizontal_alignment(eng::HAlign::Left);
  col->add_child(std::move(title));
  auto desc = UILib::outline_label(spec.desc, 21);
  desc->set_name("Desc");
  desc->set_autowrap_mode(eng::AutowrapMode::Word);
  desc->set_horizontal_alignment(eng::HAlign::Left);
  col->add_child(std::move(desc));
  // Without the bar the column is just title and description; `have` and `goal` are then not read.
  if (spec.bar) col->add_child(_pbar(spec.have, spec.goal, UILib::CYAN));

  h->add_child(_claim_btn(spec.state, spec.claim, std::move(spec.on_claim)));
  // The sparkles' host: the panel stretches it over the row; being no container itself, it
  // leaves the sparkles where they are put.
  auto* fx = add<eng::Control>("Fx");
  // The host is added last and lies over the claim key, so it must let touches through for the key
  // to be pressed.
  fx->set_mouse_filter(eng::MouseFilter::Ignore);
  fx_ = fx;
  // An open row has nothing to animate and asks for no calls per frame.
  set_process(finished_);
}

// The tween is made by the scene tree, which the constructor does not have yet, so the pulse has
// to start here, after the base class has entered.
void QuestRow::_enter_tree() {
  PanelContainer::_enter_tree();
  if (finished_) _start_pulse();
}

void QuestRow::_start_pulse() {
  if (!stamp_ || !tree()) return;
  // The pulse is bound to the stamp: it ends with the row.
  auto tw = tree()->create_tween(stamp_);
  // Zero loops means without end. One round is 0.7 s up to the warm bright tint and 0.7 s back to
  // plain white, 1.4 s in all, and it ends where it began, so the repeat shows no jump.
  tw->set_loops(0);
  tw->tween_property(stamp_, "modulate", Color{1.35f, 1.28f, 0.9f, 1.0f}, 0.7)
      .trans(eng::Trans::Sine)
      .ease(eng::Ease::InOut);
  tw->tween_property(stamp_, "modulate", Color{1, 1, 1, 1}, 0.7)
      .trans(eng::Trans::Sine)
      .ease(eng::Ease::InOut);
}

void QuestRow::_process(double delta) {
  if (!finished_) return;
  sparkle_t_ += delta;
  if (sparkle_t_ < SPARKLE_S) return;
  // Subtracting keeps the remainder, so the rhythm does not drift: a timer at 0.92 goes on from
  // 0.02. One call pops one sparkle at most; after a frame of 2 s, 1.1 s is left and the next call
  // pops another.
  sparkle_t_ -= SPARKLE_S;
  // Tested after the timer is reduced, so a hidden row saves up no sparkles to pop in a burst when
  // it is shown.
  if (!is_visible_in_tree()) return;
  eng::Rng& rng = eng::global_rng();
  const Vec2 s = size();
  // Keeps the point 10 px from the sides and, below, 6 px from top and bottom: a row of 400 by 100
  // gives x from 10 to 390 and y from 6 to 94. The floors of 60 and 20 keep both ranges from
  // turning negative while the row has no size yet.
  const double x = 10 + rng.randf() * (std::max(60.0, s.x - 10) - 10);
  const double y = 6 + rng.randf() * (std::max(20.0, s.y - 6) - 6);
  if (fx_) UILib::spawn_sparkle(fx_, {x, y}, UILib::GOLD);
}
