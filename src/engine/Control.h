// Controls: the UI's canvas items. A control has a rectangle placed by anchors and offsets
// (relative to its parent control, or to the canvas when its parent is not a control) or by
// its parent container; a minimum size (its own `custom_minimum_size` combined with what its
// content needs); size flags that tell containers how to place it; a pointer filter; theme
// overrides; and hooks for input, hover, focus, and drag and drop.
//
// Layout is batched: changes queue one sort per container, run once per frame on
// `SceneTree::pre_draw`; `Control::flush_layout(tree)` runs the tree's queue at once (code that
// needs fresh rectangles right away). Each tree has its own queue and input router.
//
// Input (see GuiInput.h): pointer events reach the topmost control under the pointer whose
// filter is not Ignore; a control with filter Pass that does not accept an event hands it on
// to its parent control; Stop ends the hand-on and counts as taken. The control that received
// a press keeps the drag and the release. Event positions given to `_gui_input` and the
// `gui_input` signal are local to the receiving control (the canvas position is the tree's
// `pointer_position()`).
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/CanvasItem.h"
#include "engine/Input.h"
#include "engine/StyleBox.h"

namespace eng {

class Font;
class Texture;
class Theme;
class Container;
class GuiInput;
class LayoutQueue;
class SceneTree;

/// How a control takes pointer events.
enum class MouseFilter : uint8_t {
  Stop,   ///< takes the event; it goes no further
  Pass,   ///< takes the event; what it does not accept goes on to its parent control
  Ignore  ///< never a target; the controls beneath (and its children) are tried
};

/// Size flags (bits) that tell a container how to place a child along one axis.
enum SizeFlags : int {
  SIZE_SHRINK_BEGIN = 0,   ///< take the minimum size, at the start
  SIZE_FILL = 1,           ///< fill the space given
  SIZE_EXPAND = 2,         ///< ask for a share of the free space (by stretch ratio)
  SIZE_EXPAND_FILL = 3,    ///< both
  SIZE_SHRINK_CENTER = 4,  ///< take the minimum size, centred
  SIZE_SHRINK_END = 8      ///< take the minimum size, at the end
};

/// Anchor and offset presets.
enum LayoutPreset : int {
  PRESET_TOP_LEFT,
  PRESET_TOP_RIGHT,
  PRESET_BOTTOM_LEFT,
  PRESET_BOTTOM_RIGHT,
  PRESET_CENTER_LEFT,
  PRESET_CENTER_TOP,
  PRESET_CENTER_RIGHT,
  PRESET_CENTER_BOTTOM,
  PRESET_CENTER,
  PRESET_LEFT_WIDE,
  PRESET_TOP_WIDE,
  PRESET_RIGHT_WIDE,
  PRESET_BOTTOM_WIDE,
  PRESET_VCENTER_WIDE,
  PRESET_HCENTER_WIDE,
  PRESET_FULL_RECT
};

/// How `set_offsets_preset` sizes the control.
enum class PresetMode : uint8_t { MinSize, KeepWidth, KeepHeight, KeepSize };

/// Which way a control grows when its minimum size exceeds the size its anchors give it.
enum class GrowDirection : uint8_t { Begin, End, Both };

/// Whether a control takes keyboard focus.
enum class FocusMode : uint8_t { None, Click, All };

class Control : public CanvasItem {
 public:
  static constexpr uint32_t NODE_TRAIT = TRAIT_CONTROL;
  explicit Control(std::string name = {});
  ~Control() override;
  const char* kind() const override { return "Control"; }
  /// Theme types asked in order for this control's theme items ("CheckBox", "Button").
  virtual std::span<const char* const> theme_type_chain() const;

  // --- Rectangle -----------------------------------------------------------------------
  /// Top-left in the parent control's px (before pivot, rotation and scale).
  Vec2 position() const { return pos_; }
  Vec2 size() const { return size_; }
  /// (position, size) in the parent's px.
  Rect2 get_rect() const { return {pos_, size_}; }
  /// The axis-aligned bounds of this control on the canvas (transform applied), canvas px.
  Rect2 get_global_rect() const;
  /// Where the top-left corner lands on the canvas.
  Vec2 global_position() const { return global_transform().origin(); }
  /// Moves the control, keeping its size (anchors stay; offsets change).
  void set_position(Vec2 p);
  /// Resizes the control (never below its combined minimum size).
  void set_size(Vec2 s);
  /// Position and size at once.
  void set_rect(Rect2 r);
  /// Moves the control so its top-left lands at `p` on the canvas.
  void set_global_position(Vec2 p);
  /// Rotation in radians around the pivot.
  double rotation() const { return rotation_; }
  void set_rotation(double r);
  /// Scale around the pivot (does not change the layout size).
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s);
  /// The point (local px) that rotation and scale turn around.
  Vec2 pivot_offset() const { return pivot_; }
  void set_pivot_offset(Vec2 p);
  Transform2D local_transform() const override;
  std::optional<Rect2> clip_rect_local() const override;

  // --- Anchors and offsets -------------------------------------------------------------
  double anchor(Side s) const { return anchor_[s]; }
  /// Sets one anchor (0..1 of the parent's size). keep_offset keeps the offset value (the
  /// control moves); otherwise the offset is recomputed so the control stays where it is.
  void set_anchor(Side s, double a, bool keep_offset = false);
  double offset(Side s) const { return offset_[s]; }
  void set_offset(Side s, double px);
  /// Sets the four offsets: left, top, right, bottom.
  void set_offsets(double l, double t, double r, double b);
  /// Sets the anchors of a preset; keep_offsets keeps the offset values.
  void set_anchors_preset(LayoutPreset p, bool keep_offsets = false);
  /// Sets the offsets for a preset (size from the mode, `margin` px from the anchored edges).
  void set_offsets_preset(LayoutPreset p, PresetMode mode = PresetMode::MinSize, double margin = 0);
  /// Both, and the grow directions that keep the control where the preset puts it when its
  /// minimum size grows (centre presets grow both ways, right and bottom presets backwards).
  void set_anchors_and_offsets_preset(LayoutPreset p, PresetMode mode = PresetMode::MinSize,
                                      double margin = 0);
  GrowDirection h_grow_direction() const { return grow_h_; }
  void set_h_grow_direction(GrowDirection g);
  GrowDirection v_grow_direction() const { return grow_v_; }
  void set_v_grow_direction(GrowDirection g);

  // --- Minimum size ----------------------------------------------------------------------
  Vec2 custom_minimum_size() const { return custom_min_; }
  void set_custom_minimum_size(Vec2 s);
  /// What the content needs (text, icon, children ...); override in subclasses.
  virtual Vec2 _get_minimum_size() const { return {}; }
  /// The content's minimum size (cached).
  Vec2 get_minimum_size() const;
  /// Per axis the larger of custom_minimum_size and get_minimum_size (cached).
  Vec2 get_combined_minimum_size() const;
  /// Tells the layout that the content's minimum size changed (subclasses call it).
  void update_minimum_size();

  // --- Size flags ----------------------------------------------------------------------
  int h_size_flags() const { return h_flags_; }
  void set_h_size_flags(int f);
  int v_size_flags() const { return v_flags_; }
  void set_v_size_flags(int f);
  /// Share of the free space among expanding siblings (1 by default).
  double stretch_ratio() const { return ratio_; }
  void set_stretch_ratio(double r);

  // --- Clipping --------------------------------------------------------------------------
  bool clip_contents() const { return clip_children(); }
  /// Clips this control's drawing and its children's to its rectangle.
  void set_clip_contents(bool on) { set_clip_children(on); }

  // --- Input ---------------------------------------------------------------------------
  MouseFilter mouse_filter() const { return filter_; }
  void set_mouse_filter(MouseFilter f) { filter_ = f; }
  /// True when the local point is inside the control (its rectangle; override for shapes).
  virtual bool has_point(Vec2 local) const;
  /// Pointer, text and key events that reach this control (local positions).
  virtual void _gui_input(const InputEvent& ev) {}
  /// Marks the event being delivered as taken (it is not handed on).
  void accept_event();
  /// The event being delivered (by this control's tree) was accepted.
  bool event_accepted() const;
  /// The press this control held was taken away (a scroll or a drag took it, the control was
  /// hidden or disabled): forget the press without acting on it.
  virtual void _pointer_cancelled() {}
  /// Seen by every ancestor of the event's target before the target (nearest first). Answer
  /// true to take the pointer for the rest of the gesture; the target's press is cancelled.
  virtual bool _intercept_pointer(const InputEvent& ev, Control* target) { return false; }
  /// Emitted for every event delivered to this control (after _gui_input).
  Signal<const InputEvent&> gui_input;
  /// The pointer came over this control / left it.
  Signal<> mouse_entered;
  Signal<> mouse_exited;
  /// The pointer is over this control (or a child that hands events on to it).
  bool is_hovered() const { return hovered_; }
  /// The pointer that pressed this control is still down (this control holds it).
  bool has_pointer_capture() const;
  /// Router use: sets the hover state, calls _hover_changed and emits the signal.
  void _notify_hover(bool on);
  /// Router use: calls _focus_changed and emits focus_entered / focus_exited.
  void _notify_focus(bool on);
  /// Router use: forgets the hover state without telling anyone (the control is leaving).
  void _set_hover_silently(bool on) { hovered_ = on; }
  /// The input router of this control's tree (nullptr when it is in none).
  GuiInput* gui() const;
  /// Router use: the serial of the last event this control saw (each event reaches a control
  /// at most once, even when an ancestor also watched it through _intercept_pointer).
  uint64_t _seen_serial = 0;

  // --- Focus ---------------------------------------------------------------------------
  FocusMode focus_mode() const { return focus_mode_; }
  void set_focus_mode(FocusMode m) { focus_mode_ = m; }
  void grab_focus();
  void release_focus();
  bool has_focus() const;
  Signal<> focus_entered;
  Signal<> focus_exited;

  // --- Drag and drop -------------------------------------------------------------------
  /// Data to drag when a drag starts on this control at `at` (local px); empty for none.
  virtual std::any _get_drag_data(Vec2 at);
  /// Whether this control takes `data` dropped at `at` (local px).
  virtual bool _can_drop_data(Vec2 at, const std::any& data) const;
  /// `data` was dropped here.
  virtual void _drop_data(Vec2 at, const std::any& data);
  /// A drag that started on this control ended; `dropped` false when nothing took it.
  virtual void _drag_ended(bool dropped) {}
  /// Hooks for controls that are not subclassed (used when set; they win over the virtuals).
  std::function<std::any(Vec2)> drag_data_fn;
  std::function<bool(Vec2, const std::any&)> can_drop_fn;
  std::function<void(Vec2, const std::any&)> drop_fn;
  /// Shows `preview` under the pointer while a drag that this control started runs; its
  /// position is its offset from the pointer. Call from _get_drag_data.
  void set_drag_preview(std::unique_ptr<Control> preview);
  /// A drag is running in this control's tree.
  bool is_dragging() const;
  /// The last drag that ended in this control's tree was dropped on a control that took it.
  bool is_drag_successful() const;

  // --- Tooltip -------------------------------------------------------------------------
  const std::string& tooltip_text() const { return tooltip_; }
  /// Text shown in a small panel when the pointer rests on the control (empty: none).
  void set_tooltip_text(std::string t) { tooltip_ = std::move(t); }
  /// The tooltip for a local point (default: tooltip_text()).
  virtual std::string get_tooltip(Vec2 at) const { return tooltip_; }

  // --- Theme ---------------------------------------------------------------------------
  /// A theme for this control and its descendants (nullptr: inherit).
  const std::shared_ptr<Theme>& theme() const { return theme_; }
  void set_theme(std::shared_ptr<Theme> t);
  /// A type name asked before the control's own types (a style variant such as "FlatButton").
  const std::string& theme_type_variation() const { return variation_; }
  void set_theme_type_variation(std::string v);

  void add_theme_color_override(std::string_view name, Color c);
  void add_theme_constant_override(std::string_view name, double v);
  void add_theme_font_override(std::string_view name, std::shared_ptr<Font> f);
  void add_theme_font_size_override(std::string_view name, int px);
  void add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> s);
  void add_theme_icon_override(std::string_view name, std::shared_ptr<Texture> t);
  void remove_theme_color_override(std::string_view name);
  void remove_theme_constant_override(std::string_view name);
  void remove_theme_font_override(std::string_view name);
  void remove_theme_font_size_override(std::string_view name);
  void remove_theme_stylebox_override(std::string_view name);
  void remove_theme_icon_override(std::string_view name);
  bool has_theme_color_override(std::string_view name) const;
  bool has_theme_constant_override(std::string_view name) const;
  bool has_theme_font_override(std::string_view name) const;
  bool has_theme_font_size_override(std::string_view name) const;
  bool has_theme_stylebox_override(std::string_view name) const;

  /// Effective theme items: the override, else the nearest theme's, else the default theme's.
  /// `type` empty means this control's own type chain (overrides apply only then).
  Color get_theme_color(std::string_view name, std::string_view type = {}) const;
  double get_theme_constant(std::string_view name, std::string_view type = {}) const;
  /// nullptr means the engine's default font (ShapedText falls back to it).
  std::shared_ptr<Font> get_theme_font(std::string_view name, std::string_view type = {}) const;
  int get_theme_font_size(std::string_view name, std::string_view type = {}) const;
  /// Never nullptr: an empty style box when no theme has one.
  std::shared_ptr<StyleBox> get_theme_stylebox(std::string_view name,
                                               std::string_view type = {}) const;
  std::shared_ptr<Texture> get_theme_icon(std::string_view name, std::string_view type = {}) const;
  bool has_theme_color(std::string_view name, std::string_view type = {}) const;
  bool has_theme_constant(std::string_view name, std::string_view type = {}) const;
  bool has_theme_stylebox(std::string_view name, std::string_view type = {}) const;
  /// Called when an override or a theme on the way to the default changed.
  virtual void _theme_changed();
  /// Tells every control under `root` that themes changed.
  static void propagate_theme_changed(Node* root);

  // --- Signals ---------------------------------------------------------------------------
  /// Emitted after the size changed.
  Signal<> resized;
  /// Emitted when the combined minimum size may have changed.
  Signal<> minimum_size_changed;
  /// Emitted when the size flags or the stretch ratio changed.
  Signal<> size_flags_changed;

  // --- Layout --------------------------------------------------------------------------
  /// Runs every queued container sort and anchor update of `tree` now (nullptr: nothing).
  static void flush_layout(SceneTree* tree);
  /// The same for every live tree (tests, tools; code that has a node passes its tree).
  static void flush_layout();
  /// Controls queued in `tree` and not yet laid out (0 for nullptr).
  static size_t pending_layout_count(const SceneTree* tree);
  /// The same summed over every live tree.
  static size_t pending_layout_count();
  /// Layout work owed while in no tree (LayoutQueue bits); handed to the tree it enters.
  int _detached_layout = 0;
  /// Where this control's pending layout sits: the queue and its index there (LayoutQueue
  /// checks both before it trusts them).
  const LayoutQueue* _layout_queue = nullptr;
  size_t _layout_slot = 0;
  /// The parent as a control (nullptr when the parent is not one).
  Control* parent_control() const;
  /// The parent when it is a container that places this control.
  Container* parent_container() const;
  /// The size anchors are measured against: the parent control's, else the canvas.
  Vec2 parent_anchor_size() const;
  /// Places the control as a container does: rectangle set directly, anchors kept.
  void _set_layout_rect(Rect2 r);
  /// Recomputes the rectangle from anchors and offsets (after the parent's size changed).
  void _update_from_anchors();

  // --- Custom drawing --------------------------------------------------------------------
  /// True when the control paints its own face: a `draw` connection, or a subclass that
  /// overrides this to say so (C++ cannot see whether _draw is overridden).
  virtual bool has_custom_draw() const { return draw.connection_count() > 0; }

  bool get_tween_prop(TweenProp prop, double out[4], int& n) const override;
  bool set_tween_prop(TweenProp prop, const double in[4], int n) override;
  void describe(NodeDescription& d) const override;

 protected:
  /// Called after the size changed, before `resized` (subclasses refresh cached geometry).
  virtual void _size_changed() {}
  /// Called when is_hovered() changed (before mouse_entered / mouse_exited).
  virtual void _hover_changed() {}
  /// Called when has_focus() changed (before focus_entered / focus_exited).
  virtual void _focus_changed() {}
  void _visibility_changed() override;
  void _children_changed() override;
  /// Like update_minimum_size, but measures the new combined minimum size at once: when it is
  /// the one measured before, nothing around the control is laid out again. Answers whether
  /// it changed (true too when there was nothing to compare with).
  bool _recheck_minimum_size();

 private:
  friend class GuiInput;
  friend class Container;
  void _on_enter();
  void _on_exit();
  void _apply_rect(Vec2 pos, Vec2 size);
  void _offsets_from_rect(Vec2 pos, Vec2 size);
  void _notify_parent_layout();
  const Theme* _theme_lookup_start() const;
  template <class T, class Get>
  const T* _theme_find(std::string_view name, std::string_view type, Get get) const;

  Vec2 pos_, size_;
  double anchor_[4] = {0, 0, 0, 0};
  double offset_[4] = {0, 0, 0, 0};
  GrowDirection grow_h_ = GrowDirection::End, grow_v_ = GrowDirection::End;
  double rotation_ = 0;
  Vec2 scale_{1, 1};
  Vec2 pivot_;
  Vec2 custom_min_;
  mutable Vec2 min_cache_;
  mutable bool min_valid_ = false;
  mutable uint64_t min_theme_gen_ = 0;
  int h_flags_ = SIZE_FILL, v_flags_ = SIZE_FILL;
  double ratio_ = 1.0;
  MouseFilter filter_ = MouseFilter::Stop;
  FocusMode focus_mode_ = FocusMode::None;
  bool hovered_ = false;
  std::string tooltip_;
  std::shared_ptr<Theme> theme_;
  std::string variation_;
  template <class T>
  using Overrides = std::map<std::string, T, std::less<>>;
  Overrides<Color> ov_colors_;
  Overrides<double> ov_constants_;
  Overrides<std::shared_ptr<Font>> ov_fonts_;
  Overrides<int> ov_font_sizes_;
  Overrides<std::shared_ptr<StyleBox>> ov_styles_;
  Overrides<std::shared_ptr<Texture>> ov_icons_;
};

}  // namespace eng
