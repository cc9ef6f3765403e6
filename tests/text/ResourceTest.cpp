// Textures loaded by relative path from the resource root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <future>

#include "TextTestUtil.h"
#include "engine/ResourceLoader.h"

namespace fs = std::filesystem;

namespace {

const char* const SVG =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\" viewBox=\"0 0 10 20\">"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#f5b93d\"/></svg>";

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("glimmy_res_" + std::to_string(getpid()));
    root = dir / "game";
    fs::create_directories(root / "assets/ui");
    std::vector<uint8_t> px(4 * 3 * 4, 200);
    png = testutil::encode_png(4, 3, 6, px);
    testutil::write_file((root / "assets/ui/tile.png").string(), png);
    testutil::write_file((root / "assets/ui/icon.svg").string(),
                         std::vector<uint8_t>(SVG, SVG + strlen(SVG)));
    testutil::write_file((root / "assets/ui/broken.png").string(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    testutil::write_file((root / "assets/ui/broken.svg").string(), {'<', 's', 'v'});
    // A picture outside the root that a path must never reach.
    testutil::write_file((dir / "secret.png").string(), png);
    eng::set_resource_root(root.string());
  }
  void TearDown() override {
    eng::set_resource_root("");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir, root;
  std::vector<uint8_t> png;
};

}  // namespace

TEST_F(Resources, DefaultRootIsTheSourceTreeWhenNoAssetsSitByTheExecutable) {
  eng::set_resource_root("");
  EXPECT_EQ(eng::resource_root(), GLIMMY_SOURCE_DIR);
  eng::set_resource_root(root.string() + "/");
  EXPECT_EQ(eng::resource_root(), root.string());
}

TEST_F(Resources, PngLoadsOnceAndIsCached) {
  auto tex = eng::load_texture("assets/ui/tile.png");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 4);
  EXPECT_EQ(tex->height(), 3);
  EXPECT_EQ(eng::load_texture("assets/ui/tile.png"), tex);
  EXPECT_EQ(eng::load_texture("assets/ui/tile.png", 64, 64), tex);  // raster: one size
  EXPECT_EQ(eng::load_texture("res://assets/ui/tile.png"), tex);
  EXPECT_EQ(eng::load_texture("./assets//ui/tile.png"), tex);
  EXPECT_EQ(eng::texture_cache_size(), 1);
  EXPECT_TRUE(eng::resource_exists("assets/ui/tile.png"));
  EXPECT_EQ(eng::read_resource("assets/ui/tile.png"), png);
}

TEST_F(Resources, SvgRasterisesAtTheSizeAskedWithOneEntryPerSize) {
  auto small = eng::load_texture("assets/ui/icon.svg", 20, 40);
  auto big = eng::load_texture("assets/ui/icon.svg", 40, 80);
  ASSERT_TRUE(small && big);
  EXPECT_NE(small, big);
  EXPECT_EQ(small->width(), 20);
  EXPECT_EQ(small->height(), 40);
  EXPECT_EQ(big->width(), 40);
  EXPECT_EQ(big->height(), 80);
  EXPECT_EQ(eng::texture_cache_size(), 2);
  EXPECT_EQ(eng::load_texture("assets/ui/icon.svg", 40, 80), big);
  EXPECT_EQ(eng::texture_cache_size(), 2);
  auto natural = eng::load_texture("assets/ui/icon.svg");
  ASSERT_TRUE(natural);
  EXPECT_EQ(natural->width(), 10);
  EXPECT_EQ(natural->height(), 20);
  EXPECT_EQ(small->image().get_rgba(10, 20), 0xF5B93DFFu);
}

TEST_F(Resources, MissingBrokenOrEscapingPathsGiveNoTexture) {
  std::string secret_abs = (dir / "secret.png").string();
  ASSERT_TRUE(fs::exists(secret_abs));
  const std::string refused[] = {"../secret.png",
                                 "assets/../../secret.png",
                                 "assets/ui/../../../secret.png",
                                 secret_abs,
                                 "assets\\ui\\tile.png",
                                 "C:/secret.png",
                                 "",
                                 "res://../secret.png",
                                 ".."};
  for (const auto& p : refused) {
    EXPECT_EQ(eng::load_texture(p), nullptr) << p;
    EXPECT_FALSE(eng::resource_exists(p)) << p;
    EXPECT_TRUE(eng::read_resource(p).empty()) << p;
    EXPECT_EQ(eng::resolve_resource_path(p), "") << p;
  }
  for (const char* p : {"assets/ui/missing.png", "assets/ui/broken.png", "assets/ui/broken.svg",
                        "assets/ui", "assets/ui/"}) {
    EXPECT_EQ(eng::load_texture(p), nullptr) << p;
    EXPECT_EQ(eng::load_texture(p, 32, 32), nullptr) << p;
  }
  EXPECT_FALSE(eng::resource_exists("assets/ui/missing.png"));
  EXPECT_FALSE(eng::resource_exists("assets/ui"));  // a folder is not a resource
  EXPECT_TRUE(eng::resource_exists("assets/ui/broken.png"));
}

TEST_F(Resources, IdleTexturesAreDroppedOldestFirstWhileHeldOnesStay) {
  // 1000 x 2000 px is 8 MB: touring many sizes must not keep them all.
  auto held = eng::load_texture("assets/ui/icon.svg", 1024, 2048);
  ASSERT_TRUE(held);
  for (int w = 1000; w < 1010; ++w) ASSERT_TRUE(eng::load_texture("assets/ui/icon.svg", w, 2 * w));
  EXPECT_LE(eng::texture_cache_size(), 4);
  // The one still in use is the very same texture; the newest idle one is still cached.
  EXPECT_EQ(eng::load_texture("assets/ui/icon.svg", 1024, 2048), held);
  auto newest = eng::load_texture("assets/ui/icon.svg", 1009, 2018);
  EXPECT_EQ(eng::load_texture("assets/ui/icon.svg", 1009, 2018), newest);
  // A dropped one decodes again to the same pixels.
  auto again = eng::load_texture("assets/ui/icon.svg", 1000, 2000);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width(), 1000);
  EXPECT_EQ(again->image().get_rgba(500, 500), 0xF5B93DFFu);
}

TEST_F(Resources, PicturesKeptForTheRunCountAgainstTheIdleBudget) {
  // A ramp packs poorly, so the kept copy holds real bytes.
  const char* ramp = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                     R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/>)"
                     R"(<stop offset="1" stop-color="#fff"/></linearGradient></defs>)"
                     R"svg(<rect width="40" height="30" fill="url(#g)"/></svg>)svg";
  testutil::write_file((root / "assets/ui/ramp.svg").string(),
                       std::vector<uint8_t>(ramp, ramp + strlen(ramp)));
  eng::prefetch_textures({{"assets/ui/ramp.svg", 400, 0, true}});
  eng::wait_for_prefetch();
  const size_t kept = eng::texture_cache_idle_bytes();
  ASSERT_GT(kept, 100u * 1024) << "the kept picture is counted while nothing is cached";

  // Idle pictures of just under a third of the budget each (three fit beside nothing else),
  // one after another: with the kept picture counted, what the cache holds besides the newest
  // stays within the budget.
  const int side = static_cast<int>(std::sqrt(eng::TEXTURE_IDLE_BYTES / 24.0));
  size_t newest = 0;
  for (int i = 0; i < 8; ++i) {
    auto tex = eng::load_texture("assets/ui/icon.svg", side - i, 0);  // 1:2, so 8 side^2 bytes
    ASSERT_TRUE(tex);
    newest = static_cast<size_t>(tex->width()) * tex->height() * 4;
    tex.reset();
    EXPECT_LE(eng::texture_cache_idle_bytes(), eng::TEXTURE_IDLE_BYTES + newest) << i;
  }
  EXPECT_GE(eng::texture_cache_idle_bytes(), kept + newest);
  // A texture held elsewhere is not idle and is not counted.
  const size_t before = eng::texture_cache_idle_bytes();
  auto held = eng::load_texture("assets/ui/icon.svg", side - 7, 0);
  ASSERT_TRUE(held);
  EXPECT_EQ(eng::texture_cache_idle_bytes(), before - newest);
}

TEST_F(Resources, PrefetchIsIdleOnlyOnceEveryPictureAskedForIsDone) {
  EXPECT_TRUE(eng::prefetch_idle());
  // A picture whose finishing pass waits for the test: a worker is busy on it until let go
  // (no ASSERT before the release, so the worker is never left waiting).
  std::promise<void> go;
  std::shared_future<void> let_go = go.get_future().share();
  eng::prepare_images({{"test:slow", "assets/ui/tile.png", [let_go](eng::Image img) {
                          let_go.wait();
                          return img;
                        }}});
  EXPECT_FALSE(eng::prefetch_idle());
  eng::prefetch_textures({{"assets/ui/icon.svg", 30, 0, false}});  // queued behind it
  EXPECT_FALSE(eng::prefetch_idle());
  go.set_value();
  eng::wait_for_prefetch();
  EXPECT_TRUE(eng::prefetch_idle());
  EXPECT_TRUE(eng::take_prepared("test:slow"));
}
