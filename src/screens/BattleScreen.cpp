// The Dinner screen's frame: constants, the build with its two hand-over flags and the first-boot
// free table, the board geometry (walls, ceiling slab, lane opening), the relayout on resize,
// the per-frame and physics-step drivers, the bounds watchdog, shoves and the fall-out rule.
//
// Sections: constants and tables; entering the tree and the build; board geometry; relayout;
// per-frame driver; bounds watchdog; physics-step driver; screen contract.
#include "screens/BattleScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/CollisionShape.h"
#include "engine/Label.h"
#include "engine/PhysicsMaterial.h"
#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "engine/RigidBody.h"
#include "engine/SceneTree.h"
#include "engine/StaticBody.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/LayoutIds.h"
#include "screens/DinnerRules.h"
#include "screens/board/BoardDraw.h"
#include "screens/board/BoardLabel.h"
#include "screens/board/BoardRandom.h"
#include "screens/board/BoardSprite.h"
#include "ui/UILib.h"

using board::rnd;
using eng::Color;
using eng::Vec2;

// ===== Constants and tables ====================================================================

const Color BattleScreen::GALAXY_BOARD = Color::hex("120838");
const Color BattleScreen::GALAXY_WALL = Color::hex("2a1f4e");
const Color BattleScreen::NEON_A = Color::hex("7af0d0");
const Color BattleScreen::NEON_B = Color::hex("ffd24a");
double BattleScreen::table_r(std::string_view id) {
  return BoardGeometry::table_r(id);
}

Color BattleScreen::neon_table(std::string_view id) {
  return BoardGeometry::neon_table(id, NEON_A);
}

namespace {

/// A full-rect control that paints a vertical two-colour gradient (the screen's backdrop).
class GradientBackdrop : public eng::Control {
 public:
  GradientBackdrop(Color top, Color bottom) : Control("GalaxyBackdrop"), top_(top), bot_(bottom) {}
  void _draw() override {
    const Vec2 s = size();
    draw_polygon({{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}}, {top_, top_, bot_, bot_});
  }

 private:
  Color top_, bot_;
};

/// Wall-clock milliseconds since start (not scaled by the game speed).
uint64_t now_ms() {
  return eng::clock().msec();
}

}  // namespace

BattleScreen::BattleScreen(Game& g)
    : Control("BattleScreen"),
      g_(g),
      _waves({.shake = [this](double s) { _shake(s); }}),
      _hazards([this] {
        return Hazards::Board{.layer = world.get(),
                              .screen = this,
                              .pegs = &pegs,
                              .w = bw(),
                              .h = bh(),
                              .wall_t = WALL_T,
                              .table_scale = _g().table_scale(),
                              .table_r = &BattleScreen::table_r};
      }),
      _bosses({.screen = this,
               .game = &g,
               .hazards = &_hazards,
               .pegs = &pegs,
               .layer = [this] { return world.get(); },
               .board_w = [this] { return bw(); },
               .seat_guest = [this] { return _spawn_ball(""); },
               .guest = [this](eng::Node* b) { return _guest(b); },
               .bodies = [this] { return _balls(); },
               .rest_scale = [this](eng::Node2D* n, Vec2 sc) { _scale.rest(n, sc); },
               .sighted = [this](const std::string& id,
                                 eng::RigidBody* ball) { _vats_spot("boss", id, ball); }},
              BALL_R, WALL_T, BOSS_FACE_PX),
      _adventure(_adventure_host(), WALL_T, TOPB),
      _dressing(g, {WALL_T, TOPB, LANE_W, GALAXY_BOARD, GALAXY_WALL, NEON_A, NEON_B},
                [this] { return world.get(); }),
      _editor(_editor_host(), _placement_board(),
              {.wall_t = WALL_T,
               .side_margin = SIDE_MARGIN,
               .edge_margin = EDGE_MARGIN,
               .bottom_keepout = BOTTOM_KEEPOUT,
               .gap = GAP},
              TOPB),
      _dots(_dots_host()),
      _scale(_sway),
      _builder(_pegs_host()) {}
BattleScreen::~BattleScreen() = default;

Game& BattleScreen::_g() const {
  return g_;
}

eng::Label* BattleScreen::_board_label(std::unique_ptr<eng::Label> label, eng::Rect2 box, int z,
                                       bool additive, eng::Node* parent) {
  return board::put_board_label(parent ? parent : world.get(), std::move(label), box, z, additive);
}

eng::Control* BattleScreen::_collection_tab() const {
  ShellApi* shell = ShellApi::find();
  return shell ? shell->nav_button("cards") : nullptr;
}

// ===== Entering the tree and the build =========================================================

void BattleScreen::_enter_tree() {
  Control::_enter_tree();
  if (has_meta("_entered")) return;  // build once, even if the shell re-parents the screen
  set_meta("_entered", true);
  tree()->drawing.connect([this] { _effects_show(); }, this);
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  set_clip_contents(true);
  set_process(true);
  set_physics_process(true);
  // At launch the shell holds the build until the game's start-up work has settled (the intro
  // hides the board meanwhile); otherwise it starts next frame.
  std::function<void()> start = [self = eng::Ref<BattleScreen>(this)] {
    if (self) self->_build();
  };
  ShellApi* shell = ShellApi::find();
  if (!shell || !shell->hold_first_build(this, start)) tree()->wait_frames(1, std::move(start));
}

void BattleScreen::_build() {
  // 0. The board's parts that answer to the screen.
  {
    DinnerPlate::Hooks hooks;
    hooks.busy = [this] { return _balls_active(); };
    hooks.pick = [this](const std::string& title, const std::vector<std::string>& options,
                        std::function<void(const std::string&)> on_pick) {
      _editor.picker().open(tree(), title, options, std::move(on_pick));
    };
    hooks.free_dishes = [this](const std::string& current) {
      return _editor.rules().unplaced_dishes(current, -1);
    };
    plate.wire(this, &_g(), std::move(hooks));
  }
  // 1. Backdrop.
  auto* bg = add<GradientBackdrop>(Color::hex("2a1550"), Color::hex("0a0620"));
  bg->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  bg->set_mouse_filter(eng::MouseFilter::Ignore);
  // Depths sort across the whole canvas: the backdrop goes beneath everything, so the board's
  // own negative depths (floor, trails, hole throats) still draw over it.
  bg->set_z_index(eng::Z_MIN);

  // 2. The column: stage banner, play area, waiting line.
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(6);

  auto stage_owned = UILib::outline_label("", 24, UILib::GOLD);
  stage_owned->set_name("StageBanner");
  stage_owned->hide();
  stage_label = UILib::put(col, std::move(stage_owned));

  auto* area = col->add<eng::Control>("PlayArea");
  area->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  area->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  area->set_clip_contents(true);
  area->gui_input.connect([this](const eng::InputEvent& ev) { _area_input(ev); }, this);
  play_area = area;

  auto* row = col->add<eng::HBoxContainer>("QueueRow");
  row->set_separation(6);
  auto* spacer = row->add<eng::Control>("Spacer");
  spacer->set_custom_minimum_size({26, 26});
  auto* face = row->add<eng::TextureRect>("QueueFace");
  face->set_custom_minimum_size({26, 26});
  face->set_expand_mode(eng::ExpandMode::IgnoreSize);
  face->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  for (const auto& ct : Game::CUSTOMER_TYPES) {
    if (!ct.rec.art.empty() && eng::resource_exists(ct.rec.art)) {
      face->set_texture(eng::load_texture(ct.rec.art, 52, 52));
      break;
    }
  }
  auto ql = UILib::outline_label(_queue_text(), 17, NEON_A);
  ql->set_name("QueueLabel");
  ql->set_warm_digits(true);  // counts down with every guest seated
  queue_lbl = UILib::put(row, std::move(ql));

  // 3. Wait for the play area to get a real size (at most 240 frames).
  tree()->wait_frames(1, [self = eng::Ref<BattleScreen>(this)] {
    if (self) self->_build_after_wait(1);
  });
}

std::string BattleScreen::_queue_text() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "\u00d7 %lld in line", static_cast<long long>(_g().customers));
  return buf;
}

void BattleScreen::_build_after_wait(int frames_waited) {
  eng::Control* area = play_area.get();
  if (!area) return;
  Vec2 s = area->size();
  if ((s.x < 80 || s.y < 80) && frames_waited < 240) {
    tree()->wait_frames(1, [self = eng::Ref<BattleScreen>(this), frames_waited] {
      if (self) self->_build_after_wait(frames_waited + 1);
    });
    return;
  }
  if (s.x < 80 || s.y < 80) {
    const Vec2 win = tree()->canvas_size();
    s = {std::max(s.x, win.x), std::max(s.y, 0.72 * win.y)};
  }
  _finish_build(s);
}

void BattleScreen::_finish_build(Vec2 size) {
  Game& g = _g();
  // 4.-6. Board rectangle, board layer, walls and everything laid with them.
  board = {{0, 0}, size};
  _new_world();
  _build_walls();
  // 7. Holes, then pegs.
  _refresh_slots();
  _refresh_pegs();
  // 8.
  built = true;
  if (auto* area = play_area.get()) area->resized.connect([this] { _relayout(); }, this);
  // 9. First-boot free table.
  _first_boot_table();
  // 10. First-visit tips.
  _bars_tutorial();
  // 11. Adventure level.
  if (g.adv_active) {
    _adv_countdown();
    _lay_biome_tint();
    UILib::float_text(this, {this->size().x / 2 - 220, 210},
                      "Adventure: 75% of guests must leave HAPPY!", UILib::GOLD);
  }
  // 12. Boss hand-over: read, clear, spawn. The flag is never saved, so it cannot replay.
  if (!g.boss_requested.empty()) {
    const std::string kind = g.boss_requested;
    g.boss_requested.clear();
    _spawn_ball(kind);
    UILib::float_text(this, {this->size().x / 2 - 130, 60},
                      kind == "dragon" ? "DRAGONI SWOOPS IN!" : "BOSS GRUMBO ATTACKS!",
                      Color::hex("f07850"));
  }
  // 13. The first guest's craving.
  if (!g.adv_active) _service.roll_craving();
  // 14. Plate hand-over, 0.35 s later while the screen still exists.
  if (g.plate_menu_requested) {
    g.plate_menu_requested = false;
    tree()->create_timer(0.35, [self = eng::Ref<BattleScreen>(this)] {
      if (self) self->plate.open();
    });
  }
}

void BattleScreen::_lay_biome_tint() {
  Game& g = _g();
  eng::Node2D* w = world.get();
  if (!g.adv_active || !w) return;
  static const std::unordered_map<std::string, Color> TINTS = {
      {"desert", {0.92f, 0.78f, 0.38f, 0.32f}},
      {"snow", {0.70f, 0.85f, 1.0f, 0.34f}},
      {"jungle", {0.30f, 0.72f, 0.34f, 0.32f}},
      {"volcano", {0.90f, 0.42f, 0.28f, 0.32f}},
      {"lava", {0.90f, 0.42f, 0.28f, 0.32f}},
      {"beach", {0.95f, 0.88f, 0.55f, 0.30f}},
      // "ice" and "volcanic" are the Story Road's keys for the snow and volcano grounds.
      {"ice", {0.70f, 0.85f, 1.0f, 0.34f}},
      {"volcanic", {0.90f, 0.42f, 0.28f, 0.32f}},
  };
  auto it = TINTS.find(g.adv_biome(g.adventure_level));
  const Color tint = it == TINTS.end() ? Color{0.35f, 0.75f, 0.38f, 0.30f} : it->second;
  const Vec2 size = board.size;
  auto* t = w->add<BoardDraw>("BiomeTint", [tint, size](BoardDraw& n) {
    n.draw_rect({{0, 0}, size}, tint);
  });
  t->set_z_index(-8);
}

void BattleScreen::_first_boot_table() {
  Game& g = _g();
  if (std::find(g.tut_seen.begin(), g.tut_seen.end(), "free_table_v79") != g.tut_seen.end()) return;
  g.tut_seen.push_back("free_table_v79");
  const bool has_table = std::any_of(g.layout.begin(), g.layout.end(),
                                     [](const LayoutEntry& e) { return !e.table.empty(); });
  if (!has_table) {
    std::string pick;
    for (const auto& row : Game::TABLES) {
      if (row.rec.rarity.empty() || row.rec.rarity == "E") {
        pick = row.id;
        break;
      }
    }
    if (!pick.empty()) {
      if (g.owned_count(pick) <= 0) g._add_item(pick);
      if (g.layout.empty()) {
        LayoutEntry e;
        e.x = 0.5;
        e.y = 0.5;
        e.table = pick;
        e.id = LayoutIds::fresh(g.layout);
        g.layout.push_back(e);
      } else {
        g.layout.front().table = pick;  // only empty spots: the first one is furnished in place
      }
    }
  }
  g.save_game();
  _refresh_pegs();
  _refresh_dots();
}

// ===== Board geometry ============================================================================

eng::Node2D* BattleScreen::_new_world() {
  eng::Node2D* w = BoardGeometry::new_layer(play_area.get());
  if (w) world = w;
  return w;
}

void BattleScreen::_build_walls() {
  eng::Node2D* wn = world.get();
  eng::Control* area = play_area.get();
  if (!wn || !area) return;
  const double w = bw(), h = bh();
  area->set_modulate(eng::colors::WHITE);
  // Floor and frame.
  _build_floor(w, h);
  _build_fancy_frame(w, h);
  // Bands, wall lines, ceiling slab and duct; walls bounce 0.45 x the floor's factor.
  const double bounce = 0.45 * Game::FLOORS[_g().floor_id].bounce;
  BoardGeometry::build_frame(wn, w, h, bounce, GALAXY_WALL, Color::hex("3d2a7a"));
  // Lane, banner, dots.
  _build_lane_vis(w, h);
  _build_wave_hud(w);
  _build_dots();
}

// ===== Wave banner ===============================================================================

void BattleScreen::_build_wave_hud(double w) {
  eng::Node2D* wn = world.get();
  if (!wn) return;
  // The edit key, then the wave's read-outs.
  _editor.build_key(wn, {WALL_T - 8, 10});
  _waves.build_banner(wn, _g(), w, WALL_T);
}

void BattleScreen::_wave_tick(const FrameBodies& bodies) {
  if (!built || !world) return;
  _waves.tick(_g(), bodies, play_area.get(), bw());
}

// ===== Relayout ==================================================================================

void BattleScreen::_relayout() {
  if (!built) return;
  eng::Control* area = play_area.get();
  if (!area) return;
  const Vec2 s = area->size();
  if (s.x < 80 || s.y < 80) return;
  if (std::abs(s.x - bw()) < 4 && std::abs(s.y - bh()) < 4) return;
  if (_balls_active()) return;  // keep the geometry until the next size change
  board = {{0, 0}, s};
  holes.forget();
  pegs = PegField();
  _dots.forget();
  _dressing.forget();
  if (auto* w = world.get()) w->queue_free();
  _new_world();
  _build_walls();
  _refresh_slots();
  _refresh_pegs();
  // The new layer keeps the level's look: the stage banner's first text shrinks the play area
  // right after the build, so an adventure board is always relaid once.
  _lay_biome_tint();
}

// ===== Per-frame driver ==========================================================================

void BattleScreen::_process(double d) {
  if (!built) return;
  const FrameBodies& bodies = _board_tick(d);
  if (!built) return;
  _bounds_tick(bodies);
  _tips_tick();
  // The line's length changes a few times a second at most: the text is written only then.
  if (auto* l = queue_lbl.get();
      l && (l->id() != _queue_shown.first || _g().customers != _queue_shown.second)) {
    _queue_shown = {l->id(), _g().customers};
    l->set_text(_queue_text());
  }
  _auto_tick(d);
  Game& g = _g();
  if (g.sync_slots()) _refresh_slots();
  if (auto* l = stage_label.get()) {
    std::string text;
    if (g.adv_active) {
      const int64_t lv = g.adventure_level;
      char buf[512];
      std::snprintf(
          buf, sizeof buf,
          "%s  \u00b7  HAPPY %lld/%lld (75%%)  \u00b7  grumpy %lld  \u00b7  still to serve %lld"
          "  \u00b7  weak: %s \u00b7 fav: %s",
          g.adv_level_desc(lv).c_str(), static_cast<long long>(g.adv_prog),
          static_cast<long long>(g.adv_target), static_cast<long long>(g.adv_missed),
          static_cast<long long>(g.adv_remaining()), Game::CLASSES[g.adv_crave(lv)].name.c_str(),
          g.item_info(g.adv_fav(lv)).name.c_str());
      text = buf;
    }
    if (l->text() != text) l->set_text(text);
    l->set_visible(!text.empty());
  }
  _scale.watchdog(world.get(), d);
  _sway.tick(d);
  _effects_tick(d);
}

void BattleScreen::_effects_tick(double d) {
  // Last in the frame's step, so an effect started anywhere before (a contact, a tick above)
  // moves on in the frame it started, as a tween made then would.
  _service.exits().tick(d);
  _fx.tick(d);
  _dressing.effects_tick(d);
  _dots.fade(d);
  _builder.effects_tick(d);
  _scale.advance(d);
  _service.lane_tick(d);
}

void BattleScreen::_effects_show() {
  _sway.show();
  _dressing.effects_show();
  _dots.show_fades();
}

const FrameBodies& BattleScreen::_board_tick(double d) {
  _dots_tick(d);
  std::vector<eng::RigidBody*>& bodies = _frame_bodies;
  _balls_into(bodies);
  _dressing.trails_tick(bodies);
  // Guests are seated and freed only above: from here to the end of the frame's step one list
  // serves the waves, the bars and the watchdog, each body looked up once. When auto-play did
  // nothing, the board holds the bodies the trails just saw.
  if (_autoplay_tick(d)) _balls_into(bodies);
  _frame.fill(bodies, _service.records(), _service.marks());
  _wave_tick(_frame);
  _bars_vis_tick(_frame);
  _dots.redraw_halos();
  _dressing.tick(d);  // marquee, stars, frame flicker, shake
  return _frame;
}

std::vector<eng::RigidBody*> BattleScreen::_balls() const {
  std::vector<eng::RigidBody*> out;
  _balls_into(out);
  return out;
}

void BattleScreen::_balls_into(std::vector<eng::RigidBody*>& out) const {
  out.clear();
  eng::Node2D* w = world.get();
  if (!w) return;
  // The board layer holds hundreds of pictures and effects, so its rigid bodies are kept in a
  // list that only looks at children added since the last call. Children are always appended
  // and node ids only grow, so the new ones are the trailing children with ids above the
  // newest id seen.
  if (w->id() != _balls_layer) {
    _balls_layer = w->id();
    _balls_newest = 0;
    _balls_cache.clear();
  }
  const auto& ch = w->children();
  size_t i = ch.size();
  uint64_t newest = _balls_newest;
  const size_t before = _balls_cache.size();
  while (i > 0 && ch[i - 1]->id() > _balls_newest) {
    --i;
    newest = std::max(newest, ch[i]->id());
    // The trait test passes over the many pictures and effects without a cast.
    if (auto* pb = eng::node_cast<eng::PhysicsBody>(ch[i].get()))
      if (auto* b = dynamic_cast<eng::RigidBody*>(pb)) _balls_cache.emplace_back(b);
  }
  _balls_newest = newest;
  std::reverse(_balls_cache.begin() + static_cast<std::ptrdiff_t>(before), _balls_cache.end());
  out.reserve(_balls_cache.size());
  size_t keep = 0;
  for (size_t k = 0; k < _balls_cache.size(); ++k) {
    // A handle answers nothing for a body queued for freeing, as for a freed one.
    eng::RigidBody* b = _balls_cache[k].get();
    if (!b || b->parent() != w) continue;  // freed, queued for freeing or moved away: forgotten
    _balls_cache[keep++] = _balls_cache[k];
    out.push_back(b);
  }
  _balls_cache.resize(keep);
}

bool BattleScreen::_balls_active() const {
  _balls_into(_balls_scratch);
  return !_balls_scratch.empty();
}

// ===== Bounds watchdog ===========================================================================

void BattleScreen::_bounds_tick(const FrameBodies& bodies) {
  if (!world) return;
  const uint64_t now = now_ms();
  const double w = bw();
  // Bodies that have gone take their marks with them; the listed bodies keep theirs.
  _service.marks().keep_only(bodies.bodies());
  for (const FrameBodies::Body& fb : bodies) {
    eng::RigidBody* b = fb.body;
    BodyMarks::Marks& m = *fb.marks;
    if (m.fading) continue;
    // 1. Lost launch: still frozen 1.5 s after birth and never launched.
    if (b->frozen()) {
      if (!_vats_held && !m.launched && m.born_ms >= 0 &&
          now - static_cast<uint64_t>(m.born_ms) > 1500) {
        b->set_freeze(false);
        m.launched = true;
        b->set_velocity({rnd(-240, -80), 60});
      }
      continue;  // just released, or held by the scanner: left alone this frame
    }
    // 2. Slow body.
    Vec2 v = b->velocity();
    if (v.length() < 18.0 && !m.left) {
      if (m.slow_ms < 0) {
        m.slow_ms = static_cast<int64_t>(now);
      } else if (now - static_cast<uint64_t>(m.slow_ms) > 2500) {
        m.slow_ms = static_cast<int64_t>(now);
        b->set_velocity({rnd(-130, 130), rnd(120, 200)});
        b->set_angular_velocity(rnd(-6, 6));
        v = b->velocity();  // as the body keeps it
      }
    } else {
      m.slow_ms = -1;
    }
    // 3. Clamps: at most one horizontal and one vertical.
    Vec2 p = b->position();
    bool moved = false;
    if (p.x < WALL_T + 6) {
      p.x = WALL_T + BALL_R + 6;
      v.x = std::abs(v.x);
      moved = true;
    } else if (p.x > w - WALL_T - LANE_W - 6 && p.y > TOPB + 70) {
      p.x = w - WALL_T - LANE_W - 6 - BALL_R;
      v.x = -std::abs(v.x);
      moved = true;
    }
    if (p.y < TOPB - 4) {
      p.y = TOPB + 2.5 * BALL_R + 6;
      v.y = std::max(std::abs(v.y), 60.0);
      moved = true;
    }
    if (moved) {
      b->teleport(p);
      b->set_velocity(v);
    }
  }
}

// ===== Physics-step driver =======================================================================

void BattleScreen::_physics_process(double d) {
  _physics_step(d);
}

void BattleScreen::_physics_step(double d) {
  eng::Node2D* wn = world.get();
  if (!built || !wn) return;
  const double h = bh();
  BodyMarks& marks = _service.marks();
  _balls_into(_step_bodies);
  for (eng::RigidBody* b : _step_bodies) {
    // The HUD rides on the ball's centre, upright; the other icons stay upright while the face
    // rolls (the face and the collision shape turn with the body); a leaving body's icons are
    // left as they are.
    BodyMarks::Marks* m = &marks.of(b);
    const bool done = m->left;
    const Vec2 p = b->position();
    const bool icons = !done && p.y <= h + 60;
    const double up = -b->rotation();
    for (const auto& c : b->children()) {
      // Trait bits first: shapes and plain nodes are passed over without a name compare.
      if (eng::node_cast<eng::CollisionShape>(c.get())) continue;
      auto* n2 = eng::node_cast<eng::Node2D>(c.get());
      if (!n2) continue;
      const std::string& name = n2->name();
      // The bars strip is set upright with its position once a frame (the bars tick).
      if (name == "Face" || name == "BarsVis") continue;
      const bool hud = name == "HUD";
      if (!hud && !icons) continue;
      if (hud && n2->position() != Vec2{}) n2->set_position({});
      if (n2->rotation() != up) n2->set_rotation(up);
    }
    if (done) continue;
    if (p.y > h + 60) {
      // Fall-out: paid as the middle hole of the row that exists; with no row, nobody is paid
      // and the body simply leaves.
      const int hole =
          DinnerHoles::fallout_hole(_g().slots_owned, static_cast<int>(_g().slot_values().size()));
      if (hole < 0) {
        marks.set_left(b, true);
        _service.forget(b);
        b->queue_free();
        continue;
      }
      _on_slot_entered(b, hole);
      continue;
    }
    const double speed = b->velocity().length();
    if (speed < 30.0 && p.y < h - 80) {
      double st = m->stuck_s + d;
      if (st > 0.35) {
        st = 0.0;
        eng::Node2D* nearest = nullptr;
        double best = 0;
        for (eng::Node2D* peg : pegs.live_nodes()) {
          const double dist = peg->position().distance_to(p);
          if (!nearest || dist < best) {
            nearest = peg;
            best = dist;
          }
        }
        const Vec2 imp = nearest ? (p - nearest->position()).normalized() * 200.0 + Vec2{0, -40}
                                 : Vec2{rnd(-120, 120), -70};
        b->apply_impulse(imp);
      }
      m->stuck_s = st;
    } else {
      m->stuck_s = 0.0;
    }
  }
  // Standby scan: brighten dishes whose rest is over, every 2 s.
  _standby_check_t += d;
  if (_standby_check_t >= 2.0) {
    _standby_check_t = 0.0;
    for (int64_t entry : pegs.entries()) {
      const PegField::Piece* piece = pegs.find(entry);
      eng::StaticBody* peg = pegs.body(entry);
      // A broken table keeps its grey look: only a rested dish is brightened.
      if (!peg || piece->broken) continue;
      const std::string& dish = piece->dish;
      if (dish.empty() || _g().dish_standby(dish) > 0) continue;
      for (const auto& c : peg->children()) {
        auto* spr = dynamic_cast<BoardSprite*>(c.get());
        if (!spr || spr->get_meta("kind").as_string() != "dish") continue;
        if (spr->modulate().v() < 0.9) spr->set_modulate(eng::colors::WHITE);
      }
    }
  }
}

// ===== Screen contract ===========================================================================

void BattleScreen::vats_freeze(bool on) {
  if (!built) return;
  _vats_held = on;
  for (eng::RigidBody* b : _balls()) b->set_freeze(on);
  if (on) return;
  // Released: a guest that was seated, or whose launch came, during the hold starts now, with
  // the launch speed it was given meanwhile (a frozen body keeps it), so the watchdog's late
  // launch finds nothing to rescue.
  const int64_t now = static_cast<int64_t>(now_ms());
  for (eng::RigidBody* b : _balls())
    if (BodyMarks::Marks& m = _service.marks().of(b); !m.launched && m.born_ms >= 0)
      m.born_ms = now;
}
