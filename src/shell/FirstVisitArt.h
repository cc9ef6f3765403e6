// The pictures a new player's first minutes ask for, decoded on the picture worker in the order
// the player meets them, so no first visit decodes a picture on the game's thread: the Dinner
// (built under the intro, its first guests seated a few seconds later), then the bottom tabs in
// the order they unlock, then the card pictures the Collection shows, then the Story Road's
// props, loaded and cleaned there too.
//
// The Collection's first view (its top rows of cards, their icons and the class chips) takes
// many pictures in one frame; they wait as pixels, so that frame only takes them over.
//
// The guests' faces are kept for the whole run: the launch lane and every new guest ask for one
// again and again, and the texture cache may have dropped it meanwhile.
#pragma once
#include <vector>

#include "engine/ResourceLoader.h"

class Game;

class FirstVisitArt {
 public:
  /// The Dinner's queue face, px (both edges).
  static constexpr int QUEUE_FACE_PX = 52;
  /// A seated guest's face, px wide.
  static constexpr int SEAT_FACE_PX = 96;
  /// The Pot tab's big pot, px tall.
  static constexpr int POT_PX = 320;

  /// The screens' pictures in the order a new player meets them (the card pictures and the
  /// props not included).
  static std::vector<eng::TextureWant> screens_first(const Game& g);
  /// Cards of the Collection's first view whose pictures wait as pixels: its top rows on the
  /// phone and the row built just after them.
  static constexpr size_t FIRST_VIEW_CARDS = 18;

  /// The pictures of the Collection's first view on the tab it opens on (Game::codex_tab): the
  /// class chips' icons and the first FIRST_VIEW_CARDS cards' pictures, all as pixels.
  static std::vector<eng::TextureWant> collection_first_view(const Game& g);
  /// Queues screens_first, the Plaza's pickaxes (UILib::prepare_picks), the cards' icons and
  /// pictures (UILib::prepare_card_badges, collection_first_view, Game::prepare_art) and the Story
  /// Road's props on the worker; never blocks.
  static void queue(const Game& g);
};
