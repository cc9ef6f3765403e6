// The engine's path loader: relative lookup in the resource roots, SVG rasterising, the cache,
// and nullptr for missing or broken files.
#include "GameFixture.h"
#include "engine/Image.h"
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
