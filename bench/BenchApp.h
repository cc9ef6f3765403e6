// What every game benchmark shares: a manual clock and a fixed seed, so two runs do the same
// work; a headless 1080x1920 app with the system fallback fonts; thread CPU time (not counting
// time the machine gave to other work), the median and the process's peak memory.
#pragma once
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Random.h"

namespace bench {

/// The headless app, or nullptr (after a line on stderr naming `name`) when it cannot start.
inline std::unique_ptr<eng::App> start_app(const char* name) {
  eng::clock().set_manual(1'800'000'000.0);
  eng::global_rng().set_seed(42);
  eng::AppOptions opts;
  opts.headless = true;
  opts.canvas_w = 1080;
  opts.canvas_h = 1920;
  opts.size_given = true;
  auto app = std::make_unique<eng::App>(opts);
  std::string error;
  if (!app->init(error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return nullptr;
  }
  eng::install_fallback_fonts();
  return app;
}

/// CPU time of this thread, us.
inline double thread_cpu_us() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}
/// CPU time of this thread, ms.
inline double thread_cpu_ms() {
  return thread_cpu_us() / 1e3;
}
/// The middle value (the upper one of an even count; 0 for none).
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}
/// The process's peak resident memory, MB.
inline double peak_rss_mb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

}  // namespace bench
