/*
 * Builds the capsule screen once, polls the machine level each frame and carries a roll across
 * many frames. A press goes to _roll, which lets Game charge and draw, keeps the ids in pending_
 * and starts the overlay through _cinematic. _process then watches the weak reveal handle and
 * calls _finish_roll when it has gone empty, and that lays out the cards and refreshes the odds.
 * The rolling flag ties these steps together: it blocks a second roll and tells _process that an
 * empty handle means an ended show and not an idle screen.
 */
#include "screens/GachaScreen.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/BoxContainer.h"
#include "engine/CenterContainer.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;
using eng::Vec2;

namespace {

constexpr const char* CAPSULE_ART = "assets/ui/capsule.svg";
// The rarity ladder, lowest first; the table shows it highest first.
constexpr const char* LADDER[] = {"E", "D", "C", "B", "A", "S", "SS"};
// Must equal the number of LADDER entries, since both loops over the ladder rely on it: too small
// would drop the top rarities, too large would read past the array.
constexpr int LADDER_N = 7;
const Color VERSION_ACCENT = Color::hex("c46bff");

// The format must take exactly one double. Output beyond 159 characters is cut, because snprintf
// keeps the last byte for the terminator.
std::string fmt(const char* f, double a) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a);
  return buf;
}

// A centred, word-wrapped outlined label.
eng::Label* line(eng::Node* parent, const std::string& text, int size, Color color = {1, 1, 1, 1}) {
  eng::Label* l = UILib::put(parent, UILib::outline_label(text, size, color));
  l->set_horizontal_alignment(eng::HAlign::Center);
  l->set_autowrap_mode(eng::AutowrapMode::Word);
  l->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  return l;
}

}  // namespace

// ===== Texts ==================================================================================

std::string GachaScreen::best_rarity(Game* game, const std::vector<std::string>& ids) {
  // Holds a ladder index, with -1 for no match so far. Cards of rarity "C", none and "S" give 2, 0
  // and 5, so the answer is "S"; a lone unknown code leaves -1 and the answer is empty.
  int best = -1;
  for (const auto& id : ids) {
    // The rarity is copied into a named string because the view below may point into it and needs
    // it alive for the whole comparison. Without a game each card has an empty rarity and so
    // counts as "E".
    const std::string r = game ? game->item_info(id).rarity : std::string();
    const std::string_view code = r.empty() ? std::string_view("E") : std::string_view(r);
    for (int k = 0; k < LADDER_N; ++k)
      if (code == LADDER[k]) best = std::max(best, k);
  }
  return best < 0 ? std::string() : std::string(LADDER[best]);
}

// The rate is a fraction, so 0.05 prints as 5.0%. The pulls to go are FIN_PITY minus the count,
// held at 0 so that a count past the limit never prints a negative number.
std::string GachaScreen::fin_line_text(double rate, int64_t pity) {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "CARD VERSION: %.1f%% per dish \u00b7 guaranteed every %d pulls (%lld to go)",
                rate * 100, Game::FIN_PITY,
                static_cast<long long>(std::max<int64_t>(0, Game::FIN_PITY - pity)));
  return buf;
}

// The target is simply the level plus one: level 3 reads "Machine Lv 3" and "to Lv 4". The
// progress part is left to UILib::pct_txt.
std::string GachaScreen::lvl_line_text(int64_t level, int64_t have, int64_t need) {
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "Machine Lv %lld  \u00b7  %s to Lv %lld  \u00b7  odds beat the pot!",
                static_cast<long long>(level),
                UILib::pct_txt(static_cast<double>(have), static_cast<double>(need)).c_str(),
                static_cast<long long>(level + 1));
  return buf;
}

std::vector<std::pair<std::string, double>> GachaScreen::shown_rates(
    const std::map<std::string, double>& rates) {
  std::vector<std::pair<std::string, double>> out;
  // Walking the ladder downwards sets the order, as the map itself would sort the codes
  // alphabetically. Rates of E 70, C 30 and B 0 give C 30 and then E 70. A code that is not on the
  // ladder is left out.
  for (int k = LADDER_N - 1; k >= 0; --k) {
    auto it = rates.find(LADDER[k]);
    const double pct = it == rates.end() ? 0.0 : it->second;
    if (pct > 0) out.emplace_back(LADDER[k], pct);
  }
  return out;
}

// ===== Building ===============================================================================

void GachaScreen::_build_body(eng::VBoxContainer* body) {
  Game* g = game();
  body->set_separation(12);
  // The cast of a missing child gives null, so a body without a title label is simply left as it
  // is.
  if (auto* title = dynamic_cast<eng::Label*>(body->find_child("Title")))
    title->set_font_color(UILib::GOLD);
  UILib::help_button(this, "CAPSULES",
                     {"Capsules cost gems and hold dishes.", "Doubles are never wasted - they are",
                      "the fuel for star-ups.", "Every pull also levels the machine.",
                      "Tap anywhere to skip the show."});

  auto* art = body->add<eng::TextureRect>("Capsule");
  art->set_texture(UILib::ui_tex(CAPSULE_ART));
  art->set_expand_mode(eng::ExpandMode::IgnoreSize);
  art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
  art->set_custom_minimum_size({0, 170});
  art->set_mouse_filter(eng::MouseFilter::Ignore);

  line(body, "Dishes AND tables! Tables add bumper slots.", 22);

  lvl_text = line(body, "", 22, UILib::GOLD);
  auto* bar = body->add<eng::ProgressBar>();
  bar->set_name("LvlBar");
  bar->set_custom_minimum_size({0, 14});
  bar->set_show_percentage(false);
  lvl_bar = bar;

  // The odds panel.
  auto* panel = body->add<eng::PanelContainer>("Odds");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 22, 5));
  auto* col = panel->add<eng::VBoxContainer>("Col");
  col->set_separation(10);
  line(col, "RARITY TABLE", 24, UILib::GOLD);
  auto* center = col->add<eng::CenterContainer>("RatesCenter");
  auto* grid = center->add<eng::GridContainer>();
  grid->set_name("Rates");
  grid->set_columns(4);
  grid->set_h_separation(18);
  grid->set_v_separation(8);
  rates_grid = grid;
  fin_line = line(col, "", 20);
  auto odds = UILib::put(col, UILib::big_button("CARD VERSION ODDS", VERSION_ACCENT, 24));
  odds->set_custom_minimum_size({0, 72});
  odds->pressed.connect([this] { _show_finish_table(); }, this);
  // Tested only while building, so an unlock during the visit shows when the screen is next built.
  if (g && g->ench_unlocked()) line(col, "Every pull: 50% chance of a pepper or salt shaker!", 20);
  // Has to follow the assignments of rates_grid and fin_line, because the refresh skips whatever
  // handle is still empty and the table or version line would stay blank until a roll ends.
  _refresh_rates();

  // The roll keys; their prices are read once, now.
  auto* keys = body->add<eng::HBoxContainer>("Keys");
  keys->set_separation(14);
  // Without a game both captions show a price of 0, and _roll does nothing on a press.
  const long long one = g ? static_cast<long long>(g->capsule_cost(1)) : 0;
  const long long ten = g ? static_cast<long long>(g->capsule_cost(10)) : 0;
  char t1[64], t10[64];
  std::snprintf(t1, sizeof t1, "Roll x1  (%lld)", one);
  std::snprintf(t10, sizeof t10, "Roll x10  (%lld \u00b7 10%% OFF!)", ten);
  auto* k1 = UILib::put(keys, UILib::big_button(t1, UILib::GOLD, 26, UILib::IC_GEM));
  auto* k10 = UILib::put(keys, UILib::big_button(t10, UILib::GOLD, 26, UILib::IC_GEM));
  k1->set_name("Roll1");
  k10->set_name("Roll10");
  for (auto* k : {k1, k10}) k->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  k1->pressed.connect([this] { _roll(1); }, this);
  k10->pressed.connect([this] { _roll(10); }, this);

  // The results.
  auto* scroll = body->add<eng::ScrollContainer>("Results");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* rc = scroll->add<eng::CenterContainer>("ResultsCenter");
  rc->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  auto* rg = rc->add<eng::GridContainer>();
  rg->set_name("Grid");
  rg->set_columns(3);
  rg->set_h_separation(10);
  rg->set_v_separation(10);
  results_grid = rg;

  set_process(true);
  // Fills the level line and bar at once, so they are not blank until the first frame.
  _process(0);
}

// Runs at build time and again after each laid-out roll, since pulls move the pity count and can
// raise the level. The old cells are dropped before the game is checked, so without a game the
// table ends up empty.
void GachaScreen::_refresh_rates() {
  eng::GridContainer* grid = rates_grid.get();
  if (!grid) return;
  for (auto& c : grid->children()) c->queue_free();
  Game* g = game();
  if (!g) return;
  // These rates are percentages already and are printed as they come, unlike finish_rate(), which
  // is a fraction and is multiplied by 100 for display.
  for (const auto& [code, pct] : shown_rates(g->gacha_rates())) {
    auto* cell = grid->add<eng::HBoxContainer>();
    cell->set_name("Rate" + code);
    cell->set_separation(6);
    auto* chip = cell->add<eng::PanelContainer>();
    chip->add_theme_stylebox_override("panel",
                                      UILib::chunky_style(UILib::_rarity_of(g, code).color, 10, 3));
    eng::Label* letter = UILib::put(chip, UILib::outline_label(code, 18, UILib::INK));
    letter->set_font_color(UILib::INK);
    letter->set_outline(0, UILib::INK);
    letter->set_meta("darktext", true);
    UILib::put(cell, UILib::outline_label(fmt("%.1f%%", pct), 20));
  }
  if (eng::Label* f = fin_line.get())
    f->set_text(fin_line_text(g->finish_rate(), g->gacha_fin_pity));
}

void GachaScreen::_show_finish_table() {
  Game* g = game();
  if (!g) return;
  std::vector<UILib::StatRow> rows;
  for (const auto& [fid, pct] : g->finish_odds("C")) {
    const auto& f = Game::FINISHES[fid];
    rows.push_back({f.name + "  -  " + f.eff, fmt("%.1f%%", pct)});
  }
  // The count of versions is the game's own, not a fixed number.
  char sub[256];
  std::snprintf(sub, sizeof sub,
                "Every dish has %d versions to collect. %.1f%% per dish \u00b7 always by the "
                "%dth pull. A version you already own is swapped for one you are missing.",
                static_cast<int>(Game::FINISH_ORDER.size()), g->finish_rate() * 100,
                Game::FIN_PITY);
  UILib::stat_popup(this, "CARD VERSIONS", sub, rows, VERSION_ACCENT);
}

// ===== Per frame ==============================================================================

void GachaScreen::_process(double) {
  // Level and progress are polled and not pushed, so the line and bar follow a roll without any
  // call from _roll.
  Game* g = game();
  if (g) {
    auto [have, need] = g->gacha_progress();
    if (eng::ProgressBar* bar = lvl_bar.get()) {
      bar->set_min(0);
      bar->set_max(static_cast<double>(std::max<int64_t>(need, 0)));
      bar->set_value(static_cast<double>(have));
    }
    if (eng::Label* l = lvl_text.get()) l->set_text(lvl_line_text(g->gacha_level(), have, need));
  }
  // The roll resumes once its reveal is gone: at its end, or freed early by the back button.
  if (rolling && !reveal.valid()) _finish_roll();
}

void GachaScreen::_exit_tree() {
  // The reveal only shows this screen's roll: it leaves with the screen (the roll stands).
  if (CapsuleReveal* r = reveal.get()) r->queue_free();
  TitledScreen::_exit_tree();
}

// ===== Rolling ================================================================================

void GachaScreen::_roll(int64_t n) {
  // A press during the reveal would otherwise charge again and overwrite the pending_ cards still
  // waiting to be laid out.
  if (rolling) return;
  Game* g = game();
  eng::GridContainer* grid = results_grid.get();
  if (!g || !grid) return;
  // Cleared before the price check, so a refusal replaces the earlier results just as a roll does.
  for (auto& c : grid->children()) c->queue_free();
  if (!g->can_afford_capsule(n)) {
    // A single column gives the message the full row; the paying path sets three again, which
    // matters after a refusal.
    grid->set_columns(1);
    eng::Label* l = line(grid, POOR_TEXT, 26);
    l->set_name("Poor");
    l->set_custom_minimum_size({600, 0});
    return;  // nothing charged, no sound
  }
  grid->set_columns(3);
  // Read before capsule_roll, which may raise the level; _finish_roll compares against this value
  // to decide on the level message.
  level_before_ = g->gacha_level();
  pending_ = g->capsule_roll(n);
  const std::map<std::string, std::string> fins = g->last_pull_finishes;
  // Raised before the reveal starts, so holds_new_fx() already answers true when the overlay
  // appears.
  rolling = true;
  _cinematic(pending_, fins, g->last_pull_pepper, g->last_pull_salt, best_rarity(g, pending_));
  if (!reveal.valid()) _finish_roll();  // no tree to show it in: lay out at once
}

CapsuleReveal* GachaScreen::_cinematic(const std::vector<std::string>& rolled,
                                       const std::map<std::string, std::string>& fins, int64_t pep,
                                       int64_t sal, const std::string& best_rar) {
  CapsuleReveal* r = CapsuleReveal::play(this, game(), {rolled, fins, pep, sal, best_rar});
  // This handle is what _process watches. Left empty, the next frame would lay out the cards while
  // the overlay was still running.
  reveal = r;
  return r;
}

void GachaScreen::_finish_roll() {
  // Both are reset before the early return below, so the roll keys work again whichever way this
  // method ends.
  rolling = false;
  reveal = nullptr;
  Game* g = game();
  eng::GridContainer* grid = results_grid.get();
  if (!g || !grid || is_queued_for_deletion()) return;
  // The loop works on its own list and the member is left empty for the next roll. An id that was
  // pulled twice gets two cards.
  const std::vector<std::string> ids = std::move(pending_);
  pending_.clear();
  // The tap callback holds a weak handle and not a raw pointer, so a tap that comes after the
  // screen is gone finds null and does nothing.
  eng::NodeRef self(this);
  for (const auto& id : ids) {
    auto card = UILib::make_card(
        id, g, true,
        [self](const std::string& cid) {
          if (auto* s = dynamic_cast<GachaScreen*>(self.get()))
            UILib::show_card_popup(s, s->game(), cid);
        },
        true);
    eng::VBoxContainer* c = UILib::put(grid, std::move(card));
    // The minimum size stands in for the size of a card that was only just added. Half of it is
    // the pivot, so a 200 x 260 card grows from (100, 130), its centre, and not from its corner.
    const Vec2 sz = c->get_combined_minimum_size();
    c->set_pivot_offset(sz * 0.5);
    c->set_scale({0.1, 0.1});
    tree()
        ->create_tween(c)
        ->tween_property(c, "scale", Vec2{1, 1}, 0.3)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
  }
  _refresh_rates();
  // Several levels gained in one roll give one message with the final level: from 3 to 5 it
  // announces level 5.
  if (g->gacha_level() > level_before_) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "MACHINE LEVEL %lld!  Better odds!",
                  static_cast<long long>(g->gacha_level()));
    UILib::float_text(this, {size().x / 2 - 260, size().y / 2}, buf, UILib::GOLD, 34);
  }
}
