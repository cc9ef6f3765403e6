// Strict number parsing for command-line flags and runner scripts: the whole text must be the
// number (no spaces, no trailing junk), and a value outside the type's range is an error, never a
// wrap-around.
#pragma once
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace eng {

/// A whole number in int64 range; false for anything else.
inline bool parse_int(const std::string& s, int64_t& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno || *end) return false;
  out = v;
  return true;
}

/// A whole number within [lo, hi]; false for anything else (checked before any narrowing).
inline bool parse_int_in(const std::string& s, int64_t lo, int64_t hi, int64_t& out) {
  int64_t v = 0;
  if (!parse_int(s, v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

/// A finite real number; false for anything else.
inline bool parse_real(const std::string& s, double& out) {
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (errno || *end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace eng
