/*
 * Places the children at a scroll offset and turns wheel, touch and bar input into changes of that
 * offset. A layout pass in _sort measures the content, decides whether the bar shows and stores
 * the heights from which the scroll range and the grabber are worked out. Between layouts,
 * set_v_scroll changes the offset and shifts the children without a new layout. Touch gestures run
 * through _track, fed by both _intercept_pointer and _gui_input, while a drag on the bar keeps its
 * own state.
 */
#include "engine/ScrollContainer.h"

#include <cmath>

#include "engine/GuiInput.h"
#include "engine/SceneTree.h"

namespace eng {

ScrollContainer::ScrollContainer(std::string name)
    : Container(std::move(name)), bar_(std::make_unique<ScrollBar>(this)) {
  set_mouse_filter(MouseFilter::Stop);
  set_clip_contents(true);
  // The bar's width is taken from the children's, so a change to it has to reach both the list's
  // minimum size and its layout.
  bar_->minimum_size_changed.connect([this] {
    update_minimum_size();
    queue_sort();
    queue_redraw();
  });
}

ScrollContainer::~ScrollContainer() = default;

std::span<const char* const> ScrollContainer::theme_type_chain() const {
  static const char* const chain[] = {"ScrollContainer"};
  return chain;
}

void ScrollContainer::set_vertical_scroll_mode(ScrollMode m) {
  mode_ = m;
  queue_sort();
  update_minimum_size();
}

// Works from the heights the last _sort stored: content of 500 in a view of 200 gives 300. Before
// the first layout both are 0, and so is the range.
double ScrollContainer::max_v_scroll() const {
  if (mode_ == ScrollMode::Disabled) return 0;
  return std::max(0.0, content_h_ - view_h_);
}

void ScrollContainer::set_v_scroll(double px) {
  double v = std::clamp(px, 0.0, max_v_scroll());
  // Pushing against either end clamps to the present offset and stops here, without a signal.
  if (v == v_) return;
  v_ = v;
  _reposition();
  queue_redraw();
  // Emitted last, so handlers find the children already at the new offset.
  scrolled.emit(v_);
}

Vec2 ScrollContainer::_get_minimum_size() const {
  Vec2 m;
  for (Control* c : _sortable_children()) {
    Vec2 cm = c->get_combined_minimum_size();
    m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
  }
  // Content that scrolls may be taller than the list, so the children's heights set no minimum;
  // their widths still do.
  if (mode_ != ScrollMode::Disabled) m.y = 0;
  if (mode_ == ScrollMode::AlwaysShow || (mode_ == ScrollMode::Auto && bar_shown_)) {
    Vec2 b = bar_->get_combined_minimum_size();
    m.x += b.x;
    m.y = std::max(m.y, b.y);
  }
  Vec2 pm = get_theme_stylebox("panel")->get_minimum_size();
  return m + pm;
}

void ScrollContainer::_sort() {
  auto panel = get_theme_stylebox("panel");
  Vec2 ofs = panel->get_offset();
  Vec2 avail = size() - panel->get_minimum_size();
  avail = {std::max(0.0, avail.x), std::max(0.0, avail.y)};
  double ch = 0;
  auto kids = _sortable_children();
  for (Control* c : kids) ch = std::max(ch, c->get_combined_minimum_size().y);
  double bar_w = bar_->get_combined_minimum_size().x;
  bool was_shown = bar_shown_;
  switch (mode_) {
    case ScrollMode::Auto:
      // The half px of slack absorbs rounding noise: content of 200.4 in 200 shows no bar, 201
      // does.
      bar_shown_ = ch > avail.y + 0.5;
      break;
    case ScrollMode::AlwaysShow:
      bar_shown_ = true;
      break;
    default:
      bar_shown_ = false;
      break;
  }
  double view_w = avail.x - (bar_shown_ ? bar_w : 0);
  bar_rect_ = {ofs.x + view_w, ofs.y, bar_w, avail.y};
  view_h_ = avail.y;
  // A child's height: its minimum, stretched to the view when it cannot scroll or asks to expand
  // while no bar shows.
  auto child_h = [&](Control* c) {
    double h = c->get_combined_minimum_size().y;
    if (mode_ == ScrollMode::Disabled || (!bar_shown_ && (c->v_size_flags() & SIZE_EXPAND)))
      h = std::max(h, avail.y);
    return h;
  };
  // Has to follow the bar decision, because child_h stretches expanding children only while no bar
  // shows.
  content_h_ = 0;
  for (Control* c : kids) content_h_ = std::max(content_h_, child_h(c));
  // The content may have shrunk: at offset 250, a drop from 500 to 300 in a view of 200 pulls the
  // offset back to 100.
  v_ = std::clamp(v_, 0.0, max_v_scroll());
  applied_v_ = std::round(v_);
  for (Control* c : kids)
    fit_child_in_rect(c, {ofs.x, ofs.y - std::round(v_), std::max(0.0, view_w), child_h(c)});
  // In Auto mode the minimum width counts the bar only while it shows, so a flip makes the old
  // minimum stale.
  if (was_shown != bar_shown_) update_minimum_size();
  queue_redraw();
}

void ScrollContainer::_reposition() {
  // A scroll moves the children by whole px without resizing them.
  double shift = applied_v_ - std::round(v_);
  // v_ keeps its fraction, so small steps add up: 10.2 to 10.4 moves nothing, 10.4 to 10.6 moves
  // the children up by 1.
  applied_v_ = std::round(v_);
  if (shift == 0) return;
  for (Control* c : _sortable_children()) {
    Vec2 p = c->position();
    c->set_position({p.x, p.y + shift});
  }
}

void ScrollContainer::ensure_control_visible(Control* c) {
  if (!c || !is_ancestor_of(c)) return;
  // Positions and sizes are read below, so pending layout must be settled first.
  Control::flush_layout();
  Transform2D to_me = global_transform().inverse() * c->global_transform();
  Vec2 top = to_me.xform({0, 0}), bottom = to_me.xform({0, c->size().y});
  double ofs = get_theme_stylebox("panel")->get_offset().y;
  // Both edges already include the present scroll, so the overshoot is the amount to add. With no
  // panel offset and a view of 200, a control at 250 to 300 scrolls by 100.
  if (top.y < ofs)
    set_v_scroll(v_ - (ofs - top.y));
  else if (bottom.y > ofs + view_h_)
    set_v_scroll(v_ + (bottom.y - ofs - view_h_));
}

Rect2 ScrollContainer::_grabber_rect() const {
  double track = bar_rect_.size.y;
  double total = std::max(content_h_, 1.0);
  double min_grab = bar_->get_theme_constant("minimum_grabber_size");
  // The lower bound is capped at the track because std::clamp needs low <= high. A track and view
  // of 200 with content of 800 give a grabber of 50.
  double gh = std::clamp(track * view_h_ / total, std::min(min_grab, track), track);
  double mx = max_v_scroll();
  // Maps the offset onto the grabber's free travel: with 150 free, offset 300 of 600 puts it 75
  // down.
  double gy = mx > 0 ? (track - gh) * (v_ / mx) : 0;
  return {bar_rect_.position.x, bar_rect_.position.y + gy, bar_rect_.size.x, gh};
}

void ScrollContainer::_draw_builtin() {
  get_theme_stylebox("panel")->draw(*this, {{0, 0}, size()});
}

void ScrollContainer::_draw_over() {
  if (!bar_shown_ || bar_rect_.size.x <= 0 || bar_rect_.size.y <= 0) return;
  bar_->get_theme_stylebox("scroll")->draw(*this, bar_rect_);
  const char* face = bar_drag_ ? "grabber_pressed" : "grabber";
  if (!bar_drag_ && is_hovered()) {
    Vec2 lp = to_local(tree() ? tree()->pointer_position() : Vec2{});
    if (_grabber_rect().has_point(lp)) face = "grabber_highlight";
  }
  bar_->get_theme_stylebox(face)->draw(*this, _grabber_rect());
}

// Takes positions in the list's own coordinates. Crossing the dead zone is left to the callers,
// which set dragging_.
void ScrollContainer::_track(const InputEvent& ev) {
  if (ev.type == InputType::PointerDown) {
    tracking_ = true;
    dragging_ = false;
    pointer_ = ev.pointer;
    start_y_ = last_y_ = ev.position.y;
    return;
  }
  if (!tracking_ || ev.pointer != pointer_) return;
  if (ev.type == InputType::PointerMove) {
    if (!dragging_) return;
    double dy = ev.position.y - last_y_;
    last_y_ = ev.position.y;
    set_v_scroll(v_ - dy);
    return;
  }
  if (ev.type == InputType::PointerUp) {
    tracking_ = false;
    if (dragging_) {
      dragging_ = false;
      scroll_ended.emit();
    }
  }
}

bool ScrollContainer::_intercept_pointer(const InputEvent& ev, Control* target) {
  GuiInput* g = gui();
  if (!g || _seen_serial == g->event_serial()) return false;
  // Marks the event as seen, so a second call for it neither emits nor tracks again.
  _seen_serial = g->event_serial();
  InputEvent le = ev;
  le.position = to_local(ev.position);
  // A delta is a direction, so the transform's translation must not be applied to it.
  le.delta = global_transform().inverse().basis_xform(ev.delta);
  NodeRef self(this);
  gui_input.emit(le);
  // A gui_input handler may have destroyed the list, in which case no member may be touched.
  if (!self.valid()) return false;
  bool take = false;
  if (le.type == InputType::PointerMove && tracking_ && !dragging_ && le.pointer == pointer_ &&
      max_v_scroll() > 0 && std::abs(le.position.y - start_y_) > deadzone_) {
    dragging_ = true;
    // Restarting from here makes _track see no movement for this event, so the list does not jump
    // by the dead zone. With a dead zone of 16, a press at 100 becomes a drag at 117, not at 116.
    last_y_ = le.position.y;
    scroll_started.emit();
    take = true;
  }
  _track(le);
  return take;
}

void ScrollContainer::_gui_input(const InputEvent& ev) {
  if (ev.type == InputType::Wheel) {
    double before = v_;
    set_v_scroll(v_ - ev.delta.y * WHEEL_STEP);
    // Accepted even at an end of the range, as long as there is something to scroll.
    if (v_ != before || max_v_scroll() > 0) accept_event();
    return;
  }
  if (!ev.is_pointer()) return;
  // The bar.
  if (ev.type == InputType::PointerDown && bar_shown_ && bar_rect_.has_point(ev.position)) {
    Rect2 g = _grabber_rect();
    if (g.has_point(ev.position)) {
      bar_drag_ = true;
      // Remembers where on the grabber the press landed, so the grabber does not jump to the
      // pointer on the first move.
      bar_grab_ofs_ = ev.position.y - g.position.y;
    } else {
      set_v_scroll(v_ + (ev.position.y < g.position.y ? -view_h_ : view_h_));
    }
    queue_redraw();
    accept_event();
    return;
  }
  if (bar_drag_) {
    if (ev.type == InputType::PointerMove) {
      Rect2 g = _grabber_rect();
      double free = bar_rect_.size.y - g.size.y;
      if (free > 0) {
        // The inverse of _grabber_rect: a grabber top 75 down a free travel of 150 gives 0.5, half
        // the scroll range.
        double t = (ev.position.y - bar_grab_ofs_ - bar_rect_.position.y) / free;
        set_v_scroll(std::clamp(t, 0.0, 1.0) * max_v_scroll());
      }
    } else if (ev.type == InputType::PointerUp) {
      bar_drag_ = false;
      queue_redraw();
    }
    accept_event();
    return;
  }
  // A press on the list itself (not on a child): a drag starts after the dead zone.
  if (ev.type == InputType::PointerMove && tracking_ && !dragging_ && ev.pointer == pointer_ &&
      max_v_scroll() > 0 && std::abs(ev.position.y - start_y_) > deadzone_) {
    dragging_ = true;
    last_y_ = ev.position.y;
    scroll_started.emit();
    return;
  }
  _track(ev);
}

void ScrollContainer::_pointer_cancelled() {
  tracking_ = false;
  bar_drag_ = false;
  // A press that never became a drag ends without scroll_ended.
  if (dragging_) {
    dragging_ = false;
    scroll_ended.emit();
  }
}

}  // namespace eng
