// The asset contact sheet: every image the game loads by path, at about the size it is drawn.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Font.h"
#include "engine/Texture.h"

/// A full-window page that tiles every file under one or more asset folders, family by family,
/// each cell the picture at `cell` px with its file name under it.
class AssetGallery : public eng::Control {
 public:
  /// `families`: folder names under assets/ ("ui", "dishes" ...); `page` skips that many
  /// screens' worth of cells, so long families can be looked at page by page.
  AssetGallery(std::vector<std::string> families, int page = 0);
  const char* kind() const override { return "AssetGallery"; }
  void _ready() override;
  void _draw() override;

 private:
  struct Cell {
    std::string family, file;
    std::shared_ptr<eng::Texture> tex;
    eng::ShapedText caption;
  };
  std::vector<std::string> families_;
  int page_;
  std::vector<Cell> cells_;
  std::vector<std::pair<size_t, eng::ShapedText>> headers_;  // cell index where a family starts
};

/// Builds the page for `--gallery assets[:FAMILY][:PAGE]` (FAMILY "all" or one folder).
std::unique_ptr<AssetGallery> make_asset_gallery(const std::string& spec);
