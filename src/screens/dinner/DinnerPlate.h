// The plate menu of the Dinner: a panel over the board where the plate's three upgrade tracks are
// bought for gold and materials and the plate's dish is chosen, and the skill-tree panel that
// opens once every track is full (placeholders only).
//
// The menu keeps no state of its own beyond a handle to the open panel: every purchase closes it
// and opens a fresh one built from the singleton's values. The board itself builds no plate:
// `reset` only forgets whatever plate a later board might hold. Panels live on the window root
// and die with the screen that owns the part (`owner`), so a late press never reaches a screen
// that is gone.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace eng {
class Node;
}
class Game;

class DinnerPlate {
 public:
  /// One upgrade track of the plate as the menu shows it.
  struct Track {
    const char* kind;   ///< the singleton's track kind
    const char* label;  ///< key caption
    const char* desc;   ///< key tooltip
    const char* color;  ///< key face, six hex digits
  };
  /// The three tracks, in the order shown.
  static const std::array<Track, 3> TRACKS;
  /// The pips of a track: "★" for each level below `level`, "·" for the rest, `levels` in all.
  static std::string pips(int level, int levels);
  /// A track key's caption: label and pips, with the next level's price unless full.
  static std::string track_text(const Track& t, int level, int levels, int64_t coins,
                                int64_t materials);

  /// What the menu asks of its screen.
  struct Hooks {
    /// True while guests are on the board (the dish key is locked then).
    std::function<bool()> busy;
    /// Opens the item picker: title, options, and what to do with the choice ("" = none).
    std::function<void(const std::string&, const std::vector<std::string>&,
                       std::function<void(const std::string&)>)>
        pick;
    /// The dishes that may ride the plate besides `current`.
    std::function<std::vector<std::string>(const std::string& current)> free_dishes;
  };
  /// Wires the part to its screen (the node its panels' presses die with) and the singleton.
  void wire(eng::Node* owner, Game* game, Hooks hooks);

  /// Opens the plate menu on the window root (a second call replaces the first menu).
  void open();
  /// Opens the skill-tree panel.
  void open_tree();
  /// The open menu's dim, or nullptr.
  eng::Node* menu() const { return menu_.get(); }
  /// Frees any plate body and picture, forgets them and resets the plate's hits.
  void reset();
  /// Hits the plate took (0: the board builds no plate).
  int hits() const { return hits_; }

 private:
  /// The part's screen is still there. Presses on the panels check their own copy of the
  /// owner's handle instead, since the part dies with the screen.
  bool _live() const { return owner_.valid() && game_; }
  /// The flourish for a plate just maxed; nothing, since no plate picture exists.
  void _max_fx() {}

  eng::NodeRef owner_;
  Game* game_ = nullptr;
  Hooks hooks_;
  eng::NodeRef menu_;
  eng::NodeRef body_, pic_;
  int hits_ = 0;
};
