// What the home menu and the plaza share: the banner rule, the parts of a banner and the scroll
// column both screens are built in, and the way every banner (and a few other keys) asks the
// shell for a screen.
//
// The banner rule, in this order: a parked mode's banner is hidden and shows nothing else; a
// fresh mode's banner wears "NEW!" at its top-left corner; a mode below its unlock level wears
// the lock face, is dimmed and says "🔒 Accessible from Lv %d" in its subtitle line. A locked
// banner stays tappable: its press still goes to the shell, which refuses with its own text.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace eng {
class Button;
class Control;
class Label;
class VBoxContainer;
}  // namespace eng
class Game;

class ModeMenu {
 public:
  ModeMenu() = delete;

  /// The face colour of a locked banner.
  static constexpr eng::Color LOCK_FACE = eng::Color::rgb8(0x4a, 0x42, 0x66);
  /// How a locked banner is dimmed (its modulate).
  static constexpr eng::Color LOCK_DIM = eng::Color{0.75f, 0.75f, 0.8f, 1.0f};

  /// Opens a screen through the shell (nothing without one). The caller returns right after.
  static void open(const std::string& key);
  /// Applies the banner rule for the mode `key`, as `g` has it, to a banner and answers the same
  /// banner (untouched when `g` is null).
  static eng::Button* lockable(const Game* g, eng::Button* banner, std::string_view key);
  /// "Accessible from Lv %d" with the mode's unlock level; "Accessible later" when the level
  /// table does not hold the key (no made-up level is ever shown).
  static std::string lock_text(std::string_view key);
  /// The unlock level of a mode, 0 when the level table does not hold it.
  static int lock_level(std::string_view key);

  /// The words and picture of a banner, over `banner` and letting touches through: the "Words"
  /// column (labels "Title" of `title_px` and "Sub" of `sub_px`, left-aligned) and the "Art"
  /// picture `art_px` wide, aspect kept, inside margins of 18 px left and 12 px right.
  static void fill(eng::Button* banner, const std::string& title, const std::string& sub,
                   int title_px, int sub_px, double art_px, const std::string& art_path);
  /// A banner's picture: the toolkit's light or dark pickaxe for paths ending in "ic_pick.svg"
  /// or "ic_pick_deep.svg", any other path loaded from the resources (none when missing).
  static eng::TextureRef art(const std::string& path);
  /// The subtitle label of a banner (its second label, the title being the first), or nullptr.
  static eng::Label* subtitle(eng::Button* banner);

  /// A scroll area styled by the toolkit that fills `screen`, holding the column "List" with
  /// `separation` px between rows; answers the column.
  static eng::VBoxContainer* scroll_column(eng::Control* screen, int separation);
  /// Keeps a menu's banners true to the account level while it is shown: when a mode's lock
  /// opens, the menu's "Scroll" is built anew by `build` at the end of the frame (once however
  /// many modes opened), at the same scroll offset. The hook dies with the screen.
  static void follow_unlocks(Game& g, eng::Control* screen,
                             std::function<void(eng::Control*)> build);
};
