/*
 * Gives UI nodes their rectangle, minimum size, theme values and input hooks, and runs the
 * per-tree queue that settles layout before drawing. A rectangle comes from anchors (fractions of
 * the parent's size) plus pixel offsets, unless the parent is a container, which places it. The
 * position and size setters rewrite the offsets first, so both forms agree. A changed minimum size
 * climbs through containers, queuing sorts on the way, until a container's own size holds or there
 * is no container above; the flush then works parents first. Theme lookups go from overrides
 * through the ancestors' themes to the default theme.
 */
#include "engine/Control.h"

#include <algorithm>
#include <utility>

#include "engine/Container.h"
#include "engine/GuiInput.h"
#include "engine/LayoutQueue.h"
#include "engine/SceneTree.h"
#include "engine/Theme.h"
#include "engine/Tween.h"

namespace eng {

// --- Layout queue ------------------------------------------------------------------------
//
// Containers that must sort their children, and anchored controls whose minimum size changed,
// wait in their tree's queue until its next flush (see LayoutQueue.h).

namespace {

// Counts the parents above n, so a root is 0. The flush sorts by it to settle parents before
// children.
int node_depth(const Node* n) {
  int d = 0;
  for (const Node* p = n->parent(); p; p = p->parent()) ++d;
  return d;
}

// Number of controls that carry a theme of their own: while 0, lookups skip the ancestor walk.
// Only a shortcut: with a theme anywhere, every lookup walks, whichever tree it is in.
int g_controls_with_theme = 0;

const std::shared_ptr<StyleBox>& empty_box() {
  static std::shared_ptr<StyleBox> e = std::make_shared<StyleBoxEmpty>();
  return e;
}

}  // namespace

namespace detail {
// Outside a tree there is no queue, so the kind bits gather in _detached_layout and _on_enter
// hands them to the tree the control joins.
void enqueue_layout(Control* c, int kind) {
  if (SceneTree* t = c->tree())
    t->layout().push(c, kind);
  else
    c->_detached_layout |= kind;
}
void queue_layout(Control* c) {
  enqueue_layout(c, node_cast<Container>(c) ? LayoutQueue::SORT : LayoutQueue::ANCHORS);
}
void queue_anchor_refresh(Control* c) {
  enqueue_layout(c, LayoutQueue::ANCHORS);
}
}  // namespace detail

LayoutQueue::LayoutQueue(SceneTree& tree) : tree_(tree), theme_gen_(Theme::generation()) {
  tree.pre_draw.connect([this] { flush(); }, tree.root());
}

void LayoutQueue::push(Control* c, int kind) {
  // The remembered slot is only a hint: it may belong to another tree's queue or to a batch that
  // flush has already taken. Queue, range and id must all agree before the kinds are merged;
  // otherwise the control gets a new entry.
  const size_t slot = c->_layout_slot;
  if (c->_layout_queue == this && slot < items_.size() && items_[slot].ref.id() == c->id()) {
    items_[slot].kind |= kind;
    return;
  }
  c->_layout_queue = this;
  c->_layout_slot = items_.size();
  items_.push_back({NodeRef(c), kind});
}

// A nested call returns at once: the work it wanted done is in items_, where the running loop
// picks it up in a later round. After 64 rounds whatever is still queued waits for the next flush,
// so controls that keep resizing each other cannot hang the frame.
void LayoutQueue::flush() {
  if (flushing_) return;
  flushing_ = true;
  // Must come before the rounds, since a theme change queues layout work that they should settle
  // in this same flush.
  if (theme_gen_ != Theme::generation()) {
    theme_gen_ = Theme::generation();
    Control::propagate_theme_changed(tree_.root());
  }
  // Sorting a container resizes its children, which may queue their own sorts (and a wrapped
  // label's new height queues its parent again): run rounds, parents first, until quiet.
  for (int round = 0; round < 64 && !items_.empty(); ++round) {
    // Work pushed during this round lands in the emptied items_ and so runs in the next one.
    batch_.swap(items_);
    items_.clear();
    jobs_.clear();
    for (auto& item : batch_) {
      auto* c = node_cast<Control>(item.ref.get());
      if (!c) continue;
      if (c->tree() != &tree_) {
        detail::enqueue_layout(c, item.kind);  // it left: the work goes with it
        continue;
      }
      jobs_.push_back({node_depth(c), jobs_.size(), c, item.kind});
    }
    batch_.clear();
    // Shallow controls go first. std::sort is not stable, so the queue order breaks ties and keeps
    // equal depths predictable.
    std::sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (auto& job : jobs_) {
      NodeRef keep(job.c);
      if (!keep.valid()) continue;
      // Anchors before the sort: a container needs its own size before it shares it out.
      if (job.kind & ANCHORS) job.c->_update_from_anchors();
      // A handler of resized may have freed the control.
      if (!keep.valid()) continue;
      if (job.kind & SORT)
        if (auto* k = node_cast<Container>(job.c)) k->_run_sort();
    }
  }
  flushing_ = false;
}

void Control::flush_layout(SceneTree* tree) {
  if (tree) tree->layout().flush();
}

void Control::flush_layout() {
  for (SceneTree* t : SceneTree::live_trees()) t->layout().flush();
}

size_t Control::pending_layout_count(const SceneTree* tree) {
  return tree ? tree->layout().pending() : 0;
}

size_t Control::pending_layout_count() {
  size_t n = 0;
  for (SceneTree* t : SceneTree::live_trees()) n += t->layout().pending();
  return n;
}

// --- Control -----------------------------------------------------------------------------

Control::Control(std::string name) : CanvasItem(std::move(name)) {
  _add_trait(TRAIT_CONTROL);
  tree_entered.connect([this] { _on_enter(); }, this);
  tree_exiting.connect([this] { _on_exit(); }, this);
  child_entered.connect(
      [this](Node* n) {
        auto* c = node_cast<Control>(n);
        // A container sorts its children itself; under a plain parent the new child takes its
        // anchored rectangle at once.
        if (c && !node_cast<Container>(this)) c->_update_from_anchors();
      },
      this);
}

Control::~Control() {
  if (theme_) --g_controls_with_theme;
}

// Theme types to try in turn, the most specific first where a subclass gives several, as CheckBox
// does. The array is static because the span only points at it.
std::span<const char* const> Control::theme_type_chain() const {
  static const char* const chain[] = {"Control"};
  return chain;
}

void Control::_on_enter() {
  // Layout asked for while the control was in no tree runs in the tree it joined.
  if (int owed = std::exchange(_detached_layout, 0)) tree()->layout().push(this, owed);
  _update_from_anchors();
}

void Control::_on_exit() {
  hovered_ = false;
  if (SceneTree* t = tree()) t->gui().control_exiting(this);
}

// Bit tests, not dynamic_casts: a tweened control asks these on every write.
Control* Control::parent_control() const {
  return node_cast<Control>(parent());
}

Container* Control::parent_container() const {
  return node_cast<Container>(parent());
}

Vec2 Control::parent_anchor_size() const {
  if (auto* p = parent_control()) return p->size();
  if (SceneTree* t = tree()) return t->canvas_size();
  return {1080, 1920};  // in no tree yet: the design canvas until it enters one
}

// --- Rectangle -----------------------------------------------------------------------------

Transform2D Control::local_transform() const {
  // Without rotation or scale the pivot cancels out, so a plain translation gives the same result.
  if (rotation_ == 0 && scale_ == Vec2{1, 1}) return Transform2D::translation(pos_);
  // Turns and scales about the pivot, which itself stays at pos_ + pivot_. With position (100, 0),
  // pivot (50, 50) and scale 2 the top-left corner lands at (50, -50).
  return Transform2D::make(pos_ + pivot_, rotation_, scale_) * Transform2D::translation(-pivot_);
}

std::optional<Rect2> Control::clip_rect_local() const {
  return Rect2{{0, 0}, size_};
}

Rect2 Control::get_global_rect() const {
  return global_transform().xform_rect({{0, 0}, size_});
}

// Stores the final rectangle for both anchor and container layout. The new values are in place
// before _size_changed and resized run, so hooks and handlers read them. Children are re-anchored
// last, which may recurse down the tree.
void Control::_apply_rect(Vec2 pos, Vec2 size) {
  bool size_changed = size != size_;
  if (pos != pos_) _transform_changed();
  pos_ = pos;
  size_ = size;
  // The children's anchors depend on this control's size alone, so a pure move stops here.
  if (!size_changed) return;
  queue_redraw();
  _size_changed();
  resized.emit();
  if (node_cast<Container>(this)) return;  // a container places its children itself
  for (auto& c : children())
    if (auto* cc = node_cast<Control>(c.get())) cc->_update_from_anchors();
}

// Solves the anchor formula for the offsets. In a parent 1000 px wide with left and right anchors
// 0.5 and 1, x 600 and width 300 give offsets 600 - 500 = 100 and 900 - 1000 = -100.
void Control::_offsets_from_rect(Vec2 pos, Vec2 size) {
  Vec2 ps = parent_anchor_size();
  offset_[SIDE_LEFT] = pos.x - anchor_[SIDE_LEFT] * ps.x;
  offset_[SIDE_TOP] = pos.y - anchor_[SIDE_TOP] * ps.y;
  offset_[SIDE_RIGHT] = pos.x + size.x - anchor_[SIDE_RIGHT] * ps.x;
  offset_[SIDE_BOTTOM] = pos.y + size.y - anchor_[SIDE_BOTTOM] * ps.y;
}

void Control::_update_from_anchors() {
  if (parent_container()) {
    // Placed by the container; only make sure the minimum size is honoured meanwhile.
    Vec2 m = get_combined_minimum_size();
    if (size_.x < m.x || size_.y < m.y)
      _apply_rect(pos_, {std::max(size_.x, m.x), std::max(size_.y, m.y)});
    return;
  }
  Vec2 ps = parent_anchor_size();
  double l = anchor_[SIDE_LEFT] * ps.x + offset_[SIDE_LEFT];
  double t = anchor_[SIDE_TOP] * ps.y + offset_[SIDE_TOP];
  double r = anchor_[SIDE_RIGHT] * ps.x + offset_[SIDE_RIGHT];
  double b = anchor_[SIDE_BOTTOM] * ps.y + offset_[SIDE_BOTTOM];
  Vec2 pos{l, t}, size{r - l, b - t};
  Vec2 m = get_combined_minimum_size();
  // Widens an axis that is below its minimum. A length of 60 with a minimum of 100 lacks 40: Begin
  // moves the start back by 40, Both by 20, and End leaves it.
  auto grow = [](double& p, double& s, double min, GrowDirection g) {
    if (s >= min) return;
    double extra = min - s;
    if (g == GrowDirection::Begin)
      p -= extra;
    else if (g == GrowDirection::Both)
      p -= extra * 0.5;
    s = min;
  };
  grow(pos.x, size.x, m.x, grow_h_);
  grow(pos.y, size.y, m.y, grow_v_);
  _apply_rect(pos, size);
}

// A container may offer less than the minimum; the excess then runs over to the right and bottom.
// The offsets are rewritten to match, so anchor layout in a parent of the same size gives this
// rectangle back.
void Control::_set_layout_rect(Rect2 r) {
  Vec2 m = get_combined_minimum_size();
  Vec2 s{std::max(r.size.x, m.x), std::max(r.size.y, m.y)};
  _offsets_from_rect(r.position, s);
  _apply_rect(r.position, s);
}

void Control::set_position(Vec2 p) {
  _offsets_from_rect(p, size_);
  // In a container _update_from_anchors ignores the offsets, so the position is applied directly.
  // The container's next sort may replace it.
  if (parent_container())
    _apply_rect(p, size_);
  else
    _update_from_anchors();
}

void Control::set_size(Vec2 s) {
  _offsets_from_rect(pos_, s);
  if (parent_container())
    _set_layout_rect({pos_, s});
  else
    _update_from_anchors();
}

void Control::set_rect(Rect2 r) {
  _offsets_from_rect(r.position, r.size);
  if (parent_container())
    _set_layout_rect(r);
  else
    _update_from_anchors();
}

void Control::set_global_position(Vec2 p) {
  Transform2D parent_xf;
  if (auto* pc = node_cast<CanvasItem>(parent()))
    parent_xf = pc->global_transform();
  else if (const CanvasLayer* cl = canvas_layer_of(this))
    parent_xf = cl->transform();
  // The top-left corner of this control (pivot effects included) should land on p.
  Transform2D own = local_transform();
  Vec2 corner_in_parent = parent_xf.inverse().xform(p);
  // origin() is where the corner lies now. In an untransformed parent, asking for (0, 0) when
  // position (100, 0) puts the corner at (50, -50) shifts by (-50, 50), so the position becomes
  // (50, 50).
  Vec2 shift = corner_in_parent - own.origin();
  set_position(pos_ + shift);
}

void Control::set_rotation(double r) {
  if (r != rotation_) _transform_changed();
  rotation_ = r;
}
void Control::set_scale(Vec2 s) {
  if (s != scale_) _transform_changed();
  scale_ = s;
}
void Control::set_pivot_offset(Vec2 p) {
  if (p != pivot_) _transform_changed();
  pivot_ = p;
}

// --- Anchors -------------------------------------------------------------------------------

void Control::set_anchor(Side s, double a, bool keep_offset) {
  Vec2 ps = parent_anchor_size();
  double extent = (s == SIDE_LEFT || s == SIDE_RIGHT) ? ps.x : ps.y;
  // Without keep_offset the edge stays put: anchor 0 with offset 200 in 1000 px, moved to anchor
  // 1, gets offset -800. With it the offset stays 200 and the edge jumps to 1200.
  if (!keep_offset) {
    double edge = anchor_[s] * extent + offset_[s];
    offset_[s] = edge - a * extent;
  }
  anchor_[s] = a;
  _update_from_anchors();
}

void Control::set_offset(Side s, double px) {
  offset_[s] = px;
  _update_from_anchors();
}

void Control::set_offsets(double l, double t, double r, double b) {
  offset_[SIDE_LEFT] = l;
  offset_[SIDE_TOP] = t;
  offset_[SIDE_RIGHT] = r;
  offset_[SIDE_BOTTOM] = b;
  _update_from_anchors();
}

namespace {

// Fractions of the parent's size. Equal values on an axis pin the control to one line; 0 and 1
// stretch it across.
struct PresetAnchors {
  double l, t, r, b;
};

PresetAnchors preset_anchors(LayoutPreset p) {
  switch (p) {
    case PRESET_TOP_LEFT:
      return {0, 0, 0, 0};
    case PRESET_TOP_RIGHT:
      return {1, 0, 1, 0};
    case PRESET_BOTTOM_LEFT:
      return {0, 1, 0, 1};
    case PRESET_BOTTOM_RIGHT:
      return {1, 1, 1, 1};
    case PRESET_CENTER_LEFT:
      return {0, 0.5, 0, 0.5};
    case PRESET_CENTER_TOP:
      return {0.5, 0, 0.5, 0};
    case PRESET_CENTER_RIGHT:
      return {1, 0.5, 1, 0.5};
    case PRESET_CENTER_BOTTOM:
      return {0.5, 1, 0.5, 1};
    case PRESET_CENTER:
      return {0.5, 0.5, 0.5, 0.5};
    case PRESET_LEFT_WIDE:
      return {0, 0, 0, 1};
    case PRESET_TOP_WIDE:
      return {0, 0, 1, 0};
    case PRESET_RIGHT_WIDE:
      return {1, 0, 1, 1};
    case PRESET_BOTTOM_WIDE:
      return {0, 1, 1, 1};
    case PRESET_VCENTER_WIDE:
      return {0, 0.5, 1, 0.5};
    case PRESET_HCENTER_WIDE:
      return {0.5, 0, 0.5, 1};
    case PRESET_FULL_RECT:
      return {0, 0, 1, 1};
  }
  return {0, 0, 0, 0};
}

}  // namespace

void Control::set_anchors_preset(LayoutPreset p, bool keep_offsets) {
  PresetAnchors a = preset_anchors(p);
  Vec2 ps = parent_anchor_size();
  // Indexed by Side in the loop, so this order must match the enum's values.
  double na[4] = {a.l, a.t, a.r, a.b};
  for (int s = 0; s < 4; ++s) {
    double extent = (s == SIDE_LEFT || s == SIDE_RIGHT) ? ps.x : ps.y;
    // Reads the old anchor, so it must run before the next line replaces it. The new offset keeps
    // the edge where it was.
    if (!keep_offsets) offset_[s] = anchor_[s] * extent + offset_[s] - na[s] * extent;
    anchor_[s] = na[s];
  }
  _update_from_anchors();
}

void Control::set_offsets_preset(LayoutPreset p, PresetMode mode, double margin) {
  PresetAnchors a = preset_anchors(p);
  Vec2 m = get_combined_minimum_size();
  Vec2 sz = size_;
  // KeepHeight keeps only the height and so takes the minimum width; KeepWidth is the reverse.
  if (mode == PresetMode::MinSize || mode == PresetMode::KeepHeight) sz.x = m.x;
  if (mode == PresetMode::MinSize || mode == PresetMode::KeepWidth) sz.y = m.y;
  Vec2 ps = parent_anchor_size();
  // Edges as the preset puts them (in parent px), from the preset's own anchors.
  auto edges = [margin](double a0, double a1, double extent, double len, double& e0, double& e1) {
    // In 1000 px with length 200 and margin 10, anchor 0 gives 10 to 210, anchor 1 gives 790 to
    // 990, and 0.5 gives 400 to 600 with the margin unused. Anchors 0 and 1 stretch from 10 to 990
    // and ignore the length.
    if (a0 == a1) {
      double base = a0 * extent;
      if (a0 == 0)
        e0 = base + margin;
      else if (a0 == 1)
        e0 = base - margin - len;
      else
        e0 = base - len * 0.5;
      e1 = e0 + len;
    } else {
      e0 = a0 * extent + margin;
      e1 = a1 * extent - margin;
    }
  };
  double l, r, t, b;
  edges(a.l, a.r, ps.x, sz.x, l, r);
  edges(a.t, a.b, ps.y, sz.y, t, b);
  // Measured from the control's present anchors, which may differ from the preset's: the edges
  // land where the preset wants them and the anchors stay.
  offset_[SIDE_LEFT] = l - anchor_[SIDE_LEFT] * ps.x;
  offset_[SIDE_RIGHT] = r - anchor_[SIDE_RIGHT] * ps.x;
  offset_[SIDE_TOP] = t - anchor_[SIDE_TOP] * ps.y;
  offset_[SIDE_BOTTOM] = b - anchor_[SIDE_BOTTOM] * ps.y;
  _update_from_anchors();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset p, PresetMode mode, double margin) {
  PresetAnchors a = preset_anchors(p);
  // A side pinned to the far edge grows back from it and a centred one grows both ways, so the
  // pinned edge or centre holds when the minimum size rises.
  auto dir = [](double a0, double a1) {
    if (a0 == a1 && a0 == 1) return GrowDirection::Begin;
    if (a0 == a1 && a0 == 0.5) return GrowDirection::Both;
    return GrowDirection::End;
  };
  grow_h_ = dir(a.l, a.r);
  grow_v_ = dir(a.t, a.b);
  // Set directly, with no layout pass in between: set_offsets_preset then replaces all four
  // offsets and recomputes once.
  anchor_[SIDE_LEFT] = a.l;
  anchor_[SIDE_TOP] = a.t;
  anchor_[SIDE_RIGHT] = a.r;
  anchor_[SIDE_BOTTOM] = a.b;
  set_offsets_preset(p, mode, margin);
}

void Control::set_h_grow_direction(GrowDirection g) {
  grow_h_ = g;
  _update_from_anchors();
}

void Control::set_v_grow_direction(GrowDirection g) {
  grow_v_ = g;
  _update_from_anchors();
}

// --- Minimum size ----------------------------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 s) {
  s = {std::max(0.0, s.x), std::max(0.0, s.y)};
  if (s == custom_min_) return;
  custom_min_ = s;
  update_minimum_size();
}

// Measures only when needed: after min_valid_ has been cleared, or when the theme generation has
// moved on. Clamping keeps a negative measurement out of the layout sums.
Vec2 Control::get_minimum_size() const {
  if (!min_valid_ || min_theme_gen_ != Theme::generation()) {
    min_cache_ = _get_minimum_size();
    min_cache_ = {std::max(0.0, min_cache_.x), std::max(0.0, min_cache_.y)};
    min_valid_ = true;
    min_theme_gen_ = Theme::generation();
  }
  return min_cache_;
}

Vec2 Control::get_combined_minimum_size() const {
  Vec2 m = get_minimum_size();
  return {std::max(m.x, custom_min_.x), std::max(m.y, custom_min_.y)};
}

// Reports upwards even if the new measurement turns out the same; _recheck_minimum_size is the one
// that compares.
void Control::update_minimum_size() {
  min_valid_ = false;
  minimum_size_changed.emit();
  _notify_parent_layout();
}

bool Control::_recheck_minimum_size() {
  // Only a size that was measured in this tree under the current themes can be compared; any
  // other goes the whole way, as update_minimum_size does.
  if (!min_valid_ || min_theme_gen_ != Theme::generation() || !tree()) {
    update_minimum_size();
    return true;
  }
  const Vec2 before = get_combined_minimum_size();
  // The next call measures afresh and fills the cache again. An equal result ends the climb, so
  // containers further up are left alone.
  min_valid_ = false;
  if (get_combined_minimum_size() == before) return false;
  minimum_size_changed.emit();
  _notify_parent_layout();
  return true;
}

void Control::_notify_parent_layout() {
  // Climbs one container at a time through _recheck_minimum_size, which calls back here on a
  // change. A control without a container parent ends the climb by queuing its anchors.
  if (Container* pc = parent_container()) {
    // The child needs a new place; the container's own minimum size may still be the same,
    // and then the walk stops there.
    pc->queue_sort();
    pc->_recheck_minimum_size();
  } else {
    detail::queue_anchor_refresh(this);
  }
}

// --- Size flags ------------------------------------------------------------------------------

void Control::set_h_size_flags(int f) {
  if (f == h_flags_) return;
  h_flags_ = f;
  size_flags_changed.emit();
  if (Container* pc = parent_container()) pc->queue_sort();
}

void Control::set_v_size_flags(int f) {
  if (f == v_flags_) return;
  v_flags_ = f;
  size_flags_changed.emit();
  if (Container* pc = parent_container()) pc->queue_sort();
}

void Control::set_stretch_ratio(double r) {
  if (r == ratio_) return;
  ratio_ = r;
  size_flags_changed.emit();
  if (Container* pc = parent_container()) pc->queue_sort();
}

void Control::_visibility_changed() {
  // Containers leave hidden children out, so both the placing and the container's minimum size can
  // change.
  if (Container* pc = parent_container()) {
    pc->queue_sort();
    pc->update_minimum_size();
  }
  if (!visible())
    if (SceneTree* t = tree()) t->gui().control_hidden(this);
}

void Control::_children_changed() {}

// --- Input -----------------------------------------------------------------------------------

bool Control::has_point(Vec2 local) const {
  return Rect2{{0, 0}, size_}.has_point(local);
}

// nullptr outside a tree. The input and drag methods below that ask it then do nothing or answer
// false.
GuiInput* Control::gui() const {
  SceneTree* t = tree();
  return t ? &t->gui() : nullptr;
}

void Control::accept_event() {
  if (GuiInput* g = gui()) g->accept();
}

bool Control::event_accepted() const {
  GuiInput* g = gui();
  return g && g->accepted();
}

bool Control::has_pointer_capture() const {
  GuiInput* g = gui();
  return g && g->has_capture(this);
}

void Control::_notify_hover(bool on) {
  if (hovered_ == on) return;
  hovered_ = on;
  // _hover_changed may free this control, so the reference is tested before a signal is emitted.
  NodeRef ref(this);
  _hover_changed();
  if (!ref.valid()) return;
  if (on)
    mouse_entered.emit();
  else
    mouse_exited.emit();
}

void Control::_notify_focus(bool on) {
  NodeRef ref(this);
  _focus_changed();
  if (!ref.valid()) return;
  queue_redraw();
  if (on)
    focus_entered.emit();
  else
    focus_exited.emit();
}

void Control::grab_focus() {
  if (focus_mode_ == FocusMode::None) return;
  if (GuiInput* g = gui()) g->set_focus(this);
}

void Control::release_focus() {
  // has_focus is true only with a GUI router, so gui() is not nullptr here.
  if (has_focus()) gui()->set_focus(nullptr);
}

bool Control::has_focus() const {
  GuiInput* g = gui();
  return g && g->focused() == this;
}

std::any Control::_get_drag_data(Vec2 at) {
  if (drag_data_fn) return drag_data_fn(at);
  return {};
}

bool Control::_can_drop_data(Vec2 at, const std::any& data) const {
  if (can_drop_fn) return can_drop_fn(at, data);
  return false;
}

void Control::_drop_data(Vec2 at, const std::any& data) {
  if (drop_fn) drop_fn(at, data);
}

void Control::set_drag_preview(std::unique_ptr<Control> preview) {
  // Outside a tree the preview is freed on return, as this method owns it.
  if (GuiInput* g = gui()) g->set_drag_preview(std::move(preview));
}

bool Control::is_dragging() const {
  GuiInput* g = gui();
  return g && g->dragging();
}

bool Control::is_drag_successful() const {
  GuiInput* g = gui();
  return g && g->drag_successful();
}

// --- Theme -----------------------------------------------------------------------------------

void Control::set_theme(std::shared_ptr<Theme> t) {
  if (t == theme_) return;
  // Counts controls, not themes: replacing one theme by another takes one off and adds one, and
  // nullptr only takes off.
  if (theme_) --g_controls_with_theme;
  theme_ = std::move(t);
  if (theme_) ++g_controls_with_theme;
  propagate_theme_changed(this);
}

void Control::set_theme_type_variation(std::string v) {
  variation_ = std::move(v);
  _theme_changed();
}

void Control::_theme_changed() {
  update_minimum_size();
  queue_redraw();
}

// Goes through plain nodes as well, because a lookup climbs past them: a control below one may
// still take its values from a theme above.
void Control::propagate_theme_changed(Node* root) {
  if (!root) return;
  if (auto* c = node_cast<Control>(root)) c->_theme_changed();
  for (auto& ch : root->children()) propagate_theme_changed(ch.get());
}

// Makes the add and remove pair for one kind of override. The std::string is built only for a new
// name; an existing entry is assigned in place. Adding runs _theme_changed even with an equal
// value, while removing a name that is not there does nothing.
#define GLIMMY_OVERRIDE_FNS(Kind, map, T)                                 \
  void Control::add_theme_##Kind##_override(std::string_view name, T v) { \
    auto it = map.find(name);                                             \
    if (it == map.end())                                                  \
      map.emplace(std::string(name), std::move(v));                       \
    else                                                                  \
      it->second = std::move(v);                                          \
    _theme_changed();                                                     \
  }                                                                       \
  void Control::remove_theme_##Kind##_override(std::string_view name) {   \
    auto it = map.find(name);                                             \
    if (it == map.end()) return;                                          \
    map.erase(it);                                                        \
    _theme_changed();                                                     \
  }

GLIMMY_OVERRIDE_FNS(color, ov_colors_, Color)
GLIMMY_OVERRIDE_FNS(constant, ov_constants_, double)
GLIMMY_OVERRIDE_FNS(font, ov_fonts_, std::shared_ptr<Font>)
GLIMMY_OVERRIDE_FNS(font_size, ov_font_sizes_, int)
GLIMMY_OVERRIDE_FNS(stylebox, ov_styles_, std::shared_ptr<StyleBox>)
GLIMMY_OVERRIDE_FNS(icon, ov_icons_, std::shared_ptr<Texture>)
#undef GLIMMY_OVERRIDE_FNS

bool Control::has_theme_color_override(std::string_view n) const {
  return ov_colors_.find(n) != ov_colors_.end();
}
bool Control::has_theme_constant_override(std::string_view n) const {
  return ov_constants_.find(n) != ov_constants_.end();
}
bool Control::has_theme_font_override(std::string_view n) const {
  return ov_fonts_.find(n) != ov_fonts_.end();
}
bool Control::has_theme_font_size_override(std::string_view n) const {
  return ov_font_sizes_.find(n) != ov_font_sizes_.end();
}
bool Control::has_theme_stylebox_override(std::string_view n) const {
  return ov_styles_.find(n) != ov_styles_.end();
}

// Looks from the nearest theme outwards, and within each theme tries the variation, then the type
// chain. So for a CheckBox, a Button entry in a near theme wins over a CheckBox entry in a farther
// one. A given type replaces both variation and chain. The result points into the theme, so the
// getters copy the value at once.
template <class T, class Get>
const T* Control::_theme_find(std::string_view name, std::string_view type, Get get) const {
  std::span<const char* const> chain = theme_type_chain();
  auto try_theme = [&](const Theme& th) -> const T* {
    if (!type.empty()) return get(th, name, type);
    if (!variation_.empty())
      if (const T* v = get(th, name, std::string_view(variation_))) return v;
    for (const char* t : chain)
      if (const T* v = get(th, name, std::string_view(t))) return v;
    return nullptr;
  };
  if (g_controls_with_theme > 0) {
    for (const Node* n = this; n; n = n->parent()) {
      auto* c = node_cast<Control>(n);
      if (c && c->theme_)
        if (const T* v = try_theme(*c->theme_)) return v;
    }
  }
  return try_theme(*Theme::default_theme());
}

Color Control::get_theme_color(std::string_view name, std::string_view type) const {
  // Overrides belong to the control's own type, so a lookup that names a type skips them.
  if (type.empty()) {
    auto it = ov_colors_.find(name);
    if (it != ov_colors_.end()) return it->second;
  }
  const Color* c = _theme_find<Color>(
      name, type,
      [](const Theme& t, std::string_view n, std::string_view ty) { return t.color(n, ty); });
  return c ? *c : Color{};
}

double Control::get_theme_constant(std::string_view name, std::string_view type) const {
  if (type.empty()) {
    auto it = ov_constants_.find(name);
    if (it != ov_constants_.end()) return it->second;
  }
  const double* c = _theme_find<double>(
      name, type,
      [](const Theme& t, std::string_view n, std::string_view ty) { return t.constant(n, ty); });
  // 0 also stands for not found; CheckBox and CheckButton take it as the cue to size from the
  // font.
  return c ? *c : 0.0;
}

std::shared_ptr<Font> Control::get_theme_font(std::string_view name, std::string_view type) const {
  if (type.empty()) {
    auto it = ov_fonts_.find(name);
    // An override holding nullptr does not count, and the lookup below also passes over empty
    // theme entries, so the search goes on to the next place.
    if (it != ov_fonts_.end() && it->second) return it->second;
  }
  const std::shared_ptr<Font>* f = _theme_find<std::shared_ptr<Font>>(
      name, type, [](const Theme& t, std::string_view n, std::string_view ty) {
        const std::shared_ptr<Font>* v = t.font(n, ty);
        return v && *v ? v : nullptr;
      });
  if (f) return *f;
  const auto& d = Theme::default_theme()->default_font();
  return d;  // may be nullptr: the engine's default font
}

int Control::get_theme_font_size(std::string_view name, std::string_view type) const {
  if (type.empty()) {
    auto it = ov_font_sizes_.find(name);
    // Sizes of 0 or less count as unset at each stage: override, themes, then the default size.
    // With an override of 0 and a theme size of 18 the result is 18.
    if (it != ov_font_sizes_.end() && it->second > 0) return it->second;
  }
  const int* s =
      _theme_find<int>(name, type, [](const Theme& t, std::string_view n, std::string_view ty) {
        const int* v = t.font_size(n, ty);
        return v && *v > 0 ? v : nullptr;
      });
  if (s) return *s;
  int d = Theme::default_theme()->default_font_size();
  return d > 0 ? d : Theme::FALLBACK_FONT_SIZE;
}

std::shared_ptr<StyleBox> Control::get_theme_stylebox(std::string_view name,
                                                      std::string_view type) const {
  if (type.empty()) {
    auto it = ov_styles_.find(name);
    if (it != ov_styles_.end() && it->second) return it->second;
  }
  const std::shared_ptr<StyleBox>* s = _theme_find<std::shared_ptr<StyleBox>>(
      name, type, [](const Theme& t, std::string_view n, std::string_view ty) {
        const std::shared_ptr<StyleBox>* v = t.stylebox(n, ty);
        return v && *v ? v : nullptr;
      });
  // Not nullptr even when nothing was found: empty entries are passed over and the shared empty
  // box is the last resort.
  return s ? *s : empty_box();
}

std::shared_ptr<Texture> Control::get_theme_icon(std::string_view name,
                                                 std::string_view type) const {
  if (type.empty()) {
    auto it = ov_icons_.find(name);
    // Unlike fonts and styleboxes, a nullptr override counts and is returned, so it hides the
    // theme's icon.
    if (it != ov_icons_.end()) return it->second;
  }
  const std::shared_ptr<Texture>* s = _theme_find<std::shared_ptr<Texture>>(
      name, type,
      [](const Theme& t, std::string_view n, std::string_view ty) { return t.icon(n, ty); });
  return s ? *s : nullptr;
}

// Searches the same places as get_theme_color, so true means the colour was really set and is not
// the fallback.
bool Control::has_theme_color(std::string_view name, std::string_view type) const {
  if (type.empty() && ov_colors_.find(name) != ov_colors_.end()) return true;
  return _theme_find<Color>(name, type,
                            [](const Theme& t, std::string_view n, std::string_view ty) {
                              return t.color(n, ty);
                            }) != nullptr;
}

bool Control::has_theme_constant(std::string_view name, std::string_view type) const {
  if (type.empty() && ov_constants_.find(name) != ov_constants_.end()) return true;
  return _theme_find<double>(name, type,
                             [](const Theme& t, std::string_view n, std::string_view ty) {
                               return t.constant(n, ty);
                             }) != nullptr;
}

bool Control::has_theme_stylebox(std::string_view name, std::string_view type) const {
  if (type.empty() && ov_styles_.find(name) != ov_styles_.end()) return true;
  return _theme_find<std::shared_ptr<StyleBox>>(
             name, type, [](const Theme& t, std::string_view n, std::string_view ty) {
               return t.stylebox(n, ty);
             }) != nullptr;
}

// --- Tweens and dumps --------------------------------------------------------------------------

bool Control::get_tween_prop(TweenProp prop, double out[4], int& n) const {
  // The vector properties, each with its x and y keys after it.
  for (auto [whole, v] :
       {std::pair{TweenProp::Position, pos_}, std::pair{TweenProp::Size, size_},
        std::pair{TweenProp::Scale, scale_}, std::pair{TweenProp::CustomMinimumSize, custom_min_}})
    if (const int part = vec2_prop_part(prop, whole); part >= 0)
      return vec2_part(v, part).read_out(out, n);
  auto put = [&](TweenValue v) { return v.read_out(out, n); };
  switch (prop) {
    case TweenProp::Rotation:
      return put(rotation_);
    case TweenProp::RotationDegrees:
      return put(rad_to_deg(rotation_));
    case TweenProp::PivotOffset:
      return put(pivot_);
    default:
      return CanvasItem::get_tween_prop(prop, out, n);
  }
}

bool Control::set_tween_prop(TweenProp prop, const double in[4], int n) {
  Vec2 v;
  // Copies the current vector, overwrites only the part the key names, then calls the setter: a
  // tween on x keeps y, and layout follows as for a direct call. If the part cannot be set, the
  // setter is not called and the result is false.
  if (const int part = vec2_prop_part(prop, TweenProp::Position); part >= 0)
    return set_vec2_part(v = pos_, part, in, n) && (set_position(v), true);
  if (const int part = vec2_prop_part(prop, TweenProp::Size); part >= 0)
    return set_vec2_part(v = size_, part, in, n) && (set_size(v), true);
  if (const int part = vec2_prop_part(prop, TweenProp::Scale); part >= 0)
    return set_vec2_part(v = scale_, part, in, n) && (set_scale(v), true);
  if (const int part = vec2_prop_part(prop, TweenProp::CustomMinimumSize); part >= 0)
    return set_vec2_part(v = custom_min_, part, in, n) && (set_custom_minimum_size(v), true);
  switch (prop) {
    case TweenProp::Rotation:
      return set_rotation(in[0]), true;
    case TweenProp::RotationDegrees:
      return set_rotation(deg_to_rad(in[0])), true;
    case TweenProp::PivotOffset:
      return n >= 2 && (set_pivot_offset({in[0], in[1]}), true);
    default:
      return CanvasItem::set_tween_prop(prop, in, n);
  }
}

void Control::describe(NodeDescription& d) const {
  CanvasItem::describe(d);
  // The global rectangle, so the transforms of the parents are part of it.
  Rect2 r = get_global_rect();
  d.has_rect = true;
  d.x = r.position.x;
  d.y = r.position.y;
  d.w = r.size.x;
  d.h = r.size.y;
}

}  // namespace eng
