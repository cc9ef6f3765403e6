/*
 * Draws the Tile-Fight screen and drives it from the wall-clock match held by Game. _process first
 * asks tilewar_update what has changed, then rewrites the HUD line and the action key for the
 * phase that results. While a match runs, _running_frame advances board_, shows the changes
 * through the view and hands owners and mined amount back to the record. Taps and keys only ask
 * the board or the game for a change and redraw when it is accepted. The widgets built in
 * _enter_tree are reached later through node handles, so each use tests for null.
 */
#include "screens/MineScreen.h"

#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "game/Game.h"
#include "screens/TileFightView.h"
#include "ui/RootOverlay.h"
#include "ui/UILib.h"

namespace {
const eng::Color JOIN_GREEN = eng::Color::hex("7ec96b");
const eng::Color READY_GREEN = eng::Color::hex("4caf50");

// The heading's emblem: the four side colours as a 2 x 2 block of squares.
class SidesEmblem : public eng::Control {
 public:
  SidesEmblem() : eng::Control("Emblem") {
    set_custom_minimum_size({44, 44});
    // Pure decoration: it takes no pointer input.
    set_mouse_filter(eng::MouseFilter::Ignore);
  }
  const char* kind() const override { return "SidesEmblem"; }
  bool has_custom_draw() const override { return true; }
  void _draw() override {
    const eng::Vec2 o{(size().x - 44) / 2, (size().y - 44) / 2};
    draw_rect({o, {44, 44}}, UILib::INK);
    for (int s = 0; s < TileFightBoard::SIDES; ++s) {
      // s % 2 picks the column and s / 2 the row. Side 3 starts at 3 + 20 = 23 and ends at 41,
      // which leaves a 3 pixel ink border and a 2 pixel gap between squares.
      eng::Vec2 at = o + eng::Vec2{3.0 + 20.0 * (s % 2), 3.0 + 20.0 * (s / 2)};
      draw_rect({at, {18, 18}}, TileFightView::side_color(s));
    }
  }
};

// Text beyond 159 characters is cut, not overrun. The arguments pass through C varargs
// unconverted, so callers cast 64-bit values to long long to match %lld.
std::string fmt(const char* f, auto... args) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, args...);
  return buf;
}
}  // namespace

// The header declares rng_ before board_, and members are built in that order, so the generator is
// seeded before the board receives it. Keep the declarations in this order.
MineScreen::MineScreen(Game& g) : rng_(eng::global_rng().next_u64()), board_(rng_), g_(g) {
  set_name("MineScreen");
}

TileFightView* MineScreen::view() const {
  return dynamic_cast<TileFightView*>(view_.get());
}
eng::Label* MineScreen::hud() const {
  return dynamic_cast<eng::Label*>(hud_.get());
}
eng::Button* MineScreen::action() const {
  return dynamic_cast<eng::Button*>(action_.get());
}
// A closed popup can linger until its queued deletion happens; it already counts as closed here.
// The recursive search relies on the node name set in _open_ready_popup.
eng::Button* MineScreen::ready_button() const {
  eng::Node* p = popup_.get();
  return p && !p->is_queued_for_deletion()
             ? dynamic_cast<eng::Button*>(p->find_child("Ready", true))
             : nullptr;
}

void MineScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  Game* g = &g_;
  // The board of a running match comes back from the record; between matches it is blank.
  if (g && g->tilewar_phase() == "running")
    board_.load(g->tilewar.owners, g->tilewar.acc);
  else
    board_.blank();

  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(24, 12, -24, -12);
  col->set_separation(12);
  _build_heading(col);
  _build_legend(col);
  std::unique_ptr<eng::Label> hud = UILib::outline_label(IDLE_HUD, 20);
  hud->set_name("Hud");
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));

  auto* center = col->add<eng::CenterContainer>("BoardBox");
  center->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  // The view gets the address of board_, so both work on one board. Code that changes the board
  // must still call paint or paint_all to bring the picture up to date.
  view_ = eng::NodeRef(
      UILib::put(center, std::make_unique<TileFightView>(&board_, [this](int i) { _on_tile(i); })));

  eng::Button* act = UILib::put(col, UILib::big_button(JOIN_TEXT, JOIN_GREEN, 28));
  act->set_name("ActionButton");
  if (eng::TextureRef pick = UILib::pick_tex(false)) {
    act->set_icon(pick);
    act->set_expand_icon(true);
    act->add_theme_constant_override("icon_max_width", 56);
  }
  act->pressed.connect([this] { _on_action(); }, this);
  // Must be set before the phase check below, because _set_action finds the button through this
  // handle and does nothing while it is empty.
  action_ = eng::NodeRef(act);
  // During the ready check the key keeps the queue's look (a press does nothing there).
  if (g && g->tilewar_phase() == "ready") _set_action(QUEUED_TEXT, false);

  UILib::help_button(
      this, "TILE-FIGHT",
      {"Capture tiles next to your own.", "Three rivals mine against you.",
       "Every captured tile pops a mineral:", "materials, gold ore, essence or a gem.",
       "More territory = more per second!"});
  set_process(true);
}

void MineScreen::_build_heading(eng::Control* col) {
  auto* row = col->add<eng::HBoxContainer>("Heading");
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_separation(14);
  row->add<SidesEmblem>();
  UILib::put(row, UILib::outline_label("Tile-Fight", 36, UILib::GOLD))->set_name("Title");
}

void MineScreen::_build_legend(eng::Control* col) {
  auto* row = col->add<eng::HBoxContainer>("Legend");
  row->set_alignment(eng::BoxAlignment::Center);
  row->set_separation(10);
  // The index picks both the colour and the name, so NAMES has to stay in the order of the side
  // numbers.
  for (int s = 0; s < TileFightBoard::SIDES; ++s) {
    auto* pill = row->add<eng::PanelContainer>(std::string("Side") + std::to_string(s));
    pill->add_theme_stylebox_override("panel",
                                      UILib::chunky_style(TileFightView::side_color(s), 14, 3));
    UILib::put(pill, UILib::outline_label(NAMES[s], 18));
  }
}

void MineScreen::_exit_tree() {
  // The match so far reaches the disk when the screen goes (the autosave covers a crash).
  if (Game* g = &g_; g && g->tilewar_phase() == "running") {
    // The record takes the board before the save, so that the file holds the territory as it
    // stands now.
    g->tilewar_hold(board_.owners(), board_.acc());
    g->save_game();
  }
  eng::Control::_exit_tree();
}

// Runs every frame with mostly the same text, so the label is touched only when the text differs.
void MineScreen::_set_hud(const std::string& text) {
  if (eng::Label* h = hud(); h && h->text() != text) h->set_text(text);
}

void MineScreen::_set_action(const std::string& text, bool enabled) {
  eng::Button* b = action();
  if (!b) return;
  if (b->text() != text) b->set_text(text);
  b->set_disabled(!enabled);
}

void MineScreen::_process(double delta) {
  Game* g = &g_;
  if (!g) return;
  Game::TileWarPay pay;
  // The update comes before the phase is read, so the texts below already describe the phase after
  // any event of this frame.
  switch (g->tilewar_update(&pay)) {
    case Game::TileWarEvent::ReadyOpened:
      _open_ready_popup();
      break;
    case Game::TileWarEvent::ReadyMissed:
      _close_ready_popup();
      break;
    case Game::TileWarEvent::MatchEnded:
      // _end_match has set the idle texts itself, so the rest of the frame is skipped.
      _end_match(pay.materials, pay.essence);
      return;
    case Game::TileWarEvent::None:
      break;
  }
  const std::string phase = g->tilewar_phase();
  const int64_t now = eng::clock().unix_time();
  if (phase == "queued") {
    // Clamped so that a start time already passed shows zeros and not a negative time. With 3725 s
    // left the line reads 01:02:05.
    const int64_t left = std::max<int64_t>(0, g->tilewar.match_start_unix - now);
    _set_hud(
        fmt("In queue! Match starts in %02lld:%02lld:%02lld\n(1 min before start: READY "
            "CHECK!)",
            static_cast<long long>(left / 3600), static_cast<long long>(left / 60 % 60),
            static_cast<long long>(left % 60)));
    _set_action(QUEUED_TEXT, false);
  } else if (phase == "ready") {
    const int64_t dl = std::max<int64_t>(0, g->tilewar.ready_deadline - now);
    _set_hud(fmt("READY CHECK! %llds", static_cast<long long>(dl)));
  } else if (phase == "running") {
    _running_frame(delta);
  } else {
    _set_hud(IDLE_HUD);
    _set_action(JOIN_TEXT, true);
  }
}

// Plays one frame of a running match: the board moves first, then the tiles it reports are
// redrawn, and the record and HUD take the new state last.
void MineScreen::_running_frame(double delta) {
  Game* g = &g_;
  TileFightView* v = view();
  const TileFightBoard::Step st = board_.advance(delta);
  if (v) {
    for (int i : st.taken) {
      v->paint(i);
      v->wobble(i);
      // Rivals' captures are repainted too, but only the player's own pop a mineral.
      if (board_.owner(i) == TileFightBoard::PLAYER) _pop_mineral(i);
    }
    for (int i : st.started) v->wobble(i);
    // Tiles under capture are repainted every frame, not just when a capture begins or ends.
    for (const auto& [i, c] : board_.captures()) v->paint(i);
  }
  // _process calls tilewar_update before this frame's advance, so that call sees the territory
  // stored here one frame earlier.
  g->tilewar_hold(board_.owners(), board_.acc());
  // Minutes are not split into hours: 3600 s left reads 60:00, and 754 s reads 12:34.
  const int64_t left = std::max<int64_t>(0, g->tilewar.match_end_unix - eng::clock().unix_time());
  _set_hud(fmt("Match: %02lld:%02lld left \xC2\xB7 your tiles: %d \xC2\xB7 mined %.1f mats",
               static_cast<long long>(left / 60), static_cast<long long>(left % 60),
               board_.count(TileFightBoard::PLAYER), board_.acc()));
  _set_action(RUNNING_TEXT, false);
}

void MineScreen::_on_action() {
  Game* g = &g_;
  if (!g || !g->tilewar_join()) return;  // outside "idle" and "done" the key does nothing
  // Cleared only after the game accepts the join, so a refused press leaves the old board on show.
  board_.blank();
  if (TileFightView* v = view()) v->paint_all();
}

void MineScreen::_on_tile(int i) {
  Game* g = &g_;
  if (!g || g->tilewar_phase() != "running") return;
  if (!board_.tap(i)) return;  // refused taps show nothing
  if (TileFightView* v = view()) {
    v->paint(i);
    v->wobble(i);
  }
}

void MineScreen::_open_ready_popup() {
  // Closing first keeps a single popup open, with popup_ pointing at it.
  _close_ready_popup();
  // The layer belongs to this screen: it closes with it, so READY! never reaches a screen that
  // is gone. The shell's back button closes it too, leaving the check unanswered.
  eng::CenterContainer* center = RootOverlay::open(this, "ReadyPopup", 0.6);
  if (!center) return;
  popup_ = eng::NodeRef(center);
  auto* panel = center->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::BG, 22, 6));
  panel->set_custom_minimum_size({560, 0});
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(14);
  UILib::put(col, UILib::outline_label("MATCH FOUND!", 38, UILib::GOLD))->set_name("Title");
  UILib::put(col, UILib::outline_label("Player 2: READY \xE2\x9C\x93\nPlayer 3: READY "
                                       "\xE2\x9C\x93\nPlayer 4: READY \xE2\x9C\x93",
                                       24));
  eng::Button* ready = UILib::put(col, UILib::big_button("READY!", READY_GREEN, 32));
  ready->set_name("Ready");
  ready->pressed.connect([this] { _on_ready(); }, this);
  UILib::put(col, UILib::outline_label("Miss the check and you drop from the queue!", 18));
}

void MineScreen::_close_ready_popup() {
  if (eng::Node* p = popup_.get(); p && !p->is_queued_for_deletion()) RootOverlay::close(p);
  // Dropped even when the popup was already going, so later calls find no popup at all.
  popup_ = eng::NodeRef();
}

void MineScreen::_on_ready() {
  Game* g = &g_;
  if (!g) return;
  TileFightBoard fresh(rng_);
  if (!g->tilewar_ready(fresh.owners())) return;
  board_.fresh();
  if (TileFightView* v = view()) v->paint_all();
  _close_ready_popup();
}

void MineScreen::_pop_mineral(int tile) {
  Game* g = &g_;
  TileFightView* v = view();
  if (!g || !v) return;
  // Separate declarations fix the order of the two draws; as call arguments their order would be
  // unspecified.
  const double x = rng_.randf(), y = rng_.randf();
  const Game::MineralPop m = g->tilewar_mineral(x, y);
  // Gold is the starting colour, which is why its case below only breaks.
  eng::Color c = UILib::GOLD;
  switch (m.kind) {
    case Game::Mineral::Materials:
      c = eng::Color::hex("c9924f");
      break;
    case Game::Mineral::Gold:
      break;
    case Game::Mineral::Essence:
      c = eng::Color::hex("c88ae0");
      break;
    case Game::Mineral::Gem:
      c = eng::Color::hex("6db9e8");
      break;
  }
  // Turns the tile's global centre into this screen's coordinates, then shifts it left and up. A
  // centre at (500, 700) with the screen at (0, 100) gives (410, 560).
  const eng::Vec2 at = v->tile_center_global(tile) - global_position() + eng::Vec2{-90, -40};
  UILib::float_text(this, at, m.text, c, 24);
}

// Shows amounts that tilewar_update has already worked out. The board is left alone, so the final
// territory stays visible until something blanks or replaces it, such as the next join.
void MineScreen::_end_match(int64_t materials, int64_t essence) {
  _set_hud(IDLE_HUD);
  _set_action(JOIN_TEXT, true);
  UILib::show_rewards(this, "MATCH OVER!",
                      {fmt("+%lld materials", static_cast<long long>(materials)),
                       fmt("Territory bonus: +%lld essence", static_cast<long long>(essence)),
                       "(captured tiles also popped gold, essence & gems!)"},
                      UILib::GOLD);
}
