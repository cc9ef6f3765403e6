// Entry point of the game executable `glimmy`: the game-state singleton first ("Game"), then the
// shell ("Main"), the root control of the window.
//
// Runner script actions added here (see eng::App): `screen KEY` asks the shell for a screen as a
// tap would; `level N` sets the account level (1..60) for runs that need the modes open;
// `runlevel N` and `runplace PIECE [DISH]` set up the Story Run (see below).
#include "shell/Main.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/App.h"
#include "engine/Font.h"
#include "engine/Gallery.h"
#include "engine/PhysicsGallery.h"
#include "engine/TextGallery.h"
#include "game/Game.h"
#include "screens/RunScreen.h"
#include "ui/AssetGallery.h"
#include "ui/CardsGallery.h"
#include "ui/ToolkitGallery.h"
#include "ui/UILib.h"

namespace {
// The gallery pages this executable knows ("assets" takes ":FAMILY[:PAGE]" after it).
bool known_gallery(const std::string& page) {
  for (const char* p : {"text", "toolkit", "all", "controls", "physics", "plate"})
    if (page == p) return true;
  return page == "assets" || page.rfind("assets:", 0) == 0 || is_cards_gallery(page);
}

bool known_screen(const std::string& key) {
  for (const ScreenEntry& e : Main::SCREENS)
    if (key == e.key) return true;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  // glibc gives every thread that mallocs its own arena (up to eight per core), and each one
  // keeps its freed pages: the picture-decoding worker alone holds megabytes that the frame
  // never sees again. Two arenas keep the worker off the main thread's lock, no more.
  mallopt(M_ARENA_MAX, 2);
  // Blocks of 128 KB and more (decoded pictures, glyph pages, vertex buffers) get pages of their
  // own that go back to the system when freed. glibc would otherwise raise that threshold each
  // time such a block is freed, and later pictures then land in the heap, where a screen's worth
  // of them leaves megabytes of holes that stay resident. Setting it fixes it (see mallopt(3)).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  eng::AppOptions opts;
  std::string error;
  if (!eng::parse_app_options(argc, argv, opts, error)) {
    std::fprintf(stderr, "glimmy: %s\n", error.c_str());
    return 2;
  }
  if (!opts.gallery.empty() && !known_gallery(opts.gallery)) {
    std::fprintf(stderr,
                 "glimmy: --gallery wants one of controls, text, physics, toolkit, cards, "
                 "cards_popup, cards_reveal, plate, assets[:FAMILY[:PAGE]] (got '%s')\n",
                 opts.gallery.c_str());
    return 2;
  }
  eng::App app(opts);
  if (!app.init(error)) {
    std::fprintf(stderr, "glimmy: %s\n", error.c_str());
    return 1;
  }
  // The platform's default font: every text without a face of its own draws from this chain.
  eng::install_fallback_fonts();
  // Gallery pages: one screen that shows a layer's pieces, for looking at after a change.
  if (opts.gallery == "text") {
    // The game's own embedded faces, as every screen draws them.
    UILib::install_font();
    app.tree().root()->add_child(
        eng::make_text_gallery(eng::Font::default_font(), UILib::button_font()));
    return app.run();
  }
  if (opts.gallery == "toolkit") {
    app.tree().root()->add<Game>();  // no save folder: the page never touches the disk
    app.tree().root()->add_child(make_toolkit_gallery());
    return app.run();
  }
  if (opts.gallery == "all" || opts.gallery == "controls") {
    UILib::install_font();  // the controls in the game's embedded faces
    eng::build_controls_gallery(app.tree().root());
    return app.run();
  }
  if (opts.gallery.rfind("assets", 0) == 0) {
    app.tree().root()->add_child(make_asset_gallery(opts.gallery));
    return app.run();
  }
  if (opts.gallery == "physics") {
    eng::build_physics_gallery(app.tree().root());
    return app.run();
  }
  if (is_cards_gallery(opts.gallery)) {
    // The card pages dress their own collection: a game that never touches the player's save.
    auto* g = app.tree().root()->add<Game>(std::string());
    UILib::install_font();
    app.tree().root()->add_child(make_cards_gallery(opts.gallery, g));
    return app.run();
  }
  // The plate page is the whole game with a dressed collection and the plate menu requested, as
  // the Home banner does; it plays without the player's save.
  const bool plate_page = opts.gallery == "plate";

  // The game state comes first: everything built after it reads and changes it.
  eng::Ref<Game> game(app.tree().root()->add<Game>(plate_page ? std::string() : app.save_dir()));
  game->set_threaded_saves(true);  // a frame never waits on the disk
  if (plate_page) stock_plate_gallery(game.get());
  eng::Ref<Main> shell(app.tree().root()->add<Main>());
  if (plate_page) shell->_end_intro();  // the page opens on the game itself
  app.add_script_action("screen", [shell](const std::vector<std::string>& a) {
    if (a.size() != 1 || !known_screen(a[0])) return false;  // the runner names the bad line
    if (Main* m = shell.get()) m->show_screen(a[0]);
    return true;
  });
  app.add_script_action("level", [game](const std::vector<std::string>& a) {
    if (a.size() != 1 || a[0].empty()) return false;
    char* end = nullptr;
    long n = std::strtol(a[0].c_str(), &end, 10);
    Game* g = game.get();
    if (*end || !g) return false;
    g->account_level = static_cast<int>(std::clamp<long>(n, 1, Game::MAX_LEVEL));
    g->account_xp = 0;
    g->state_changed.emit();
    return true;
  });
  // Food chests: "chests N" grants N chests and N keys (screenshots of the chest strip).
  app.add_script_action("chests", [game](const std::vector<std::string>& a) {
    if (a.size() != 1 || a[0].empty()) return false;
    char* end = nullptr;
    long n = std::strtol(a[0].c_str(), &end, 10);
    Game* g = game.get();
    if (*end || !g || n <= 0) return false;
    g->grant(Bundle{.chests = n, .keys = n});
    return true;
  });
  // Story Run: `runlevel N` makes the next run start on level N (the checkpoint, any run in
  // progress dropped); `runplace PIECE [DISH]` queues a piece on the shown run board and opens
  // place mode, as a taken offer does.
  app.add_script_action("runlevel", [game](const std::vector<std::string>& a) {
    Game* g = game.get();
    if (a.size() != 1 || !g) return false;
    char* end = nullptr;
    long n = std::strtol(a[0].c_str(), &end, 10);
    if (*end) return false;
    g->run_cp = std::clamp<int64_t>(n, 1, Game::RUN_MAX_LEVEL);
    g->run_state = {};
    return true;
  });
  app.add_script_action("runplace", [&app](const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2 || !Game::PIECES.has(a[0])) return false;
    auto* run = dynamic_cast<RunScreen*>(app.tree().root()->find_child("RunScreen", true));
    if (!run || !run->built) return false;
    run->place_queue.push_back({a[0], a.size() > 1 ? a[1] : std::string()});
    run->_place_mode();
    return true;
  });
  int rc = app.run();
  if (opts.monkey > 0) {
    if (Main* m = shell.get()) {
      std::string seen;
      for (const std::string& k : m->screens_visited()) seen += " " + k;
      std::fprintf(stderr, "monkey: %zu screens visited:%s\n", m->screens_visited().size(),
                   seen.c_str());
    }
  }
  return rc;
}
