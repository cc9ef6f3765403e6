/*
 * Shows a SudokuBoard as sixteen buttons and leaves the try, its clock and its payment to
 * MinigameFrame. A tap goes to the frame first, to start a try if none runs, then to the board,
 * and _paint copies the whole board back to the buttons. A try ends through _check or through
 * _time_out, called when the frame's tick reports the end. Both settle with the frame before they
 * deal the next puzzle.
 */
#include "screens/SudokuScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
const eng::Color LILAC = eng::Color::hex("c88ae0");
const eng::Color OPEN_FACE = eng::Color::hex("4a4266");
const eng::Color GIVEN_FACE = eng::Color::hex("3a3355");
}  // namespace

// frame_ is declared before g_, so it is built first and must be given the parameter g; the member
// g_ is not yet bound at that point.
SudokuScreen::SudokuScreen(Game& g)
    : frame_(g, this, "sudoku", BASE_TIME, "Finish this puzzle first!"), g_(g) {
  set_name("SudokuScreen");
}

eng::Label* SudokuScreen::hud() const {
  return dynamic_cast<eng::Label*>(hud_.get());
}

// Gives null for an index off the board and for a button that is gone, so callers must test the
// result.
eng::Button* SudokuScreen::cell(int i) const {
  if (i < 0 || i >= SudokuBoard::CELLS) return nullptr;
  return dynamic_cast<eng::Button*>(cells_[static_cast<size_t>(i)].get());
}

void SudokuScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  eng::VBoxContainer* col = frame_.build_column("Fooddoku", 38);

  std::unique_ptr<eng::Label> hud = UILib::outline_label(HUD_TEXT, 18);
  hud->set_name("Hud");
  hud->set_autowrap_mode(eng::AutowrapMode::Word);
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));
  UILib::put(col, frame_.make_tries_label(22));

  eng::Button* help = UILib::put(col, UILib::big_button("?", LILAC, 24));
  help->set_name("HelpButton");
  help->set_custom_minimum_size({74, 60});
  help->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  help->pressed.connect(
      [this] {
        UILib::show_rewards(
            this, "HOW TO FOODDOKU",
            {"Fill every empty cell by tapping it", "(taps cycle through the four foods).",
             "Every ROW needs all 4 foods,", "every COLUMN needs all 4 foods,",
             "and every 2x2 CORNER BOX too.", "Any correct grid wins!"},
            LILAC);
      },
      this);

  auto* center = col->add<eng::CenterContainer>("GridCenter");
  auto* grid = center->add<eng::GridContainer>("Grid");
  grid->set_columns(SudokuBoard::N);
  grid->set_h_separation(6);
  grid->set_v_separation(6);
  for (int i = 0; i < SudokuBoard::CELLS; ++i) {
    auto* b = grid->add<eng::Button>("Cell" + std::to_string(i));
    b->set_custom_minimum_size({CELL_PX, CELL_PX});
    b->set_expand_icon(true);
    b->set_icon_alignment(eng::HAlign::Center);
    b->set_vertical_icon_alignment(eng::VAlign::Center);
    b->set_meta("flat", true);  // painted here; the shell's restyle pass leaves it alone
    // i is captured by value, so each button keeps its own index after the loop ends.
    b->pressed.connect([this, i] { _tap(i); }, this);
    cells_[static_cast<size_t>(i)] = eng::NodeRef(b);
  }

  auto* row = col->add<eng::HBoxContainer>("Buttons");
  row->set_separation(16);
  eng::Button* check = UILib::put(row, UILib::big_button("CHECK", eng::Color::hex("7ec96b"), 24));
  check->set_name("CheckButton");
  check->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  check->pressed.connect([this] { _check(); }, this);
  eng::Button* fresh =
      UILib::put(row, UILib::big_button("NEW PUZZLE", eng::Color::hex("6b628f"), 24));
  fresh->set_name("NewPuzzleButton");
  fresh->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  fresh->pressed.connect([this] { _new_puzzle_button(); }, this);

  auto* filler = col->add<eng::Control>("Filler");
  filler->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  filler->set_mouse_filter(eng::MouseFilter::Ignore);

  // Must follow the grid loop: the deal paints through cells_, which that loop fills.
  _new_puzzle();
  set_process(true);
}

void SudokuScreen::_exit_tree() {
  // Leaving mid-try abandons it: spent, unpaid, unrecorded; the lock goes with the screen.
  frame_.release();
  eng::Control::_exit_tree();
}

void SudokuScreen::_process(double delta) {
  if (frame_.tick(delta)) _time_out();
}

void SudokuScreen::_new_puzzle_button() {
  // The busy test sits here and not in _new_puzzle, because the build, a win and a timeout also
  // deal through that method.
  if (frame_.refuse_if_busy()) return;
  _new_puzzle();
}

void SudokuScreen::_new_puzzle() {
  board_.deal(eng::global_rng());
  _paint();
}

void SudokuScreen::_tap(int i) {
  // Givens are turned away before begin() is reached, so tapping one cannot cost a try.
  if (i < 0 || i >= SudokuBoard::CELLS || board_.locked(i)) return;
  // begin() is called only when no try runs, so later taps in the same try go straight to the
  // board.
  if (!frame_.running() && !frame_.begin()) return;  // refused: the cell stays as it was
  board_.cycle(i);
  _paint();
}

void SudokuScreen::_check() {
  // A wrong or unfinished grid changes only the hint line; the try and its clock go on.
  if (!board_.valid()) {
    if (eng::Label* h = hud()) h->set_text(NOT_QUITE);
    return;
  }
  // A valid grid needs nine filled cells, and the first of those presses started a try.
  if (!frame_.running()) return;
  Game* g = &g_;
  // The best is read before finish, which receives best + 1: after a best of 3, this win is handed
  // in as 4.
  int64_t best = g ? g->minigame_best_of(frame_.key()) : 0;
  char left[48];
  std::snprintf(left, sizeof left, "Time left: %llds",
                static_cast<long long>(frame_.seconds_left()));
  // The reward lines are written by hand, so they must be changed together with WIN_GOLD (80) and
  // WIN_ESSENCE (2).
  frame_.finish("SUDOKU SOLVED!", {"+80 gold", "+2 essence", left},
                Bundle{.coins = WIN_GOLD, .essence = WIN_ESSENCE}, best + 1, UILib::GOLD);
  _new_puzzle();
}

void SudokuScreen::_time_out() {
  // The 15 in the text must likewise match TIMEOUT_GOLD.
  frame_.time_out(TIMEOUT_GOLD, {"Consolation: +15 gold", "Try a fresh puzzle!"});
  _new_puzzle();
}

void SudokuScreen::_paint() {
  for (int i = 0; i < SudokuBoard::CELLS; ++i) {
    eng::Button* b = cell(i);
    if (!b) continue;
    auto face = UILib::chunky_style(board_.locked(i) ? GIVEN_FACE : OPEN_FACE, 10, 3);
    // All four states share one face, so hovering or pressing does not change a cell's look.
    for (const char* state : {"normal", "hover", "pressed", "disabled"})
      b->add_theme_stylebox_override(state, face);
    int v = board_.value(i);
    // Symbols start at 1 and FOODS at 0, so symbol 3 takes FOODS[2]; an empty cell has its icon
    // cleared.
    b->set_icon(v >= 1 && v <= 4 ? UILib::ui_tex(FOODS[static_cast<size_t>(v - 1)]) : nullptr);
  }
}
