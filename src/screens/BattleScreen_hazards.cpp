// The board's hazards during an adventure level: frozen tables (frost hands), burnt dishes (fire
// breath), ink lines that bounce guests and spoil the dishes they cross, vomit zones and eaten
// tables, with their status icons, and the end-of-level clean-up that restores the board.
//
// The hazard sets hold floor entry ids (stable while the entry stays on the floor); the bounce
// rule and the table builder read them by name. When an entry is erased (a drag that lands on
// other tables, a foodie served onto a table) `_layout_erased` drops its marks; every other mark
// stays on its own table whatever moved in the layout.
#include <algorithm>
#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

bool holds(const std::vector<int64_t>& set, int64_t entry) {
  return std::find(set.begin(), set.end(), entry) != set.end();
}

/// Tints the dish pictures of a peg.
void tint_dishes(eng::Node* peg, Color c) {
  for (const auto& ch : peg->children())
    if (auto* s = dynamic_cast<BoardSprite*>(ch.get());
        s && s->get_meta("kind").as_string() == "dish")
      s->set_modulate(c);
}

constexpr double VOMIT_R = 130.0;
const Color INK_COL = Color::hex("c88ae0");
}  // namespace

// ===== Geometry and marks =======================================================================

double BattleScreen::_point_seg_dist(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 v = b - a;
  const double len2 = v.dot(v);
  double t = len2 > 0 ? (p - a).dot(v) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return p.distance_to(a + v * t);
}

double BattleScreen::line_dist(Vec2 p, Vec2 o, Vec2 d) {
  const Vec2 r = p - o;
  return std::abs(r.x * d.y - r.y * d.x);
}

void BattleScreen::_layout_erased(int64_t entry) {
  for (auto* set : {&eaten_pegs, &burnt_pegs, &frozen_pegs, &penned_pegs}) std::erase(*set, entry);
}

// ===== Status icons =============================================================================

void BattleScreen::_set_status_icon(eng::Node2D* peg, const std::string& kind) {
  if (!peg) return;
  const PegField::Piece* piece = pegs.of_node(peg);
  const std::string tid = piece ? piece->table : std::string();
  const double r = (tid.empty() || tid == "solo") ? 44.0 : table_r(tid);
  auto tex = UILib::ui_tex(kind == "burnt" ? "assets/ui/elem_fire.svg" : "assets/ui/ic_frozen.svg");
  auto* icon = peg->add<BoardSprite>("Status", tex);
  icon->set_meta("kind", "status");
  icon->set_z_index(4);
  icon->set_position({0, -r * _g().table_scale() - 28});
  const double k = tex && tex->width() > 0 ? 34.0 / tex->width() : 1.0;
  icon->set_scale({k / 5, k / 5});
  auto tw = tree()->create_tween(icon);
  tw->tween_property(icon, "scale", Vec2{k, k}, 0.35).trans(eng::Trans::Back).ease(eng::Ease::Out);
}

// ===== Frost ====================================================================================

void BattleScreen::_freeze_peg(int64_t entry) {
  if (!pegs.find(entry) || holds(frozen_pegs, entry)) return;
  frozen_pegs.push_back(entry);
  eng::StaticBody* peg = pegs.body(entry);
  if (!peg) return;
  for (eng::CollisionShape* s : peg->shapes()) s->set_disabled(true);
  for (const auto& ch : peg->children())
    if (auto* ci = dynamic_cast<eng::Node2D*>(ch.get());
        ci && (dynamic_cast<BoardSprite*>(ci) || dynamic_cast<BoardDraw*>(ci)))
      ci->set_modulate({0.6f, 0.8f, 1.0f, 0.45f});
  _set_status_icon(peg, "frozen");
  UILib::float_text(world.get(), peg->position() + Vec2{-60, -80}, "FROZEN SOLID!",
                    Color::hex("8ecff0"));
}

// ===== Fire =====================================================================================

void BattleScreen::_dragon_breath() {
  const double w = bw();
  const Vec2 o{rnd(WALL_T + 60, w - WALL_T - 60), 0.0};
  const Vec2 d = Vec2{eng::global_rng().chance(0.5) ? 1.0 : -1.0, 1.0}.normalized();
  _dragon_breath_at(o, d);
}

void BattleScreen::_dragon_breath_at(Vec2 o, Vec2 d) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // 2. The flame strip, 70 px to each side of the line.
  const Vec2 nrm{-d.y, d.x};
  const Vec2 p0 = o - d * 200.0, p1 = o + d * 1600.0;
  auto* strip = wn->add<BoardDraw>("Flame", [p0, p1, nrm](BoardDraw& n) {
    const Color hot{0.94f, 0.47f, 0.31f, 0.55f};
    n.draw_polygon({p0 + nrm * 70.0, p1 + nrm * 70.0, p1 - nrm * 70.0, p0 - nrm * 70.0}, {hot});
    const Color core{1.0f, 0.82f, 0.45f, 0.35f};
    n.draw_polygon({p0 + nrm * 24.0, p1 + nrm * 24.0, p1 - nrm * 24.0, p0 - nrm * 24.0}, {core});
  });
  strip->set_z_index(25);
  auto tw = tree()->create_tween(strip);
  tw->tween_property(strip, "modulate:a", 0.0, 0.7);
  tw->tween_callback([ref = eng::NodeRef(strip)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  UILib::float_text(this, {size().x / 2 - 110, 120}, "DRAGON BREATH!", Color::hex("f07850"));
  // 3. Burn the dishes near the line, unless already burnt or frozen.
  for (int64_t li : pegs.entries()) {
    eng::StaticBody* peg = pegs.body(li);
    if (!peg || pegs.find(li)->ndish <= 0) continue;
    if (holds(burnt_pegs, li) || holds(frozen_pegs, li)) continue;
    if (line_dist(peg->position(), o, d) >= 80.0) continue;
    burnt_pegs.push_back(li);
    tint_dishes(peg, {1.0f, 0.6f, 0.4f, 1.0f});
    _set_status_icon(peg, "burnt");
  }
}

// ===== Ink ======================================================================================

void BattleScreen::_quibbo_line() {
  const double w = bw(), h = bh();
  const Vec2 a{rnd(WALL_T, w - WALL_T), rnd(WALL_T, 0.9 * h)};
  Vec2 b = a + Vec2::from_angle(rnd(0, eng::TAU)) * rnd(220, 460);
  b = {std::clamp(b.x, WALL_T, w - WALL_T), std::clamp(b.y, WALL_T, h - 20)};
  _quibbo_line_at(a, b);
}

void BattleScreen::_quibbo_line_at(Vec2 a, Vec2 b) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // 2. The line and the pen that draws it.
  auto* line = wn->add<BoardDraw>("InkLine", [a, b](BoardDraw& n) {
    n.draw_line(a, b, INK_COL, 9);
    n.draw_circle(a, 4.5, INK_COL, 12);
    n.draw_circle(b, 4.5, INK_COL, 12);
  });
  line->set_z_index(30);
  auto* pen = wn->add<BoardDraw>("InkPen", [](BoardDraw& n) {
    n.draw_line({0, 0}, {6, -36}, Color::hex("6b4a2b"), 8);
    n.draw_colored_polygon({{-5, 0}, {5, 0}, {0, 12}}, UILib::INK);
  });
  pen->set_z_index(31);
  pen->set_position(a);
  auto pen_tw = tree()->create_tween(pen);
  pen_tw->tween_property(pen, "position", b, 0.6).trans(eng::Trans::Sine);
  pen_tw->tween_callback([ref = eng::NodeRef(pen)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  // 3. Guests bounce off the ink.
  auto* body = wn->add<eng::StaticBody>("Ink");
  body->add_shape(eng::Shape2D::segment(a, b));
  body->set_bounce_friction(0.9, eng::PhysicsMaterial::DEFAULT_FRICTION);
  // 4.
  UILib::float_text(this, {size().x / 2 - 130, 160}, "QUIBBO SCRIBBLES!", INK_COL);
  // 5. Dishes near the segment are spoilt for the rest of the level.
  for (int64_t li : pegs.entries()) {
    eng::StaticBody* peg = pegs.body(li);
    if (!peg || pegs.find(li)->ndish <= 0) continue;
    if (holds(penned_pegs, li)) continue;
    if (_point_seg_dist(peg->position(), a, b) >= 60.0) continue;
    penned_pegs.push_back(li);
    tint_dishes(peg, INK_COL);
  }
  // 6. After 5 s the ink stops bouncing and fades.
  auto tw = tree()->create_tween(line);
  tw->tween_interval(5.0);
  tw->tween_callback([bref = eng::NodeRef(body)] {
    if (auto* n = bref.get()) n->queue_free();
  });
  tw->tween_property(line, "modulate:a", 0.0, 0.4);
  tw->tween_callback([ref = eng::NodeRef(line)] {
    if (auto* n = ref.get()) n->queue_free();
  });
}

// ===== Vomit and eating =========================================================================

void BattleScreen::_spawn_vomit(Vec2 pos) {
  vomit_zones.push_back(pos);
  eng::Node2D* wn = world.get();
  if (!wn) return;
  std::vector<Vec2> pts;
  for (int k = 0; k <= 15; ++k)
    pts.push_back(Vec2::from_angle(eng::deg_to_rad(24.0 * k)) * (VOMIT_R * rnd(0.9, 1.05)));
  pts.back() = pts.front();  // 360 degrees closes the outline
  auto* zone = wn->add<BoardDraw>("Vomit", [pts](BoardDraw& n) {
    const Color c{0.55f, 0.8f, 0.35f, 1.0f};
    std::vector<Vec2> fill(pts.begin(), pts.end() - 1);
    n.draw_polygon(fill, {{c.r, c.g, c.b, 0.22f}});
    n.draw_polyline(pts, {c.r, c.g, c.b, 0.55f}, 10);
  });
  zone->set_meta("vomit", true);
  zone->set_position(pos);
  zone->set_z_index(2);
  UILib::float_text(wn, pos + Vec2{-60, -40}, "BLEUGH! -50% food power here!",
                    Color::hex("7ec96b"));
}

void BattleScreen::_fat_eats(eng::StaticBody* peg) {
  if (!peg || peg->is_queued_for_deletion()) return;
  if (const PegField::Piece* piece = pegs.of_node(peg))
    if (!holds(eaten_pegs, piece->entry)) eaten_pegs.push_back(piece->entry);
  UILib::float_text(world.get(), peg->position() + Vec2{-70, -70}, "NOM NOM! Table devoured!",
                    Color::hex("f07850"));
  peg->queue_free();
}

// ===== The end of the level =====================================================================

void BattleScreen::_adv_cleanup() {
  vomit_zones.clear();
  eaten_pegs.clear();
  frozen_pegs.clear();
  burnt_pegs.clear();
  penned_pegs.clear();
  _refresh_pegs();
  if (eng::Node2D* wn = world.get())
    for (const auto& c : wn->children())
      if (c->has_meta("vomit") || c->has_meta("yeti_hand")) c->queue_free();
}
