// The engine's path loader: relative lookup in the resource roots, SVG rasterising, the cache,
// and nullptr for missing or broken files.
#include "GameFixture.h"
#include "engine/Image.h"
#include "engine/ImagePrefetch.h"
#include "engine/ResourceLoader.h"

using ResourceTest = GameTest;

TEST_F(ResourceTest, LoadsCachesAndRefuses) {
  std::filesystem::create_directories(dir() + "/assets/ui");
  write_file(dir() + "/assets/ui/dot.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
             R"(<rect width="20" height="10" fill="#ff0000"/></svg>)");
  eng::Image img(4, 4, eng::Color::hex("00ff00"));
  ASSERT_TRUE(img.save_png(dir() + "/assets/ui/green.png"));
  write_file(dir() + "/assets/ui/broken.png", "not a png at all, sorry");
  eng::set_resource_root(dir());

  auto svg = eng::load_texture("assets/ui/dot.svg", 40);
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(svg->width(), 40);
  EXPECT_EQ(svg->height(), 20);                                // aspect kept
  EXPECT_EQ(eng::load_texture("assets/ui/dot.svg", 40), svg);  // same object from the cache
  EXPECT_NE(eng::load_texture("assets/ui/dot.svg"), nullptr);
  auto png = eng::load_texture("assets/ui/green.png");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 4);
  EXPECT_EQ(eng::load_texture("assets/ui/missing.svg"), nullptr);
  EXPECT_EQ(eng::load_texture("assets/ui/broken.png"), nullptr);
  EXPECT_EQ(eng::load_texture("../assets/ui/dot.svg"), nullptr);
  EXPECT_EQ(eng::load_texture(""), nullptr);
  EXPECT_TRUE(eng::resource_exists("assets/ui/dot.svg"));
  EXPECT_FALSE(eng::resource_exists("assets/ui/nope.svg"));
  eng::set_resource_root("");
}

// Pictures decoded ahead on the worker come out of the cache with the pixels of a decode on the
// spot, once each; a broken or missing one is still a cached failure, raster files are left to
// decode on demand, and the pictures waiting at once stay within the budget.
TEST_F(ResourceTest, PicturesDecodedAheadMatchADecodeOnTheSpot) {
  std::filesystem::create_directories(dir() + "/assets/cards");
  auto svg = [](int i) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)") +
           R"(<circle cx=")" + std::to_string(10 + i) + R"(" cy="15" r="9" fill="#3080f0"/>)" +
           R"(<rect x="2" y="3" width="7" height=")" + std::to_string(5 + i) +
           R"(" fill="#f0a020" opacity="0.6"/></svg>)";
  };
  for (int i = 0; i < 3; ++i)
    write_file(dir() + "/assets/cards/c" + std::to_string(i) + ".svg", svg(i));
  // Damaged past the opening tag (the rasteriser itself leaks a few bytes on a document it
  // opens and cannot read, which the sanitizer build would report as ours).
  write_file(dir() + "/assets/cards/broken.svg", "garbled, no picture in it");
  eng::Image img(4, 4, eng::Color::hex("00ff00"));
  ASSERT_TRUE(img.save_png(dir() + "/assets/cards/green.png"));
  eng::set_resource_root(dir());

  std::vector<eng::TextureWant> wants;
  for (int i = 0; i < 3; ++i)
    wants.push_back({"assets/cards/c" + std::to_string(i) + ".svg", 120, 0});
  wants.push_back({"assets/cards/broken.svg", 120, 0});
  wants.push_back({"assets/cards/missing.svg", 120, 0});
  wants.push_back({"assets/cards/green.png", 0, 0});
  eng::prefetch_textures(wants);
  eng::wait_for_prefetch();
  EXPECT_EQ(eng::texture_cache_size(), 0) << "decoded ahead, not yet asked for";

  for (int i = 0; i < 3; ++i) {
    const std::string path = "assets/cards/c" + std::to_string(i) + ".svg";
    auto tex = eng::load_texture(path, 120);
    ASSERT_NE(tex, nullptr) << path;
    const eng::Image spot = eng::load_image(path, 120);
    EXPECT_EQ(tex->width(), 120);
    EXPECT_EQ(tex->height(), 90);
    EXPECT_TRUE(tex->image().bytes() == spot.bytes()) << path;
    EXPECT_EQ(eng::load_texture(path, 120), tex) << "one cache entry";
  }
  EXPECT_EQ(eng::load_texture("assets/cards/broken.svg", 120), nullptr);
  EXPECT_EQ(eng::load_texture("assets/cards/missing.svg", 120), nullptr);
  EXPECT_NE(eng::load_texture("assets/cards/green.png"), nullptr);
  EXPECT_EQ(eng::texture_cache_size(), 6);

  // Far more than the budget (a gradient packs into no runs): the worker stops once the
  // waiting pictures fill it; the rest is left to decode on demand.
  write_file(dir() + "/assets/cards/ramp.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
             R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/>)"
             R"(<stop offset="1" stop-color="#fff"/></linearGradient></defs>)"
             R"svg(<rect width="40" height="30" fill="url(#g)"/></svg>)svg");
  eng::ImagePrefetch ahead;
  std::vector<eng::ImagePrefetch::Want> many;
  for (int w = 1000; w < 1010; ++w)
    many.push_back({"k" + std::to_string(w), "assets/cards/ramp.svg", w, 0});
  ahead.add(many);
  ahead.wait_idle();
  const size_t one_packed = 2u * 1009u * 757u * 4u;  // no runs: a count beside every pixel
  EXPECT_GT(ahead.ready_bytes(), 0u);
  EXPECT_LE(ahead.ready_bytes(),
            eng::ImagePrefetch::BUDGET_BYTES + eng::ImagePrefetch::WORKERS * one_packed);
  EXPECT_FALSE(ahead.take("k1009")) << "past the budget";
  std::optional<eng::Image> first = ahead.take("k1000");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->bytes() == eng::load_image("assets/cards/ramp.svg", 1000).bytes());
  EXPECT_FALSE(ahead.take("k1000")) << "taken once";
  ahead.cancel();
  EXPECT_EQ(ahead.ready_bytes(), 0u);
  eng::set_resource_root("");
  EXPECT_EQ(eng::texture_cache_size(), 0);
}

// A kept picture stays after a take (each take a copy with the pixels of a decode on the spot),
// decodes even past the budget and is not counted in it; a finishing pass runs on the worker,
// so the taker gets the finished pixels.
TEST_F(ResourceTest, KeptAndFinishedPicturesDecodedAhead) {
  std::filesystem::create_directories(dir() + "/assets/cards");
  write_file(dir() + "/assets/cards/dot.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
             R"(<circle cx="14" cy="15" r="9" fill="#3080f0"/></svg>)");
  write_file(dir() + "/assets/cards/ramp.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
             R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/>)"
             R"(<stop offset="1" stop-color="#fff"/></linearGradient></defs>)"
             R"svg(<rect width="40" height="30" fill="url(#g)"/></svg>)svg");
  eng::set_resource_root(dir());
  const eng::Image spot = eng::load_image("assets/cards/dot.svg", 80);
  auto half_alpha = [](eng::Image img) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        eng::Color c = img.get_pixel(x, y);
        c.a *= 0.5f;
        img.set_pixel(x, y, c);
      }
    return img;
  };

  eng::ImagePrefetch ahead;
  std::vector<eng::ImagePrefetch::Want> wants;
  for (int w = 1000; w < 1006; ++w)  // fill the budget first
    wants.push_back({"k" + std::to_string(w), "assets/cards/ramp.svg", w, 0, false, {}});
  wants.push_back({"kept", "assets/cards/dot.svg", 80, 0, true, {}});
  wants.push_back({"finished", "assets/cards/dot.svg", 80, 0, false, half_alpha});
  ahead.add(wants);
  ahead.wait_idle();
  EXPECT_FALSE(ahead.take("finished")) << "past the budget";
  const size_t ready = ahead.ready_bytes();
  EXPECT_GT(ahead.kept_bytes(), 0u);
  for (int i = 0; i < 3; ++i) {
    std::optional<eng::Image> kept = ahead.take("kept");
    ASSERT_TRUE(kept) << "take " << i;
    EXPECT_TRUE(kept->bytes() == spot.bytes());
  }
  EXPECT_EQ(ahead.ready_bytes(), ready) << "kept pictures are not counted in the budget";
  ahead.cancel();
  EXPECT_EQ(ahead.kept_bytes(), 0u);

  ahead.add({{"finished", "assets/cards/dot.svg", 80, 0, false, half_alpha}});
  ahead.wait_idle();
  std::optional<eng::Image> finished = ahead.take("finished");
  ASSERT_TRUE(finished);
  EXPECT_TRUE(finished->bytes() == half_alpha(spot).bytes());
  EXPECT_FALSE(ahead.take("finished")) << "taken once";
  eng::set_resource_root("");
}

// A picture asked for as pixels waits unpacked: its take hands over the pixels of a decode on
// the spot, and the budget counts it at its packed size. Past the pixels' own bound the rest
// wait packed, still the same pixels.
TEST_F(ResourceTest, PicturesAskedForAsPixelsWaitUnpacked) {
  std::filesystem::create_directories(dir() + "/assets/cards");
  write_file(dir() + "/assets/cards/dot.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
             R"(<circle cx="14" cy="15" r="9" fill="#3080f0"/></svg>)");
  eng::set_resource_root(dir());
  const eng::Image spot = eng::load_image("assets/cards/dot.svg", 80);
  const size_t one = spot.bytes().size();
  const size_t fit = eng::ImagePrefetch::PIXEL_BYTES / one;

  eng::ImagePrefetch ahead;
  ahead.add({{"packed", "assets/cards/dot.svg", 80, 0, false, {}, false}});
  ahead.wait_idle();
  const size_t packed_size = ahead.ready_bytes();
  ASSERT_GT(packed_size, 0u);
  EXPECT_EQ(ahead.pixel_bytes(), 0u);

  std::vector<eng::ImagePrefetch::Want> wants;
  for (size_t i = 0; i < fit + 4; ++i)
    wants.push_back({"p" + std::to_string(i), "assets/cards/dot.svg", 80, 0, false, {}, true});
  ahead.add(wants);
  ahead.wait_idle();
  EXPECT_EQ(ahead.ready_bytes(), packed_size * (fit + 5)) << "counted at the packed size";
  EXPECT_GE(ahead.pixel_bytes(), fit * one);
  EXPECT_LE(ahead.pixel_bytes(), (fit + eng::ImagePrefetch::WORKERS) * one) << "bounded";
  for (size_t i = 0; i < fit + 4; ++i) {
    std::optional<eng::Image> img = ahead.take("p" + std::to_string(i));
    ASSERT_TRUE(img) << i;
    EXPECT_TRUE(img->bytes() == spot.bytes()) << i;
  }
  EXPECT_EQ(ahead.pixel_bytes(), 0u);
  EXPECT_EQ(ahead.ready_bytes(), packed_size);
  std::optional<eng::Image> packed = ahead.take("packed");
  ASSERT_TRUE(packed);
  EXPECT_TRUE(packed->bytes() == spot.bytes());
  EXPECT_EQ(ahead.ready_bytes(), 0u);
  eng::set_resource_root("");
}
