/*
 * Stores the items of a theme in two-level maps, control type first and item name second, and
 * keeps one shared default theme. Setters go through _set and then _changed, which raises a
 * counter shared by every Theme object and emits that theme's own signal. Getters go through _find
 * and hand out pointers into the maps, null when the entry is missing; walking a type chain or
 * trying another theme is left to the caller. The last part builds the engine's look with the same
 * public setters, so filling a theme counts as a long run of changes.
 */
#include "engine/Theme.h"

#include "engine/StyleBoxFlat.h"

namespace eng {

namespace {
uint64_t g_generation = 1;
// The function-local static is built on the first call, so the slot can be used from other static
// initialisers. It holds null until default_theme() or reset_default_theme() fills it, and the
// reference lets both replace the pointer.
std::shared_ptr<Theme>& default_slot() {
  static std::shared_ptr<Theme> t;
  return t;
}
}  // namespace

// Returns a reference to the slot itself: after a reset, the same reference shows the new theme.
// Copy the shared_ptr to hold on to the theme of the moment.
const std::shared_ptr<Theme>& Theme::default_theme() {
  auto& t = default_slot();
  if (!t) {
    t = std::make_shared<Theme>();
    fill_default_theme(*t);
  }
  return t;
}

// Swaps in a new object instead of clearing the old one. Holders of the old shared_ptr keep the
// old look, and listeners on the old theme's signal hear nothing of the swap, so the generation
// counter is how they can notice it.
void Theme::reset_default_theme() {
  auto& t = default_slot();
  t = std::make_shared<Theme>();
  fill_default_theme(*t);
  ++g_generation;
}

// Compare for inequality, not for a step of one: a single reset or fill raises the count many
// times.
uint64_t Theme::generation() {
  return g_generation;
}

void Theme::_changed() {
  // Raised before the signal, so a listener that asks for generation() already sees the new
  // number.
  ++g_generation;
  changed.emit();
}

// The result points into a map node. Adding other items leaves it valid and setting the same item
// again changes the value behind it, but erasing the entry or destroying the theme ends it.
template <class T>
const T* Theme::_find(const Table<T>& t, std::string_view name, std::string_view type) {
  // The outer key is the type although the name comes first in the arguments: ("font_color",
  // "Button") looks up "Button", then "font_color". The maps' transparent std::less<> lets a
  // string_view search without building a string.
  auto it = t.find(type);
  if (it == t.end()) return nullptr;
  auto jt = it->second.find(name);
  return jt == it->second.end() ? nullptr : &jt->second;
}

// Inserts or overwrites. Values are not compared, so storing an equal one still counts as a
// change.
template <class T>
void Theme::_set(Table<T>& t, std::string_view name, std::string_view type, T v) {
  auto it = t.find(type);
  // The maps own their keys, so a string is built from the view here, and only when the type is
  // new; the caller's text need not outlive the call.
  if (it == t.end()) it = t.emplace(std::string(type), typename Table<T>::mapped_type{}).first;
  auto jt = it->second.find(name);
  if (jt == it->second.end())
    it->second.emplace(std::string(name), std::move(v));
  else
    jt->second = std::move(v);
  // Comes last so that listeners which read the item back get the new value.
  _changed();
}

void Theme::set_color(std::string_view n, std::string_view t, Color c) {
  _set(colors_, n, t, c);
}
void Theme::set_constant(std::string_view n, std::string_view t, double v) {
  _set(constants_, n, t, v);
}
void Theme::set_font(std::string_view n, std::string_view t, std::shared_ptr<Font> f) {
  _set(fonts_, n, t, std::move(f));
}
void Theme::set_font_size(std::string_view n, std::string_view t, int px) {
  _set(font_sizes_, n, t, px);
}
void Theme::set_stylebox(std::string_view n, std::string_view t, std::shared_ptr<StyleBox> s) {
  _set(styles_, n, t, std::move(s));
}
void Theme::set_icon(std::string_view n, std::string_view t, std::shared_ptr<Texture> tex) {
  _set(icons_, n, t, std::move(tex));
}
// Removes the entry, so font() returns null and a search can go on to the next type. This differs
// from set_font with a null font, which leaves an entry that is found. A type without a font table
// returns early and emits nothing.
void Theme::clear_font(std::string_view n, std::string_view t) {
  auto it = fonts_.find(t);
  if (it == fonts_.end()) return;
  auto jt = it->second.find(n);
  if (jt != it->second.end()) it->second.erase(jt);
  _changed();
}

const Color* Theme::color(std::string_view n, std::string_view t) const {
  return _find(colors_, n, t);
}
const double* Theme::constant(std::string_view n, std::string_view t) const {
  return _find(constants_, n, t);
}
const std::shared_ptr<Font>* Theme::font(std::string_view n, std::string_view t) const {
  return _find(fonts_, n, t);
}
const int* Theme::font_size(std::string_view n, std::string_view t) const {
  return _find(font_sizes_, n, t);
}
// Two kinds of null are possible: a null result means no entry, while a non-null result may point
// to an empty shared_ptr that was stored on purpose.
const std::shared_ptr<StyleBox>* Theme::stylebox(std::string_view n, std::string_view t) const {
  return _find(styles_, n, t);
}
const std::shared_ptr<Texture>* Theme::icon(std::string_view n, std::string_view t) const {
  return _find(icons_, n, t);
}

void Theme::set_default_font(std::shared_ptr<Font> f) {
  default_font_ = std::move(f);
  _changed();
}

void Theme::set_default_font_size(int px) {
  default_font_size_ = px;
  _changed();
}

// --- The engine's look -------------------------------------------------------------------

namespace {

// Sets the content margins (px) of a style box: left, top, right, bottom.
void set_margins(StyleBox& s, double ml, double mt, double mr, double mb) {
  s.set_content_margin(SIDE_LEFT, ml);
  s.set_content_margin(SIDE_TOP, mt);
  s.set_content_margin(SIDE_RIGHT, mr);
  s.set_content_margin(SIDE_BOTTOM, mb);
}

// Margins follow the radius in the order left, top, right, bottom: flat(face, 10, 14, 8, 14, 8)
// gives radius 10, 14 px at the sides and 8 px above and below. Each call makes a new box.
std::shared_ptr<StyleBoxFlat> flat(Color bg, int radius, double ml, double mt, double mr,
                                   double mb) {
  auto s = std::make_shared<StyleBoxFlat>(bg);
  s->set_corner_radius_all(radius);
  set_margins(*s, ml, mt, mr, mb);
  return s;
}

std::shared_ptr<StyleBoxEmpty> empty(double ml, double mt, double mr, double mb) {
  auto s = std::make_shared<StyleBoxEmpty>();
  set_margins(*s, ml, mt, mr, mb);
  return s;
}

}  // namespace

// Overwrites the items it names and leaves others in `t` alone. It sets no font and no icon, so
// default_font() stays as it was.
void fill_default_theme(Theme& t) {
  const Color panel = Color::hex("2a2440"), face = Color::hex("4a4270");
  const Color text = Color::hex("f2eefa"), text_dim = Color::hex("8a84a0");
  const Color accent = Color::hex("5fd4e8"), ink = Color::hex("18121f");
  t.set_default_font_size(Theme::FALLBACK_FONT_SIZE);

  // Push buttons and their relatives.
  auto normal = flat(face, 10, 14, 8, 14, 8);
  // The state boxes derive from `face` and share radius and margins, so a new base colour carries
  // through and the content margins stay equal from state to state.
  auto hover = flat(face.lightened(0.12f), 10, 14, 8, 14, 8);
  auto pressed = flat(face.darkened(0.25f), 10, 14, 8, 14, 8);
  auto disabled = flat(face.darkened(0.45f).with_alpha(0.8f), 10, 14, 8, 14, 8);
  auto focus = flat(Color{0, 0, 0, 0}, 10, 14, 8, 14, 8);
  // With the centre off, the border is what remains of this box, pushed 2 px outwards by the
  // expand margin below.
  focus->set_draw_center(false);
  focus->set_border_width_all(2);
  focus->set_border_color(accent.with_alpha(0.8f));
  focus->set_expand_margin_all(2);
  t.set_stylebox("normal", "Button", normal);
  t.set_stylebox("hover", "Button", hover);
  t.set_stylebox("pressed", "Button", pressed);
  // Shares one object with "pressed": editing the box through either entry changes both.
  t.set_stylebox("hover_pressed", "Button", pressed);
  t.set_stylebox("disabled", "Button", disabled);
  t.set_stylebox("focus", "Button", focus);
  t.set_color("font_color", "Button", text);
  t.set_color("font_hover_color", "Button", Color{1, 1, 1, 1});
  t.set_color("font_pressed_color", "Button", text.darkened(0.12f));
  t.set_color("font_hover_pressed_color", "Button", text.darkened(0.12f));
  t.set_color("font_focus_color", "Button", text);
  t.set_color("font_disabled_color", "Button", text_dim);
  t.set_color("font_outline_color", "Button", ink);
  t.set_color("icon_normal_color", "Button", Color{1, 1, 1, 1});
  t.set_color("icon_disabled_color", "Button", Color{1, 1, 1, 0.45f});
  t.set_constant("outline_size", "Button", 0);
  t.set_constant("h_separation", "Button", 8);
  t.set_constant("icon_max_width", "Button", 0);

  // These types need their own boxes because the lookup would otherwise go on to "Button" and find
  // its filled ones. Caption colours are not set here, so CheckBox gets them from "Button" by that
  // same route.
  for (const char* type : {"CheckBox", "CheckButton"}) {
    auto e = empty(6, 6, 6, 6);
    t.set_stylebox("normal", type, e);
    t.set_stylebox("hover", type, e);
    t.set_stylebox("pressed", type, e);
    t.set_stylebox("hover_pressed", type, e);
    t.set_stylebox("disabled", type, e);
    // Stops the search before it reaches the outlined focus box of "Button".
    t.set_stylebox("focus", type, std::make_shared<StyleBoxEmpty>());
    t.set_constant("h_separation", type, 10);
    t.set_constant("check_v_offset", type, 0);
    t.set_color("check_color", type, accent);
    t.set_color("check_off_color", type, face);
    t.set_color("check_mark_color", type, ink);
  }

  // Text.
  t.set_color("font_color", "Label", text);
  t.set_color("font_outline_color", "Label", ink);
  // Alpha 0 keeps the shadow invisible even though its offsets below are 1.
  t.set_color("font_shadow_color", "Label", Color{0, 0, 0, 0});
  t.set_constant("outline_size", "Label", 0);
  t.set_constant("shadow_offset_x", "Label", 1);
  t.set_constant("shadow_offset_y", "Label", 1);
  t.set_constant("shadow_outline_size", "Label", 1);
  t.set_constant("line_spacing", "Label", 3);
  t.set_stylebox("normal", "Label", std::make_shared<StyleBoxEmpty>());
  t.set_color("default_color", "RichTextLabel", text);
  t.set_color("font_outline_color", "RichTextLabel", ink);
  t.set_color("font_shadow_color", "RichTextLabel", Color{0, 0, 0, 0});
  t.set_constant("outline_size", "RichTextLabel", 0);
  t.set_constant("line_separation", "RichTextLabel", 2);
  t.set_stylebox("normal", "RichTextLabel", std::make_shared<StyleBoxEmpty>());

  // Panels.
  t.set_stylebox("panel", "Panel", flat(panel, 0, 0, 0, 0, 0));
  // A second call to flat, so Panel and PanelContainer hold separate boxes and can be edited
  // apart.
  t.set_stylebox("panel", "PanelContainer", flat(panel, 0, 0, 0, 0, 0));
  t.set_stylebox("panel", "ScrollContainer", std::make_shared<StyleBoxEmpty>());

  // Containers.
  t.set_constant("separation", "BoxContainer", 4);
  t.set_constant("h_separation", "GridContainer", 4);
  t.set_constant("v_separation", "GridContainer", 4);
  for (const char* m : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
    t.set_constant(m, "MarginContainer", 0);

  // Scroll bars.
  auto track = flat(Color::hex("1b1430"), 6, 6, 0, 6, 0);
  // Same radius and margins as the track and the two variants below, so the grabber's states
  // differ in colour alone.
  auto grab = flat(Color::hex("6e64a0"), 6, 6, 0, 6, 0);
  t.set_stylebox("scroll", "ScrollBar", track);
  t.set_stylebox("grabber", "ScrollBar", grab);
  t.set_stylebox("grabber_highlight", "ScrollBar", flat(Color::hex("8a80c0"), 6, 6, 0, 6, 0));
  t.set_stylebox("grabber_pressed", "ScrollBar", flat(Color::hex("9a8fd0"), 6, 6, 0, 6, 0));
  t.set_constant("minimum_grabber_size", "ScrollBar", 40);

  // Progress bars.
  t.set_stylebox("background", "ProgressBar", flat(Color::hex("241f38"), 6, 0, 0, 0, 0));
  t.set_stylebox("fill", "ProgressBar", flat(Color::hex("f5b93d"), 6, 0, 0, 0, 0));
  t.set_color("font_color", "ProgressBar", text);
  t.set_color("font_outline_color", "ProgressBar", ink);
  t.set_constant("outline_size", "ProgressBar", 0);

  // Text fields.
  auto field = flat(Color::hex("1b1430"), 8, 12, 8, 12, 8);
  field->set_border_width_all(2);
  field->set_border_color(Color::hex("3d2a7a"));
  // Replaces the 12 and 8 px passed to flat: the field ends up with 10 px on each side.
  field->set_content_margin_all(10);
  // Copied after the border and margins are set, so the focused field keeps them and differs in
  // border colour only. Later edits to `field` belong above this line if both should have them.
  auto field_focus = field->copy();
  field_focus->set_border_color(accent);
  t.set_stylebox("normal", "LineEdit", field);
  t.set_stylebox("focus", "LineEdit", field_focus);
  // The same box as "normal"; a read-only field is told apart by font_uneditable_color.
  t.set_stylebox("read_only", "LineEdit", field);
  t.set_color("font_color", "LineEdit", text);
  t.set_color("font_placeholder_color", "LineEdit", text_dim);
  t.set_color("font_uneditable_color", "LineEdit", text_dim);
  t.set_color("caret_color", "LineEdit", accent);
  t.set_color("font_outline_color", "LineEdit", ink);
  t.set_constant("caret_width", "LineEdit", 2);
  t.set_constant("outline_size", "LineEdit", 0);
  t.set_constant("minimum_character_width", "LineEdit", 4);

  // Tooltips.
  auto tip = flat(Color::hex("1c1406"), 8, 10, 6, 10, 6);
  tip->set_border_width_all(2);
  tip->set_border_color(Color::hex("f5c93d"));
  // Box and text use types of their own, so tooltips can be restyled without touching Panel or
  // Label.
  t.set_stylebox("panel", "TooltipPanel", tip);
  t.set_color("font_color", "TooltipLabel", Color::hex("ffe9b0"));
}

}  // namespace eng
