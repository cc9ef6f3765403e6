/*
 * Builds the cooking minigame's screen and turns presses into calls on cook_, which keeps the
 * timing rules. _start spends a daily try and begins the cook, _process drives it, _on_press has
 * each tap judged, and _end_cook settles the pay with the game. The stage and the bar read cook_
 * through pointers, so a change shows only after a redraw, which _refresh requests along with new
 * texts. Labels and buttons are looked up by node name, so the names given in _enter_tree must
 * match those used in _refresh_labels.
 */
#include "screens/MiniKitchenScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/MiniKitchenStage.h"
#include "ui/UILib.h"

namespace {
const eng::Color WARN = eng::Color::hex("f07850");
const eng::Color GOOD_GREEN = eng::Color::hex("8fe07a");
const char* IDLE_TITLE = "Mini Kitchen";

// An item without a name is shown by its id, so the texts never have an empty dish name.
std::string dish_name(Game* g, const std::string& id) {
  if (!g) return id;
  const auto& n = g->item_info(id).name;
  return n.empty() ? id : n;
}
}  // namespace

MiniKitchenScreen::MiniKitchenScreen(Game& g) : rng_(eng::global_rng().next_u64()), g_(g) {
  set_name("MiniKitchenScreen");
}

// The cast is there only because find_child is not const; nothing is modified. A missing node, or
// one of another type, comes back as null.
eng::Button* MiniKitchenScreen::button(const char* name) const {
  return dynamic_cast<eng::Button*>(const_cast<MiniKitchenScreen*>(this)->find_child(name, true));
}
eng::Label* MiniKitchenScreen::label(const char* name) const {
  return dynamic_cast<eng::Label*>(const_cast<MiniKitchenScreen*>(this)->find_child(name, true));
}

void MiniKitchenScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  UILib::wood_bg(this, 0.10);
  Game* g = &g_;
  // The last dish chosen comes back while it is still owned.
  if (g && !g->mk_last_dish.empty() && g->owned_count(g->mk_last_dish) > 0) dish_ = g->mk_last_dish;

  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(24, 12, -24, -12);
  col->set_separation(10);
  UILib::put(col, UILib::outline_label(IDLE_TITLE, 38, UILib::GOLD))->set_name("Title");
  auto hint = UILib::outline_label("", 20);
  hint->set_name("Hint");
  hint->set_autowrap_mode(eng::AutowrapMode::Word);
  UILib::put(col, std::move(hint));
  // The stage gets the addresses of cook_ and dish_, so a newly chosen dish needs only a redraw,
  // not a new stage.
  auto* stage = UILib::put(col, std::make_unique<MiniKitchenStage>(g_, &cook_, &dish_));
  stage->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  stage->on_press = [this] { _on_press(); };
  stage_ = eng::NodeRef(stage);
  bar_ = eng::NodeRef(UILib::put(col, std::make_unique<MiniKitchenBar>(&cook_)));
  auto score = UILib::outline_label("", 20);
  score->set_name("Score");
  UILib::put(col, std::move(score));
  eng::Button* pick = UILib::put(col, UILib::big_button("", eng::Color::hex("6b628f"), 24));
  pick->set_name("DishButton");
  pick->pressed.connect([this] { _open_picker(); }, this);
  eng::Button* start =
      UILib::put(col, UILib::big_button("START COOKING", eng::Color::hex("7ec96b"), 28));
  start->set_name("StartButton");
  start->pressed.connect([this] { _start(); }, this);
  eng::Button* back =
      UILib::put(col, UILib::big_button("Back to the Kitchen", eng::Color::hex("3d2a7a"), 22));
  back->set_name("BackButton");
  back->pressed.connect([this] { _back(); }, this);
  UILib::help_button(
      this, "MINI KITCHEN",
      {"Five steps, five taps.", "Land each tap in the GOLDEN zone.",
       "Perfect taps empower the dish", "with bonus power for minutes.", "Three cooks a day."});
  // Fills the texts left empty above. It has to come after all the nodes are added, since it finds
  // them by name.
  _refresh();
  set_process(true);
}

// The picker hangs from the tree's root and not from this screen, so it has to be freed
// explicitly.
void MiniKitchenScreen::_exit_tree() {
  // The picker goes with the screen; a cook under way is dropped unpaid, its try spent.
  if (eng::Node* p = picker_.get()) p->queue_free();
  Game* g = &g_;
  // Cleared only when the mark is this game's own, so that another minigame's mark survives.
  if (g && g->minigame_active == KEY) g->minigame_active.clear();
  eng::Control::_exit_tree();
}

void MiniKitchenScreen::_process(double delta) {
  if (!cook_.cooking()) {
    _refresh_labels();  // idle: the tries, the empowerment's countdown and START follow the clock
    return;
  }
  if (cook_.advance(delta)) {
    _end_cook();
    return;
  }
  if (!cook_.running()) return;  // the pause keeps the last frame
  // When a pause has just ended, advance has already started the next step, so its title and hint
  // appear through this call.
  _refresh();
}

void MiniKitchenScreen::_redraw() {
  if (auto* s = dynamic_cast<eng::Control*>(stage_.get())) s->queue_redraw();
  if (auto* b = dynamic_cast<eng::Control*>(bar_.get())) b->queue_redraw();
}

void MiniKitchenScreen::_refresh() {
  _refresh_labels();
  _redraw();
}

// Rewrites every text and key state from the cook and the game. It is kept apart from _redraw
// because idle frames need only the texts.
void MiniKitchenScreen::_refresh_labels() {
  Game* g = &g_;
  const bool cooking = cook_.cooking();
  eng::Label* title = label("Title");
  eng::Label* hint = label("Hint");
  if (cooking) {
    // step() is a valid index only while cooking; otherwise it is -1, so this lookup must stay
    // inside the branch.
    const auto& st = MiniKitchenCook::STEPS[static_cast<size_t>(cook_.step())];
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/5  %s", cook_.step() + 1, st.name);
    if (title) {
      title->set_text(buf);
      title->add_theme_color_override("font_color", st.color);
    }
    if (hint) hint->set_text(st.hint);
  } else {
    if (title) {
      title->set_text(IDLE_TITLE);
      title->add_theme_color_override("font_color", UILib::GOLD);
    }
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "Five steps, five taps. Land them in the golden zone!\nCooks left today: %d/%d",
                  g ? g->arcade_left(KEY) : 0, Game::arcade_tries(KEY));
    if (hint) hint->set_text(buf);
  }
  if (eng::Label* s = label("Score")) {
    std::string text;
    if (cooking) {
      text = cook_.score_text();
    } else if (g && !dish_.empty() && g->fresh_pct(dish_) > 0) {
      // Seconds are padded but minutes are not: 125 s left reads 2:05.
      const int64_t left = g->fresh_left(dish_);
      char buf[160];
      std::snprintf(buf, sizeof buf, "%s is empowered: +%d%% for %lld:%02lld",
                    dish_name(g, dish_).c_str(), g->fresh_pct(dish_),
                    static_cast<long long>(left / 60), static_cast<long long>(left % 60));
      text = buf;
    }
    s->set_text(text);
  }
  if (eng::Button* d = button("DishButton")) {
    d->set_text(dish_.empty() ? "Dish: \xE2\x80\x94 pick one" : "Dish: " + dish_name(g, dish_));
    d->set_disabled(cooking);
  }
  if (eng::Button* st = button("StartButton")) {
    // The caption depends on the tries alone, while the key is also disabled during a cook.
    const bool none_left = !g || g->arcade_left(KEY) <= 0;
    st->set_text(none_left ? "COME BACK TOMORROW" : "START COOKING");
    st->set_disabled(cooking || none_left);
  }
}

// A try is spent only after the dish and the remaining tries have been checked, so a refused start
// costs nothing.
void MiniKitchenScreen::_start() {
  Game* g = &g_;
  if (!g || cook_.running()) return;
  if (dish_.empty() || g->owned_count(dish_) <= 0) {
    // Roughly centres the text. Widths under 400 count as 400, which keeps x at 70 or more; a
    // width of 720 gives 230.
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 130, 160}, "Pick a dish first!", WARN);
    return;
  }
  if (g->arcade_left(KEY) <= 0) {
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 150, 160}, "No cooks left today!",
                      WARN);
    return;
  }
  if (!g->arcade_use(KEY)) return;
  // Marks this minigame as active until _end_cook or _exit_tree clears it.
  g->minigame_active = KEY;
  cook_.begin();
  _refresh();
}

void MiniKitchenScreen::_on_press() {
  // Left unset on purpose: tap fills it only when it answers true, and it is not read otherwise.
  MiniKitchenCook::Verdict v;
  if (!cook_.tap(&v)) return;  // not running: the second press of one tap lands here
  Game* g = &g_;
  // The colour of a miss, replaced below for the two better verdicts.
  eng::Color c = WARN;
  if (v == MiniKitchenCook::Verdict::Perfect) {
    c = UILib::GOLD;
    if (g) g->sfx("tasty", -4.0, 1.15);
  } else if (v == MiniKitchenCook::Verdict::Good) {
    c = GOOD_GREEN;
    if (g) g->sfx("click", -4.0, 1.1);
  } else if (g) {
    g->sfx("click", -8.0, 0.7);
  }
  if (auto* bar = dynamic_cast<MiniKitchenBar*>(bar_.get())) {
    // Moves the marker's place from the bar's coordinates into this screen's, because the sparkles
    // become effects of the screen.
    const eng::Vec2 at =
        bar->get_global_rect().position + bar->marker_pos() - get_global_rect().position;
    for (int k = 0; k < (v == MiniKitchenCook::Verdict::Perfect ? 10 : 4); ++k)
      UILib::spawn_sparkle(this, at, c);
  }
  if (auto* st = dynamic_cast<eng::Control*>(stage_.get())) {
    const eng::Vec2 at = st->get_global_rect().position - get_global_rect().position;
    UILib::float_text(this, {at.x + st->size().x / 2 - 80, at.y + 40},
                      MiniKitchenCook::verdict_text(v), c, 34);
  }
  // Needed here because the marker has just stopped: during the pause _process returns before its
  // own refresh, so the new verdict would stay off the score line until the next step.
  _refresh();
}

// Ends the cook early with the verdicts so far; steps not played simply add nothing. Stopping
// after a single PERFECT pays 6 %, 225 s and 100 gold.
void MiniKitchenScreen::_skip_run() {
  if (!cook_.cooking()) return;
  _end_cook();
}

void MiniKitchenScreen::_end_cook() {
  Game* g = &g_;
  const int perfects = cook_.perfects(), goods = cook_.goods();
  // finish also marks the cook as over, and both callers require one under way, so the same cook
  // is not paid twice.
  const MiniKitchenCook::Payout pay = cook_.finish();
  if (g && g->minigame_active == KEY) g->minigame_active.clear();
  if (!g) return;
  if (!pay.paid()) {
    // A cook without a hit is still reported to the game, with zero power, time and gold.
    g->kitchen_settle(dish_, 0, 0, 0);
    UILib::show_rewards(
        this, "OH NO...",
        {"Burnt it! No bonus this time.", "Tap while the marker is in the GOLDEN zone."}, WARN);
  } else {
    std::vector<std::string> lines;
    if (pay.flawless) lines.push_back("FLAWLESS COOK! +10% bonus");
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s is EMPOWERED: +%lld%% power", dish_name(g, dish_).c_str(),
                  static_cast<long long>(pay.pct));
    lines.push_back(buf);
    // A flawless cook's 525 s reads "8 min 45 s".
    std::snprintf(buf, sizeof buf, "Lasts %lld min %02lld s", static_cast<long long>(pay.secs / 60),
                  static_cast<long long>(pay.secs % 60));
    lines.push_back(buf);
    std::snprintf(buf, sizeof buf, "%d perfect \xC2\xB7 %d good", perfects, goods);
    lines.push_back(buf);
    lines.push_back("+" + std::to_string(pay.gold) + " gold");
    // Comes before the final _refresh, which asks the game for the dish's current bonus.
    g->kitchen_settle(dish_, pay.pct, pay.secs, pay.gold);
    UILib::show_rewards(this, "SERVED!", lines, UILib::GOLD);
  }
  _refresh();
}

void MiniKitchenScreen::_back() {
  if (cook_.running()) return;
  if (ShellApi* shell = ShellApi::find()) shell->show_screen("kitchen");
}

// Lists the owned dishes with a count above zero, the same count test that _start applies to the
// chosen dish.
std::vector<std::string> MiniKitchenScreen::_offer() const {
  std::vector<std::string> out;
  Game* g = &g_;
  if (!g) return out;
  for (const auto& [id, n] : g->owned)  // a sorted map: ids in text order
    if (g->is_dish(id) && g->owned_count(id) > 0) out.push_back(id);
  return out;
}

void MiniKitchenScreen::_choose(const std::string& id) {
  Game* g = &g_;
  // Refused during a cook because _end_cook settles on whatever dish_ holds then; a change midway
  // would move the bonus to another dish.
  if (!g || cook_.cooking()) return;
  dish_ = id;
  // Remembered and saved at once, so _enter_tree can bring the choice back on a later visit.
  g->mk_last_dish = id;
  g->save_game();
  _refresh();
}

void MiniKitchenScreen::_open_picker() {
  Game* g = &g_;
  if (!g || !tree() || cook_.cooking()) return;
  const std::vector<std::string> offer = _offer();
  if (offer.empty()) {
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 200, 160},
                      "Cook a dish in the Pot first!", WARN);
    return;
  }
  // A picker still open is replaced, so picker_ always refers to the newest one.
  if (eng::Node* old = picker_.get()) old->queue_free();
  auto* layer = tree()->root()->add<eng::CanvasLayer>(88, "MKPicker");
  picker_ = eng::NodeRef(layer);
  auto* bg = layer->add<eng::ColorRect>("PickerBg", eng::Color{0.055f, 0.045f, 0.10f, 0.97f});
  bg->set_size(tree()->canvas_size());
  // The full-size background stops the pointer, so presses cannot reach the screen beneath.
  bg->set_mouse_filter(eng::MouseFilter::Stop);
  // Holds a handle and not a raw pointer. Each key gets its own copy, and a press after the layer
  // is gone does nothing.
  auto close = [lref = eng::NodeRef(layer)] {
    if (auto* l = lref.get()) l->queue_free();
  };
  auto* col = bg->add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(30, 200, -30, -160);
  col->set_separation(12);
  UILib::put(col, UILib::outline_label("Which dish are we cooking?", 32, UILib::GOLD));
  auto* grid = UILib::scroll_grid(col, 3);
  // The layer lives outside this screen's subtree, so the tiles hold a checked reference to the
  // screen and not a bare this.
  eng::Ref<MiniKitchenScreen> self(this);
  for (const std::string& id : offer) {
    auto* tile = grid->add<eng::Button>("Pick_" + id);
    const auto& rar = Game::RARITIES[g->item_info(id).rarity];
    // A rarity missing from the table falls back to a neutral colour.
    const eng::Color rc = rar.found() ? rar.color : eng::Color::hex("9a8fd0");
    // One style for all four states keeps the tile's look the same when hovered, pressed or
    // focused.
    for (const char* st : {"normal", "hover", "pressed", "focus"})
      tile->add_theme_stylebox_override(st, UILib::chunky_style(rc, 14, 4));
    tile->set_meta("flat", true);
    tile->set_custom_minimum_size({0, 150});
    tile->set_h_size_flags(eng::SIZE_EXPAND_FILL);
    tile->pressed.connect(
        [self, close, id] {
          // Closing only queues the layer for deletion, so the captured id is still valid on the
          // next line.
          close();
          if (MiniKitchenScreen* s = self.get()) s->_choose(id);
        },
        layer);
    auto* in = tile->add<eng::VBoxContainer>("Inner");
    in->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
    // The column, picture and labels ignore the pointer so that a press anywhere on the tile
    // reaches the button.
    in->set_mouse_filter(eng::MouseFilter::Ignore);
    in->set_alignment(eng::BoxAlignment::Center);
    auto* art = in->add<eng::TextureRect>("Art");
    art->set_texture(g->art_tex(id));
    art->set_expand_mode(eng::ExpandMode::IgnoreSize);
    art->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
    art->set_custom_minimum_size({0, 74});
    art->set_mouse_filter(eng::MouseFilter::Ignore);
    auto name = UILib::outline_label(dish_name(g, id), 18);
    name->set_mouse_filter(eng::MouseFilter::Ignore);
    UILib::put(in, std::move(name));
    // The badge appears only on dishes whose bonus is above zero now.
    if (const int pct = g->fresh_pct(id); pct > 0) {
      auto f = UILib::outline_label("+" + std::to_string(pct) + "% fresh!", 16, UILib::GOLD);
      f->set_mouse_filter(eng::MouseFilter::Ignore);
      UILib::put(in, std::move(f));
    }
  }
  eng::Button* cancel = UILib::put(col, UILib::big_button("Cancel", eng::Color::hex("3d2a7a"), 22));
  cancel->set_name("CancelPicker");
  cancel->pressed.connect([close] { close(); }, layer);
}
