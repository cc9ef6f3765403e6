// Skip layers and the take-overs that sit on them: the stat popup, the big read-out and the
// star-up take-over; and the card level-up's arrows. A skip layer's catcher ends its take-over
// on one tap anywhere; a 12 s safety timer removes the layer whatever happens, so a catcher can
// never be left eating every tap.
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/CanvasItem.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// A full-window dim that ignores the pointer, fading in to `alpha` over 0.18 s.
eng::ColorRect* dim_in(eng::Node* layer, double alpha) {
  auto* dim = layer->add<eng::ColorRect>("Dim", Color{0, 0, 0, 1});
  dim->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  dim->set_mouse_filter(eng::MouseFilter::Ignore);
  // The black itself is opaque, and only the modulate alpha sets the strength, so a target of 0.58
  // ends as 58 % black. Callers fade the same property to take the dim away again.
  dim->set_modulate(Color{1, 1, 1, 0});
  // The tree is reached through the layer, so the layer must already be in the scene when this is
  // called.
  layer->tree()->create_tween(dim)->tween_property(dim, "modulate:a", alpha, 0.18);
  return dim;
}

// A box as wide as the window and `h` tall at y, its pivot at its centre, ignoring the pointer.
eng::Control* band(eng::Node* layer, double y, double w, double h, int z) {
  auto* box = layer->add<eng::Control>("Band");
  box->set_mouse_filter(eng::MouseFilter::Ignore);
  box->set_position({0, y});
  box->set_size({w, h});
  box->set_pivot_offset({w / 2, h / 2});
  box->set_z_index(z);
  return box;
}

// An outlined label filling its band, centred both ways.
eng::Label* band_label(eng::Control* box, const std::string& text, int size, Color color,
                       int outline) {
  eng::Label* l = UILib::put(box, UILib::outline_label(text, size, color));
  l->set_outline(outline, UILib::INK);
  l->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  l->set_horizontal_alignment(eng::HAlign::Center);
  l->set_vertical_alignment(eng::VAlign::Center);
  l->set_mouse_filter(eng::MouseFilter::Ignore);
  return l;
}

// A step that frees the layer the first time it runs, and does nothing afterwards.
std::function<void()> free_once(eng::CanvasLayer* layer) {
  // The flag lives on the heap because the step is copied into both the tap handler and the end of
  // the animation. The copies share one flag, so whichever runs first wins and the other does
  // nothing.
  auto done = std::make_shared<bool>(false);
  auto ref = std::make_shared<eng::NodeRef>(layer);
  return [done, ref] {
    if (*done) return;
    *done = true;
    // The layer may already be gone, through the safety timer for instance, so it is looked up by
    // handle.
    if (eng::Node* l = ref->get()) l->queue_free();
  };
}

}  // namespace

// Returns the new layer, owned by the host, or null when the host is null or no longer valid. The
// callback runs on every press until the layer is gone, so it must bear being called more than
// once.
eng::CanvasLayer* UILib::_skip_layer(eng::Node* host, int layer, std::function<void()> on_skip) {
  if (!host || !eng::NodeRef(host).valid()) return nullptr;
  auto* l = host->add<eng::CanvasLayer>(layer, "SkipLayer");
  auto* catcher = l->add<eng::Control>("Catcher");
  catcher->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Stop makes the catcher take the press. Whatever a take-over draws above it must ignore the
  // pointer, or a tap there would not skip.
  catcher->set_mouse_filter(eng::MouseFilter::Stop);
  catcher->gui_input.connect(
      [on_skip = std::move(on_skip)](const eng::InputEvent& ev) {
        // Reacts to the press and not the release, so one tap counts once. An empty callback
        // leaves a layer that blocks taps until something else removes it.
        if (ev.type == eng::InputType::PointerDown && on_skip) on_skip();
      },
      catcher);
  // The safety timer outlives the host, so it looks for the layer before it frees it.
  if (host->tree()) {
    host->tree()->create_timer(SKIP_SAFETY_S, [ref = eng::NodeRef(l)] {
      if (eng::Node* n = ref.get()) n->queue_free();
    });
  }
  return l;
}

void UILib::stat_popup(eng::Node* host, const std::string& title, const std::string& sub,
                       const std::vector<StatRow>& rows, Color color) {
  if (!_alive(host)) return;
  const Vec2 vs = vp_size(host);
  eng::SceneTree* tree = host->tree();

  // 6. Closing, once: it is built first so the catcher can call it; it reads the nodes by handle.
  struct Parts {
    eng::NodeRef layer, card, dim;
    bool closed = false;
  };
  // The closing step is needed to create the layer, yet it works on nodes that do not exist at
  // that point. It therefore captures this shared record, whose handles are filled in as the nodes
  // are made.
  auto parts = std::make_shared<Parts>();
  auto close = [parts] {
    // A tap and the end of the wait both arrive here. The flag stops the second from starting
    // another closing animation over the first.
    if (parts->closed) return;
    parts->closed = true;
    eng::Node* layer = parts->layer.get();
    if (!layer) return;
    auto* card = dynamic_cast<eng::Control*>(parts->card.get());
    // With no card there is nothing to animate, so the layer is freed at once.
    if (!card) {
      layer->queue_free();
      return;
    }
    auto tw = layer->tree()->create_tween(layer);
    // Shrinking and both fades run side by side for 0.16 s; chain() below then waits for all of
    // them before the layer is freed.
    tw->set_parallel(true);
    tw->tween_property(card, "scale", Vec2{0.72, 0.72}, 0.16)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::In);
    tw->tween_property(card, "modulate:a", 0.0, 0.16);
    if (eng::Node* dim = parts->dim.get()) tw->tween_property(dim, "modulate:a", 0.0, 0.16);
    tw->chain().tween_callback([ref = parts->layer] {
      if (eng::Node* l = ref.get()) l->queue_free();
    });
  };

  // 1, 2. The layer and its dim.
  eng::CanvasLayer* layer = _skip_layer(host, LAYER_STAT_POPUP, close);
  parts->layer = eng::NodeRef(layer);
  parts->dim = eng::NodeRef(dim_in(layer, 0.58));

  // 3. The card, centred at 42 % of the window height.
  auto* holder = layer->add<eng::CenterContainer>("Holder");
  holder->set_mouse_filter(eng::MouseFilter::Ignore);
  holder->set_position({0, 0});
  // The container centres its child, so a box 84 % as tall as the window puts the card's middle at
  // 42 %: for 1280 that is 1075.2 and 537.6.
  holder->set_size({vs.x, vs.y * 0.84});
  auto* card = holder->add<eng::PanelContainer>("Card");
  auto box = chunky_style(Color::hex("1c1406"), 26, 6);
  box->set_border_color(color);
  box->set_shadow(Color{0, 0, 0, 0.6f}, 10, box->shadow_offset());
  box->set_content_margin(eng::SIDE_LEFT, 28);
  box->set_content_margin(eng::SIDE_RIGHT, 28);
  box->set_content_margin(eng::SIDE_TOP, 22);
  box->set_content_margin(eng::SIDE_BOTTOM, 24);
  card->add_theme_stylebox_override("panel", box);
  card->set_mouse_filter(eng::MouseFilter::Ignore);
  // Leaves 35 on either side in narrow windows and stops growing at 760: a width of 720 gives 650,
  // and from 830 upwards it stays 760.
  card->set_custom_minimum_size({std::min(vs.x - 70, 760.0), 0});
  parts->card = eng::NodeRef(card);
  // It scales about its centre, whatever size the layout gives it.
  card->resized.connect(
      [ref = eng::Ref<eng::Control>(card)] {
        // The height depends on the wrapped text and is not known when the card is built, so the
        // pivot is set again at each resize.
        if (eng::Control* c = ref.get()) c->set_pivot_offset(c->size() * 0.5);
      },
      card);

  // 4. Title, subtitle, bar, rows and hint.
  auto* col = card->add<eng::VBoxContainer>("Column");
  col->set_separation(12);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  eng::Label* t = put(col, outline_label(title, 46, color));
  t->set_name("Title");
  t->set_outline(14, INK);
  t->set_autowrap_mode(eng::AutowrapMode::Word);
  // An empty subtitle adds no label, since even an empty one would take a line and a gap in the
  // column.
  if (!sub.empty()) {
    eng::Label* s = put(col, outline_label(sub, 26, Color::hex("d8cfb0")));
    s->set_name("Sub");
    s->set_autowrap_mode(eng::AutowrapMode::Word);
  }
  auto* bar = col->add<eng::ColorRect>("Bar", darkened(color, 0.35));
  bar->set_custom_minimum_size({0, 4});
  bar->set_mouse_filter(eng::MouseFilter::Ignore);
  for (const StatRow& r : rows) {
    // A row needs a key and a value. Shorter ones are skipped, and entries after the second are
    // not shown.
    if (r.size() < 2) continue;
    auto* row = col->add<eng::HBoxContainer>("Row");
    row->set_separation(14);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    eng::Label* k = put(row, outline_label("\xC2\xB7 " + r[0], 28, Color::hex("efe6c8")));
    k->set_name("Key");
    k->set_horizontal_alignment(eng::HAlign::Left);
    // The key fills the spare width and wraps there, which keeps the value at the right edge.
    k->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    k->set_autowrap_mode(eng::AutowrapMode::Word);
    eng::Label* v = put(row, outline_label(r[1], 30, Color::hex("7ee06b")));
    v->set_name("Value");
    v->set_horizontal_alignment(eng::HAlign::Right);
  }
  put(col, outline_label("tap to continue", 20, Color::hex("9c916f")))->set_name("Hint");
  for (eng::Node* n : {static_cast<eng::Node*>(col)})
    for (auto& c : n->children())
      if (auto* ctl = dynamic_cast<eng::Control*>(c.get()))
        ctl->set_mouse_filter(eng::MouseFilter::Ignore);

  // 5. Opening, the burst, the wait, then the closing step.
  card->set_scale({0.55, 0.55});
  // The steps run one after another: 0.26 + 0.12 s of opening, the burst at 0.38 s, then the wait,
  // so closing starts by itself at about 3.78 s, well before the safety timer.
  auto tw = tree->create_tween(card);
  tw->tween_property(card, "scale", Vec2{1.06, 1.06}, 0.26)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  tw->tween_property(card, "scale", Vec2{1.0, 1.0}, 0.12).trans(eng::Trans::Sine);
  // The layer is held by handle here because the burst runs later than this function.
  tw->tween_callback([lref = eng::NodeRef(layer), vs, color] {
    if (eng::Node* l = lref.get()) particles(l, {0.5 * vs.x, 0.42 * vs.y}, color, 18, 300, 0.85, 6);
  });
  tw->tween_interval(3.4);
  tw->tween_callback(close);
}

void UILib::huge_text(eng::Node* host, const std::string& text, Color color, int size_px) {
  if (!_alive(host)) return;
  const Vec2 vs = vp_size(host);
  // The tap handler has to be passed in before the layer exists, while the finishing step needs
  // the layer. This shared slot joins the two: it starts empty, hence the check in the handler,
  // and is filled once free_once() has its layer.
  auto layer_holder = std::make_shared<std::function<void()>>();
  eng::CanvasLayer* layer = _skip_layer(host, LAYER_HUGE_TEXT, [layer_holder] {
    if (*layer_holder) (*layer_holder)();
  });
  std::function<void()> finish = free_once(layer);
  *layer_holder = finish;
  // The band is 1.4 times the text size tall, 140 for size 100, which leaves room for the outline
  // and keeps the scaling centred on the text.
  eng::Control* box = band(layer, 0.34 * vs.y, vs.x, 1.4 * size_px, 5);
  band_label(box, text, size_px, color, 20);
  box->set_scale({0.2, 0.2});
  auto tw = layer->tree()->create_tween(box);
  tw->tween_property(box, "scale", Vec2{1.16, 1.16}, 0.20)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  tw->tween_property(box, "scale", Vec2{1.0, 1.0}, 0.12).trans(eng::Trans::Sine);
  // The hold follows 0.32 s of pop-in. With the 0.28 s exit the whole run takes 0.20 + 0.12 + 0.85
  // + 0.28 = 1.45 s.
  tw->tween_interval(0.85);
  tw->tween_property(box, "scale", Vec2{1.5, 1.5}, 0.28).trans(eng::Trans::Quad);
  // parallel() ties the fade to the growth step just before it, so the text swells and vanishes
  // together and the finishing step waits for both.
  tw->parallel().tween_property(box, "modulate:a", 0.0, 0.28);
  tw->tween_callback(finish);
  particles(layer, {0.5 * vs.x, 0.36 * vs.y}, color, 20, 320, 0.9, 6);
}

void UILib::star_up_fx(eng::Node* host, int star_index, Color tier_color) {
  if (!_alive(host)) return;
  const Vec2 vs = vp_size(host);
  const Vec2 m{0.5 * vs.x, 0.42 * vs.y};
  // The same late-filled slot as in huge_text(): the handler is made first and the finishing step
  // is put in afterwards.
  auto holder = std::make_shared<std::function<void()>>();
  eng::CanvasLayer* layer = _skip_layer(host, LAYER_STAR_UP, [holder] {
    if (*holder) (*holder)();
  });
  std::function<void()> finish = free_once(layer);
  *holder = finish;
  eng::SceneTree* tree = layer->tree();
  // 1. Dim.
  dim_in(layer, 0.62);
  // 2. Rays.
  auto* rays = layer->add<eng::TextureRect>("Rays");
  rays->set_texture(ring_tex());
  rays->set_expand_mode(eng::ExpandMode::IgnoreSize);
  rays->set_stretch_mode(eng::StretchMode::Scale);
  rays->set_mouse_filter(eng::MouseFilter::Ignore);
  rays->set_size({760, 760});
  rays->set_pivot_offset({380, 380});
  // Subtracting half the size puts the middle of the rays on m, which is also their pivot, so they
  // turn and grow in place.
  rays->set_position(m - Vec2{380, 380});
  Color rc = tier_color;
  // Starts invisible but keeps the tier's tint, so the fade needs to animate alpha alone.
  rc.a = 0;
  rays->set_modulate(rc);
  auto rt = tree->create_tween(rays);
  rt->set_parallel(true);
  rt->tween_property(rays, "modulate:a", 0.55, 0.30);
  // Turning and growing last 1.9 s, slightly longer than the 1.83 s the caption gives the layer,
  // so the rays are still moving when it goes.
  rt->tween_property(rays, "rotation", 2.4, 1.9);
  rt->tween_property(rays, "scale", Vec2{1.35, 1.35}, 1.9);
  // 3. The star lands with a full turn; at 0.60 s the burst.
  eng::Control* sbox = band(layer, m.y - 170, vs.x, 300, 0);
  band_label(sbox, "\xE2\x98\x85", 210, tier_color, 26);
  sbox->set_scale({3.4, 3.4});
  sbox->set_modulate(Color{1, 1, 1, 0});
  auto st = tree->create_tween(sbox);
  st->set_parallel(true);
  st->tween_property(sbox, "scale", Vec2{1, 1}, 0.34).trans(eng::Trans::Back).ease(eng::Ease::Out);
  st->tween_property(sbox, "modulate:a", 1.0, 0.20);
  // A full turn ends at the same angle as it began, so the star comes to rest upright.
  st->tween_property(sbox, "rotation", eng::TAU, 0.60)
      .trans(eng::Trans::Cubic)
      .ease(eng::Ease::Out);
  // The burst has a tween of its own because the star's steps all run in parallel. At 0.60 s it
  // meets the end of the turn.
  auto burst = tree->create_tween(layer);
  burst->tween_interval(0.60);
  burst->tween_callback([lref = eng::NodeRef(layer), m, tier_color] {
    eng::Node* l = lref.get();
    if (!l) return;
    particles(l, m, tier_color, 26, 420, 1.0, 8);
    // Twelve sparkles at 30 degree steps close a full circle of radius 130 around m.
    for (int i = 0; i < 12; ++i)
      spawn_sparkle(l, m + Vec2::from_angle(eng::deg_to_rad(30.0 * i)) * 130, tier_color);
  });
  // 4. The caption, then the layer goes.
  char cap[48];
  // The buffer holds the text for any int: two three-byte stars, the word, the spaces and at most
  // 11 characters of number come to 24 bytes plus the terminator.
  std::snprintf(cap, sizeof cap, "\xE2\x98\x85 STAR %d \xE2\x98\x85", star_index);
  eng::Control* cbox = band(layer, m.y + 150, vs.x, 90, 0);
  band_label(cbox, cap, 66, Color{1, 1, 1, 1}, 16);
  cbox->set_scale({0.2, 0.2});
  auto ct = tree->create_tween(cbox);
  // The caption's sequence sets the length of the take-over: 0.28 + 0.30 + 1.25 = 1.83 s, after
  // which the layer is freed with everything on it.
  ct->tween_interval(0.28);
  ct->tween_property(cbox, "scale", Vec2{1, 1}, 0.30).trans(eng::Trans::Back).ease(eng::Ease::Out);
  ct->tween_interval(1.25);
  ct->tween_callback(finish);
}

void UILib::lvlup_arrows(eng::Control* host) {
  if (!_alive(host)) return;
  Vec2 area = host->size();
  if (area.x < 40) area = {720, 1280};
  eng::Rng& rng = eng::global_rng();
  eng::SceneTree* tree = host->tree();
  for (int k = 0; k < 14; ++k) {
    int size = static_cast<int>(rng.randi_range(30, 54));
    eng::Label* a = put(host, outline_label("\xE2\x96\xB2", size, Color::hex("7ee06b")));
    a->set_name("Arrow");
    a->set_mouse_filter(eng::MouseFilter::Ignore);
    a->set_z_index(70);
    // The inner max keeps the range from turning round on narrow hosts: a width of 60 would give
    // an upper end of -10, below the lower end of 30.
    a->set_position({rng.randf_range(30, std::max(30.0, area.x - 70)),
                     rng.randf_range(0.22 * area.y, 0.78 * area.y)});
    a->set_modulate(Color{1, 1, 1, 0});
    // Each arrow starts 0.03 s after the one before, so the last begins at 0.39 s.
    double t0 = 0.03 * k;
    auto tw = tree->create_tween(a);
    tw->set_parallel(true);
    tw->tween_property(a, "modulate:a", 1.0, 0.12).delay(t0);
    // Relative and negative, so the arrow rises 110 to 190 from wherever it was placed; y grows
    // downwards.
    tw->tween_property(a, "position:y", -rng.randf_range(110, 190), 0.8)
        .relative()
        .delay(t0)
        .trans(eng::Trans::Quad)
        .ease(eng::Ease::Out);
    // Fading out begins 0.45 s after the arrow's start, long after its 0.12 s fade-in has ended,
    // so the two never work on alpha at once. It ends with the rise, at 0.80 s.
    tw->tween_property(a, "modulate:a", 0.0, 0.35).delay(0.45 + t0);
    // There is no skip layer here: the arrows are children of the host, and each one frees itself
    // once all its parallel steps are done, the last at about 1.19 s.
    tw->chain().tween_callback([ref = eng::NodeRef(a)] {
      if (eng::Node* n = ref.get()) n->queue_free();
    });
  }
}
