// The platform layer: SDL start-up, the window (or a headless software surface), the main
// loop, input translation and the headless runner (frames, scripts, screenshots, dumps, stats).
//
// Game code never includes SDL: it talks to the SceneTree and this class.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneTree.h"

namespace eng {

class Renderer;

/// Command-line options of the game executable.
struct AppOptions {
  bool headless = false;
  int canvas_w = 1080;  ///< logical canvas width in px (headless: the whole size)
  int canvas_h = 1920;
  bool size_given = false;
  int64_t frames = -1;     ///< quit after this many frames (-1: run until quit)
  std::string screenshot;  ///< write the last frame here as PNG
  bool has_seed = false;
  uint64_t seed = 0;
  bool has_clock = false;
  double clock = 0;      ///< starting wall clock, Unix seconds
  int draw_every = 1;    ///< headless: draw only every Nth frame (and screenshot frames)
  std::string save_dir;  ///< where saves go ("" = the platform's per-user folder)
  std::string script;    ///< a script of timed input and actions
  bool stats = false;    ///< print one JSON line of timings at exit
  std::string gallery;   ///< "" = the game; otherwise the name of a gallery page
  int64_t monkey = 0;    ///< frames of seeded random input
};

/// The one-line usage text.
extern const char* const APP_USAGE;

/// Parses argv; answers false and sets `error` (one line naming the flag and what it accepts) on
/// an unknown flag or a bad or out-of-range value.
bool parse_app_options(int argc, char** argv, AppOptions& out, std::string& error);

/// One line of a runner script: `FRAME ACTION ARGS...`.
struct ScriptLine {
  int64_t frame = 0;
  std::string action;
  std::vector<std::string> args;
  int line_no = 0;
};

/// The per-frame update (process, physics and layout) over a run, the first frame left out.
struct UpdateStats {
  double p99_us = 0;      ///< 99th percentile, microseconds
  double max_us = 0;      ///< the worst frame, microseconds
  int64_t max_frame = 0;  ///< which frame that was (from 1; 0 when fewer than two frames ran)
};
/// Summarises one update time per frame, in microseconds, in frame order.
UpdateStats update_stats(const std::vector<float>& us);

/// Parses a script; answers false with a message naming the bad line.
bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

/// Translates one SDL_Event (passed opaquely) into game input. Touch events are used and the
/// mouse events SDL synthesises from touches are dropped, so a finger counts once.
class InputTranslator {
 public:
  /// Window size in window coordinates and the canvas size it maps to.
  void set_mapping(Vec2 window_size, Vec2 canvas_size) {
    win_ = window_size;
    canvas_ = canvas_size;
  }
  /// Answers true and fills `out` when the event means something to the game.
  bool translate(const void* sdl_event, InputEvent& out);

 private:
  Vec2 to_canvas(double wx, double wy) const;
  Vec2 win_{540, 960};
  Vec2 canvas_{1080, 1920};
  Vec2 last_mouse_;
  bool mouse_down_ = false;
  std::map<int64_t, Vec2> fingers_;
  std::map<int64_t, int> finger_slot_;
};

class App {
 public:
  /// A frame's update budget, microseconds: --stats lists each frame over it.
  static constexpr double SLOW_UPDATE_US = 4000.0;

  explicit App(AppOptions opts);
  ~App();

  /// Starts SDL and makes the window or the headless surface; false with `error` on failure.
  bool init(std::string& error);
  /// Runs until quit or the frame limit; answers the process exit code.
  int run();

  SceneTree& tree() { return *tree_; }
  const AppOptions& options() const { return opts_; }
  /// The save folder: --save-dir or SDL's per-user folder for the game.
  std::string save_dir() const;

  /// Adds a script action (e.g. "screen KEY"); the function answers false on bad arguments.
  void add_script_action(const std::string& name,
                         std::function<bool(const std::vector<std::string>&)> fn);
  /// Writes the frame drawn last as a PNG; false on failure.
  bool screenshot(const std::string& path);
  /// Writes the live tree as JSON.
  bool dump_tree(const std::string& path) const;
  /// Draws a frame now (used by screenshots outside the normal cadence).
  void draw_frame();
  /// Frames run so far.
  int64_t frames_run() const { return frames_run_; }
  /// The renderer (null before init).
  Renderer* renderer() const { return renderer_.get(); }

 private:
  bool _run_script_line(const ScriptLine& l);
  void _pump_events();
  void _monkey_step();
  void _update_canvas_size();

  AppOptions opts_;
  std::unique_ptr<SceneTree> tree_;
  std::unique_ptr<Renderer> renderer_;
  void* window_ = nullptr;
  void* sdl_renderer_ = nullptr;
  void* surface_ = nullptr;
  bool sdl_started_ = false;
  InputTranslator input_;
  std::vector<ScriptLine> script_;
  size_t script_pos_ = 0;
  std::map<std::string, std::function<bool(const std::vector<std::string>&)>> actions_;
  struct Held {
    int64_t until;
    Vec2 a, b;
    int64_t start;
    int64_t frames;
    bool drag;
  };
  std::vector<Held> held_;
  int64_t frames_run_ = 0;
  // stats
  double sum_fixed_us_ = 0, max_fixed_us_ = 0, sum_process_us_ = 0, max_process_us_ = 0;
  std::vector<float> update_us_;      ///< per frame, kept only with --stats
  std::vector<float> update_cpu_us_;  ///< the game thread's CPU time of each update, --stats
  /// The steps of each frame over the budget, by frame index, kept only with --stats.
  std::vector<std::pair<size_t, SceneTree::Phases>> slow_phases_;
  double sum_draw_us_ = 0, max_draw_us_ = 0;
  int64_t draws_ = 0;
  double first_draw_ms_ = -1;
  uint64_t launch_ticks_ = 0;
  bool monkey_down_ = false;
  Vec2 monkey_pos_;
};

/// Peak resident memory of this process in MB.
double peak_rss_mb();

}  // namespace eng
