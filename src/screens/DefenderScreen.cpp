/*
 * Drives the field frame by frame and turns its events into payments and floating texts.
 * _process() lays out the pads when the arena's size changes, refreshes the status and start
 * button, then hands the result of step() to _apply(), which passes the end of a run to
 * _end_run(). Pads are buttons inside the arena; pressing one opens a picker on the tree's root,
 * and the choice comes back through _choose(). The game's minigame_active holds KEY from _start()
 * until the run ends or the screen leaves the tree.
 */
#include "screens/DefenderScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/ColorRect.h"
#include "engine/GridContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/ResourceLoader.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/TextureRect.h"
#include "game/Game.h"
#include "screens/DefenderArena.h"
#include "ui/UILib.h"

namespace {
const eng::Color WARN = eng::Color::hex("f07850");
const eng::Color PAD_WOOD = eng::Color::hex("a9744b");
const eng::Color PAD_EMPTY = eng::Color::hex("3a3355");

std::vector<std::string> class_ids() {
  std::vector<std::string> out;
  for (const auto& row : Game::CLASSES) out.push_back(row.id);
  return out;
}

// The field's dish lookup, read from `g`.
DefenderField::DishLookup stats_of(Game& g) {
  // Captures the game by reference, so a landing pellet uses the dish's figures of that moment,
  // and the game must outlive the field.
  return [&g](const std::string& id) -> DefenderField::DishStats {
    return {g.power_of(id), g.class_of(id), g.item_info(id).elem};
  };
}
}  // namespace

// The field keeps the address of rng_, so the two have to stay together in this screen.
DefenderScreen::DefenderScreen(Game& g)
    : rng_(eng::global_rng().next_u64()),
      field_(rng_, stats_of(g), Game::CUSTOMERS, class_ids()),
      g_(g) {
  set_name("DefenderScreen");
  field_.match_mult = Game::CLASS_MATCH_MULT;
}

eng::Control* DefenderScreen::arena() const {
  return dynamic_cast<eng::Control*>(arena_.get());
}
eng::Button* DefenderScreen::start_button() const {
  return dynamic_cast<eng::Button*>(start_.get());
}

// Caches a missing picture as null too, so its path is looked up once and not again on each paint.
// An empty path is not cached. The arena draws a face 52 px wide, half the 104 asked for here.
eng::TextureRef DefenderScreen::_face(const std::string& path) {
  if (path.empty()) return nullptr;
  auto it = faces_.find(path);
  if (it != faces_.end()) return it->second;
  eng::TextureRef t = eng::resource_exists(path) ? eng::load_texture(path, 104, 104) : nullptr;
  faces_[path] = t;
  return t;
}

// Builds the column but no pads: those need the arena's real size and are made by the first
// _relayout() that finds one.
void DefenderScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_offsets(24, 12, -24, -12);
  col->set_separation(8);
  UILib::put(col, UILib::outline_label("Dish Defender", 38, UILib::GOLD))->set_name("Title");
  auto st = UILib::outline_label(status_text(), 18);
  st->set_name("Status");
  st->set_autowrap_mode(eng::AutowrapMode::Word);
  status_ = eng::NodeRef(UILib::put(col, std::move(st)));
  auto* a = UILib::put(col, std::make_unique<DefenderArena>(g_, this));
  a->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  arena_ = eng::NodeRef(a);
  eng::Button* start =
      UILib::put(col, UILib::big_button("START DEFENSE  (free \xC2\xB7 1/day)",
                                        eng::Color::hex("7ec96b"), 24, "assets/ui/ic_ball.svg"));
  start->set_name("StartButton");
  start->pressed.connect([this] { _start(); }, this);
  start_ = eng::NodeRef(start);
  UILib::ff_button(this);
  UILib::help_button(this, "DEFENDER",
                     {"Tap a pad, choose a dish - it feeds", "everyone in reach automatically.",
                      "A matched craving feeds DOUBLE.", "One dish per pad. Free run once a day."});
  set_process(true);
}

void DefenderScreen::_exit_tree() {
  // A run left open is dropped without its end; the picker goes with the screen.
  if (eng::Node* p = picker_.get()) p->queue_free();
  Game* g = &g_;
  // Cleared only while it still names this game, so another minigame's mark is left alone.
  if (field_.running() && g && g->minigame_active == KEY) g->minigame_active.clear();
  eng::Control::_exit_tree();
}

std::string DefenderScreen::status_text() const {
  Game* g = &g_;
  if (!g) return "";
  char buf[160];
  // The running case comes first because the day's try is spent at the start, so the tries left
  // say nothing about an open run.
  if (field_.running())
    std::snprintf(buf, sizeof buf, "Wave %d \xC2\xB7 Lives %d \xC2\xB7 Fed %d", field_.wave(),
                  field_.lives(), field_.fed());
  else if (g->arcade_left(KEY) > 0)
    std::snprintf(buf, sizeof buf,
                  "Tries today: %d/1 \xC2\xB7 pads feed everyone - matched cravings feed DOUBLE!",
                  g->arcade_left(KEY));
  else
    std::snprintf(buf, sizeof buf, "Defended today! Next run in %s",
                  Game::fmt_cooldown(static_cast<double>(g->arcade_cooldown_left(KEY))).c_str());
  return buf;
}

// Fits the field and its pad buttons to the arena. Below 80 px it leaves before laid_size_ is
// written, so _process() keeps trying in later frames.
void DefenderScreen::_relayout() {
  eng::Control* a = arena();
  if (!a) return;
  const eng::Vec2 sz = a->size();
  if (sz.x < 80 || sz.y < 80) return;
  field_.set_size(sz);
  // Buttons are made once, with the first usable size; later calls only move and resize them. As
  // children of the arena they share its coordinates with slot_pos().
  if (!pads_[0].valid()) {
    for (int i = 0; i < DefenderField::PADS; ++i) {
      auto* b = a->add<eng::Button>("Pad" + std::to_string(i + 1));
      b->set_meta("flat", true);
      b->set_expand_icon(true);
      b->set_icon_alignment(eng::HAlign::Center);
      b->set_vertical_icon_alignment(eng::VAlign::Center);
      b->pressed.connect([this, i] { _pick_dish(i); }, this);
      pads_[static_cast<size_t>(i)] = eng::NodeRef(b);
      _paint_slot(i);
    }
  }
  const double w = field_.pad_size();
  for (int i = 0; i < DefenderField::PADS; ++i)
    if (auto* b = dynamic_cast<eng::Button*>(pads_[static_cast<size_t>(i)].get())) {
      const eng::Vec2 c = field_.slot_pos(i);
      // slot_pos() answers the centre and a button is placed by its corner, hence the half side
      // taken off.
      b->set_position({c.x - w / 2, c.y - w / 2});
      b->set_size({w, w});
    }
  laid_size_ = sz;
}

// Shows what the field holds for pad i, so it has to run after set_dish(). A pad carries either
// the dish's picture or a plus sign.
void DefenderScreen::_paint_slot(int i) {
  auto* b = dynamic_cast<eng::Button*>(pads_[static_cast<size_t>(i)].get());
  if (!b) return;
  const std::string& id = field_.dish(i);
  auto face = UILib::chunky_style(id.empty() ? PAD_EMPTY : PAD_WOOD, 64, 4);
  // One face for all states, so hovering or pressing does not change the pad's look.
  for (const char* s : {"normal", "hover", "pressed", "focus", "disabled"})
    b->add_theme_stylebox_override(s, face);
  Game* g = &g_;
  b->set_icon(!id.empty() && g ? g->art_tex(id) : nullptr);
  b->set_text(id.empty() ? "+" : "");
  b->add_theme_font_size_override("font_size", 34);
  b->add_theme_color_override("font_color", eng::Color::hex("9a8fd0"));
}

void DefenderScreen::_process(double delta) {
  ++frames_;
  // Skips the first frame; after that a mismatch with the last laid-out size covers both the first
  // layout and later resizes.
  if (eng::Control* a = arena(); a && frames_ >= 2 && a->size() != laid_size_) _relayout();
  if (auto* s = dynamic_cast<eng::Label*>(status_.get())) s->set_text(status_text());
  Game* g = &g_;
  if (eng::Button* b = start_button())
    b->set_disabled(field_.running() || !g || g->arcade_left(KEY) <= 0);
  // Runs after the status text was set, so a wave or life that changes in this step shows in the
  // label one frame later.
  if (field_.running()) _apply(field_.step(delta));
  if (eng::Control* a = arena()) a->queue_redraw();
}

// Answers in the order of the DISHES table, which is also the order of the picker's keys.
std::vector<std::string> DefenderScreen::_owned_dishes(const Game* g) {
  std::vector<std::string> out;
  if (!g) return out;
  for (const auto& row : Game::DISHES)
    if (g->owned_count(row.id) > 0) out.push_back(row.id);
  return out;
}

// Shows the power as thrown, before crave and crit: a dish of power 10 reads PWR 35. A dish
// without a name shows its id, and a resting one is marked but still offered.
std::string DefenderScreen::pick_label(const Game* g, const std::string& id) {
  if (!g) return id;
  const auto& info = g->item_info(id);
  const std::string name = info.name.empty() ? id : info.name;
  char buf[128];
  std::snprintf(buf, sizeof buf, "%s\nPWR %d%s", name.c_str(),
                DefenderField::base_power(g->power_of(id)),
                g->dish_standby(id) != 0 ? " \xC2\xB7 resting" : "");
  return buf;
}

// Both choosing and clearing come through here; an empty id clears the pad. The field changes
// first because the repaint reads from it.
void DefenderScreen::_choose(int i, const std::string& id) {
  field_.set_dish(i, id);
  _paint_slot(i);
}

// Opens the picker for one pad. With nothing to offer it shows a text and leaves an already open
// picker as it is.
void DefenderScreen::_pick_dish(int i) {
  if (i < 0 || i >= DefenderField::PADS || !tree()) return;
  const std::vector<std::string> choice = field_.choice_for(i, _owned_dishes(&g_));
  if (choice.empty()) {
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 150, 160}, "No dishes owned yet!",
                      WARN);
    return;
  }
  // The old picker goes first, so a second press replaces it instead of stacking another on top.
  if (eng::Node* old = picker_.get()) old->queue_free();
  // The layer hangs on the tree's root and not on this screen, which is why _exit_tree() has to
  // free it.
  auto* layer = tree()->root()->add<eng::CanvasLayer>(88, "DefenderPicker");
  picker_ = eng::NodeRef(layer);
  const eng::Vec2 vp = tree()->canvas_size();
  auto* dim = layer->add<eng::ColorRect>("Dim", eng::Color{0, 0, 0, 0.72f});
  dim->set_size(vp);
  // Covers the whole canvas and stops the pointer, so pads and start button underneath do not
  // react while the picker is open.
  dim->set_mouse_filter(eng::MouseFilter::Stop);
  // Holds a node reference instead of a bare pointer, so calling it after the layer has gone does
  // nothing.
  auto close = [lref = eng::NodeRef(layer)] {
    if (auto* l = lref.get()) l->queue_free();
  };
  auto* panel = dim->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(PAD_EMPTY, 22, 5));
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(10);
  UILib::put(col, UILib::outline_label("Choose a Dish  \xC2\xB7  Pad " + std::to_string(i + 1), 28,
                                       UILib::GOLD));
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  // Four keys of 146 and three gaps of 10 need 614 px, which fits the width of 650.
  scroll->set_custom_minimum_size({650, 520});
  UILib::style_scroll(scroll);
  auto* grid = scroll->add<eng::GridContainer>("Grid");
  grid->set_columns(4);
  grid->set_h_separation(10);
  grid->set_v_separation(10);
  Game* g = &g_;
  // The picker lives outside the screen, so its keys look the screen up through this reference
  // when pressed and do nothing further if it is gone.
  eng::Ref<DefenderScreen> self(this);
  for (const std::string& id : choice) {
    auto* cell = grid->add<eng::VBoxContainer>("Cell");
    auto* key = cell->add<eng::Button>("Pick_" + id);
    key->set_custom_minimum_size({146, 112});
    key->set_meta("flat", true);
    key->set_expand_icon(true);
    key->set_icon_alignment(eng::HAlign::Center);
    key->set_vertical_icon_alignment(eng::VAlign::Center);
    key->set_icon(g ? g->art_tex(id) : nullptr);
    // The dish already on this pad stands out in gold; the others take their element's colour,
    // darkened.
    const eng::Color face = id == field_.dish(i)
                                ? UILib::darkened(UILib::GOLD, 0.15)
                                : UILib::darkened(DefenderArena::elem_colour(g_, id), 0.30);
    for (const char* s : {"normal", "hover", "pressed", "focus"})
      key->add_theme_stylebox_override(s, UILib::chunky_style(face, 14, 4));
    key->pressed.connect(
        [self, close, i, id] {
          close();
          if (DefenderScreen* s = self.get()) s->_choose(i, id);
        },
        layer);
    auto l = UILib::outline_label(pick_label(&g_, id), 15);
    l->set_custom_minimum_size({146, 0});
    l->set_autowrap_mode(eng::AutowrapMode::Word);
    UILib::put(cell, std::move(l));
  }
  eng::Button* clear = UILib::put(col, UILib::big_button("Clear this pad", WARN, 22));
  clear->set_name("ClearPad");
  clear->pressed.connect(
      [self, close, i] {
        close();
        if (DefenderScreen* s = self.get()) s->_choose(i, "");
      },
      layer);
  eng::Button* shut = UILib::put(col, UILib::big_button("Close", eng::Color::hex("6b628f"), 22));
  shut->set_name("ClosePicker");
  shut->pressed.connect([close] { close(); }, layer);
  // Measured after the whole content is in, since centring depends on the final minimum size.
  const eng::Vec2 ps = panel->get_combined_minimum_size();
  panel->set_position({(vp.x - ps.x) / 2, (vp.y - ps.y) / 2});
}

// Refusals are ordered so that a start with no armed pad returns before arcade_use(), and the
// day's try is not spent on it.
void DefenderScreen::_start() {
  Game* g = &g_;
  if (!g || field_.running()) return;
  if (!field_.any_armed()) {
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 170, 160},
                      "Arm at least one pad first!", WARN);
    return;
  }
  if (!g->arcade_use(KEY)) {
    UILib::float_text(this, {std::max(size().x, 400.0) / 2 - 230, 160},
                      "Defense done for today! Next in " +
                          Game::fmt_cooldown(static_cast<double>(g->arcade_cooldown_left(KEY))),
                      WARN);
    return;
  }
  // Set only once the try has been granted, so a refused start leaves no mark behind.
  g->minigame_active = KEY;
  // Guests enter at the middle of the field's width, so the size is refreshed before the run. An
  // arena still narrower than 80 px leaves the field with its earlier size.
  if (eng::Control* a = arena(); a && a->size().x >= 80) field_.set_size(a->size());
  field_.start();
  // Switched off at once instead of waiting for the next _process().
  if (eng::Button* b = start_button()) b->set_disabled(true);
}

// Handles the events in the order the field produced them; RunOver, when present, is the last of a
// step. Payments do not depend on the arena being there, only the texts do.
void DefenderScreen::_apply(const std::vector<DefenderField::Event>& events) {
  Game* g = &g_;
  eng::Control* a = arena();
  using K = DefenderField::EventKind;
  for (const auto& e : events) {
    // Moves the text up and left of the guest: an event at (300, 400) is shown from (250, 340).
    const eng::Vec2 at{e.pos.x - 50, e.pos.y - 60};
    switch (e.kind) {
      case K::WaveStart:
        if (a)
          UILib::float_text(a, {e.pos.x - 80, e.pos.y}, "WAVE " + std::to_string(e.wave) + "!",
                            UILib::GOLD, 34);
        break;
      case K::Craved:
        if (a) UILib::float_text(a, at, "CRAVED!", eng::Color::hex("ff7ad9"), 22);
        break;
      case K::Crit:
        // One pellet can be both craved and a crit at the same spot, so this text sits 26 px
        // higher to keep the two apart.
        if (a) UILib::float_text(a, {at.x, at.y - 26}, "CRIT!", WARN, 22);
        break;
      case K::Fed:
        if (g) g->earn_coins(e.gold);
        if (a) UILib::float_text(a, at, "HAPPY!", UILib::GOLD, 24);
        break;
      case K::Escaped:
        if (a) UILib::float_text(a, {e.pos.x - 120, e.pos.y}, "Customer escaped!", WARN, 24);
        break;
      case K::WaveCleared:
        if (g) {
          g->earn_coins(e.gold);
          // Materials come with every third wave only; the other waves skip the grant.
          if (e.materials > 0) g->grant(Bundle{.materials = e.materials}, Persist::Dirty);
          g->state_changed.emit();
        }
        break;
      case K::RunOver:
        _end_run(e);
        break;
    }
  }
}

// Pays and reports a finished run. The field has already stopped itself, so only the tries left
// decide whether the start button comes back on.
void DefenderScreen::_end_run(const DefenderField::Event& e) {
  Game* g = &g_;
  if (!g) return;
  if (g->minigame_active == KEY) g->minigame_active.clear();
  if (eng::Button* b = start_button()) b->set_disabled(g->arcade_left(KEY) <= 0);
  g->earn_coins(e.gold);
  // Essence is a third of the wave rounded down, so a run that ends in wave 1 or 2 grants none.
  if (e.essence > 0) g->grant(Bundle{.essence = e.essence}, Persist::Dirty);
  char l3[96];
  std::snprintf(l3, sizeof l3, "+%lld bonus gold \xC2\xB7 +%lld essence",
                static_cast<long long>(e.gold), static_cast<long long>(e.essence));
  // The fed count is still that of the finished run, because the field resets it at the next
  // start.
  std::vector<std::string> lines{"Reached wave " + std::to_string(e.wave),
                                 "Fed " + std::to_string(field_.fed()) + " customers", l3};
  // Rolled before the signal and the save below, so that both come after everything the run pays.
  // An empty answer adds no line.
  const std::string drop = g->bonus_drop();
  if (!drop.empty()) lines.push_back("BONUS: +1 " + drop + "!");
  g->state_changed.emit();
  g->save_game();
  UILib::show_rewards(this, "DEFENSE OVER!", lines, UILib::GOLD);
}
