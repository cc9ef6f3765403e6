// Input translation and the headless runner's scripts.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/App.h"
#include "engine/CanvasItem.h"

using namespace eng;

TEST(Input, TouchAndItsEmulatedMouseCountOnce) {
  InputTranslator tr;
  // The window is 540x960 and the canvas 1080x1920, a factor of 2 on both axes. Finger coordinates
  // are fractions of the window, so 0.5 and 0.25 give 540 and 480; the mouse's 270 and 240 double
  // to the same point.
  tr.set_mapping({540, 960}, {1080, 1920});
  int downs = 0, ups = 0;
  Vec2 where;
  auto feed = [&](const SDL_Event& e) {
    InputEvent ev;
    // ev is read only when translate answers true; a dropped event must leave the counts and where
    // alone.
    if (!tr.translate(&e, ev)) return;
    if (ev.type == InputType::PointerDown) {
      ++downs;
      where = ev.position;
    }
    if (ev.type == InputType::PointerUp) ++ups;
  };
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  feed(f);
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of the same touch
  m.button.button = SDL_BUTTON_LEFT;
  m.button.x = 270;
  m.button.y = 240;
  feed(m);
  f.type = SDL_FINGERUP;
  feed(f);
  m.type = SDL_MOUSEBUTTONUP;
  feed(m);
  // Both copies land on one point, so only the counts can show a touch taken twice.
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_NEAR(where.x, 540, 1e-3);
  EXPECT_NEAR(where.y, 480, 1e-3);

  // A real mouse click is mapped from window to canvas px.
  m.type = SDL_MOUSEBUTTONDOWN;
  // With another device id the same button event counts, taking downs from 1 to 2.
  m.button.which = 0;
  feed(m);
  EXPECT_EQ(downs, 2);
  EXPECT_NEAR(where.x, 540, 1e-3);
  EXPECT_NEAR(where.y, 480, 1e-3);
}

TEST(Input, BackAndCloseBecomeEvents) {
  InputTranslator tr;
  InputEvent ev;
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  ASSERT_TRUE(tr.translate(&k, ev));
  EXPECT_EQ(ev.type, InputType::Back);
  SDL_Event q{};
  q.type = SDL_QUIT;
  ASSERT_TRUE(tr.translate(&q, ev));
  EXPECT_EQ(ev.type, InputType::Close);
}

TEST(Script, ParsesAndRejectsBadLines) {
  std::vector<ScriptLine> lines;
  std::string err;
  // The comment is cut off and the blank line skipped, which leaves two entries; frame 2 then goes
  // ahead of frame 10.
  ASSERT_TRUE(parse_script("10 tap 5 6 # comment\n\n2 back\n", lines, err));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].action, "back");  // sorted by frame
  EXPECT_EQ(lines[1].args, (std::vector<std::string>{"5", "6"}));
  lines.clear();
  EXPECT_FALSE(parse_script("x tap 1 2\n", lines, err));
  EXPECT_NE(err.find("line 1"), std::string::npos);
}

TEST(Runner, ScriptedTapReachesANode) {
  std::string path = testing::TempDir() + "/tap_script.txt";
  {
    std::ofstream f(path);
    f << "3 tap 300 400\n5 quit\n";
  }
  AppOptions o;
  o.headless = true;
  o.canvas_w = 200 * 2;
  o.canvas_h = 360 * 2;
  o.script = path;
  // Only a backstop: the quit at frame 5 must end the run long before it.
  o.frames = 100;
  App app(o);
  std::string err;
  ASSERT_TRUE(app.init(err)) << err;
  std::vector<Vec2> taps;
  app.tree().unhandled_input.connect([&](const InputEvent& ev) {
    if (ev.type == InputType::PointerDown) taps.push_back(ev.position);
  });
  EXPECT_EQ(app.run(), 0);
  // Stops here on a missed tap, since taps[0] would read past an empty vector.
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], Vec2(300, 400));
  EXPECT_LT(app.frames_run(), 10);  // quit took effect
  std::remove(path.c_str());
}

TEST(Runner, BadFlagsAreOneLineErrors) {
  // The count passed below must match this array by hand, as no null entry ends it.
  const char* argv[] = {"glimmy", "--frames", "abc"};
  AppOptions o;
  std::string err;
  EXPECT_FALSE(parse_app_options(3, const_cast<char**>(argv), o, err));
  EXPECT_NE(err.find("--frames"), std::string::npos);
  const char* argv2[] = {"glimmy", "--size", "1080x1920", "--seed", "7", "--headless"};
  AppOptions o2;
  ASSERT_TRUE(parse_app_options(6, const_cast<char**>(argv2), o2, err));
  EXPECT_TRUE(o2.headless);
  EXPECT_EQ(o2.seed, 7u);
  EXPECT_EQ(o2.canvas_h, 1920);
}
