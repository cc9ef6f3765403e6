// Image resources by path: relative paths ("assets/dishes/sushio.svg") are looked up in the
// game's resource roots and loaded into cached textures. SVG files are rasterised.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace eng {

/// Folders searched for a relative path, in order: the override (set_resource_root or the
/// environment variable GLIMMY_RESOURCE_DIR), the executable's folder, the source tree.
std::vector<std::string> resource_roots();
/// Puts a folder first in the search (tests, packaged builds); "" removes the override.
/// Clears the texture cache.
void set_resource_root(const std::string& dir);
/// The full path of an existing resource file, or "" when no root holds it. Absolute paths are
/// taken as they are; relative paths with a ".." part are refused.
std::string resolve_resource(std::string_view path);
/// True when the resource exists as a regular file.
bool resource_exists(std::string_view path);
/// The image at `path` as a texture: PNG/JPEG through SDL_image, SVG rasterised at width x
/// height px (0 = from the document; one side 0 keeps the aspect). Cached per path and size for
/// the run, misses included. nullptr for a missing, unreadable or broken file.
TextureRef load_texture(std::string_view path, int width = 0, int height = 0);
/// Forgets every cached texture and miss.
void clear_texture_cache();

}  // namespace eng
