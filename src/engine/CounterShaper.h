// Counters' numbers put together from their characters' shaping. A counter ("× 41 in line",
// "♥ 98/230", "12,345") shows a new number every few frames, and each is a text HarfBuzz has
// not seen. When every character of it is one glyph that shapes the same alone as next to each
// of its neighbours in the text (no kerning pair, ligature or contextual form between them in
// that face), the whole text's shaping is its characters' glyphs one after the other, and that
// is what compose() builds. Each character is shaped once per face chain, size and script, and
// each neighbouring pair is checked once by shaping it. A kerning pair (the pair shapes as its
// two glyphs, only the first one's advance changed) is taken in, and each kerning pair is
// checked once more behind each character that comes before it in some text (three
// neighbours), so that a kern HarfBuzz passes over there is caught. A pair
// that interacts otherwise, a mark or a character that is not one glyph sends the text to
// HarfBuzz. What a counter's numbers may come to need can be learned ahead (queue_learning),
// a few shapings per frame (learn_some), so that a new number seldom shapes anything. Private
// to the text engine; main thread only (as all shaping).
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ShapedRun.h"

namespace eng {

class CounterShaper {
 public:
  /// Face chains and sizes kept at once (the oldest goes when another is needed).
  static constexpr size_t MAX_TABLES = 16;

  /// The one shaper of the process.
  static CounterShaper& shared();

  /// Fills `out` with the shaping of the paragraph `cps[0, n)` in `primary`'s chain at `scale`
  /// (1/64 px), exactly as HarfBuzz would give it; false when the text cannot be put together
  /// from its characters (the caller shapes it with HarfBuzz).
  bool compose(const std::shared_ptr<Font>& primary, const char32_t* cps, int n, int scale,
               ShapedRun& out);
  /// Shapings learn_some does per call by default (the scene tree calls it once a frame).
  static constexpr int LEARN_PER_FRAME = 8;
  /// Queues the learning of what new numbers in the counter text `cps[0, n)` (in `primary`'s
  /// chain at `scale`) may need: every two counter characters (ShapedText::COUNTER_CHARS)
  /// side by side and each next to the fixed characters around the text's numbers, then the
  /// kerning pairs among them behind each character that may come before. Nothing for a
  /// text without a digit.
  void queue_learning(const std::shared_ptr<Font>& primary, const char32_t* cps, int n, int scale);
  /// Shapings one sequence may take at most (three characters, two pairs and the triple).
  static constexpr int MAX_SEQUENCE_SHAPINGS = 6;
  /// Learns queued sequences until `max_shapes` HarfBuzz shapings were done (known ones cost
  /// a look-up only; the last sequence may take up to MAX_SEQUENCE_SHAPINGS - 1 more); answers
  /// how many it did.
  int learn_some(int max_shapes = LEARN_PER_FRAME);
  /// Sequences queued for learning and not yet learned.
  size_t learning_queued() const;
  /// Forgets every table and the queued learning (tests).
  void clear();
  /// Texts composed since the process started (or the last clear).
  uint64_t composed() const { return composed_; }
  /// HarfBuzz shapings the shaper did (to learn characters and sequences), the same span.
  uint64_t shapings() const { return shapings_; }

 private:
  /// One character shaped alone: face index into Table::faces (-1: not one glyph).
  struct Single {
    int face = -1;
    uint32_t glyph = 0;
    int32_t x_advance = 0, x_offset = 0, y_offset = 0;
  };
  /// Two or three neighbouring characters and their runs' script indices.
  struct SeqKey {
    uint64_t chars = 0;
    uint32_t scripts = 0;
    bool operator==(const SeqKey&) const = default;
  };
  struct SeqHash {
    size_t operator()(const SeqKey& k) const { return k.chars * 0x9e3779b97f4a7c15ull ^ k.scripts; }
  };
  /// A pair of neighbours: whether it shapes as its two characters alone, the first one's
  /// advance changed by `kern` (1/64 px, a kerning pair).
  struct Pair {
    bool ok = false;
    int32_t kern = 0;
  };
  /// Slots of the direct-mapped caches in front of the singles and the pairs (powers of two).
  static constexpr size_t SINGLE_SLOTS = 64, PAIR_SLOTS = 512;
  struct SingleSlot {
    uint64_t key = ~0ull;  // (script index, character); no key is all ones
    const Single* single = nullptr;
  };
  struct PairSlot {
    SeqKey key;  // a real key always has its length in `scripts`, so never this empty one
    const Pair* pair = nullptr;
  };
  /// Face indices of the characters below 128, looked up once (-2: not yet).
  using AsciiFaces = std::array<int8_t, 128>;
  static AsciiFaces unknown_faces() {
    AsciiFaces a;
    a.fill(-2);
    return a;
  }
  /// Characters and sequences of one face chain at one size, under one font configuration.
  struct Table {
    uint32_t font = 0;
    int scale = 0;
    uint64_t generation = 0;
    uint64_t last_use = 0;
    std::vector<std::weak_ptr<Font>> faces;
    std::vector<const Font*> face_ptrs;            // the same faces, for use while none has died
    std::vector<hb_script_t> scripts;              // the scripts met, by index
    std::unordered_map<char32_t, int> face_of;     // character -> face index (-1: a mark)
    std::unordered_map<uint64_t, Single> singles;  // (script index, character)
    std::unordered_map<SeqKey, Pair, SeqHash> pairs;
    // A character and the kerning pair after it: whether the kerns add up as composed.
    std::unordered_map<SeqKey, bool, SeqHash> triples;
    // Before the maps: a counter's characters and pairs come back in every number (map nodes
    // stay put, so the slots may point at them).
    AsciiFaces ascii_face = unknown_faces();
    std::vector<SingleSlot> single_slots;
    std::vector<PairSlot> pair_slots;
    // Counter texts whose learning was queued, each number in them as one '0'.
    std::vector<std::u32string> planned;
  };

  /// Characters and scripts of a sequence to learn ahead (k of them: a pair or a triple).
  struct Seq {
    char32_t c[3] = {};
    hb_script_t s[3] = {};
    int k = 2;
    bool operator==(const Seq&) const = default;
  };
  /// One counter text's learning: its pairs, then (once they are known) its triples.
  struct Plan {
    std::weak_ptr<Font> primary;
    int scale = 0;
    std::vector<Seq> seqs;
    size_t next = 0;
    bool triples = false;  // the triples are queued behind the pairs
  };

  Table& _table(const Font& primary, int scale);
  /// Whether the table's faces all live; a table with a dead one starts afresh (false).
  bool _open(Table& t);
  /// Each character's face and script index into char_face_ / char_script_; false when the
  /// text cannot be composed (a mark, too many scripts).
  bool _classify(Table& t, const std::shared_ptr<Font>& primary, const char32_t* cps, int n);
  /// Learns one sequence; answers the shapings it took.
  int _learn(Table& t, const std::shared_ptr<Font>& primary, const Seq& q);
  /// Queues behind a plan's pairs the triples its kerning pairs need.
  void _add_triples(Table& t, const std::shared_ptr<Font>& primary, Plan& p);
  int _face_index(Table& t, const std::shared_ptr<Font>& primary, char32_t cp);
  static int _script_index(Table& t, hb_script_t s);
  static SeqKey _key(const char32_t* cps, const int* script, int k);
  const Single& _single(Table& t, char32_t cp, int face, int script);
  /// cps[0, k) composed (into want_) and shaped as a paragraph of that text would be (into
  /// scratch_): runs of one face, each under its script, seeing the rest as context.
  void _shape_both_ways(Table& t, const char32_t* cps, int k, const int* face, const int* script,
                        const int32_t* kerns);
  /// cps[0, k) put together from the singles (and `kerns`, one per neighbour pair, or none).
  void _composed(Table& t, const char32_t* cps, int k, const int* face, const int* script,
                 const int32_t* kerns, std::vector<RunGlyph>& out);
  const Pair& _pair(Table& t, const char32_t* ab, const int* face, const int* script);
  bool _triple_ok(Table& t, const char32_t* abc, const int* face, const int* script,
                  const int32_t* kerns);

  std::vector<Table> tables_;
  std::deque<Plan> plans_;
  uint64_t clock_ = 0;
  uint64_t composed_ = 0;
  uint64_t shapings_ = 0;
  // Per call: each character's face and script index.
  std::vector<int> char_face_, char_script_;
  std::vector<const Single*> singles_;
  std::vector<int32_t> kerns_;
  std::vector<RunGlyph> scratch_, want_;
};

}  // namespace eng
