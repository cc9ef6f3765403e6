// GearPopup: the full-window card of one gear piece, opened from the inventory's gear cards.
//
// A layer that darkens the whole window (black 60 %), added to the window root so the shell's
// back button closes it, with a panel in the rarity colour darkened by 20 % in its centre: the
// picture, the name, the level steps and effect, "EQUIP TO FREE SLOT", the sale (or the hint that
// selling opens with the Marketplace) and "Close". Presses on the dark area do nothing.
//
// Its keys act on the singleton at once (equip_free / sell_gear) and then, through the deferred
// queue, free the popup and show "inventory" again: the press is still being delivered to a key
// of the popup when it acts. The screen that opened it frees it when it leaves.
#pragma once
#include <string>

#include "engine/ColorRect.h"

class Game;

class GearPopup : public eng::ColorRect {
 public:
  /// The popup of gear `key` in `g`'s inventory (the game outlives the popup).
  GearPopup(Game& g, std::string key);
  const char* kind() const override { return "GearPopup"; }

  /// The piece shown.
  const std::string& key() const { return key_; }
  /// The slot "EQUIP TO FREE SLOT" fills: the first empty one of 0..3, else 3 (replaced).
  static int free_slot(const Game& g);
  /// "Level %d / %d\nEffect: %s\nOwned x%d · next level at x%s" of the piece.
  static std::string stats_text(const Game& g, const std::string& key);
  /// The sell key's caption and whether it works.
  struct SellKey {
    std::string text;
    bool disabled = false;
  };
  static SellKey sell_key(const Game& g, const std::string& key);
  /// "Selling gear unlocks with the Marketplace (Lv %d)." with the "town" lock level.
  static std::string market_hint();

  /// EQUIP TO FREE SLOT: equips into free_slot, tells the shell's tutorial, then (deferred)
  /// closes and shows the inventory anew.
  void equip_free();
  /// SELL: sells one copy, then (deferred) closes, shows the inventory anew and, when gold was
  /// paid, lets "Sold!  +%d gold" rise over the shell. Answers the gold paid.
  int64_t sell();
  /// Close: frees the popup (deferred).
  void close();

  void _enter_tree() override;

 private:
  void _build();
  // Frees the popup and shows "inventory" again, from the deferred queue; `gold` > 0 adds the
  // sale's floating text over the shell.
  void _finish(int64_t gold);
  Game& g_;
  std::string key_;
  bool done_ = false;  // a key already acted: later presses before the free do nothing
};
