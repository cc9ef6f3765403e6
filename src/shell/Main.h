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
//   ├── Root (VBox, hidden while booting)
//   │   ├── SafeStrip   ├── TopBar/Pills (coin, gem, level pill, MenuBtn/Bars)
//   │   ├── TimerBars/Rows (pot timer)   ├── Content (the screen)   └── NavBar/Tabs/Tab<key> x 6
//   ├── WoodBackground (behind everything)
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
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/MarginContainer.h"
#include "engine/ProgressBar.h"
#include "engine/BoxContainer.h"
#include "engine/Handle.h"
#include "screens/Screen.h"
#include "shell/RewardPool.h"

namespace eng {
class Button;
class BaseButton;
class Label;
class ProgressBar;
class MarginContainer;
class VBoxContainer;
class CanvasLayer;
class InputEvent;
}  // namespace eng
class Game;

/// One row of the screen table: a screen key, the class it builds, and how to make one.
struct ScreenEntry {
  const char* key;         ///< screen key ("home", "battle" ...)
  const char* class_name;  ///< the screen class ("MenuScreen", "BattleScreen" ...)
  std::unique_ptr<eng::Control> (*make)();  ///< a new, unnamed instance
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

  // --- Fields other code reads -----------------------------------------------------------------
  /// The screen now shown (gone before the first show_screen).
  eng::Control* current_screen() const { return current_screen_.get(); }
  /// Its screen key; "" before the first screen.
  const std::string& current_screen_name() const { return current_screen_name_; }
  /// The six tabs by screen key (entries whose tab was freed answer nullptr through get()).
  std::map<std::string, eng::Ref<eng::Button>> nav_buttons;
  /// True until the start-up reveals the game: "Root" hidden, rewards dropped.
  bool booting() const { return _booting; }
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
  void _exit_tree() override;
  void _draw() override;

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
};
