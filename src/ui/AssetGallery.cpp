/*
 * Scans asset folders for SVG and PNG files and draws them as a captioned grid, one page of a long
 * layout at a time. _ready() does the disk reads, texture loads and text set-up and leaves the
 * results in two vectors. _draw() walks both with one running y. Columns and page height follow
 * the control's current size, so the cells behind a page number change with the window.
 */
#include "ui/AssetGallery.h"

#include <algorithm>
#include <filesystem>

#include "engine/ResourceLoader.h"

namespace {
constexpr double CELL = 96;     // px: a picture's box
constexpr double CAPTION = 22;  // px: the file name under it
constexpr double HEADER = 56;   // px: a family's title row
constexpr double MARGIN = 24;
const eng::Color PAGE_BG = eng::Color::hex("2a2440");
const eng::Color TILE_BG = eng::Color::hex("3a3355");
}  // namespace

AssetGallery::AssetGallery(std::vector<std::string> families, int page)
    : Control("AssetGallery"), families_(std::move(families)), page_(std::max(0, page)) {
  set_anchors_preset(eng::PRESET_FULL_RECT);
}

void AssetGallery::_ready() {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(eng::resource_root()) / "assets";
  auto font = eng::Font::default_font();
  for (const std::string& fam : families_) {
    std::vector<std::string> files;
    std::error_code ec;
    // With ec, opening a missing folder gives an empty range instead of throwing; the family still
    // gets a header, with a count of 0.
    for (const auto& e : fs::directory_iterator(root / fam, ec)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".svg" || ext == ".png"))
        files.push_back(e.path().filename().string());
    }
    // Directory order is unspecified, so sorting keeps the cells in a steady order.
    std::sort(files.begin(), files.end());
    eng::ShapedText head;
    head.set_font(font);
    head.set_size(34);
    head.set_text("assets/" + fam + "  (" + std::to_string(files.size()) + ")");
    // Stored before the family's cells are added, so the index is that of its first cell.
    headers_.emplace_back(cells_.size(), std::move(head));
    for (const std::string& f : files) {
      Cell c;
      c.family = fam;
      c.file = f;
      c.tex = eng::load_texture("assets/" + fam + "/" + f, static_cast<int>(CELL),
                                static_cast<int>(CELL));
      c.caption.set_font(font);
      c.caption.set_size(13);
      // Both accepted extensions are four characters long, dot included.
      c.caption.set_text(f.substr(0, f.size() - 4));
      cells_.push_back(std::move(c));
    }
  }
  queue_redraw();
}

void AssetGallery::_draw() {
  const eng::Vec2 s = size().x > 0 ? size() : eng::Vec2{1080, 1920};
  draw_rect({0, 0, s.x, s.y}, PAGE_BG);
  // At 1080 px wide, (1080 - 48) / 104 = 9.9 gives 9 columns, and the pitch then stretches to 1032
  // / 9 = 114.7 px to fill the row.
  const int cols = std::max(1, static_cast<int>((s.x - 2 * MARGIN) / (CELL + 8)));
  const double pitch_x = (s.x - 2 * MARGIN) / cols;
  const double row_h = CELL + CAPTION + 8;
  eng::TextStyle head_style;
  head_style.color = eng::Color::hex("f5b93d");
  head_style.outline_size = 6;
  head_style.outline_color = eng::Color::hex("130d24");
  eng::TextStyle cap_style;
  cap_style.color = eng::Color::hex("f2e3c4");

  // Lay out all pages, then draw the cells that fall on the asked-for page.
  double y = MARGIN;
  size_t next_header = 0;
  int col = 0;
  const double page_h = s.y - 2 * MARGIN;
  const double page_top = page_ * page_h;
  auto visible = [&](double top, double h) {
    return top >= page_top && top + h <= page_top + page_h;
  };
  // Runs one step past the last cell, because a trailing empty family has its header at index
  // cells_.size().
  for (size_t i = 0; i <= cells_.size(); ++i) {
    // A loop, since an empty family shares its index with the family after it.
    while (next_header < headers_.size() && headers_[next_header].first == i) {
      // A part-filled row is closed first, or the header would be drawn across it.
      if (col != 0) {
        y += row_h;
        col = 0;
      }
      if (visible(y, HEADER))
        headers_[next_header].second.draw(*this, {MARGIN, y - page_top + MARGIN + 6}, head_style);
      y += HEADER;
      ++next_header;
    }
    if (i == cells_.size()) break;
    if (visible(y, row_h)) {
      const double x = MARGIN + col * pitch_x;
      const double top = y - page_top + MARGIN;
      draw_rect({x + 2, top, pitch_x - 4, CELL + CAPTION + 2}, TILE_BG);
      if (const auto& t = cells_[i].tex) {
        // The smaller ratio fits the picture into the box with its proportions kept: 192 x 96
        // gives k = 0.5 and is drawn 96 x 48.
        const double k = std::min(CELL / t->width(), CELL / t->height());
        const double w = t->width() * k, h = t->height() * k;
        draw_texture_rect(t, {x + (pitch_x - w) / 2, top + (CELL - h) / 2, w, h});
      } else {
        // A red square stands in when there is no texture.
        draw_rect({x + pitch_x / 2 - 20, top + CELL / 2 - 20, 40, 40}, eng::Color::hex("ff3355"));
      }
      const eng::Vec2 cs = cells_[i].caption.size();
      cells_[i].caption.draw(*this, {x + (pitch_x - std::min(cs.x, pitch_x)) / 2, top + CELL},
                             cap_style, pitch_x);
    }
    if (++col >= cols) {
      col = 0;
      y += row_h;
    }
  }
}

std::unique_ptr<AssetGallery> make_asset_gallery(const std::string& spec) {
  // spec: "assets", "assets:dishes", "assets:all:1"
  std::vector<std::string> parts;
  size_t start = 0;
  // The <= lets an empty spec or a trailing colon still yield an empty last part.
  while (start <= spec.size()) {
    size_t colon = spec.find(':', start);
    parts.push_back(
        spec.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  std::vector<std::string> fams;
  const std::string fam = parts.size() > 1 ? parts[1] : "all";
  if (fam == "all")
    fams = {"ui", "dishes", "customers", "tables", "objects", "studio"};
  else
    fams = {fam};
  int page = 0;
  // Text that is no number gives 0, and the constructor raises negative pages to 0.
  if (parts.size() > 2) page = std::atoi(parts[2].c_str());
  return std::make_unique<AssetGallery>(fams, page);
}
