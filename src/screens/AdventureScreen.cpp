/*
 * Builds the run-selection screen once, on first entry to the tree, and turns its taps into calls
 * that open the "run" mode. The build reads the game's run fields to choose the info line and the
 * start keys, then fills a scroll container with the map. The first processed frame moves the
 * scroll to the checkpoint and switches processing off again. Both keys and the map's current node
 * go through `_start_run`, which checks entry before it touches the saved record.
 */
#include "screens/AdventureScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "screens/ModeMenu.h"
#include "screens/road/RoadGeometry.h"
#include "screens/road/RoadMap.h"
#include "screens/road/RoadNode.h"
#include "screens/road/RoadPreview.h"
#include "ui/UILib.h"

AdventureScreen::AdventureScreen(Game& g) : eng::Control("AdventureScreen"), g_(g) {}
AdventureScreen::~AdventureScreen() = default;

std::string AdventureScreen::info_text(const Game& g) {
  // Large enough for both lines: the longer has 49 bytes of fixed text, and two 64-bit numbers add
  // at most 40.
  char buf[128];
  if (g.run_active())
    std::snprintf(buf, sizeof buf, "Run in progress: level %lld   ·   Best: %lld",
                  static_cast<long long>(g.run_level()), static_cast<long long>(g.run_best));
  else
    std::snprintf(buf, sizeof buf, "Best run: level %lld   ·   Next run starts at level %lld",
                  static_cast<long long>(g.run_best), static_cast<long long>(g.run_cp));
  return buf;
}

// An empty `minigame_active` and "run" itself both pass on to the mode check; any other name
// refuses at once.
bool AdventureScreen::run_enterable(const Game& g) {
  if (!g.minigame_active.empty() && g.minigame_active != "run") return false;
  return g.mode_enterable("run");
}

// Null until `_build` has stored the handle, so callers test the result. The cast holds because
// `_build` puts nothing but a RoadMap in `map_`.
road::RoadMap* AdventureScreen::map() const {
  return static_cast<road::RoadMap*>(map_.get());
}
eng::ScrollContainer* AdventureScreen::scroll() const {
  return static_cast<eng::ScrollContainer*>(scroll_.get());
}
eng::Control* AdventureScreen::start_box() const {
  return static_cast<eng::Control*>(box_.get());
}

// A second entry finds "Column" and keeps the first build, so the info line and key captions stay
// as they were written then.
void AdventureScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  if (find_child("Column")) return;
  _build();
}

void AdventureScreen::_build() {
  Game* g = &g_;
  if (!g) return;
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  UILib::put(col, UILib::outline_label("Adventure Road", 40, UILib::GOLD))->set_name("Title");
  UILib::help_button(this, "RUNS",
                     {"LET'S GO starts a run: one board,", "flippers, level after level.",
                      "Reach each QUOTA, then pick 1 of 3.", "Every 10th level is a BOSS - beat it",
                      "and later runs can start after it!"});
  UILib::put(col, UILib::outline_label(info_text(*g), 22))->set_name("Info");
  UILib::put(col, UILib::outline_label("☠ Boss every 10 levels = CHECKPOINT", 20))
      ->set_name("BossLine");

  auto* sc = col->add<eng::ScrollContainer>("Scroll");
  sc->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(sc);
  scroll_ = eng::NodeRef(sc);
  auto* strip = col->add<eng::Control>("BoxStrip");
  strip->set_custom_minimum_size({0, STRIP_H});
  strip->set_mouse_filter(eng::MouseFilter::Ignore);

  // The map is as wide as the window when the screen is built.
  double vw = size().x;
  // The screen may not have been laid out yet, so the wider of itself and its parent counts: 0 and
  // 720 give 720.
  if (eng::Control* p = dynamic_cast<eng::Control*>(parent())) vw = std::max(vw, p->size().x);
  if (vw <= 0) vw = 720;
  auto m = std::make_unique<road::RoadMap>(*g, vw, cache_);
  road::RoadMap* rm = m.get();
  map_ = eng::NodeRef(rm);
  sc->add_child(std::move(m));
  if (road::LevelNode* cur = rm->node(rm->checkpoint())) {
    // Asks for the run state at the moment of the tap, unlike the start key, which fixes its
    // choice at build time.
    cur->on_tap = [this] { _start_run(!g_.run_active()); };
    cur->on_hold = [this, l = rm->checkpoint()] { _show_preview(l); };
  }
  // A provisional position; `_process` replaces it on its first call.
  sc->set_v_scroll(road::canvas_h(rm->count()));
  _lets_go_button(g->run_active());
  resized.connect([this] { _place_box(false); }, this);
  scroll_pending_ = true;
  set_process(true);
}

// The flag and processing are cleared before the null checks, so the jump is tried once per build.
void AdventureScreen::_process(double) {
  if (!scroll_pending_) return;
  scroll_pending_ = false;
  set_process(false);
  road::RoadMap* rm = map();
  eng::ScrollContainer* sc = scroll();
  if (!rm || !sc) return;
  eng::Control::flush_layout();
  // The checkpoint lands VIEW_LEAD below the view's top: y 1000 scrolls to 600, while y 250 would
  // give -150 and is held at 0.
  const double y = road::lvl_y(rm->checkpoint(), rm->count());
  sc->set_v_scroll(std::max(0.0, y - VIEW_LEAD));
}

void AdventureScreen::_lets_go_button(bool active) {
  Game* g = &g_;
  if (!g) return;
  // Added to the screen, not the column, so the column doesn't lay it out and `_place_box` must
  // position it.
  auto* box = add<eng::VBoxContainer>("StartBox");
  box->set_separation(6);
  box->set_custom_minimum_size({BOX_W, 0});
  box_ = eng::NodeRef(box);
  char buf[64];
  if (active)
    std::snprintf(buf, sizeof buf, "CONTINUE  (Lv %lld)", static_cast<long long>(g->run_level()));
  eng::Button* go = UILib::put(box, UILib::big_button(active ? buf : "LET'S GO!", GO_PINK, 32));
  go->set_name("Go");
  go->set_custom_minimum_size({BOX_W, 96});
  // `fresh` is captured with the caption, so a key reading CONTINUE never empties the record.
  go->pressed.connect([this, fresh = !active] { _start_run(fresh); }, this);
  auto pulse = tree()->create_tween(go);
  pulse->set_loops(0).set_trans(eng::Trans::Sine).set_ease(eng::Ease::InOut);
  // Re-centres the pivot from the current size before the scaling steps, so the key swells about
  // its middle. The handle guards against a key that has gone.
  pulse->tween_callback([ref = eng::NodeRef(go)] {
    if (auto* b = static_cast<eng::Control*>(ref.get())) b->set_pivot_offset(b->size() * 0.5);
  });
  pulse->tween_property(go, "scale", eng::Vec2{1.05, 1.05}, 0.6);
  pulse->tween_property(go, "scale", eng::Vec2{1, 1}, 0.6);
  if (active) {
    std::snprintf(buf, sizeof buf, "NEW RUN (from Lv %lld)", static_cast<long long>(g->run_cp));
    eng::Button* fresh = UILib::put(box, UILib::big_button(buf, UILib::BAR_WOOD_DK, 26));
    fresh->set_name("NewRun");
    fresh->set_custom_minimum_size({BOX_W, 54});
    fresh->pressed.connect([this] { _start_run(true); }, this);
  }
  // Comes last because the box's minimum height depends on whether the second key was added.
  _place_box(true);
}

void AdventureScreen::_place_box(bool built) {
  auto* box = start_box();
  if (!box) return;
  const eng::Vec2 ms = box->get_combined_minimum_size();
  box->set_size({BOX_W, ms.y});
  // When built its top stands BUILD_TOP px above the bottom; after a resize its foot stands
  // RESIZE_FOOT px above it.
  const double top = built ? size().y - BUILD_TOP : size().y - RESIZE_FOOT - ms.y;
  // With a 720 x 1200 screen and a box 100 high, x is 190; the top is 1030 when built and 1084
  // after a resize.
  box->set_position({(size().x - BOX_W) / 2, top});
}

void AdventureScreen::_start_run(bool fresh) {
  Game* g = &g_;
  if (!g) return;
  // Checked first: a switch the shell would refuse must not have dropped the saved run.
  if (!run_enterable(*g)) {
    ModeMenu::open("run");  // the shell says why
    return;
  }
  // The emptied record is saved before the mode opens; `run_cp` and `run_best` are left alone
  // here.
  if (fresh) {
    g->run_state = GameState::RunRecord{};
    g->save_game();
  }
  ModeMenu::open("run");
}

void AdventureScreen::_show_preview(int64_t level) {
  road::show_preview(this, g_, level);
}
