// The moving parts of the Story Road: the one per-frame updater that rocks every swaying prop
// (one node for the whole road rather than a looping animation per prop), the lava embers and
// the ambient effect of each section (sun, rain cloud, storm cloud with lightning, snowfall,
// bat). Every node here is added to the map canvas and dies with it.
#pragma once
#include <functional>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Control.h"
#include "engine/Handle.h"
#include "screens/road/RoadScenery.h"

namespace road {

/// A Node2D that draws itself with a painter function.
class Painted : public eng::Node2D {
 public:
  using Painter = std::function<void(eng::CanvasItem&)>;
  Painted(std::string name, Painter p) : eng::Node2D(std::move(name)), paint_(std::move(p)) {}
  const char* kind() const override { return "RoadPainted"; }
  void _draw() override {
    if (paint_) paint_(*this);
  }

 private:
  Painter paint_;
};

/// Rocks every registered prop about its base (wait, lean to +a, lean to -a, for ever) and
/// pulses the boss and current nodes (scale to a peak and back, sine in-out, for ever).
class SwayDriver : public eng::Node {
 public:
  SwayDriver() : eng::Node("Sway") { set_process(true); }
  const char* kind() const override { return "RoadSway"; }
  /// Registers a prop with its own amplitude (radians), wait and the two leg times (seconds).
  void add(eng::Node2D* prop, double a, double w, double t1, double t2);
  size_t count() const { return items_.size(); }
  /// Registers a control that pulses to `peak` and back, `half` seconds each way.
  void add_pulse(eng::Control* c, double peak, double half);
  size_t pulse_count() const { return pulses_.size(); }
  /// The scale at time t of a pulse to `peak` and back, `half` seconds each way.
  static double pulse_at(double t, double peak, double half);
  void _process(double delta) override;
  /// The lean (radians) at time t into a loop of wait w, rise t1 to +a, fall t2 to -a.
  static double lean_at(double t, double a, double w, double t1, double t2);

 private:
  struct Item {
    eng::NodeRef node;
    double a, w, t1, t2;
  };
  struct Pulse {
    eng::NodeRef node;
    double peak, half;
  };
  std::vector<Item> items_;
  std::vector<Pulse> pulses_;
  double t_ = 0;
};

/// Four embers rising over a lava lake centred at `centre`.
void add_lava_particles(eng::Node* map, eng::Vec2 centre);
/// The animated node of one ambient effect.
void add_effect(eng::Node* map, const Effect& e);

}  // namespace road
