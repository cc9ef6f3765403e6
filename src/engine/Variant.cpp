/*
 * Converts the tagged value by switching on the variant's index, so the case numbers must follow
 * the order of alternatives in v: 1 bool, 2 int64_t, 3 double, 4 string.
 */
#include "engine/Variant.h"

#include <cmath>

namespace eng {

bool Variant::truthy() const {
  switch (v.index()) {
    case 1:
      return std::get<bool>(v);
    case 2:
      return std::get<int64_t>(v) != 0;
    case 3:
      return std::get<double>(v) != 0.0;
    case 4:
      // Only emptiness counts, so the strings "0" and "false" are truthy.
      return !std::get<std::string>(v).empty();
    default:
      return false;
  }
}

int64_t Variant::as_int(int64_t def) const {
  switch (v.index()) {
    case 1:
      return std::get<bool>(v) ? 1 : 0;
    case 2:
      return std::get<int64_t>(v);
    case 3: {
      double d = std::get<double>(v);
      // The cast drops the fraction (-2.7 gives -2); NaN and infinities have no integer value and
      // give def.
      return std::isfinite(d) ? static_cast<int64_t>(d) : def;
    }
    default:
      return def;
  }
}

double Variant::as_real(double def) const {
  switch (v.index()) {
    case 1:
      return std::get<bool>(v) ? 1.0 : 0.0;
    case 2:
      return static_cast<double>(std::get<int64_t>(v));
    case 3:
      return std::get<double>(v);
    // Strings are not parsed: "42" gives def, as nil does.
    default:
      return def;
  }
}

std::string Variant::as_string() const {
  switch (v.index()) {
    case 1:
      return std::get<bool>(v) ? "true" : "false";
    case 2:
      return std::to_string(std::get<int64_t>(v));
    case 3:
      // Prints six decimals, so 0.5 becomes "0.500000".
      return std::to_string(std::get<double>(v));
    case 4:
      return std::get<std::string>(v);
    default:
      return "";
  }
}

}  // namespace eng
