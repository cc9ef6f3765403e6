/*
 * Routes input events to controls: text and keys to the focused one, the wheel to what lies under
 * the pointer, and pointer events to the control that captured the press. A press sets the
 * capture; later moves and the release follow it, unless an ancestor takes the gesture over or a
 * long enough move turns it into a drag. Hover, focus, tooltips and drags share one State, which
 * the free helpers get by reference. Handlers may free controls or change that state in the middle
 * of a delivery, so nodes are kept as NodeRef and checked again after callbacks.
 */
#include "engine/GuiInput.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/CanvasWalk.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/Theme.h"

namespace eng {

struct GuiInput::State {
  GuiInput* gui = nullptr;
  SceneTree* tree = nullptr;
  bool accepted = false;
  // Raised once per dispatched event and copied into the controls that receive it, so bubbling
  // does not hand a control the same event twice.
  uint64_t serial = 0;
  // Keyed by pointer number, so several fingers can each hold a control of their own.
  std::map<int, NodeRef> capture;
  std::map<int, Vec2> press_pos;
  std::map<int, bool> drag_checked;
  std::vector<NodeRef> hover;  // innermost first
  NodeRef focus;
  // Drag and drop.
  bool drag_active = false;
  // Keeps the last drag's outcome after it ends, until the next drag starts.
  bool drag_success = false;
  int drag_pointer = 0;
  NodeRef drag_source;
  std::any drag_data;
  // Owned here from set_drag_preview() until a drag starts and the top layer takes it over;
  // dropped if no drag comes of it.
  std::unique_ptr<Control> pending_preview;
  NodeRef top_layer;
  NodeRef preview;
  Vec2 preview_offset;
  // Tooltips.
  NodeRef tip;
  // Set as soon as the timer is armed, not just while the tip shows, so a late timer can tell
  // whether it still applies.
  NodeRef tip_for;
  std::shared_ptr<SceneTimer> tip_timer;
};

namespace {

// Every control that could be under the pointer, in draw order: the renderer's own walk, so a
// control is a candidate exactly when it is drawn (see CanvasWalk.h).
struct Candidate {
  Control* control;
  Transform2D xf;
  std::optional<Rect2> clip;  // canvas px
  int layer, z, order;
};

void collect(Node* root, const Node* skip, std::vector<Candidate>& out) {
  int order = 0;
  CanvasWalk::walk(
      root, Vec2{1, 1}, skip,
      [&](const CanvasVisit& v) {
        if (auto* c = dynamic_cast<Control*>(v.item))
          out.push_back({c, v.xform, v.clip, v.layer, v.z, order++});
      },
      [](const CanvasVisit&) {});
}

// Positions go through the full inverse transform, movement through its basis alone, since a
// distance must not be shifted by the control's origin. For a control at (100, 50) with scale 2,
// the point (120, 60) becomes (10, 5) and a move of (4, 0) becomes (2, 0). A wheel delta is an
// amount of scrolling and stays as it is.
InputEvent local_event(const InputEvent& ev, Control* c) {
  InputEvent e = ev;
  if (ev.is_pointer() || ev.type == InputType::Wheel) {
    Transform2D inv = c->global_transform().inverse();
    e.position = inv.xform(ev.position);
    if (ev.type != InputType::Wheel) e.delta = inv.basis_xform(ev.delta);
  }
  return e;
}

bool is_ancestor_or_self(const Node* a, const Node* n) {
  return a == n || (a && a->is_ancestor_of(n));
}

}  // namespace

// --- Installation ----------------------------------------------------------------------------

GuiInput::GuiInput(SceneTree& tree) : st_(std::make_unique<State>()) {
  st_->gui = this;
  st_->tree = &tree;
  SceneTree* t = &tree;
  tree.gui_dispatch = [this](const InputEvent& ev) { return dispatch(ev); };
  tree.canvas_resized.connect(
      [t] {
        // Controls anchored to the canvas follow it; their children follow them.
        std::vector<Node*> stack{t->root()};
        while (!stack.empty()) {
          Node* n = stack.back();
          stack.pop_back();
          auto* c = dynamic_cast<Control*>(n);
          // The walk goes down through plain nodes and stops at the first control on each branch.
          if (c && !c->parent_control()) {
            c->_update_from_anchors();
            continue;
          }
          for (auto& ch : n->children()) stack.push_back(ch.get());
        }
      },
      tree.root());
}

GuiInput::~GuiInput() {
  // The timer's callback holds a reference to State, so it must not fire once State is gone.
  if (st_->tip_timer) st_->tip_timer->cancel();
}

// --- Small accessors -------------------------------------------------------------------------

void GuiInput::accept() {
  st_->accepted = true;
}
bool GuiInput::accepted() const {
  return st_->accepted;
}
uint64_t GuiInput::event_serial() const {
  return st_->serial;
}

Control* GuiInput::capture(int pointer) const {
  const State& s = *st_;
  auto it = s.capture.find(pointer);
  return it == s.capture.end() ? nullptr : dynamic_cast<Control*>(it->second.get());
}

bool GuiInput::has_capture(const Control* c) const {
  for (auto& [p, r] : st_->capture)
    if (r.get() == c) return true;
  return false;
}

Control* GuiInput::hovered() const {
  const State& s = *st_;
  return s.hover.empty() ? nullptr : dynamic_cast<Control*>(s.hover.front().get());
}

Control* GuiInput::focused() const {
  return dynamic_cast<Control*>(st_->focus.get());
}

bool GuiInput::dragging() const {
  return st_->drag_active;
}
bool GuiInput::drag_successful() const {
  return st_->drag_success;
}
const std::any& GuiInput::drag_data() const {
  return st_->drag_data;
}

// --- Hit testing -----------------------------------------------------------------------------

Control* GuiInput::control_at(Vec2 p) {
  State& s = *st_;
  SceneTree* t = s.tree;
  // The router's own layer (tooltips, the drag preview) is drawn but never hit.
  std::vector<Candidate> list;
  collect(t->root(), s.top_layer.get(), list);
  // Sorts back to front and then searches from the end, so the topmost control wins. The layer
  // counts before z: a control in layer 1 with z 0 beats one in layer 0 with z 50.
  std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.z != b.z) return a.z < b.z;
    return a.order < b.order;
  });
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Control* c = it->control;
    if (c->mouse_filter() == MouseFilter::Ignore) continue;
    if (it->clip && !it->clip->has_point(p)) continue;
    if (c->has_point(it->xf.inverse().xform(p))) return c;
  }
  return nullptr;
}

// --- Delivery --------------------------------------------------------------------------------

namespace {

// Delivers to `target`, then (bubble) to its parents while they pass it on. Answers true when
// the event was taken (accepted, or it reached a control with filter Stop; wheel events pass
// Stop controls until one accepts them, so a list scrolls under its buttons).
bool deliver(Control* target, const InputEvent& ev, bool bubble, GuiInput::State& s) {
  bool& accepted = s.accepted;
  bool wheel = ev.type == InputType::Wheel;
  for (Control* c = target; c;) {
    NodeRef ref(c);
    // Read before the handlers run, because c may no longer exist afterwards; parent_ref then
    // tells whether the parent survived too.
    Control* parent = c->parent_control();
    NodeRef parent_ref(parent);
    bool seen = c->_seen_serial == s.serial;
    // An Ignore control is passed over while bubbling, but still gets the event when it is the
    // target itself, as a focused control may be.
    if (!seen && (c->mouse_filter() != MouseFilter::Ignore || c == target)) {
      c->_seen_serial = s.serial;
      InputEvent le = local_event(ev, c);
      c->_gui_input(le);
      if (ref.valid()) c->gui_input.emit(le);
      if (accepted) return true;
      if (!ref.valid()) return true;  // the control freed itself: it took the event
      if (c->mouse_filter() == MouseFilter::Stop && !wheel) return true;
    } else if (seen && c->mouse_filter() == MouseFilter::Stop && !wheel) {
      // A Stop control that has already seen this event is not called again, yet it still ends the
      // bubbling.
      return true;
    }
    if (!bubble || !parent_ref.valid()) break;
    c = parent;
  }
  return false;
}

}  // namespace

void GuiInput::cancel_pointer(int pointer) {
  State& s = *st_;
  auto it = s.capture.find(pointer);
  if (it == s.capture.end()) return;
  NodeRef r = it->second;
  // The capture goes before the callbacks, so a control that asks during _pointer_cancelled() no
  // longer finds itself holding the pointer. The reference is copied first because erasing
  // destroys the map's own.
  s.capture.erase(it);
  for (Control* c = dynamic_cast<Control*>(r.get()); c; c = c->parent_control()) {
    NodeRef ref(c);
    c->_pointer_cancelled();
    if (!ref.valid()) break;
  }
}

namespace {

// Cancels the press on `from` and its ancestors up to (not including) `upto`.
void cancel_chain(Control* from, const Control* upto, bool include_upto) {
  for (Control* c = from; c;) {
    if (c == upto && !include_upto) break;
    NodeRef ref(c);
    Control* next = c->parent_control();
    c->_pointer_cancelled();
    if (c == upto || !ref.valid()) break;
    c = next;
  }
}

}  // namespace

void GuiInput::set_focus(Control* c) {
  State& s = *st_;
  Control* old = focused();
  if (old == c) return;
  // The new focus is stored before either control is told, so focused() is already right inside
  // the handlers. If the old control's handler moves the focus elsewhere, the check below keeps c
  // from being told it has a focus it lost.
  s.focus = NodeRef(c);
  if (old) old->_notify_focus(false);
  if (c && s.focus.get() == c) c->_notify_focus(true);
}

// Forgets a leaving control and everything below it without calling their handlers: captures and
// focus are just dropped, and hover flags are cleared silently. Hover entries whose node is
// already gone are removed on the way.
void GuiInput::control_exiting(Control* c) {
  State& s = *st_;
  for (auto it = s.capture.begin(); it != s.capture.end();) {
    if (is_ancestor_or_self(c, it->second.get()))
      it = s.capture.erase(it);
    else
      ++it;
  }
  std::erase_if(s.hover, [c](const NodeRef& r) {
    Node* n = r.get();
    if (!n || !is_ancestor_or_self(c, n)) return !n;
    if (auto* h = dynamic_cast<Control*>(n)) h->_set_hover_silently(false);
    return true;
  });
  if (s.focus.get() && is_ancestor_or_self(c, s.focus.get())) s.focus = NodeRef();
}

// Unlike control_exiting(), this tells the controls involved: presses are cancelled from the
// holder up to and including c, and hover and focus losses are announced. Pointers are gathered
// first because the callbacks may change the capture map while it would be iterated.
void GuiInput::control_hidden(Control* c) {
  State& s = *st_;
  std::vector<int> drop;
  for (auto& [p, r] : s.capture)
    if (r.get() && is_ancestor_or_self(c, r.get())) drop.push_back(p);
  for (int p : drop) {
    Control* holder = capture(p);
    s.capture.erase(p);
    if (holder) cancel_chain(holder, c, true);
  }
  std::vector<Control*> left;
  std::erase_if(s.hover, [&](const NodeRef& r) {
    Node* n = r.get();
    if (!n) return true;
    if (!is_ancestor_or_self(c, n)) return false;
    if (auto* h = dynamic_cast<Control*>(n)) left.push_back(h);
    return true;
  });
  for (Control* h : left) h->_notify_hover(false);
  if (s.focus.get() && is_ancestor_or_self(c, s.focus.get())) set_focus(nullptr);
}

namespace {

// The hover chain for a hit control: it and its parents while they hand events on.
std::vector<Control*> hover_chain(Control* hit, const Control* restrict_to) {
  // Innermost first. Ignore controls are left out but do not end the walk, while a Stop control is
  // included and ends it. With restrict_to set, only that control and its ancestors can count as
  // hovered, so dragging off a pressed button onto its neighbour does not light up the neighbour.
  std::vector<Control*> out;
  for (Control* c = hit; c; c = c->parent_control()) {
    if (c->mouse_filter() == MouseFilter::Ignore) continue;
    if (!restrict_to || is_ancestor_or_self(c, restrict_to)) out.push_back(c);
    if (c->mouse_filter() == MouseFilter::Stop) break;
  }
  return out;
}

}  // namespace

namespace {
void update_hover_impl(GuiInput::State& s, Control* hit);
}

// --- Tooltips --------------------------------------------------------------------------------

namespace {

void hide_tip(GuiInput::State& s) {
  if (s.tip_timer) s.tip_timer->cancel();
  s.tip_timer.reset();
  if (Node* t = s.tip.get()) t->queue_free();
  s.tip = NodeRef();
  s.tip_for = NodeRef();
}

Node* top_layer(GuiInput::State& s) {
  if (Node* l = s.top_layer.get()) return l;
  if (!s.tree) return nullptr;
  // First among the root's children: code that looks for the newest overlay on the window root
  // (the back button) never finds the router's own layer; layers draw by number anyway.
  auto layer = std::make_unique<CanvasLayer>(GuiInput::TOP_LAYER, "GuiTopLayer");
  Node* raw = s.tree->root()->add_child(std::move(layer), 0);
  s.top_layer = NodeRef(raw);
  return raw;
}

void show_tip(GuiInput::State& s, Control* c) {
  Node* layer = top_layer(s);
  if (!layer || !s.tree) return;
  Vec2 pp = s.tree->pointer_position();
  std::string text = c->get_tooltip(c->to_local(pp));
  if (text.empty()) return;
  auto* panel = layer->add<PanelContainer>("Tooltip");
  panel->set_theme_type_variation("TooltipPanel");
  panel->set_mouse_filter(MouseFilter::Ignore);
  auto* label = panel->add<Label>("Text");
  label->set_theme_type_variation("TooltipLabel");
  label->set_text(text);
  // The label has only just got its text, so the layout must be settled before the panel's minimum
  // size is read.
  Control::flush_layout(s.tree);
  Vec2 sz = panel->get_combined_minimum_size();
  panel->set_size(sz);
  Vec2 canvas = s.tree->canvas_size();
  // Keeps the tip 8 px inside the canvas. With a canvas 800 wide and a tip of 200, x is at most
  // 592, so a pointer at 700 gives 592 and not 716. The inner max keeps the upper bound from
  // dropping below 8 when the tip is wider than the canvas, as std::clamp requires.
  Vec2 at{std::clamp(pp.x + 16, 8.0, std::max(8.0, canvas.x - sz.x - 8)),
          std::clamp(pp.y + 24, 8.0, std::max(8.0, canvas.y - sz.y - 8))};
  panel->set_position(at);
  s.tip = NodeRef(panel);
  s.tip_for = NodeRef(c);
}

void arm_tip(GuiInput::State& s, Control* c) {
  if (!c || c->tooltip_text().empty() || !s.tree) return;
  // Already armed or showing for this control: leave the running timer alone.
  if (s.tip_for.get() == c) return;
  hide_tip(s);
  NodeRef ref(c);
  s.tip_for = ref;
  s.tip_timer = s.tree->create_timer(
      GuiInput::TOOLTIP_DELAY,
      [ref, &s] {
        auto& st = s;
        auto* cc = dynamic_cast<Control*>(ref.get());
        // Time has passed since arming, so everything is checked again: the control must still
        // exist, still be the one the tip is meant for, still be the innermost hovered one, and no
        // pointer may be pressed.
        if (!cc || st.tip_for.get() != cc || !st.capture.empty()) return;
        if (st.gui->hovered() != cc) return;
        st.tip_timer.reset();
        show_tip(st, cc);
      },
      true);
}

void update_hover_impl(GuiInput::State& s, Control* hit) {
  const Control* restrict_to = nullptr;
  auto it = s.capture.find(0);
  // Hover follows pointer 0, so that pointer's capture is the one that limits it.
  if (it != s.capture.end()) restrict_to = dynamic_cast<Control*>(it->second.get());
  std::vector<Control*> now = hit ? hover_chain(hit, restrict_to) : std::vector<Control*>{};
  std::vector<Control*> old;
  for (auto& r : s.hover)
    if (auto* c = dynamic_cast<Control*>(r.get())) old.push_back(c);
  Control* old_inner = old.empty() ? nullptr : old.front();
  Control* new_inner = now.empty() ? nullptr : now.front();
  // The new chain is stored before any notification, so hovered() answers with the new state
  // inside the handlers. The lists below hold references because one handler may free a control
  // that is still waiting its turn.
  s.hover.clear();
  for (Control* c : now) s.hover.emplace_back(c);
  std::vector<NodeRef> exited, entered;
  for (Control* c : old)
    if (std::find(now.begin(), now.end(), c) == now.end()) exited.emplace_back(c);
  // Walks the chain backwards so parents are entered before their children; the exits above run
  // from the innermost outwards.
  for (auto rit = now.rbegin(); rit != now.rend(); ++rit)
    if (std::find(old.begin(), old.end(), *rit) == old.end()) entered.emplace_back(*rit);
  for (auto& r : exited)
    if (auto* c = dynamic_cast<Control*>(r.get())) c->_notify_hover(false);
  for (auto& r : entered)
    if (auto* c = dynamic_cast<Control*>(r.get())) c->_notify_hover(true);
  // A tip changes only with the innermost control. One hidden by a press therefore does not return
  // on release while the pointer stays on the same control.
  if (old_inner != new_inner) {
    hide_tip(s);
    if (new_inner && s.capture.empty()) arm_tip(s, new_inner);
  }
}

}  // namespace

// --- Drag and drop ---------------------------------------------------------------------------

void GuiInput::set_drag_preview(std::unique_ptr<Control> preview) {
  st_->pending_preview = std::move(preview);
}

namespace {

Control* drop_target_at(GuiInput::State& s, Vec2 p) {
  Control* hit = s.gui->control_at(p);
  for (Control* c = hit; c; c = c->parent_control()) {
    // A Stop control is asked before it ends the search, and Ignore controls above the hit are
    // asked as well.
    if (c->_can_drop_data(c->to_local(p), s.drag_data)) return c;
    if (c->mouse_filter() == MouseFilter::Stop) break;
  }
  return nullptr;
}

void ignore_all(Node* n) {
  if (auto* c = dynamic_cast<Control*>(n)) c->set_mouse_filter(MouseFilter::Ignore);
  for (auto& ch : n->children()) ignore_all(ch.get());
}

}  // namespace

// --- Dispatch --------------------------------------------------------------------------------

bool GuiInput::dispatch(const InputEvent& ev) {
  State& s = *st_;
  // Hit tests and local coordinates need current rectangles, so pending layout is settled before
  // anything else.
  Control::flush_layout(s.tree);
  ++s.serial;
  s.accepted = false;
  const Vec2 pos = ev.position;
  auto taken = [&](bool t) {
    if (t) ev.handled = true;
    return t;
  };

  // Text and keys go to the focused control.
  if (ev.type == InputType::Text || ev.type == InputType::Key) {
    // Keys do not bubble, and a focused control that is hidden gets none.
    Control* f = focused();
    if (!f || !f->is_visible_in_tree()) return false;
    return taken(deliver(f, ev, false, s));
  }
  if (ev.type == InputType::Wheel) {
    // The wheel ignores captures and goes to whatever is under the pointer.
    hide_tip(s);
    Control* hit = control_at(pos);
    if (!hit) return false;
    return taken(deliver(hit, ev, true, s));
  }
  if (!ev.is_pointer()) return false;
  const int p = ev.pointer;

  // Ancestors of the target see the event first; one may take the gesture over.
  auto intercept = [&](Control* target) -> Control* {
    // The nearest ancestor is asked first, and gets the event in canvas coordinates, unlike
    // _gui_input(). An ancestor that frees itself ends the search with no taker.
    for (Control* a = target ? target->parent_control() : nullptr; a; a = a->parent_control()) {
      NodeRef ref(a);
      if (a->_intercept_pointer(ev, target)) return ref.valid() ? a : nullptr;
      if (!ref.valid()) return nullptr;
    }
    return nullptr;
  };

  if (ev.type == InputType::PointerDown) {
    hide_tip(s);
    if (s.capture.count(p)) cancel_pointer(p);  // a lost release: forget the old press
    Control* hit = control_at(pos);
    if (p == 0) update_hover_impl(s, hit);
    if (!hit) {
      set_focus(nullptr);
      return false;
    }
    // A press on a control that cannot take focus removes it from whichever other control had it.
    if (hit->focus_mode() != FocusMode::None)
      set_focus(hit);
    else if (focused() && focused() != hit)
      set_focus(nullptr);
    s.capture[p] = NodeRef(hit);
    s.press_pos[p] = pos;
    s.drag_checked[p] = false;
    // The taker becomes the capture holder, and the controls below it are told that their press is
    // off. The event counts as handled whatever the taker's delivery answers.
    if (Control* taker = intercept(hit)) {
      cancel_chain(hit, taker, false);
      s.capture[p] = NodeRef(taker);
      return taken(deliver(taker, ev, true, s) || true);
    }
    bool t = deliver(hit, ev, true, s);
    // The press handler may have opened, moved or removed controls, so the hit is looked up again.
    if (p == 0) update_hover_impl(s, control_at(pos));
    return taken(t);
  }

  if (ev.type == InputType::PointerMove) {
    // While a drag runs, its pointer's moves only shift the preview; no control sees them and
    // hover stays empty.
    if (s.drag_active && p == s.drag_pointer) {
      if (auto* pv = dynamic_cast<Control*>(s.preview.get()))
        pv->set_position(pos + s.preview_offset);
      return taken(true);
    }
    Control* cap = capture(p);
    // A captured control keeps getting moves even when the pointer has left it.
    if (cap && cap->is_inside_tree() && cap->is_visible_in_tree()) {
      if (Control* taker = intercept(cap)) {
        cancel_chain(cap, taker, false);
        s.capture[p] = NodeRef(taker);
        bool t = deliver(taker, ev, true, s);
        if (p == 0) update_hover_impl(s, control_at(pos));
        return taken(t || true);
      }
      if (!s.drag_checked[p] && (pos - s.press_pos[p]).length() > DRAG_THRESHOLD) {
        // Marked before asking, so each press gets one chance to become a drag. If no control
        // offers data, later moves go on as plain moves.
        s.drag_checked[p] = true;
        Vec2 at = s.press_pos[p];
        // Asks from the captured control upwards, using the point of the press and not the current
        // one, so the item first touched is what gets dragged. The first control to return data
        // wins. The pending preview is cleared before each question so that one set by a control
        // that then returned nothing is not shown for another.
        for (Control* c = cap; c; c = c->parent_control()) {
          NodeRef ref(c);
          s.pending_preview.reset();
          std::any data = c->_get_drag_data(c->to_local(at));
          if (!ref.valid()) break;
          if (data.has_value()) {
            s.drag_active = true;
            s.drag_success = false;
            s.drag_pointer = p;
            s.drag_source = ref;
            s.drag_data = std::move(data);
            s.capture.erase(p);
            // The press has become a drag, so everything up to and including the source drops its
            // pressed state.
            cancel_chain(cap, c, true);
            if (s.pending_preview) {
              Node* layer = top_layer(s);
              Control* pv = s.pending_preview.get();
              // The position the preview was given serves as its offset from the pointer: at (-20,
              // -10) with the pointer at (300, 200) it is drawn at (280, 190).
              s.preview_offset = pv->position();
              if (layer) {
                layer->add_child(std::move(s.pending_preview));
                ignore_all(pv);
                pv->set_position(pos + s.preview_offset);
                s.preview = NodeRef(pv);
              }
            }
            s.pending_preview.reset();
            if (p == 0) update_hover_impl(s, nullptr);
            return taken(true);
          }
          if (c->mouse_filter() == MouseFilter::Stop) break;
        }
        s.pending_preview.reset();
      }
      if (p == 0) update_hover_impl(s, control_at(pos));
      return taken(deliver(cap, ev, true, s));
    }
    // The holder was hidden or left the tree; from here on the move goes to what is under the
    // pointer.
    if (cap) s.capture.erase(p);
    Control* hit = control_at(pos);
    if (p == 0) update_hover_impl(s, hit);
    if (!hit) return false;
    return taken(deliver(hit, ev, true, s));
  }

  // PointerUp.
  if (s.drag_active && p == s.drag_pointer) {
    Control* target = drop_target_at(s, pos);
    // Cleared before the callbacks, so dragging() is already false in _drop_data() and
    // _drag_ended(). The data and the result stay readable through both, as the data is reset only
    // after them.
    s.drag_active = false;
    if (target) {
      NodeRef tr(target);
      target->_drop_data(target->to_local(pos), s.drag_data);
      s.drag_success = true;
    }
    if (auto* src = dynamic_cast<Control*>(s.drag_source.get())) src->_drag_ended(s.drag_success);
    if (Node* pv = s.preview.get()) pv->queue_free();
    s.preview = NodeRef();
    s.drag_source = NodeRef();
    s.drag_data.reset();
    if (p == 0) update_hover_impl(s, ev.touch ? nullptr : control_at(pos));
    return taken(true);
  }
  Control* cap = capture(p);
  // Released before delivery, so the control handling the release no longer counts as holding the
  // pointer, and a tooltip can be armed again once no other pointer is down.
  s.capture.erase(p);
  s.press_pos.erase(p);
  s.drag_checked.erase(p);
  bool t = false;
  if (cap && cap->is_inside_tree()) {
    // The release also goes to the holder wherever the pointer is, so a button let go outside its
    // bounds still hears of it. An ancestor may take the gesture even now, which cancels the press
    // below it.
    if (Control* taker = intercept(cap)) {
      cancel_chain(cap, taker, false);
      t = deliver(taker, ev, true, s) || true;
    } else {
      t = deliver(cap, ev, true, s);
    }
  }
  // A lifted finger hovers nothing; a mouse hovers what it is over.
  if (p == 0) update_hover_impl(s, ev.touch ? nullptr : control_at(pos));
  return taken(t);
}

}  // namespace eng
