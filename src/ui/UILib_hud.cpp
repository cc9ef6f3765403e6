// HUD read-outs: number formats (the pills, pop-ups and toasts follow below).
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/UILib.h"

namespace {

// `units` scaled by 10^decimals, written with that many decimals ("123", 2 -> "1.23").
std::string fixed_units(uint64_t units, int decimals) {
  std::string s = std::to_string(units);
  if (decimals == 0) return s;
  while (static_cast<int>(s.size()) <= decimals) s.insert(s.begin(), '0');
  s.insert(s.end() - decimals, '.');
  return s;
}

// Removes `tail` right before the unit letter at the end of `s`.
bool strip_before_unit(std::string& s, std::string_view tail) {
  if (s.size() < tail.size() + 1) return false;
  size_t at = s.size() - 1 - tail.size();
  if (std::string_view(s).substr(at, tail.size()) != tail) return false;
  s.erase(at, tail.size());
  return true;
}

}  // namespace

std::string UILib::num_txt(int64_t n) {
  // Work on the magnitude as unsigned so the most negative value has a magnitude too.
  uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  std::string digits = std::to_string(a);
  std::string out;
  int lead = static_cast<int>(digits.size() % 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return n < 0 ? "-" + out : out;
}

std::string UILib::amt_txt(int64_t n) {
  uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (a < 10'000) return num_txt(n);
  // Every rounding is decimal and half away from zero, done in whole numbers so that 10,050
  // reads 10.1k (a binary real would hold 10.0499... and print 10.0k).
  auto units = [a](uint64_t step) { return (a + step / 2) / step; };
  std::string s;
  if (a < 100'000) {
    s = fixed_units(units(100), 1) + "k";
  } else if (a < 1'000'000) {
    s = fixed_units(units(1'000), 0) + "k";
  } else if (a < 10'000'000) {
    s = fixed_units(units(10'000), 2) + "M";
  } else if (a < 100'000'000) {
    s = fixed_units(units(100'000), 1) + "M";
  } else if (a < 1'000'000'000) {
    s = fixed_units(units(1'000'000), 0) + "M";
  } else {
    s = fixed_units(units(10'000'000), 2) + "B";
  }
  switch (s.back()) {
    case 'k':
      strip_before_unit(s, ".0");
      break;
    case 'M':
      if (!strip_before_unit(s, ".00")) strip_before_unit(s, ".0");
      break;
    default:
      strip_before_unit(s, ".00");
      break;
  }
  return n < 0 ? "-" + s : s;
}

int UILib::pct_of(double value, double maxv) {
  if (!(maxv > 0)) return 100;
  double p = value / maxv * 100.0;
  if (std::isnan(p)) return 0;
  // Clamping first gives the same answer as rounding first, and keeps llround in range.
  return static_cast<int>(round_half_away(std::clamp(p, 0.0, 100.0)));
}

std::string UILib::pct_txt(double value, double maxv) {
  return std::to_string(pct_of(value, maxv)) + "%";
}
