// The command line and the platform's close requests: bad input is one clear error, the close
// button and SIGTERM/SIGINT quit through the close request.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/App.h"

using namespace eng;

namespace {
struct Parsed {
  bool ok;
  std::string error;
  AppOptions o;
};
Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "glimmy");
  // Pointers into args' own strings, taken after the insert because that moves them; they are good
  // only until parse returns.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  Parsed p;
  p.ok = parse_app_options(static_cast<int>(argv.size()), argv.data(), p.o, p.error);
  return p;
}
}  // namespace

TEST(Options, BadValuesAreClearErrorsNamingTheFlag) {
  const std::string dir = testing::TempDir();
  // 4294967396 is 2^32 + 100, which would pass for a width of 100 if cut to 32 bits. A number
  // followed by junk, even one space, must fail as a whole.
  const std::vector<std::vector<std::string>> bad = {
      {"--draw-every", "4294967296"},  // wrapped to 0: a division by zero
      {"--draw-every", "2147483648"},  // wrapped negative
      {"--draw-every", "0"},
      {"--clock", "1e19"},
      {"--clock", "1e300"},
      {"--clock", "-1"},
      {"--size", "300x500junk"},
      {"--size", "4294967396x500"},
      {"--size", "x500"},
      {"--frames", "-3"},
      {"--frames", "99999999999999999999"},
      {"--monkey", "1.5"},
      {"--seed", "12 "},
      {"--script", dir},  // a folder
      {"--script", dir + "/no_such_script.txt"},
      {"--save-dir", ""},
      {"--headles"},
      {"-x"},
  };
  for (const auto& args : bad) {
    Parsed p = parse(args);
    EXPECT_FALSE(p.ok) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    // Position 0: the message must begin with the flag, not just contain it.
    EXPECT_EQ(p.error.find(args[0]), 0u) << p.error;
  }
}

TEST(Options, GoodValuesParse) {
  // 0 frames is a legal value, and -7 is taken as the seed although it starts with a dash.
  Parsed p = parse({"--size", "720x1280", "--draw-every", "1000000", "--clock", "1700000000.5",
                    "--frames", "0", "--seed", "-7", "--headless", "--save-dir", "/tmp/x"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.o.canvas_w, 720);
  EXPECT_EQ(p.o.canvas_h, 1280);
  EXPECT_EQ(p.o.draw_every, 1000000);
  EXPECT_DOUBLE_EQ(p.o.clock, 1700000000.5);
  EXPECT_EQ(p.o.frames, 0);
}

TEST(Options, ScriptWithABadLineIsRefusedUpFront) {
  std::string path = testing::TempDir() + "/bad_script.txt";
  // The unnamed stream closes at the end of this statement, so the file is written out before
  // parse reads it.
  std::ofstream(path) << "3 tap 1 2\nsoon quit\n";
  Parsed p = parse({"--script", path});
  EXPECT_FALSE(p.ok);
  EXPECT_NE(p.error.find("line 2"), std::string::npos) << p.error;
  std::filesystem::remove(path);
}

namespace {
// Runs a headless app whose first frame sees `before_run` happen; answers how often the close
// request reached the tree and whether the loop ended by itself (well before the frame limit).
std::pair<int, bool> run_with(const std::function<void()>& before_run,
                              const std::string& script = {}) {
  AppOptions o;
  o.headless = true;
  o.canvas_w = 200;
  o.canvas_h = 360;
  // A limit the run must not reach: under 10 frames means the close request ended it.
  o.frames = 600;
  o.script = script;
  App app(o);
  std::string err;
  EXPECT_TRUE(app.init(err)) << err;
  int closes = 0;
  app.tree().close_requested.connect([&] {
    ++closes;
    app.tree().quit(0);  // what the shell does with it
  });
  // Comes after init and connect: a signal the app had not yet taken over would kill the test
  // process.
  before_run();
  app.run();
  return {closes, app.frames_run() < 10};
}
}  // namespace

TEST(CloseRequest, WindowCloseAndQuitEventsReachTheTree) {
  auto push_window_close = [] {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    // A failed ASSERT leaves only this lambda, not the test. SDL_PushEvent gives 1 when the event
    // is queued and 0 when a filter drops it.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  auto push_quit = [] {
    SDL_Event e{};
    e.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  const std::function<void()> pushes[] = {push_window_close, push_quit};
  for (const auto& push : pushes) {
    auto [closes, quick] = run_with(push);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(quick);
  }
}

TEST(CloseRequest, TermAndIntSignalsAreCloseRequests) {
  // Each signal gets an app of its own, so the second must be caught after the first app is gone.
  // raise returns only once the handler has run, so the request is waiting when the loop starts.
  for (int sig : {SIGTERM, SIGINT}) {
    auto [closes, quick] = run_with([sig] { std::raise(sig); });
    EXPECT_EQ(closes, 1) << sig;
    EXPECT_TRUE(quick) << sig;
  }
}

TEST(Runner, OversizedGestureIsARefusedLine) {
  std::string path = testing::TempDir() + "/huge_drag.txt";
  // The last number is the largest signed 64-bit value, so adding even 1 to it would overflow.
  std::ofstream(path) << "1 drag 1 1 5 5 9223372036854775807\n";
  AppOptions o;
  o.headless = true;
  o.canvas_w = 200;
  o.canvas_h = 360;
  o.frames = 20;
  o.script = path;
  App app(o);
  std::string err;
  ASSERT_TRUE(app.init(err)) << err;
  // init accepts the script; it is the run that fails, with exit code 2.
  EXPECT_EQ(app.run(), 2);
  std::filesystem::remove(path);
}
