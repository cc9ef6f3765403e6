/*
 * Converts colours between hex text, HSV, float channels and a packed 32-bit value. Hue is a
 * fraction of a full turn, so 0.5 is halfway round the wheel.
 */
#include "engine/Math.h"

#include <cctype>

namespace eng {

namespace {
int hexval(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}
}  // namespace

Color Color::hex(std::string_view s) {
  if (!s.empty() && s[0] == '#') s.remove_prefix(1);
  const Color bad{1, 0, 1, 1};
  // Every character is checked first, because the conversions below use hexval's result without
  // testing for -1.
  for (char ch : s)
    if (hexval(ch) < 0) return bad;
  auto byte = [&](size_t i) { return hexval(s[i]) * 16 + hexval(s[i + 1]); };
  if (s.size() == 3) {
    // Multiplying by 17 doubles a digit, so "f80" reads as "ff8800".
    return rgb8(hexval(s[0]) * 17, hexval(s[1]) * 17, hexval(s[2]) * 17);
  }
  if (s.size() == 6) return rgb8(byte(0), byte(2), byte(4));
  if (s.size() == 8) return rgb8(byte(0), byte(2), byte(4), byte(6));
  return bad;
}

Color Color::from_hsv(double h, double s, double v, double a) {
  // Wraps any hue into one turn: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  h = h - std::floor(h);
  double i = std::floor(h * 6.0);
  double f = h * 6.0 - i;
  double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  double r = 0, g = 0, b = 0;
  // Hue 0.25 at full s and v lands in sector 1 with f = 0.5, giving (0.5, 1, 0). The remainder
  // covers a tiny negative hue that rounds up to exactly 1.
  switch (static_cast<int>(i) % 6) {
    case 0:
      r = v;
      g = t;
      b = p;
      break;
    case 1:
      r = q;
      g = v;
      b = p;
      break;
    case 2:
      r = p;
      g = v;
      b = t;
      break;
    case 3:
      r = p;
      g = q;
      b = v;
      break;
    case 4:
      r = t;
      g = p;
      b = v;
      break;
    default:
      r = v;
      g = p;
      b = q;
      break;
  }
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
          static_cast<float>(a)};
}

double Color::v() const {
  return std::max({r, g, b});
}
double Color::s() const {
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  return mx > 0 ? (mx - mn) / mx : 0;
}
double Color::h() const {
  double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  double d = mx - mn;
  // Greys have no hue; returning 0 also avoids dividing by zero.
  if (d <= 0) return 0;
  double h;
  if (mx == r)
    h = (g - b) / d + (g < b ? 6 : 0);
  else if (mx == g)
    h = (b - r) / d + 2;
  else
    h = (r - g) / d + 4;
  return h / 6.0;
}

uint32_t Color::to_rgba32() const {
  // Clamping keeps each channel within 8 bits, so none spills into its neighbour. Opaque red packs
  // to 0xFF0000FF.
  Color c = clamped();
  auto q = [](float x) { return static_cast<uint32_t>(std::lround(x * 255.f)); };
  return (q(c.r) << 24) | (q(c.g) << 16) | (q(c.b) << 8) | q(c.a);
}

}  // namespace eng
