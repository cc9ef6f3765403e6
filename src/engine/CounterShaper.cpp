/*
 * Builds a text's glyph run from cached shapings of its single characters, and refuses whenever a
 * cached check shows that neighbours interact beyond a plain kern. Each entry point picks a table
 * with _table(), lets _open() empty it if a face has died, then has _classify() give every
 * character a face and a script index. Those indices key the singles, pairs and triples, and a
 * miss in one of these maps costs a HarfBuzz shaping. learn_some() fills the same maps ahead from
 * queued plans. The work vectors are members, so a later call overwrites what an earlier one left
 * there.
 */
#include "engine/CounterShaper.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>

#include "engine/Font.h"
#include "engine/FontImpl.h"

namespace eng {

namespace {

/// Scripts a table tells apart (a text mixes one or two; the index must fit a pair's key).
constexpr size_t MAX_SCRIPTS = 255;

/// guessed_script, with the scripts of the characters below 128 looked up once.
hb_script_t run_script(const char32_t* cps, int len) {
  // Filled on the first call and kept for the process, so a run of plain ASCII costs array reads
  // only.
  static const std::array<hb_script_t, 128> ascii = [] {
    std::array<hb_script_t, 128> a{};
    for (char32_t c = 0; c < a.size(); ++c) a[c] = guessed_script(&c, 1);
    return a;
  }();
  for (int i = 0; i < len; ++i) {
    // Every character before i had no script of its own, so the rest of the run decides. A run
    // where nothing decides answers HB_SCRIPT_INVALID, which _script_index stores like any other
    // script.
    if (cps[i] >= ascii.size()) return guessed_script(cps + i, len - i);
    if (ascii[cps[i]] != HB_SCRIPT_INVALID) return ascii[cps[i]];
  }
  return HB_SCRIPT_INVALID;
}

}  // namespace

CounterShaper& CounterShaper::shared() {
  static CounterShaper shaper;
  return shaper;
}

// clock_ keeps running: it only orders uses of tables, so it needs no reset.
void CounterShaper::clear() {
  tables_.clear();
  plans_.clear();
  composed_ = 0;
  shapings_ = 0;
}

// Finds the table by font uid, scale and configuration generation, or takes a fresh one in place
// of the least recently used. The reference holds only until the next _table call, which may grow
// the vector or overwrite this entry.
CounterShaper::Table& CounterShaper::_table(const Font& primary, int scale) {
  const uint32_t uid = primary.impl()->uid;
  // After a configuration change the old tables stop matching, so faces resolved under the old
  // setup are not used; they stay in the vector until they are the oldest.
  const uint64_t gen = font_config_generation();
  ++clock_;
  Table* pick = nullptr;
  for (auto& t : tables_) {
    if (t.font == uid && t.scale == scale && t.generation == gen) {
      t.last_use = clock_;
      return t;
    }
    if (!pick || t.last_use < pick->last_use) pick = &t;
  }
  if (tables_.size() < MAX_TABLES) {
    tables_.emplace_back();
    pick = &tables_.back();
  } else {
    *pick = Table{};
  }
  pick->font = uid;
  pick->scale = scale;
  pick->generation = gen;
  pick->last_use = clock_;
  return *pick;
}

// Answers an index into faces and face_ptrs, or -1 for a character that sticks to the one before
// it. Call _open first: the search below compares raw face pointers, which mean something only
// while all those faces live.
int CounterShaper::_face_index(Table& t, const std::shared_ptr<Font>& primary, char32_t cp) {
  if (cp < t.ascii_face.size() && t.ascii_face[cp] != -2) return t.ascii_face[cp];
  auto it = t.face_of.find(cp);
  if (it != t.face_of.end()) return it->second;
  if (sticks_to_previous(cp)) {
    if (cp < t.ascii_face.size()) t.ascii_face[cp] = -1;
    return t.face_of.emplace(cp, -1).first->second;
  }
  std::shared_ptr<Font> f = Font::resolve(primary, cp);
  if (!f) f = primary;  // its .notdef, as HarfBuzz shaping gives it
  auto at = std::find(t.face_ptrs.begin(), t.face_ptrs.end(), f.get());
  int index = static_cast<int>(at - t.face_ptrs.begin());
  // Both vectors grow together, so one index serves the raw pointer and the weak one.
  if (at == t.face_ptrs.end()) {
    t.face_ptrs.push_back(f.get());
    t.faces.push_back(f);
  }
  t.face_of.emplace(cp, index);
  // The array holds int8_t, so a larger index is left at -2 there; index 200, say, is found
  // through face_of each time.
  if (cp < t.ascii_face.size() && index < 127) t.ascii_face[cp] = static_cast<int8_t>(index);
  return index;
}

// Indices run from 0 to 254 and so fit the 8 bits _key gives each; -1 means the table is full, and
// the caller has to give up on the text.
int CounterShaper::_script_index(Table& t, hb_script_t s) {
  auto at = std::find(t.scripts.begin(), t.scripts.end(), s);
  if (at != t.scripts.end()) return static_cast<int>(at - t.scripts.begin());
  if (t.scripts.size() >= MAX_SCRIPTS) return -1;
  t.scripts.push_back(s);
  return static_cast<int>(t.scripts.size() - 1);
}

// Packs 21 bits per character, enough for any Unicode code point, so three take 63 bits. Scripts
// take 8 bits each below the length in the top byte: 'A','B' under script 0 gives chars 0x41 << 21
// | 0x42 and scripts 0x02000000. Faces are left out because within one table a character has one
// face.
CounterShaper::SeqKey CounterShaper::_key(const char32_t* cps, const int* script, int k) {
  SeqKey key;
  for (int i = 0; i < k; ++i) {
    key.chars = (key.chars << 21) | cps[i];
    key.scripts = (key.scripts << 8) | static_cast<uint32_t>(script[i]);
  }
  key.scripts |= static_cast<uint32_t>(k) << 24;
  return key;
}

const CounterShaper::Single& CounterShaper::_single(Table& t, char32_t cp, int face, int script) {
  const uint64_t key = (static_cast<uint64_t>(script) << 21) | cp;
  if (t.single_slots.empty()) t.single_slots.resize(SINGLE_SLOTS);
  // Characters 64 apart share a slot under one script: '1' (49) and 'q' (113) both fall on slot
  // 49. The later one takes it over, and the other is found in the map again.
  SingleSlot& slot =
      t.single_slots[(cp ^ (static_cast<uint32_t>(script) * 37)) & (SINGLE_SLOTS - 1)];
  if (slot.key == key) return *slot.single;
  auto it = t.singles.find(key);
  if (it != t.singles.end()) {
    slot = {key, &it->second};
    return it->second;
  }
  // Stays at face -1 unless exactly one glyph comes back. The refusal is stored too, so such a
  // character is shaped once and not at every look-up.
  Single s;
  ++shapings_;
  scratch_.clear();
  shape_run(*t.face_ptrs[face], &cp, 1, 0, 1, t.scale, t.scripts[script], scratch_);
  if (scratch_.size() == 1 && scratch_[0].cluster == 0)
    s = {face, scratch_[0].glyph, scratch_[0].x_advance, scratch_[0].x_offset,
         scratch_[0].y_offset};
  const Single& kept = t.singles.emplace(key, s).first->second;
  slot = {key, &kept};
  return kept;
}

void CounterShaper::_shape_both_ways(Table& t, const char32_t* cps, int k, const int* face,
                                     const int* script, const int32_t* kerns) {
  // Has to come before scratch_ is cleared and filled: a single not yet known is shaped into
  // scratch_ as well.
  _composed(t, cps, k, face, script, kerns, want_);
  ++shapings_;
  scratch_.clear();
  for (int i = 0; i < k;) {
    int j = i + 1;
    while (j < k && face[j] == face[i]) ++j;
    // Passes all k characters with the run's start and length, so HarfBuzz sees the neighbours
    // across a face change. However many runs there are, the sequence counts as one shaping.
    shape_run(*t.face_ptrs[face[i]], cps, k, i, j - i, t.scale, t.scripts[script[i]], scratch_);
    i = j;
  }
}

void CounterShaper::_composed(Table& t, const char32_t* cps, int k, const int* face,
                              const int* script, const int32_t* kerns, std::vector<RunGlyph>& out) {
  out.clear();
  for (int i = 0; i < k; ++i) {
    const Single& s = _single(t, cps[i], face[i], script[i]);
    // A kern belongs to the first glyph of its pair, so the last character has none and kerns
    // needs only k - 1 entries.
    int32_t kern = kerns && i + 1 < k ? kerns[i] : 0;
    out.push_back({t.face_ptrs[face[i]], s.glyph, i, s.x_advance + kern, s.x_offset, s.y_offset});
  }
}

const CounterShaper::Pair& CounterShaper::_pair(Table& t, const char32_t* ab, const int* face,
                                                const int* script) {
  const SeqKey key = _key(ab, script, 2);
  // Sized once, so the slot reference below stays good while the pair is being shaped.
  if (t.pair_slots.empty()) t.pair_slots.resize(PAIR_SLOTS);
  // Bits 40 to 48 of the product depend on both characters. The scripts reach only the low bits,
  // so one pair under two scripts shares a slot and the full key comparison tells them apart.
  PairSlot& slot = t.pair_slots[(SeqHash{}(key) >> 40) & (PAIR_SLOTS - 1)];
  if (slot.key == key) return *slot.pair;
  auto it = t.pairs.find(key);
  if (it != t.pairs.end()) {
    slot = {key, &it->second};
    return it->second;
  }
  _shape_both_ways(t, ab, 2, face, script, nullptr);
  Pair p;
  if (scratch_.size() == 2 && scratch_[1] == want_[1]) {
    // Within one face a kerning pair only moves the second glyph along: the first one's
    // advance is all that may differ.
    int32_t kern = scratch_[0].x_advance - want_[0].x_advance;
    // With the advance made equal, the comparison below tests everything else about the first
    // glyph. Advances of 640 and 600 alone against 612 and 600 together give a kern of -28 and an
    // ok pair. A changed advance across two faces is refused.
    want_[0].x_advance = scratch_[0].x_advance;
    p.ok = scratch_[0] == want_[0] && (kern == 0 || face[0] == face[1]);
    p.kern = kern;
  }
  const Pair& kept = t.pairs.emplace(key, p).first->second;
  slot = {key, &kept};
  return kept;
}

// The key leaves the kerns out: they come from the pairs of the same table, so the same three
// characters and scripts bring the same kerns.
bool CounterShaper::_triple_ok(Table& t, const char32_t* abc, const int* face, const int* script,
                               const int32_t* kerns) {
  const SeqKey key = _key(abc, script, 3);
  auto it = t.triples.find(key);
  if (it != t.triples.end()) return it->second;
  _shape_both_ways(t, abc, 3, face, script, kerns);
  return t.triples.emplace(key, scratch_ == want_).first->second;
}

// Callers may ignore the answer, since t is usable either way. Starting afresh also drops planned,
// so a text seen before can be queued again.
bool CounterShaper::_open(Table& t) {
  for (const auto& w : t.faces) {
    if (w.expired()) {
      // A face of the chain is gone (only a test's throw-away fonts do that): start afresh.
      Table keep{t.font, t.scale, t.generation, t.last_use};
      t = std::move(keep);
      return false;
    }
  }
  return true;
}

// Fills char_face_ and char_script_, which hold until the next call. On false they may be filled
// in part only and must not be read.
bool CounterShaper::_classify(Table& t, const std::shared_ptr<Font>& primary, const char32_t* cps,
                              int n) {
  char_face_.resize(n);
  char_script_.resize(n);
  for (int i = 0; i < n; ++i) {
    char_face_[i] = _face_index(t, primary, cps[i]);
    if (char_face_[i] < 0) return false;
  }
  // Runs of one face, each with the script HarfBuzz would guess for it.
  for (int i = 0; i < n;) {
    int j = i + 1;
    while (j < n && char_face_[j] == char_face_[i]) ++j;
    int s = _script_index(t, run_script(cps + i, j - i));
    if (s < 0) return false;
    // The whole run gets one script index, so a digit can have different indices in different
    // texts and is then learned under each.
    std::fill(char_script_.begin() + i, char_script_.begin() + j, s);
    i = j;
  }
  return true;
}

bool CounterShaper::compose(const std::shared_ptr<Font>& primary, const char32_t* cps, int n,
                            int scale, ShapedRun& out) {
  if (!primary || n <= 0) return false;
  Table& t = _table(*primary, scale);
  _open(t);
  if (!_classify(t, primary, cps, n)) return false;
  const int* face = char_face_.data();
  const int* script = char_script_.data();
  singles_.resize(n);
  for (int i = 0; i < n; ++i) {
    singles_[i] = &_single(t, cps[i], face[i], script[i]);  // map nodes stay put
    if (singles_[i]->face < 0) return false;
  }
  // One entry per character; the last stays 0, so the glyph loop can add kerns_[i] without a
  // special case.
  kerns_.assign(n, 0);
  for (int i = 0; i + 1 < n; ++i) {
    const Pair& p = _pair(t, cps + i, face + i, script + i);
    if (!p.ok) return false;
    kerns_[i] = p.kern;
  }
  // A kerning pair may be passed over when the pair before it took its first glyph (a kern
  // that moves the second glyph too): each kern is checked once behind every character that
  // comes before it.
  for (int i = 0; i + 2 < n; ++i)
    if (kerns_[i + 1] != 0 && !_triple_ok(t, cps + i, face + i, script + i, kerns_.data() + i))
      return false;
  // The output is first touched here, after every check has passed, so a refused text leaves it as
  // it was.
  out.clear();
  uint64_t held = 0;  // faces (by index) already in out.faces
  for (int i = 0; i < n; ++i) {
    const Single& g = *singles_[i];
    out.glyphs.push_back(
        {t.face_ptrs[g.face], g.glyph, i, g.x_advance + kerns_[i], g.x_offset, g.y_offset});
    // A face with index 64 or more has no bit in the mask, so it is handed to hold() again for
    // each of its glyphs.
    const uint64_t bit = g.face < 64 ? 1ull << g.face : 0;
    if (!(held & bit)) {
      held |= bit;
      out.hold(t.faces[g.face].lock());
    }
  }
  ++composed_;
  return true;
}

// ===== Learning ahead ============================================================================

namespace {

bool is_counter_char(char32_t c) {
  // Both bounds matter to strchr: it would find 0 as the string's terminator, and it converts its
  // argument to char, so U+0131 would match as '1' (0x31).
  return c > 0 && c < 128 && std::strchr(ShapedText::COUNTER_CHARS, static_cast<int>(c));
}

bool has_digit(const char32_t* from, const char32_t* to) {
  return std::any_of(from, to, [](char32_t c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void CounterShaper::queue_learning(const std::shared_ptr<Font>& primary, const char32_t* cps, int n,
                                   int scale) {
  if (!primary || n <= 0 || !has_digit(cps, cps + n)) return;
  Table& t = _table(*primary, scale);
  _open(t);
  // Texts that differ in their numbers only learn the same: once per table.
  std::u32string pattern;
  // Folds each run of counter characters that holds a digit into one '0', so 41 and 7 between the
  // same fixed characters give the same pattern. A run without a digit is copied as it is.
  for (int i = 0; i < n;) {
    int j = i;
    while (j < n && is_counter_char(cps[j])) ++j;
    if (j > i && has_digit(cps + i, cps + j)) {
      pattern += U'0';
      i = j;
    } else {
      pattern += cps[i++];
    }
  }
  if (std::find(t.planned.begin(), t.planned.end(), pattern) != t.planned.end()) return;
  // Comes before the pattern is recorded, so a text that cannot be classified is not marked as
  // planned.
  if (!_classify(t, primary, cps, n)) return;
  t.planned.push_back(std::move(pattern));
  Plan plan;
  // The plan keeps a weak font and script values, not table indices: by the time it is learned its
  // table may have been replaced and its indices dealt out anew.
  plan.primary = primary;
  plan.scale = scale;
  auto add = [&plan](char32_t a, hb_script_t sa, char32_t b, hb_script_t sb) {
    Seq q;
    q.c[0] = a;
    q.c[1] = b;
    q.s[0] = sa;
    q.s[1] = sb;
    plan.seqs.push_back(q);
  };
  auto script_at = [&](int i) { return t.scripts[char_script_[i]]; };
  // The text's own neighbours first: the fixed words keep theirs.
  for (int i = 0; i + 1 < n; ++i) add(cps[i], script_at(i), cps[i + 1], script_at(i + 1));
  const char* counter = ShapedText::COUNTER_CHARS;
  // Each number (a run of counter characters with a digit) may come to hold any of them, in
  // any order, between the same neighbours.
  for (int i = 0; i < n;) {
    if (!is_counter_char(cps[i])) {
      ++i;
      continue;
    }
    int j = i;
    while (j < n && is_counter_char(cps[j])) ++j;
    if (has_digit(cps + i, cps + j)) {
      const hb_script_t s = script_at(i);
      for (const char* x = counter; *x; ++x) {
        for (const char* y = counter; *y; ++y) add(char32_t(*x), s, char32_t(*y), s);
        // The run is as long as it can be, so the characters at i - 1 and j are fixed ones, or the
        // number touches an end of the text and that side adds nothing.
        if (i > 0) add(cps[i - 1], script_at(i - 1), char32_t(*x), s);
        if (j < n) add(char32_t(*x), s, cps[j], script_at(j));
      }
    }
    i = j;
  }
  // Each pair once.
  auto order = [](const Seq& a, const Seq& b) {
    // Compares characters and scripts only, which is enough here: every sequence is still a pair,
    // so equal ones end up side by side for unique().
    return std::tie(a.c[0], a.c[1], a.s[0], a.s[1]) < std::tie(b.c[0], b.c[1], b.s[0], b.s[1]);
  };
  std::sort(plan.seqs.begin(), plan.seqs.end(), order);
  plan.seqs.erase(std::unique(plan.seqs.begin(), plan.seqs.end()), plan.seqs.end());
  plans_.push_back(std::move(plan));
}

size_t CounterShaper::learning_queued() const {
  size_t n = 0;
  // A plan whose triples are not added yet counts one more, so the sum reaches 0 only when that
  // step is done too: 10 pairs with 4 learned give 7.
  for (const Plan& p : plans_) n += p.seqs.size() - p.next + (p.triples ? 0 : 1);
  return n;
}

int CounterShaper::_learn(Table& t, const std::shared_ptr<Font>& primary, const Seq& q) {
  int face[3], script[3];
  for (int i = 0; i < q.k; ++i) {
    face[i] = _face_index(t, primary, q.c[i]);
    script[i] = _script_index(t, q.s[i]);
    if (face[i] < 0 || script[i] < 0) return 0;
  }
  // Each shaping adds one entry to one of the three maps, so their growth is the number of
  // shapings; a known sequence answers 0.
  const size_t before = t.singles.size() + t.pairs.size() + t.triples.size();
  auto shaped = [&] {
    return static_cast<int>(t.singles.size() + t.pairs.size() + t.triples.size() - before);
  };
  for (int i = 0; i < q.k; ++i)
    if (_single(t, q.c[i], face[i], script[i]).face < 0) return shaped();
  const Pair first = _pair(t, q.c, face, script);
  if (q.k == 3 && first.ok) {
    const Pair second = _pair(t, q.c + 1, face + 1, script + 1);
    const int32_t kerns[2] = {first.kern, second.kern};
    // Same condition as in compose(), which looks up a triple only when its second pair kerns.
    if (second.ok && second.kern != 0) _triple_ok(t, q.c, face, script, kerns);
  }
  return shaped();
}

void CounterShaper::_add_triples(Table& t, const std::shared_ptr<Font>& primary, Plan& p) {
  // Fixed before the loops, since the triples are appended to the list being walked and must not
  // be taken for pairs.
  const size_t pairs = p.seqs.size();
  for (size_t bc = 0; bc < pairs; ++bc) {
    const Seq q = p.seqs[bc];  // a copy: the triples go on the same list
    int face[2], script[2];
    bool usable = true;
    for (int i = 0; i < 2; ++i) {
      face[i] = _face_index(t, primary, q.c[i]);
      script[i] = _script_index(t, q.s[i]);
      usable = usable && face[i] >= 0 && script[i] >= 0;
    }
    if (!usable) continue;
    // Runs only after both indices proved valid, because _single uses them to index face_ptrs and
    // scripts.
    for (int i = 0; i < 2; ++i) usable = usable && _single(t, q.c[i], face[i], script[i]).face >= 0;
    if (!usable) continue;
    const Pair kp = _pair(t, q.c, face, script);
    if (!kp.ok || kp.kern == 0) continue;
    // Behind every character that comes before the kerning pair's first one.
    for (size_t ab = 0; ab < pairs; ++ab) {
      const Seq a = p.seqs[ab];
      // The shared character must match in script too. With AV kerning, the pairs xA and 1A add
      // the triples xAV and 1AV.
      if (a.c[1] != q.c[0] || a.s[1] != q.s[0]) continue;
      Seq tri;
      tri.k = 3;
      tri.c[0] = a.c[0];
      tri.s[0] = a.s[0];
      for (int i = 0; i < 2; ++i) {
        tri.c[i + 1] = q.c[i];
        tri.s[i + 1] = q.s[i];
      }
      p.seqs.push_back(tri);
    }
  }
}

int CounterShaper::learn_some(int max_shapes) {
  int shaped = 0;
  while (!plans_.empty() && shaped < max_shapes) {
    Plan& p = plans_.front();
    std::shared_ptr<Font> primary = p.primary.lock();
    if (primary) {
      // Looked up anew on each turn: this marks the table as used and makes a new one if the old
      // one was replaced since the plan was queued.
      Table& t = _table(*primary, p.scale);
      _open(t);
      while (shaped < max_shapes) {
        if (p.next < p.seqs.size()) {
          shaped += _learn(t, primary, p.seqs[p.next++]);
        } else if (!p.triples) {
          // Adding triples makes the list longer than next again, so the loop goes on with them
          // while the budget lasts.
          _add_triples(t, primary, p);
          p.triples = true;
        } else {
          break;
        }
      }
      // The budget ran out with work left, so the plan stays at the front for the next call. A
      // finished plan, or one whose font has died, is dropped below.
      if (p.next < p.seqs.size() || !p.triples) break;
    }
    plans_.pop_front();
  }
  return shaped;
}

}  // namespace eng
