// The soft halos of the Dinner's dots, drawn by one node. Each halo holds still for its own
// pause, dims over 0.8 s and brightens back over 0.8 s, forever; the beat is read from the
// clock when the node draws, so an idle dot costs no work between frames. A halo is tinted by
// its dot's own colour, so a sleeping (faded) dot's halo fades with it.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace board {

class DotHalos : public eng::Node2D {
 public:
  struct Halo {
    eng::NodeRef dot;  ///< a sibling of this node; the halo sits on its position
    double hold;       ///< seconds the halo rests between beats
  };
  /// Halo size as a fraction of the texture's own size.
  static constexpr double SCALE = 0.26;

  explicit DotHalos(std::string name = "Halos", std::shared_ptr<eng::Texture> tex = nullptr)
      : Node2D(std::move(name)), texture_(std::move(tex)) {}
  const char* kind() const override { return "DotHalos"; }

  /// Starts every beat at `t0` seconds of the clock.
  void set_start(double t0) { t0_ = t0; }
  void add(eng::Node2D* dot, double hold);
  const std::vector<Halo>& halos() const { return halos_; }

  /// A halo's alpha `t` seconds after the start: 0.5 while the first pause lasts, then
  /// 0.5 -> 0.2 -> 0.6 in sine steps of 0.8 s; every later beat rests at 0.6.
  static double alpha_at(double t, double hold);
  /// Seconds of the clock now (unscaled).
  static double now();

  void _draw() override;
  /// Whether any halo's place or colour moved since the last recording (the screen queues a
  /// redraw every frame; between beats nothing is recorded again).
  bool _look_changed() override;

 private:
  // One halo as drawn: its dot's position and its colour with the beat's alpha.
  struct Look {
    eng::Vec2 at;
    eng::Color tint;
    bool operator==(const Look&) const = default;
  };
  /// The halos' looks now (hidden and gone dots, and faded-out halos, left out).
  void _looks(std::vector<Look>& out) const;

  std::vector<Look> drawn_;  // the looks of the last recording
  std::vector<Look> scratch_;
  std::shared_ptr<eng::Texture> texture_;
  std::vector<Halo> halos_;
  double t0_ = 0.0;
};

}  // namespace board
