// Main: the back request, the close request, the quit dialog and the notice that saving is off.
//
// The platform never ends the game on its own: the back request closes whatever lies on top of
// the window root (so every popup a screen or the toolkit puts there closes without code of its
// own), else returns to the Dinner, else asks "Leave Glimmy Pot?". The close request quits at
// once. Neither path saves here: quitting ends the runner's loop, whose `about_to_quit` makes
// Game write the state (Game also saves on the close request and on going to the background).
#include <algorithm>

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CanvasItem.h"
#include "engine/CenterContainer.h"
#include "engine/ColorRect.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/SceneTree.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "shell/Main.h"
#include "ui/UILib.h"

using eng::Color;

void Main::_handle_back() {
  eng::SceneTree* t = tree();
  if (!t || !t->root()) return;
  // 0. The intro's layers sit on Main, over everything: while it plays, back is swallowed (it
  //    would open a quit dialog hidden underneath, which the player then meets by surprise).
  if (intro_layers_up()) return;
  // 1. The newest control or overlay layer on the window root. Main and Game are passed over,
  //    and so is anything already on its way out (two presses in one frame close two popups).
  const auto& kids = t->root()->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    eng::Node* n = it->get();
    if (n == this || dynamic_cast<Game*>(n) || n->is_queued_for_deletion()) continue;
    if (dynamic_cast<eng::Control*>(n) || dynamic_cast<eng::CanvasLayer*>(n)) {
      n->queue_free();
      return;
    }
  }
  // 1b. A scan, then its dossier, is the shell's own overlay on Main: the dossier closes as its
  //     own tap would; the scan before it swallows the request.
  if (eng::CanvasLayer* vats = vats_layer_.get()) {
    if (vats->has_meta("dossier_up")) _vats_close();
    return;
  }
  // 2. A screen that handles the request itself.
  eng::Control* screen = current_screen();
  if (screen && Screen::node_has(screen, ScreenHook::OnBack) && Screen::of(screen)->on_back())
    return;
  // 3. Anywhere but the Dinner: back to it (show_screen may refuse while a minigame holds the
  //    lock; the minigame bar is the way out then).
  if (current_screen_name() != "battle") {
    show_screen("battle");
    return;
  }
  // 4. On the Dinner: ask.
  _confirm_quit();
}

eng::VBoxContainer* Main::_modal_box(const std::string& name, eng::Ref<eng::Control>& out) {
  eng::SceneTree* t = tree();
  if (!t || !t->root()) return nullptr;
  auto* dlg = t->root()->add<eng::Control>(name);
  dlg->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  dlg->set_mouse_filter(eng::MouseFilter::Stop);  // a tap outside the box does nothing
  dlg->set_z_index(POPUP_Z);
  out = dlg;

  auto* shade = dlg->add<eng::ColorRect>("Shade", Color{0, 0, 0, 0.55f});
  shade->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  shade->set_mouse_filter(eng::MouseFilter::Ignore);

  auto* center = dlg->add<eng::CenterContainer>("Center");
  center->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  center->set_mouse_filter(eng::MouseFilter::Ignore);

  auto* box = center->add<eng::PanelContainer>("Box");
  {
    auto style = UILib::chunky_style(UILib::BAR_WOOD, 22, 5);
    style->set_content_margin(eng::SIDE_LEFT, 40);
    style->set_content_margin(eng::SIDE_RIGHT, 40);
    style->set_content_margin(eng::SIDE_TOP, 34);
    style->set_content_margin(eng::SIDE_BOTTOM, 30);
    box->add_theme_stylebox_override("panel", style);
  }
  auto* col = box->add<eng::VBoxContainer>("Column");
  col->add_theme_constant_override("separation", 16);
  return col;
}

void Main::_confirm_quit() {
  // A second request while the dialog is up never stacks a second dialog: the first back press
  // closes it instead (it is the newest root child), so this only guards direct calls.
  if (quit_dialog_.get()) return;
  eng::VBoxContainer* col = _modal_box("QuitDialog", quit_dialog_);
  if (!col) return;
  eng::Control* dlg = quit_dialog_.get();

  auto* title = UILib::put(col, UILib::outline_label("Leave Glimmy Pot?", 30));
  title->set_name("Title");
  title->set_horizontal_alignment(eng::HAlign::Center);

  auto* row = col->add<eng::HBoxContainer>("Buttons");
  row->set_alignment(eng::BoxAlignment::Center);
  row->add_theme_constant_override("separation", 14);

  auto* keep = UILib::put(row, UILib::big_button("Keep playing", Color::hex("6fc46a"), 26));
  keep->set_name("KeepButton");
  keep->set_custom_minimum_size({280, 0});
  keep->pressed.connect(
      [this] {
        if (eng::Control* d = quit_dialog_.get()) d->queue_free();
      },
      dlg);
  auto* quit = UILib::put(row, UILib::big_button("Quit", Color::hex("d05a4a"), 26));
  quit->set_name("QuitButton");
  quit->set_custom_minimum_size({200, 0});
  quit->pressed.connect([this] { _quit_game(); }, dlg);
}

void Main::_show_save_notice() {
  Game* g = _game();
  // Shown once per problem, and only on the revealed game (never under the intro).
  if (!g || _booting || g->save_problem().empty() || g->save_problem() == save_notice_seen_) return;
  save_notice_seen_ = g->save_problem();
  if (eng::Control* old = save_notice_.get()) old->queue_free();
  eng::VBoxContainer* col = _modal_box("SaveNotice", save_notice_);
  if (!col) return;
  eng::Control* dlg = save_notice_.get();

  auto* title = UILib::put(col, UILib::outline_label("Progress is not being saved", 30));
  title->set_name("Title");
  title->set_horizontal_alignment(eng::HAlign::Center);
  auto* body = UILib::put(col, UILib::outline_label(g->save_problem(), 22));
  body->set_name("Body");
  body->set_autowrap_mode(eng::AutowrapMode::Word);
  body->set_horizontal_alignment(eng::HAlign::Center);
  body->set_custom_minimum_size({std::min(560.0, _vp().x - 140), 0});

  auto* ok = UILib::put(col, UILib::big_button("OK", Color::hex("6fc46a"), 26));
  ok->set_name("OkButton");
  ok->pressed.connect(
      [this] {
        if (eng::Control* d = save_notice_.get()) d->queue_free();
      },
      dlg);
}

void Main::_quit_game() {
  if (eng::SceneTree* t = tree()) t->quit(0);
}

void Main::_set_screen_for_tests(eng::Control* screen, const std::string& key) {
  current_screen_ = screen;
  current_screen_name_ = key;
}
