/*
 * Puts a dim and its centring box on the window root and marks the dim with a tag, by which close
 * finds it again.
 */
#include "ui/RootOverlay.h"

#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/SceneTree.h"
#include "ui/UILib.h"

namespace {
constexpr const char* TAG = "root_overlay";
}

eng::CenterContainer* RootOverlay::open(eng::Node* owner, const std::string& name, double alpha) {
  if (!UILib::_alive(owner)) return nullptr;
  auto* dim = owner->tree()->root()->add<eng::ColorRect>(
      name, eng::Color{0, 0, 0, static_cast<float>(alpha)});
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::Stop);
  dim->set_meta(TAG, true);
  // The dim hangs under the root, not the owner, so the owner's exit must free it; ref is empty if
  // it went earlier.
  owner->tree_exiting.connect(
      [ref = eng::NodeRef(dim)] {
        if (eng::Node* d = ref.get()) d->queue_free();
      },
      dim);
  auto* center = dim->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  return center;
}

void RootOverlay::close(eng::Node* inside) {
  // Starts at the given node itself, so the dim works as well.
  for (eng::Node* n = inside; n; n = n->parent())
    if (UILib::has_tag(n, TAG)) {
      n->queue_free();
      return;
    }
}
