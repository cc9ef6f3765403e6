// A vertically scrolling list: its children are as wide as the list (less the bar) and as tall
// as they need; the list shows the part at its scroll offset and clips the rest. The bar shows
// while the content is taller than the list (by default).
//
// Touch: a press anywhere in the list (on a button too) is watched; once the pointer has moved
// more than `scroll_deadzone` px vertically and the content can scroll, the list takes the drag
// over (the pressed child forgets its press) and follows the finger. Momentum after release is
// left to the caller (connect to `gui_input`, which here reports every pointer event of a
// gesture inside the list, whichever child it went to). The wheel scrolls WHEEL_STEP px a notch.
#pragma once
#include <memory>

#include "engine/Container.h"
#include "engine/ScrollBar.h"

namespace eng {

enum class ScrollMode : uint8_t {
  Disabled,    ///< no scrolling: the content is as tall as the list (or its minimum)
  Auto,        ///< scrolls; the bar shows when the content overflows
  AlwaysShow,  ///< scrolls; the bar always shows
  NeverShow    ///< scrolls; the bar never shows
};

class ScrollContainer : public Container {
 public:
  /// Wheel scroll per notch, px.
  static constexpr double WHEEL_STEP = 80.0;

  explicit ScrollContainer(std::string name = {});
  ~ScrollContainer() override;
  const char* kind() const override { return "ScrollContainer"; }
  std::span<const char* const> theme_type_chain() const override;

  /// The scroll offset in px (0 = top); setting it keeps it within 0..max_v_scroll().
  double scroll_vertical() const { return v_; }
  void set_v_scroll(double px);
  /// Alias of set_v_scroll.
  void set_scroll_vertical(double px) { set_v_scroll(px); }
  /// The largest offset: content height minus the visible height (0 when it all fits).
  double max_v_scroll() const;
  /// Visible height of the content area, px.
  double page() const { return view_h_; }
  /// Height of the content, px (after the last layout).
  double content_height() const { return content_h_; }
  ScrollMode vertical_scroll_mode() const { return mode_; }
  void set_vertical_scroll_mode(ScrollMode m);
  /// Vertical travel in px after which a drag that began on a child scrolls the list.
  double scroll_deadzone() const { return deadzone_; }
  void set_scroll_deadzone(double px) { deadzone_ = std::max(0.0, px); }
  /// The bar (style it with theme overrides and a custom minimum width).
  ScrollBar* get_v_scroll_bar() { return bar_.get(); }
  /// Whether the bar is shown after the last layout.
  bool bar_visible() const { return bar_shown_; }
  /// Scrolls the least amount that brings `c` (a descendant) fully into view.
  void ensure_control_visible(Control* c);
  /// The list follows a finger right now.
  bool is_drag_scrolling() const { return dragging_; }

  /// Emitted with the new offset whenever it changes.
  Signal<double> scrolled;
  /// A drag scroll began / ended.
  Signal<> scroll_started;
  Signal<> scroll_ended;

  Vec2 _get_minimum_size() const override;
  void _gui_input(const InputEvent& ev) override;
  bool _intercept_pointer(const InputEvent& ev, Control* target) override;
  void _pointer_cancelled() override;

 protected:
  void _sort() override;
  void _draw_builtin() override;
  void _draw_over() override;

 private:
  void _track(const InputEvent& local_ev);
  void _reposition();
  Rect2 _grabber_rect() const;

  std::unique_ptr<ScrollBar> bar_;
  ScrollMode mode_ = ScrollMode::Auto;
  double v_ = 0;
  double applied_v_ = 0;  // the whole-px offset the children are placed at
  double content_h_ = 0, view_h_ = 0;
  double deadzone_ = 16;
  bool bar_shown_ = false;
  Rect2 bar_rect_;
  // Gesture state.
  bool tracking_ = false, dragging_ = false;
  int pointer_ = 0;
  double start_y_ = 0, last_y_ = 0;
  bool bar_drag_ = false;
  double bar_grab_ofs_ = 0;
};

}  // namespace eng
