// The card code's effects and small widgets (see UILib_card_fx.h). Every effect builds nodes that
// ignore the pointer and free themselves when their animation ends; every delayed step holds a
// weak handle and stops when its target is gone.
#include "ui/UILib_card_fx.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxContainer.h"
#include "engine/CanvasItem.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Control;
using eng::Ref;
using eng::Trans;
using eng::Ease;
using eng::Vec2;

namespace card_fx {

namespace {

// One row per tier. The position in TIERS is the tier number, so reordering rows changes which
// name and colour a tier number gives.
struct Tier {
  const char* name;
  const char* hex;
};
constexpr Tier TIERS[5] = {{"Silver", "c9cede"},
                           {"Gold", "f5b93d"},
                           {"Epic", "6db9e8"},
                           {"Super", "7a5fd4"},
                           {"Legendary", "f0703a"}};

// A control that places its children by position, ignores the pointer and sits at `z`.
Control* fx_node(eng::Node* parent, const char* name, int z) {
  // The position is left unset, so coordinates given to children are meant in the parent's space.
  auto* c = parent->add<Control>(name);
  c->set_mouse_filter(eng::MouseFilter::Ignore);
  c->set_z_index(z);
  return c;
}

// Draws from the engine's shared random generator, so every effect here advances the same sequence
// as other users of it.
double rnd(double a, double b) { return eng::global_rng().randf_range(a, b); }

// The window root (where tap-away layers go), or nullptr outside a tree.
eng::Node* root_of(eng::Node* n) {
  // Null-safe for both the node and its tree; skip_layer relies on the null answer to give up
  // quietly.
  return n && n->tree() ? n->tree()->root() : nullptr;
}

// Falls back to 1080 x 1920 when the node is null or outside a tree, so layout sums still get a
// usable size.
Vec2 viewport(eng::Node* n) {
  return n && n->tree() ? n->tree()->canvas_size() : Vec2{1080, 1920};
}

// A full-window layer at `layer` whose catcher frees it on a press; answers the catcher.
Control* skip_layer(eng::Node* host, int layer, const char* name) {
  // The layer goes under the root and not under the host, so it covers the whole window and lives
  // on if the host is freed.
  eng::Node* root = root_of(host);
  if (!root) return nullptr;
  auto* cl = root->add<eng::CanvasLayer>(layer, name);
  auto* catcher = cl->add<Control>("Catcher");
  catcher->set_position({0, 0});
  // The size is read once, at creation; nothing here follows a later change of canvas size.
  catcher->set_size(viewport(host));
  // Stop keeps presses from reaching what lies below. Anything a caller adds on top has to ignore
  // the pointer, or it would swallow the press that closes the layer.
  catcher->set_mouse_filter(eng::MouseFilter::Stop);
  catcher->gui_input.connect(
      [ref = eng::NodeRef(cl)](const eng::InputEvent& ev) {
        // Frees the canvas layer and not just the catcher, so everything built on it goes too.
        // queue_free defers the deletion until after this handler, which runs on a child of that
        // layer. The weak handle covers a layer that has already gone.
        if (ev.type == eng::InputType::PointerDown)
          if (eng::Node* l = ref.get()) l->queue_free();
      },
      catcher);
  // The layer owns the catcher; callers add their content to it and must not delete it themselves.
  return catcher;
}

}  // namespace

// Out-of-range tiers are clamped and not rejected: -1 gives Silver's colour and 7 gives
// Legendary's. The upper bound 4 has to follow the size of TIERS.
Color tier_color(int tier) { return Color::hex(TIERS[std::clamp(tier, 0, 4)].hex); }
const char* tier_name(int tier) { return TIERS[std::clamp(tier, 0, 4)].name; }

// Builds a detached row that the caller owns until it hands it to a parent. The row is a snapshot:
// it does not follow later changes to the star count.
std::unique_ptr<eng::HBoxContainer> star_row(Game* game, const std::string& id, double px) {
  auto row = std::make_unique<eng::HBoxContainer>("StarRow");
  row->set_separation(2);
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_mouse_filter(eng::MouseFilter::Ignore);
  // Without a game the row is built for zero stars, so it can still be drawn.
  const int s = game ? game->stars_for(id) : 0;
  // Splits the count into a tier, which picks the colour, and the number of lit stars within it.
  // With tier 1 and lit 3, stars 0 to 2 are gold and stars 3 and 4 get DIM_STAR.
  const auto [tier, lit] = UILib::_star_tier_lit(s);
  auto tex = UILib::ui_tex("assets/ui/star_white.svg");
  for (int i = 0; i < 5; ++i) {
    auto* st = row->add<eng::TextureRect>("Star" + std::to_string(i));
    st->set_texture(tex);
    st->set_expand_mode(eng::ExpandMode::IgnoreSize);
    st->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    // IgnoreSize stops the texture from asking for room, so this minimum is what gives each star
    // its px by px cell in the row.
    st->set_custom_minimum_size({px, px});
    st->set_mouse_filter(eng::MouseFilter::Ignore);
    st->set_modulate(i < lit ? tier_color(tier) : DIM_STAR);
  }
  return row;
}

// Returns a detached pill owned by the caller. Bar and caption overlap in a plain Control, which
// does not arrange its children, so both are stretched over it by anchors; the caption is added
// last and draws on top.
std::unique_ptr<eng::PanelContainer> progress_pill(double value, double maxv,
                                                   const std::string& text, int height) {
  auto pill = std::make_unique<eng::PanelContainer>("ProgressPill");
  auto style = UILib::chunky_style(UILib::PILL, 10, 4);
  style->set_content_margin_all(4);
  pill->add_theme_stylebox_override("panel", style);
  pill->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* stack = pill->add<Control>("Stack");
  stack->set_mouse_filter(eng::MouseFilter::Ignore);
  // Only the height is fixed; the width has to come from whatever holds the pill. With height 36
  // and the 4-pixel margins above and below, the pill needs at least 44.
  stack->set_custom_minimum_size({0, static_cast<double>(height)});
  auto* bar = stack->add<eng::ProgressBar>("Bar");
  bar->set_mouse_filter(eng::MouseFilter::Ignore);
  bar->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // A zero or negative maximum becomes a tiny positive one, so the bar has a non-empty range. The
  // inner max on the next line keeps clamp's upper bound from falling below its lower one, which
  // would be undefined; with maxv 0 the value is 0 and the bar is empty.
  bar->set_max(std::max(1e-9, maxv));
  bar->set_value(std::clamp(value, 0.0, std::max(0.0, maxv)));
  auto fill = std::make_shared<eng::StyleBoxFlat>(UILib::CYAN);
  fill->set_corner_radius_all(5);
  bar->add_theme_stylebox_override("fill", fill);
  bar->add_theme_stylebox_override("background", std::make_shared<eng::StyleBoxFlat>(UILib::PILL));
  auto* cap = UILib::put(stack, UILib::outline_label(text, 18));
  cap->set_name("Txt");
  cap->set_mouse_filter(eng::MouseFilter::Ignore);
  cap->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  cap->set_vertical_alignment(eng::VAlign::Center);
  return pill;
}

void spawn_sparkle(eng::Node* parent, Vec2 pos, Color color) {
  if (!parent || !parent->tree()) return;
  auto* d = parent->add<eng::ColorRect>("Sparkle", color);
  d->set_mouse_filter(eng::MouseFilter::Ignore);
  d->set_z_index(70);
  const double sz = rnd(9, 16);
  d->set_size({sz, sz});
  // The pivot is the centre, so spinning and shrinking do not shift the square away from its path.
  d->set_pivot_offset({sz / 2, sz / 2});
  d->set_position(pos - Vec2{sz / 2, sz / 2});
  // An eighth of a turn shows the square as a diamond.
  d->set_rotation(M_PI / 4);
  const double a = rnd(0, 2 * M_PI), dist = rnd(50, 130), t = rnd(0.45, 0.8);
  auto tw = parent->tree()->create_tween(d);
  tw->set_parallel(true);
  tw->tween_property(d, "position", d->position() + Vec2{std::cos(a), std::sin(a)} * dist, t)
      .trans(Trans::Quad)
      .ease(Ease::Out);
  tw->tween_property(d, "rotation", M_PI / 4 + rnd(-4, 4), t);
  tw->tween_property(d, "scale", Vec2{0.2, 0.2}, t).trans(Trans::Sine).ease(Ease::In);
  // The fade starts late and outlasts the other steps: with t = 0.5 the motion ends at 0.5 s,
  // while the fade runs from 0.2 s to 0.7 s.
  tw->tween_property(d, "modulate:a", 0.0, t).delay(t * 0.4);
  // chain() makes the callback wait for the whole parallel group, the late fade included; without
  // it the node would be freed as the motion began.
  tw->chain().tween_callback([ref = eng::NodeRef(d)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

// Grows a ring centred on pos from scale s0 to s1 while it fades. The ring is 128 pixels wide at
// scale 1, so s1 = 3 ends at 384 pixels.
void ripple(eng::Node* parent, Vec2 pos, Color color, double s0, double s1, double secs, int z) {
  if (!parent || !parent->tree()) return;
  auto* r = parent->add<eng::TextureRect>("Ripple");
  r->set_texture(UILib::ring_tex(128));
  r->set_expand_mode(eng::ExpandMode::IgnoreSize);
  r->set_mouse_filter(eng::MouseFilter::Ignore);
  r->set_z_index(z);
  r->set_size({128, 128});
  r->set_pivot_offset({64, 64});
  r->set_position(pos - Vec2{64, 64});
  r->set_scale({s0, s0});
  r->set_modulate(color);
  auto tw = parent->tree()->create_tween(r);
  tw->set_parallel(true);
  tw->tween_property(r, "scale", Vec2{s1, s1}, secs).trans(Trans::Quad).ease(Ease::Out);
  tw->tween_property(r, "modulate:a", 0.0, secs).trans(Trans::Sine).ease(Ease::In);
  tw->chain().tween_callback([ref = eng::NodeRef(r)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

void particles(eng::Node* parent, Vec2 pos, Color color, int count, double spread, double secs,
               int z) {
  if (!parent || !parent->tree()) return;
  // One holder carries all the pieces, so a single timer can remove them together, even when count
  // is zero and there are none.
  Control* holder = fx_node(parent, "Particles", z);
  for (int i = 0; i < count; ++i) {
    auto* p = holder->add<eng::ColorRect>("P", color.lightened(static_cast<float>(rnd(0, 0.3))));
    p->set_mouse_filter(eng::MouseFilter::Ignore);
    const double sz = rnd(7, 14);
    p->set_size({sz, sz});
    p->set_pivot_offset({sz / 2, sz / 2});
    p->set_position(pos - Vec2{sz / 2, sz / 2});
    const double a = rnd(0, 2 * M_PI), dist = rnd(0.35, 1.0) * spread;
    auto tw = parent->tree()->create_tween(p);
    tw->set_parallel(true);
    // Each piece flies out in a random direction and also lands a quarter of spread lower, as if
    // falling. With spread 320 it travels 112 to 320 pixels, plus 80 down.
    Vec2 to = p->position() + Vec2{std::cos(a), std::sin(a)} * dist + Vec2{0, spread * 0.25};
    tw->tween_property(p, "position", to, secs).trans(Trans::Quad).ease(Ease::Out);
    tw->tween_property(p, "rotation", rnd(-6, 6), secs);
    // Delay and duration add up to secs, so the fade ends together with the motion.
    tw->tween_property(p, "modulate:a", 0.0, secs * 0.6).delay(secs * 0.4);
  }
  // The extra 0.05 s lets the tweens finish first. The timer belongs to the tree and can outlive
  // the holder, hence the weak handle.
  parent->tree()->create_timer(secs + 0.05, [ref = eng::NodeRef(holder)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

void shake(Control* node, double amount, double secs) {
  if (!node || !node->tree()) return;
  // A second shake started midway would read a displaced position as home and leave the node
  // there.
  if (node->has_meta("fx_shaking")) return;  // one shake at a time; it always ends in place
  node->set_meta("fx_shaking", true);
  const Vec2 home = node->position();
  auto tw = node->tree()->create_tween(node);
  // Steps last about 0.05 s, with at least two even for a very short shake, which also keeps the
  // divisions below away from zero.
  const int steps = std::max(2, static_cast<int>(secs / 0.05));
  for (int i = 0; i < steps; ++i) {
    // The reach shrinks linearly. With amount 20 and secs 0.5 there are 10 steps: the first
    // reaches up to 20 pixels on each axis, the sixth 10 and the last 2.
    const double k = amount * (1.0 - static_cast<double>(i) / steps);
    tw->tween_property(node, "position", home + Vec2{rnd(-k, k), rnd(-k, k)}, secs / steps);
  }
  // The last random step still ends off centre, so this brings the node exactly home. It adds 0.04
  // s to secs.
  tw->tween_property(node, "position", home, 0.04);
  // Clearing the mark comes last, once the node is home, so the next shake reads a true position.
  tw->tween_callback([ref = Ref<Control>(node)] {
    if (auto* n = ref.get()) n->remove_meta("fx_shaking");
  });
}

void pop_text(eng::Node* parent, Vec2 pos, const std::string& text, Color color, int size_px) {
  if (!parent || !parent->tree()) return;
  auto* l = UILib::put(parent, UILib::outline_label(text, std::max(14, size_px), color));
  l->set_name("PopText");
  l->set_meta("darktext", true);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  l->set_z_index(75);
  // The label has only just been added, so layout is brought up to date before its size is
  // measured; centring and pivot both depend on that size.
  Control::flush_layout();
  const Vec2 sz = l->get_combined_minimum_size();
  l->set_size(sz);
  l->set_pivot_offset(sz / 2);
  l->set_position(pos - sz / 2);
  l->set_scale({0.3, 0.3});
  auto tw = parent->tree()->create_tween(l);
  tw->tween_property(l, "scale", Vec2{1.15, 1.15}, 0.18).trans(Trans::Back).ease(Ease::Out);
  tw->tween_property(l, "scale", Vec2{1.0, 1.0}, 0.14).trans(Trans::Sine);
  tw->tween_interval(0.45);
  // The rise, the growth and the fade share this step: parallel() ties the next two to it. The
  // text pops in over 0.32 s, holds for 0.45 s and leaves over 0.55 s, about 1.3 s in all.
  tw->tween_property(l, "position:y", l->position().y - 70, 0.55).trans(Trans::Sine);
  tw->parallel().tween_property(l, "scale", Vec2{1.4, 1.4}, 0.55);
  tw->parallel().tween_property(l, "modulate:a", 0.0, 0.55);
  tw->tween_callback([ref = eng::NodeRef(l)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

// Shows a card that stays until a press on the catcher frees the layer; no timer closes it. Does
// nothing when the host has no tree. Each control laid over the catcher ignores the pointer, so a
// press on the card closes it as well.
void stat_popup(eng::Node* host, const std::string& title, const std::string& sub,
                const std::vector<std::pair<std::string, std::string>>& rows, Color color) {
  Control* catcher = skip_layer(host, 96, "StatPopup");
  if (!catcher) return;
  auto* dim = catcher->add<eng::ColorRect>("Dim", Color(0, 0, 0, 0.45f));
  dim->set_mouse_filter(eng::MouseFilter::Ignore);
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* center = catcher->add<eng::CenterContainer>("Center");
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* panel = center->add<eng::PanelContainer>("Card");
  panel->set_mouse_filter(eng::MouseFilter::Ignore);
  auto st = UILib::chunky_style(UILib::darkened(color, 0.7), 22, 6);
  st->set_border_color(color);
  st->set_content_margin_all(26);
  panel->add_theme_stylebox_override("panel", st);
  // Fixes a least width only; the height grows with the rows.
  panel->set_custom_minimum_size({560, 0});
  auto* col = panel->add<eng::VBoxContainer>("Col");
  col->set_separation(10);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  UILib::put(col, UILib::outline_label(title, 34, color))->set_mouse_filter(eng::MouseFilter::Ignore);
  // An empty subtitle adds no label, which avoids a blank line and an extra gap in the column.
  if (!sub.empty()) {
    auto* s = UILib::put(col, UILib::outline_label(sub, 20));
    s->set_autowrap_mode(eng::AutowrapMode::Word);
    s->set_mouse_filter(eng::MouseFilter::Ignore);
  }
  for (const auto& [k, v] : rows) {
    auto* row = col->add<eng::HBoxContainer>("Row");
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    auto* kl = UILib::put(row, UILib::outline_label(k, 21, Color::hex("c9bfe6")));
    // The key takes all spare width and so pushes the value to the right edge.
    kl->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    kl->set_horizontal_alignment(eng::HAlign::Left);
    kl->set_mouse_filter(eng::MouseFilter::Ignore);
    auto* vl = UILib::put(row, UILib::outline_label(v, 21));
    vl->set_horizontal_alignment(eng::HAlign::Right);
    vl->set_mouse_filter(eng::MouseFilter::Ignore);
  }
  UILib::put(col, UILib::outline_label("tap to close", 16, Color::hex("9a8fd0")))
      ->set_mouse_filter(eng::MouseFilter::Ignore);
  panel->set_scale({0.3, 0.3});
  // The panel's height depends on its text, so layout has to run before the size is read;
  // otherwise the pivot would be wrong and the card would not grow from its centre.
  Control::flush_layout();
  panel->set_pivot_offset(panel->size() / 2);
  auto tw = catcher->tree()->create_tween(panel);
  tw->tween_property(panel, "scale", Vec2{1, 1}, 0.26).trans(Trans::Back).ease(Ease::Out);
}

// Plays by itself for about 2.1 s: 0.6 s for the longest opening step, 1.2 s of hold and 0.3 s of
// fade. A press ends it sooner through the catcher.
void star_up_fx(eng::Node* host, int star_index, Color tier_col) {
  Control* catcher = skip_layer(host, 97, "StarUpFx");
  if (!catcher) return;
  const Vec2 vp = viewport(host);
  // Starts fully transparent, so the tween below can darken the screen gradually.
  auto* dim = catcher->add<eng::ColorRect>("Dim", Color(0, 0, 0, 0.0f));
  dim->set_mouse_filter(eng::MouseFilter::Ignore);
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* star = catcher->add<eng::TextureRect>("Star");
  star->set_texture(UILib::ui_tex("assets/ui/star_white.svg"));
  star->set_expand_mode(eng::ExpandMode::IgnoreSize);
  star->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  star->set_mouse_filter(eng::MouseFilter::Ignore);
  star->set_size({320, 320});
  star->set_pivot_offset({160, 160});
  // Centres the 320-pixel star at 38 % of the height; the rings and particles use the same point.
  // The label starts 190 below it, 30 under the star's lower edge.
  star->set_position({vp.x / 2 - 160, vp.y * 0.38 - 160});
  star->set_modulate(tier_col);
  star->set_scale({0.1, 0.1});
  auto* lbl = UILib::put(catcher, UILib::outline_label("STAR " + std::to_string(star_index) + "!",
                                                       64, tier_col));
  lbl->set_mouse_filter(eng::MouseFilter::Ignore);
  lbl->set_position({0, vp.y * 0.38 + 190});
  lbl->set_size({vp.x, 90});
  auto tw = catcher->tree()->create_tween(star);
  tw->set_parallel(true);
  tw->tween_property(dim, "color", Color(0, 0, 0, 0.55f), 0.2);
  tw->tween_property(star, "scale", Vec2{1, 1}, 0.45).trans(Trans::Back).ease(Ease::Out);
  tw->tween_property(star, "rotation", 2 * M_PI, 0.6).trans(Trans::Cubic).ease(Ease::Out);
  tw->chain().tween_interval(1.2);
  // Fading the catcher fades everything on it at once, so the parts need no fades of their own.
  tw->chain().tween_property(catcher, "modulate:a", 0.0, 0.3);
  // The catcher's parent is the canvas layer, so this removes the same node a press would. If a
  // press came first, the handle is empty and nothing happens.
  tw->chain().tween_callback([ref = eng::NodeRef(catcher->parent())] {
    if (auto* n = ref.get()) n->queue_free();
  });
  // Later rings grow larger and slower: end scales 3, 4 and 5 over 0.6, 0.75 and 0.9 s, so they
  // spread apart though they start together.
  for (int i = 0; i < 3; ++i)
    ripple(catcher, {vp.x / 2, vp.y * 0.38}, tier_col, 0.3, 3.0 + i, 0.6 + 0.15 * i, 5);
  particles(catcher, {vp.x / 2, vp.y * 0.38}, tier_col, 24, 320, 0.9, 6);
}

void lvlup_arrows(Control* host) {
  if (!host || !host->tree()) return;
  Vec2 sz = host->size();
  // A host that has not been laid out may still have no size; the fallback keeps the arrows from
  // piling up in one corner.
  if (sz.x <= 0 || sz.y <= 0) sz = {720, 1280};
  Control* layer = fx_node(host, "LvlUpArrows", 80);
  for (int i = 0; i < 14; ++i) {
    auto* a = UILib::put(layer, UILib::outline_label("\u25b2", 44, Color::hex("7ec96b")));
    a->set_mouse_filter(eng::MouseFilter::Ignore);
    const double x = rnd(0.08, 0.92) * sz.x, y = rnd(0.45, 0.85) * sz.y;
    a->set_position({x, y});
    // Arrows start invisible, so those still waiting for their turn do not show.
    a->set_modulate(Color(1, 1, 1, 0));
    auto tw = host->tree()->create_tween(a);
    // Staggers the starts by 0.04 s, from 0 for the first arrow to 0.52 s for the last.
    const double d = 0.04 * i;
    tw->tween_interval(d);
    tw->tween_property(a, "modulate:a", 1.0, 0.12);
    // Rises alongside the quick fade-in. The fade-out after it waits for this longer step, so the
    // arrow stays visible for the whole climb.
    tw->parallel().tween_property(a, "position:y", y - rnd(220, 380), 0.9).trans(Trans::Quad).ease(
        Ease::Out);
    tw->tween_property(a, "modulate:a", 0.0, 0.25);
  }
  // Must outlast the last arrow, which ends at 0.52 + 0.9 + 0.25 = 1.67 s. More arrows or longer
  // steps need a longer timer, or the last ones would be cut off.
  host->tree()->create_timer(1.9, [ref = eng::NodeRef(layer)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

}  // namespace card_fx
