// Layout entries on the board: a ring-marked pad for a bought spot not furnished yet, and for
// every furnished spot a static bumper (a peg) with its neon table drawing and its dishes. Also
// the pegs' reactions (hit flash and pop, broken look, the break) and the scale-safety helpers
// every squash, pop and idle wobble on the board goes through, with their watchdog.
#include <algorithm>
#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/Label.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "game/LayoutIds.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// Physics radius of a peg: 0.48 x the base radius, 17 for a foodie.
double peg_radius(const std::string& table_id) {
  return table_id == "solo" ? 17.0 : BattleScreen::table_r(table_id) * 0.48;
}

/// Colour a resting dish is dimmed to.
const Color REST_DIM{0.30f, 0.30f, 0.38f, 1.0f};

}  // namespace

// ===== Rebuild ================================================================================

void BattleScreen::_refresh_pegs() {
  pegs.clear();
  if (!world) return;
  Game& g = _g();
  LayoutIds::assign(g.layout);  // entries added without an id get one before anything keys on it
  for (const LayoutEntry& e : g.layout) {
    const Vec2 pos = _entry_pos(e);
    PegField::Piece piece;
    piece.entry = e.id;
    if (e.table.empty()) {
      piece.node = eng::NodeRef(_make_pad(pos));
      pegs.put(std::move(piece));
      continue;
    }
    int ndish = 0;
    eng::StaticBody* peg = _make_table_peg(pos, e.table, e.dish, e.rot, {e.dish2, e.dish3}, &ndish);
    piece.table = e.table;
    piece.dish = e.dish;
    piece.ndish = ndish;
    if (_hazards.has(Hazards::Mark::Eaten, e.id)) {
      peg->queue_free();
      pegs.put(std::move(piece));
      continue;
    }
    piece.node = eng::NodeRef(peg);
    piece.body = peg;
    PegField::Piece& put = pegs.put(std::move(piece));
    if (e.broken || g.table_broken(e.table)) _paint_broken(put);
  }
}

// ===== Pads and pegs ==========================================================================

eng::Node2D* BattleScreen::_make_pad(Vec2 pos) {
  const Color col = Color::hex("9a8fd0");
  auto* pad = world->add<BoardDraw>("Pad", [col](BoardDraw& d) {
    std::vector<Vec2> ring;
    for (int k = 0; k <= 12; ++k)
      ring.push_back(Vec2::from_angle(eng::deg_to_rad(30.0 * k)) * 26.0);
    d.draw_polyline(ring, col, 5);
  });
  pad->set_position(pos);
  auto plus = UILib::outline_label("+", 26, col);
  plus->set_name("Plus");
  // Centred in the ring whatever the font's metrics.
  _board_label(std::move(plus), {-20, -20, 40, 40}, 0, false, pad);
  return pad;
}

double BattleScreen::_tex_long(const std::shared_ptr<eng::Texture>& t) {
  if (!t) return 1.0;
  return std::max(1.0, static_cast<double>(std::max(t->width(), t->height())));
}

eng::StaticBody* BattleScreen::_make_table_peg(Vec2 pos, const std::string& table_id,
                                               const std::string& dish_id, int rot,
                                               const std::vector<std::string>& extra,
                                               int* ndish_out) {
  Game& g = _g();
  const double r = peg_radius(table_id);
  const bool is_long = table_id == "longboi";
  const bool solo = table_id == "solo";
  const double gap = _dot_gap();
  const Vec2 axis = Vec2::from_angle(eng::deg_to_rad(60.0 * rot));

  auto body_ptr = std::make_unique<eng::StaticBody>("Peg");
  eng::StaticBody* peg = body_ptr.get();
  peg->set_position(pos);
  if (is_long) {
    peg->add_shape(eng::Shape2D::capsule(0.78 * r, 2.0 * gap + 1.56 * r), {},
                   eng::deg_to_rad(90.0 + 60.0 * rot));
  } else {
    peg->add_shape(eng::Shape2D::circle(r));
  }
  peg->set_bounce_friction(0.85, eng::PhysicsMaterial::DEFAULT_FRICTION);

  if (!solo) {
    auto* tbl = peg->add<BoardDraw>("Table");
    tbl->set_meta("kind", "table");
    tbl->painter = [this, table_id, rot, r](BoardDraw& d) {
      _draw_neon_table(&d, table_id, rot, r);
    };
  }

  int ndish = 0;
  BoardSprite* main_dish = nullptr;
  if (!dish_id.empty()) {
    auto art = g.art_tex(dish_id);
    double target = 1.85 * r;
    Vec2 at{0, -0.12 * r};
    if (dish_id == "supersouvlaki") {
      target = 2.05 * r;
      at = {0, -0.25 * r};
    } else if (solo) {
      target = 2.15 * r;
      at = {0, 0};
    }
    // Skin: its tint colours the dish, its overlay lies under it.
    Color tint = eng::colors::WHITE;
    auto skin_it = g.dish_skin_on.find(dish_id);
    if (skin_it != g.dish_skin_on.end() && !skin_it->second.empty()) {
      const auto& skin = Game::SKINS[skin_it->second];
      if (skin.found()) {
        if (skin.has_tint) tint = skin.tint;
        if (!skin.overlay.empty()) {
          if (auto ov = eng::load_texture(skin.overlay)) {
            auto* o = peg->add<BoardSprite>("SkinOverlay", ov);
            const double k = 1.2 * r / std::max(1, ov->width());
            o->set_scale({k, k});
            o->set_position(at + Vec2{0, -0.1 * r});
          }
        }
      }
    }
    auto* spr = peg->add<BoardSprite>("Dish", art);
    spr->set_meta("kind", "dish");
    const double k = target / _tex_long(art);
    spr->set_scale({k, k});
    spr->set_position(at);
    spr->set_modulate(g.dish_standby(dish_id) > 0 ? REST_DIM : tint);
    main_dish = spr;
    ++ndish;
  }
  if (is_long) {
    for (size_t s = 0; s < 2 && s < extra.size(); ++s) {
      const std::string& side = extra[s];
      if (side.empty()) continue;
      auto art = g.art_tex(side);
      auto* spr = peg->add<BoardSprite>("SideDish", art);
      spr->set_meta("kind", "dish");
      const double k = 1.6 * r / _tex_long(art);
      spr->set_scale({k, k});
      const double sign = s == 0 ? -1.0 : 1.0;  // dish2 at the minus end, dish3 at the plus end
      spr->set_position(axis * (0.74 * gap * sign) + Vec2{0, -0.10 * r});
      if (g.dish_standby(side) > 0) spr->set_modulate(REST_DIM);
      ++ndish;
    }
  }
  if (ndish_out) *ndish_out = ndish;
  world->add_child(std::move(body_ptr));
  if (main_dish) _wobble(main_dish);
  return peg;
}

void BattleScreen::_draw_neon_table(eng::Node2D* node, const std::string& table_id, int rot,
                                    double r) {
  if (!node) return;
  const Color col = neon_table(table_id);
  if (table_id == "longboi") {
    const Vec2 axis = Vec2::from_angle(eng::deg_to_rad(60.0 * rot));
    const double gap = _dot_gap();
    const Vec2 a = axis * -gap, b = axis * gap;
    node->draw_line(a, b, UILib::INK, 1.9 * r);
    node->draw_circle(a, 0.95 * r, UILib::INK, 28);
    node->draw_circle(b, 0.95 * r, UILib::INK, 28);
    node->draw_line(a, b, col, 1.5 * r);
    node->draw_circle(a, 0.75 * r, col, 28);
    node->draw_circle(b, 0.75 * r, col, 28);
    node->draw_line(a * 0.9 + Vec2{0, -0.3 * r}, b * 0.9 + Vec2{0, -0.3 * r}, {1, 1, 1, 0.35f},
                    0.35 * r);
    return;
  }
  node->draw_circle({0, 0}, r + 3, UILib::INK, 40);
  node->draw_circle({0, 0}, r, Color::hex("1b1430"), 40);
  // The table's own art fills the ring, so a bare table (the free starter one above all) reads
  // as that table and not as a dark hole on the dark board; a dish lies over it.
  if (auto art = _g().art_tex(table_id)) {
    const double side = 2.3 * r;
    const double k = side / _tex_long(art);
    const Vec2 sz{art->width() * k, art->height() * k};
    node->draw_texture_rect(art, eng::Rect2{sz * -0.5, sz});
  }
  std::vector<Vec2> ring;
  for (int k = 0; k <= 24; ++k)
    ring.push_back(Vec2::from_angle(eng::deg_to_rad(15.0 * k)) * (r - 2));
  node->draw_polyline(ring, col, 3.5);
  node->draw_circle({-0.3 * r, -0.3 * r}, 0.22 * r, {1, 1, 1, 0.3f}, 16);
}

// ===== Reactions ==============================================================================

void BattleScreen::_hit_fx(eng::StaticBody* peg, bool food) {
  if (!peg || !world) return;
  for (const auto& c : peg->children()) {
    auto* spr = dynamic_cast<BoardSprite*>(c.get());
    if (!spr) continue;
    const Color cur = spr->modulate();
    const Color base = cur.v() > 0.9 ? eng::colors::WHITE : cur;
    auto tw = tree()->create_tween(spr);
    tw->tween_property(spr, "modulate", Color{1.6f, 1.55f, 1.4f, base.a}, 0.06);
    tw->tween_property(spr, "modulate", base, 0.3);
    if (food) _pop_scale(spr, {1.16, 1.16}, 0.09, 0.28);
  }
  UILib::ripple(world.get(), peg->position(), {1.0f, 0.97f, 0.86f, 0.75f}, 0.42, 1.75, 0.92);
  for (int k = 0; k < 6; ++k)
    _debris(peg->position() + Vec2::from_angle(rnd(0, eng::TAU)) * 74.0, {1.0f, 0.95f, 0.8f, 1}, 6,
            true);
  static const Color DEBRIS[] = {Color::hex("8a5a3b"), Color::hex("9aa3b2"), eng::colors::WHITE};
  for (int k = 0; k < 9; ++k) _debris(peg->position(), DEBRIS[k % 3], rnd(7, 12), k % 4 == 0);
}

void BattleScreen::_paint_broken(PegField::Piece& piece) {
  eng::StaticBody* peg = piece.body.get();
  if (!peg) return;
  piece.broken = true;
  // Guests roll straight through; applied after the frame's work, never inside a step.
  tree()->call_deferred([ref = eng::Ref<eng::StaticBody>(peg)] {
    if (auto* p = ref.get()) {
      p->set_collision_layer(0);
      p->set_collision_mask(0);
    }
  });
  for (const auto& c : peg->children())
    if (auto* spr = dynamic_cast<BoardSprite*>(c.get()))
      spr->set_modulate({0.45f, 0.42f, 0.5f, 0.6f});
  if (!peg->find_child("BrokenTag")) {
    auto tag = UILib::outline_label("BROKEN", 19, Color::hex("f07850"));
    tag->set_name("BrokenTag");
    _board_label(std::move(tag), {-46, -80, 0, 0}, 1, false, peg);
  }
}

void BattleScreen::_break_table_fx(eng::StaticBody* peg) {
  if (!peg || !world) return;
  const Vec2 at = peg->position();
  UILib::ripple(world.get(), at, {0.95f, 0.55f, 0.45f, 1}, 0.35, 2.6, 0.55);
  _burst(at, Color::hex("8a5a3b"));
  for (int k = 0; k < 10; ++k)
    _debris(at, k % 2 == 0 ? Color::hex("8a5a3b") : Color::hex("9aa3b2"), rnd(8, 14), k % 3 == 0);
  auto tw = tree()->create_tween(peg);
  for (int k = 0; k < 5; ++k)
    tw->tween_property(peg, "position", at + Vec2{rnd(-7, 7), rnd(-5, 5)}, 0.045);
  tw->tween_property(peg, "position", at, 0.06);
  UILib::float_text(world.get(), at + Vec2{-64, -96}, "TABLE BROKE!", Color::hex("f07850"));
  _g().sfx("boing", -3.0, 0.55);
}

// ===== Resting scale, pops and wobbles ========================================================

Vec2 BattleScreen::_base_scale(eng::Node2D* n) {
  auto& tags = _scale_tags[n->id()];
  if (!tags.has_base) {
    tags.base = n->scale();
    tags.has_base = true;
  }
  return tags.base;
}

void BattleScreen::_pop_scale(eng::Node2D* n, Vec2 up, double t_up, double t_down) {
  if (!n) return;
  up.x = std::min(up.x, 1.35);
  up.y = std::min(up.y, 1.35);
  const Vec2 base = _base_scale(n);
  auto& tags = _scale_tags[n->id()];
  if (tags.pop_tw) tags.pop_tw->kill();
  _sway.hold(n->id(), true);
  n->set_scale(base);
  auto tw = tree()->create_tween(n);
  tw->tween_property(n, "scale", base * up, t_up).trans(eng::Trans::Sine).ease(eng::Ease::Out);
  tw->tween_property(n, "scale", base, t_down).trans(eng::Trans::Back).ease(eng::Ease::Out);
  tw->tween_callback([this, self = eng::Ref<BattleScreen>(this), ref = eng::NodeRef(n)] {
    auto* node = dynamic_cast<eng::Node2D*>(ref.get());
    if (!self || !node) return;
    auto& t = _scale_tags[node->id()];
    node->set_scale(t.base);
    t.pop_tw.reset();
    _sway.hold(node->id(), false);
  });
  tags.pop_tw = tw;
}

void BattleScreen::_wobble(eng::Node2D* spr, double secs) {
  if (!spr || !spr->is_inside_tree()) return;
  const Vec2 base = _base_scale(spr);
  _sway.stop(spr->id());
  const double d = secs * rnd(0.82, 1.20);
  const double amp = 0.11;
  spr->set_rotation(rnd(-amp, amp));
  // Leans one way squashed, then the other way stretched, for as long as the dish stands.
  _sway.start(spr, {{.secs = d, .rotation = amp, .scale = base * Vec2{1.07, 0.94}},
                    {.secs = d, .rotation = -amp, .scale = base * Vec2{0.94, 1.07}}});
}

void BattleScreen::_scale_watchdog(double d) {
  if (!world) return;
  _watch_t -= d;
  if (_watch_t > 0) return;
  _watch_t = 1.0;
  // Forget the tags of nodes that are gone.
  for (auto it = _scale_tags.begin(); it != _scale_tags.end();)
    it = eng::detail::lookup_node(it->first) ? std::next(it) : _scale_tags.erase(it);
  std::vector<eng::Node*> stack{world.get()};
  while (!stack.empty()) {
    eng::Node* cur = stack.back();
    stack.pop_back();
    for (const auto& c : cur->children()) stack.push_back(c.get());
    auto* n2 = dynamic_cast<eng::Node2D*>(cur);
    if (!n2) continue;
    auto it = _scale_tags.find(n2->id());
    if (it == _scale_tags.end() || !it->second.has_base) continue;
    ScaleTags& t = it->second;
    if (t.pop_tw && t.pop_tw->is_valid()) continue;
    if (_sway.running(n2->id())) continue;
    if (t.base.length() < 0.0001) continue;
    if ((n2->scale() - t.base).length() > 0.18 * t.base.length()) {
      n2->set_scale(t.base);
      if (std::abs(n2->rotation()) < 0.5) n2->set_rotation(0);
      t.pop_tw.reset();
      _sway.hold(n2->id(), false);
    }
  }
}
