// Shaping that is reused instead of redone: the cache of recent paragraphs and counters put
// together from their characters must give exactly what a fresh HarfBuzz shaping gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TextTestUtil.h"
#include "engine/CounterShaper.h"
#include "engine/Font.h"
#include "engine/ShapeCache.h"

using eng::CounterShaper;
using eng::Font;
using eng::ShapeCache;
using eng::ShapedGlyph;
using eng::ShapedText;

namespace {

class ShapeReuse : public ::testing::Test {
 protected:
  void SetUp() override {
    body = Font::from_file(testutil::BODY_OTF);
    button = Font::from_file(testutil::BUTTON_WOFF2);
    ASSERT_TRUE(body && button);
    // The symbols (hearts, stars) come from the system chain behind the body font.
    Font::set_default(eng::install_fallback_fonts());
    forget();
  }
  void TearDown() override { forget(); }
  static void forget() {
    ShapeCache::shared().clear();
    CounterShaper::shared().clear();
  }
  static std::vector<ShapedGlyph> glyphs(const std::shared_ptr<Font>& f, double size,
                                         const std::string& s, bool counter) {
    ShapedText t;
    t.set_font(f);
    t.set_size(size);
    t.set_warm_digits(counter);
    t.set_text(s);
    return t.glyphs();
  }
  static void expect_same(const std::vector<ShapedGlyph>& want, const std::vector<ShapedGlyph>& got,
                          const std::string& what) {
    ASSERT_EQ(want.size(), got.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(want[i].font, got[i].font) << what << " glyph " << i;
      EXPECT_EQ(want[i].glyph, got[i].glyph) << what << " glyph " << i;
      EXPECT_EQ(want[i].cluster, got[i].cluster) << what << " glyph " << i;
      EXPECT_EQ(want[i].line, got[i].line) << what << " glyph " << i;
      EXPECT_EQ(want[i].advance, got[i].advance) << what << " glyph " << i;
      EXPECT_EQ(want[i].pos.x, got[i].pos.x) << what << " glyph " << i;
      EXPECT_EQ(want[i].pos.y, got[i].pos.y) << what << " glyph " << i;
    }
  }
  testutil::DefaultFontGuard guard;
  std::shared_ptr<Font> body, button;
};

struct Case {
  const char* text;
  bool composes;  // true: the counter's fast path must take it (in the body font)
};

const Case CASES[] = {
    {"0", true},
    {"7", true},
    {"1,234", true},
    {"12,345,678", true},
    {"4474", true},  // the body font kerns 4-4 and 4-7
    {"747", true},
    {"3.5", true},
    {"+12", true},
    {"-5", true},
    {"× 12 in line", true},
    {"× 999974 in line", true},
    {"♥ 98/230", true},  // the heart comes from a fallback face
    {"★ 3/40", true},
    {"50%", true},
    {"x3", true},
    {"+8 gold gifts!", false},
    {"Glimmy Pot", false},
    {"office fit", false},   // ligatures, when the face has them
    {"AVATAR 10", false},    // kerning pairs between letters
    {"e\xcc\x81 1", false},  // a combining mark keeps its base
    {"", false},
};

}  // namespace

TEST_F(ShapeReuse, CachedAndComposedShapingEqualsFreshShaping) {
  for (const auto& font : {body, button}) {
    for (double size : {19.0, 35.0, 50.25}) {
      for (const Case& c : CASES) {
        const std::string what = std::string(c.text) + " @" + std::to_string(size) +
                                 (font == body ? " body" : " button");
        forget();
        // Nothing cached: this is HarfBuzz's own shaping.
        const auto fresh = glyphs(font, size, c.text, false);
        EXPECT_EQ(ShapeCache::shared().hits(), 0u) << what;
        // The same paragraph again, from another text: from the cache.
        expect_same(fresh, glyphs(font, size, c.text, false), what + " cached");
        if (*c.text) {
          EXPECT_EQ(ShapeCache::shared().hits(), 1u) << what;
        }
        // A counter showing it for the first time: put together from its characters.
        forget();
        expect_same(fresh, glyphs(font, size, c.text, true), what + " composed");
        if (c.composes && font == body) {
          EXPECT_EQ(CounterShaper::shared().composed(), 1u) << what;
        }
        // And once more with every character and pair already known.
        expect_same(fresh, glyphs(font, size, c.text, true), what + " composed again");
      }
    }
  }
}

TEST_F(ShapeReuse, CounterRunsMatchHarfBuzzOverManyNumbers) {
  // A counter walking through values, as the gold and the queue do: every value composed from
  // what the earlier ones taught equals a fresh shaping of it.
  std::vector<std::string> texts;
  for (int v = 0; v < 1200; v += 7) {
    texts.push_back(std::to_string(v * 37));
    texts.push_back("× " + std::to_string(1000000 - v) + " in line");
    texts.push_back("♥ " + std::to_string(v / 9) + "/" + std::to_string(v));
  }
  std::vector<std::vector<ShapedGlyph>> fresh;
  for (const auto& s : texts) {
    forget();
    fresh.push_back(glyphs(body, 29, s, false));
  }
  forget();
  for (size_t i = 0; i < texts.size(); ++i)
    expect_same(fresh[i], glyphs(body, 29, texts[i], true), texts[i]);
  EXPECT_GT(CounterShaper::shared().composed(), texts.size() * 9 / 10);
}

TEST_F(ShapeReuse, NumbersLearnedAheadComposeWithoutShapingAndMatchHarfBuzz) {
  // A counter's first text queues the learning of what its later numbers need; once that is
  // worked off, every later number is put together without HarfBuzz, and exactly as it shapes.
  struct Walk {
    const char* name;
    std::string (*text)(int v);
  };
  const Walk walks[] = {
      {"happy", [](int v) { return "♥ " + std::to_string(v / 3) + "/" + std::to_string(v); }},
      {"queue", [](int v) { return "× " + std::to_string(v * 131) + " in line"; }},
      {"gold",
       [](int v) {
         const int g = v * 7919 + 1000;
         char buf[32];
         std::snprintf(buf, sizeof buf, "%d,%03d", g / 1000, g % 1000);
         return std::string(buf);
       }},
      {"rate", [](int v) { return std::to_string(v % 10) + "." + std::to_string(v % 7) + "x"; }},
  };
  CounterShaper& shaper = CounterShaper::shared();
  for (const auto& font : {body, button}) {
    for (double size : {19.0, 29.0, 50.25}) {
      for (const Walk& w : walks) {
        const std::string what = std::string(w.name) + " @" + std::to_string(size) +
                                 (font == body ? " body" : " button");
        std::vector<std::vector<ShapedGlyph>> fresh;
        for (int v = 0; v < 40; ++v) {
          forget();
          fresh.push_back(glyphs(font, size, w.text(v * 29), false));
        }
        forget();
        ShapedText counter;
        counter.set_font(font);
        counter.set_size(size);
        counter.set_warm_digits(true);
        counter.set_text(w.text(0));
        counter.size();
        EXPECT_GT(shaper.learning_queued(), 0u) << what;
        while (shaper.learning_queued() > 0) shaper.learn_some();
        const uint64_t learned = shaper.shapings();
        for (int v = 0; v < 40; ++v) {
          counter.set_text(w.text(v * 29));
          expect_same(fresh[v], counter.glyphs(), what + " " + w.text(v * 29));
        }
        EXPECT_EQ(shaper.shapings(), learned) << what << ": a number shaped with HarfBuzz";
      }
    }
  }
}

TEST_F(ShapeReuse, LearningAheadIsSpreadAndOncePerFontAndSize) {
  CounterShaper& shaper = CounterShaper::shared();
  ShapedText a, b;
  for (ShapedText* t : {&a, &b}) {
    t->set_font(body);
    t->set_size(29);
    t->set_warm_digits(true);
  }
  a.set_text("♥ 3/40");
  a.size();
  const size_t queued = shaper.learning_queued();
  EXPECT_GT(queued, 100u);  // the counter characters two by two, at least
  a.set_text("♥ 4/40");
  a.size();
  EXPECT_EQ(shaper.learning_queued(), queued) << "one text queues its learning once";
  ShapedText twin;  // another counter of the same kind has nothing more to learn
  twin.set_font(body);
  twin.set_size(29);
  twin.set_warm_digits(true);
  twin.set_text("♥ 12/400");
  twin.size();
  EXPECT_EQ(shaper.learning_queued(), queued);
  // Each call stops at its budget of shapings (its last sequence may take a few more).
  const uint64_t before = shaper.shapings();
  const int done = shaper.learn_some();
  EXPECT_GE(done, CounterShaper::LEARN_PER_FRAME);
  EXPECT_LT(done, CounterShaper::LEARN_PER_FRAME + CounterShaper::MAX_SEQUENCE_SHAPINGS);
  EXPECT_EQ(shaper.shapings() - before, static_cast<uint64_t>(done));
  EXPECT_LT(shaper.learning_queued(), queued);
  // A text without a number learns nothing ahead; a plain text never does.
  b.set_text("LUNCH RUSH");
  b.size();
  ShapedText plain;
  plain.set_font(body);
  plain.set_text("12 guests");
  plain.size();
  while (shaper.learning_queued() > 0) shaper.learn_some();
  EXPECT_EQ(shaper.learn_some(), 0);
  // A text shaped before it is marked as a counter learns from what it shows when marked.
  plain.set_font(button);
  plain.size();
  EXPECT_EQ(shaper.learning_queued(), 0u);
  plain.set_warm_digits(true);
  EXPECT_GT(shaper.learning_queued(), 100u);
}

TEST_F(ShapeReuse, KerningPairsOfTheButtonFaceComeThrough) {
  // The button face kerns "AV": a counter with it composes the kern or leaves it to HarfBuzz,
  // and either way measures like the fresh shaping.
  for (const char* s : {"AV 12", "VAVA", "12 AV"}) {
    forget();
    auto fresh = glyphs(button, 40, s, false);
    forget();
    expect_same(fresh, glyphs(button, 40, s, true), s);
  }
}

TEST_F(ShapeReuse, ANewFontConfigurationIsNotAnsweredFromTheCache) {
  // The star is not in the body face: it comes from the default chain, which then changes.
  auto star = glyphs(body, 30, "★", false);
  ASSERT_EQ(star.size(), 1u);
  EXPECT_NE(star[0].font, body.get());
  Font::set_default(nullptr);
  auto alone = glyphs(body, 30, "★", false);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].font, body.get());  // the body face's .notdef now
  EXPECT_EQ(alone[0].glyph, 0u);
}

TEST_F(ShapeReuse, TheCachesKeepNoFontAlive) {
  std::weak_ptr<Font> gone;
  {
    auto f = Font::from_file(testutil::NOTO_TTF);
    ASSERT_TRUE(f);
    gone = f;
    glyphs(f, 30, "+5", false);
    glyphs(f, 30, "1,234", true);
  }
  EXPECT_TRUE(gone.expired());
  // A new face (a new id) shapes fresh and well.
  auto f = Font::from_file(testutil::NOTO_TTF);
  EXPECT_EQ(glyphs(f, 30, "1,234", true).size(), 5u);
}
