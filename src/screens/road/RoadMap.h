// The canvas of the Story Road: levels 1 to the checkpoint + 100, bottom layer first the ground
// of every row with the trail, the props, the lava embers, the ambient effects and the level
// nodes. Everything is built at once when the map is made (the animated embers and effects as it
// enters the tree); one updater node rocks the props and pulses the boss and current nodes.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "screens/road/RoadScenery.h"

class Game;

namespace road {

class LevelNode;
class SwayDriver;

class RoadMap : public eng::Control {
 public:
  /// Builds the map for the singleton's checkpoint on a view `vw` px wide; the props come from
  /// `cache` (which must outlive the map).
  RoadMap(const Game& g, double vw, PropCache& cache);
  ~RoadMap() override;
  const char* kind() const override { return "RoadMap"; }
  /// The embers and ambient effects animate with the tree's tweens: they are added the first
  /// time the map enters a tree.
  void _enter_tree() override;

  int64_t checkpoint() const { return cp_; }
  int64_t count() const { return strip_->count(); }
  double view_width() const { return vw_; }
  const BiomeStrip& strip() const { return *strip_; }
  const Scenery& scenery() const { return scenery_; }
  /// The node of level l (nullptr outside 1..count).
  LevelNode* node(int64_t l) const;
  /// The updater of sway and pulses.
  SwayDriver* driver() const;
  /// Count of lava lakes (each has four embers).
  int lava_lakes() const { return lakes_; }

 private:
  void _build_props();
  void _build_fx();
  void _build_nodes(const Game& g);
  int64_t cp_;
  double vw_;
  std::unique_ptr<BiomeStrip> strip_;
  Scenery scenery_;
  eng::NodeRef driver_;
  eng::NodeRef nodes_;
  eng::NodeRef props_;
  bool fx_built_ = false;
  int lakes_ = 0;
};

}  // namespace road
