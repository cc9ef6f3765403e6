// The screen contract, both ways.
//
// `Screen` is a small mix-in for screen controls: the optional hooks that the shell calls on the
// screen it shows. A screen derives from its control class and from `Screen`
// (`class MiniKitchenScreen : public eng::Control, public Screen`), overrides the hooks it has and
// lists them in `has_hook`. The shell asks `has_hook` before every call, so a screen that does
// not list a hook behaves exactly as one that was never asked; a screen that does not derive from
// `Screen` at all has no hooks. There is no other shared behaviour: a screen builds its whole
// content when it enters the tree and keeps nothing between visits.
//
// `ShellApi` is what a screen may ask of the shell: it reaches it as the window root's child
// named "Main" (`ShellApi::find()`). Every call there may free the calling screen at the end of
// the frame (show_screen releases the old screen), so a screen returns right after it asks for
// a change of screen and touches none of its own nodes afterwards.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace eng {
class Node;
class Control;
}  // namespace eng
struct DossierRecord;  // shell/DossierRecord.h

/// The optional screen hooks, as bits for `Screen::has_hook`.
enum class ScreenHook : unsigned {
  SkipRun = 1u << 0,         ///< `_skip_run()`: the minigame bar's SKIP
  OnBack = 1u << 1,          ///< `on_back()`: the back button asks the screen first
  VatsFreeze = 1u << 2,      ///< `vats_freeze(on)`: hold the board still during a scan
  BuySpace = 1u << 3,        ///< `_buy_space()`: quick menu row
  ToggleAutoplay = 1u << 4,  ///< `_toggle_autoplay()`: quick menu row; marks the Dinner
  UpgradeDinner = 1u << 5,   ///< `_upgrade_dinner()`: quick menu row
  ToggleAuto = 1u << 6,      ///< `_toggle_auto()`: quick menu row
  // Capsule machine: the shell's new-card reveal waits for the screen's own reveal.
  HoldNewFx = 1u << 7,  ///< `holds_new_fx()`: hold new-card reveals while it answers true
};

/// Bits of several hooks at once: `hooks(ScreenHook::SkipRun, ScreenHook::OnBack)`.
template <class... H>
constexpr unsigned hooks(H... h) {
  return (0u | ... | static_cast<unsigned>(h));
}

class Screen {
 public:
  virtual ~Screen() = default;

  /// The hooks this screen overrides, as `hooks(...)` bits; none by default.
  virtual unsigned hook_bits() const { return 0; }
  /// True when the screen has the hook; the shell calls a hook only after this answered true.
  bool has_hook(ScreenHook h) const { return (hook_bits() & static_cast<unsigned>(h)) != 0; }

  /// Ends the running try at once and settles it as at its normal end (minigame SKIP).
  virtual void _skip_run() {}
  /// The back button: true when the screen handled the request itself.
  virtual bool on_back() { return false; }
  /// Freezes (true) or releases (false) every body of the screen's board.
  virtual void vats_freeze(bool on) {}
  /// Quick menu: buys a table spot.
  virtual void _buy_space() {}
  /// Quick menu: switches auto-play.
  virtual void _toggle_autoplay() {}
  /// Quick menu: buys a Dinner upgrade.
  virtual void _upgrade_dinner() {}
  /// Quick menu: switches idle service.
  virtual void _toggle_auto() {}
  // Capsule machine: true while the screen's own card reveal runs (the shell waits for it).
  virtual bool holds_new_fx() const { return false; }

  /// The screen part of a node (nullptr when the node is gone or no screen).
  static Screen* of(eng::Node* node);
  /// True when `node` is a screen that has the hook.
  static bool node_has(eng::Node* node, ScreenHook h);
};

/// What screens may call on the shell (the window root's child "Main").
class ShellApi {
 public:
  virtual ~ShellApi() = default;

  /// The shell of the running tree, or nullptr when the root has no child "Main" that is one.
  static ShellApi* find();

  /// Changes the screen (may refuse with a floating text). The calling screen may be released at
  /// the end of this frame: return right after calling it.
  virtual void show_screen(const std::string& key) = 0;
  /// The bottom tab of a screen key ("home", "battle", "pot", "cards", "gacha", "town"), or
  /// nullptr when there is none (or it is gone). Read only.
  virtual eng::Control* nav_button(std::string_view key) const = 0;
  /// The interactive tutorial's step: always -1 (there is none).
  virtual int itut_step() const { return -1; }
  /// Tutorial events; ignored.
  virtual void tutorial_notify(const std::string& ev) {}
  /// Tutorial focus rectangles (window px); ignored.
  virtual void set_tut_rect(const std::string& key, eng::Rect2 rect) {}
  /// The seasoning bench's tutorial; ignored.
  virtual void season_tut_start() {}
  /// Queues a first-sighting scan of a guest type ("cust") or boss ("boss") around `focus`
  /// (window px).
  virtual void vats_request(const std::string& kind, const std::string& id, eng::Rect2 focus) {}
  /// True while the start-up intro still hides the game (screens hold their first-visit tips).
  virtual bool booting() const { return false; }
  /// At launch: keeps a screen's first build (`start`) until the shell lets it run, at most
  /// once and only while `screen` exists, and answers true; false when nothing is held (the
  /// screen starts the build itself).
  virtual bool hold_first_build(eng::Node* screen, std::function<void()> start) { return false; }
  /// Runs a scan now (ignored while another is up).
  virtual void vats_run(const std::string& kind, const std::string& id, eng::Rect2 focus) {}
  /// The dossier record of a guest type ("cust") or boss ("boss"), met or not (include
  /// shell/DossierRecord.h to read it).
  virtual DossierRecord vats_info(const std::string& kind, const std::string& id) const = 0;
  /// After a progress reset: frees everything on the window root but the singleton (this shell,
  /// its screen, every popup and overlay) and builds a new shell that starts as at launch. The
  /// calling screen is gone when this returns: call it from a deferred call and return.
  virtual void restart_fresh() {}
};
