// ShopRows: the building blocks that the list screens of the kitchen, the seasoning bench, the
// restaurant and the power-ups share: a styled vertical list that never scrolls sideways, a row
// panel with picture, text column and action key, wrapped texts, and a deferred rebuild.
//
// A key whose handler rebuilds the list that holds it never rebuilds from inside its own press:
// `later` queues the work on the tree's deferred queue, checked against the screen's handle, so
// the pressed key finishes its handler before it is freed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace eng {
class Node;
class Control;
class Label;
class Button;
class TextureRect;
class HBoxContainer;
class VBoxContainer;
class StyleBoxFlat;
}  // namespace eng

class ShopRows {
 public:
  ShopRows() = delete;

  /// Right margin of every row, px: keeps the row keys clear of the scroll bar.
  static constexpr double BAR_MARGIN = 18.0;

  /// A styled scroll list ("Scroll") that fills the rest of `parent`'s column, with the
  /// column "List" inside (rows `separation` px apart); answers the column.
  static eng::VBoxContainer* scroll_list(eng::Control* parent, double separation);
  /// A row: a panel named `name` in `style`, holding an "Row" HBox that the caller fills.
  /// The panel shrinks to the list's width (right margin BAR_MARGIN).
  static eng::HBoxContainer* row(eng::VBoxContainer* list, const std::string& name,
                                 std::shared_ptr<eng::StyleBoxFlat> style);
  /// A picture of at least `size` px with its aspect kept, centred ("Art").
  static eng::TextureRect* picture(eng::Control* parent, eng::TextureRef tex, eng::Vec2 size);
  /// The middle column of a row ("Texts"), taking the row's free width.
  static eng::VBoxContainer* texts(eng::HBoxContainer* row);
  /// An outlined label (toolkit look), left-aligned unless `centred`, word-wrapped when `wrap`.
  static eng::Label* text(eng::Control* parent, const std::string& name, const std::string& s,
                          int size, eng::Color color, bool wrap = false, bool centred = false);
  /// A big toolkit key of at least `min` px, centred vertically in its row.
  static eng::Button* key(eng::Control* parent, const std::string& name, const std::string& s,
                          eng::Color bg, int size, eng::Vec2 min, const std::string& icon = "");
  /// Runs `fn` at the end of this frame when `host` is still alive then (nothing otherwise).
  static void later(eng::Node* host, std::function<void()> fn);
  /// "%%" made "%" (long texts of the tables are written as format strings).
  static std::string single_pct(std::string s);
};
