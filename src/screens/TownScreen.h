// The Plaza (screen key "town", the Plaza tab): one scrolling column of mode banners in four
// categories (Collections, Minigames, Social, Options) and a closing teaser. Within a category
// the modes the player can use come first in table order, then the locked ones by unlock level
// (ties in table order); parked modes are left out. The screen reads the singleton only while it
// builds and writes nothing.
//
// On arrival every banner key is made at once (so the column's layout, scroll height and presses
// are final from the first frame), but only the banners in view and just below it get their
// words and picture then; the rest are filled over the next LATE_FRAMES frames, before the
// shell's first restyle pass. A rebuild after a level-up fills every banner at once.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Control.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "screens/Screen.h"

class Game;

namespace eng {
class Button;
class VBoxContainer;
}  // namespace eng

class TownScreen : public eng::Control, public Screen {
 public:
  /// One entry of a category.
  struct Entry {
    std::string title;
    std::string sub;
    std::string art;
    std::string screen;    ///< the screen key a press opens
    std::string rule_key;  ///< the banner rule's key, "" for an entry never tagged or locked
  };
  /// One category: its heading, its colour (heading and banner faces) and its entries in table
  /// order.
  struct Category {
    std::string title;
    eng::Color color;
    std::vector<Entry> entries;
  };
  /// The four categories in screen order (the Jackpot's tries a day come from the singleton).
  static std::vector<Category> categories();

  /// Frames after the first build within which every banner has its words and picture (the
  /// shell restyles a new screen later than that).
  static constexpr int LATE_FRAMES = 3;
  /// How far below the view the banners filled at once reach, px.
  static constexpr double FOLD_PX = 240;
  /// Which banners a build fills at once.
  enum class Fill { All, InView };

  explicit TownScreen(Game& g) : eng::Control("TownScreen"), g_(g) {}
  const char* kind() const override { return "TownScreen"; }
  void _enter_tree() override;
  void _process(double delta) override;
  /// Builds the scroll column of categories and the teaser; with Fill::InView the banners
  /// below the fold wait for their words and picture (see the file comment).
  void _build(Fill fill = Fill::All);
  /// Banners still waiting for their words and picture.
  size_t banners_waiting() const { return late_.size(); }

  /// An entry's sort level: its unlock level (0 when the level table lacks the key) while it has
  /// a rule key whose mode is locked, else 0.
  static int _sort_level(const Game* g, const Entry& e);
  /// The entries in screen order: stable by sort level, parked modes left out.
  static std::vector<Entry> _ordered(const Game* g, const std::vector<Entry>& entries);
  /// Adds one category to the column: its heading, then its ordered entries. `y` is the
  /// column's height so far, px; banners whose top lies past `fill_to` px are left to fill.
  void _cat(eng::VBoxContainer* column, const std::string& title, eng::Color colour,
            const std::vector<Entry>& entries, double& y, double fill_to);
  /// The banner rule (see ModeMenu::lockable).
  eng::Button* _lockable(eng::Button* banner, std::string_view key) const;

 private:
  /// A banner key still waiting for its words and picture.
  struct Late {
    eng::Ref<eng::Button> banner;
    Entry entry;
  };
  /// Gives a banner its words and picture, then applies the banner rule.
  void _fill(eng::Button* banner, const Entry& e) const;

  /// The game this screen shows and changes (the shell's one Game, which outlives it).
  Game& g_;
  /// Banners to fill, top first, and how many to fill a frame.
  std::vector<Late> late_;
  size_t late_per_frame_ = 1;
  /// The frame of the last build: filling starts on the frame after it.
  uint64_t built_frame_ = 0;
};
