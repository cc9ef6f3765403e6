// The game's resources on disk: relative paths such as "assets/ui/ic_coin.svg" resolve
// against one resource root, and images load from them into cached textures.
//
// Paths come from content tables and saves, so they are checked before any file is opened:
// absolute paths, drive letters, backslashes and ".." components are refused (no texture, no
// bytes, "does not exist"). A leading "res://" is accepted and dropped.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Texture.h"

namespace eng {

/// Sets the folder that relative resource paths resolve against ("" = back to the default);
/// clears the texture cache.
void set_resource_root(const std::string& dir);
/// The resource root: as set, else the folder next to the executable when it holds `assets/`,
/// else the source tree the engine was built from.
const std::string& resource_root();
/// The file a resource path names under the root; "" when the path is refused.
std::string resolve_resource_path(const std::string& path);
/// True when the path is accepted and names a regular file.
bool resource_exists(const std::string& path);
/// The file's bytes; empty when the path is refused, missing or unreadable (or over 64 MB).
std::vector<uint8_t> read_resource(const std::string& path);

/// Decodes a resource as an image: PNG (or any raster format the decoder reads) at its own
/// size; SVG rasterised at width x height px (0 for one: keeps the aspect; 0 for both: the
/// document's size). Empty on any failure.
Image load_image(const std::string& path, int width = 0, int height = 0);
/// Bytes of idle pictures the texture cache holds at most: its idle textures' pixels, the
/// pictures decoded ahead and waiting, and those kept packed for the whole run, together (a few
/// screens' worth of card-sized pictures, and still one full-screen picture).
constexpr size_t TEXTURE_IDLE_BYTES = 9u << 20;
/// The texture of a resource image, cached per path and size (raster images ignore the size
/// and have one entry). Null when the path is refused, missing or does not decode; failures
/// are cached too, so a missing file is looked for once. Textures in use stay cached; of the
/// idle ones only the most recently asked for are kept, within TEXTURE_IDLE_BYTES (a dropped
/// one decodes again, to the same pixels, when next asked for).
std::shared_ptr<Texture> load_texture(const std::string& path, int width = 0, int height = 0);
/// A picture to decode ahead of need: a resource path and the size load_texture will ask for;
/// `keep` holds it (packed, a few times smaller than its pixels) for the whole run, so a picture
/// asked for again after the cache dropped it comes back without a decode; `pixels` has it wait
/// unpacked (within a few MB), so a screen taking many pictures in its first frame only takes
/// them over.
struct TextureWant {
  std::string path;
  int width = 0, height = 0;
  bool keep = false;
  bool pixels = false;
};
/// Decodes these pictures on a worker thread, in order, so that their first load_texture finds
/// them decoded (same pixels as a decode on the spot). Those already cached are skipped; at most
/// a few MB of decoded pictures wait at once, the rest decode on demand. Only SVG pictures are
/// decoded ahead (raster decoders may set themselves up on first use, on the calling thread).
void prefetch_textures(const std::vector<TextureWant>& wants);
/// A picture made ahead outside the texture cache: `key` names it (callers prefix their own),
/// the image at `path` (any format) is decoded and `finish` (which must only read the image it
/// is given) runs on it, both on the worker. PNG pictures may be read there too (the PNG decoder
/// is set up on the calling thread first).
struct PreparedWant {
  std::string key, path;
  std::function<Image(Image)> finish;
  bool keep = false;
};
/// Queues prepared pictures on the same worker, after the pictures already asked for.
void prepare_images(std::vector<PreparedWant> wants);
/// The prepared picture of `key` (a copy when kept), waiting while the worker is on it; nullopt
/// when it was never asked for (or the budget left it out): the caller makes it itself.
std::optional<Image> take_prepared(const std::string& key);
/// Blocks until the pictures asked for ahead are decoded (benchmarks and tests).
void wait_for_prefetch();
/// True when no picture asked for ahead waits or is being decoded: the decoding workers have
/// ended (never blocks; a later prefetch_textures or prepare_images makes it false again).
bool prefetch_idle();
/// Pictures load_texture has decoded itself since start (neither cached nor decoded ahead).
int64_t texture_decodes_on_demand();
/// Entries in the texture cache (failures included).
int texture_cache_size();
/// Bytes counted against TEXTURE_IDLE_BYTES now: idle cached textures' pixels, pictures decoded
/// ahead and waiting, kept pictures (a load may go past it by the picture it returns).
size_t texture_cache_idle_bytes();
/// Forgets every cached texture (textures in use stay alive with their users) and every picture
/// decoded ahead.
void clear_texture_cache();

}  // namespace eng
