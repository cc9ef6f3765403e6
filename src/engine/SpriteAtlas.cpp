/*
 * Packs small RGBA textures into shared pages and hands out their slots. A lookup reuses a live
 * entry, refreshes its pixels in place when the version moved, or places the sprite on a shelf and
 * copies it with a border. A failed placement marks the frame as overflowed, and the next
 * begin_frame empties the table and rewinds the shelves, which ends every slot pointer handed out
 * before.
 */
#include "engine/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

namespace eng {

void SpriteAtlas::begin_frame() {
  if (!overflowed_) return;
  overflowed_ = false;
  slots_.clear();
  for (Page& p : pages_) p.shelf_y = p.shelf_h = p.x = 0;
}

const SpriteAtlas::Slot* SpriteAtlas::find(const std::shared_ptr<Texture>& tex) {
  if (!tex) return nullptr;
  const int w = tex->width(), h = tex->height();
  if (w <= 0 || h <= 0 || w > MAX_SPRITE || h > MAX_SPRITE) return nullptr;
  if (tex->image().channels() != 4) return nullptr;  // pages hold RGBA texels only
  auto it = slots_.find(tex.get());
  if (it != slots_.end()) {
    Entry& e = it->second;
    // The key is a bare address, which a new texture may reuse; only the weak pointer tells the
    // two apart.
    if (e.tex.lock() == tex) {
      if (e.version != tex->version() && e.slot.w == w && e.slot.h == h) {
        _copy(tex->image(), e.slot);
        e.version = tex->version();
      }
      if (e.version == tex->version()) return &e.slot;
    }
    slots_.erase(it);  // a dead texture's slot, or one resized: pack it anew
  }
  Slot s;
  // Placing comes before the table insert, so a failure leaves no empty entry behind.
  if (!_place(w, h, s)) {
    overflowed_ = true;
    return nullptr;
  }
  _copy(tex->image(), s);
  Entry& e = slots_[tex.get()];
  e = {tex, tex->version(), s};
  return &e.slot;
}

bool SpriteAtlas::_place(int w, int h, Slot& out) {
  const int gw = w + 2, gh = h + 2;  // with the border
  for (size_t i = 0;; ++i) {
    if (i == pages_.size()) {
      if (pages_.size() >= static_cast<size_t>(MAX_PAGES)) return false;
      pages_.push_back({std::make_shared<Texture>(Image(PAGE, PAGE))});
    }
    Page& p = pages_[i];
    if (p.x + gw > PAGE) {  // the shelf is full: open the next one below it
      p.shelf_y += p.shelf_h;
      p.shelf_h = 0;
      p.x = 0;
    }
    if (p.shelf_y + gh > PAGE) continue;
    // A 30 x 20 sprite on an empty page takes 32 x 22 px, its slot starts at (1, 1) and the next
    // cell at x = 32.
    out = {p.tex.get(), p.x + 1, p.shelf_y + 1, w, h};
    p.x += gw;
    p.shelf_h = std::max(p.shelf_h, gh);
    return true;
  }
}

void SpriteAtlas::_copy(const Image& src, const Slot& s) {
  Image& page = s.page->edit_image();
  uint8_t* dst = page.bytes().data();
  const uint8_t* from = src.bytes().data();
  // Rows -1..h and columns -1..w of the slot repeat the sprite's nearest edge pixel.
  for (int y = -1; y <= s.h; ++y) {
    const int sy = std::clamp(y, 0, s.h - 1);
    uint8_t* row = dst + (static_cast<size_t>(s.y + y) * PAGE + s.x) * 4;
    const uint8_t* srow = from + static_cast<size_t>(sy) * s.w * 4;
    std::memcpy(row, srow, static_cast<size_t>(s.w) * 4);
    std::memcpy(row - 4, srow, 4);
    std::memcpy(row + static_cast<size_t>(s.w) * 4, srow + (s.w - 1) * 4, 4);
  }
}

}  // namespace eng
