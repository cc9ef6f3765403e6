// Main: the root control of the game window, from start to quit.
//
// It builds the window's layout once (safe strip, top bar with the gold, gem and level pills and
// the quick-menu key, the pot timer strip, the content area, the six bottom tabs, the plank
// wallpaper and the effects layer), holds exactly one screen at a time in "Content" and changes
// it only through `show_screen`, which enforces the minigame lock and the level locks, abandons a
// running adventure level when the player walks away, builds the new screen from SCREENS and
// restyles it. Its per-frame step answers taps with rings, flies pooled rewards into the pills,
// opens one level-up popup per rise, keeps the pills and the pot strip current and shows the
// minigame bar while a minigame holds the navigation lock.
//
// Layout tree (children in this order):
//   Main
//   ├── ClearColour (0a0712 under everything: the engine clears to a colour of its own)
//   ├── WoodBackground (behind everything else)
//   ├── Root (VBox, hidden while booting)
//   │   ├── SafeStrip   ├── TopBar/Pills (coin, gem, level pill, MenuBtn/Bars)
//   │   ├── TimerBars/Rows (pot timer)   ├── Content (the screen)   └── NavBar/Tabs/Tab<key> x 6
//   ├── FxCanvas (layer 90)/FxLayer
//   └── MinigameBar (layer 92, only while the lock is held)
//
// Rewards: gold, experience and reputation fly from the singleton's `reward` signal; gems and
// materials fly only from the rises of their counts seen on `state_changed` and screen changes
// (a "gem" or "mat" reward signal is ignored), so a gain reported both ways never flies twice.
//
// Sources: Main.cpp (start-up, screen switching, restyle passes, modes, screen contract),
// Main_layout.cpp (the layout tree, tab locks), Main_loop.cpp (per-frame step, taps, fly-ins,
// pills, level-up popup, minigame bar), Main_screens.cpp (the SCREENS table).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "screens/Screen.h"
#include "shell/DossierRecord.h"
#include "shell/LaunchGate.h"
#include "shell/RewardPool.h"

class Game;

/// One row of the screen table: a screen key, the class it builds, and how to make one.
struct ScreenEntry {
  const char* key;         ///< screen key ("home", "battle" ...)
  const char* class_name;  ///< the screen class ("MenuScreen", "BattleScreen" ...)
  std::unique_ptr<eng::Control> (*make)(Game&);  ///< a new, unnamed instance showing that Game
};

/// One bottom tab: label, screen key, icon path and key colour.
struct NavTab {
  const char* label;
  const char* key;
  const char* icon;
  eng::Color color;
};

class Main : public eng::Control, public ShellApi {
 public:
  /// The screen table: 36 keys in the shell's order.
  static const std::array<ScreenEntry, 36> SCREENS;
  /// The six bottom tabs, left to right.
  static const std::array<NavTab, 6> NAV_TABS;
  /// The table row of a key, or nullptr for a key that is not in the table.
  static const ScreenEntry* screen_entry(std::string_view key);
  /// The node name of a key's screen: first letter upper-cased, then "Screen" ("cards" ->
  /// "CardsScreen").
  static std::string screen_node_name(std::string_view key);

  /// Refusal texts and their colour.
  static constexpr const char* MSG_MINIGAME = "Finish your minigame first!";
  static constexpr const char* MSG_LEVEL = "Unlocks at Lv %d!";
  static constexpr const char* MSG_LOCKED = "Not open yet!";
  static constexpr const char* MSG_UNKNOWN = "That place doesn't exist!";
  static constexpr const char* MSG_ADV_ABANDON = "Adventure abandoned - back to the diner!";
  /// Restyle schedule: frames after the build, then seconds to the second and third pass.
  static constexpr int RESTYLE_FRAMES = 5;
  static constexpr double RESTYLE_SECOND_S = 0.7;
  static constexpr double RESTYLE_THIRD_S = 1.4;
  /// Seconds the level pill shows exact numbers after a press on its capsule.
  static constexpr double XP_ABS_S = 4.0;
  /// The fly-in origin before the first tap, window px.
  static constexpr eng::Vec2 DEFAULT_TAP{540, 900};

  Main();
  ~Main() override;
  const char* kind() const override { return "Main"; }

  // --- Screens (ShellApi) --------------------------------------------------------------------
  /// Switches the content area to the screen of `key`, or refuses with a floating text and
  /// changes nothing. The old screen is released at the end of the frame.
  void show_screen(const std::string& key) override;
  eng::Control* nav_button(std::string_view key) const override;
  /// Progress reset: replaces this shell and everything else on the root but "Game" by a new
  /// shell (see ShellApi::restart_fresh). `this` is freed by the call.
  void restart_fresh() override;
  /// Holds the launch screen's first build behind the launch gate: it starts once the launch
  /// workers have settled (at most LaunchGate::MAX_HOLD_S; under a manual clock always then),
  /// when the intro ends, or when another screen is shown; false once the gate is open.
  bool hold_first_build(eng::Node* screen, std::function<void()> start) override;
  /// The gate (tests stand in a probe of their own).
  LaunchGate& launch_gate() { return launch_gate_; }
  /// True when the pictures asked for ahead are decoded and the sounds made and readied.
  bool _launch_settled() const;

  // --- Fields other code reads -----------------------------------------------------------------
  /// The screen now shown (gone before the first show_screen).
  eng::Control* current_screen() const { return current_screen_.get(); }
  /// Its screen key; "" before the first screen.
  const std::string& current_screen_name() const { return current_screen_name_; }
  /// The six tabs by screen key (entries whose tab was freed answer nullptr through get()).
  std::map<std::string, eng::Ref<eng::Button>> nav_buttons;
  /// True until the start-up reveals the game: "Root" hidden, rewards dropped.
  bool booting() const override { return _booting; }
  /// The content area "Content".
  eng::MarginContainer* content() const { return content_.get(); }
  /// The effects layer's control "FxLayer" (window px).
  eng::Control* fx_layer() const { return fx_layer_.get(); }
  /// The pills of the top bar.
  eng::Control* coin_pill() const { return coin_pill_.get(); }
  eng::Control* gem_pill() const { return gem_pill_.get(); }
  eng::Control* lvl_pill() const { return lvl_pill_.get(); }
  /// The pot timer of the strip.
  eng::ProgressBar* pot_bar() const { return pot_bar_.get(); }
  eng::Label* pot_time() const { return pot_time_.get(); }
  /// The minigame bar while it is shown.
  eng::CanvasLayer* mg_bar() const { return mg_bar_.get(); }
  /// The window position of the last press (the fly-in origin).
  eng::Vec2 last_tap() const { return _last_tap; }
  /// Every screen key shown so far in this run (the monkey run reports them).
  const std::set<std::string>& screens_visited() const { return visited_; }
  /// The reward pool (read by tests).
  const RewardPool& reward_pool() const { return _fx_pending; }

  // --- Start-up --------------------------------------------------------------------------------
  /// Ends the boot state: shows "Root", repaints, starts the music. The start-up intro calls it
  /// when its logo has landed; without an intro the shell calls it at once.
  void _reveal();
  /// Builds or adopts the layout (once).
  void _build_layout();
  /// Builds "FxCanvas" and "FxLayer" (once).
  void _build_fx_layer();
  /// Repaints the lock state of every tab.
  void _refresh_nav_locks();
  /// Shows the tab of `key` pushed in and every other tab raised.
  void _mark_active_tab(std::string_view key);
  /// Marks a newly unlocked mode fresh (unless disabled) and saves once.
  void _on_mode_unlocked(const std::string& screen);
  /// Runs the restyle passes over a freshly built screen at 5 frames, +0.7 s and +1.4 s.
  void _deepen_later(eng::Control* screen);
  /// Gives a button a click sound (once per button).
  void _hook_click_sound(eng::Node* node);
  /// One slim progress bar of the timer strip.
  std::unique_ptr<eng::ProgressBar> _mini_bar(eng::Color colour);

  // --- Loop ------------------------------------------------------------------------------------
  /// The per-frame step (fixed order; see Main_loop.cpp).
  void _process(double delta) override;
  /// Any input event, before the controls see it (tap rings; never consumes).
  void _on_input(const eng::InputEvent& ev);
  /// The singleton's reward signal.
  void _on_reward(const std::string& kind, int64_t amount);
  /// Adds an amount to the pool (dropped while booting or when 0 or less).
  void _fx_add(const std::string& kind, int64_t amount);
  /// Empties the pool and flies each kind's total.
  void _fx_flush();
  /// Plays one fly-in.
  void _fx_fly(const std::string& kind, int64_t amount);
  /// Writes the gold and gem numbers; turns rises of gems and materials into fly-ins.
  void _refresh_currencies();
  /// The level-up popup.
  void _lvl_popup(int level);
  /// Shows or removes the minigame bar to match the lock.
  void _mg_bar_sync();
  void _build_mg_bar();
  /// SKIP: the screen's `_skip_run` when it has it, then the lock is lifted.
  void _mg_skip();
  /// QUIT: lifts the lock and goes home.
  void _mg_quit();
  /// The pot strip and the level pill (every frame).
  void _refresh_timers(double delta);

  // --- Lifecycle -------------------------------------------------------------------------------
  void _enter_tree() override;
  /// The start-up, once: fonts, hooks, layout, effects layer, signals, the Dinner, the reveal.
  void _ready() override;
  void _exit_tree() override;
  void _draw() override;

 protected:
  void _size_changed() override { queue_redraw(); }

 private:
  Game* _game() const;
  /// A refusal near the bottom of the window: text at (w / 2 + dx, h - up).
  void _refuse(const std::string& text, double dx, double up);
  eng::Vec2 _vp() const;
  eng::Control* _fly_target(FlyTarget t) const;
  void _set_tab_faces(eng::Button* b, eng::Color c, bool pushed);

  eng::Ref<eng::Control> current_screen_;
  std::string current_screen_name_;
  eng::Ref<eng::MarginContainer> content_;
  eng::Ref<eng::VBoxContainer> _game_root;
  eng::Ref<eng::Control> wood_bg_;
  eng::Ref<eng::Control> timer_bars_;
  eng::Ref<eng::Control> coin_pill_, gem_pill_, lvl_pill_;
  eng::Ref<eng::ProgressBar> pot_bar_;
  eng::Ref<eng::Label> pot_time_;
  eng::Ref<eng::Control> fx_layer_;
  eng::Ref<eng::CanvasLayer> mg_bar_;
  bool _booting = true;
  bool _layout_built = false;

  eng::Vec2 _last_tap = DEFAULT_TAP;
  int64_t _tap_frame = -1;
  RewardPool _fx_pending;
  int64_t _gem_seen = -1, _mat_seen = -1;
  int64_t _last_lvl = -1;
  double _xp_abs_t = 0;
  std::set<std::string> visited_;
  LaunchGate launch_gate_;

  // ===== Back button, quick menu, start-up intro, scanner, dossier, new-card reveal ===========
  // (Main_back.cpp, Main_quickmenu.cpp, Main_intro.cpp, Main_scanner.cpp, Main_dossier.cpp,
  // Main_reveal.cpp.) Overlays that these hang on Main itself (intro layers 98-100, the scan and
  // its dossier at 97, the new-card reveal at 96) are never closed by the back button; the quit
  // dialog and the quick menu lie on the window root, where the back button closes them.
 public:
  /// Z-index of the quit dialog and the quick menu on the window root: over everything a screen
  /// draws on the main canvas (its floating texts and badges too), under the overlay layers.
  static constexpr int POPUP_Z = 1000;

  // --- Back button and quit dialog -----------------------------------------------------------
  /// The platform's back request: frees the newest control or overlay layer on the window root
  /// (never Main or Game), else asks the screen's `on_back`, else returns to the Dinner (which
  /// the minigame lock may refuse), else opens the quit dialog. One thing per request.
  void _handle_back();
  /// Opens "Leave Glimmy Pot?" on the window root.
  void _confirm_quit();
  /// Ends the game: the tree quits and the runner's `about_to_quit` lets Game save.
  void _quit_game();
  /// The open quit dialog, or nullptr.
  eng::Control* quit_dialog() const { return quit_dialog_.get(); }
  /// Tells the player, once per problem and dismissable, that progress is not being saved
  /// (Game::save_problem); waits for the intro to end. Nothing while saving works.
  void _show_save_notice();
  /// The open save notice, or nullptr.
  eng::Control* save_notice() const { return save_notice_.get(); }

  // --- Quick menu ----------------------------------------------------------------------------
  /// What a quick-menu row does.
  enum class QuickAction {
    BuySpace,
    Autoplay,
    UpgradeDinner,
    IdleService,
    Quests,
    Awards,
    Daily,
    Adventure,
    Settings,
    Help
  };
  /// One quick-menu row: label, key colour, lowest account level that enables it, action.
  struct QuickRow {
    const char* label;
    eng::Color color;
    int level;
    QuickAction action;
  };
  /// The ten rows, top to bottom (the upgrade row's label is written when the menu opens).
  static const std::array<QuickRow, 10> QUICK_ROWS;
  /// The text of a row for the game as it is now (the upgrade row carries its price).
  static std::string quick_row_text(const QuickRow& row, const Game* game);
  /// Opens the quick menu (the three-bar key's press).
  void _open_quick_menu();
  /// The open quick menu's dim (its root on the window root), or nullptr.
  eng::Control* quick_menu() const { return quick_menu_.get(); }

  // --- Start-up intro ------------------------------------------------------------------------
  /// Where the start-up stands: each step starts only when the one before it has ended.
  enum class IntroStage { Boot, Studio, Loading, Logo, Revealed };
  /// Tempo of the whole intro: every duration of the studio card, loading bars and logo is
  /// multiplied by it. At 1 the intro plays as drawn: the game is revealed at 6.594 s and the
  /// intro is over at 6.994 s.
  static constexpr double INTRO_PACE = 1.0;
  /// Seconds after the studio card appears at which the watchdog reveals the game whatever
  /// became of the intro's steps (a normal intro is over 2 s earlier).
  static constexpr double INTRO_WATCHDOG_S = 9.0;
  /// Shows the studio card; 1.8 paced s later the loading screen starts under it.
  void _studio_splash();
  /// Shows the loading bars; when they have faded, the logo intro starts.
  void _loading_bars();
  /// Drops the title logo, reveals the game under it, then fades it (at once without a logo).
  void _logo_intro();
  /// Ten dust specks burst upward from `pos` on the logo layer (nothing when it is gone).
  void _logo_puff(eng::CanvasLayer* layer, eng::Vec2 pos);
  /// Ends the boot state, shows "Root", starts the music at the end of the frame. Only the
  /// first call acts, whoever makes it (the logo, its fallback or the watchdog).
  void _reveal_game();
  /// The intro's stage.
  IntroStage intro_stage() const { return intro_stage_; }
  /// True while any of the intro's three layers is still on Main.
  bool intro_layers_up() const;
  /// Clears every intro layer still up and reveals the game: the watchdog's rescue, and the way
  /// tests start on the revealed game without playing the intro.
  void _end_intro();

  // --- New-card reveal -------------------------------------------------------------------------
  /// Rarity letters from the lowest up; a card's rank is its letter's place (unknown: 0).
  static const std::array<const char*, 7> RARITY_ORDER;
  /// The rank (0 to 6) of a rarity letter; 0 for a letter outside the list.
  static int rarity_rank(std::string_view rarity);
  /// Timing of a reveal by rank: light bands, seconds the card stays, when the fade starts,
  /// the whole reveal (s) and the glow's final scale.
  struct NewFxTiming {
    int bands;
    double hold, fade_at, total, glow_scale;
  };
  static NewFxTiming new_fx_timing(int rank);
  /// Seconds after start-up at which restored cards are dropped and reveals armed.
  static constexpr double NEW_FX_ARM_S = 3.2;
  /// Waits NEW_FX_ARM_S, then empties Game's new_item_queue and sets new_fx_ready.
  void _arm_new_fx();
  /// Shows the reveal of one item id.
  void _new_card_fx(const std::string& id);
  /// The per-frame rule: starts the next queued reveal when armed and none is showing.
  void _new_fx_step();
  /// The reveal now showing, or nullptr.
  eng::CanvasLayer* new_fx() const { return new_fx_.get(); }

  // --- First-sighting scanner --------------------------------------------------------------
  /// One queued scan: kind "cust" or "boss", the id, and a window rectangle around the character.
  struct VatsJob {
    std::string kind, id;
    eng::Rect2 focus;
  };
  /// Scans waiting, oldest first (one per kind and id).
  std::vector<VatsJob> vats_queue;
  /// True from the start of a scan until its dossier closes (or its layer is lost).
  bool vats_busy = false;
  /// Queues a scan unless the same kind and id already waits.
  void vats_request(const std::string& kind, const std::string& id, eng::Rect2 focus) override;
  /// Runs a scan now; ignored while one is up.
  void vats_run(const std::string& kind, const std::string& id, eng::Rect2 focus) override;
  /// The per-frame step: lets go of a scan whose layer was lost, then starts the oldest job.
  void _vats_pump();
  /// Freezes (true) or releases (false) the board through the current screen's `vats_freeze`.
  void _vats_freeze(bool on);
  /// The focus a scan uses: the given one, or the centred 180 px square when it cannot be right.
  static eng::Rect2 vats_sane_focus(eng::Rect2 focus, eng::Vec2 window);
  /// The lock point of an id inside its focus (the same place for the same id on every run).
  static eng::Vec2 vats_lock_point(const std::string& id, eng::Rect2 focus);
  /// The layer of the scan (and its dossier) now up, or nullptr.
  eng::CanvasLayer* vats_layer() const { return vats_layer_.get(); }

  // --- Dossier ---------------------------------------------------------------------------------
  /// The dossier record of a guest type ("cust") or boss ("boss"); changes nothing.
  DossierRecord vats_info(const std::string& kind, const std::string& id) const override;
  /// Turns a scan's layer into the dossier sheet (once per layer).
  void _vats_dossier(eng::CanvasLayer* layer, const std::string& kind, const std::string& id,
                     const DossierRecord& record, eng::Rect2 focus);
  /// One titled text box of the dossier.
  std::unique_ptr<eng::PanelContainer> _vats_para(const std::string& head, const std::string& body,
                                                  eng::Color colour);
  /// Closes the dossier: frees the layer, clears vats_busy, releases the board.
  void _vats_close();

  /// Test seam: makes `screen` (already in the tree, or nullptr) the current screen of `key`.
  void _set_screen_for_tests(eng::Control* screen, const std::string& key);

 private:
  void _intro_fallback(eng::NodeRef layer);
  void _new_fx_close(eng::NodeRef layer);
  void _vats_release(bool unfreeze);

  eng::Ref<eng::Control> quit_dialog_;
  eng::Ref<eng::Control> save_notice_;
  std::string save_notice_seen_;  ///< the save problem last shown
  // A full-window modal on the window root (shade, wooden box): answers its column, sets `out`.
  eng::VBoxContainer* _modal_box(const std::string& name, eng::Ref<eng::Control>& out);
  eng::Ref<eng::Control> quick_menu_;
  IntroStage intro_stage_ = IntroStage::Boot;
  eng::Ref<eng::CanvasLayer> studio_layer_, loading_layer_, logo_layer_;
  bool intro_started_ = false;
  eng::Ref<eng::CanvasLayer> new_fx_;
  bool new_fx_armed_ = false;
  eng::Ref<eng::CanvasLayer> vats_layer_;
  eng::NodeRef vats_frozen_;  ///< the screen a scan froze (released when it ends)
  // ===== End of back button ... new-card reveal ==============================================
};
