// Small textures packed into shared pages, so the renderer batches sprites of different pictures
// (the guests' faces on the board) into one submission.
//
// Each sprite keeps its own size and is sampled inside its own rectangle of the page (edges
// clamp to the sprite, not to its neighbours), so a sprite draws exactly as its texture alone;
// a one-pixel border of repeated edge pixels keeps a GPU's sampling of the page clean too.
//
// Pages are packed in shelves and never hole-punched: when they are full, sprites not yet packed
// draw from their own textures, and the next frame starts the pages afresh (see begin_frame).
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Texture.h"

namespace eng {

class SpriteAtlas {
 public:
  /// Largest sprite side packed, px.
  static constexpr int MAX_SPRITE = 128;
  /// Side of a page, px.
  static constexpr int PAGE = 512;
  /// Pages at most (each PAGE x PAGE RGBA).
  static constexpr int MAX_PAGES = 2;

  /// Where a sprite lives: its page and its rectangle there (px).
  struct Slot {
    Texture* page = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
  };

  /// Call before a frame's lookups: after a frame that overflowed, the pages start afresh.
  void begin_frame();
  /// The sprite's slot, packing it on first sight (or after its pixels changed); null when the
  /// texture is too big or the pages are full.
  const Slot* find(const std::shared_ptr<Texture>& tex);
  /// Sprites packed now.
  size_t sprites() const { return slots_.size(); }
  /// Pages in use.
  size_t pages() const { return pages_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> tex;  // the sprite's texture: a new one at the same address differs
    uint64_t version = 0;
    Slot slot;
  };
  struct Page {
    std::shared_ptr<Texture> tex;
    int shelf_y = 0, shelf_h = 0, x = 0;  // the open shelf: its top, height and next free x
  };
  bool _place(int w, int h, Slot& out);
  void _copy(const Image& src, const Slot& s);

  std::unordered_map<const Texture*, Entry> slots_;
  std::vector<Page> pages_;
  bool overflowed_ = false;
};

}  // namespace eng
