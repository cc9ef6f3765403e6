// Floating text: the stamp table, the icon its words choose, and the floater itself.
#include <algorithm>
#include <cctype>

#include "ui/UILib.h"

const std::array<UILib::Stamp, 27> UILib::STAMPS = {{
    {"Restaurant is FULL", "FULL", 40},
    {"Board is packed", "FULL", 40},
    {"meh...", "MEH", 36},
    {"HAPPY!", "YAY", 42},
    {"Comfy!", "AHH", 36},
    {"Refreshing!", "BRR", 36},
    {"Pleased!", "YUM", 38},
    {"Stuffed", "MAX", 40},
    {"LOVES IT!", "\u2665!", 42},
    {"BELOVED DISH!", "\u2665\u00d72", 40},
    {"LOVED DISH!", "\u2665\u00d72", 40},
    {"FAVORITE!", "\u2665\u00d73", 40},
    {"HOLO CRIT!", "CRIT", 42},
    {"CRIT!", "CRIT", 42},
    {"TIPPING!", "TIP$", 38},
    {"Too close to another table!", "\u2715", 44},
    {"Rotated!", "\u21bb", 44},
    {"no effect!", "ZZZ", 34},
    {"SPICE BURN!", "HOT!", 42},
    {"GRABBED!", "GRAB", 40},
    {"FROZEN SOLID!", "ICE!", 40},
    {"Can't afford!", "$\u2715", 40},
    {"BROKEN", "FIX!", 38},
    {"GOLD RUSH", "$$$", 42},
    {"RAVE REVIEW!", "REP+", 38},
    {"MASTERCLASS", "XP+", 38},
    {"FULL HOUSE", "\u2665\u2665", 42},
}};

UILib::Stamped UILib::_apply_stamp(std::string_view text, int size) {
  for (const Stamp& s : STAMPS) {
    if (text.starts_with(s.prefix)) return {std::string(s.word), std::max(size, s.min_size), true};
  }
  return {std::string(text), size, false};
}

namespace {

std::string upper_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool has_any(const std::string& s, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return s.find(w) != std::string::npos; });
}

}  // namespace

UILib::FloatIcon UILib::_float_icon_kind(std::string_view text) {
  // Only ASCII letters are folded: every word the rule looks for is ASCII, and multi-byte
  // UTF-8 sequences must pass through untouched.
  const std::string up = upper_ascii(text);
  if (has_any(up, {"EXHAUST", "BROKE"}) || up.starts_with("MEH")) return FloatIcon::Face;
  if (has_any(up, {"GEM"})) return FloatIcon::Gem;
  if (has_any(up, {"GOLD", "+1G", "G!", "G TIP", "G)"})) return FloatIcon::Coin;
  if (has_any(up, {"BUMPER", "COMBO", "CENTRE", "CRIT"}) && _resource_exists(STAR_ICON))
    return FloatIcon::Star;
  if (has_any(up, {"XP", "LEVEL"}) && _resource_exists(FLAG_ICON)) return FloatIcon::Flag;
  return FloatIcon::None;
}

eng::TextureRef UILib::_float_icon(std::string_view text) {
  switch (_float_icon_kind(text)) {
    case FloatIcon::Face:
      return face_xeyes_tex();
    case FloatIcon::Gem:
      return ui_tex(IC_GEM);
    case FloatIcon::Coin:
      return ui_tex(IC_COIN);
    case FloatIcon::Star:
      return _load_resource(STAR_ICON);
    case FloatIcon::Flag:
      return _load_resource(FLAG_ICON);
    case FloatIcon::None:
      break;
  }
  return nullptr;
}
