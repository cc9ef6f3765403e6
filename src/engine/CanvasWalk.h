// The one walk of the canvas that drawing and hit testing share, so what the pointer can hit is
// exactly what is drawn: the renderer collects its draw list with it and the GUI router its hit
// candidates.
//
// The walk visits every canvas item below a root in tree order (the sort by layer, z and that
// order is the caller's) with the item's canvas transform, accumulated modulate, clip rectangle
// and effective z. It skips, with their whole subtree:
//   - nodes queued for deletion and the node the caller asks to skip;
//   - hidden canvas items and hidden CanvasLayers;
//   - canvas items whose accumulated modulate alpha is at most HIDDEN_ALPHA (nothing of them
//     or their children shows).
// An item that is visited may still draw nothing of its own (a transparent colour, or a
// transparent self_modulate, which leaves the children showing): such an item still takes
// pointer events, so input blockers and full-screen catchers keep working. An item drawn under
// a clip rectangle is visited with that rectangle and is neither drawn nor hit outside it.
#pragma once
#include <algorithm>
#include <optional>

#include "engine/CanvasItem.h"

namespace eng {

/// One canvas item as the walk reaches it.
struct CanvasVisit {
  CanvasItem* item;
  /// The item's local px to canvas px.
  Transform2D xform;
  /// Product of the modulates from its canvas root down to it (self_modulate not included).
  Color modulate;
  /// Where the item and its children may show (nullopt: anywhere), in the walk's clip space:
  /// canvas px scaled by the walk's `clip_scale`. Includes the item's own rectangle when it
  /// clips its children.
  std::optional<Rect2> clip;
  /// CanvasLayer number (the main canvas is 0).
  int layer;
  /// Effective z-index, clamped to Z_MIN..Z_MAX.
  int z;
};

class CanvasWalk {
 public:
  /// An accumulated modulate alpha at or below this hides an item and its subtree.
  static constexpr float HIDDEN_ALPHA = 0.001f;
  /// Whether a colour of this alpha shows at all.
  static constexpr bool shows(float alpha) { return alpha > HIDDEN_ALPHA; }

  /// Walks the canvas below `root`: `enter(const CanvasVisit&)` before an item's children,
  /// `leave(const CanvasVisit&)` after them. Clip rectangles are scaled by `clip_scale`
  /// (the renderer clips in output px). `skip` (may be null) is left out with its subtree.
  template <class Enter, class Leave>
  static void walk(Node* root, Vec2 clip_scale, const Node* skip, Enter&& enter, Leave&& leave) {
    Ctx<Enter, Leave> ctx{clip_scale, skip, enter, leave};
    ctx.node(root, 0, Transform2D{}, Transform2D{}, Color{}, std::nullopt, false, 0);
  }

 private:
  template <class Enter, class Leave>
  struct Ctx {
    Vec2 scale;
    const Node* skip;
    Enter& enter;
    Leave& leave;

    void node(Node* n, int layer, const Transform2D& base, const Transform2D& parent_xf,
              const Color& parent_mod, std::optional<Rect2> clip, bool parent_is_canvas,
              int parent_z) {
      if (n->is_queued_for_deletion() || n == skip) return;
      if (auto* cl = node_cast<CanvasLayer>(n)) {
        if (!cl->visible()) return;
        Transform2D lx = cl->transform();
        for (auto& c : cl->children())
          node(c.get(), cl->layer(), lx, lx, Color{}, std::nullopt, false, 0);
        return;
      }
      auto* ci = node_cast<CanvasItem>(n);
      if (!ci) {
        for (auto& c : n->children())
          node(c.get(), layer, base, base, Color{}, std::nullopt, false, 0);
        return;
      }
      if (!ci->visible()) return;
      Color mod = (parent_is_canvas ? parent_mod : Color{}) * ci->modulate();
      if (!shows(mod.a)) return;  // nothing of it or its children shows
      CanvasVisit v{
          ci,
          ci->compose_with_parent(parent_is_canvas ? parent_xf : base, ci->local_transform()),
          mod,
          clip,
          layer,
          0};
      int z =
          ci->z_as_relative() ? (parent_is_canvas ? parent_z : 0) + ci->z_index() : ci->z_index();
      v.z = std::clamp(z, Z_MIN, Z_MAX);
      if (ci->clip_children()) {
        if (auto lr = ci->clip_rect_local()) {
          Rect2 b = v.xform.xform_rect(*lr);
          Rect2 r{b.position.x * scale.x, b.position.y * scale.y, b.size.x * scale.x,
                  b.size.y * scale.y};
          v.clip = v.clip ? v.clip->intersection(r) : r;
        }
      }
      enter(v);
      for (auto& c : ci->children()) node(c.get(), layer, base, v.xform, mod, v.clip, true, v.z);
      leave(v);
    }
  };
};

}  // namespace eng
