// Main: the new-card reveal.
//
// Whenever the player gains a card that Game counts as new, the shell shows it once in a short
// full-window reveal: a light-yellow flash dropping to near black, blue light bands sweeping
// across, a glow in the card's rarity colour, the card landing in the middle under a tilted
// "New!". Rarer cards get more bands, a wider glow and a longer stay. Game queues the ids; the
// per-frame step takes them one reveal at a time. Cards restored from the save are never shown:
// NEW_FX_ARM_S after start the queue is emptied once, and only then are reveals armed.
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "shell/Main.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

const std::array<const char*, 7> Main::RARITY_ORDER = {"E", "D", "C", "B", "A", "S", "SS"};

namespace {

constexpr double deg(double d) {
  return d * M_PI / 180.0;
}

// Grows `c` to full size with an overshoot (over `grow_s` s) while it fades in (over `fade_s` s),
// both starting after `delay` s.
void pop_in(eng::SceneTree* t, eng::Control* c, double grow_s, double fade_s, double delay) {
  auto tw = t->create_tween(c);
  tw->tween_property(c, "scale", Vec2{1, 1}, grow_s)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out)
      .delay(delay);
  tw->parallel().tween_property(c, "modulate:a", 1.0, fade_s).delay(delay);
}

}  // namespace

int Main::rarity_rank(std::string_view rarity) {
  for (size_t i = 0; i < RARITY_ORDER.size(); ++i)
    if (rarity == RARITY_ORDER[i]) return static_cast<int>(i);
  return 0;
}

Main::NewFxTiming Main::new_fx_timing(int rank) {
  const int r = std::clamp(rank, 0, 6);
  const double hold = 0.42 + 0.20 * r;
  return {3 + r, hold, 0.86 + hold, 0.86 + hold + 0.28, 7.0 + 0.9 * r};
}

void Main::_arm_new_fx() {
  eng::SceneTree* t = tree();
  if (!t || new_fx_armed_) return;
  new_fx_armed_ = true;
  t->create_timer(NEW_FX_ARM_S, [self = eng::NodeRef(this)] {
    auto* m = dynamic_cast<Main*>(self.get());
    if (!m) return;
    if (Game* g = m->_game()) {
      g->new_item_queue.clear();  // what the save brought back is not new to the player
      g->new_fx_ready = true;
    }
  });
}

void Main::_new_fx_step() {
  Game* g = _game();
  if (!g || !g->new_fx_ready || g->new_item_queue.empty() || new_fx_.get()) return;
  // Capsule machine: a roll's own reveal comes first; its new cards are greeted after it.
  if (Screen::node_has(current_screen(), ScreenHook::HoldNewFx) &&
      Screen::of(current_screen())->holds_new_fx())
    return;
  const std::string id = g->new_item_queue.front();
  g->new_item_queue.erase(g->new_item_queue.begin());
  _new_card_fx(id);
}

void Main::_new_fx_close(eng::NodeRef layer) {
  eng::Node* l = layer.get();
  if (l) l->queue_free();
  if (!new_fx_.get() || new_fx_.get() == l) new_fx_ = nullptr;
}

void Main::_new_card_fx(const std::string& id) {
  eng::SceneTree* t = tree();
  if (!t) return;
  Game* g = _game();
  const Vec2 vp = _vp();

  // 1. The card's record; an id the game does not hold is still shown, as an E card.
  const content::ItemRec* rec = g ? &g->item_info(id) : nullptr;
  const std::string name = rec && !rec->name.empty() ? rec->name : id;
  const std::string rarity = rec && !rec->rarity.empty() ? rec->rarity : "E";
  const NewFxTiming tm = new_fx_timing(rarity_rank(rarity));
  const auto& rr = Game::RARITIES[rarity];
  const Color k = rr.found() ? rr.color : Color::hex("8b7fd4");

  // 2. The layer.
  auto* layer = add<eng::CanvasLayer>(96, "NewCardFx");
  new_fx_ = layer;
  const eng::NodeRef lref(layer), self(this);
  auto close = [self, lref] {
    if (auto* m = dynamic_cast<Main*>(self.get())) m->_new_fx_close(lref);
  };

  // 3. Flash: light yellow, then near black. A press anywhere but the card ends the reveal.
  auto* flash = layer->add<eng::ColorRect>("Flash", Color{1.0f, 0.96f, 0.60f, 0.0f});
  flash->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  flash->set_mouse_filter(eng::MouseFilter::Stop);
  {
    auto tw = t->create_tween(flash);
    tw->tween_property(flash, "color", Color{1.0f, 0.96f, 0.60f, 0.95f}, 0.07)
        .trans(eng::Trans::Sine);
    tw->tween_property(flash, "color", Color{0.05f, 0.04f, 0.09f, 0.90f}, 0.22)
        .trans(eng::Trans::Sine);
  }
  flash->gui_input.connect(
      [close](const eng::InputEvent& ev) {
        if (ev.type == eng::InputType::PointerDown) close();
      },
      flash);

  // 4. Light bands sweeping across, more for rarer cards.
  for (int i = 0; i < tm.bands; ++i) {
    const double bw = vp.x * (0.10 + 0.05 * (i % 3));
    auto* band = layer->add<eng::ColorRect>("Band", Color{0.32f, 0.80f, 1.0f, 1.0f});
    band->set_mouse_filter(eng::MouseFilter::Ignore);
    band->set_size({bw, 1.9 * vp.y});
    band->set_position({-2 * bw - 0.22 * vp.x * i, -0.42 * vp.y});
    band->set_rotation(deg(i % 2 == 0 ? -16 : -24));
    band->set_modulate({1, 1, 1, 0});
    auto tw = t->create_tween(band);
    tw->tween_property(band, "position:x", vp.x + 2 * bw, 0.95 + 0.10 * i)
        .trans(eng::Trans::Sine)
        .ease(eng::Ease::InOut)
        .delay(0.16 + 0.07 * i);
    tw->parallel().tween_property(band, "modulate:a", 0.42, 0.26).delay(0.16 + 0.07 * i);
    tw->tween_property(band, "modulate:a", 0.0, 0.55);
  }

  // 5. The glow in the rarity's colour.
  {
    eng::TextureRef ring = UILib::ring_tex(128);
    auto* glow = layer->add<eng::TextureRect>("Glow");
    glow->set_mouse_filter(eng::MouseFilter::Ignore);
    glow->set_expand_mode(eng::ExpandMode::IgnoreSize);
    glow->set_texture(ring);
    glow->set_size({128, 128});
    glow->set_pivot_offset({64, 64});
    glow->set_position(Vec2{0.5 * vp.x, 0.52 * vp.y} - Vec2{64, 64});
    glow->set_scale({2.2, 2.2});
    glow->set_modulate({k.r, k.g, k.b, 0});
    auto tw = t->create_tween(glow);
    tw->tween_property(glow, "scale", Vec2{tm.glow_scale, tm.glow_scale}, 0.70)
        .trans(eng::Trans::Sine);
    tw->parallel().tween_property(glow, "modulate:a", 0.55, 0.24);
    tw->tween_property(glow, "modulate:a", 0.0, 0.60);
  }

  // 6. The card.
  auto* holder = layer->add<eng::Control>("Holder");
  holder->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  holder->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* card = holder->add<eng::PanelContainer>("Card");
  {
    auto box = UILib::chunky_style(UILib::darkened(k, 0.42), 22, 6);
    box->set_border_color(UILib::lightened(k, 0.30));
    box->set_content_margin(eng::SIDE_LEFT, 22);
    box->set_content_margin(eng::SIDE_RIGHT, 22);
    box->set_content_margin(eng::SIDE_TOP, 16);
    box->set_content_margin(eng::SIDE_BOTTOM, 16);
    card->add_theme_stylebox_override("panel", box);
  }
  card->set_mouse_filter(eng::MouseFilter::Stop);  // a press on the card does not close
  card->set_position(Vec2{0.5 * vp.x - 150, 0.52 * vp.y - 170});
  card->set_size({300, 340});
  card->set_pivot_offset({150, 170});
  card->set_scale({0.24, 0.24});
  card->set_modulate({1, 1, 1, 0});
  auto* col = card->add<eng::VBoxContainer>("Column");
  col->set_separation(6);
  col->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* art = col->add<eng::TextureRect>("Art");
  art->set_mouse_filter(eng::MouseFilter::Ignore);
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_custom_minimum_size({230, 230});
  if (g) art->set_texture(g->art_tex(id));
  auto* nm = UILib::put(col, UILib::outline_label(UILib::upper(name), 30, Color::hex("fdf3d8")));
  nm->set_name("Name");
  nm->set_horizontal_alignment(eng::HAlign::Center);
  nm->set_mouse_filter(eng::MouseFilter::Ignore);
  auto* rl =
      UILib::put(col, UILib::outline_label("RARITY  " + rarity, 22, UILib::lightened(k, 0.36)));
  rl->set_name("Rarity");
  rl->set_horizontal_alignment(eng::HAlign::Center);
  rl->set_mouse_filter(eng::MouseFilter::Ignore);
  // The panel may need more than 300 x 340 for a long name: keep it centred on its spot.
  eng::Control::flush_layout(tree());
  {
    const Vec2 sz = card->size();
    card->set_position(Vec2{0.5 * vp.x, 0.52 * vp.y} - sz * 0.5);
    card->set_pivot_offset(sz * 0.5);
  }
  pop_in(t, card, 0.42, 0.20, 0.16);

  // 7. "New!", tilted, above the card.
  auto* band = layer->add<eng::Control>("TitleBand");
  band->set_mouse_filter(eng::MouseFilter::Ignore);
  band->set_position({0, 0.52 * vp.y - 300});
  band->set_size({vp.x, 110});
  band->set_pivot_offset({vp.x / 2, 55});
  band->set_rotation(deg(-6));
  band->set_scale({0.3, 0.3});
  band->set_modulate({1, 1, 1, 0});
  {
    auto* title = UILib::put(band, UILib::outline_label("New!", 82, Color::hex("ffe14a")));
    title->set_name("Title");
    title->set_outline(16, Color::hex("14101f"));
    title->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    title->set_horizontal_alignment(eng::HAlign::Center);
    title->set_vertical_alignment(eng::VAlign::Center);
    title->set_mouse_filter(eng::MouseFilter::Ignore);
    pop_in(t, band, 0.36, 0.18, 0.30);
  }

  // 8. The rarity's jingle.
  if (g) g->card_music_for(id);

  // 9. The card stays, then everything fades together and the reveal closes.
  auto tw = t->create_tween(layer);
  tw->tween_interval(tm.fade_at);
  tw->tween_property(flash, "modulate:a", 0.0, 0.28);
  tw->parallel().tween_property(card, "modulate:a", 0.0, 0.28);
  tw->parallel().tween_property(band, "modulate:a", 0.0, 0.28);
  tw->tween_callback(close);
}
