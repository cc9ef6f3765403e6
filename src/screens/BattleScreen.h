// The Dinner screen (screen key "battle"): the ball-drop board on which guests launched from the
// boost lane bounce through the player's tables and dishes and leave through the exit holes.
//
// The class is split by concern over several sources, all members of this one class:
//   BattleScreen.cpp           frame: build, board layer and walls, relayout, drivers, watchdogs
//   BattleScreen_holes.cpp     wiring of the exit hole row (dinner/DinnerHoles) and multipliers
//   BattleScreen_dots.cpp      the dot grid's hooks (dinner/DotGrid: the dots, sleep, regrowth)
//   BattleScreen_pegs.cpp      the peg builder's hooks (dinner/PegBuilder, dinner/ScaleTags)
//   BattleScreen_service.cpp   wiring of the guest service (dinner/GuestService)
//   BattleScreen_touch.cpp     the board's touch: the floor editor first, else a seat tap
//   BattleScreen_bounce.cpp    wiring of the bounce rule (dinner/BounceRule)
//   BattleScreen_objects.cpp   wiring of the object effects and the board's particles
//   BattleScreen_adventure.cpp wiring of the adventure run (dinner/AdventureRun)
//   BattleScreen_autoplay.cpp  auto-play's switch and tick (dinner/AutoPlay)
//   BattleScreen_upgrade.cpp   buying a Dinner level
//
// Board parts that own their state (src/screens/dinner/): PegField (the pieces by floor entry
// id), ContactOutcomes (what a contact pass decided, applied after it), DinnerHoles (the exit
// row), DinnerPlate (the plate menu), LayoutEditor (the floor editor: placement rules, drags,
// taps, table menus, the item picker, buying spots), BoardDressing (floor, frame, marquee, lane,
// trails, shake and number pops), BoardGeometry (measures, table tables, the board layer and its
// solid frame), DotGrid (the dots, their halos, sleep and regrowth), PegBuilder (the pieces from
// the layout and their hit, broken and break looks) and ScaleTags (the sprites' resting scales,
// pops, wobbles and watchdog). Floor entries are known by their stable id (LayoutIds); delayed
// work (timers, pickers, tween callbacks) holds the id and looks the entry up again.
//
// The guest side's parts own their state and are built and wired here (src/screens/dinner/):
//   GuestService       seating, guest records, bites, the exit (GuestExit), the bars strips
//                      (BarsStrip), the first-visit tips and idle service; the frame's marks
//                      on every body (BodyMarks)
//   Waves              the wave banner's read-outs, fed guests and the bank
//   IdleService        idle seating from the waiting line
//   SatisfactionMeter  satisfaction, bubble stages and happiness on the guest's HUD
//   Hazards            an adventure level's marks on the tables, zones, fire, ink and rage
//   BossFight          adventure bosses and their behaviours on the board
//   AutoPlay           auto-play's switch and clocks (its build step is the floor layout's)
//   AdventureRun       an adventure level's countdown, clock, key, exits and result card
//   BounceRule         what one contact does, and the contact pass's outcomes applied after it
//   ObjectEffects      object pieces, card-finish procs, the machete guest, the robot's bar
//
// Board coordinates: px in the play area's local space, origin at its top-left, y downward. The
// board layer `world` holds every body and board picture; the floor lies beneath every depth.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Control.h"
#include "engine/Math.h"
#include "game/GameDinner.h"
#include "screens/GuestRecord.h"
#include "screens/Screen.h"
#include "screens/dinner/AdventureRun.h"
#include "screens/dinner/AutoPlay.h"
#include "screens/dinner/BoardDressing.h"
#include "screens/dinner/BoardFx.h"
#include "screens/dinner/BoardGeometry.h"
#include "screens/dinner/BossFight.h"
#include "screens/dinner/BounceRule.h"
#include "screens/dinner/ContactOutcomes.h"
#include "screens/dinner/DinnerHoles.h"
#include "screens/dinner/DinnerPlate.h"
#include "screens/dinner/DotGrid.h"
#include "screens/dinner/FrameBodies.h"
#include "screens/dinner/GuestService.h"
#include "screens/dinner/Hazards.h"
#include "screens/dinner/LayoutEditor.h"
#include "screens/dinner/LoopedSway.h"
#include "screens/dinner/ObjectEffects.h"
#include "screens/dinner/PegBuilder.h"
#include "screens/dinner/PegField.h"
#include "screens/dinner/ScaleTags.h"
#include "screens/dinner/Waves.h"

namespace eng {
class Button;  // guests, touch and meter section
class PhysicsBody;
class Node2D;
class RigidBody;
class StaticBody;
class Label;
class Texture;
class Tween;
}  // namespace eng
struct LayoutEntry;
class Game;
class BoardParticles;

class BattleScreen : public eng::Control, public Screen {
 public:
  // --- Constants (board px, seconds) ---------------------------------------------------------
  /// The board's measures (see BoardGeometry).
  static constexpr double BALL_R = BoardGeometry::BALL_R;
  static constexpr double WALL_T = BoardGeometry::WALL_T;
  static constexpr double TOPB = BoardGeometry::TOPB;
  static constexpr double LANE_W = BoardGeometry::LANE_W;
  /// Top keep-out for tables: the larger of this + 140 and 0.2 x h.
  static constexpr double EDGE_MARGIN = 60.0;
  /// Extra spacing between two table radii.
  static constexpr double GAP = 14.0;
  /// Side keep-out for table centres beyond the frame band.
  static constexpr double SIDE_MARGIN = 10.0;
  static constexpr double BOTTOM_KEEPOUT = BoardGeometry::BOTTOM_KEEPOUT;
  /// Gold to repair a broken table.
  static constexpr int TABLE_FIX_COST = TableMenu::TABLE_FIX_COST;
  /// Radius of a white dot (see DotGrid).
  static constexpr double DOT_R = DotGrid::DOT_R;
  /// Raster width of a boss face picture, px (drawn smaller, so it stays crisp).
  static constexpr int BOSS_FACE_PX = 160;
  /// Seconds a hit dot sleeps before it grows back (see DotGrid).
  static constexpr double DOT_REGEN = DotGrid::REGEN;
  /// Fill of the board's sky.
  static const eng::Color GALAXY_BOARD;
  /// Fill of the frame bands and the frame's corner pockets.
  static const eng::Color GALAXY_WALL;
  /// The teal neon (labels, capsule borders, pops, bulbs).
  static const eng::Color NEON_A;
  /// The yellow neon (divider bulbs, every other marquee bulb).
  static const eng::Color NEON_B;
  /// Base radius of a table or furniture id (`TABLE_R`); 38 for any id not listed.
  static double table_r(std::string_view id);
  /// Neon colour of a table id (`NEON_TABLE`); `NEON_A` for any other id.
  static eng::Color neon_table(std::string_view id);

  /// `g` is the game this Dinner shows and changes (the shell's one Game; it outlives the screen).
  explicit BattleScreen(Game& g);
  ~BattleScreen() override;
  const char* kind() const override { return "BattleScreen"; }

  // --- Screen contract (looked up by the shell) -----------------------------------------------
  /// The hooks the shell may call on the Dinner.
  unsigned hook_bits() const override {
    return hooks(ScreenHook::VatsFreeze, ScreenHook::BuySpace, ScreenHook::ToggleAutoplay,
                 ScreenHook::UpgradeDinner, ScreenHook::ToggleAuto);
  }
  /// Freezes (true) or releases (false) every rigid body on the board; nothing before the build.
  void vats_freeze(bool on) override;
  /// Buys a table spot (the quick menu's "+ Table"; see SpotShop).
  void _buy_space() override { _editor.shop().buy(false); }
  /// Switches auto-play (its presence tells the quick menu that the board is current).
  void _toggle_autoplay() override;
  /// Buys one Dinner level and rebuilds the holes.
  void _upgrade_dinner() override;
  /// Switches idle service (see IdleService).
  void _toggle_auto() override { _service.toggle_idle(); }

  // --- Pure board geometry (no live screen needed) -------------------------------------------
  /// The frame outline (34 points, clockwise from the top edge's left end), grown by `grow` px.
  static std::vector<eng::Vec2> _frame_path(double w, double h, double grow) {
    return BoardDressing::frame_path(w, h, grow, WALL_T, TOPB);
  }
  /// True when an entry of placement radius `er` at `q` covers the grid point `pos`.
  static bool entry_covers(const LayoutEntry& e, eng::Vec2 q, double er, eng::Vec2 pos, double gap);

  // --- Frame ---------------------------------------------------------------------------------
  /// Every rigid body on the board layer right now, in child order (guests, bosses, hands).
  std::vector<eng::RigidBody*> _balls() const;
  /// `_balls()` into `out` (cleared first), so a list kept from frame to frame keeps its room.
  void _balls_into(std::vector<eng::RigidBody*>& out) const;
  /// True while the board layer holds any rigid body.
  bool _balls_active() const;
  /// The play area's size changed: rebuild the board when it is empty (see the frame source).
  void _relayout();
  /// Builds walls, ceiling, bands, duct, lane, banner and dots on the current board layer.
  void _build_walls();
  /// The watchdog that puts lost, stalled and escaped bodies back into play (every frame);
  /// `bodies` is the frame's guest list.
  void _bounds_tick(const FrameBodies& bodies);
  /// The physics-step driver (HUDs upright, fall-out, shoves, standby scan).
  void _physics_step(double d);
  /// The per-frame board tick (dots, trails, auto-play, waves, bars, marquee, stars, shake);
  /// answers the guest list the waves and bars saw, which still holds after it for the rest of
  /// the frame's step.
  const FrameBodies& _board_tick(double d);
  /// The board rectangle's width and height.
  double bw() const { return board.size.x; }
  double bh() const { return board.size.y; }

  // --- Dressing (dinner/BoardDressing) -----------------------------------------------------------
  /// The floor, frame, marquee, lane, trails, shake and number pops.
  BoardDressing& dressing() { return _dressing; }
  const BoardDressing& dressing() const { return _dressing; }
  /// The board's particle and ring layers.
  BoardFx& fx() { return _fx; }
  /// Sky, horizon glow and the twinkling star layer (added first to the board layer).
  void _build_floor(double w, double h) { _dressing.build_floor(w, h); }
  /// The neon frame node and its marquee bulbs.
  void _build_fancy_frame(double w, double h) { _dressing.build_frame(w, h); }
  /// The boost lane picture with its plunger; rolls the first face.
  void _build_lane_vis(double w, double h) { _dressing.build_lane(w, h); }
  /// Rolls the face riding on the plunger (a random guest type's art).
  void _lane_new_face() { _dressing.lane_new_face(); }
  /// Kicks the plunger 14 px down; it slides back over 0.3 s.
  void _plunger_kick() { _dressing.plunger_kick(); }
  /// Shakes the whole board for `amount` seconds (requests never add up).
  void _shake(double amount) { _dressing.shake(amount); }
  /// A number pop at a board point: text, font size, colour and an optional coin after it.
  void _num_pop(eng::Vec2 pos, const std::string& txt, int fs, eng::Color col,
                bool with_coin = false) {
    _dressing.num_pop(pos, txt, fs, col, with_coin);
  }

  // --- Exit holes ------------------------------------------------------------------------------
  /// Frees the hole row and builds it again from the singleton's current holes.
  void _refresh_slots();
  /// Multiplier of hole i of n (the singleton's `hole_mult`).
  int _slot_mult(int i, int n) const;

  // --- Floor layout (see LayoutEditor) -------------------------------------------------------
  /// The floor editor: placement rules, drags and taps, table menus, pickers, buying spots.
  LayoutEditor& editor() { return _editor; }
  const LayoutEditor& editor() const { return _editor; }
  /// Centre of an entry in board px.
  eng::Vec2 _entry_pos(const LayoutEntry& e) const { return _editor.rules().entry_pos(e); }
  /// Placement radius of an entry x the singleton's table scale, px.
  double _entry_r(const LayoutEntry& e) const { return _editor.rules().entry_r(e); }

  // --- Dot grid (dinner/DotGrid) ----------------------------------------------------------------
  /// The dots, their halos, grid points and sleepers.
  DotGrid& dots() { return _dots; }
  /// The grid gap from the live board width.
  double _dot_gap() const { return DotGrid::gap_for(bw()); }
  /// Frees every dot and builds them again from the current layout (wakes sleepers).
  void _build_dots() { _dots.build(); }
  void _refresh_dots() { _dots.build(); }
  /// The nearest grid position closer than 76 px, else p.
  eng::Vec2 _snap_to_dot(eng::Vec2 p) { return _dots.snap(p); }
  /// A guest touched a dot: bounce, bite, pop, then the dot sleeps.
  void _dot_hit(eng::StaticBody* dot, eng::RigidBody* ball) { _dots.hit(dot, ball); }
  /// Grows the sleeping dots that are due back (every frame).
  void _dots_tick(double d) { _dots.tick(d); }

  // --- Pegs (dinner/PegBuilder, dinner/ScaleTags) ------------------------------------------------
  /// Builds the pieces from the layout and gives them their looks under play.
  PegBuilder& peg_builder() { return _builder; }
  /// The resting scales of the board's sprites, their pops and wobbles.
  ScaleTags& scale_tags() { return _scale; }
  /// Frees all pads and pegs and builds them anew from the layout.
  void _refresh_pegs() { _builder.refresh(); }
  /// Flash, pop (when it carries food), ripple and debris on a counted bounce off a peg.
  void _hit_fx(eng::StaticBody* peg, bool food) { _builder.hit_fx(peg, food); }
  /// The broken look on a piece: guests pass through, sprites grey, "BROKEN" tag.
  void _paint_broken(PegField::Piece& piece) { _builder.paint_broken(piece); }
  /// The moment a table gives out under one guest.
  void _break_table_fx(eng::StaticBody* peg) { _builder.break_fx(peg); }
  /// A one-shot squash that always ends at the resting scale.
  void _pop_scale(eng::Node2D* n, eng::Vec2 up, double t_up, double t_down) {
    _scale.pop(n, up, t_up, t_down);
  }
  /// One flying splinter from a board point (a star-diamond when `star`).
  void _debris(eng::Vec2 pos, eng::Color col, double size, bool star);
  /// The board's small puff of six squares.
  void _burst(eng::Vec2 pos, eng::Color col);

  // --- Hooks of the guest and service code (see GuestService) ----------------------------------
  /// The guest service: seating, records, marks, bites, the exit, strips, tips, idle service.
  GuestService& service() { return _service; }
  const GuestService& service() const { return _service; }
  /// The record of a customer ball, or nullptr for any other body.
  GuestRecord* _guest(eng::Node* body) { return _service.guest(body); }
  /// Seats one waiting guest.
  void _drop_customer() { _service.seat(); }
  /// Creates, places and launches one ball ("" = guest, "grumbo"/"dragon" = walk-in boss).
  eng::RigidBody* _spawn_ball(const std::string& boss_kind) { return _service.spawn(boss_kind); }
  /// The exit handler: every hole's trigger and the fall-out call it with the hole's index.
  void _on_slot_entered(eng::Node* body, int hole) { _service.exit(body, hole); }
  /// Counts one bounce and schedules the speed factor.
  void _bounce_boost(eng::RigidBody* ball) { _bounce.boost(ball); }
  /// Adds bites at a board point.
  void _bar_point(eng::RigidBody* ball, int amount = 1, const eng::Vec2* at = nullptr) {
    _service.bite(ball, amount, at);
  }
  /// The five-bar strips over the guests (every frame).
  void _bars_vis_tick(const FrameBodies& bodies) { _service.strips_tick(bodies); }
  /// The first-visit five-bar tips (see GuestService::tips).
  void _bars_tutorial() { _service.tips(); }
  /// Starts the armed first-visit tips when the game is no longer behind the start-up intro.
  void _tips_tick() { _service.tips_tick(); }
  /// Lays the adventure level's biome tint over the floor of the current board layer.
  void _lay_biome_tint();
  /// The auto-play step (every frame, d in seconds); answers whether it seated or built.
  bool _autoplay_tick(double d);
  /// The idle-service step (every frame, d in seconds).
  void _auto_tick(double d);
  /// Wave tracking and banking (every frame; see Waves).
  void _wave_tick(const FrameBodies& bodies);
  /// The wave banner with the edit key, in the top banner of a board `w` wide.
  void _build_wave_hud(double w);
  /// The adventure countdown (build, while an adventure level runs; see AdventureRun).
  void _adv_countdown() { _adventure.start(); }
  /// Every touch or mouse event on the play area: the floor editor's first, else a press in the
  /// seating band seats a guest.
  void _area_input(const eng::InputEvent& ev);

  // ===== Guests, touch, meter, bounces, satisfaction, objects, waves ===========================
  // (dinner/GuestService, BounceRule, ObjectEffects, LayoutEditor; BattleScreen_service.cpp)
  /// First sighting: 0.85 s later logs `id` ("cust" or "boss") and asks the shell for a scan.
  void _vats_spot(const std::string& kind, const std::string& id, eng::RigidBody* ball) {
    _service.sighting(kind, id, ball);
  }
  /// The normal-dinner exit pay of a guest (gold and experience by bars and hole).
  void _bars_payout(eng::RigidBody* body, int hole) { _service.exits().payout(body, hole); }
  /// The exit fade: the body drops out of play, fades and is freed 0.54 s later.
  void _sink(eng::RigidBody* body) { _service.exits().sink(body); }
  /// Six experience motes from a board point to the top of the screen.
  void _xp_particles(eng::Vec2 from) { _service.exits().xp_particles(from); }
  /// The bounce rule (see BounceRule): runs once per contact a guest starts with another body.
  void _on_ball_hit(eng::PhysicsBody* body, eng::RigidBody* ball) { _bounce.hit(body, ball); }
  /// The bounce rule and the outcomes of the running contact pass.
  BounceRule& bounce() { return _bounce; }
  /// Adds satisfaction for a power to a guest (see SatisfactionMeter); nothing for a body
  /// that is not a guest.
  void _add_sat(eng::RigidBody* ball, int power) { _service.add_sat(ball, power); }
  /// A walk-in boss's bar at `ratio` fed.
  void _boss_bar(eng::RigidBody* ball, double ratio) { _service.boss_bar(ball, ratio); }
  /// The guest touched the art frame.
  bool ball_has_art_bonus(eng::Node* body) { return _service.has_art_bonus(body); }
  /// The adventure branch of the exit handler (the guest is already `done`; see AdventureRun).
  void _adv_exit(eng::RigidBody* ball, int hole) { _adventure.exit(ball, hole); }
  /// Object pieces, finish procs, the machete guest and the robot's bar (see ObjectEffects).
  ObjectEffects& objects() { return _objects; }
  /// Makes a guest a machete guest.
  void _add_machete(eng::RigidBody* ball) { _objects.add_machete(ball); }
  /// The board layer's particle layer (splinters and puffs), made on first use (see BoardFx).
  BoardParticles* _particles();
  /// `_balls()`'s list: the board layer's rigid bodies in joining order, the layer it belongs
  /// to and the newest child id looked at.
  mutable std::vector<eng::Ref<eng::RigidBody>> _balls_cache;
  mutable uint64_t _balls_layer = 0, _balls_newest = 0;
  /// The frame's guest list (see `_board_tick`), the physics step's, and a scratch one for
  /// `_balls_active`, each kept so no frame allocates a new one.
  std::vector<eng::RigidBody*> _frame_bodies, _step_bodies;
  /// The frame's guest list with every body's record and marks (see `_board_tick`).
  FrameBodies _frame;
  mutable std::vector<eng::RigidBody*> _balls_scratch;

  // ===== Idle service, auto-play, Dinner upgrade, adventure bosses, hazards and levels =========
  // (BattleScreen_service / _autoplay / _upgrade / _adventure.cpp, dinner/)
  // `_auto_tick` is this group's per-frame entry (the frame calls it once the board is built):
  // idle service, the adventure level's clock and the adventure key.
  /// Adds a vomit zone at a board point (the bounce rule's hook; see Hazards).
  void _spawn_vomit(eng::Vec2 pos) { _hazards.vomit(pos); }
  /// The fat boss eats a peg: gone until the level ends (the bounce rule's hook).
  void _fat_eats(eng::StaticBody* peg) { _hazards.eat(peg); }
  /// The level's end: empties the hazard sets and restores the board (see AdventureRun).
  void _adv_cleanup() { _adventure.cleanup(); }
  /// The floor entry `entry` has just been erased: its hazard marks go with it.
  void _layout_erased(int64_t entry) { _hazards.layout_erased(entry); }
  /// The adventure clock, the adventure key and the run's events (every frame once built).
  void _adv_tick(double d) { _adventure.tick(d); }
  /// True while the result card of the level played on this board is up (see AdventureRun).
  bool _adv_over() const { return _adventure.over(); }
  /// Where the texts of a guest leaving at board point `at` start: above the exit-hole row.
  eng::Vec2 _exit_text_at(eng::Vec2 at) const { return _service.exits().text_at(at); }

  // ===== Plate menu (dinner/DinnerPlate) ========================================================
  /// The plate menu and skill-tree panel (wired at the build).
  DinnerPlate plate;

  // --- State (no state survives a visit; every field starts as listed) -------------------------
  /// True once the board is laid; the drivers and the relayout do nothing before.
  bool built = false;
  /// True while the first-sighting scanner holds the board still: nothing launches or is
  /// nudged until it lets go, and guests seated meanwhile wait frozen in the lane.
  bool _vats_held = false;
  /// The clipping control that holds the board and receives board touches.
  eng::Ref<eng::Control> play_area;
  /// The board layer; replaced by a relayout.
  eng::Ref<eng::Node2D> world;
  /// The board rectangle (origin, play area size at build or last relayout).
  eng::Rect2 board;
  /// The stage banner over the board (shown while its text is not empty).
  eng::Ref<eng::Label> stage_label;
  /// The waiting-line label under the board ("x %d in line").
  eng::Ref<eng::Label> queue_lbl;
  /// The queue label and the line's length its text was last written for.
  std::pair<uint64_t, int64_t> _queue_shown{0, -1};
  /// Physics seconds since the last standby scan of the dishes.
  double _standby_check_t = 0.0;
  /// The exit-hole row (its geometry: DinnerHoles::span and ::fallout_hole).
  DinnerHoles holes;
  /// The pieces on the board by floor entry id (a peg or pad each; no node where one was eaten).
  PegField pegs;
  /// The adventure level's board hazards: marks, zones and the rage window.
  Hazards& hazards() { return _hazards; }
  const Hazards& hazards() const { return _hazards; }
  /// The adventure level's bosses and their behaviours on the board.
  BossFight& bosses() { return _bosses; }
  /// Auto-play's switch and clocks.
  const AutoPlay& autoplay() const { return _autoplay; }
  /// The adventure level's run on this board.
  AdventureRun& adventure() { return _adventure; }
  /// The running wave, its banner read-outs and its bank.
  Waves& waves() { return _waves; }
  const Waves& waves() const { return _waves; }

 protected:
  void _enter_tree() override;
  void _process(double delta) override;
  void _physics_process(double delta) override;

 private:
  /// The game this screen was made with.
  Game& _g() const;
  Game& g_;
  std::string _queue_text() const;
  /// Puts a label on the board (under `parent`, the board layer by default) in the box `box`
  /// (a zero size keeps the label's own size), at depth z, ignoring touches; returns it.
  eng::Label* _board_label(std::unique_ptr<eng::Label> label, eng::Rect2 box, int z, bool additive,
                           eng::Node* parent = nullptr);
  /// The shell's "Collection" tab, when the shell and the tab exist.
  eng::Control* _collection_tab() const;
  void _build();
  void _build_after_wait(int frames_waited);
  void _finish_build(eng::Vec2 size);
  void _first_boot_table();
  eng::Node2D* _new_world();

  /// The board's endless idle motions (dish wobbles, exit capsule pulses), one tick a frame.
  LoopedSway _sway;
  /// Moves the board's short effects on (motes, rings, pops, fades), last in the frame's step.
  void _effects_tick(double d);
  /// Puts the swaying and popping nodes where their motions stand, as the board is drawn.
  void _effects_show();

  // --- Guest-side parts ------------------------------------------------------------------------
  /// First, as the adventure run's hooks reach its marks.
  GuestService _service{_service_host(), _service_measures()};
  Waves _waves;
  Hazards _hazards;
  BossFight _bosses;
  AutoPlay _autoplay;
  AdventureRun _adventure;
  BoardDressing _dressing;
  /// The adventure run's hooks into this board.
  AdventureRun::Host _adventure_host();
  /// The floor editor and its hooks into this board.
  LayoutEditor _editor;
  FloorHost _editor_host();
  PlacementRules::Board _placement_board();
  /// The particle layer, the bounce rule and the object effects (with their hooks into this board).
  BoardFx _fx;
  ObjectEffects _objects{_objects_host()};
  BounceRule _bounce{_bounce_host()};
  ObjectEffects::Host _objects_host();
  BounceRule::Host _bounce_host();
  DotGrid _dots;  ///< the dot grid (its hooks: `_dots_host`, BattleScreen_dots.cpp)
  DotGrid::Host _dots_host();
  ScaleTags _scale;     ///< resting scales, pops, wobbles and their watchdog
  PegBuilder _builder;  ///< the pieces from the layout (its hooks: `_pegs_host`, _pegs.cpp)
  PegBuilder::Host _pegs_host();
  /// The guest service's hooks into this board and the board's measures it uses.
  GuestService::Host _service_host();
  static GuestService::Measures _service_measures();
};
