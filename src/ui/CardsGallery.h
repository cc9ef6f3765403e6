// Gallery pages of the card widgets, for looking at by eye and for screenshots:
//   "cards"        a card of every rarity and every finish, a silhouette, a resting dish
//   "cards_popup"  the card detail popup of a dressed dish
//   "cards_reveal" five cards revealed on one host, the last still popping in
// and, with the whole game around it, "plate" (the Dinner opening its plate menu).
// Each page dresses the singleton it is given with a fixed collection first (its save is off when
// the game was made without a save folder).
#pragma once
#include <memory>
#include <string>

namespace eng {
class Node;
}
class Game;

/// True for the page names above.
bool is_cards_gallery(const std::string& page);
/// Fills `game` with the gallery's collection and builds the page (nullptr for another name).
std::unique_ptr<eng::Node> make_cards_gallery(const std::string& page, Game* game);
/// Dresses `game` for the plate page: the collection, gold, materials, two tracks part-bought,
/// and the plate menu requested (the Dinner opens it when it builds).
void stock_plate_gallery(Game* game);
/// Gives `game` the gallery's collection: a card of every rarity, levels, finishes, a rest.
void stock_cards_gallery(Game* game);
