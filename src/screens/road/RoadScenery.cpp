/*
 * Decides what stands where on the road, without creating any nodes. The biome table names a
 * ground colour and prop sets, BiomeStrip fixes the biome of every row, and PropCache supplies
 * cleaned textures for the sets. plan_scenery first reserves the node squares, then decorates the
 * rows from level 1 up, testing each prop against everything placed so far, and finally picks one
 * effect per ten levels. Positions come from generators seeded by level, so the same strip, width
 * and textures give the same plan.
 */
#include "screens/road/RoadScenery.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Random.h"
#include "engine/ResourceLoader.h"
#include "screens/road/RoadGeometry.h"
#include "ui/UILib.h"

namespace road {

namespace {
eng::Color rgb(uint32_t hex) {
  // Splits 0xRRGGBB into bytes; the shift binds tighter than the mask. 0x6faf55 becomes 111, 175,
  // 85.
  return eng::Color::rgb8(static_cast<int>(hex >> 16 & 0xff), static_cast<int>(hex >> 8 & 0xff),
                          static_cast<int>(hex & 0xff));
}
}  // namespace

const std::vector<Biome>& biomes() {
  // The first entry doubles as the fallback for an unknown key. An empty rock name or list means
  // no props of that sort, so candy, city and cyber rows stay bare. Being static, the table also
  // keeps the views taken in prepare_all valid.
  static const std::vector<Biome> table = {
      {"grass_a", 0x6faf55, "rock_L1", {"bush_L1", "bush_L2", "bush_L4"}, {"plant_r1c3"}},
      {"grass_b", 0x5f9e49, "rock_L2", {"bush_L1", "bush_R5", "bush_L5"}, {"plant_r1c2"}},
      {"swamp", 0x46523a, "rock_L4", {"bush_L3"}, {"plant_r2c1"}},
      {"ice", 0xb8cfe2, "rock_R1", {"bush_R3"}, {"plant_r3c3"}},
      {"desert", 0xd9b976, "rock_R2", {}, {"plant_r4c1", "plant_r4c2", "plant_r4c4", "plant_r3c4"}},
      {"rocky", 0x7d7d8a, "rock_L3", {"bush_R2"}, {}},
      {"volcanic", 0x2e2428, "rock_R4", {}, {}},
      {"candy", 0xf2a5c8, "", {}, {}},
      {"jungle", 0x3a4a2a, "", {"bush_L1", "bush_L3"}, {}},
      {"city", 0x8a8a92, "", {}, {}},
      {"cyber", 0x1c1c34, "", {}, {}},
  };
  return table;
}

const Biome& biome(std::string_view key) {
  for (const Biome& b : biomes())
    if (b.key == key) return b;
  return biomes().front();
}

std::string biome_title(std::string_view key) {
  // Turns "grass_a" into "Grass A": underscores become spaces and the first letter of each word is
  // raised, the rest being left as it is.
  std::string out(key);
  bool start = true;
  for (char& c : out) {
    if (c == '_') c = ' ';
    if (c == ' ') {
      start = true;
    } else if (start) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      start = false;
    }
  }
  return out;
}

// --- Biome strip ---------------------------------------------------------------------------

BiomeStrip::BiomeStrip(int64_t count, const std::function<std::string(int64_t)>& biome_of)
    : count_(std::max<int64_t>(count, 1)) {
  keys_.reserve(static_cast<size_t>(count_ + 2));
  // Two keys beyond the top row are kept because ground() looks up to two levels ahead: with count
  // 109, row 109 reads level 111.
  for (int64_t l = 1; l <= count_ + 2; ++l) keys_.push_back(biome_of ? biome_of(l) : "grass_a");
}

const std::string& BiomeStrip::key(int64_t l) const {
  l = std::clamp<int64_t>(l, 1, count_ + 2);
  return keys_[static_cast<size_t>(l - 1)];
}

eng::Color BiomeStrip::ground(int64_t l) const {
  const eng::Color own = rgb(biome(key(l)).ground);
  const auto toward = [&](int64_t other, float w) {
    return own.lerp(rgb(biome(key(other)).ground), w);
  };
  // Softens the border between sections of ten over four rows. Going up from level 8 to 13, the
  // next section's share is 0, 0.22, 0.44, 0.56, 0.78 and 1. Levels 1 and 2 have no section below
  // them and keep their own colour.
  switch ((l - 1) % 10) {
    case 0:
      return l > 10 ? toward(l - 1, 0.44f) : own;
    case 1:
      return l > 10 ? toward(l - 2, 0.22f) : own;
    case 8:
      return toward(l + 2, 0.22f);
    case 9:
      return toward(l + 1, 0.44f);
    default:
      return own;
  }
}

// --- Cleaning --------------------------------------------------------------------------------

eng::Image clean_image(const eng::Image& src) {
  eng::Image img = src;
  const int w = img.width(), h = img.height();
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      eng::Color c = img.get_pixel(x, y);
      const double bright = (c.r + c.g + c.b) / 3.0;
      // Clears dark pixels that lean to blue: (0.2, 0.25, 0.4) goes, while the pale (0.7, 0.8,
      // 0.95) stays because its brightness is 0.82. The remaining pixels become fully clear or
      // fully opaque.
      if (c.b > c.r + 0.02 && c.b >= c.g - 0.02 && bright < 0.62) {
        c = {0, 0, 0, 0};
      } else if (c.a < 0.5f) {
        c = {0, 0, 0, 0};
      } else {
        c.a = 1;
      }
      img.set_pixel(x, y, c);
      if (c.a > 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
  }
  // x1 is still -1 when no pixel survived; the cleared picture then keeps its size, as there is no
  // box to crop to. Cropping matters to the placement, which takes the bottom edge for the prop's
  // foot and the height for its visible height.
  if (x1 < 0 || (x0 == 0 && y0 == 0 && x1 == w - 1 && y1 == h - 1)) return img;
  eng::Image out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.set_rgba(x - x0, y - y0, img.get_rgba(x, y));
  return out;
}

eng::TextureRef clean_tex(const eng::TextureRef& tex) {
  if (!tex || tex->image().empty()) return tex;
  return eng::Texture::from_image(clean_image(tex->image()));
}

// --- Prop sets -------------------------------------------------------------------------------

namespace {
// prepare_all and _prepared must build the same key from this prefix and the path, or finished
// pictures are not found and the loader is used instead.
constexpr const char* PREPARED_KEY = "road-prop:";
std::string prop_path(std::string_view dir, std::string_view name, int i) {
  return std::string(dir) + "/" + std::string(name) + "_" + std::to_string(i) + ".png";
}
}  // namespace

// from_worker_ is settled before the default loader is installed, so it records whether the caller
// passed one. A caller's own loader bypasses the prepared pictures.
PropCache::PropCache(std::string dir, Loader loader)
    : dir_(std::move(dir)), loader_(std::move(loader)), from_worker_(!loader_) {
  if (!loader_)
    loader_ = [](const std::string& path) -> eng::TextureRef {
      return UILib::_resource_exists(path) ? UILib::_load_resource(path) : nullptr;
    };
}

const std::vector<eng::TextureRef>& PropCache::set(std::string_view name) {
  if (name.empty()) return none_;
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  std::vector<eng::TextureRef> texs;
  for (int i = 0; i < MAX_SET; ++i) {
    const std::string path = prop_path(dir_, name, i);
    // Three outcomes: no value means nothing was prepared and the loader must try, an empty
    // picture marks the end of the set, and a real one is used as it is because clean_image has
    // already been applied to it.
    if (std::optional<eng::Image> ready = from_worker_ ? _prepared(path) : std::nullopt) {
      if (ready->empty()) break;
      texs.push_back(eng::Texture::from_image(std::move(*ready)));
      continue;
    }
    eng::TextureRef t = loader_(path);
    if (!t) break;
    texs.push_back(clean_tex(t));
  }
  // A set without pictures is stored too, so its files are looked for only once.
  return cache_.emplace(std::string(name), std::move(texs)).first->second;
}

std::optional<eng::Image> PropCache::_prepared(const std::string& path) {
  return eng::take_prepared(PREPARED_KEY + path);
}

void PropCache::prepare_all(const std::string& dir) {
  std::vector<std::string_view> sets;
  for (const Biome& b : biomes()) {
    if (!b.rock.empty()) sets.push_back(b.rock);
    sets.insert(sets.end(), b.bushes.begin(), b.bushes.end());
    sets.insert(sets.end(), b.plants.begin(), b.plants.end());
  }
  // Several biomes name the same set, such as bush_L1; sorting brings the duplicates together so
  // that unique can drop them.
  std::sort(sets.begin(), sets.end());
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  // A set ends at its first missing index, which the worker finds (an empty picture) rather
  // than this thread looking for files.
  std::vector<eng::PreparedWant> wants;
  for (std::string_view s : sets)
    for (int i = 0; i < MAX_SET; ++i) {
      const std::string path = prop_path(dir, s, i);
      wants.push_back({PREPARED_KEY + path, path, clean_image, true});
    }
  eng::prepare_images(std::move(wants));
}

// --- Occupied rectangles ---------------------------------------------------------------------

namespace {
int64_t band_of(double y) {
  // floor and not a plain cast, which would round toward zero: y -26 belongs to band -1. The top
  // level's node square starts there.
  return static_cast<int64_t>(std::floor(y / ROW_H));
}
}  // namespace

void PlacedRects::add(const eng::Rect2& r) {
  // Stored under every band it reaches, so a query needs only the bands of its own rectangle.
  for (int64_t b = band_of(r.position.y); b <= band_of(r.end().y); ++b) bands_[b].push_back(r);
}

bool PlacedRects::overlaps(const eng::Rect2& r) const {
  // Two rectangles that intersect share at least one band, so no hit is missed by looking only at
  // these.
  for (int64_t b = band_of(r.position.y); b <= band_of(r.end().y); ++b) {
    auto it = bands_.find(b);
    if (it == bands_.end()) continue;
    for (const eng::Rect2& o : it->second)
      if (o.intersects(r)) return true;
  }
  return false;
}

size_t PlacedRects::size() const {
  // Counts stored entries: a rectangle that reaches three bands counts three times.
  size_t n = 0;
  for (const auto& [b, v] : bands_) n += v.size();
  return n;
}

// --- Placement -------------------------------------------------------------------------------

std::pair<double, double> region_bounds(const BiomeStrip& strip, int64_t l) {
  const int64_t count = strip.count();
  const std::string& k = strip.key(l);
  // Widens from row l over the neighbouring rows of the same biome, so props may cross row borders
  // but not biome borders. With count 101 and a region of levels 11 to 20 the result is 7774 to
  // 8722, 6 px inside either end.
  int64_t lo = l, hi = l;
  while (lo > 1 && strip.key(lo - 1) == k) --lo;
  while (hi < count && strip.key(hi + 1) == k) ++hi;
  return {lvl_y(hi, count) - ROW_H / 2 + 6, lvl_y(lo, count) + ROW_H / 2 - 6};
}

namespace {

struct Placer {
  const BiomeStrip& strip;
  double vw;
  PlacedRects rects;
  Scenery out;

  bool try_place(const eng::TextureRef& tex, double x, double base_y, double height,
                 std::pair<double, double> bounds, bool sway, int64_t l) {
    if (!tex || tex->height() <= 0) return false;
    // The wanted height sets the scale: a 100 by 80 picture at height 40 gets scale 0.5 and a
    // width of 50, centred on x with its foot at base_y.
    const double scale = height / tex->height();
    const double w = tex->width() * scale;
    const eng::Rect2 r{x - w / 2, base_y - height, w, height};
    if (r.position.y < bounds.first || r.end().y > bounds.second) return false;
    if (r.position.x < 6 || r.end().x > vw - 6) return false;
    if (rects.overlaps(r)) return false;
    // Only the stored rectangle is grown, which leaves a gap of 4 px between neighbouring props.
    rects.add(r.grow(4));
    out.props.push_back({tex, {x, base_y}, scale, sway, l});
    return true;
  }

  // Up to five tries of one picked image; true when one was placed.
  void scatter(eng::Rng& rng, const std::vector<eng::TextureRef>& set, double chance, double xm,
               double y, double by0, double by1, double h0, double h1, bool sway,
               std::pair<double, double> bounds, int64_t l) {
    // The empty test comes first, so pick_index never gets a size of 0 and an empty set uses up no
    // random number.
    if (set.empty() || !rng.chance(chance)) return;
    const eng::TextureRef& tex = set[rng.pick_index(set.size())];
    for (int t = 0; t < 5; ++t) {
      const double x = rng.randf_range(xm, vw - xm);
      const double by = y + rng.randf_range(by0, by1);
      const double h = rng.randf_range(h0, h1);
      if (try_place(tex, x, by, h, bounds, sway, l)) return;
    }
  }

  void decorate(int64_t l, PropCache& cache) {
    const int64_t count = strip.count();
    const Biome& b = biome(strip.key(l));
    // One generator serves all of the row's sets in turn. A set that needs more tries changes the
    // draws of the sets after it, but not those of other rows.
    eng::Rng rng(static_cast<uint64_t>(4400 + 53 * l));
    const double y = lvl_y(l, count) - ROW_H / 2;
    const auto bounds = region_bounds(strip, l);
    const auto& rocks = cache.set(b.rock);
    if (!rocks.empty()) {
      // Levels 3, 19, 35 and so on get a line of four shrinking rocks, 46 px apart with up to 4 px
      // of jitter. Each rock is tried once, so a blocked one leaves a gap.
      if ((l - 1) % 16 == 2 && rocks.size() >= 4) {
        const double x0 = rng.randf_range(60, vw - 240);
        const double by = y + rng.randf_range(26, 86);
        constexpr double H[4] = {52, 42, 32, 24};
        for (int k = 0; k < 4; ++k)
          try_place(rocks[static_cast<size_t>(k)], x0 + 46 * k + rng.randf_range(-4, 4), by, H[k],
                    bounds, false, l);
      } else {
        scatter(rng, rocks, 0.45, 30, y, 30, 116, 22, 58, false, bounds, l);
      }
    }
    for (std::string_view s : b.bushes)
      scatter(rng, cache.set(s), 0.27, 24, y, 24, 110, 26, 46, true, bounds, l);
    // Rocks never sway and bushes do; of the plants, only those of the desert are marked to sway.
    for (std::string_view s : b.plants)
      scatter(rng, cache.set(s), 0.3, 24, y, 24, 110, 22, 44, b.key == "desert", bounds, l);
  }
};

}  // namespace

Scenery plan_scenery(const BiomeStrip& strip, double vw, PropCache& cache) {
  const int64_t count = strip.count();
  Placer p{strip, vw, {}, {}};
  // All node squares are reserved before any prop is placed; otherwise a prop of one row could
  // cover the node of the next.
  for (int64_t l = 1; l <= count; ++l) {
    const eng::Vec2 n{node_x(l, vw), lvl_y(l, count)};
    p.rects.add({n.x - NODE_SQUARE / 2, n.y - NODE_SQUARE / 2, NODE_SQUARE, NODE_SQUARE});
  }
  for (int64_t l = 1; l <= count; ++l) p.decorate(l, cache);
  for (int64_t l = 5; l <= count; l += 10) {
    const uint64_t seed = static_cast<uint64_t>(5150 + 31 * l);
    eng::Rng rng(seed);
    const double ny = lvl_y(l, count);
    // Drawn even where the position is replaced below, so that e.seed is the third draw for each
    // kind of effect.
    const eng::Vec2 spot{rng.randf_range(70, vw - 120), ny - 40};
    const std::string& k = strip.key(l);
    Effect e;
    e.level = l;
    e.pos = spot;
    e.seed = rng.next_u64();
    if (k == "grass_a" || k == "grass_b") {
      e.kind = Effect::Kind::Sun;
      e.pos = {vw * 0.85, ny - 20};
    } else if (k == "swamp") {
      e.kind = Effect::Kind::Rain;
    } else if (k == "volcanic") {
      e.kind = Effect::Kind::Storm;
    } else if (k == "ice") {
      e.kind = Effect::Kind::Snow;
      // The area is ten rows of 96 px, starting at the node five levels up. With count 105 and l
      // 105 the limit gives y 40; without it the snow would start at -440, above the canvas.
      e.pos = {0, lvl_y(std::min(l + 5, count), count)};
      e.area = {vw, 960};
    } else if (k == "rocky") {
      e.kind = Effect::Kind::Bat;
    } else {
      continue;
    }
    p.out.effects.push_back(e);
  }
  // A member of a local is not moved implicitly on return, so without std::move both lists would
  // be copied.
  return std::move(p.out);
}

}  // namespace road
