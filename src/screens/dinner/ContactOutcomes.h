// What the bounce rule decided during one contact pass and has not yet shown: the changes to
// pieces (a table worn out, a kind counted broken, a dish sent to rest) and the gold earned.
// The rule records them while the physics layer delivers its contacts; the screen applies them
// once the pass is over, changing only the pegs named and saving at most once.
#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "engine/Math.h"

class ContactOutcomes {
 public:
  /// The entry's own wear reached its end: it shows broken from now on, and the floor is saved.
  struct TableWornOut {
    int64_t entry = 0;  ///< floor entry id
    eng::Vec2 at;       ///< the peg's board point, px
  };
  /// The entry's kind is counted broken by the singleton: it shows broken until repaired.
  struct KindBroken {
    int64_t entry = 0;  ///< floor entry id
    eng::Vec2 at;       ///< the peg's board point, px
  };
  /// The entry's dish has served its bounces and rests: its pictures dim.
  struct DishRested {
    int64_t entry = 0;  ///< floor entry id
  };
  /// Gold a guest left on the table (tips, gifts, leaf dishes).
  struct Pay {
    int64_t coins = 0;
  };
  using Outcome = std::variant<TableWornOut, KindBroken, DishRested, Pay>;

  /// Records one outcome, after those recorded before it.
  void push(Outcome o) { list_.push_back(o); }
  /// True while nothing waits.
  bool empty() const { return list_.empty(); }
  /// The outcomes waiting, oldest first.
  const std::vector<Outcome>& pending() const { return list_; }
  /// Hands over every waiting outcome, oldest first, and starts empty again.
  std::vector<Outcome> take() {
    std::vector<Outcome> out;
    out.swap(list_);
    return out;
  }

 private:
  std::vector<Outcome> list_;
};
