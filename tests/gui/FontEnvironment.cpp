// Every gui test measures text with the engine's real fallback chain, as the game does.
#include <gtest/gtest.h>

#include "engine/Font.h"

namespace {
class FontEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { eng::install_fallback_fonts(); }
};
[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new FontEnvironment);
}  // namespace
