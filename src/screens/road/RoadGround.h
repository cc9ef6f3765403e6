// The ground of the Story Road in one drawing layer: every level's row in its (blended) biome
// colour with its small details, painted level 1 upward in a single pass, then the dotted trail
// between the nodes. The draw commands are recorded once and kept; nothing is baked into one
// huge texture.
#pragma once
#include <optional>

#include "engine/Control.h"
#include "screens/road/RoadScenery.h"

namespace road {

/// Centre of row l's lava lake, when the row has one (volcanic rows at section positions 2..7,
/// chance 0.55 from the row's own generator).
std::optional<eng::Vec2> lava_lake(const BiomeStrip& strip, int64_t l, double vw);

class RoadGround : public eng::Control {
 public:
  RoadGround(const BiomeStrip& strip, double vw);
  const char* kind() const override { return "RoadGround"; }
  void _draw() override;

 private:
  void _details(int64_t l, double top, eng::Color row);
  void _trail();
  const BiomeStrip& strip_;
  double vw_;
};

}  // namespace road
