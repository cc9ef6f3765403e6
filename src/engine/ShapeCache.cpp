/*
 * Keeps shaped paragraphs in two maps that age together. New entries go into fresh_; when it is
 * full it replaces old_, whose entries are dropped, and a hit in old_ moves its entry back to
 * fresh_. This approximates least-recently-used eviction without tracking the order of use.
 */
#include "engine/ShapeCache.h"

#include "engine/Font.h"
#include "engine/FontImpl.h"

namespace eng {

ShapeCache& ShapeCache::shared() {
  static ShapeCache cache;
  return cache;
}

size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::u32string_view>()(k.text);
  auto mix = [&h](uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(k.font);
  mix(static_cast<uint64_t>(k.scale));
  mix(k.generation);
  return h;
}

void ShapeCache::_set_probe(const Font& primary, int scale, std::u32string_view cps) {
  probe_.font = primary.impl()->uid;
  probe_.scale = scale;
  probe_.generation = font_config_generation();
  probe_.text.assign(cps.begin(), cps.end());
}

// Locks each weak face into `out`. On false, `out` may be partly filled and must not be used.
bool ShapeCache::_fill(const Entry& e, ShapedRun& out) {
  out.clear();
  for (const auto& w : e.faces) {
    std::shared_ptr<Font> f = w.lock();
    if (!f) return false;
    out.faces.push_back(std::move(f));
  }
  out.glyphs = e.glyphs;
  return true;
}

bool ShapeCache::find(const Font& primary, int scale, std::u32string_view cps, ShapedRun& out) {
  if (cps.size() > MAX_CHARS) return false;
  _set_probe(primary, scale, cps);
  auto it = fresh_.find(probe_);
  if (it != fresh_.end()) {
    if (!_fill(it->second, out)) return false;
    ++hits_;
    return true;
  }
  auto old = old_.find(probe_);
  if (old == old_.end() || !_fill(old->second, out)) return false;
  // Still in use: it moves to the newer half.
  auto node = old_.extract(old);
  // The node is already out of old_, so replacing that map cannot destroy it.
  if (fresh_.size() >= HALF_CAPACITY) {
    old_ = std::move(fresh_);
    fresh_.clear();
  }
  fresh_.insert(std::move(node));
  ++hits_;
  return true;
}

void ShapeCache::store(const Font& primary, int scale, std::u32string_view cps,
                       const ShapedRun& run) {
  if (cps.size() > MAX_CHARS) return;
  if (fresh_.size() >= HALF_CAPACITY) {
    old_ = std::move(fresh_);
    fresh_.clear();
  }
  _set_probe(primary, scale, cps);
  Entry e;
  e.glyphs = run.glyphs;
  e.faces.assign(run.faces.begin(), run.faces.end());
  // Overwrites rather than inserts, because an entry whose face died may still sit under this key.
  fresh_.insert_or_assign(probe_, std::move(e));
}

void ShapeCache::clear() {
  fresh_.clear();
  old_.clear();
  hits_ = 0;
}

}  // namespace eng
