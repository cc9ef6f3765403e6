/*
 * Builds one level button and tells a tap from a hold. look_of picks the look from the level, the
 * checkpoint and whether there are bosses, and the text, size, plate, tint and pulse all follow
 * from it. _down stamps each press and starts a timer; the release handler compares the stamp for
 * a tap, while the timer callback checks that the same press is still down before it calls
 * on_hold.
 */
#include "screens/road/RoadNode.h"

#include <memory>

#include "engine/Clock.h"
#include "engine/Handle.h"
#include "engine/SceneTree.h"
#include "engine/StyleBox.h"
#include "engine/StyleBoxFlat.h"
#include "ui/UILib.h"

namespace road {

namespace {
constexpr const char* HOUSE_ICON = "assets/ui/ic_home2.svg";
constexpr eng::Color BOSS_PLATE = eng::Color::rgb8(0x6e, 0x1f, 0x28);

// The returned box is shared, so changing it through one node would change every node that uses
// that plate.
std::shared_ptr<eng::StyleBox> plate(LevelNode::Look look) {
  // One plate per look for the whole road: a thousand nodes share three style boxes.
  static const std::shared_ptr<eng::StyleBox> boss = [] {
    auto s = UILib::chunky_style(BOSS_PLATE, 28, 6);
    s->set_shadow_size(0);
    s->set_shadow_offset({0, 0});
    s->set_shadow_color({0, 0, 0, 0});
    return s;
  }();
  static const std::shared_ptr<eng::StyleBox> gold = [] {
    auto s = UILib::chunky_style(UILib::GOLD, 22, 4);
    s->set_shadow_size(0);
    s->set_shadow_offset({0, 0});
    s->set_shadow_color({0, 0, 0, 0});
    return s;
  }();
  static const std::shared_ptr<eng::StyleBox> none = std::make_shared<eng::StyleBoxEmpty>();
  switch (look) {
    case LevelNode::Look::Boss:
    case LevelNode::Look::Checkpoint:
      return boss;
    case LevelNode::Look::Current:
      return gold;
    default:
      return none;
  }
}

// The result is passed to set_modulate, so the four ones of the default case leave the Current
// look as it is.
eng::Color tint(LevelNode::Look look) {
  switch (look) {
    case LevelNode::Look::Boss:
      return {1.35f, 0.55f, 0.55f, 1};
    case LevelNode::Look::Checkpoint:
      return {0.75f, 1.25f, 0.85f, 1};
    case LevelNode::Look::Past:
      return {0.78f, 0.92f, 0.66f, 1};
    case LevelNode::Look::Future:
      return {0.92f, 0.92f, 0.98f, 1};
    default:
      return {1, 1, 1, 1};
  }
}
}  // namespace

LevelNode::Look LevelNode::look_of(int64_t l, int64_t cur, bool boss) {
  // Bosses are tested first, so a boss on the checkpoint itself is Boss and not Current. With cur
  // 20, a boss level 10 is Checkpoint, a boss level 20 is Boss and a plain level 19 is Past.
  if (boss) return l < cur ? Look::Checkpoint : Look::Boss;
  if (l == cur) return Look::Current;
  return l < cur ? Look::Past : Look::Future;
}

std::string LevelNode::text_of(int64_t l, Look look) {
  if (look == Look::Boss) return "☠ " + std::to_string(l);
  if (look == Look::Checkpoint) return "⚑ " + std::to_string(l);
  return std::to_string(l);
}

// The two legs make a full loop of 1.4 s for boss plates and 1.0 s for the current node; RoadMap
// reads the peak of 0 as no pulse.
std::pair<double, double> LevelNode::pulse() const {
  // A boss on the current level keeps the boss pulse: its plate, text and tint are the boss's.
  if (look_ == Look::Boss || look_ == Look::Checkpoint) return {1.12, 0.7};
  if (look_ == Look::Current) return {1.1, 0.5};
  return {0, 0};
}

LevelNode::LevelNode(int64_t l, int64_t cur, eng::Vec2 centre,
                     const std::vector<std::string>& bosses)
    : eng::Button("Level_" + std::to_string(l)),
      level_(l),
      look_(look_of(l, cur, !bosses.empty())) {
  const double side = side_of(look_);
  set_text(text_of(l, look_));
  set_icon(UILib::ui_tex(HOUSE_ICON));
  set_icon_alignment(eng::HAlign::Center);
  set_vertical_icon_alignment(eng::VAlign::Top);
  set_expand_icon(false);
  // The comparison means Boss or Checkpoint and depends on the order of the Look enum, as side_of
  // does. A new look put before Checkpoint would get the large sizes too.
  add_theme_constant_override("icon_max_width", look_ <= Look::Checkpoint ? 78 : 60);
  add_theme_color_override("font_color", {1, 1, 1, 1});
  add_theme_color_override("font_disabled_color", {1, 1, 1, 1});
  add_theme_color_override("font_hover_color", {1, 1, 1, 1});
  add_theme_color_override("font_pressed_color", {1, 1, 1, 1});
  add_theme_color_override("font_outline_color", UILib::INK);
  add_theme_constant_override("outline_size", 7);
  set_font_size(look_ <= Look::Checkpoint ? 30 : 26);
  const auto box = plate(look_);
  for (const char* state : {"normal", "hover", "pressed", "disabled", "hover_pressed"})
    add_theme_stylebox_override(state, box);
  // Past maps to the empty box, so focus adds no frame over the plate.
  add_theme_stylebox_override("focus", plate(Look::Past));
  set_focus_mode(eng::FocusMode::None);
  set_modulate(tint(look_));
  set_custom_minimum_size({side, side});
  set_size({side, side});
  set_position(centre - eng::Vec2{side / 2, side / 2});
  // The pivot is the middle of the square, so a pulse grows the node evenly around `centre`
  // instead of away from its top left corner.
  set_pivot_offset({side / 2, side / 2});
  if (!bosses.empty()) {
    std::string tip;
    for (const std::string& b : bosses) tip += (tip.empty() ? "" : " + ") + b;
    set_tooltip_text(tip);
  }
  // All levels but the current one are disabled, which is why font_disabled_color is set to full
  // white above.
  set_disabled(l != cur);
  button_down.connect([this] { _down(); }, this);
  button_up.connect([this] { held_ = false; }, this);
  pressed.connect(
      [this] {
        // Reads only the stamp and not held_, so it does not matter whether button_up or pressed
        // is delivered first.
        const uint64_t held_ms = eng::clock().msec() - hold_t_;
        if (held_ms < TAP_MS && on_tap) on_tap();
      },
      this);
}

void LevelNode::_down() {
  hold_t_ = eng::clock().msec();
  held_ = true;
  // Tells presses apart. Press at 0 ms, release, press again at 300 ms: the first timer fires at
  // 500 ms and finds held_ true, but its serial is 1 and the node's is 2, so it does nothing. The
  // second press gets its own timer at 800 ms.
  const uint64_t serial = ++press_serial_;
  eng::SceneTree* t = tree();
  // Outside a tree there is no timer and so no hold, but a tap still works from the stamp.
  if (!t) return;
  // The timer may outlive the node (and the screen): it holds only a weak reference. Like the
  // press stamp it runs on unscaled time, so the game speed key does not shorten a hold.
  t->create_timer(
      HOLD_S,
      [ref = eng::NodeRef(this), serial] {
        auto* n = static_cast<LevelNode*>(ref.get());
        if (!n || !n->held_ || n->press_serial_ != serial) return;
        if (n->on_hold) n->on_hold();
      },
      true);
}

}  // namespace road
