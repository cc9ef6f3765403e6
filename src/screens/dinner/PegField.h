// The Dinner's pieces on the board, keyed by the stable id of their floor entry: for each entry
// its node (a pad ring for an empty spot, else a peg body carrying the table drawing and its
// dishes) and what the bounce rule and the hazards need to know of it. The field holds only weak
// handles; the board layer owns the nodes.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"

namespace eng {
class Node;
class Node2D;
class StaticBody;
}  // namespace eng

class PegField {
 public:
  /// One entry's piece as it stands on the board.
  struct Piece {
    int64_t entry = 0;               ///< the floor entry's stable id
    eng::NodeRef node;               ///< the pad or the peg (weak; empty once eaten)
    eng::Ref<eng::StaticBody> body;  ///< the peg's body; empty for a pad
    std::string table;               ///< table, object or power-up id ("" for a pad)
    std::string dish;                ///< the first seat's dish ("" for none)
    int ndish = 0;                   ///< dish pictures on the peg
    bool broken = false;             ///< drawn broken: guests roll straight through
    bool chopped = false;            ///< its dish is knocked off for a while (machete guest)
  };

  /// Frees every node of the field (at the end of the frame) and forgets every piece.
  void clear();
  /// Records a piece (replacing one with the same entry id) and answers it.
  Piece& put(Piece p);
  /// The piece of an entry id, or nullptr.
  Piece* find(int64_t entry);
  const Piece* find(int64_t entry) const;
  /// The piece whose peg or pad is this node, or nullptr (any other node).
  Piece* of_node(const eng::Node* node);
  /// The live node of an entry (pad or peg), or nullptr when none stands.
  eng::Node2D* node(int64_t entry) const;
  /// The live peg body of an entry that is not on its way out, or nullptr (pads too).
  eng::StaticBody* body(int64_t entry) const;
  /// Every live node (pads and pegs), in the order the pieces were put.
  std::vector<eng::Node2D*> live_nodes() const;
  /// Every live peg body, in the order the pieces were put.
  std::vector<eng::StaticBody*> live_bodies() const;
  /// Entry ids in the order the pieces were put.
  const std::vector<int64_t>& entries() const { return order_; }
  /// Number of pieces recorded (eaten ones included).
  size_t size() const { return order_.size(); }

 private:
  std::unordered_map<int64_t, Piece> pieces_;
  std::unordered_map<uint64_t, int64_t> by_node_;
  std::vector<int64_t> order_;
};
