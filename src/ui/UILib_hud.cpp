// HUD read-outs: the pills and the hex badge, number formats, the pop text, sparkles and the
// achievement toast.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/BoxContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// `units` scaled by 10^decimals, written with that many decimals ("123", 2 -> "1.23").
std::string fixed_units(uint64_t units, int decimals) {
  // Padding with zeros until there is one digit more than the decimals guarantees a digit before
  // the point: 7 with 2 decimals becomes "007" and then "0.07". Zero decimals return early, or a
  // bare point would be left at the end.
  std::string s = std::to_string(units);
  if (decimals == 0) return s;
  while (static_cast<int>(s.size()) <= decimals) s.insert(s.begin(), '0');
  s.insert(s.end() - decimals, '.');
  return s;
}

// Removes `tail` right before the unit letter at the end of `s`.
bool strip_before_unit(std::string& s, std::string_view tail) {
  // The length check keeps the unsigned subtraction below from wrapping on a short string. For
  // "10.0k" and ".0" the tail is found at index 2 and the result is "10k".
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
  // lead is the size of the incomplete first group. For 1234567 it is 1, so commas go in before
  // indexes 1 and 4, giving "1,234,567". When it is 0, the i > 0 test stops a comma from opening
  // the number.
  int lead = static_cast<int>(digits.size() % 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return n < 0 ? "-" + out : out;
}

// Amounts below 10,000 are written out exactly. Larger ones are cut to about three digits and a
// unit letter, and decimals that are all zero are then dropped. The sign is put back last, so
// negative amounts round the same way as positive ones.
std::string UILib::amt_txt(int64_t n) {
  uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (a < 10'000) return num_txt(n);
  // Every rounding is decimal and half away from zero, done in whole numbers so that 10,050
  // reads 10.1k (a binary real would hold 10.0499... and print 10.0k).
  auto units = [a](uint64_t step) { return (a + step / 2) / step; };
  std::string s;
  if (a < 100'000) {
    // The step is one unit of the last digit shown. 12,345 in hundreds is (12,345 + 50) / 100 =
    // 123, written with one decimal as "12.3k".
    s = fixed_units(units(100), 1) + "k";
  } else if (a < 1'000'000) {
    s = fixed_units(units(1'000), 0) + "k";
  } else if (a < 10'000'000) {
    // Two decimals of a million are steps of 10,000: 1,234,567 becomes 123 and reads "1.23M". An
    // amount that rounds up to the next band still reads well, as 9,996,000 gives "10.00M" and
    // then "10M".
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
      // Millions come with two, one or no decimals, so the longer tail is tried first. "5.00M"
      // becomes "5M" and "25.0M" becomes "25M", while "1.50M" matches neither and keeps its zero.
      if (!strip_before_unit(s, ".00")) strip_before_unit(s, ".0");
      break;
    default:
      strip_before_unit(s, ".00");
      break;
  }
  return n < 0 ? "-" + s : s;
}

int UILib::pct_of(double value, double maxv) {
  // Written as a negated test so that a NaN maximum is caught along with zero and negative ones.
  // All of them count as full.
  if (!(maxv > 0)) return 100;
  double p = value / maxv * 100.0;
  // NaN has to be handled before the clamp, which lets it through, and converting it to an int
  // would be undefined. An infinite quotient needs no such care, as the clamp brings it to 0 or
  // 100.
  if (std::isnan(p)) return 0;
  // Clamping first gives the same answer as rounding first, and keeps llround in range.
  return static_cast<int>(round_half_away(std::clamp(p, 0.0, 100.0)));
}

std::string UILib::pct_txt(double value, double maxv) {
  return std::to_string(pct_of(value, maxv)) + "%";
}

// ---- Widgets ------------------------------------------------------------------------------

namespace {

// Three concentric hexagons with a corner pointing up: the ink rim, the colour, the lit face.
class HexBadge : public eng::Control {
 public:
  explicit HexBadge(Color col) : Control("Hex"), col_(col) {}
  bool has_custom_draw() const override { return true; }

 protected:
  void _draw() override {
    const Vec2 c = size() * 0.5;
    // The smaller side decides the radius, so the hexagon stays regular and inside the control
    // even when the layout stretches it.
    const double r = std::min(size().x, size().y) / 2;
    auto hexagon = [&](double radius, Color fill) {
      // Below 10 px the inner radii reach zero or less. Those layers are skipped, because a
      // negative radius would draw a flipped hexagon.
      if (radius <= 0) return;
      std::vector<Vec2> pts;
      for (int i = 0; i < 6; ++i) {
        double a = eng::deg_to_rad(-90.0 + 60.0 * i);
        pts.push_back(c + Vec2::from_angle(a) * radius);
      }
      draw_convex_polygon_aa(pts, fill);
    };
    // Painted from the outside in, each layer covering the middle of the one before. At 64 px the
    // radii are 32, 27 and about 23.2, which leaves a 5 px ink rim.
    hexagon(r, UILib::INK);
    hexagon(r - 5, col_);
    hexagon(0.86 * (r - 5), UILib::lightened(col_, 0.28));
  }
  // The corners are worked out from size() while drawing, so a new size needs a new drawing.
  void _size_changed() override { queue_redraw(); }

 private:
  Color col_;
};

std::shared_ptr<eng::StyleBoxFlat> bar_fill(Color c, int radius) {
  auto s = std::make_shared<eng::StyleBoxFlat>(c);
  s->set_corner_radius_all(radius);
  return s;
}

void fill_parent(eng::Control* c) {
  c->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
}

}  // namespace

// Builds the pill detached from any tree and hands it over to the caller. Inside, put() passes a
// ready-made child to its parent and returns a plain pointer for further set-up, so the children
// belong to the pill.
std::unique_ptr<eng::PanelContainer> UILib::icon_pill(const std::string& icon_path,
                                                      const std::string& value) {
  auto pill = std::make_unique<eng::PanelContainer>("IconPill");
  pill->add_theme_stylebox_override("panel", capsule_style(30, -16));
  auto* row = pill->add<eng::HBoxContainer>("H");
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_separation(10);
  auto* icon = row->add<eng::TextureRect>("Icon");
  icon->set_texture(ui_tex(icon_path));
  icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
  icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  icon->set_custom_minimum_size({66, 66});
  auto* v = put(row, outline_label(value, 35));
  v->set_name("Value");
  v->set_warm_digits(true);  // the pill shows an amount that changes (gold, gems)
  v->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  v->set_horizontal_alignment(eng::HAlign::Left);
  v->set_vertical_alignment(eng::VAlign::Center);
  v->set_clip_text(true);
  return pill;
}

std::unique_ptr<eng::Control> UILib::hex_badge(const std::string& text, int px, Color col) {
  auto hex = std::make_unique<HexBadge>(col);
  hex->set_custom_minimum_size({static_cast<double>(px), static_cast<double>(px)});
  hex->set_mouse_filter(eng::MouseFilter::Ignore);
  // The font follows the badge size: 64 px gives 0.44 * 64 = 28.16, cut down to 28.
  auto* v = put(hex.get(), outline_label(text, static_cast<int>(std::floor(0.44 * px))));
  v->set_name("Value");
  fill_parent(v);
  v->set_vertical_alignment(eng::VAlign::Center);
  v->set_mouse_filter(eng::MouseFilter::Ignore);
  return hex;
}

std::unique_ptr<eng::VBoxContainer> UILib::level_pill(int level, double value, double maxv) {
  // The maximum is raised to at least 1, and both the bar and the percentage use this value, so
  // they agree. Without it a level with maxv 0 would read 100% from pct_of, where value 0 now
  // reads 0%.
  const double top = std::max(1.0, maxv);
  auto pill = std::make_unique<eng::VBoxContainer>("LevelPill");
  pill->set_alignment(eng::BoxAlignment::Center);
  pill->set_separation(0);
  auto* row = pill->add<eng::HBoxContainer>("Row");
  row->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  row->set_separation(-26);  // the badge overlaps the capsule's end
  auto* hex = put(row, hex_badge(std::to_string(level), 64));
  hex->set_z_index(1);  // one step above its siblings, so it covers the capsule's end
  auto* cap = row->add<eng::PanelContainer>("Cap");
  auto cap_style = capsule_style(24, 16);
  // The two left corners are made tighter than the rest of the capsule. That is the end the badge
  // sits over.
  cap_style->set_corner_radius(eng::CORNER_TOP_LEFT, 8);
  cap_style->set_corner_radius(eng::CORNER_BOTTOM_LEFT, 8);
  cap->add_theme_stylebox_override("panel", cap_style);
  cap->set_v_size_flags(eng::SIZE_SHRINK_CENTER);
  cap->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  // A plain Control does not arrange its children, so the bar and the text can both fill it and
  // lie on top of each other. Its minimum size keeps the pill open, as neither child is given one
  // here.
  auto* stack = cap->add<eng::Control>("Stack");
  stack->set_custom_minimum_size({120, 40});
  auto* bar = stack->add<eng::ProgressBar>("Bar");
  bar->set_min(0);
  bar->set_max(top);
  bar->set_value(value);
  bar->set_show_percentage(false);
  bar->add_theme_stylebox_override("fill", bar_fill(CYAN, 6));
  // The empty background lets the capsule show through the unfilled part of the bar.
  bar->add_theme_stylebox_override("background", std::make_shared<eng::StyleBoxEmpty>());
  bar->set_mouse_filter(eng::MouseFilter::Ignore);
  fill_parent(bar);
  // Added after the bar, so it is drawn over the fill. Its value goes through the clamp in pct_of
  // and stays within 0% to 100% even when value exceeds the maximum.
  auto* txt = put(stack, outline_label(pct_txt(value, top), 21));
  txt->set_name("Txt");
  fill_parent(txt);
  txt->set_vertical_alignment(eng::VAlign::Center);
  txt->set_mouse_filter(eng::MouseFilter::Ignore);
  return pill;
}

std::unique_ptr<eng::PanelContainer> UILib::progress_pill(double value, double maxv,
                                                          const std::string& text, int height) {
  auto pill = std::make_unique<eng::PanelContainer>("ProgressPill");
  pill->add_theme_stylebox_override("panel", chunky_style(PILL, 10, 4));
  auto* bar = pill->add<eng::ProgressBar>("Bar");
  bar->set_min(0);
  bar->set_max(maxv);
  bar->set_value(value);
  bar->set_show_percentage(false);
  // Only the height is fixed. The width is left to whatever the surrounding layout gives.
  bar->set_custom_minimum_size({0, static_cast<double>(height)});
  bar->add_theme_stylebox_override("fill", bar_fill(CYAN, 5));
  bar->add_theme_stylebox_override("background", std::make_shared<eng::StyleBoxFlat>(PILL));
  auto* cap = put(pill.get(), outline_label(text, 18));
  cap->set_name("Caption");
  cap->set_vertical_alignment(eng::VAlign::Center);
  return pill;
}

// ---- Pop-ups ------------------------------------------------------------------------------

void UILib::pop_text(eng::Node* parent, Vec2 pos, const std::string& text, Color color,
                     int size_px) {
  if (!_alive(parent)) return;
  const int fs = std::max(14, size_px);
  auto* l = put(parent, outline_label(text, fs, color));
  l->set_outline(fat_outline(fs) + 2, Color::hex("140f1c"));
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  l->set_z_index(50);
  l->set_meta("darktext", true);  // the label pass leaves it alone
  // The text has to be laid out before it is measured, and the label must already be in the tree
  // for that. Size, pivot and centred position below all depend on the measured size, so this
  // order must be kept.
  eng::Control::flush_layout(l->tree());
  const Vec2 sz = l->get_combined_minimum_size();
  l->set_size(sz);
  l->set_pivot_offset(sz * 0.5);
  l->set_position(pos - sz * 0.5);
  l->set_scale({0.14, 0.14});
  l->set_modulate(Color(1, 1, 1, 0));

  eng::SceneTree* tree = parent->tree();
  auto pop = tree->create_tween(l);
  pop->tween_property(l, "scale", Vec2{1.20, 1.20}, 0.17)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  // The fade-in takes 0.10 s of the 0.17 s pop, so the text is fully opaque before it reaches its
  // largest size.
  pop->parallel().tween_property(l, "modulate:a", 1.0, 0.10);
  pop->tween_property(l, "scale", Vec2{1, 1}, 0.09).trans(eng::Trans::Sine);
  // The wobble stretches one axis while squeezing the other, 1.07 by 0.94 and then 0.97 by 1.05,
  // which reads as soft rubber rather than as a change of size.
  pop->tween_property(l, "scale", Vec2{1.07, 0.94}, 0.13)
      .trans(eng::Trans::Sine)
      .ease(eng::Ease::InOut);
  pop->tween_property(l, "scale", Vec2{0.97, 1.05}, 0.13)
      .trans(eng::Trans::Sine)
      .ease(eng::Ease::InOut);
  pop->tween_property(l, "scale", Vec2{1, 1}, 0.11).trans(eng::Trans::Sine).ease(eng::Ease::InOut);

  auto rise = tree->create_tween(l);
  // The climb is relative to the centred position and grows with the font: at size 30 the text
  // rises 48 px.
  rise->tween_property(l, "position:y", -1.6 * fs, 0.80)
      .relative()
      .trans(eng::Trans::Sine)
      .ease(eng::Ease::Out);
  // The first tween is done by 0.63 s, so this swell (from 0.80 s) has the scale to itself.
  rise->tween_property(l, "scale", Vec2{1.45, 1.45}, 0.18)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::In);
  // Runs together with the last swell, so the label is fully transparent at 0.98 s, when the
  // callback below frees it.
  rise->parallel().tween_property(l, "modulate:a", 0.0, 0.18);
  rise->tween_callback([ref = eng::NodeRef(l)] {
    if (eng::Node* n = ref.get()) n->queue_free();
  });
}

// Shoots out one small diamond that fades within half a second. fly_to calls this for each token
// that lands.
void UILib::spawn_sparkle(eng::Node* parent, Vec2 pos, Color color) {
  if (!_alive(parent)) return;
  eng::Rng& rng = eng::global_rng();
  const Color choices[3] = {Color(1, 1, 1, 1), color, lightened(color, 0.3)};
  // White, the given colour and a lighter shade of it are picked with equal chance, so repeated
  // sparkles of one colour still vary.
  const Color c = choices[rng.randi_range(0, 2)];
  const double side = static_cast<double>(rng.randi_range(6, 14));
  auto* sq = _bit_square(parent, "Sparkle", pos, side, c, 20);
  sq->set_rotation(eng::PI / 4);
  const Vec2 shot = Vec2::from_angle(rng.randf_range(0, eng::TAU)) * rng.randf_range(40, 140);
  const double spin = rng.randf_range(-3, 3);
  auto tw = parent->tree()->create_tween(sq);
  tw->set_parallel(true);
  tw->tween_property(sq, "position", sq->position() + shot, 0.5)
      .trans(eng::Trans::Quad)
      .ease(eng::Ease::Out);
  tw->tween_property(sq, "modulate:a", 0.0, 0.5);
  // The spin is relative, so it is added to the 45 degree tilt. An absolute target would first
  // turn the diamond back towards a square.
  tw->tween_property(sq, "rotation", spin, 0.5).relative();
  // chain() holds the callback back until the three parallel tweeners are done.
  tw->chain().tween_callback([ref = eng::NodeRef(sq)] {
    if (eng::Node* n = ref.get()) n->queue_free();
  });
}

void UILib::achievement_toast(eng::Node* parent, const std::string& title,
                              const std::string& subtitle) {
  if (!_alive(parent)) return;
  eng::SceneTree* tree = parent->tree();
  const double W = tree->canvas_size().x;
  // The toast hangs from the tree's root and parent serves just to find the tree. It therefore
  // outlives the screen that asked for it.
  auto* host = tree->root()->add<eng::Control>("AchievementToast");
  host->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // The host covers the whole canvas. Without this setting it would swallow taps meant for the
  // game underneath while the toast is up.
  host->set_mouse_filter(eng::MouseFilter::Ignore);
  // Above the raised parts of the widgets beneath (badges, pops and floaters draw at z 1..50).
  host->set_z_index(TOAST_Z);
  const eng::NodeRef host_ref(host);

  auto* card = host->add<eng::PanelContainer>("Card");
  auto box = std::make_shared<eng::StyleBoxFlat>(Color::hex("1c1406"));
  box->set_corner_radius_all(20);
  box->set_border_width_all(5);
  box->set_border_color(Color::hex("c8a24a"));
  box->set_content_margin_all(14);
  box->set_shadow(Color(0, 0, 0, 0.40f), 8, {0, 5});
  card->add_theme_stylebox_override("panel", box);
  card->set_mouse_filter(eng::MouseFilter::Ignore);
  card->set_custom_minimum_size({700, 0});
  auto* row = card->add<eng::HBoxContainer>("Row");
  row->set_separation(12);
  row->set_alignment(eng::BoxAlignment::Center);
  auto* col = row->add<eng::VBoxContainer>("Column");
  col->set_separation(2);
  col->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  auto add_line = [&](const std::string& name, const std::string& text, int size, Color colour,
                      int outline, Color outline_col) {
    auto* l = col->add<eng::Label>(name, text);
    l->set_horizontal_alignment(eng::HAlign::Center);
    l->set_font_size(size);
    l->set_font_color(colour);
    l->set_outline(outline, outline_col);
    l->set_mouse_filter(eng::MouseFilter::Ignore);
    return l;
  };
  auto* head =
      add_line("Headline", "Achievement claimed", 36, Color::hex("ffd21e"), 12, Color(0, 0, 0, 1));
  auto* ttl = add_line("Title", title, 26, Color::hex("fdf3d8"), 5, Color::hex("120c04"));
  ttl->set_autowrap_mode(eng::AutowrapMode::Word);
  // An empty subtitle adds no label at all, so the card does not keep a blank line and its
  // separation.
  if (!subtitle.empty()) add_line("Subtitle", subtitle, 19, Color::hex("e0c87a"), 0, Color());

  // Two passes: a wrapped title is as tall as its lines at the width the card gives it.
  for (int pass = 0; pass < 2; ++pass) {
    eng::Control::flush_layout(card->tree());
    card->set_size(card->get_combined_minimum_size());
  }
  // Starts 60 px past the right edge, out of sight along with its shadow. This comes after the
  // sizing passes, and the slide below moves x alone, so y stays at 56.
  card->set_position({W + 60, 56});
  // The headline rocks about its own centre for as long as it lives.
  head->set_pivot_offset(head->size() * 0.5);
  auto rock = tree->create_tween(head);
  rock->set_loops(0);
  rock->tween_property(head, "rotation", 0.05, 0.26).trans(eng::Trans::Sine).ease(eng::Ease::InOut);
  // The middle swing covers twice the angle, from 0.05 to -0.05, and gets twice the time, so the
  // rocking keeps an even pace over its 1.04 s cycle.
  rock->tween_property(head, "rotation", -0.05, 0.52)
      .trans(eng::Trans::Sine)
      .ease(eng::Ease::InOut);
  rock->tween_property(head, "rotation", 0.0, 0.26).trans(eng::Trans::Sine).ease(eng::Ease::InOut);

  const Color confetti[5] = {Color::hex("f26d8d"), Color::hex("7ec96b"), Color::hex("6db9e8"),
                             Color::hex("c88ae0"), GOLD};
  eng::Rng& rng = eng::global_rng();
  // The pieces need no clean-up of their own. The slowest is done after 0.3 + 2.2 = 2.5 s, while
  // the host that owns them lives for 3.3 s.
  for (int k = 0; k < 22; ++k) {
    auto* bit = host->add<eng::ColorRect>("Confetti", confetti[k % 5]);
    bit->set_mouse_filter(eng::MouseFilter::Ignore);
    bit->set_size({12, 12});
    bit->set_pivot_offset({6, 6});
    bit->set_position({rng.randf_range(0, W), 40});
    bit->set_rotation(rng.randf_range(0, eng::TAU));
    const double fall = rng.randf_range(1.2, 2.2);
    const double to_y = 400 + rng.randf_range(0, 300);
    auto tw = tree->create_tween(bit);
    tw->tween_interval(0.3);
    tw->tween_property(bit, "position:y", to_y, fall)
        .trans(eng::Trans::Quad)
        .ease(eng::Ease::InOut);
    // The fade takes a fixed 2.0 s whatever the fall time. A quick piece lands after 1.2 s and
    // goes on fading where it lies, and one that falls for 2.2 s is gone just before it lands.
    tw->parallel().tween_property(bit, "modulate:a", 0.0, 2.0);
  }

  auto slide = tree->create_tween(card);
  // With the 700 px minimum width this leaves 12 px on the right: on a canvas 1080 wide the card
  // stops at 368 and ends at 1068. On a narrow canvas the 8 px floor keeps the start of the text
  // visible.
  slide->tween_property(card, "position:x", std::max(8.0, W - 712), 0.5)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  slide->tween_interval(2.4);
  slide->tween_property(card, "position:x", W + 60, 0.4)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::In);
  // In, hold and out take 0.5 + 2.4 + 0.4 = 3.3 s. Freeing the host takes the card, the endlessly
  // rocking headline and the confetti with it, so this is the one place where the toast ends
  // itself.
  slide->tween_callback([host_ref] {
    if (eng::Node* h = host_ref.get()) h->queue_free();
  });
}
