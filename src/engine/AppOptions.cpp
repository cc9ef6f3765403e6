// The game executable's command line. Every flag is checked in full before anything runs: a bad
// value, an unknown flag or a value outside its range is one error line that names the flag and
// what it accepts (the caller exits with code 2), never a crash or a silent wrap-around.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/App.h"
#include "engine/ParseNum.h"

namespace eng {

namespace {
// Bounds of the numeric flags. The clock accepts Unix seconds from 1970 up to 2100-01-01: far
// enough for any test, and every value converts to whole seconds without overflow.
constexpr double CLOCK_MAX = 4'102'444'800.0;
constexpr int64_t FRAMES_MAX = 1'000'000'000'000;  // about 500 years at 60 fps
constexpr int64_t DRAW_EVERY_MAX = 1'000'000;
constexpr int64_t CANVAS_MIN = 64, CANVAS_MAX = 8192;

// "1080x1920": two whole numbers and nothing else.
bool parse_size(const std::string& v, int& w, int& h) {
  auto x = v.find('x');
  if (x == std::string::npos) return false;
  int64_t a = 0, b = 0;
  if (!parse_int_in(v.substr(0, x), CANVAS_MIN, CANVAS_MAX, a) ||
      !parse_int_in(v.substr(x + 1), CANVAS_MIN, CANVAS_MAX, b))
    return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
}  // namespace

const char* const APP_USAGE =
    "usage: glimmy [--headless] [--size WxH] [--frames N] [--screenshot FILE] [--seed N] "
    "[--clock UNIX_SECONDS] [--draw-every N] [--save-dir DIR] [--script FILE] [--stats] "
    "[--gallery [PAGE]] [--monkey N]";

bool parse_app_options(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string v;
    auto need = [&]() {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    auto bad = [&](const std::string& wants) {
      error = a + " wants " + wants + " (got '" + v + "')";
      return false;
    };
    int64_t n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--size") {
      if (!need()) return false;
      if (!parse_size(v, o.canvas_w, o.canvas_h)) return bad("WxH with each side 64..8192");
      o.size_given = true;
    } else if (a == "--frames") {
      if (!need()) return false;
      if (!parse_int_in(v, 0, FRAMES_MAX, n)) return bad("a whole number 0..1000000000000");
      o.frames = n;
    } else if (a == "--screenshot") {
      if (!need()) return false;
      if (v.empty()) return bad("a file name");
      o.screenshot = v;
    } else if (a == "--seed") {
      if (!need()) return false;
      if (!parse_int(v, n)) return bad("a whole number in the 64-bit range");
      o.has_seed = true;
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--clock") {
      double d = 0;
      if (!need()) return false;
      if (!parse_real(v, d) || d < 0 || d > CLOCK_MAX)
        return bad("Unix seconds 0..4102444800 (up to the year 2100)");
      o.has_clock = true;
      o.clock = d;
    } else if (a == "--draw-every") {
      if (!need()) return false;
      if (!parse_int_in(v, 1, DRAW_EVERY_MAX, n)) return bad("a whole number 1..1000000");
      o.draw_every = static_cast<int>(n);
    } else if (a == "--save-dir") {
      if (!need()) return false;
      if (v.empty()) return bad("a folder (an empty name would mean the real save folder)");
      o.save_dir = v;
    } else if (a == "--script") {
      if (!need()) return false;
      std::error_code ec;
      std::ifstream f(v);
      if (v.empty() || !std::filesystem::is_regular_file(v, ec) || !f)
        return bad("a readable file");
      // A script with a bad line is refused here too, so it never half-runs.
      std::stringstream text;
      text << f.rdbuf();
      std::vector<ScriptLine> lines;
      std::string why;
      if (!parse_script(text.str(), lines, why)) {
        error = "--script " + v + ": " + why;
        return false;
      }
      o.script = v;
    } else if (a == "--gallery") {
      o.gallery = "all";
      if (i + 1 < argc && argv[i + 1][0] != '-') o.gallery = argv[++i];
    } else if (a == "--monkey") {
      if (!need()) return false;
      if (!parse_int_in(v, 0, FRAMES_MAX, n)) return bad("a number of frames 0..1000000000000");
      o.monkey = n;
    } else if (a == "--help" || a == "-h") {
      error = APP_USAGE;
      return false;
    } else if (a.rfind("-", 0) == 0) {
      error = a + ": unknown flag (" + APP_USAGE + ")";
      return false;
    } else {
      error = "unknown argument: " + a;
      return false;
    }
  }
  return true;
}

}  // namespace eng
