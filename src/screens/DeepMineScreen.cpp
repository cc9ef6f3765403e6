/*
 * Runs the Deep mine around one DeepMineGrid, which the shaft control shares by pointer. The shaft
 * reports the drag through three handlers: _press starts a chain, _move extends it and _release
 * breaks it. A break costs one pickaxe, pays each block through Game, refills the grid and saves.
 * The depth, pickaxe count and progress bar are not pushed by these steps; _process reads them
 * from Game on each call.
 */
#include "screens/DeepMineScreen.h"

#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/CenterContainer.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/StyleBoxFlat.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/DeepMineShaft.h"
#include "ui/UILib.h"

namespace {
const eng::Color BAR_FILL = eng::Color::hex("f2a93b");
const eng::Color WARN = eng::Color::hex("f07850");
}  // namespace

// grid_ deals its blocks from rng_ inside its own constructor and keeps a pointer to it, so rng_
// must be declared before grid_ to be initialised first. The global generator is drawn from just
// once here, for the seed.
DeepMineScreen::DeepMineScreen(Game& g) : rng_(eng::global_rng().next_u64()), grid_(rng_), g_(g) {
  set_name("DeepMineScreen");
}

eng::Label* DeepMineScreen::hud() const {
  return dynamic_cast<eng::Label*>(hud_.get());
}
eng::Label* DeepMineScreen::pick_line() const {
  return dynamic_cast<eng::Label*>(line_.get());
}
eng::ProgressBar* DeepMineScreen::pick_bar() const {
  return dynamic_cast<eng::ProgressBar*>(bar_.get());
}

void DeepMineScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(24, 12, -24, -12);
  col->set_separation(10);
  UILib::put(col, UILib::outline_label("Deep Mine", 36, UILib::GOLD))->set_name("Title");
  std::unique_ptr<eng::Label> hud = UILib::outline_label("", 20);
  hud->set_name("Hud");
  hud_ = eng::NodeRef(UILib::put(col, std::move(hud)));

  auto* pick_row = col->add<eng::HBoxContainer>("PickRow");
  pick_row->set_alignment(eng::BoxAlignment::Center);
  pick_row->set_separation(10);
  auto* icon = pick_row->add<eng::TextureRect>("PickIcon");
  icon->set_texture(UILib::pick_tex(true));
  icon->set_expand_mode(eng::ExpandMode::IgnoreSize);
  icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  icon->set_custom_minimum_size({48, 48});
  UILib::put(pick_row, UILib::outline_label("Deep Mine Pickaxe", 22));

  auto* bar = col->add<eng::ProgressBar>("PickBar");
  bar->set_custom_minimum_size({0, 20});
  bar->set_show_percentage(false);
  // The bar's range is the refill interval itself, so pick_progress can be set as its value
  // without scaling.
  bar->set_max(Game::PICK_INTERVAL);
  bar->add_theme_stylebox_override("fill", UILib::chunky_style(BAR_FILL, 8, 2));
  bar->add_theme_stylebox_override("background", UILib::chunky_style(UILib::PILL, 8, 2));
  bar_ = eng::NodeRef(bar);
  std::unique_ptr<eng::Label> line = UILib::outline_label("", 18);
  line->set_name("PickLine");
  line_ = eng::NodeRef(UILib::put(col, std::move(line)));

  auto* center = col->add<eng::CenterContainer>("ShaftBox");
  center->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  DeepMineShaft::Handlers on{[this](eng::Vec2 p) { _press(p); }, [this](eng::Vec2 p) { _move(p); },
                             [this] { _release(); }};
  // The shaft gets the address of grid_, so changes to the blocks or the chain need only a redraw,
  // not a copy.
  shaft_ = eng::NodeRef(UILib::put(center, std::make_unique<DeepMineShaft>(&grid_, std::move(on))));

  eng::Label* cap = UILib::put(col, UILib::outline_label(CAPTION, 17));
  cap->set_name("Caption");
  cap->set_autowrap_mode(eng::AutowrapMode::Word);
  set_process(true);
  // Fills the texts and the bar at once, so they aren't blank until the first frame.
  _process(0);
}

void DeepMineScreen::_process(double) {
  Game* g = &g_;
  if (!g) return;
  // The small addend makes up for binary rounding: a multiplier of 1.15 gives 14.99999999999999,
  // which would otherwise be cut to 14 instead of 15.
  const int64_t bonus = static_cast<int64_t>(std::trunc((g->depth_mult() - 1.0) * 100.0 + 1e-9));
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "Depth %lldm \xC2\xB7 Reward bonus +%lld%% \xC2\xB7 Pickaxes %lld/%lld",
                static_cast<long long>(g->depth), static_cast<long long>(bonus),
                static_cast<long long>(g->pickaxes), static_cast<long long>(Game::PICK_MAX));
  // The text is compared first, so the label is touched only when the line really changes.
  if (eng::Label* h = hud(); h && h->text() != buf) h->set_text(buf);
  const bool full = g->pickaxes >= Game::PICK_MAX;
  // With all pickaxes in hand the bar stands full, whatever pick_progress holds.
  if (eng::ProgressBar* b = pick_bar()) b->set_value(full ? Game::PICK_INTERVAL : g->pick_progress);
  std::string line = "pickaxes full!";
  if (!full) {
    // Clamped at 0, then cut to whole seconds below: 12.9 seconds left reads as 12s, and the last
    // second as 0s.
    const double left = std::max(0.0, Game::PICK_INTERVAL - g->pick_progress);
    std::snprintf(buf, sizeof buf, "next pickaxe in %llds  (%s)",
                  static_cast<long long>(std::trunc(left)),
                  UILib::pct_txt(g->pick_progress, Game::PICK_INTERVAL).c_str());
    line = buf;
  }
  if (eng::Label* l = pick_line(); l && l->text() != line) l->set_text(line);
}

// Having a pickaxe is checked here, but it is spent only when the chain breaks. A press that hits
// no cell still begins a drag, and the first cell _move reaches then locks the kind.
void DeepMineScreen::_press(eng::Vec2 p) {
  Game* g = &g_;
  if (!g) return;
  if (g->pickaxes <= 0) {
    _float(NO_PICKS, WARN);
    return;
  }
  dragging_ = true;
  grid_.clear_chain();
  if (auto c = DeepMineGrid::locate(p)) grid_.offer(*c);
  _redraw();
}

void DeepMineScreen::_move(eng::Vec2 p) {
  if (!dragging_) return;
  // Most moves stay within a cell already in the chain; offer refuses those, and no redraw is
  // asked for.
  if (auto c = DeepMineGrid::locate(p); c && grid_.offer(*c)) _redraw();
}

void DeepMineScreen::_release() {
  if (!dragging_) return;
  dragging_ = false;
  // A drag that caught no block ends here without costing a pickaxe.
  if (!grid_.chain().empty()) _break_chain();
  _redraw();
}

void DeepMineScreen::_break_chain() {
  Game* g = &g_;
  if (!g) return;
  // A press was only let through with a pickaxe in hand; one taken elsewhere meanwhile (never
  // in this game, but cheap to check) breaks nothing.
  if (g->pickaxes <= 0) {
    grid_.clear_chain();
    return;
  }
  // One pickaxe pays for the whole chain, be it one block or twenty.
  g->pickaxes -= 1;
  bool bottom = false;
  const std::vector<std::string> kinds = grid_.take_chain(&bottom);
  std::string message;
  // Depth grows by one after each block's reward, up to the cap, so a chain of 4 begun at depth 10
  // asks for its rewards at 10, 11, 12 and 13 and adds 4 in all. Only the last message that isn't
  // empty is shown.
  for (const std::string& k : kinds) {
    std::string m = g->mine_block_reward(k);
    if (!m.empty()) message = std::move(m);
    g->depth = std::min(Game::CURRENCY_CAP, g->depth + 1);
  }
  const std::string drop = g->bonus_drop();
  _float(DeepMineGrid::break_text(static_cast<int>(kinds.size()), message, drop, bottom),
         UILib::GOLD);
  // The holes are filled before the signal and the save, so listeners run when the break is
  // complete.
  grid_.settle();
  g->state_changed.emit();
  g->save_game();
}

void DeepMineScreen::_redraw() {
  if (auto* s = dynamic_cast<eng::Control*>(shaft_.get())) s->queue_redraw();
}

void DeepMineScreen::_float(const std::string& text, eng::Color color) {
  last_text_ = text;
  eng::Control* s = dynamic_cast<eng::Control*>(shaft_.get());
  eng::Vec2 at{size().x / 2 - 220, 200};
  // Subtracting this screen's global position turns the shaft's into local pixels; the text then
  // starts 40 px in from the shaft's left edge and 336 px down, half its height. Without a shaft
  // the fixed spot above is used.
  if (s) at = s->global_position() - global_position() + eng::Vec2{40, DeepMineGrid::HEIGHT / 2};
  UILib::float_text(this, at, text, color, 26);
}
