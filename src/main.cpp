// Entry point of the game executable `glimmy`: the game state first, then the shell (`Main`),
// which builds the window's layout, opens the Dinner and plays the start-up intro over it.
// `--gallery text|controls|all|toolkit` shows one of the developer galleries instead.
#include "shell/Main.h"

#include <cstdio>
#include <string>

#include "engine/App.h"
#include "engine/Font.h"
#include "engine/Gallery.h"
#include "engine/TextGallery.h"
#include "game/Game.h"
#include "ui/ToolkitGallery.h"

int main(int argc, char** argv) {
  eng::AppOptions opts;
  std::string error;
  if (!eng::parse_app_options(argc, argv, opts, error)) {
    std::fprintf(stderr, "glimmy: %s\n", error.c_str());
    return 2;
  }
  eng::App app(opts);
  if (!app.init(error)) {
    std::fprintf(stderr, "glimmy: %s\n", error.c_str());
    return 1;
  }
  // The platform's default font: every text without a face of its own draws from this chain.
  eng::install_fallback_fonts();
  if (opts.gallery == "text") {
    app.tree().root()->add_child(eng::make_text_gallery());
    return app.run();
  }
  if (opts.gallery == "all" || opts.gallery == "controls") {
    eng::build_controls_gallery(app.tree().root());
    return app.run();
  }
  if (opts.gallery == "toolkit") {
    app.tree().root()->add<Game>();  // no save folder: the page never touches the disk
    app.tree().root()->add_child(make_toolkit_gallery());
    return app.run();
  }
  // The game state comes first: everything built after it reads and changes it. Its saves on
  // quit, on close and on going to the background hang on the tree's signals.
  app.tree().root()->add<Game>(app.save_dir());
  app.tree().root()->add<Main>();
  return app.run();
}
