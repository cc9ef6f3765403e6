/*
 * Turns the floor layout into nodes on the board layer and plays the pegs' reactions. A refresh
 * empties the PegField, then builds a pad or a peg for each layout entry and records it under the
 * entry's id, so other code finds pieces through the field. A peg is put together in full before
 * the layer takes it over. The reactions work on the finished peg's BoardSprite children, which
 * leaves the table drawing alone, and return early when the peg is not in a tree.
 */
#include "screens/dinner/PegBuilder.h"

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
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardLabel.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "screens/dinner/BoardGeometry.h"
#include "screens/dinner/Hazards.h"
#include "screens/dinner/ScaleTags.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

namespace {

/// Colour a resting dish is dimmed to.
const Color REST_DIM{0.30f, 0.30f, 0.38f, 1.0f};

}  // namespace

double PegBuilder::peg_radius(const std::string& table_id) {
  // A base radius of 50 gives 24 px; "solo" has its fixed 17 and never asks BoardGeometry.
  return table_id == "solo" ? 17.0 : BoardGeometry::table_r(table_id) * 0.48;
}

// ===== Rebuild ================================================================================

void PegBuilder::refresh() {
  PegField& pegs = *host_.pegs;
  // Clearing comes before the layer test, so without a layer the field ends up empty. Old nodes
  // are only queued for deletion and still exist while the new ones are built.
  pegs.clear();
  if (!host_.layer()) return;
  Game& g = *host_.game;
  LayoutIds::assign(g.layout);  // entries added without an id get one before anything keys on it
  for (const LayoutEntry& e : g.layout) {
    const Vec2 pos = host_.entry_pos(e);
    PegField::Piece piece;
    piece.entry = e.id;
    // An entry with no table is a pad: its record gets a node but no body, so searches for bodies
    // pass over it.
    if (e.table.empty()) {
      piece.node = eng::NodeRef(make_pad(pos));
      pegs.put(std::move(piece));
      continue;
    }
    int ndish = 0;
    eng::StaticBody* peg = make_table_peg(pos, e.table, e.dish, e.rot, {e.dish2, e.dish3}, &ndish);
    piece.table = e.table;
    piece.dish = e.dish;
    piece.ndish = ndish;
    // The peg of an eaten table is built just to count its dishes and then freed. Its record keeps
    // the table, dish and count but holds no handles, so asking the field for its node or body
    // gives null.
    if (host_.hazards && host_.hazards->has(Hazards::Mark::Eaten, e.id)) {
      peg->queue_free();
      pegs.put(std::move(piece));
      continue;
    }
    piece.node = eng::NodeRef(peg);
    piece.body = peg;
    // Painting comes after the put because it sets `broken` on the record, and that has to be the
    // stored one, not the local that was moved from.
    PegField::Piece& put = pegs.put(std::move(piece));
    if (e.broken || g.table_broken(e.table)) paint_broken(put);
  }
}

// ===== Pads and pegs ==========================================================================

eng::Node2D* PegBuilder::make_pad(Vec2 pos) {
  const Color col = Color::hex("9a8fd0");
  auto* pad = host_.layer()->add<BoardDraw>("Pad", [col](BoardDraw& d) {
    std::vector<Vec2> ring;
    // Thirteen points at 30 degree steps: the last, at 360, falls on the first and closes the
    // ring.
    for (int k = 0; k <= 12; ++k)
      ring.push_back(Vec2::from_angle(eng::deg_to_rad(30.0 * k)) * PAD_RING_R);
    d.draw_polyline(ring, col, 5);
  });
  pad->set_position(pos);
  auto plus = UILib::outline_label("+", 26, col);
  plus->set_name("Plus");
  // Centred in the ring whatever the font's metrics.
  board::put_board_label(pad, std::move(plus), {-20, -20, 40, 40}, 0, false);
  return pad;
}

double PegBuilder::tex_long(const std::shared_ptr<eng::Texture>& t) {
  if (!t) return 1.0;
  // The floor of 1 matters because callers divide by this result.
  return std::max(1.0, static_cast<double>(std::max(t->width(), t->height())));
}

eng::StaticBody* PegBuilder::make_table_peg(Vec2 pos, const std::string& table_id,
                                            const std::string& dish_id, int rot,
                                            const std::vector<std::string>& extra, int* ndish_out) {
  Game& g = *host_.game;
  const double r = peg_radius(table_id);
  const bool is_long = table_id == "longboi";
  const bool solo = table_id == "solo";
  const double gap = host_.gap();
  const Vec2 axis = Vec2::from_angle(eng::deg_to_rad(60.0 * rot));

  auto body_ptr = std::make_unique<eng::StaticBody>("Peg");
  eng::StaticBody* peg = body_ptr.get();
  peg->set_position(pos);
  if (is_long) {
    // The length counts both round ends. With r = 20 and a gap of 50 the radius is 15.6 and the
    // length 131.2, which puts the end centres at 65.6 - 15.6 = 50, one gap from the middle, where
    // draw_neon_table draws its end circles. The extra 90 degrees lay the upright capsule along
    // `axis`.
    peg->add_shape(eng::Shape2D::capsule(0.78 * r, 2.0 * gap + 1.56 * r), {},
                   eng::deg_to_rad(90.0 + 60.0 * rot));
  } else {
    peg->add_shape(eng::Shape2D::circle(r));
  }
  peg->set_bounce_friction(0.85, eng::PhysicsMaterial::DEFAULT_FRICTION);

  if (!solo) {
    auto* tbl = peg->add<BoardDraw>("Table");
    tbl->set_meta("kind", "table");
    // The painter runs later, when the node is drawn, so it captures copies of the id, turn and
    // radius. It also calls through `this`, so the builder has to outlive the table node.
    tbl->painter = [this, table_id, rot, r](BoardDraw& d) {
      draw_neon_table(&d, table_id, rot, r);
    };
  }

  int ndish = 0;
  BoardSprite* main_dish = nullptr;
  if (!dish_id.empty()) {
    auto art = g.art_tex(dish_id);
    double target = 1.85 * r;
    Vec2 at{0, -0.12 * r};
    // Tested before `solo`, so this dish keeps its own size and lift on a solo peg too.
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
            // Added ahead of the dish, since later siblings draw on top. If the texture fails to
            // load, the dish simply has no overlay.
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
    // Fits the longer side to `target` and keeps the proportions. With r = 20 the usual target is
    // 37, so a 512 x 256 picture is drawn 37 x 18.5.
    const double k = target / tex_long(art);
    spr->set_scale({k, k});
    spr->set_position(at);
    // Resting replaces the skin's tint; the two are not mixed.
    spr->set_modulate(g.dish_standby(dish_id) > 0 ? REST_DIM : tint);
    main_dish = spr;
    ++ndish;
  }
  if (is_long) {
    for (size_t s = 0; s < 2 && s < extra.size(); ++s) {
      const std::string& side = extra[s];
      // Skipping does not shift the other dish, as the end follows from the index: with {"", "x"},
      // x still lands at the plus end.
      if (side.empty()) continue;
      auto art = g.art_tex(side);
      auto* spr = peg->add<BoardSprite>("SideDish", art);
      spr->set_meta("kind", "dish");
      const double k = 1.6 * r / tex_long(art);
      spr->set_scale({k, k});
      const double sign = s == 0 ? -1.0 : 1.0;  // dish2 at the minus end, dish3 at the plus end
      // With no turn and a gap of 50 the two dishes sit at x = -37 and 37. The small lift is added
      // after the turn, so it points up the screen at any rotation.
      spr->set_position(axis * (0.74 * gap * sign) + Vec2{0, -0.10 * r});
      if (g.dish_standby(side) > 0) spr->set_modulate(REST_DIM);
      ++ndish;
    }
  }
  if (ndish_out) *ndish_out = ndish;
  // The layer owns the peg from here on, and `peg` is just a borrowed pointer.
  host_.layer()->add_child(std::move(body_ptr));
  if (main_dish && host_.scale) host_.scale->wobble(main_dish, 0.9);
  return peg;
}

void PegBuilder::draw_neon_table(eng::Node2D* node, const std::string& table_id, int rot,
                                 double r) const {
  if (!node) return;
  const Color col = BoardGeometry::neon_table(table_id, host_.neon);
  if (table_id == "longboi") {
    const Vec2 axis = Vec2::from_angle(eng::deg_to_rad(60.0 * rot));
    const double gap = host_.gap();
    const Vec2 a = axis * -gap, b = axis * gap;
    // Dark shapes go first and the coloured ones over them. Widths of 1.9 r and 1.5 r leave a rim
    // of 0.2 r on each side, 4 px at r = 20, and each circle's radius is half its line's width, so
    // the ends join flush.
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
  if (auto art = host_.game->art_tex(table_id)) {
    // The longer side slightly exceeds the disc: 46 px against a diameter of 40 at r = 20.
    // Offsetting by half the size centres it.
    const double side = 2.3 * r;
    const double k = side / tex_long(art);
    const Vec2 sz{art->width() * k, art->height() * k};
    node->draw_texture_rect(art, eng::Rect2{sz * -0.5, sz});
  }
  std::vector<Vec2> ring;
  // 25 points at 15 degree steps close the ring. At radius r - 2 a 3.5 px stroke reaches r - 0.25,
  // just inside the disc's edge.
  for (int k = 0; k <= 24; ++k)
    ring.push_back(Vec2::from_angle(eng::deg_to_rad(15.0 * k)) * (r - 2));
  node->draw_polyline(ring, col, 3.5);
  node->draw_circle({-0.3 * r, -0.3 * r}, 0.22 * r, {1, 1, 1, 0.3f}, 16);
}

// ===== Reactions ==============================================================================

void PegBuilder::hit_fx(eng::StaticBody* peg, bool food) {
  eng::Node2D* layer = host_.layer();
  if (!peg || !layer || !peg->tree()) return;
  for (const auto& c : peg->children()) {
    auto* spr = dynamic_cast<BoardSprite*>(c.get());
    if (!spr) continue;
    const Color cur = spr->modulate();
    const Color base = cur.v() > 0.9 ? eng::colors::WHITE : cur;
    flashes_.start(spr, Color{1.6f, 1.55f, 1.4f, base.a}, 0.06, base, 0.3);
    if (food && host_.scale) host_.scale->pop(spr, {1.16, 1.16}, 0.09, 0.28);
  }
  host_.ripple(peg->position(), {1.0f, 0.97f, 0.86f, 0.75f}, 0.42, 1.75, 0.92);
  for (int k = 0; k < 6; ++k)
    host_.debris(peg->position() + Vec2::from_angle(rnd(0, eng::TAU)) * 74.0,
                 {1.0f, 0.95f, 0.8f, 1}, 6, true);
  static const Color DEBRIS[] = {Color::hex("8a5a3b"), Color::hex("9aa3b2"), eng::colors::WHITE};
  // The colours take turns, three splinters each, and k = 0, 4 and 8 fly as stars.
  for (int k = 0; k < 9; ++k) host_.debris(peg->position(), DEBRIS[k % 3], rnd(7, 12), k % 4 == 0);
}

void PegBuilder::paint_broken(PegField::Piece& piece) {
  eng::StaticBody* peg = piece.body.get();
  // Pads and eaten pieces have no body and return here with `broken` unchanged. The peg must
  // already be in the tree, which carries the deferred call.
  if (!peg || !peg->tree()) return;
  piece.broken = true;
  // Guests roll straight through; applied after the frame's work, never inside a step.
  peg->tree()->call_deferred([ref = eng::Ref<eng::StaticBody>(peg)] {
    if (auto* p = ref.get()) {
      p->set_collision_layer(0);
      p->set_collision_mask(0);
    }
  });
  for (const auto& c : peg->children())
    if (auto* spr = dynamic_cast<BoardSprite*>(c.get()))
      spr->set_modulate({0.45f, 0.42f, 0.5f, 0.6f});
  // Painting a piece twice must not stack a second tag; the other steps just write the same values
  // again.
  if (!peg->find_child("BrokenTag")) {
    auto tag = UILib::outline_label("BROKEN", 19, Color::hex("f07850"));
    tag->set_name("BrokenTag");
    board::put_board_label(peg, std::move(tag), {-46, -80, 0, 0}, 1, false);
  }
}

void PegBuilder::break_fx(eng::StaticBody* peg) {
  eng::Node2D* layer = host_.layer();
  if (!peg || !layer || !peg->tree()) return;
  const Vec2 at = peg->position();
  host_.ripple(at, {0.95f, 0.55f, 0.45f, 1}, 0.35, 2.6, 0.55);
  host_.burst(at, Color::hex("8a5a3b"));
  for (int k = 0; k < 10; ++k)
    host_.debris(at, k % 2 == 0 ? Color::hex("8a5a3b") : Color::hex("9aa3b2"), rnd(8, 14),
                 k % 3 == 0);
  auto tw = peg->tree()->create_tween(peg);
  // Each offset is taken from the saved `at`, not from the last position, so the shake cannot
  // drift, and the closing step lands exactly on `at`. It lasts 5 x 0.045 + 0.06 = 0.285 s.
  for (int k = 0; k < 5; ++k)
    tw->tween_property(peg, "position", at + Vec2{rnd(-7, 7), rnd(-5, 5)}, 0.045);
  tw->tween_property(peg, "position", at, 0.06);
  UILib::float_text(layer, at + Vec2{-64, -96}, "TABLE BROKE!", Color::hex("f07850"));
  host_.game->sfx("boing", -3.0, 0.55);
}
