// The road's scenery: the cleaning of a prop picture, every prop set on disk surviving it,
// sets that stop at a gap, the banded overlap index against a plain scan, the ground blending,
// the same scenery for the same checkpoint and width, and the sway and pulse curves.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "game/Game.h"
#include "screens/road/RoadFx.h"
#include "screens/road/RoadGeometry.h"
#include "screens/road/RoadScenery.h"
#include "ui/UILib.h"

namespace {
int opaque(const eng::Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.get_pixel(x, y).a > 0 ? 1 : 0;
  return n;
}
// A strip whose sections run through the given biomes in turn.
road::BiomeStrip strip_of(int64_t count, std::vector<std::string> keys) {
  return road::BiomeStrip(
      count, [keys](int64_t l) { return keys[static_cast<size_t>((l - 1) / 10) % keys.size()]; });
}
}  // namespace

TEST(PropClean, FringeGoesHalfSeenGoesRestTurnsOpaqueThenCrops) {
  eng::Image img(5, 4, {0, 0, 0, 0});
  img.set_pixel(1, 1, {0.9f, 0.3f, 0.2f, 0.7f});   // kept, made opaque
  img.set_pixel(3, 2, {0.1f, 0.2f, 0.5f, 1.0f});   // dark bluish fringe: erased though opaque
  img.set_pixel(2, 2, {0.2f, 0.8f, 0.2f, 0.3f});   // under half seen: erased
  img.set_pixel(2, 1, {0.7f, 0.8f, 0.95f, 1.0f});  // pale blue (ice): bright, kept
  const eng::Image out = road::clean_image(img);
  ASSERT_EQ(out.width(), 2);
  ASSERT_EQ(out.height(), 1);
  EXPECT_FLOAT_EQ(out.get_pixel(0, 0).a, 1.0f);
  EXPECT_NEAR(out.get_pixel(0, 0).r, 0.9f, 0.01f);
  EXPECT_FLOAT_EQ(out.get_pixel(1, 0).a, 1.0f);
  // Nothing left: the picture keeps its size; no texture stays no texture.
  eng::Image fringe(3, 3, {0.1f, 0.1f, 0.4f, 1});
  const eng::Image gone = road::clean_image(fringe);
  EXPECT_EQ(gone.width(), 3);
  EXPECT_EQ(opaque(gone), 0);
  EXPECT_EQ(road::clean_tex(nullptr), nullptr);
}

TEST(PropSets, EveryStoredSetStaysVisibleAfterCleaning) {
  std::set<std::string> names;
  for (const road::Biome& b : road::biomes()) {
    if (!b.rock.empty()) names.insert(std::string(b.rock));
    for (auto s : b.bushes) names.insert(std::string(s));
    for (auto s : b.plants) names.insert(std::string(s));
  }
  EXPECT_EQ(names.size(), 23u);
  road::PropCache cache;
  int checked = 0;
  for (const std::string& n : names) {
    const std::string first = "assets/adventure/" + n + "_0.png";
    if (!eng::resource_exists(first)) continue;  // drawn elsewhere; the road goes without it
    const auto& set = cache.set(n);
    EXPECT_FALSE(set.empty()) << n;
    for (size_t i = 0; i < set.size(); ++i) {
      SCOPED_TRACE(n + "_" + std::to_string(i));
      ASSERT_NE(set[i], nullptr);
      const eng::Image& img = set[i]->image();
      const eng::TextureRef raw =
          UILib::_load_resource("assets/adventure/" + n + "_" + std::to_string(i) + ".png");
      ASSERT_NE(raw, nullptr);
      int seen = 0;
      for (int y = 0; y < raw->image().height(); ++y)
        for (int x = 0; x < raw->image().width(); ++x)
          seen += raw->image().get_pixel(x, y).a >= 0.5f ? 1 : 0;
      // Still a picture: most of what showed before cleaning shows after it.
      EXPECT_GT(opaque(img), 0);
      EXPECT_GE(opaque(img) * 2, seen);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(PropSets, ASetEndsAtItsFirstGapAndHoldsAtMostSixteen) {
  const auto tex = eng::Texture::from_image(eng::Image(4, 4, {0.9f, 0.5f, 0.2f, 1}));
  std::set<std::string> present = {"d/gap_0.png", "d/gap_1.png", "d/gap_3.png", "d/late_1.png"};
  for (int i = 0; i < 20; ++i) present.insert("d/many_" + std::to_string(i) + ".png");
  int loads = 0;
  road::PropCache cache("d", [&](const std::string& p) -> eng::TextureRef {
    ++loads;
    return present.count(p) ? tex : nullptr;
  });
  EXPECT_EQ(cache.set("gap").size(), 2u);
  EXPECT_TRUE(cache.set("late").empty());
  EXPECT_EQ(cache.set("many").size(), static_cast<size_t>(road::PropCache::MAX_SET));
  EXPECT_TRUE(cache.set("").empty());
  const int before = loads;
  cache.set("gap");  // cached: loaded and cleaned once per visit
  EXPECT_EQ(loads, before);
}

TEST(PlacedRects, BandedIndexAnswersAsAPlainScan) {
  eng::Rng rng(99);
  road::PlacedRects idx;
  std::vector<eng::Rect2> all;
  for (int i = 0; i < 400; ++i) {
    const eng::Rect2 r{rng.randf_range(0, 700), rng.randf_range(0, 5000), rng.randf_range(4, 140),
                       rng.randf_range(4, 200)};
    all.push_back(r);
    idx.add(r);
  }
  for (int i = 0; i < 2000; ++i) {
    const eng::Rect2 q{rng.randf_range(-50, 700), rng.randf_range(-50, 5100),
                       rng.randf_range(1, 100), rng.randf_range(1, 150)};
    bool scan = false;
    for (const auto& r : all) scan = scan || r.intersects(q);
    ASSERT_EQ(idx.overlaps(q), scan) << i;
  }
  // Touching is not overlapping.
  road::PlacedRects one;
  one.add({0, 0, 10, 10});
  EXPECT_FALSE(one.overlaps({10, 0, 5, 5}));
  EXPECT_TRUE(one.overlaps({9, 9, 5, 5}));
}

TEST(RoadGround, RowsBlendTowardTheNeighbouringSections) {
  const auto strip = strip_of(40, {"grass_a", "desert", "desert", "ice"});
  const auto col = [](uint32_t h) {
    return eng::Color::rgb8(static_cast<int>(h >> 16 & 255), static_cast<int>(h >> 8 & 255),
                            static_cast<int>(h & 255));
  };
  const eng::Color grass = col(0x6faf55), desert = col(0xd9b976);
  EXPECT_EQ(strip.ground(1), grass);  // the first section has nothing below it
  EXPECT_EQ(strip.ground(5), grass);
  EXPECT_EQ(strip.ground(9), grass.lerp(desert, 0.22f));
  EXPECT_EQ(strip.ground(10), grass.lerp(desert, 0.44f));
  EXPECT_EQ(strip.ground(11), desert.lerp(grass, 0.44f));
  EXPECT_EQ(strip.ground(12), desert.lerp(grass, 0.22f));
  EXPECT_EQ(strip.ground(20), desert);  // the same biome meets itself without a seam
}

TEST(RoadScenery, SameCheckpointAndWidthGiveTheSameRoad) {
  Game g("");
  const auto strip =
      road::BiomeStrip(road::level_count(60), [&g](int64_t l) { return g.adv_biome(l); });
  road::PropCache cache;
  const road::Scenery a = road::plan_scenery(strip, 720, cache);
  const road::Scenery b = road::plan_scenery(strip, 720, cache);
  ASSERT_EQ(a.props.size(), b.props.size());
  EXPECT_GT(a.props.size(), 50u);
  for (size_t i = 0; i < a.props.size(); ++i) {
    EXPECT_EQ(a.props[i].tex, b.props[i].tex);
    EXPECT_EQ(a.props[i].base, b.props[i].base);
    EXPECT_EQ(a.props[i].scale, b.props[i].scale);
  }
  ASSERT_EQ(a.effects.size(), b.effects.size());
  for (size_t i = 0; i < a.effects.size(); ++i) {
    EXPECT_EQ(a.effects[i].kind, b.effects[i].kind);
    EXPECT_EQ(a.effects[i].pos, b.effects[i].pos);
    EXPECT_EQ(a.effects[i].seed, b.effects[i].seed);
  }
  const road::Scenery c = road::plan_scenery(strip, 600, cache);
  bool differs = c.props.size() != a.props.size();
  for (size_t i = 0; !differs && i < c.props.size(); ++i)
    differs = c.props[i].base != a.props[i].base;
  EXPECT_TRUE(differs);
  // Props never overlap each other or a node square, and stay inside the road.
  road::PlacedRects seen;
  const int64_t count = strip.count();
  for (int64_t l = 1; l <= count; ++l)
    seen.add({road::node_x(l, 720) - 66, road::lvl_y(l, count) - 66, 132, 132});
  for (const road::Prop& p : a.props) {
    const double w = p.tex->width() * p.scale, h = p.tex->height() * p.scale;
    const eng::Rect2 r{p.base.x - w / 2, p.base.y - h, w, h};
    EXPECT_FALSE(seen.overlaps(r));
    EXPECT_GE(r.position.x, 6);
    EXPECT_LE(r.end().x, 720 - 6);
    seen.add(r);
  }
}

TEST(RoadScenery, EachSectionGetsItsBiomesEffect) {
  using K = road::Effect::Kind;
  const auto strip = strip_of(110, {"grass_a", "swamp", "ice", "desert", "rocky", "volcanic",
                                    "candy", "jungle", "city", "cyber", "grass_b"});
  road::PropCache cache("none", [](const std::string&) { return nullptr; });
  const road::Scenery s = road::plan_scenery(strip, 720, cache);
  EXPECT_TRUE(s.props.empty());  // no pictures, no props
  std::vector<std::pair<int64_t, K>> got;
  for (const auto& e : s.effects) got.emplace_back(e.level, e.kind);
  EXPECT_EQ(
      got,
      (std::vector<std::pair<int64_t, K>>{
          {5, K::Sun}, {15, K::Rain}, {25, K::Snow}, {45, K::Bat}, {55, K::Storm}, {105, K::Sun}}));
}

TEST(RoadMotion, SwayAndPulseCurves) {
  using road::SwayDriver;
  EXPECT_DOUBLE_EQ(SwayDriver::lean_at(0, 0.03, 1, 1.5, 1.2), 0);
  EXPECT_DOUBLE_EQ(SwayDriver::lean_at(0.99, 0.03, 1, 1.5, 1.2), 0);
  EXPECT_NEAR(SwayDriver::lean_at(2.5, 0.03, 1, 1.5, 1.2), 0.03, 1e-9);
  EXPECT_NEAR(SwayDriver::lean_at(3.7, 0.03, 1, 1.5, 1.2), -0.03, 1e-9);
  for (double t = 0; t < 20; t += 0.05) {
    EXPECT_LE(std::abs(SwayDriver::lean_at(t, 0.03, 1, 1.5, 1.2)), 0.03 + 1e-12);
    const double s = SwayDriver::pulse_at(t, 1.12, 0.7);
    EXPECT_GE(s, 1 - 1e-12);
    EXPECT_LE(s, 1.12 + 1e-12);
  }
  EXPECT_NEAR(SwayDriver::pulse_at(0.7, 1.12, 0.7), 1.12, 1e-9);
  EXPECT_NEAR(SwayDriver::pulse_at(1.4, 1.12, 0.7), 1.0, 1e-9);
}

// The prop sets the picture worker loads and cleans ahead are the sets cleaned on the spot,
// pixel for pixel and index for index, and taking them decodes nothing on the game's thread.
TEST(PropCache, SetsPreparedOnTheWorkerMatchSetsCleanedOnTheSpot) {
  road::PropCache::prepare_all();
  eng::wait_for_prefetch();
  const int64_t decodes = eng::texture_decodes_on_demand();
  road::PropCache ahead;
  std::vector<std::string> sets;
  for (const road::Biome& b : road::biomes())
    for (std::string_view s : b.bushes) sets.emplace_back(std::string(s));
  ASSERT_FALSE(sets.empty());
  std::vector<std::vector<eng::TextureRef>> taken;
  for (const std::string& s : sets) taken.push_back(ahead.set(s));
  EXPECT_EQ(eng::texture_decodes_on_demand(), decodes);
  road::PropCache spot("assets/adventure", [](const std::string& path) -> eng::TextureRef {
    return eng::resource_exists(path) ? eng::load_texture(path) : nullptr;
  });
  for (size_t k = 0; k < sets.size(); ++k) {
    SCOPED_TRACE(sets[k]);
    const auto& want = spot.set(sets[k]);
    ASSERT_EQ(taken[k].size(), want.size());
    EXPECT_FALSE(want.empty());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(taken[k][i]->width(), want[i]->width());
      EXPECT_TRUE(taken[k][i]->image().bytes() == want[i]->image().bytes()) << i;
    }
  }
}
