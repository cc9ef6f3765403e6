// Main: the start-up intro - studio card, loading bars, title logo - and the reveal of the game.
//
// The shell's start-up has already built the hidden layout and opened the Dinner under it; the
// intro plays over the window on three overlay layers of Main, each covering the window and
// taking every touch until its step removes it. Each step starts only when the one before it has
// ended (Boot -> Studio -> Loading -> Logo -> Revealed). The timings are fixed, drawn for a
// 7 s intro and played at INTRO_PACE (see Main.h): every duration below is written as drawn and
// passed through `paced`.
//
// Safety: a one-shot fallback timer per layer frees a layer that is still up long after its step
// should have ended (its tween can die with it if something else freed part of it); the logo's
// fallback also reveals the game, and a watchdog INTRO_WATCHDOG_S after the studio card clears
// whatever intro layer is left and reveals the game, so a step that never finishes can never
// leave the game hidden. The reveal acts once, whoever asks first.
#include <algorithm>
#include <cmath>

#include "engine/BoxContainer.h"
#include "engine/CanvasItem.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

// A duration of the drawn intro at the played pace.
constexpr double paced(double s) {
  return s * Main::INTRO_PACE;
}

// Studio card.
constexpr const char* STUDIO_LOGO = "assets/studio/zorb.png";
constexpr double STUDIO_FALLBACK_S = 3.5;

// Loading bars: 46 segments a bar, three bars, each segment lighting on its own.
constexpr int SEGMENTS = 46;
constexpr int BARS = 3;
constexpr double BAR_H = 116, BAR_STEP = 142, BAR_MARGIN = 46;
constexpr double ROW_DELAY = 0.20, SEG_DELAY = 0.024, RISE_S = 0.16, SETTLE_S = 0.55;
constexpr double DIM = 0.32, PEAK = 1.9, REST = 1.06;
// T: the last segment has settled (2 x 0.20 + 46 x 0.024 + 0.75 = 2.254 s).
constexpr double LOAD_T = 2 * ROW_DELAY + SEGMENTS * SEG_DELAY + 0.75;
constexpr double LOAD_FALLBACK_S = LOAD_T + 2.5;

// Logo.
constexpr double LOGO_FALLBACK_S = 4.0;

// The loading bars as one drawn control: 138 coloured rectangles and three faint frames, each
// segment's brightness following its own little curve of the time since the screen appeared.
class LoadingBarsView : public eng::Control {
 public:
  LoadingBarsView() : eng::Control("Bars") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_process(true);
  }

  // The colour of segment k: red through green to blue from left to right.
  static Color segment_color(int k) {
    const double t = static_cast<double>(k) / (SEGMENTS - 1);
    auto mix = [](Color a, Color b, double w) {
      return Color{static_cast<float>(a.r + (b.r - a.r) * w),
                   static_cast<float>(a.g + (b.g - a.g) * w),
                   static_cast<float>(a.b + (b.b - a.b) * w), 1.0f};
    };
    const Color red{1.0f, 0.15f, 0.15f, 1}, green{0.2f, 1.0f, 0.3f, 1}, blue{0.2f, 0.4f, 1.0f, 1};
    return t < 0.5 ? mix(red, green, 2 * t) : mix(green, blue, 2 * (t - 0.5));
  }

  // The brightness multiplier of segment k of bar r, `t` seconds after the screen appeared.
  static double multiplier(int r, int k, double t) {
    const double start = paced(r * ROW_DELAY + k * SEG_DELAY);
    const double rise = paced(RISE_S), settle = paced(SETTLE_S);
    double x = t - start;
    if (x <= 0) return DIM;
    if (x < rise)
      return DIM +
             (PEAK - DIM) * eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::InOut, x / rise);
    x -= rise;
    if (x < settle)
      return PEAK +
             (REST - PEAK) * eng::Tween::ease_value(eng::Trans::Sine, eng::Ease::InOut, x / settle);
    return REST;
  }

  void _process(double delta) override {
    t_ += delta;
    queue_redraw();
    if (t_ > paced(LOAD_T) + 0.1) set_process(false);  // every segment has settled
  }

  void _draw() override {
    const Vec2 s = size();
    const double bar_w = s.x - 2 * BAR_MARGIN;
    const double step = bar_w / SEGMENTS;
    for (int r = 0; r < BARS; ++r) {
      const double y = 0.40 * s.y + r * BAR_STEP;
      draw_rect({BAR_MARGIN - 5, std::round(y) - 5, std::round(bar_w + 10), BAR_H + 10},
                Color{1, 1, 1, 0.05f});
      for (int k = 0; k < SEGMENTS; ++k) {
        const Color c = segment_color(k);
        const auto m = static_cast<float>(multiplier(r, k, t_));
        const Color lit{std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
                        1.0f};
        // Whole pixels: crisp gaps, and no half-covered seam down a segment.
        const double x0 = std::round(BAR_MARGIN + k * step);
        const double x1 = std::round(BAR_MARGIN + k * step + step - 3);
        draw_rect({x0, std::round(y), x1 - x0, BAR_H}, lit);
      }
    }
  }

 private:
  double t_ = 0;
};

// A full-window backdrop that takes every touch.
eng::ColorRect* backdrop(eng::Node* layer, Color c) {
  auto* b = layer->add<eng::ColorRect>("Backdrop", c);
  b->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  b->set_mouse_filter(eng::MouseFilter::Stop);
  return b;
}

// Frees the layer behind a handle when it is still there.
void free_ref(const eng::NodeRef& ref) {
  if (eng::Node* n = ref.get()) n->queue_free();
}

}  // namespace

bool Main::intro_layers_up() const {
  return studio_layer_.get() || loading_layer_.get() || logo_layer_.get();
}

void Main::_intro_fallback(eng::NodeRef layer) {
  free_ref(layer);
}

void Main::_end_intro() {
  free_ref(eng::NodeRef(studio_layer_.get()));
  free_ref(eng::NodeRef(loading_layer_.get()));
  free_ref(eng::NodeRef(logo_layer_.get()));
  _reveal_game();
}

// --- Studio card -----------------------------------------------------------------------------

void Main::_studio_splash() {
  eng::SceneTree* t = tree();
  if (!t || intro_started_) return;
  intro_started_ = true;
  intro_stage_ = IntroStage::Studio;
  const Vec2 vp = _vp();

  auto* layer = add<eng::CanvasLayer>(100, "StudioCard");
  studio_layer_ = layer;
  auto* back = backdrop(layer, Color::hex("1c1830"));
  back->set_modulate({1, 1, 1, 0});  // everything on the card fades with its backdrop

  auto* center = back->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* col = center->add<eng::VBoxContainer>("Column");
  col->set_separation(20);
  col->set_mouse_filter(eng::MouseFilter::Ignore);

  // The studio's logo in a 300 px box, fitted with its aspect; a missing file leaves it empty.
  const double box = std::clamp(vp.x * 0.42, 300.0, 460.0);
  auto* logo = col->add<eng::TextureRect>("StudioLogo");
  logo->set_expand_mode(eng::ExpandMode::IgnoreSize);
  logo->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  logo->set_custom_minimum_size({box, box});
  logo->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  logo->set_pivot_offset({box / 2, box / 2});
  logo->set_scale({0.6, 0.6});
  logo->set_mouse_filter(eng::MouseFilter::Ignore);
  if (eng::resource_exists(STUDIO_LOGO))
    logo->set_texture(eng::load_texture(STUDIO_LOGO, static_cast<int>(box)));

  auto* name = UILib::put(col, UILib::outline_label("Zudirure Dodizez", 44, UILib::GOLD));
  name->set_name("StudioName");
  auto* presents = UILib::put(col, UILib::outline_label("presents", 22, Color::hex("9a8fd0")));
  presents->set_name("Presents");

  // Fade in while the logo grows, hold, start the loading screen under the card, fade out.
  auto tw = t->create_tween(layer);
  tw->tween_property(back, "modulate:a", 1.0, paced(0.4));
  tw->parallel()
      .tween_property(logo, "scale", Vec2{1, 1}, paced(0.6))
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
  tw->tween_interval(paced(1.2));
  tw->tween_callback([this] { _loading_bars(); });
  tw->tween_property(back, "modulate:a", 0.0, paced(0.5));
  tw->tween_callback([ref = eng::NodeRef(layer)] { free_ref(ref); });

  // Timers outlive their target: each first looks whether it is still there (and Main too).
  eng::NodeRef self(this), ref(layer);
  t->create_timer(paced(STUDIO_FALLBACK_S), [self, ref] {
    if (auto* m = dynamic_cast<Main*>(self.get())) m->_intro_fallback(ref);
  });
  t->create_timer(INTRO_WATCHDOG_S, [self] {
    if (auto* m = dynamic_cast<Main*>(self.get())) m->_end_intro();
  });
}

// --- Loading bars ------------------------------------------------------------------------------

void Main::_loading_bars() {
  eng::SceneTree* t = tree();
  if (!t || intro_stage_ != IntroStage::Studio) return;
  intro_stage_ = IntroStage::Loading;
  const Vec2 vp = _vp();

  auto* layer = add<eng::CanvasLayer>(99, "LoadingScreen");
  loading_layer_ = layer;
  auto* back = backdrop(layer, Color::hex("14101f"));

  auto* title = UILib::put(back, UILib::outline_label("Loading...", 36, UILib::GOLD));
  title->set_name("Title");
  title->set_mouse_filter(eng::MouseFilter::Ignore);
  title->set_position({vp.x / 2 - 90, 0.24 * vp.y});

  auto* bars = back->add<LoadingBarsView>();
  bars->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);

  // Wait for the last segment (and a breath), fade, then the logo.
  auto tw = t->create_tween(layer);
  tw->tween_interval(paced(LOAD_T + 0.35));
  tw->tween_property(back, "modulate:a", 0.0, paced(0.5));
  tw->tween_callback([this, ref = eng::NodeRef(layer)] {
    free_ref(ref);
    _logo_intro();
  });

  eng::NodeRef self(this), ref(layer);
  t->create_timer(paced(LOAD_FALLBACK_S), [self, ref] {
    if (auto* m = dynamic_cast<Main*>(self.get())) m->_intro_fallback(ref);
  });
}

// --- Title logo ---------------------------------------------------------------------------------

void Main::_logo_intro() {
  eng::SceneTree* t = tree();
  if (!t || intro_stage_ != IntroStage::Loading) return;
  intro_stage_ = IntroStage::Logo;
  // 1. Without a logo image the game shows at once.
  eng::TextureRef tex = UILib::logo_tex();
  if (!tex || tex->width() <= 0 || tex->height() <= 0) {
    _reveal_game();
    return;
  }
  const Vec2 vp = _vp();

  // 2. The layer; the logo keeps its aspect, 92 % of the window wide, falling from above.
  auto* layer = add<eng::CanvasLayer>(98, "LogoIntro");
  logo_layer_ = layer;
  auto* fade = layer->add<eng::Control>("Fade");
  fade->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  fade->set_mouse_filter(eng::MouseFilter::Stop);
  auto* back = fade->add<eng::ColorRect>("Backdrop", Color{0.08f, 0.06f, 0.14f, 1});
  back->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  back->set_mouse_filter(eng::MouseFilter::Ignore);

  const double lw = vp.x * 0.92;
  const double lh = lw * tex->height() / tex->width();
  const double rest = vp.y / 2 - lh / 2;
  auto* logo = fade->add<eng::TextureRect>("Logo");
  logo->set_expand_mode(eng::ExpandMode::IgnoreSize);
  logo->set_stretch_mode(eng::StretchMode::Scale);
  logo->set_texture(tex);
  logo->set_mouse_filter(eng::MouseFilter::Ignore);
  logo->set_position({(vp.x - lw) / 2, -lh - 40});
  logo->set_size({lw, lh});
  logo->set_pivot_offset({lw / 2, lh / 2});

  // 3. Fall, squash, settle, hold; reveal the game under the logo; fade; free.
  auto tw = t->create_tween(layer);
  tw->tween_property(logo, "position:y", rest, paced(0.30))
      .trans(eng::Trans::Back)
      .ease(eng::Ease::In);
  tw->tween_property(logo, "scale", Vec2{1.14, 0.84}, paced(0.07));
  tw->tween_property(logo, "scale", Vec2{0.95, 1.07}, paced(0.08));
  tw->tween_property(logo, "scale", Vec2{1, 1}, paced(0.14))
      .trans(eng::Trans::Elastic)
      .ease(eng::Ease::Out);
  tw->tween_interval(paced(1.1));
  tw->tween_callback([this] { _reveal_game(); });
  tw->tween_property(fade, "modulate:a", 0.0, paced(0.4));
  tw->tween_callback([ref = eng::NodeRef(layer)] { free_ref(ref); });

  // 4. The dust puff at the moment of impact, at the logo's lower edge.
  eng::NodeRef self(this), ref(layer);
  const Vec2 puff{vp.x / 2, rest + lh - 30};
  t->create_timer(paced(0.31), [self, ref, puff] {
    auto* m = dynamic_cast<Main*>(self.get());
    auto* l = dynamic_cast<eng::CanvasLayer*>(ref.get());
    if (m && l) m->_logo_puff(l, puff);
  });
  // 5. The last fallback: a logo still up is removed and the game shown.
  t->create_timer(paced(LOGO_FALLBACK_S), [self, ref] {
    if (auto* m = dynamic_cast<Main*>(self.get())) {
      m->_intro_fallback(ref);
      m->_reveal_game();
    }
  });
}

void Main::_logo_puff(eng::CanvasLayer* layer, Vec2 pos) {
  if (!layer || !eng::NodeRef(layer).valid() || !layer->tree()) return;
  eng::SceneTree* t = layer->tree();
  eng::Rng& rng = eng::global_rng();
  for (int i = 0; i < 10; ++i) {
    auto* speck = layer->add<eng::ColorRect>("Speck", Color{0.92f, 0.86f, 0.7f, 0.8f});
    speck->set_mouse_filter(eng::MouseFilter::Ignore);
    speck->set_position(pos);
    speck->set_size({14, 14});
    // Upward, fanned: -90 degrees give or take 1.4 rad, 60 to 170 px.
    const double angle = -M_PI / 2 + rng.randf_range(-1.4, 1.4);
    const double len = rng.randf_range(60, 170);
    const Vec2 to = pos + Vec2{std::cos(angle), std::sin(angle)} * len;
    auto tw = t->create_tween(speck);
    tw->set_parallel(true);
    tw->tween_property(speck, "position", to, paced(0.5))
        .trans(eng::Trans::Quad)
        .ease(eng::Ease::Out);
    tw->tween_property(speck, "modulate:a", 0.0, paced(0.5));
    tw->chain().tween_callback([ref = eng::NodeRef(speck)] { free_ref(ref); });
  }
}

// --- The reveal -------------------------------------------------------------------------------

void Main::_reveal_game() {
  if (intro_stage_ == IntroStage::Revealed) return;
  intro_stage_ = IntroStage::Revealed;
  // The shell stops painting its boot background and starts pooling rewards.
  _booting = false;
  queue_redraw();
  if (auto* r = _game_root.get()) r->show();
  launch_gate_.release();  // a board still held builds now, before anyone can look at it
  _show_save_notice();     // a load that turned saving off says so now
  // The music starts at the end of this frame, once per run (Game ignores later calls).
  if (eng::SceneTree* t = tree()) {
    eng::NodeRef self(this);
    t->call_deferred([self] {
      if (auto* m = dynamic_cast<Main*>(self.get()))
        if (Game* g = m->_game()) g->start_audio();
    });
  }
}
