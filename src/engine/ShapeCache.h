// The process's cache of recently shaped paragraphs, keyed by the text's font, the font
// configuration's generation, the size and the characters. Short texts that come and go (a
// pop's "+2", a badge's "CRIT") or that flip between a few values then take no HarfBuzz work
// after their first shaping. Only short paragraphs are kept (MAX_CHARS). Entries hold their
// faces weakly: a face that died makes its entries miss, and the cache never keeps a font alive.
// Private to the text engine; main thread only (as all shaping).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ShapedRun.h"

namespace eng {

class ShapeCache {
 public:
  /// Entries kept in each of the two halves (the older half is dropped when the newer fills).
  static constexpr size_t HALF_CAPACITY = 256;
  /// Longer paragraphs (sentences, descriptions) are neither looked up nor kept: they seldom
  /// come back, and keeping them would cost each one more than it saves.
  static constexpr size_t MAX_CHARS = 32;

  /// The one cache of the process.
  static ShapeCache& shared();

  /// Fills `out` with the paragraph `cps` as shaped in `primary`'s chain at `scale` (1/64 px)
  /// under the current font configuration; false when it is not cached (or a face died).
  bool find(const Font& primary, int scale, std::u32string_view cps, ShapedRun& out);
  /// Remembers `run` as the shaping of `cps`.
  void store(const Font& primary, int scale, std::u32string_view cps, const ShapedRun& run);
  /// Forgets everything (tests compare against fresh shaping).
  void clear();
  /// Lookups answered from the cache since the process started (or the last clear).
  uint64_t hits() const { return hits_; }

 private:
  struct Key {
    uint32_t font = 0;
    int scale = 0;
    uint64_t generation = 0;
    std::u32string text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::vector<RunGlyph> glyphs;
    std::vector<std::weak_ptr<Font>> faces;
  };
  using Map = std::unordered_map<Key, Entry, KeyHash>;

  void _set_probe(const Font& primary, int scale, std::u32string_view cps);
  static bool _fill(const Entry& e, ShapedRun& out);

  Map fresh_, old_;
  Key probe_;  // reused for lookups, so a hit allocates nothing
  uint64_t hits_ = 0;
};

}  // namespace eng
