#include "engine/ResourceLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/ImagePrefetch.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t MAX_RESOURCE_BYTES = 64ull << 20;
/// Largest edge an SVG is rasterised at, px (a phone screen's height is well below it).
constexpr int MAX_SVG_EDGE = 4096;

std::string g_root;
bool g_root_set = false;
/// Cached textures with the tick they were last asked for. Entries in use elsewhere stay;
/// of the idle ones (held by the cache alone) only the most recently asked for are kept, up to
/// TEXTURE_IDLE_BYTES of pixels, so touring every screen does not keep every screen's art.
struct CacheEntry {
  std::shared_ptr<Texture> tex;
  uint64_t used = 0;
};
std::map<std::string, CacheEntry> g_cache;
uint64_t g_cache_tick = 0;
int64_t g_on_demand = 0;

size_t texture_bytes(const std::shared_ptr<Texture>& t) {
  return t ? static_cast<size_t>(t->width()) * static_cast<size_t>(t->height()) * 4 : 0;
}

ImagePrefetch& prefetch() {
  static ImagePrefetch p;
  return p;
}

/// Drops the idle entries asked for longest ago until the idle ones fit the budget (failures
/// hold no pixels and stay, so a missing file is still looked for once). Pictures decoded ahead
/// and not yet asked for count as idle too (a third of the budget at most), and so do the
/// pictures kept packed for the whole run, so neither raises the bound (those waiting as pixels
/// count at their packed size, as in the worker's budget).
size_t held_aside_bytes() {
  return prefetch().ready_bytes() + prefetch().kept_bytes();
}

bool is_idle(const CacheEntry& e) {
  return e.tex && e.tex.use_count() == 1;
}

void trim_idle_textures() {
  std::vector<std::pair<uint64_t, std::map<std::string, CacheEntry>::iterator>> idle;
  size_t idle_bytes = held_aside_bytes();
  for (auto it = g_cache.begin(); it != g_cache.end(); ++it) {
    if (!is_idle(it->second)) continue;
    idle_bytes += texture_bytes(it->second.tex);
    idle.emplace_back(it->second.used, it);
  }
  if (idle_bytes <= TEXTURE_IDLE_BYTES) return;
  std::sort(idle.begin(), idle.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [used, it] : idle) {
    if (idle_bytes <= TEXTURE_IDLE_BYTES) break;
    idle_bytes -= texture_bytes(it->second.tex);
    g_cache.erase(it);
  }
}

std::string default_root() {
  if (char* base = SDL_GetBasePath()) {
    std::string dir = base;
    SDL_free(base);
    std::error_code ec;
    if (!dir.empty() && fs::is_directory(fs::path(dir) / "assets", ec)) {
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
      return dir;
    }
  }
#ifdef GLIMMY_SOURCE_DIR
  return GLIMMY_SOURCE_DIR;
#else
  return ".";
#endif
}

/// The path's components below the root joined with '/', or "" when it is refused.
std::string normalise(const std::string& path) {
  std::string p = path;
  if (p.rfind("res://", 0) == 0) p = p.substr(6);
  if (p.empty() || p.size() > 1024) return {};
  if (p.front() == '/' || p.find('\\') != std::string::npos || p.find(':') != std::string::npos ||
      p.find('\0') != std::string::npos)
    return {};
  std::string out;
  size_t i = 0;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string part = p.substr(i, j - i);
    if (part == "..") return {};
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    i = j + 1;
  }
  return out;
}

bool ends_with_svg(const std::string& p) {
  if (p.size() < 4) return false;
  std::string ext = p.substr(p.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

bool looks_like_svg(const std::vector<uint8_t>& b) {
  size_t i = 0;
  while (i < b.size() && (b[i] == ' ' || b[i] == '\n' || b[i] == '\r' || b[i] == '\t')) ++i;
  auto starts = [&](const char* s) {
    size_t n = std::char_traits<char>::length(s);
    return b.size() - i >= n && std::equal(s, s + n, b.begin() + static_cast<ptrdiff_t>(i));
  };
  return starts("<svg") || starts("<?xml");
}

/// The cache key of a picture (its normalised path and raster size); "" when refused. Sets
/// `rel` to the normalised path and the size to the one decoded.
std::string cache_key(const std::string& path, int& width, int& height, std::string& rel) {
  rel = normalise(path);
  if (rel.empty()) return {};
  if (!ends_with_svg(rel)) width = height = 0;  // raster images have one size: their own
  width = std::clamp(width, 0, MAX_SVG_EDGE);
  height = std::clamp(height, 0, MAX_SVG_EDGE);
  return rel + "|" + std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

void set_resource_root(const std::string& dir) {
  prefetch().cancel();  // the worker reads files under the root
  g_root = dir;
  while (g_root.size() > 1 && g_root.back() == '/') g_root.pop_back();
  g_root_set = !g_root.empty();
  g_cache.clear();
}

const std::string& resource_root() {
  if (!g_root_set) {
    g_root = default_root();
    g_root_set = true;
  }
  return g_root;
}

std::string resolve_resource_path(const std::string& path) {
  std::string rel = normalise(path);
  if (rel.empty()) return {};
  return resource_root() + "/" + rel;
}

bool resource_exists(const std::string& path) {
  std::string full = resolve_resource_path(path);
  if (full.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(full, ec);
}

std::vector<uint8_t> read_resource(const std::string& path) {
  std::string full = resolve_resource_path(path);
  if (full.empty()) return {};
  std::error_code ec;
  if (!fs::is_regular_file(full, ec)) return {};
  uint64_t len = fs::file_size(full, ec);
  if (ec || len == 0 || len > MAX_RESOURCE_BYTES) return {};
  std::ifstream in(full, std::ios::binary);
  if (!in) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(len));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(len))) return {};
  return bytes;
}

Image load_image(const std::string& path, int width, int height) {
  std::vector<uint8_t> bytes = read_resource(path);
  if (bytes.empty()) return {};
  width = std::clamp(width, 0, MAX_SVG_EDGE);
  height = std::clamp(height, 0, MAX_SVG_EDGE);
  if (ends_with_svg(path)) {
    // Text without an <svg> element is no picture; the rasteriser is not even asked (it leaks
    // a little on some documents it cannot use).
    static const std::string tag = "<svg";
    if (std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end()) == bytes.end()) return {};
    return Image::decode_svg(bytes.data(), bytes.size(), width, height);
  }
  Image img = Image::decode(bytes);
  if (img.empty() && looks_like_svg(bytes))
    img = Image::decode_svg(bytes.data(), bytes.size(), width, height);
  return img;
}

std::shared_ptr<Texture> load_texture(const std::string& path, int width, int height) {
  std::string rel;
  const std::string key = cache_key(path, width, height, rel);
  if (key.empty()) return nullptr;
  auto it = g_cache.find(key);
  if (it != g_cache.end()) {
    it->second.used = ++g_cache_tick;
    return it->second.tex;
  }
  std::optional<Image> ready = prefetch().take(key);
  if (!ready) {
    ready = load_image(rel, width, height);
    ++g_on_demand;
  }
  auto tex = Texture::from_image(std::move(*ready));
  if (tex) trim_idle_textures();  // before the new entry joins: it is idle until returned
  g_cache.emplace(key, CacheEntry{tex, ++g_cache_tick});
  return tex;
}

int texture_cache_size() {
  return static_cast<int>(g_cache.size());
}

size_t texture_cache_idle_bytes() {
  size_t n = held_aside_bytes();
  for (const auto& [key, e] : g_cache)
    if (is_idle(e)) n += texture_bytes(e.tex);
  return n;
}

void clear_texture_cache() {
  prefetch().cancel();
  g_cache.clear();
}

void prefetch_textures(const std::vector<TextureWant>& wants) {
  resource_root();  // settled here, before the worker reads it
  std::vector<ImagePrefetch::Want> list;
  for (const TextureWant& w : wants) {
    std::string rel;
    int width = w.width, height = w.height;
    std::string key = cache_key(w.path, width, height, rel);
    if (key.empty() || !ends_with_svg(rel) || g_cache.count(key)) continue;
    list.push_back({std::move(key), rel, width, height, w.keep, {}, w.pixels});
  }
  prefetch().add(std::move(list));
}

void prepare_images(std::vector<PreparedWant> wants) {
  resource_root();
  // The raster decoder sets itself up on first use; here, on this thread, never on the worker.
  static const bool png_ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  (void)png_ready;
  std::vector<ImagePrefetch::Want> list;
  for (PreparedWant& w : wants) {
    std::string rel = normalise(w.path);
    if (rel.empty() || w.key.empty()) continue;
    list.push_back({std::move(w.key), std::move(rel), 0, 0, w.keep, std::move(w.finish)});
  }
  prefetch().add(std::move(list));
}

std::optional<Image> take_prepared(const std::string& key) {
  return prefetch().take(key);
}

void wait_for_prefetch() {
  prefetch().wait_idle();
}

bool prefetch_idle() {
  return prefetch().idle();
}

int64_t texture_decodes_on_demand() {
  return g_on_demand;
}

}  // namespace eng
