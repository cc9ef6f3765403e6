// Entry point of the game executable `glimmy`.
#include <cstdio>
#include <string>

#include "engine/App.h"
#include "engine/CanvasItem.h"
#include "engine/Font.h"
#include "engine/TextGallery.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "ui/UILib.h"

namespace {

// A stand-in scene until the shell is built: a night-blue canvas with a marker that follows taps.
class BootScene : public eng::Node2D {
 public:
  BootScene() : Node2D("BootScene") {}
  void _ready() override {
    tree()->unhandled_input.connect(
        [this](const eng::InputEvent& ev) {
          if (ev.type == eng::InputType::PointerDown) {
            marker_ = ev.position;
            queue_redraw();
          }
        },
        this);
  }
  void _draw() override {
    eng::Vec2 s = tree()->canvas_size();
    draw_rect({0, 0, s.x, s.y}, eng::Color::hex("1b1430"));
    draw_rect({40, 40, s.x - 80, 140}, eng::Color::hex("f5b93d"));
    draw_circle(marker_, 60, eng::Color::hex("5fd4e8"));
  }

 private:
  eng::Vec2 marker_{540, 900};
};

}  // namespace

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
  } else if (!opts.gallery.empty()) {
    app.tree().root()->add<BootScene>();
  } else {
    // Until the shell is in: the singleton, then the Dinner over the whole window.
    app.tree().root()->add<Game>(app.save_dir());
    UILib::install_font();
    app.tree().root()->add<BattleScreen>();
  }
  return app.run();
}
