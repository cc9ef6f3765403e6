// The scenery of the Story Road: the eleven biomes, the ground colour of each row (blended
// across section borders), the pixel-art prop sets under assets/adventure and where their props
// go, and the one ambient effect of each ten-level section.
//
// Everything here is plain data worked out from seeded generators (eng::Rng, with our own
// uniform draws), so the same checkpoint and width give the same road on every visit; the map
// (RoadMap) turns it into nodes. Only the wind sway of the props and the lava embers use an
// unseeded generator.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Texture.h"

namespace road {

/// One biome: its ground, its rock set ("" for none) and its bush and plant sets.
struct Biome {
  std::string_view key;
  uint32_t ground;  ///< 0xRRGGBB
  std::string_view rock;
  std::vector<std::string_view> bushes;
  std::vector<std::string_view> plants;
};
/// The eleven biomes in road order.
const std::vector<Biome>& biomes();
/// The biome of a key (the first one, "grass_a", for an unknown key).
const Biome& biome(std::string_view key);
/// "Grass A" for "grass_a": underscores to blanks, every word capitalised.
std::string biome_title(std::string_view key);

/// The biome of every level 1..count + 2, read once from the singleton's road order.
class BiomeStrip {
 public:
  BiomeStrip(int64_t count, const std::function<std::string(int64_t)>& biome_of);
  int64_t count() const { return count_; }
  /// The biome key of level l (clamped into 1..count + 2).
  const std::string& key(int64_t l) const;
  /// The ground colour of row l, blended toward the neighbouring sections near its borders.
  eng::Color ground(int64_t l) const;

 private:
  int64_t count_;
  std::vector<std::string> keys_;
};

/// Cleans a prop picture: dark bluish fringe pixels go (whatever their alpha), half-transparent
/// ones go, the rest become opaque; then the picture is cropped to what is left.
eng::Image clean_image(const eng::Image& src);
/// The same for a texture (none, or an empty picture, comes back unchanged).
eng::TextureRef clean_tex(const eng::TextureRef& tex);

/// The prop sets, loaded and cleaned once per visit. A set is `<dir>/<name>_<i>.png` for
/// i = 0, 1, ... up to 15, ending at the first missing index. With the default loader, sets
/// the picture worker has already loaded and cleaned (prepare_all) are taken from it.
class PropCache {
 public:
  static constexpr int MAX_SET = 16;  ///< most images one set holds
  /// Loads a path as a texture (nullptr when missing); the default reads the resources.
  using Loader = std::function<eng::TextureRef(const std::string& path)>;
  explicit PropCache(std::string dir = "assets/adventure", Loader loader = {});
  /// The cleaned images of a set (empty for "" or a set whose index 0 is missing).
  const std::vector<eng::TextureRef>& set(std::string_view name);
  /// Has the picture worker load and clean every biome's prop sets under `dir` and keep them
  /// (a few hundred KB), so no visit loads or cleans them on the game's thread.
  static void prepare_all(const std::string& dir = "assets/adventure");

 private:
  /// The worker's cleaned picture of a path: nullopt when it has none, an empty picture when
  /// the file is missing.
  static std::optional<eng::Image> _prepared(const std::string& path);
  std::string dir_;
  Loader loader_;
  bool from_worker_ = false;  ///< the default loader: take what the worker prepared
  std::map<std::string, std::vector<eng::TextureRef>, std::less<>> cache_;
  std::vector<eng::TextureRef> none_;
};

/// The occupied rectangles of the map, indexed by 96 px row band so a test looks only at its
/// neighbours (the answer is the same as scanning them all).
class PlacedRects {
 public:
  void clear() { bands_.clear(); }
  void add(const eng::Rect2& r);
  /// True when r overlaps a stored rectangle (rectangles that only touch do not overlap).
  bool overlaps(const eng::Rect2& r) const;
  size_t size() const;

 private:
  std::map<int64_t, std::vector<eng::Rect2>> bands_;
};

/// A placed prop: its picture, bottom-centre point, uniform scale and whether it sways.
struct Prop {
  eng::TextureRef tex;
  eng::Vec2 base;
  double scale = 1;
  bool sway = false;
  int64_t level = 0;
};

/// An ambient effect of a section.
struct Effect {
  enum class Kind { Sun, Rain, Storm, Snow, Bat } kind = Kind::Sun;
  int64_t level = 0;  ///< the section's fifth level
  eng::Vec2 pos;      ///< where it stands (for snow: the area's top-left)
  eng::Vec2 area;     ///< snow: the area's size
  uint64_t seed = 0;  ///< the section's generator seed for the effect's own timings
};

/// The whole road's props and effects for a checkpoint and width.
struct Scenery {
  std::vector<Prop> props;
  std::vector<Effect> effects;
};

/// Decorates every level 1..count in ascending order, starting from the node squares.
Scenery plan_scenery(const BiomeStrip& strip, double vw, PropCache& cache);

/// The top and bottom (px) of the band of rows around l that share its biome, 6 px inside.
std::pair<double, double> region_bounds(const BiomeStrip& strip, int64_t l);

}  // namespace road
