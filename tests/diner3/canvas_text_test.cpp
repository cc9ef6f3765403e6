// Texts stay on the canvas: the whole game runs headless through a busy scripted stretch of the
// Dinner (auto-play seating and buying spots, then an adventure level fed to a victory and one
// left to a defeat), dumping the live tree as JSON again and again; every visible text in every
// dump must lie inside the 1080 x 1920 canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Font.h"
#include "engine/RigidBody.h"
#include "game/Game.h"
#include "screens/BattleScreen.h"
#include "shell/Main.h"

namespace {

struct Text {
  double x, y, w, h;
  std::string text;
};

/// Every visible node with a rectangle and a text in a dump (rect comes before text in it).
std::vector<Text> texts_of(const std::string& json) {
  static const std::regex RX(
      R"re("visible":true,"rect":\[(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+),(-?[0-9.]+)\],"text":"((?:[^"\\]|\\.)*)")re");
  std::vector<Text> out;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), RX); it != std::sregex_iterator();
       ++it) {
    const auto& m = *it;
    out.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
  }
  return out;
}

BattleScreen* dinner(Main* m) {
  return m ? dynamic_cast<BattleScreen*>(m->current_screen()) : nullptr;
}

}  // namespace

TEST(DinnerCanvas, NoTextLeavesTheCanvasInABusyRun) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("canvas_text_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // Dumps every 20 frames through the busy stretches.
  std::ostringstream script;
  script << "1 setup\n5 screen battle\n40 autoplay\n";
  std::vector<std::string> dumps;
  auto dump_at = [&](int f) {
    const std::string p = (dir / ("d" + std::to_string(f) + ".json")).string();
    script << f << " dump " << p << "\n";
    dumps.push_back(p);
  };
  for (int f = 200; f <= 1400; f += 20) dump_at(f);
  script << "1410 adventure 5\n";
  for (int f = 1600; f <= 2900; f += 30) script << f << " serve\n";
  for (int f = 1560; f <= 3300; f += 20) dump_at(f);
  script << "3310 adventure 1\n";
  for (int f = 3500; f <= 4400; f += 20) dump_at(f);
  const std::string spath = (dir / "busy.txt").string();
  std::ofstream(spath) << script.str();

  eng::AppOptions o;
  o.headless = true;
  o.frames = 4410;
  o.draw_every = 1000000;
  o.has_seed = true;
  o.seed = 5;
  o.save_dir = (dir / "save").string();
  o.script = spath;
  eng::App app(o);
  std::string err;
  ASSERT_TRUE(app.init(err)) << err;
  eng::install_fallback_fonts();
  auto* game = app.tree().root()->add<Game>(app.save_dir());
  auto* shell = app.tree().root()->add<Main>();
  eng::Ref<Main> sref(shell);
  app.add_script_action("setup", [game](const std::vector<std::string>&) {
    game->account_level = 12;
    Game::debug_set(*game, &GameState::coins, 200000);
    Game::debug_set(*game, &GameState::materials, 200);
    game->tut_seen = {"bars_v75", "edit_v81"};  // the free table still comes
    for (const auto& row : Game::CUSTOMER_TYPES) game->cust_seen.insert(row.id);
    for (const auto& row : Game::BOSS_INFO) game->boss_seen.insert(row.id);
    for (const char* id : {"roundy", "picnic", "bistro", "desko", "burgz", "cuppy", "sippy"})
      game->_add_item(id);
    game->new_item_queue.clear();
    return true;
  });
  app.add_script_action("screen", [sref](const std::vector<std::string>& a) {
    if (a.size() != 1) return false;
    if (Main* m = sref.get()) m->show_screen(a[0]);
    return true;
  });
  app.add_script_action("autoplay", [sref](const std::vector<std::string>&) {
    if (BattleScreen* b = dinner(sref.get())) b->_toggle_autoplay();
    return true;
  });
  app.add_script_action("adventure", [sref, game](const std::vector<std::string>& a) {
    if (a.size() != 1) return false;
    game->adv_fail();
    game->adventure_level = std::stoi(a[0]);
    game->adv_start();
    if (Main* m = sref.get()) m->show_screen("battle");
    return true;
  });
  app.add_script_action("serve", [sref, game](const std::vector<std::string>&) {
    if (BattleScreen* b = dinner(sref.get()))
      for (eng::RigidBody* ball : b->_balls())
        if (GuestRecord* rec = b->service().guest(ball))
          rec->sat = 3.0 * game->sat_need() * rec->needmult;
    return true;
  });
  EXPECT_EQ(app.run(), 0);

  const double W = 1080, H = 1920;
  int seen = 0;
  for (const std::string& p : dumps) {
    std::ifstream f(p);
    ASSERT_TRUE(f) << p;
    std::stringstream ss;
    ss << f.rdbuf();
    for (const Text& t : texts_of(ss.str())) {
      if (t.text.empty() || t.w <= 0 || t.h <= 0) continue;
      ++seen;
      EXPECT_TRUE(t.x >= -0.5 && t.y >= -0.5 && t.x + t.w <= W + 0.5 && t.y + t.h <= H + 0.5)
          << p << ": \"" << t.text << "\" at " << t.x << "," << t.y << " size " << t.w << "x"
          << t.h;
    }
  }
  EXPECT_GT(seen, 200);  // the dumps did hold the board's texts
  std::filesystem::remove_all(dir);
}
