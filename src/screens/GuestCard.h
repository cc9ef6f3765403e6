// GuestCard: one card of the Collection's GUESTS tab. A guest the player has met shows its face,
// name, favourite dish and logged bonus on a green panel, and a tap on it replays the shell's
// scan and dossier of that guest; a guest not met yet is a dark silhouette named "???" that
// ignores taps. Like the dish cards it tells a tap from a drag itself (a press that travels more
// than UILib::CARD_TAP_SLOP px is a drag) and lets every pointer event on to the scroll list.
#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/PanelContainer.h"

class Game;

class GuestCard : public eng::PanelContainer {
 public:
  /// Smallest size of the card's picture, px (the aspect of the art is kept).
  static constexpr double PIC_W = 150, PIC_H = 110;
  /// Smallest width of a card, px (two fit side by side on the phone's width).
  static constexpr double MIN_W = 420;

  /// The card of guest type `cid` as `game` knows it (a null game: an unmet, empty card).
  GuestCard(const Game* game, std::string cid);
  /// Which lines the card of `cid` shows, as a small number (cards with the same number are
  /// the same size): 0 unmet, 1 met, 2 met with a favourite dish.
  static int shape(const Game* game, const std::string& cid);
  const char* kind() const override { return "GuestCard"; }
  /// The guest type shown.
  const std::string& cid() const { return cid_; }
  /// The player has met this guest (its card is lit and answers taps).
  bool met() const { return met_; }

  /// A tap on a met guest: the shell's scan of that guest around the card (skipped without a
  /// shell; the shell itself ignores it while another scan runs).
  void _tap();
  void _gui_input(const eng::InputEvent& ev) override;
  /// The scroll list took the press over: it was a drag.
  void _pointer_cancelled() override { down_ = false; }

 private:
  std::string cid_;
  bool met_ = false;
  eng::Vec2 press_at_;
  bool down_ = false, moved_ = false;
};
