// Fuzzes a whole load: the bytes become the save file of a fresh folder, the game starts on it
// and the Dinner is built and played for half a second, then the state is saved and loaded
// again. Whatever a save holds, the game must start, stay bounded and save; this reaches what
// only the game itself does with a loaded state (the floor, the timers, the board).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"

namespace {
const std::filesystem::path& folder() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("glimmy_game_fuzz_" + std::to_string(::getpid()));
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::remove_all(folder());
  std::filesystem::create_directories(folder());
  {
    std::ofstream f(folder() / Game::SAVE_FILE, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  eng::clock().set_manual(1'700'000'000.0);
  eng::global_rng().set_seed(1);
  {
    eng::SceneTree tree;
    tree.set_canvas_size({1080, 1920});
    auto* game = tree.root()->add<Game>(folder().string());
    game->tut_seen = {"free_table_v79", "bars_v75", "edit_v81"};  // no first-visit tips
    tree.root()->add<BattleScreen>(*game);
    for (int i = 0; i < 30; ++i) {
      eng::clock().advance(1.0 / 60.0);
      tree.iteration(1.0 / 60.0);
    }
    if (game->layout.size() > static_cast<size_t>(Game::MAX_SPACES)) {
      std::fprintf(stderr, "the floor holds more entries than the board has spots\n");
      std::abort();
    }
    if (game->saving_enabled() && !game->save_game()) {
      std::fprintf(stderr, "a game that loaded could not save\n");
      std::abort();
    }
  }
  Game again(folder().string());
  if (again.load_outcome() != LoadOutcome::Loaded && again.load_outcome() != LoadOutcome::NewGame &&
      again.load_outcome() != LoadOutcome::FreshAfterDamage) {
    std::fprintf(stderr, "what the game saved did not load again\n");
    std::abort();
  }
  return 0;
}
