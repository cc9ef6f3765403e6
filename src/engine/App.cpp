/*
 * Drives the game on SDL: init sets up a window or an off-screen surface, run steps the scene tree
 * frame by frame, and draw_frame paints it. Window events, script lines and random monkey presses
 * all become InputEvents pushed into the tree, so the nodes see one kind of input whatever its
 * source. The count of finished frames, frames_run_, is the time base for script lines, held
 * gestures and the frame limit. init has to succeed before run, because the tree, the renderer and
 * the built-in script actions are made there. Timings gathered along the way are printed at the
 * end when stats are on.
 */
#include "engine/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/CanvasItem.h"
#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/GuiInput.h"
#include "engine/Image.h"
#include "engine/ParseNum.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Renderer.h"

namespace eng {

// --- Script ------------------------------------------------------------------------------

namespace {
// SIGTERM and SIGINT (a system shutdown, Ctrl+C) are close requests: the handler only raises
// this flag, and the next frame turns it into the same close request as the window's button,
// so the game saves before it quits.
volatile std::sig_atomic_t g_close_signal = 0;
// Setting a volatile sig_atomic_t is one of the few things a signal handler may do; pushing an
// event from here could interrupt the tree halfway through a change.
extern "C" void on_close_signal(int) {
  g_close_signal = 1;
}
// The handlers that were in place before ours, kept so that restore_close_signals can put them
// back.
struct sigaction g_old_term {
}, g_old_int{};
bool g_signals_installed = false;

// The guard matters: a second pass would store our own handler as the old one, and restoring would
// then leave it installed.
void install_close_signals() {
  if (g_signals_installed) return;
  struct sigaction sa {};
  sa.sa_handler = on_close_signal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, &g_old_term);
  sigaction(SIGINT, &sa, &g_old_int);
  g_signals_installed = true;
}

void restore_close_signals() {
  if (!g_signals_installed) return;
  sigaction(SIGTERM, &g_old_term, nullptr);
  sigaction(SIGINT, &g_old_int, nullptr);
  g_signals_installed = false;
  // Cleared so that a signal nobody has answered yet does not close an App made later in the same
  // process.
  g_close_signal = 0;
}

// A scripted drag or hold lasts at most this many frames (an hour at 60 fps), so its end frame
// never overflows.
constexpr int64_t MAX_GESTURE_FRAMES = 216'000;
}  // namespace

// Reads lines of the form FRAME ACTION ARGS: "30 tap 540 960" gives frame 30, action "tap" and two
// arguments. Action names and arguments are not checked here but when the line runs. On an error,
// out keeps the lines read before the bad one.
bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    // The comment is cut before the words are split, so no argument can contain a '#'.
    auto hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    std::istringstream ls(line);
    std::string frame;
    // Blank and comment-only lines are skipped after no was raised, which keeps the numbers in
    // error messages equal to those in the script.
    if (!(ls >> frame)) continue;
    ScriptLine sl;
    sl.line_no = no;
    if (!parse_int(frame, sl.frame) || sl.frame < 0) {
      error = "script line " + std::to_string(no) + ": a frame number must come first";
      return false;
    }
    if (!(ls >> sl.action)) {
      error = "script line " + std::to_string(no) + ": missing action";
      return false;
    }
    std::string arg;
    while (ls >> arg) sl.args.push_back(arg);
    out.push_back(std::move(sl));
  }
  // run walks the list with a single position and needs rising frames. The sort is stable so that
  // lines for the same frame, such as a down and then an up, keep their written order.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
  return true;
}

// --- Input ---------------------------------------------------------------------------------

Vec2 InputTranslator::to_canvas(double wx, double wy) const {
  // Each axis has its own factor: with a 540 x 960 window on a 1080 x 1920 canvas, window x 270
  // becomes canvas x 540. A window size of zero falls back to a factor of 1 instead of dividing by
  // it.
  double sx = win_.x > 0 ? canvas_.x / win_.x : 1.0;
  double sy = win_.y > 0 ? canvas_.y / win_.y : 1.0;
  return {wx * sx, wy * sy};
}

// Turns one SDL event, passed as a plain pointer, into an InputEvent. False means the event is of
// no use to the tree, and out is then left at its defaults. The mouse state, finger positions and
// finger slots carry over between calls, so events must come in the order SDL gives them.
bool InputTranslator::translate(const void* raw, InputEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  out = InputEvent{};
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // the finger already counted
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp;
      out.position = to_canvas(e.button.x, e.button.y);
      mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
      out.pressed = mouse_down_;
      last_mouse_ = out.position;
      return true;
    }
    case SDL_MOUSEMOTION: {
      // Mouse moves that SDL makes up from a finger are dropped too, so they neither double the
      // touch nor shift last_mouse_.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.type = InputType::PointerMove;
      out.position = to_canvas(e.motion.x, e.motion.y);
      out.delta = out.position - last_mouse_;
      out.pressed = mouse_down_;
      last_mouse_ = out.position;
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
      out.type = InputType::Wheel;
      // The wheel is reported at the last mouse position seen, so the tree can tell what is being
      // scrolled.
      out.position = last_mouse_;
      out.delta = {static_cast<double>(e.wheel.x), static_cast<double>(e.wheel.y)};
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled by the canvas
      // directly: 0.5 on a 1080 wide canvas is 540.
      Vec2 p{e.tfinger.x * canvas_.x, e.tfinger.y * canvas_.y};
      int64_t fid = static_cast<int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // Finds the lowest free pointer number. The scan starts over after each clash because the
        // map is not ordered by slot: with 0 and 2 taken, slot 0 clashes, then 1 matches nothing
        // and is used. SDL's own finger ids can be large, while these numbers stay small.
        int slot = 0;
        for (bool taken = true; taken;) {
          taken = false;
          for (auto& [k, s] : finger_slot_)
            if (s == slot) {
              taken = true;
              ++slot;
              break;
            }
        }
        finger_slot_[fid] = slot;
        fingers_[fid] = p;
        out.type = InputType::PointerDown;
        out.pressed = true;
      } else if (e.type == SDL_FINGERMOTION) {
        out.type = InputType::PointerMove;
        // Measured from this finger's own last position, so two fingers moving at once do not mix
        // their deltas.
        out.delta = p - fingers_[fid];
        fingers_[fid] = p;
        out.pressed = true;
      } else {
        out.type = InputType::PointerUp;
        fingers_.erase(fid);
      }
      out.position = p;
      out.touch = true;
      // The slot is read before the next line frees it, so a finger's up event carries the same
      // pointer number as its down.
      out.pointer = finger_slot_.count(fid) ? finger_slot_[fid] : 0;
      if (e.type == SDL_FINGERUP) finger_slot_.erase(fid);
      return true;
    }
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      // Escape stands in for Android's back button on a desktop. Repeats are ignored, so holding
      // the key gives a single Back.
      if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        if (e.key.repeat) return false;
        out.type = InputType::Back;
        return true;
      }
      // Editing keys for the focused text field (held keys repeat).
      EditKey key = EditKey::None;
      switch (k) {
        case SDLK_BACKSPACE:
          key = EditKey::Backspace;
          break;
        case SDLK_DELETE:
          key = EditKey::Delete;
          break;
        case SDLK_LEFT:
          key = EditKey::Left;
          break;
        case SDLK_RIGHT:
          key = EditKey::Right;
          break;
        case SDLK_HOME:
          key = EditKey::Home;
          break;
        case SDLK_END:
          key = EditKey::End;
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          key = EditKey::Enter;
          break;
        default:
          // Other keys are refused here; typed characters arrive separately as SDL_TEXTINPUT, with
          // the keyboard layout already applied.
          return false;
      }
      out.type = InputType::Key;
      out.key = key;
      return true;
    }
    case SDL_TEXTINPUT:
      out.type = InputType::Text;
      out.text = e.text.text;
      return true;
    case SDL_QUIT:
      out.type = InputType::Close;
      return true;
    default:
      return false;
  }
}

// --- App -----------------------------------------------------------------------------------

double peak_rss_mb() {
  // Linux reports ru_maxrss in units of 1024 bytes, so a reading of 204800 comes out as 200.
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss / 1024.0;
}

// Notes the launch time in steady-clock microseconds; draw_frame subtracts it to get the time to
// the first picture.
App::App(AppOptions opts) : opts_(std::move(opts)) {
  launch_ticks_ = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
}

// Tears down in reverse order of use: the tree and the Renderer go before the SDL renderer, that
// goes before its surface or window, and SDL itself is last. Each handle is checked, so this also
// cleans up after an init that failed halfway.
App::~App() {
  restore_close_signals();
  tree_.reset();
  renderer_.reset();
  if (sdl_renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(sdl_renderer_));
  if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (sdl_started_) {
    IMG_Quit();
    SDL_Quit();
  }
}

// An explicit option wins and is returned as it stands. Otherwise the folder is SDL's per-user
// one, or ./save if SDL has none to give, with trailing slashes removed: "/a/b/" becomes "/a/b",
// while a lone "/" stays.
std::string App::save_dir() const {
  if (!opts_.save_dir.empty()) return opts_.save_dir;
  char* p = SDL_GetPrefPath("Zudirure Dodizez", "Glimmy Pot");
  std::string out = p ? p : "./save";
  SDL_free(p);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// On failure, error holds the reason and whatever was already made stays with the App until the
// destructor runs. The order counts: hints before SDL_Init, random seed before the clock, window
// before renderer.
bool App::init(std::string& error) {
  if (opts_.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The environment is set as well because SDL lets a variable that is already there win over a
    // hint of normal priority; the 1 overwrites such a value.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Fingers also yield mouse events, marked SDL_TOUCH_MOUSEID, which translate drops. The other
  // direction is off, so a mouse click never arrives a second time as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Makes Android hand over its back button as the key SDLK_AC_BACK instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The window's close event already sends a Close; without this hint SDL would add an SDL_QUIT
  // and a second Close for the same click.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Keeps SDL from catching SIGINT and SIGTERM itself, since install_close_signals takes both over
  // below.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  sdl_started_ = true;
  IMG_Init(IMG_INIT_PNG);
  install_close_signals();

  // The seed is settled before the clock is switched to manual, so a clock option does not decide
  // the random numbers; a repeatable run needs the seed option too.
  if (opts_.has_seed)
    global_rng().set_seed(opts_.seed);
  else
    global_rng().set_seed(static_cast<uint64_t>(clock().unix_seconds() * 1000.0));
  // A headless run gets a manual clock in either case, starting at the given time or at the
  // present one, and run then moves it by 1/60 s a frame. With a window the clock is made manual
  // only if a time was given.
  if (opts_.headless)
    clock().set_manual(opts_.has_clock ? opts_.clock : clock().unix_seconds());
  else if (opts_.has_clock)
    clock().set_manual(opts_.clock);

  tree_ = std::make_unique<SceneTree>();
  if (opts_.headless) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, opts_.canvas_w, opts_.canvas_h, 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) {
      error = std::string("cannot make the headless surface: ") + SDL_GetError();
      return false;
    }
    surface_ = s;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
      error = std::string("cannot make the software renderer: ") + SDL_GetError();
      return false;
    }
    sdl_renderer_ = r;
    tree_->set_canvas_size({double(opts_.canvas_w), double(opts_.canvas_h)});
  } else {
    int ww = 540, wh = 960;
    if (opts_.size_given) {
      // The window opens at half the canvas size, so 1080 x 1920 asks for 540 x 960.
      ww = opts_.canvas_w / 2;
      wh = opts_.canvas_h / 2;
    }
    SDL_Window* w = SDL_CreateWindow("Glimmy Pot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     ww, wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    window_ = w;
    SDL_Renderer* r =
        SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing where no accelerated renderer with vsync can be had.
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
      error = std::string("cannot make a renderer: ") + SDL_GetError();
      return false;
    }
    sdl_renderer_ = r;
    // Comes after the renderer is made, because the glyph density is worked out from its output
    // size.
    _update_canvas_size();
  }
  renderer_ = std::make_unique<Renderer>(sdl_renderer_);
  // Lets the Renderer reach the surface's pixels directly. That holds only for a surface that
  // needs no locking, as the pixel pointer of others is valid just while they are locked. With a
  // window, hs is null and this is skipped.
  if (auto* hs = static_cast<SDL_Surface*>(surface_); hs && !SDL_MUSTLOCK(hs))
    renderer_->set_frame_target(hs->pixels, hs->pitch, hs->w, hs->h);
  // A focused text field asks for the platform's text input (the on-screen keyboard).
  tree_->gui().text_input_hook = [](bool on) {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  };

  // A headless run (tests, screenshots, the monkey) never starts a browser.
  if (opts_.headless) url_opener() = [](const std::string&) { return false; };

  // The whole script is read up front, so a malformed line stops the start and not a run already
  // under way.
  if (!opts_.script.empty()) {
    std::ifstream f(opts_.script);
    if (!f) {
      error = "cannot read script: " + opts_.script;
      return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    if (!parse_script(ss.str(), script_, error)) return false;
  }

  // Built-in script actions.
  auto pos = [](const std::vector<std::string>& a, size_t i, Vec2& out) {
    // Reads two numbers from argument i on. If one is missing or is not a number, it returns false
    // and leaves out untouched.
    double x = 0, y = 0;
    if (a.size() < i + 2 || !parse_real(a[i], x) || !parse_real(a[i + 1], y)) return false;
    out = {x, y};
    return true;
  };
  // Scripted pointers act as a finger on the phone the game is made for.
  auto pointer = [this](InputType t, Vec2 p, bool pressed) {
    InputEvent ev;
    ev.type = t;
    ev.position = p;
    ev.pressed = pressed;
    ev.touch = true;
    tree_->push_input(ev);
  };
  add_script_action("tap", [pos, pointer](const auto& a) {
    Vec2 p;
    if (!pos(a, 0, p)) return false;
    // Both events are queued in the same frame, so a tap needs no entry in held_.
    pointer(InputType::PointerDown, p, true);
    pointer(InputType::PointerUp, p, false);
    return true;
  });
  add_script_action("down", [pos, pointer](const auto& a) {
    Vec2 p;
    if (!pos(a, 0, p)) return false;
    pointer(InputType::PointerDown, p, true);
    return true;
  });
  add_script_action("move", [pos, pointer](const auto& a) {
    Vec2 p;
    if (!pos(a, 0, p)) return false;
    pointer(InputType::PointerMove, p, true);
    return true;
  });
  add_script_action("up", [pos, pointer](const auto& a) {
    Vec2 p;
    if (!pos(a, 0, p)) return false;
    pointer(InputType::PointerUp, p, false);
    return true;
  });
  add_script_action("drag", [=, this](const auto& a) {
    // Arguments are x0 y0 x1 y1 FRAMES. Only the press is sent here; run sends the moves and the
    // release from the held_ entry. Started at frame 100 with 30 frames, it is released at frame
    // 130.
    Vec2 p0, p1;
    int64_t frames = 0;
    if (!pos(a, 0, p0) || !pos(a, 2, p1) || a.size() < 5 ||
        !parse_int_in(a[4], 1, MAX_GESTURE_FRAMES, frames))
      return false;
    pointer(InputType::PointerDown, p0, true);
    held_.push_back({frames_run_ + frames, p0, p1, frames_run_, frames, true});
    return true;
  });
  add_script_action("hold", [=, this](const auto& a) {
    Vec2 p;
    int64_t frames = 0;
    if (!pos(a, 0, p) || a.size() < 3 || !parse_int_in(a[2], 1, MAX_GESTURE_FRAMES, frames))
      return false;
    pointer(InputType::PointerDown, p, true);
    // Start and end are the same point and the drag flag is false, so run sends no moves and only
    // the release when the time is up.
    held_.push_back({frames_run_ + frames, p, p, frames_run_, frames, false});
    return true;
  });
  add_script_action("back", [this](const auto&) {
    InputEvent ev;
    ev.type = InputType::Back;
    tree_->push_input(ev);
    return true;
  });
  // `type WORD...`: the words (joined by single spaces) as typed text for the focused field.
  add_script_action("type", [this](const auto& a) {
    if (a.empty()) return false;
    InputEvent ev;
    ev.type = InputType::Text;
    for (size_t i = 0; i < a.size(); ++i) ev.text += (i ? " " : "") + a[i];
    tree_->push_input(ev);
    return true;
  });
  add_script_action("shot", [this](const auto& a) {
    if (a.empty()) return false;
    // Headless runs skip most draws when draw_every is large, so the frame is painted anew to show
    // the tree as it is now.
    draw_frame();
    return screenshot(a[0]);
  });
  add_script_action("dump", [this](const auto& a) { return !a.empty() && dump_tree(a[0]); });
  add_script_action("quit", [this](const auto&) {
    tree_->quit(0);
    return true;
  });
  return true;
}

// A name already in use is replaced. Since init registers the built-in actions, one added before
// init under such a name is lost, and one added after it takes over.
void App::add_script_action(const std::string& name,
                            std::function<bool(const std::vector<std::string>&)> fn) {
  actions_[name] = std::move(fn);
}

// Reports an unknown action and a refusal by the action itself in the same way, with false; run
// then ends with exit code 2.
bool App::_run_script_line(const ScriptLine& l) {
  auto it = actions_.find(l.action);
  if (it == actions_.end()) {
    std::fprintf(stderr, "glimmy: script line %d: unknown action '%s'\n", l.line_no,
                 l.action.c_str());
    return false;
  }
  if (!it->second(l.args)) {
    std::fprintf(stderr, "glimmy: script line %d: bad arguments for '%s'\n", l.line_no,
                 l.action.c_str());
    return false;
  }
  return true;
}

// The canvas is 1080 wide whatever the window, and its height follows the window's shape: 540 x
// 1170 gives 1080 x 2340. An empty window size leaves the last mapping in place, which also avoids
// dividing by zero.
void App::_update_canvas_size() {
  if (!window_) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
  if (ww <= 0 || wh <= 0) return;
  double cw = 1080.0, ch = std::round(1080.0 * wh / ww);
  tree_->set_canvas_size({cw, ch});
  input_.set_mapping({double(ww), double(wh)}, {cw, ch});
  // Glyphs are rasterised at the output's pixel density so text stays crisp in a small window.
  int ow = 0, oh = 0;
  if (sdl_renderer_) SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(sdl_renderer_), &ow, &oh);
  // An output 540 pixels wide gives a density of 540 / 1080 = 0.5. The limits keep glyphs between
  // a quarter and four times their canvas size.
  if (ow > 0) Font::set_oversampling(std::clamp(ow / cw, 0.25, 4.0));
}

void App::_pump_events() {
  auto close = [this] {
    InputEvent ev;
    ev.type = InputType::Close;
    tree_->push_input(ev);
  };
  if (g_close_signal) {
    // Lowered before the request is sent, so a signal that arrives in the meantime raises it again
    // and is answered next frame.
    g_close_signal = 0;
    close();
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _update_canvas_size();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) tree_->focus_lost.emit();
      // The window's close button: quit the way the quit dialog does (the game saves first).
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) close();
      continue;
    }
    if (e.type == SDL_QUIT) {
      close();
      continue;
    }
    // On a phone, going to the background is treated like a window losing focus, so listeners of
    // focus_lost cover both.
    if (e.type == SDL_APP_WILLENTERBACKGROUND) {
      tree_->focus_lost.emit();
      continue;
    }
    // The system is ending the app, so the tree is told to quit directly instead of being sent a
    // Close to answer.
    if (e.type == SDL_APP_TERMINATING) {
      tree_->quit(0);
      continue;
    }
    InputEvent ev;
    if (input_.translate(&e, ev)) tree_->push_input(ev);
  }
}

// Plays one frame of random touch input. The numbers come from the global generator, so the same
// seed and the same game give the same presses. A press can last over several calls, with
// monkey_down_ saying whether the finger is down.
void App::_monkey_step() {
  Rng& r = global_rng();
  Vec2 sz = tree_->canvas_size();
  auto ev = [&](InputType t, Vec2 p, bool pressed) {
    InputEvent e;
    e.type = t;
    e.position = p;
    e.pressed = pressed;
    e.touch = true;
    tree_->push_input(e);
  };
  if (monkey_down_) {
    double roll = r.randf();
    // With the finger down, 35 % of the steps lift it. The others move it by up to 60 on each
    // axis, and the clamp keeps it on the canvas.
    if (roll < 0.35) {
      ev(InputType::PointerUp, monkey_pos_, false);
      monkey_down_ = false;
    } else {
      monkey_pos_ += Vec2{r.randf_range(-60, 60), r.randf_range(-60, 60)};
      monkey_pos_.x = std::clamp(monkey_pos_.x, 0.0, sz.x - 1);
      monkey_pos_.y = std::clamp(monkey_pos_.y, 0.0, sz.y - 1);
      ev(InputType::PointerMove, monkey_pos_, true);
    }
    return;
  }
  // One roll is compared with rising limits: below 0.10 is a tap, the next 0.04 a press that stays
  // down, the next 0.002 a Back, and the rest does nothing. A roll of 0.12 is thus a press.
  double roll = r.randf();
  if (roll < 0.10) {
    monkey_pos_ = {r.randf_range(0, sz.x - 1), r.randf_range(0, sz.y - 1)};
    ev(InputType::PointerDown, monkey_pos_, true);
    ev(InputType::PointerUp, monkey_pos_, false);
  } else if (roll < 0.14) {
    monkey_pos_ = {r.randf_range(0, sz.x - 1), r.randf_range(0, sz.y - 1)};
    ev(InputType::PointerDown, monkey_pos_, true);
    monkey_down_ = true;
  } else if (roll < 0.142) {
    InputEvent e;
    e.type = InputType::Back;
    tree_->push_input(e);
  }
}

// Paints the tree at the output's real pixel size, or at the canvas size if that cannot be read.
// With a window, the measured time includes the present, and so possibly the wait for vsync.
void App::draw_frame() {
  auto t0 = std::chrono::steady_clock::now();
  Vec2 out = tree_->canvas_size();
  if (sdl_renderer_) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(sdl_renderer_), &ow, &oh);
    if (ow > 0 && oh > 0) out = {double(ow), double(oh)};
  }
  renderer_->draw_tree(tree_->root(), tree_->canvas_size(), out);
  // A headless frame has nothing to present; its pixels stay in the surface, where screenshot
  // reads them.
  if (window_) SDL_RenderPresent(static_cast<SDL_Renderer*>(sdl_renderer_));
  double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  sum_draw_us_ += us;
  max_draw_us_ = std::max(max_draw_us_, us);
  ++draws_;
  // A negative value means that no frame has been drawn yet, so this is filled in once. 250,000 us
  // since launch is stored as 250 ms.
  if (first_draw_ms_ < 0) {
    uint64_t now = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count());
    first_draw_ms_ = (now - launch_ticks_) / 1000.0;
  }
}

// Reads back what the renderer last drew without drawing anything itself, so callers need a frame
// painted first. Rows are packed at four bytes a pixel, the layout in which Image is filled here.
bool App::screenshot(const std::string& path) {
  auto* sr = static_cast<SDL_Renderer*>(sdl_renderer_);
  if (!sr) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sr, &w, &h);
  Image img(w, h);
  if (SDL_RenderReadPixels(sr, nullptr, SDL_PIXELFORMAT_RGBA32, img.bytes().data(), w * 4) != 0)
    return false;
  for (size_t i = 3; i < img.bytes().size(); i += 4) img.bytes()[i] = 255;  // opaque frame
  return img.save_png(path);
}

namespace {
// Works byte by byte on unsigned values. With a signed char, UTF-8 bytes from 0x80 up would count
// as below 0x20 and be escaped; as it is, they pass through whole.
std::string json_escape(const std::string& s) {
  std::string o;
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        o += "\\\"";
        break;
      case '\\':
        o += "\\\\";
        break;
      case '\n':
        o += "\\n";
        break;
      case '\t':
        o += "\\t";
        break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          o += b;
        } else {
          o += static_cast<char>(c);
        }
    }
  }
  return o;
}

// Writes a node and then, by recursion, its children as one JSON object. Hidden nodes are written
// too, with visible set to false, while rect, text and tags appear only where a node has them.
void dump_node(const Node* n, std::string& out) {
  NodeDescription d;
  n->describe(d);
  out += "{\"name\":\"" + json_escape(n->name()) + "\",\"kind\":\"" + json_escape(d.kind) +
         "\",\"visible\":" + (d.visible ? "true" : "false");
  if (d.has_rect) {
    char b[160];
    std::snprintf(b, sizeof b, ",\"rect\":[%.1f,%.1f,%.1f,%.1f]", d.x, d.y, d.w, d.h);
    out += b;
  }
  if (d.has_text) out += ",\"text\":\"" + json_escape(d.text) + "\"";
  if (!n->metas().empty()) {
    out += ",\"tags\":{";
    bool first = true;
    for (auto& [k, v] : n->metas()) {
      if (!first) out += ",";
      first = false;
      out += "\"" + json_escape(k) + "\":\"" + json_escape(v.as_string()) + "\"";
    }
    out += "}";
  }
  out += ",\"children\":[";
  bool first = true;
  for (auto& c : n->children()) {
    // Skipped before the comma is written, so a dying child leaves no stray comma behind.
    if (c->is_queued_for_deletion()) continue;
    if (!first) out += ",";
    first = false;
    dump_node(c.get(), out);
  }
  out += "]}";
}
}  // namespace

bool App::dump_tree(const std::string& path) const {
  std::string out;
  dump_node(tree_->root(), out);
  std::ofstream f(path);
  if (!f) return false;
  f << out << "\n";
  return static_cast<bool>(f);
}

// Takes one time per frame in frame order. With fewer than two samples there is nothing left to
// count, and the result keeps its defaults.
UpdateStats update_stats(const std::vector<float>& us) {
  UpdateStats out;
  // The first frame builds the whole game and is reported as first_frame_ms; the rest count.
  if (us.size() < 2) return out;
  std::vector<float> rest(us.begin() + 1, us.end());
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] > out.max_us) {
      out.max_us = rest[i];
      // Index 0 of rest is the second frame, hence the 2.
      out.max_frame = static_cast<int64_t>(i) + 2;  // frames count from 1
    }
  }
  // With 200 samples, k is 198. nth_element puts only that value in its sorted place, which is
  // cheaper than a full sort; it also shuffles the others, so the search for the slowest frame has
  // to come first.
  const size_t k = std::min(rest.size() - 1, rest.size() * 99 / 100);
  std::nth_element(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(k), rest.end());
  out.p99_us = rest[k];
  return out;
}

// Each pass takes input first (events, script lines, held gestures, monkey), then updates the tree
// and then draws, so input acts in the frame it arrives. Returns 2 for a refused script line, 1
// for a screenshot that could not be written, and otherwise the tree's exit code.
int App::run() {
  const double step = 1.0 / 60.0;
  auto last = std::chrono::steady_clock::now();
  int64_t monkey_left = opts_.monkey;
  bool failed = false;  // a script line was refused
  bool shot_failed = false;
  while (!tree_->quit_requested()) {
    // A negative frame count means no limit. A monkey run without a limit ends when its steps are
    // used up; with one, it goes on until the limit.
    if (opts_.frames >= 0 && frames_run_ >= opts_.frames) break;
    if (opts_.monkey > 0 && monkey_left <= 0 && opts_.frames < 0) break;
    _pump_events();
    // A line for frame 30 runs once 30 frames are finished, just before the next update. After a
    // refused line, the others due in this frame still run, and then the loop ends before the tree
    // is updated again.
    while (script_pos_ < script_.size() && script_[script_pos_].frame <= frames_run_) {
      if (!_run_script_line(script_[script_pos_])) failed = true;
      ++script_pos_;
    }
    if (failed) break;
    // Held presses and drags in progress.
    for (auto it = held_.begin(); it != held_.end();) {
      // The share of the gesture that has passed: a drag of 30 frames begun at frame 100 is at 0.5
      // in frame 115.
      double t = it->frames > 0 ? double(frames_run_ - it->start) / double(it->frames) : 1.0;
      Vec2 p = it->a.lerp(it->b, std::min(1.0, t));
      InputEvent ev;
      ev.position = p;
      ev.touch = true;
      // By now t has reached 1, so the release lands exactly on the end point. erase returns the
      // next entry, which is why the loop continues without stepping the iterator.
      if (frames_run_ >= it->until) {
        ev.type = InputType::PointerUp;
        tree_->push_input(ev);
        it = held_.erase(it);
        continue;
      }
      if (it->drag) {
        ev.type = InputType::PointerMove;
        ev.pressed = true;
        tree_->push_input(ev);
      }
      ++it;
    }
    if (monkey_left > 0) {
      _monkey_step();
      --monkey_left;
    }

    // Headless runs use the fixed step, so their result does not depend on the machine's speed.
    // With a window, the step is the real time since the last frame.
    double dt = step;
    if (!opts_.headless) {
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    } else {
      clock().advance(step);
    }
    // A manual clock in a windowed run follows real time from its given start. Headless is left
    // out because its clock was already moved above.
    if (clock().is_manual() && !opts_.headless) clock().advance(dt);
    tree_->set_thread_use_stats(opts_.stats);
    tree_->iteration(dt);
    ++frames_run_;
    sum_fixed_us_ += tree_->last_fixed_us();
    max_fixed_us_ = std::max(max_fixed_us_, tree_->last_fixed_us());
    sum_process_us_ += tree_->last_process_us();
    max_process_us_ = std::max(max_process_us_, tree_->last_process_us());
    if (opts_.stats) {
      const double us = tree_->last_process_us() + tree_->last_fixed_us();
      // The size before the push below is the index this frame's sample is about to get, so the
      // phases and the time can be matched later.
      if (us > SLOW_UPDATE_US) slow_phases_.emplace_back(update_us_.size(), tree_->last_phases());
      update_us_.push_back(static_cast<float>(us));
      update_cpu_us_.push_back(static_cast<float>(tree_->last_phases().cpu_us));
    }

    // With draw_every at 10, a headless run draws frames 1, 10, 20 and so on, and the last one so
    // that a closing screenshot is current.
    bool last_frame = opts_.frames >= 0 && frames_run_ >= opts_.frames;
    if (!opts_.headless || frames_run_ % opts_.draw_every == 0 || last_frame || frames_run_ == 1)
      draw_frame();
  }
  // Sent however the loop ended, be it a quit, the frame limit or a refused script line, and
  // before the last screenshot.
  tree_->about_to_quit.emit();
  if (!opts_.screenshot.empty()) {
    // Only a run that ended before its first update has drawn nothing by now.
    if (draws_ == 0) draw_frame();
    if (!screenshot(opts_.screenshot)) {
      std::fprintf(stderr, "glimmy: cannot write screenshot %s\n", opts_.screenshot.c_str());
      shot_failed = true;
    }
  }
  if (opts_.stats) {
    // Dividing by at least 1 keeps the means at zero for a run without frames or draws.
    double n = frames_run_ > 0 ? double(frames_run_) : 1.0;
    double dn = draws_ > 0 ? double(draws_) : 1.0;
    const UpdateStats u = update_stats(update_us_);
    // The same figures in the game thread's CPU time: on a shared machine a frame can be slow
    // on the wall clock only because the thread waited for a processor.
    const UpdateStats cpu = update_stats(update_cpu_us_);
    std::printf(
        "{\"frames\":%lld,\"process_us_mean\":%.1f,\"process_us_max\":%.1f,"
        "\"fixed_us_mean\":%.1f,\"fixed_us_max\":%.1f,\"draw_us_mean\":%.1f,"
        "\"draw_us_max\":%.1f,\"draws\":%lld,\"first_frame_ms\":%.1f,\"peak_rss_mb\":%.1f,"
        "\"update_us_p99\":%.1f,\"update_us_max\":%.1f,\"update_max_frame\":%lld,"
        "\"update_cpu_us_max\":%.1f,\"update_cpu_max_frame\":%lld}\n",
        static_cast<long long>(frames_run_), sum_process_us_ / n, max_process_us_,
        sum_fixed_us_ / n, max_fixed_us_, sum_draw_us_ / dn, max_draw_us_,
        static_cast<long long>(draws_), first_draw_ms_, peak_rss_mb(), u.p99_us, u.max_us,
        static_cast<long long>(u.max_frame), cpu.max_us, static_cast<long long>(cpu.max_frame));
    // Pushes the JSON line out before the slow-frame lines go to stderr, so the two do not swap
    // places when both reach the same terminal.
    std::fflush(stdout);
    // Each frame whose update went over the 4 ms budget, with where its time went, for hunting
    // hitches (frame 1 builds the first screen and is not counted).
    for (const auto& [i, p] : slow_phases_) {
      if (i == 0) continue;
      std::fprintf(stderr,
                   "glimmy: slow update at frame %zu: %.0f us (cpu %.0f, waits %ld, "
                   "preempted %ld; input %.0f, fixed %.0f, process %.0f, tweens %.0f, "
                   "timers %.0f, deferred %.0f, frees %.0f, layout %.0f, bury %.0f)\n",
                   i + 1, double(update_us_[i]), p.cpu_us, p.waits, p.preempted, p.input_us,
                   p.fixed_us, p.process_us, p.tweens_us, p.timers_us, p.deferred_us, p.frees_us,
                   p.layout_us, p.bury_us);
    }
  }
  // A script line that failed is bad input, like a bad flag.
  if (failed) return 2;
  if (shot_failed) return 1;
  return tree_->exit_code();
}

}  // namespace eng
