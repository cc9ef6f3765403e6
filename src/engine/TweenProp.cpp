/*
 * Resolves a property name to its enum key by scanning a constant table and comparing whole
 * strings.
 */
#include "engine/TweenProp.h"

namespace eng {

TweenProp tween_prop_of(std::string_view name) {
  struct Entry {
    std::string_view name;
    TweenProp prop;
  };
  // A name resolves only through a row here, so a new enumerator stays unreachable by name until
  // it gets one. Component rows are partial: "self_modulate:a" has a row, but "self_modulate:r"
  // and "pivot_offset:x" give Unknown.
  static constexpr Entry NAMES[] = {
      {"position", TweenProp::Position},
      {"position:x", TweenProp::PositionX},
      {"position:y", TweenProp::PositionY},
      {"scale", TweenProp::Scale},
      {"scale:x", TweenProp::ScaleX},
      {"scale:y", TweenProp::ScaleY},
      {"rotation", TweenProp::Rotation},
      {"rotation_degrees", TweenProp::RotationDegrees},
      {"size", TweenProp::Size},
      {"size:x", TweenProp::SizeX},
      {"size:y", TweenProp::SizeY},
      {"pivot_offset", TweenProp::PivotOffset},
      {"custom_minimum_size", TweenProp::CustomMinimumSize},
      {"custom_minimum_size:x", TweenProp::CustomMinimumSizeX},
      {"custom_minimum_size:y", TweenProp::CustomMinimumSizeY},
      {"modulate", TweenProp::Modulate},
      {"modulate:r", TweenProp::ModulateR},
      {"modulate:g", TweenProp::ModulateG},
      {"modulate:b", TweenProp::ModulateB},
      {"modulate:a", TweenProp::ModulateA},
      {"self_modulate", TweenProp::SelfModulate},
      {"self_modulate:a", TweenProp::SelfModulateA},
      {"color", TweenProp::Color},
      {"value", TweenProp::Value},
  };
  // The match is exact and case-sensitive, so "position:x" passes over the "position" row and row
  // order does not matter while names are unique.
  for (const Entry& e : NAMES)
    if (e.name == name) return e.prop;
  return TweenProp::Unknown;
}

}  // namespace eng
