// Surface properties of a body: how bouncy and how grippy it is, and the one rule that mixes two
// materials where two bodies touch.
//
// Materials are shared objects: every body that holds the same PhysicsMaterial sees a change to
// it on its very next physics step, contacts already touching included (the mix is taken afresh
// for every contact on every step).
#pragma once
#include <memory>

namespace eng {

/// Bounce and friction of a surface. A body without a material of its own uses the defaults.
struct PhysicsMaterial {
  /// Friction used where no material says otherwise. With the "smaller wins" mix below, 1.0
  /// means "the other surface decides".
  static constexpr double DEFAULT_FRICTION = 1.0;
  /// Bounce used where no material says otherwise: none, so the other surface decides.
  static constexpr double DEFAULT_BOUNCE = 0.0;

  /// Restitution, 0 (dead) to 1 (elastic). Two bounces add up (see mix_materials).
  double bounce = DEFAULT_BOUNCE;
  /// Coulomb friction coefficient, 0 (ice) and up.
  double friction = DEFAULT_FRICTION;
  /// A rough surface imposes its friction: the larger of the two frictions is used.
  bool rough = false;
  /// An absorbent surface takes bounce away: its bounce is subtracted instead of added.
  bool absorbent = false;

  /// A shared material with the given bounce (0..1) and friction.
  static std::shared_ptr<PhysicsMaterial> make(double bounce, double friction = DEFAULT_FRICTION);
};

/// What two touching surfaces give together.
struct MixedMaterial {
  /// Restitution of the contact, 0..1.
  double bounce = 0;
  /// Friction coefficient of the contact, 0 and up.
  double friction = 0;
};

/// The mixing rule, applied to every contact on every step. nullptr stands for the defaults.
/// bounce = clamp(b1 + b2, 0, 1), where an absorbent material counts as minus its bounce;
/// friction = the smaller of the two, or the larger when either is rough.
MixedMaterial mix_materials(const PhysicsMaterial* a, const PhysicsMaterial* b);

}  // namespace eng
