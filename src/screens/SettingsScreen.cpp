/*
 * Builds the settings page as one scrolling column and puts two presses between the player and a
 * wipe. The Reset key opens a dialog on the window root, and only its Yes key reaches the static
 * wipe, which queues the work on the scene tree instead of running it inside the press. The
 * dialog's handlers hold the Game's address and node handles, not this screen, because the dialog
 * lives outside the screen's own nodes.
 */
#include "screens/SettingsScreen.h"

#include "engine/BoxContainer.h"
#include "engine/Button.h"
#include "engine/CenterContainer.h"
#include "engine/Label.h"
#include "engine/PanelContainer.h"
#include "engine/Platform.h"
#include "engine/SceneTree.h"
#include "engine/ScrollContainer.h"
#include "engine/StyleBoxFlat.h"
#include "game/Game.h"
#include "ui/RootOverlay.h"
#include "ui/UILib.h"

using eng::Color;

namespace {
// Shared by the Reset key and the dialog's Yes key, the two presses that lead to a wipe; Cancel
// gets the muted GREY_VIOLET.
const Color RESET_RED = Color::hex("d94a4a");
const Color DARK_RED = Color::hex("5a1e28");
const Color GREY_VIOLET = Color::hex("6b628f");
const Color DISCORD = Color::hex("5865f2");
}  // namespace

SettingsScreen::SettingsScreen(Game& g) : eng::Control("SettingsScreen"), g_(g) {}

std::string SettingsScreen::credits_text() {
  // The pieces join into one string, so each line break needs its own \n; a bare "\n" piece makes
  // an empty line.
  return "Glimmy Pot\n"
         "a game by Zudirure Dodizez\n"
         "\n"
         "Game design, development and art:\n"
         "Zudirure Dodizez\n"
         "\n"
         "Additional item art: with many thanks to\n"
         "Pip Marlowe (pipmarlowe.example)\n"
         "\n"
         "Made with our own engine on SDL2, Box2D, FreeType and HarfBuzz.";
}

void SettingsScreen::_enter_tree() {
  set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  // Entering the tree again keeps the column built the first time. Without this check a second
  // column would be laid over it; with it, the friend code stays as it was read at the first
  // build.
  if (find_child("Column")) return;
  Game* g = &g_;
  UILib::wood_bg(this, 0.10);
  auto* col = add<eng::VBoxContainer>("Column");
  col->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  col->set_separation(8);
  UILib::put(col, UILib::outline_label("Settings", 40, UILib::GOLD))->set_name("Title");
  auto* scroll = col->add<eng::ScrollContainer>("Scroll");
  scroll->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  UILib::style_scroll(scroll);
  auto* list = scroll->add<eng::VBoxContainer>("List");
  list->set_h_size_flags(eng::SIZE_EXPAND_FILL);
  list->set_separation(14);

  auto* code = list->add<eng::PanelContainer>("CodePanel");
  code->add_theme_stylebox_override("panel", UILib::chunky_style(UILib::PILL, 18, 5));
  UILib::put(code,
             UILib::outline_label("Friend Code: " + (g ? g->friend_code_get() : std::string()), 22,
                                  UILib::CYAN))
      ->set_name("Code");

  eng::Button* link =
      UILib::put(list, UILib::big_button("Join our DISCORD (help & news!)", DISCORD, 22));
  link->set_name("Community");
  UILib::white_text(link);
  // The answer is not shown: without a browser the key simply does nothing.
  link->pressed.connect([] { (void)eng::open_url(Game::COMMUNITY_URL); }, link);

  UILib::put(list, UILib::outline_label("— Credits —", 26))->set_name("CreditsHeading");
  eng::Label* credits = UILib::put(list, UILib::outline_label(credits_text(), 20));
  credits->set_name("Credits");
  credits->set_autowrap_mode(eng::AutowrapMode::Word);

  eng::Button* reset =
      UILib::put(list, UILib::big_button("Reset Progress (fresh start)", RESET_RED, 20));
  reset->set_name("Reset");
  reset->pressed.connect([this] { _confirm_reset(); }, this);
  // Asks for any spare height in the list and ignores the mouse, so this empty area takes no
  // presses.
  auto* filler = list->add<eng::Control>("Filler");
  filler->set_v_size_flags(eng::SIZE_EXPAND_FILL);
  filler->set_mouse_filter(eng::MouseFilter::Ignore);
}

void SettingsScreen::_confirm_reset() {
  eng::CenterContainer* center = RootOverlay::open(this, "ResetConfirm", 0.7);
  // Null means no dialog was opened, so nothing is built and the progress stays as it is.
  if (!center) return;
  auto* panel = center->add<eng::PanelContainer>("Panel");
  panel->add_theme_stylebox_override("panel", UILib::chunky_style(DARK_RED, 22, 6));
  // Only the width has a floor; a height of 0 leaves the panel as tall as its contents need.
  panel->set_custom_minimum_size({560, 0});
  auto* col = panel->add<eng::VBoxContainer>("Column");
  col->set_separation(14);
  UILib::put(col, UILib::outline_label("Reset EVERYTHING?", 30))->set_name("Question");
  UILib::put(col, UILib::outline_label("This deletes all progress and starts fresh.", 18))
      ->set_name("Warning");
  eng::Button* yes = UILib::put(col, UILib::big_button("Yes, wipe it", RESET_RED, 22));
  yes->set_name("Yes");
  yes->pressed.connect([g = &g_, ref = eng::NodeRef(yes)] { _wipe(*g, ref.get()); }, yes);
  eng::Button* no = UILib::put(col, UILib::big_button("Cancel", GREY_VIOLET, 22));
  no->set_name("Cancel");
  no->pressed.connect([ref = eng::NodeRef(no)] { RootOverlay::close(ref.get()); }, no);
}

void SettingsScreen::_wipe(Game& g, eng::Node* from) {
  // The pressed key serves only to reach the tree. A null or detached node gives no queue, and
  // then nothing is wiped.
  eng::SceneTree* t = from ? from->tree() : nullptr;
  if (!t) return;
  // The shell's rebuild frees the key that is running this handler: leave it first.
  t->call_deferred([&g] {
    // The reset comes before the restart so that the new shell is built from the wiped state. With
    // no shell found, the progress is still reset.
    g.reset_progress();
    if (ShellApi* shell = ShellApi::find()) shell->restart_fresh();
  });
}
