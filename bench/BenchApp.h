// The start every game benchmark shares: a manual clock and a fixed seed, so two runs do the
// same work, and a headless 1080x1920 app with the system fallback fonts.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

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

}  // namespace bench
