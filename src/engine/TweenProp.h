// The properties a tween can animate, by key: a tweener looks its property's name up once, when
// it is made, and every frame after that writes the property through its key (one switch, no
// string compares).
#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

/// A tweenable property ("position:x" is PositionX); Unknown for a name no node knows.
enum class TweenProp : uint8_t {
  Unknown,
  Position,
  PositionX,
  PositionY,
  Scale,
  ScaleX,
  ScaleY,
  Rotation,
  RotationDegrees,
  Size,
  SizeX,
  SizeY,
  PivotOffset,
  CustomMinimumSize,
  CustomMinimumSizeX,
  CustomMinimumSizeY,
  Modulate,
  ModulateR,
  ModulateG,
  ModulateB,
  ModulateA,
  SelfModulate,
  SelfModulateA,
  Color,
  Value,
};

/// The key of a property name ("modulate:a" -> ModulateA), Unknown when there is none.
TweenProp tween_prop_of(std::string_view name);

}  // namespace eng
