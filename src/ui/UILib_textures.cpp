// Texture getters: the embedded art decoded on first use, resources by path, and the textures
// drawn in code, each cached under its own rule.
#include <array>
#include <optional>

#include "art/ArtCatalog.h"
#include "engine/Image.h"
#include "engine/ResourceLoader.h"
#include "ui/UILib.h"

std::map<std::string, eng::TextureRef> UILib::_pick_cache;
std::map<std::string, eng::TextureRef, std::less<>> UILib::_art_cache;
eng::TextureRef UILib::_bram_tex, UILib::_pot_tex_c, UILib::_logo_tex_c, UILib::_face_tex_c;
std::map<int, eng::TextureRef> UILib::_bg_cache, UILib::_ring_cache, UILib::_auto_cache;
std::map<bool, eng::TextureRef> UILib::_shaker_cache;

static_assert(art::BG_B64.size() == UILib::_PLANK_BASES.size(),
              "one plank base colour per floor tier");

namespace {

std::array<std::optional<std::string>, static_cast<size_t>(UILib::Asset::COUNT)>& overrides() {
  static std::array<std::optional<std::string>, static_cast<size_t>(UILib::Asset::COUNT)> o;
  return o;
}

// The embedded text of an asset: the art catalogue's constant that its getter reads.
std::string_view embedded_text(UILib::Asset a) {
  using A = UILib::Asset;
  switch (a) {
    case A::PICK:
      return art::PICK_B64;
    case A::PICK_DARK:
      return art::PICK_DARK_B64;
    case A::ART_COIN:
      return art::ART_COIN;
    case A::ART_GEM:
      return art::ART_GEM;
    case A::ART_EVT_AWARDS:
      return art::ART_EVT_AWARDS;
    case A::ART_EVT_QUESTS:
      return art::ART_EVT_QUESTS;
    case A::ART_EVT_DAILY:
      return art::ART_EVT_DAILY;
    case A::ART_EVT_ADVENTURE:
      return art::ART_EVT_ADVENTURE;
    case A::ART_EVT_ITEMS:
      return art::ART_EVT_ITEMS;
    case A::FONT:
      return art::FONT_B64;
    case A::BTN:
      return art::BTN_B64;
    case A::BRAMBLO:
      return art::BRAMBLO_B64;
    case A::POT:
      return art::POT_B64;
    case A::LOGO:
      return art::LOGO_B64;
    case A::FACE_XEYES:
      return art::FACE_XEYES_B64;
    case A::COUNT:
      break;
  }
  return {};
}

// Fills an empty slot from the text; a failure leaves the slot empty so the next call retries.
eng::TextureRef retrying_slot(eng::TextureRef& slot, UILib::Asset a) {
  if (!slot) slot = UILib::_decode_png_b64(UILib::_asset_text(a));
  return slot;
}

}  // namespace

std::string_view UILib::_asset_text(Asset a) {
  const auto& o = overrides()[static_cast<size_t>(a)];
  return o ? std::string_view(*o) : embedded_text(a);
}

void UILib::_set_asset_text_for_tests(Asset a, std::optional<std::string> text) {
  overrides()[static_cast<size_t>(a)] = std::move(text);
}

eng::TextureRef UILib::_decode_png_b64(std::string_view text) {
  if (text.empty()) return nullptr;
  std::vector<uint8_t> bytes = eng::base64_decode(text);
  if (bytes.empty()) return nullptr;
  eng::Image img = eng::Image::decode(bytes);
  if (img.empty()) return nullptr;
  return eng::Texture::from_image(std::move(img));
}

namespace {
// The prepared pickaxes' keys on the picture worker, light and dark.
std::string pick_key(bool dark) {
  return dark ? "ui:pick:d" : "ui:pick:n";
}
}  // namespace

void UILib::prepare_picks() {
  std::vector<eng::PreparedWant> wants;
  for (bool dark : {false, true}) {
    if (_pick_cache.count(dark ? "d" : "n")) continue;
    // The worker reads the resource the pickaxe stands for, then decodes the embedded picture
    // the game shows in its place (the file's own pixels are not used).
    std::string text(_asset_text(dark ? Asset::PICK_DARK : Asset::PICK));
    wants.push_back({pick_key(dark), dark ? "assets/ui/ic_pick_deep.svg" : "assets/ui/ic_pick.svg",
                     [text = std::move(text)](eng::Image) {
                       std::vector<uint8_t> bytes = eng::base64_decode(text);
                       return bytes.empty() ? eng::Image{} : eng::Image::decode(bytes);
                     },
                     false});
  }
  if (!wants.empty()) eng::prepare_images(std::move(wants));
}

eng::TextureRef UILib::pick_tex(bool dark) {
  const std::string key = dark ? "d" : "n";
  auto it = _pick_cache.find(key);
  if (it != _pick_cache.end()) return it->second;  // a stored failure stays a failure
  eng::TextureRef t;
  if (std::optional<eng::Image> ready = eng::take_prepared(pick_key(dark));
      ready && !ready->empty())
    t = eng::Texture::from_image(std::move(*ready));
  else
    t = _decode_png_b64(_asset_text(dark ? Asset::PICK_DARK : Asset::PICK));
  _pick_cache[key] = t;
  return t;
}

eng::TextureRef UILib::art_tex(std::string_view key) {
  static constexpr std::pair<std::string_view, Asset> KEYS[] = {
      {"COIN", Asset::ART_COIN},
      {"GEM", Asset::ART_GEM},
      {"EVT_AWARDS", Asset::ART_EVT_AWARDS},
      {"EVT_QUESTS", Asset::ART_EVT_QUESTS},
      {"EVT_DAILY", Asset::ART_EVT_DAILY},
      {"EVT_ADVENTURE", Asset::ART_EVT_ADVENTURE},
      {"EVT_ITEMS", Asset::ART_EVT_ITEMS},
  };
  auto hit = _art_cache.find(key);
  if (hit != _art_cache.end()) return hit->second;
  for (const auto& [k, asset] : KEYS) {
    if (k != key) continue;
    eng::TextureRef t = _decode_png_b64(_asset_text(asset));
    if (t) _art_cache.emplace(std::string(key), t);
    return t;
  }
  return nullptr;
}

eng::TextureRef UILib::_bramblo_tex() {
  return retrying_slot(_bram_tex, Asset::BRAMBLO);
}
eng::TextureRef UILib::pot_tex() {
  return retrying_slot(_pot_tex_c, Asset::POT);
}
eng::TextureRef UILib::logo_tex() {
  return retrying_slot(_logo_tex_c, Asset::LOGO);
}
eng::TextureRef UILib::face_xeyes_tex() {
  return retrying_slot(_face_tex_c, Asset::FACE_XEYES);
}

eng::TextureRef UILib::ui_tex(std::string_view path) {
  if (path == IC_COIN) return art_tex("COIN");
  if (path == IC_GEM) return art_tex("GEM");
  if (path.empty()) return nullptr;
  return _load_resource(path);
}

bool UILib::_resource_exists(std::string_view path) {
  return !path.empty() && eng::resource_exists(std::string(path));
}

eng::TextureRef UILib::_load_resource(std::string_view path) {
  if (path.empty()) return nullptr;
  // Vector icons are rasterised SVG_RASTER_PX tall: crisp in every box the toolkit fits them
  // into (pills 66 px, floaters up to 64 px, button icons 52 px).
  const bool svg = path.ends_with(".svg");
  return eng::load_texture(std::string(path), 0, svg ? SVG_RASTER_PX : 0);
}

eng::TextureWant UILib::icon_want(std::string_view path) {
  return {std::string(path), 0, path.ends_with(".svg") ? SVG_RASTER_PX : 0, false};
}

eng::TextureRef UILib::bg_tex(int tier) {
  if (tier < 0) tier = bg_tier();
  // The floor list's length bounds the tier; its pictures are never decoded.
  tier = std::clamp(tier, 0, static_cast<int>(art::BG_B64.size()) - 1);
  auto& slot = _bg_cache[tier];
  if (!slot) slot = eng::Texture::from_image(_draw_planks(tier));
  return slot;
}

eng::TextureRef UILib::wood_tex() {
  return bg_tex(-1);
}

eng::TextureRef UILib::ring_tex(int px) {
  auto& slot = _ring_cache[px];
  if (!slot) slot = eng::Texture::from_image(_draw_ring(px));
  return slot;
}

eng::TextureRef UILib::auto_tex(int px) {
  auto& slot = _auto_cache[px];
  if (!slot) slot = eng::Texture::from_image(_draw_auto(px));
  return slot;
}

eng::TextureRef UILib::shaker_tex(bool is_pepper) {
  auto& slot = _shaker_cache[is_pepper];
  if (!slot) slot = eng::Texture::from_image(_draw_shaker(is_pepper));
  return slot;
}

void UILib::_reset_for_tests() {
  _pick_cache.clear();
  for (bool dark : {false, true}) (void)eng::take_prepared(pick_key(dark));  // none left over
  _art_cache.clear();
  _bram_tex = _pot_tex_c = _logo_tex_c = _face_tex_c = nullptr;
  _bg_cache.clear();
  _ring_cache.clear();
  _auto_cache.clear();
  _shaker_cache.clear();
  _bubbly = _btnface = nullptr;
  _font_done = false;
}
