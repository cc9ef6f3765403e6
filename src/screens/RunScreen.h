// The Story Run (screen key "run"): a run of numbered levels on the cabinet board. A level has a
// score quota and a few customers to launch; reaching the quota clears it (paid through Game),
// running out of customers below it ends the run.
//
// The screen is made of parts that own their state: RunCabinet (field, frame, walls, lane, exit
// holes), RunPlate (the dragged plate), RunPieces (dots and pieces from the run record), RunHud
// (the heads-up display and level banner). The screen holds the per-level state (never saved: a
// level that is left restarts from scratch), input and place mode, and asks Game for every rule
// that outlives the board (the record, quotas, curses, the starter kit, the pay of each end).
//
// Every delayed end (the 0.9 s clear, the 0.8 s run over, the step to the next level) carries
// the run's token and level and acts only when both still hold, so a run given up during the
// delay pays once and starts no further level. Buttons that close their own overlay free it
// through the deferred queue.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "game/Game.h"
#include "screens/Screen.h"
#include "screens/run/RunCabinet.h"
#include "screens/run/RunCustomers.h"
#include "screens/run/RunHud.h"
#include "screens/run/RunOffers.h"
#include "screens/run/RunPause.h"
#include "screens/run/RunPieces.h"
#include "screens/run/RunPlate.h"
#include "screens/run/RunTutorial.h"

class Game;

namespace eng {
class Button;
class Label;
class PhysicsWorld;
class RigidBody;
class TextureRect;
struct InputEvent;
}  // namespace eng

class RunScreen : public eng::Control, public Screen {
 public:
  /// Board rectangle insets in screen px: left, top, right, bottom.
  static constexpr double INSET_X = 22, INSET_TOP = 104, INSET_BOTTOM = 18;
  /// Width of the board in its own units; wider screens scale the board layer up (board_scale).
  static constexpr double BOARD_REF_W = 500;
  double board_scale = 1;                       ///< screen px per board unit
  static constexpr double CLEAR_DELAY_S = 0.9;  ///< quota reached -> clear
  static constexpr double OVER_DELAY_S = 0.8;   ///< last customer gone below quota -> run over
  static constexpr double HEAVY_GRAVITY = 1.35;

  explicit RunScreen(Game& g);
  const char* kind() const override { return "RunScreen"; }

  // --- Per-level state (never saved) ----------------------------------------------------------
  int64_t lvl = 1;
  int64_t quota = 20;
  int64_t score = 0;
  int64_t balls_left = 0;
  std::string boss;   ///< "" when none
  std::string curse;  ///< a key of Game::CURSES, "" when none
  int64_t nudges = 0;
  bool waiting_ball = false;
  bool level_over = false;
  bool built = false;
  bool plate_drag = false;  ///< a drag of the plate runs
  /// Pieces waiting to be placed (a Portal Pair queues two).
  std::vector<Game::RunPiece> place_queue;

  // --- The level's rules ----------------------------------------------------------------------
  /// Begins a fresh run on the checkpoint (saves).
  void start_new_run();
  /// Sets up the record's level on the board (quota, boss, curse, customers, plate, gravity,
  /// the starter kit once, the board from the record), saves, refreshes the HUD, shows the banner.
  void _begin_level();
  static int64_t _quota_for(int64_t l) { return Game::run_quota(l); }
  std::string _curse_for(int64_t l) const;
  bool has_mod(const std::string& m) const;
  /// Cleared, lost or waiting for the next launch; never acts once level_over is set.
  void _check_end();
  void _level_cleared();
  void _next_level();
  /// Ends the run at once (the pause menu's GIVE UP RUN); once per run.
  void _run_over();
  /// GIVE UP RUN: no customers left to launch, every customer removed unpaid, the run over.
  void give_up();
  /// Opens a full-screen overlay that takes every touch (dimmed, or clear for place mode),
  /// closing the open one first.
  eng::Control* _make_overlay(const std::string& name, bool dim);
  /// Frees the open overlay, if any.
  void _close_overlay();
  /// The run the board plays (0 once it is over): delayed work checks it before acting.
  uint64_t run_token() const { return token_; }
  /// Adds the layer that holds an overlay's texts and buttons, scaled as the board is.
  eng::Control* _overlay_layer(eng::Control* ov);
  /// The size an overlay's layer lays out in (the screen in board-scaled units).
  eng::Vec2 overlay_size() const { return size() / board_scale; }
  /// True when `ov` is the open overlay or its layer (not freed, not replaced).
  bool overlay_is(const eng::Node* ov) const {
    const eng::Node* open = overlay.get();
    return ov && open && (ov == open || ov->parent() == open) && !open->is_queued_for_deletion();
  }
  /// Adds bites to the level score (the customer rules call it) and checks the quota.
  void add_score(int64_t bites);
  /// Customers on the board that have not left.
  int in_play() const;
  /// Fires the next customer up the lane (LAUNCH, space).
  void _launch();
  /// The starter kit's offer roll (the offers' rules set it; empty rolls nothing).
  Game::RunOfferRoll kit_roll;
  /// After a paid clear: the offers (their rules set it); by default straight to the next level.
  std::function<void(const Game::RunPay&)> on_cleared;
  /// A launch request (LAUNCH, space): the customers' rules set it.
  std::function<void()> on_launch;

  // --- Board ------------------------------------------------------------------------------------
  double _cx() const { return cabinet.hw() / 2; }
  int _hole_mult(int i) const;
  double _plate_w() const;
  void _reset_plate();
  /// A customer touched the plate: strength - 1, a bite, the bounce up; nothing when broken.
  void _hit_plate(eng::RigidBody* b);
  bool _slot_clear(eng::Vec2 p) const { return p.y < cabinet.h() - RunCabinet::SLOT_CLEAR_GAP; }
  void _update_hud();
  void _level_banner();
  bool _over_button(eng::Vec2 canvas_p) const;
  void _nudge();
  /// Every input event that reaches the window.
  void _on_input(const eng::InputEvent& ev);

  // --- Pieces and place mode ----------------------------------------------------------------
  std::vector<int> _free_slots() const;
  void _refresh_board();
  void _place_mode();
  void _place_at(int slot);
  /// Place mode's press at a canvas point: the nearest slot within 34 px, or nothing.
  void _place_press(eng::Vec2 canvas_p);

  RunCabinet cabinet;
  RunCustomers customers{*this};
  RunOffers offers{*this};
  RunPause pause{*this};
  RunTutorial tutorial{*this};
  RunPlate plate;
  RunPieces pieces;
  RunHud hud;
  std::vector<eng::Vec2> grid;  ///< slot positions, board px; index = slot key
  int hole_n = 2;
  eng::Ref<eng::PhysicsWorld> world;  ///< the board's own world, also the board layer
  eng::Ref<eng::Node2D> fx;           ///< effects layer above the pieces
  eng::Ref<eng::Control> overlay;     ///< the open overlay (place mode, run over), if any
  eng::Ref<eng::Button> launch_btn, close_btn;

  void _enter_tree() override;
  void _physics_process(double dt) override;
  /// The game this run is played in (its parts reach it here).
  Game& game() const { return g_; }

 private:
  Game& _g() const;
  void _build_after_wait(int frames);
  void _build();
  void _build_hud();
  RunHud::View _hud_view() const;
  void _show_run_over(int64_t reached, int64_t gems);
  eng::Vec2 _to_board(eng::Vec2 canvas_p) const;
  uint64_t token_ = 0;  // the run the delayed ends belong to
  int step_ = 0;
  bool key_left_ = false, key_right_ = false;
  double key_hold_ = 0;  // seconds the last arrow key stays held (keys come without releases)
  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
};
