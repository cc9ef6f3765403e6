// Board touch on the Dinner: the floor editor (dinner/LayoutEditor) sees every event first (edit
// mode, drags, taps on pieces); a press it leaves alone in the seating band seats a guest. Also
// the editor's hooks into this board.
#include "engine/Control.h"
#include "engine/CanvasItem.h"
#include "engine/Input.h"
#include "screens/BattleScreen.h"

using eng::Vec2;

void BattleScreen::_area_input(const eng::InputEvent& ev) {
  if (!built || !world) return;
  const Vec2 pos = ev.position - world->position();  // board coordinates (the board may shake)
  if (_editor.input(ev, pos)) return;
  if (ev.type == eng::InputType::PointerDown && pos.y > TOPB + 10 && pos.y < bh() - BOTTOM_KEEPOUT)
    _drop_customer();
}

FloorHost BattleScreen::_editor_host() {
  return {.screen = this,
          .game = &g_,
          .pegs = &pegs,
          .built = [this] { return built; },
          .layer = [this] { return world.get(); },
          .area = [this] { return play_area.get(); },
          .board_size = [this] { return board.size; },
          .busy = [this] { return _balls_active(); },
          .refresh_pegs = [this] { _refresh_pegs(); },
          .refresh_dots = [this] { _refresh_dots(); },
          .erased = [this](int64_t entry) { _layout_erased(entry); },
          .collection_tab = [this] { return _collection_tab(); }};
}

PlacementRules::Board BattleScreen::_placement_board() {
  return {.size = [this] { return board.size; },
          .snap = [this](Vec2 p) { return _snap_to_dot(p); },
          .table_r = &BattleScreen::table_r};
}
