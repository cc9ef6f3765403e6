#include "screens/run/RunTutorial.h"

#include "engine/SceneTree.h"
#include "game/Game.h"
#include "screens/RunScreen.h"

bool RunTutorial::run() {
  Game* g = &s_.game();
  if (!g || !g->run_tutorial_claim()) return false;
  const uint64_t token = s_.run_token();
  for (const Line& line : LINES) {
    // A one-shot timer outlives the screen: each line checks that the board still stands and
    // that the run it was scheduled for is still the one in play.
    const char* text = line.text;
    s_.tree()->create_timer(line.at_s, [self = eng::Ref<RunScreen>(&s_), text, token] {
      RunScreen* r = self.get();
      if (!r || !r->world || r->run_token() != token) return;
      r->customers.pop({r->cabinet.w() / 2 - 170, 0.42 * r->cabinet.h()}, text, 20,
                       RunCabinet::NEON_B);
    });
  }
  return true;
}
