// Every picture path written in the game's code, and every line of the art manifest, names a
// picture that exists and loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AssetTestUtil.h"

namespace fs = std::filesystem;
using namespace asset_test;

namespace {
std::string text_at(const fs::path& p) {
  auto b = read_bytes(p);
  return std::string(b.begin(), b.end());
}
}  // namespace

// Files are scanned as plain text, so a path inside a comment must load as well. If `src` is
// missing, the directory iterator throws and the test fails.
TEST(AssetPaths, EveryPathLiteralInTheSourcesLoads) {
  const std::set<std::string> code_ext = {".cpp", ".cc", ".c", ".h", ".hpp", ".inc", ".inl"};
  std::vector<std::string> bad;
  size_t files = 0, literals = 0;
  for (const auto& e : fs::recursive_directory_iterator(source_root() / "src")) {
    if (!e.is_regular_file() || !code_ext.count(e.path().extension().string())) continue;
    ++files;
    // Repeats are dropped per file only: a path written in two files is loaded twice and listed
    // with both, so each place to edit shows up.
    for (const auto& p : asset_literals(text_at(e.path()))) {
      ++literals;
      eng::Image img = load_asset(p);
      if (img.empty() || !has_visible_pixel(img))
        bad.push_back(p + "  (" + fs::relative(e.path(), source_root()).generic_string() + ")");
    }
  }
  // With no source file visited, the list of bad paths would be empty and prove nothing.
  EXPECT_GT(files, 0u);
  std::string list;
  for (const auto& b : bad) list += "\n  " + b;
  EXPECT_TRUE(bad.empty()) << bad.size() << " of " << literals
                           << " path literals do not load:" << list;
}

TEST(AssetPaths, EveryArtManifestLineHasItsPicture) {
  fs::path manifest = source_root() / "src/game/content/art_manifest.tsv";
  // GTEST_SKIP returns from the test body, so nothing below runs without a manifest.
  if (!fs::exists(manifest)) GTEST_SKIP() << "no art manifest in this tree";
  std::vector<std::string> errors;
  auto rows = parse_manifest(text_at(manifest), errors);
  // Rejected lines are absent from `rows`, so this is the one place they surface. ADD_FAILURE is
  // not fatal, and the good rows are still loaded.
  for (const auto& e : errors) ADD_FAILURE() << "art_manifest.tsv " << e;
  std::vector<std::string> bad;
  for (const auto& r : rows) {
    eng::Image img = load_asset(r.path);
    if (img.empty() || !has_visible_pixel(img))
      bad.push_back(r.path + " (line " + std::to_string(r.line) + ")");
  }
  std::string list;
  for (const auto& b : bad) list += "\n  " + b;
  EXPECT_TRUE(bad.empty()) << "run: python3 tools/assets/make_assets.py --manifest "
                              "src/game/content/art_manifest.tsv"
                           << list;
}
