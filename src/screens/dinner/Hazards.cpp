/*
 * Puts an adventure level's hazards on the board and remembers which floor entries they touched.
 * Each one asks `board_` afresh for the board, so only the marks, the vomit centres and the rage
 * flag live on between calls. `breath` and `ink` roll a line and pass it to `breath_at` and
 * `ink_at`, which draw it, then mark and tint the dish-carrying pegs near it. Flames and ink free
 * their own nodes through tweens; `clear` forgets marks and zones but touches no node.
 */
#include "screens/dinner/Hazards.h"

#include <algorithm>
#include <cmath>

#include "engine/CollisionShape.h"
#include "engine/Control.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/Tween.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/PegField.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

// A linear search: the lists keep the order of marking and hold no duplicates, since `mark` looks
// here before it adds.
bool holds(const std::vector<int64_t>& set, int64_t entry) {
  return std::find(set.begin(), set.end(), entry) != set.end();
}

/// The entries whose live peg carries at least one dish, with their pegs.
std::vector<std::pair<int64_t, eng::StaticBody*>> dish_pegs(const PegField* pegs) {
  // The result is a copy, so callers may change pegs while walking it; a null field gives an empty
  // list. `find` is dereferenced only for entries that have a body.
  std::vector<std::pair<int64_t, eng::StaticBody*>> out;
  if (!pegs) return out;
  for (int64_t e : pegs->entries())
    if (eng::StaticBody* peg = pegs->body(e); peg && pegs->find(e)->ndish > 0)
      out.emplace_back(e, peg);
  return out;
}

/// Tints the dish pictures of a peg.
void tint_dishes(eng::Node* peg, Color c) {
  // Only sprites whose "kind" is "dish" take the tint, so a status icon on the same peg keeps its
  // colours. A later tint replaces an earlier one.
  for (const auto& ch : peg->children())
    if (auto* s = dynamic_cast<BoardSprite*>(ch.get());
        s && s->get_meta("kind").as_string() == "dish")
      s->set_modulate(c);
}

const Color INK_COL = Color::hex("c88ae0");
}  // namespace

// `board` must hold a callable: calling an empty `std::function` throws.
Hazards::Hazards(std::function<Board()> board) : board_(std::move(board)) {}

// ===== Geometry and marks =======================================================================

double Hazards::point_seg_dist(Vec2 p, Vec2 a, Vec2 b) {
  // Projects p onto the segment and clamps to its ends. With a = (0,0), b = (10,0), p = (13,4), t
  // is 130 / 100 = 1.3, clamped to 1, so the distance runs to b: 5. The `len2` test avoids
  // dividing by zero when a = b.
  const Vec2 v = b - a;
  const double len2 = v.dot(v);
  double t = len2 > 0 ? (p - a).dot(v) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return p.distance_to(a + v * t);
}

double Hazards::line_dist(Vec2 p, Vec2 o, Vec2 d) {
  // The cross product's size is the distance only because d has length 1. For r = (5,0) and d =
  // (0.6,0.8) it is 5 * 0.8 = 4.
  const Vec2 r = p - o;
  return std::abs(r.x * d.y - r.y * d.x);
}

bool Hazards::has(Mark m, int64_t entry) const {
  return holds(marks(m), entry);
}

bool Hazards::mark(Mark m, int64_t entry) {
  // The enum's value is the index, so a fifth kind of mark needs a longer `marks_` array.
  auto& set = marks_[static_cast<size_t>(m)];
  if (holds(set, entry)) return false;
  set.push_back(entry);
  return true;
}

void Hazards::layout_erased(int64_t entry) {
  for (auto& set : marks_) std::erase(set, entry);
}

bool Hazards::near_vomit(Vec2 p) const {
  return std::any_of(vomit_.begin(), vomit_.end(),
                     [&](Vec2 z) { return z.distance_to(p) < VOMIT_R; });
}

void Hazards::clear() {
  vomit_.clear();
  for (auto& set : marks_) set.clear();
}

// ===== Status icons =============================================================================

void Hazards::status_icon(eng::Node2D* peg, const std::string& kind, const Board& b) {
  if (!peg) return;
  const PegField::Piece* piece = b.pegs ? b.pegs->of_node(peg) : nullptr;
  const std::string tid = piece ? piece->table : std::string();
  const double r = (tid.empty() || tid == "solo" || !b.table_r) ? 44.0 : b.table_r(tid);
  auto tex = UILib::ui_tex(kind == "burnt" ? "assets/ui/elem_fire.svg" : "assets/ui/ic_frozen.svg");
  auto* icon = peg->add<BoardSprite>("Status", tex);
  icon->set_meta("kind", "status");
  icon->set_z_index(4);
  icon->set_position({0, -r * b.table_scale - 28});
  // Fits the picture to 34 px wide: a 68 px texture gives k = 0.5, and the icon pops up from a
  // fifth of that, 0.1.
  const double k = tex && tex->width() > 0 ? 34.0 / tex->width() : 1.0;
  icon->set_scale({k / 5, k / 5});
  if (!icon->tree()) return;
  auto tw = icon->tree()->create_tween(icon);
  tw->tween_property(icon, "scale", Vec2{k, k}, 0.35).trans(eng::Trans::Back).ease(eng::Ease::Out);
}

// ===== Frost ====================================================================================

void Hazards::freeze(int64_t entry) {
  const Board b = board_();
  if (!b.pegs || !b.pegs->find(entry) || has(Mark::Frozen, entry)) return;
  // Marked before the body is looked up, so an entry with a piece but no live body still counts as
  // frozen.
  mark(Mark::Frozen, entry);
  eng::StaticBody* peg = b.pegs->body(entry);
  if (!peg) return;
  for (eng::CollisionShape* s : peg->shapes()) s->set_disabled(true);
  for (const auto& ch : peg->children())
    if (auto* ci = dynamic_cast<eng::Node2D*>(ch.get());
        ci && (dynamic_cast<BoardSprite*>(ci) || dynamic_cast<BoardDraw*>(ci)))
      ci->set_modulate({0.6f, 0.8f, 1.0f, 0.45f});
  // Added after the tint loop, which would otherwise turn the icon pale along with the peg's other
  // sprites.
  status_icon(peg, "frozen", b);
  UILib::float_text(b.layer, peg->position() + Vec2{-60, -80}, "FROZEN SOLID!",
                    Color::hex("8ecff0"));
}

// ===== Fire =====================================================================================

void Hazards::breath() {
  const Board b = board_();
  const Vec2 o{rnd(b.wall_t + 60, b.w - b.wall_t - 60), 0.0};
  // Always 45 degrees downwards, left or right; normalized because `line_dist` needs a unit
  // direction.
  const Vec2 d = Vec2{eng::global_rng().chance(0.5) ? 1.0 : -1.0, 1.0}.normalized();
  breath_at(o, d);
}

void Hazards::breath_at(Vec2 o, Vec2 d) {
  const Board b = board_();
  eng::Node2D* wn = b.layer;
  if (!wn || !wn->tree()) return;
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
  auto tw = wn->tree()->create_tween(strip);
  tw->tween_property(strip, "modulate:a", 0.0, 0.7);
  tw->tween_callback([ref = eng::NodeRef(strip)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  if (b.screen)
    UILib::float_text(b.screen, {b.screen->size().x / 2 - 110, 120}, "DRAGON BREATH!",
                      Color::hex("f07850"));
  // 3. Burn the dishes near the line, unless already burnt or frozen.
  for (auto [li, peg] : dish_pegs(b.pegs)) {
    if (has(Mark::Burnt, li) || has(Mark::Frozen, li)) continue;
    // Measured from the peg's centre to the endless line, so the burn reaches 10 px past the drawn
    // strip's 70.
    if (line_dist(peg->position(), o, d) >= 80.0) continue;
    mark(Mark::Burnt, li);
    tint_dishes(peg, {1.0f, 0.6f, 0.4f, 1.0f});
    status_icon(peg, "burnt", b);
  }
}

// ===== Ink ======================================================================================

void Hazards::ink() {
  const Board bd = board_();
  const double w = bd.w, h = bd.h, wt = bd.wall_t;
  const Vec2 a{rnd(wt, w - wt), rnd(wt, 0.9 * h)};
  Vec2 b = a + Vec2::from_angle(rnd(0, eng::TAU)) * rnd(220, 460);
  // Clamping each axis on its own can shorten and turn the line. With w = 720 and wt = 20, an end
  // rolled at x = 900 from a.x = 600 lands at 700, leaving 100 px of a level 300 px stroke.
  b = {std::clamp(b.x, wt, w - wt), std::clamp(b.y, wt, h - 20)};
  ink_at(a, b);
}

void Hazards::ink_at(Vec2 a, Vec2 b) {
  const Board bd = board_();
  eng::Node2D* wn = bd.layer;
  if (!wn || !wn->tree()) return;
  eng::SceneTree* tree = wn->tree();
  // 2. The line and the pen that draws it.
  auto* line = wn->add<BoardDraw>("InkLine", [a, b](BoardDraw& n) {
    n.draw_line(a, b, INK_COL, 9);
    // Radius 4.5 is half the line's width, which rounds off its ends.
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
  auto pen_tw = tree->create_tween(pen);
  pen_tw->tween_property(pen, "position", b, 0.6).trans(eng::Trans::Sine);
  pen_tw->tween_callback([ref = eng::NodeRef(pen)] {
    if (auto* n = ref.get()) n->queue_free();
  });
  // 3. Guests bounce off the ink.
  auto* body = wn->add<eng::StaticBody>("Ink");
  body->add_shape(eng::Shape2D::segment(a, b));
  body->set_bounce_friction(0.9, eng::PhysicsMaterial::DEFAULT_FRICTION);
  // 4.
  if (bd.screen)
    UILib::float_text(bd.screen, {bd.screen->size().x / 2 - 130, 160}, "QUIBBO SCRIBBLES!",
                      INK_COL);
  // 5. Dishes near the segment are spoilt for the rest of the level.
  for (auto [li, peg] : dish_pegs(bd.pegs)) {
    // Only an earlier ink mark exempts a peg; burnt and frozen ones can still be inked.
    if (has(Mark::Penned, li)) continue;
    if (point_seg_dist(peg->position(), a, b) >= 60.0) continue;
    mark(Mark::Penned, li);
    tint_dishes(peg, INK_COL);
  }
  // 6. After 5 s the ink stops bouncing and fades.
  auto tw = tree->create_tween(line);
  // These steps run in turn: the collider goes at 5 s, before the fade starts, so no guest bounces
  // off a half-faded line. The line itself is freed at 5.4 s.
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

void Hazards::vomit(Vec2 pos) {
  // Recorded before the layer test, so `near_vomit` counts the zone even when there is no layer to
  // draw it on.
  vomit_.push_back(pos);
  eng::Node2D* wn = board_().layer;
  if (!wn) return;
  std::vector<Vec2> pts;
  for (int k = 0; k <= 15; ++k)
    pts.push_back(Vec2::from_angle(eng::deg_to_rad(24.0 * k)) * (VOMIT_R * rnd(0.9, 1.05)));
  pts.back() = pts.front();  // 360 degrees closes the outline
  auto* zone = wn->add<BoardDraw>("Vomit", [pts](BoardDraw& n) {
    const Color c{0.55f, 0.8f, 0.35f, 1.0f};
    // The outline repeats its first point to close; the fill leaves that copy out and uses the 15
    // distinct corners.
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

void Hazards::eat(eng::StaticBody* peg) {
  // A peg already waiting to be freed is not eaten again, so a repeated call shows no second text.
  if (!peg || peg->is_queued_for_deletion()) return;
  const Board b = board_();
  if (const PegField::Piece* piece = b.pegs ? b.pegs->of_node(peg) : nullptr)
    mark(Mark::Eaten, piece->entry);
  UILib::float_text(b.layer, peg->position() + Vec2{-70, -70}, "NOM NOM! Table devoured!",
                    Color::hex("f07850"));
  peg->queue_free();
}
