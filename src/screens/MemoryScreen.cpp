/*
 * Runs a pair-finding board whose state lies in parallel arrays indexed by cell: the dish id,
 * whether the card is turned up, and whether it is matched. Presses enter through _flip, which
 * asks the frame to start a try, compares two picks and either marks a match or locks the board
 * until _process has counted the wait down. State changes finish with _paint, which redraws the
 * whole grid from the arrays, so the buttons hold no game state of their own. A try ends in _win
 * or _time_out, both of which report to the frame.
 */
#include "screens/MemoryScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

namespace {
const eng::Color MATCHED_FACE = eng::Color::hex("7ec96b");
const eng::Color UP_FACE = eng::Color::hex("4a4266");
const eng::Color DOWN_FACE = eng::Color::hex("3a3355");
const eng::Color EMPTY_FACE = eng::Color::hex("2a2440");
constexpr const char* CARD_BACK = "assets/ui/capsule.svg";
}  // namespace

// The frame is built from the parameter g because g_ is declared last and is not yet bound at that
// point. The screen's own generator is seeded once from the global one.
MemoryScreen::MemoryScreen(Game& g)
    : frame_(g, this, "memory", BASE_TIME, "Finish this game first!"),
      rng_(eng::global_rng().next_u64()),
      g_(g) {
  set_name("MemoryScreen");
}

int64_t MemoryScreen::reward(int64_t moves) {
  // Eight moves pay 160 - 48 = 112 gold. From 20 moves on (160 - 120 = 40) the floor holds, and a
  // negative count is treated as 0.
  return std::max<int64_t>(40, 160 - 6 * std::max<int64_t>(moves, 0));
}

std::array<std::string, MemoryScreen::CELLS> MemoryScreen::deal(std::vector<std::string> dishes,
                                                                eng::Rng& rng) {
  // The first shuffle picks which dishes play, the second where their cards lie. The list is a
  // copy, so the caller's order is untouched.
  rng.shuffle(dishes);
  size_t pairs = std::min<size_t>(PAIRS, dishes.size());
  std::vector<std::string> cards;
  for (size_t k = 0; k < pairs; ++k) {
    cards.push_back(dishes[k]);
    cards.push_back(dishes[k]);
  }
  rng.shuffle(cards);
  std::array<std::string, CELLS> deck{};
  // At most 2 x PAIRS = CELLS cards exist, so the copy cannot run past the deck. Three dishes fill
  // cells 0 to 5 and leave 6 to 15 empty; the blanks come last because shuffling is done before
  // the copy.
  std::copy(cards.begin(), cards.end(), deck.begin());
  return deck;
}

// Null for an index off the board or a button that no longer exists, so callers check the result.
eng::Button* MemoryScreen::cell(int i) const {
  return in(i) ? dynamic_cast<eng::Button*>(cells_[static_cast<size_t>(i)].get()) : nullptr;
}

eng::Label* MemoryScreen::hud() const {
  return dynamic_cast<eng::Label*>(hud_.get());
}

void MemoryScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  eng::VBoxContainer* col = frame_.build_column("Memory Match", 38);
  std::unique_ptr<eng::Label> hud = UILib::outline_label("Moves: 0", 20);
  hud->set_name("Hud");
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));
  UILib::put(col, frame_.make_tries_label(22));

  auto* center = col->add<eng::CenterContainer>("GridCenter");
  auto* grid = center->add<eng::GridContainer>("Grid");
  grid->set_columns(4);
  grid->set_h_separation(6);
  grid->set_v_separation(6);
  for (int i = 0; i < CELLS; ++i) {
    auto* b = grid->add<eng::Button>("Card" + std::to_string(i));
    b->set_custom_minimum_size({CELL_PX, CELL_PX});
    // Scaling in _animate works about this point; with the pivot in the corner the card would
    // shrink sideways.
    b->set_pivot_offset({CELL_PX / 2, CELL_PX / 2});
    b->set_expand_icon(true);
    b->set_icon_alignment(eng::HAlign::Center);
    b->set_vertical_icon_alignment(eng::VAlign::Center);
    b->set_meta("flat", true);  // painted here; the shell's restyle pass leaves it alone
    b->pressed.connect([this, i] { _flip(i); }, this);
    cells_[static_cast<size_t>(i)] = eng::NodeRef(b);
  }

  eng::Button* fresh =
      UILib::put(col, UILib::big_button("NEW GAME", eng::Color::hex("6b628f"), 24));
  fresh->set_name("NewGameButton");
  fresh->set_h_size_flags(eng::SIZE_SHRINK_CENTER);
  fresh->pressed.connect([this] { _new_game_button(); }, this);

  auto* filler = col->add<eng::Control>("Filler");
  filler->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  filler->set_mouse_filter(eng::MouseFilter::Ignore);

  // Comes after the loop that fills cells_, since the deal is painted through those handles.
  _new_game();
  set_process(true);
}

void MemoryScreen::_exit_tree() {
  // Leaving mid-try abandons it: spent, unpaid, unrecorded; the lock goes with the screen, and
  // the pending hide with its deal.
  frame_.release();
  eng::Control::_exit_tree();
}

void MemoryScreen::_process(double delta) {
  if (frame_.tick(delta)) {
    _time_out();
    // The time-out has already dealt a new board and cleared the lock, so there is no wait left to
    // count.
    return;
  }
  if (lock_ && hide_left_ > 0) {
    // A negative delta cannot lengthen the wait. With frames of 0.25 s, 0.7 falls to 0.45, 0.20
    // and -0.05, and the pair is hidden on the third frame.
    hide_left_ -= std::max(delta, 0.0);
    if (hide_left_ <= 0) _hide_pair();
  }
}

void MemoryScreen::_new_game_button() {
  if (frame_.refuse_if_busy()) return;
  _new_game();
}

void MemoryScreen::_new_game() {
  std::vector<std::string> ids;
  for (const auto& row : Game::DISHES) ids.push_back(row.id);
  _new_game(deal(std::move(ids), rng_));
}

// Resets everything _flip and _hide_pair rely on, but leaves the frame alone: a running try is
// neither ended nor paid here. It also works before the buttons exist, because _paint skips
// missing ones.
void MemoryScreen::_new_game(const std::array<std::string, CELLS>& deck) {
  deck_ = deck;
  revealed_.fill(false);
  matched_.fill(false);
  first_pick_ = -1;
  moves_ = 0;
  lock_ = false;
  hide_left_ = 0;
  hide_pair_ = {-1, -1};
  _paint();
}

void MemoryScreen::_flip(int i) {
  if (!in(i) || lock_) return;
  const size_t k = static_cast<size_t>(i);
  // These checks stand before begin(), so pressing an empty, raised or matched card never starts a
  // try. They also stop the first pick from being chosen as its own partner.
  if (deck_[k].empty() || revealed_[k] || matched_[k]) return;
  if (!frame_.running() && !frame_.begin()) return;  // refused: the card stays face down
  _animate(i);
  revealed_[k] = true;
  if (first_pick_ < 0) {
    first_pick_ = i;
    _paint();
    return;
  }
  const int a = first_pick_;
  const size_t ka = static_cast<size_t>(a);
  // A move is a pair of picks, so the first card alone does not count.
  ++moves_;
  first_pick_ = -1;
  // Cards match by dish id, not by position.
  if (deck_[ka] == deck_[k]) {
    matched_[ka] = matched_[k] = true;
    // A matched card drops its raised flag, so a cell is never both.
    revealed_[ka] = revealed_[k] = false;
    _paint();
    if (_board_clear()) _win();
    return;
  }
  // Further presses are ignored until _hide_pair or a new deal lifts the lock.
  lock_ = true;
  hide_pair_ = {a, i};
  hide_left_ = MISMATCH_S;
  _paint();
}

void MemoryScreen::_hide_pair() {
  for (int i : hide_pair_)
    if (in(i)) revealed_[static_cast<size_t>(i)] = false;
  hide_pair_ = {-1, -1};
  hide_left_ = 0;
  lock_ = false;
  _paint();
}

bool MemoryScreen::_board_clear() const {
  // Stays false on a deck without cards, so an empty board does not count as cleared.
  bool any = false;
  for (int i = 0; i < CELLS; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (deck_[k].empty()) continue;
    any = true;
    if (!matched_[k]) return false;
  }
  return any;
}

void MemoryScreen::_win() {
  // Without a running try nothing is paid or recorded.
  if (!frame_.running()) return;
  Game* g = &g_;
  const int64_t best = g ? g->minigame_best_of(frame_.key()) : 0;
  const int64_t gold = reward(moves_);
  char moves_line[48], pay_line[64];
  std::snprintf(moves_line, sizeof moves_line, "Cleared in %lld moves",
                static_cast<long long>(moves_));
  // The essence figure is written out in the text and has to be kept equal to WIN_ESSENCE; the
  // same goes for the 15 in _time_out and TIMEOUT_GOLD.
  std::snprintf(pay_line, sizeof pay_line, "+%lld gold \xC2\xB7 +2 essence",
                static_cast<long long>(gold));
  // The finished board stays, all green, until NEW GAME.
  frame_.finish("PERFECT MATCH!", {moves_line, pay_line},
                Bundle{.coins = gold, .essence = WIN_ESSENCE}, best + 1, UILib::GOLD);
}

void MemoryScreen::_time_out() {
  frame_.time_out(TIMEOUT_GOLD, {"Consolation: +15 gold"});
  _new_game();  // drops the pending hide with the old deal
}

// Purely visual: _flip goes on without waiting for it, and the picture changes at the start of the
// movement, not at its narrowest point.
void MemoryScreen::_animate(int i) {
  eng::Button* b = cell(i);
  eng::SceneTree* t = tree();
  if (!b || !t) return;
  // About the card's centre: narrow to a tenth of its width, then spring back.
  auto tw = t->create_tween(b);
  tw->tween_property(b, "scale", eng::Vec2{0.1, 1.0}, 0.09);
  tw->tween_property(b, "scale", eng::Vec2{1.0, 1.0}, 0.12)
      .trans(eng::Trans::Back)
      .ease(eng::Ease::Out);
}

void MemoryScreen::_paint() {
  if (eng::Label* h = hud()) h->set_text("Moves: " + std::to_string(moves_));
  Game* g = &g_;
  for (int i = 0; i < CELLS; ++i) {
    eng::Button* b = cell(i);
    if (!b) continue;
    const size_t k = static_cast<size_t>(i);
    const bool empty = deck_[k].empty();
    eng::Color face = empty          ? EMPTY_FACE
                      : matched_[k]  ? MATCHED_FACE
                      : revealed_[k] ? UP_FACE
                                     : DOWN_FACE;
    auto box = UILib::chunky_style(face, 10, 3);
    box->set_content_margin_all(8);
    // One box serves all four states, so hovering or pressing does not change a card's colour.
    for (const char* state : {"normal", "hover", "pressed", "disabled"})
      b->add_theme_stylebox_override(state, box);
    const bool up = !empty && (matched_[k] || revealed_[k]);
    if (empty)
      b->set_icon(nullptr);
    else if (up)
      b->set_icon(g ? g->art_tex(deck_[k]) : nullptr);
    else
      b->set_icon(UILib::ui_tex(CARD_BACK));
    // A face-up card names its dish in a tag, so a node dump shows what the player sees.
    if (up)
      b->set_meta("face", deck_[k]);
    else
      b->remove_meta("face");
  }
}
