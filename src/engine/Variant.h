// A small tagged value for node tags (metadata) and loosely typed records.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace eng {

/// Nil, bool, 64-bit integer, real or string. Used for node tags and dumps; game records are
/// typed structs.
struct Variant {
  std::variant<std::monostate, bool, int64_t, double, std::string> v;
  Variant() = default;
  Variant(bool b) : v(b) {}
  Variant(int i) : v(static_cast<int64_t>(i)) {}
  Variant(int64_t i) : v(i) {}
  Variant(double d) : v(d) {}
  Variant(const char* s) : v(std::string(s)) {}
  Variant(std::string s) : v(std::move(s)) {}
  bool is_nil() const { return v.index() == 0; }
  /// Truthiness: nil, false, 0, 0.0 and "" are false.
  bool truthy() const;
  int64_t as_int(int64_t def = 0) const;
  double as_real(double def = 0) const;
  std::string as_string() const;
  bool operator==(const Variant& o) const { return v == o.v; }
};

}  // namespace eng
