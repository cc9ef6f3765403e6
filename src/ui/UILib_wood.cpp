// The floor wallpaper that follows the restaurant's floor tier, and the ring ripple.
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

eng::Control* UILib::wood_bg(eng::Control* parent, double dim) {
  if (!parent) return nullptr;
  auto* wall = parent->add<eng::TextureRect>("WoodBg");
  wall->set_texture(wood_tex());
  wall->set_expand_mode(eng::ExpandMode::IgnoreSize);
  wall->set_stretch_mode(eng::StretchMode::Tile);  // repeated at its native size
  wall->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  wall->set_mouse_filter(eng::MouseFilter::Ignore);
  // Beneath every screen, whatever depths the screen draws at; tree order keeps it over the
  // window's clear colour.
  wall->set_z_index(eng::Z_MIN + 1);
  if (dim > 0) {
    const float k = static_cast<float>(1.0 - dim);
    wall->set_modulate(eng::Color(k, k, k, 1));
  }
  parent->move_child(wall, 0);  // behind every sibling
  // Re-skin on every state change while the wallpaper lives; the connection is bound to the
  // wallpaper, so it dies with it and never reaches a freed control.
  if (auto* game = dynamic_cast<Game*>(_game_node())) {
    game->state_changed.connect(
        [ref = eng::Ref<eng::TextureRect>(wall)] {
          if (auto* w = ref.get()) w->set_texture(bg_tex(-1));
        },
        wall);
  }
  return wall;
}

void UILib::ripple(eng::Node* parent, eng::Vec2 pos, eng::Color color, double start_scale,
                   double end_scale, double secs, int z) {
  if (!_alive(parent)) return;
  eng::TextureRef ring = ring_tex();
  auto* spr = parent->add<eng::TextureRect>("Ripple");
  spr->set_texture(ring);
  spr->set_mouse_filter(eng::MouseFilter::Ignore);
  const eng::Vec2 half = ring->size() * 0.5;
  spr->set_size(ring->size());
  spr->set_position(pos - half);
  spr->set_pivot_offset(half);
  spr->set_modulate(color);
  spr->set_scale({start_scale, start_scale});
  spr->set_z_index(z);
  auto tw = parent->tree()->create_tween(spr);
  tw->set_parallel(true);
  tw->tween_property(spr, "scale", eng::Vec2{end_scale, end_scale}, secs)
      .trans(eng::Trans::Quad)
      .ease(eng::Ease::Out);
  tw->tween_property(spr, "modulate:a", 0.0, secs).trans(eng::Trans::Sine).ease(eng::Ease::In);
  tw->chain().tween_callback([ref = eng::NodeRef(spr)] {
    if (eng::Node* n = ref.get()) n->queue_free();
  });
}
