// Helpers of the asset tests: reading files of the source tree, scanning code for asset path
// literals, reading the art manifest and decoding pictures the way the game does.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace asset_test {

/// The repository root (the engine's compile-time source folder).
std::filesystem::path source_root();
/// The whole file as bytes; empty when it cannot be read.
std::vector<uint8_t> read_bytes(const std::filesystem::path& p);
/// Every "assets/<folder>/<file>.svg|.png" string literal in the text; paths holding '%' (format
/// patterns) are left out. Each literal is reported once, in order of first appearance.
std::vector<std::string> asset_literals(const std::string& text);
/// One picture line of the art manifest.
struct ManifestRow {
  int line = 0;
  std::string family, id, path;
};
/// Rows of a manifest text (family, id, name, hint[, path]); comments, blanks and a header line
/// are skipped. Unknown families and malformed lines come back in `errors`.
std::vector<ManifestRow> parse_manifest(const std::string& text, std::vector<std::string>& errors);
/// The picture at a repository-relative path, decoded like the game: SVG at 64 x 64, PNG as is.
eng::Image load_asset(const std::string& rel);
/// True when at least one pixel has non-zero alpha.
bool has_visible_pixel(const eng::Image& img);

}  // namespace asset_test
