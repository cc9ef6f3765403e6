// Floating text: the stamp table, the icon its words choose, and the floater itself.
#include <algorithm>
#include <memory>

#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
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

/// A floater that started moments ago: where it started on the canvas.
struct RecentFloater {
  eng::NodeRef node;
  eng::Rect2 rect;
  uint64_t ms = 0;
};

/// Floaters started within this many ms count as starting "together".
constexpr uint64_t TOGETHER_MS = 900;
/// Gap kept between the canvas edges and a floater (and its 1.14 pop), px.
constexpr double EDGE_PAD = 8.0;

std::vector<RecentFloater>& recent_floaters() {
  static std::vector<RecentFloater> list;
  return list;
}

/// Where a floater of `size` (parent units) asked for at `pos` really starts: stepped aside
/// below (or above) floaters that started over the same spot moments ago, then kept inside the
/// canvas for its whole rise of `rise` px (`left_out`: how far its icon reaches out on the
/// left). Answers the position in parent units.
eng::Vec2 place_floater(eng::Node* parent, eng::Node* holder, eng::Vec2 pos, eng::Vec2 size,
                        double rise, double left_out) {
  auto* ci = dynamic_cast<eng::CanvasItem*>(parent);
  const eng::Transform2D xf = ci ? ci->global_transform() : eng::Transform2D{};
  const eng::Vec2 canvas = parent->tree() ? parent->tree()->canvas_size() : eng::Vec2{1080, 1920};
  const eng::Vec2 gs{xf.basis_xform({size.x, 0}).length(), xf.basis_xform({0, size.y}).length()};
  const double grise = xf.basis_xform({0, rise}).length();
  const double pad = EDGE_PAD + 0.07 * std::max(gs.x, gs.y);
  const double min_y = pad + grise, max_y = std::max(min_y, canvas.y - gs.y - pad);
  const double min_x = pad + xf.basis_xform({left_out, 0}).length(),
               max_x = std::max(min_x, canvas.x - gs.x - pad);
  auto clamp_in = [&](eng::Vec2 p) {
    return eng::Vec2{std::clamp(p.x, min_x, max_x), std::clamp(p.y, min_y, max_y)};
  };

  const uint64_t now = eng::clock().msec();
  auto& list = recent_floaters();
  std::erase_if(list, [&](const RecentFloater& r) {
    eng::Node* n = r.node.get();
    return !n || n->is_queued_for_deletion() || now < r.ms || now - r.ms > TOGETHER_MS;
  });
  auto taken = [&](eng::Vec2 p) {
    const eng::Rect2 me{p, gs};
    return std::any_of(list.begin(), list.end(),
                       [&](const RecentFloater& r) { return r.rect.intersects(me); });
  };
  const eng::Vec2 start = clamp_in(xf.xform(pos));
  eng::Vec2 g = start;
  // Step down a line at a time; when the canvas ends first, step up from the start instead.
  const double step = gs.y + 4.0;
  for (int k = 1; k <= 8 && taken(g); ++k) {
    const eng::Vec2 down = clamp_in(start + eng::Vec2{0, step * k});
    const eng::Vec2 up = clamp_in(start - eng::Vec2{0, step * k});
    if (!taken(down) && down.y > g.y - 0.5 && start.y + step * k <= max_y) {
      g = down;
    } else if (!taken(up)) {
      g = up;
    } else {
      g = down;
    }
  }
  list.push_back({eng::NodeRef(holder), eng::Rect2{g, gs}, now});
  return xf.inverse().xform(g);
}

bool has_any(const std::string& s, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return s.find(w) != std::string::npos; });
}

}  // namespace

UILib::FloatIcon UILib::_float_icon_kind(std::string_view text) {
  // Only ASCII letters are folded: every word the rule looks for is ASCII, and multi-byte
  // UTF-8 sequences must pass through untouched.
  const std::string up = upper(std::string(text));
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

void UILib::float_text(eng::Node* parent, eng::Vec2 pos, const std::string& text, eng::Color color,
                       int size_px) {
  if (!_alive(parent)) return;
  const Stamped msg = _apply_stamp(text, size_px);
  const bool big = msg.size >= 44;
  const int fs = std::max(msg.size + 3, 29);

  auto* holder = parent->add<eng::Control>("Floater");
  holder->set_mouse_filter(eng::MouseFilter::Ignore);
  holder->set_z_index(50);
  // The label gets its whole look before it joins the tree, so its text is shaped once (on
  // entering), not once in the standard font and again in the stamp's.
  std::unique_ptr<eng::Label> made = outline_label(msg.text, fs, color);
  made->set_mouse_filter(eng::MouseFilter::Ignore);
  int outline = fat_outline(fs) + 3;
  if (msg.stamped) {
    if (auto body = bubbly_font()) made->add_theme_font_override("font", body);
    outline = fat_outline(fs) + 7;
  }
  made->set_outline(outline, INK);
  auto* label = put(holder, std::move(made));
  eng::Control::flush_layout(label->tree());
  const eng::Vec2 lsz = label->get_combined_minimum_size();
  label->set_position({0, 0});
  label->set_size(lsz);
  const double rise = msg.size >= 44 ? 110 : 74;
  eng::TextureRef icon_tex = _float_icon(msg.text);
  pos = place_floater(parent, holder, pos, lsz, rise, icon_tex ? 0.62 * 1.45 * fs : 0.0);
  holder->set_position(pos);
  holder->set_size(lsz);

  if (eng::TextureRef tex = icon_tex) {
    const double side = 1.45 * fs;
    auto* icon = holder->add<eng::TextureRect>("Icon");
    icon->set_texture(tex);
    icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
    icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    icon->set_mouse_filter(eng::MouseFilter::Ignore);
    icon->set_size({side, side});
    icon->set_position({-0.62 * side, (lsz.y - side) / 2});
    icon->set_pivot_offset({side / 2, side / 2});
    icon->set_rotation(-0.17);
    icon->set_z_index(1);  // over the front of the first letter
  }

  holder->set_pivot_offset({lsz.x / 2, lsz.y / 2});
  holder->set_scale({0.28, 0.28});
  eng::SceneTree* tree = parent->tree();
  auto pop = tree->create_tween(holder);
  pop->tween_property(holder, "scale", eng::Vec2{1.14, 1.14}, 0.15)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  pop->tween_property(holder, "scale", eng::Vec2{1, 1}, 0.10).trans(eng::Trans::Sine);

  const double rise_s = big ? 1.15 : 0.85, fade_at = big ? 0.75 : 0.28;
  auto drift = tree->create_tween(holder);
  drift->set_parallel(true);
  drift->tween_property(holder, "position:y", pos.y - rise, rise_s);
  drift->tween_property(holder, "modulate:a", 0.0, 0.8).delay(fade_at);
  drift->chain().tween_callback([ref = eng::NodeRef(holder)] {
    if (eng::Node* h = ref.get()) h->queue_free();
  });
}
