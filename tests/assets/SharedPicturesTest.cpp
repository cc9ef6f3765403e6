// No two dishes show the same picture: a recoloured copy (same outline, new colours) reads as the
// same food to a player. Pictures are compared by their silhouettes at 64 x 64, which ignore
// colour; two pictures whose silhouettes overlap almost exactly are one picture. Tables (round
// tops seen from above) and guests (balls) share their outline by design and differ in colour,
// material and face, so only the dishes are held to this.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetTestUtil.h"

namespace fs = std::filesystem;

namespace {

// Overlap of two silhouettes above which they count as one picture (intersection over union).
constexpr double SAME_PICTURE_IOU = 0.92;

std::vector<bool> silhouette(const eng::Image& img) {
  std::vector<bool> out(static_cast<size_t>(img.width()) * img.height());
  const auto& px = img.bytes();
  for (size_t i = 0; i < out.size(); ++i) out[i] = px[i * 4 + 3] > 127;
  return out;
}

double iou(const std::vector<bool>& a, const std::vector<bool>& b) {
  size_t both = 0, either = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? double(both) / double(either) : 1.0;
}

}  // namespace

TEST(SharedPictures, NoTwoDishesShareAPicture) {
  for (const char* family : {"assets/dishes"}) {
    std::vector<std::pair<std::string, std::vector<bool>>> pics;
    const fs::path dir = asset_test::source_root() / family;
    if (!fs::exists(dir)) continue;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".svg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
      eng::Image img = asset_test::load_asset(std::string(family) + "/" + p.filename().string());
      if (!img.empty()) pics.emplace_back(p.stem().string(), silhouette(img));
    }
    std::string same;
    for (size_t i = 0; i < pics.size(); ++i)
      for (size_t j = i + 1; j < pics.size(); ++j) {
        const double o = iou(pics[i].second, pics[j].second);
        if (o >= SAME_PICTURE_IOU) {
          char buf[160];
          std::snprintf(buf, sizeof buf, "\n  %s and %s (overlap %.3f)", pics[i].first.c_str(),
                        pics[j].first.c_str(), o);
          same += buf;
        }
      }
    EXPECT_TRUE(same.empty()) << family << ": one picture for two ids:" << same;
  }
}
