/*
 * Sets one timer per line and, when it fires, floats the text over the play area if the screen and
 * the board are still there.
 */
#include "screens/dinner/BoardTips.h"

#include <string>

#include "engine/Control.h"
#include "engine/SceneTree.h"
#include "ui/UILib.h"

namespace board_tips {

void show(eng::Control* screen, std::span<const Line> lines, const Look& look) {
  eng::SceneTree* tree = screen ? screen->tree() : nullptr;
  if (!tree) return;
  for (const Line& line : lines) {
    // The text and the hooks are copied, as the caller's span may be gone by then. A 600 px board
    // and a half width of 120 start the line at x 180.
    tree->create_timer(line.at, [look, scr = eng::NodeRef(screen), text = std::string(line.text)] {
      if (!scr.get() || !look.built()) return;
      eng::Control* area = look.area();
      if (!area) return;
      UILib::float_text(area, {look.board_size().x / 2 - look.half_width, 210}, text, look.color,
                        look.size);
    });
  }
}

}  // namespace board_tips
