#include "engine/ResourceLoader.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

namespace eng {

namespace {
namespace fs = std::filesystem;

std::string& override_root() {
  static std::string r;
  return r;
}

std::map<std::tuple<std::string, int, int>, TextureRef>& cache() {
  static std::map<std::tuple<std::string, int, int>, TextureRef> c;
  return c;
}

const std::string& exe_dir() {
  static const std::string d = [] {
    char* p = SDL_GetBasePath();
    std::string s = p ? p : "";
    SDL_free(p);
    return s;
  }();
  return d;
}

bool ends_with_ci(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    char a = s[s.size() - suffix.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != suffix[i]) return false;
  }
  return true;
}

constexpr uintmax_t MAX_RESOURCE_BYTES = 64u << 20;
}  // namespace

std::vector<std::string> resource_roots() {
  std::vector<std::string> out;
  if (!override_root().empty()) out.push_back(override_root());
  if (const char* env = std::getenv("GLIMMY_RESOURCE_DIR"); env && *env) out.push_back(env);
  if (!exe_dir().empty()) out.push_back(exe_dir());
#ifdef GLIMMY_SOURCE_DIR
  out.push_back(GLIMMY_SOURCE_DIR);
#endif
  return out;
}

void set_resource_root(const std::string& dir) {
  override_root() = dir;
  clear_texture_cache();
}

std::string resolve_resource(std::string_view path) {
  if (path.empty()) return {};
  fs::path p{std::string(path)};
  std::error_code ec;
  if (p.is_absolute()) return fs::is_regular_file(p, ec) ? p.string() : std::string();
  for (const auto& part : p)
    if (part == "..") return {};
  for (const auto& root : resource_roots()) {
    fs::path full = fs::path(root) / p;
    if (fs::is_regular_file(full, ec)) return full.string();
  }
  return {};
}

bool resource_exists(std::string_view path) {
  return !resolve_resource(path).empty();
}

TextureRef load_texture(std::string_view path, int width, int height) {
  if (path.empty()) return nullptr;
  width = std::max(0, width);
  height = std::max(0, height);
  auto key = std::make_tuple(std::string(path), width, height);
  auto it = cache().find(key);
  if (it != cache().end()) return it->second;
  TextureRef tex;
  std::string full = resolve_resource(path);
  std::error_code ec;
  if (!full.empty() && fs::file_size(full, ec) <= MAX_RESOURCE_BYTES && !ec) {
    std::ifstream f(full, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
    if (f.good() || f.eof()) {
      Image img = ends_with_ci(path, ".svg")
                      ? Image::decode_svg(bytes.data(), bytes.size(), width, height)
                      : Image::decode(bytes);
      tex = Texture::from_image(std::move(img));
    }
  }
  cache().emplace(std::move(key), tex);
  return tex;
}

void clear_texture_cache() {
  cache().clear();
}

}  // namespace eng
