// Card rules that need no controls: the listing order, star tiers, finish colour loops, the
// shelf's name cut, the padlock image, the popup's texts and browse order, and the reveal stack.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/Texture.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Color;

// ===== Listing order and records ==============================================================

std::vector<std::string> UILib::sorted_ids(Game* game) {
  // Dishes go in before tables and the sort is stable, so cards equal in rarity and name keep that
  // order.
  std::vector<std::string> ids;
  if (!game) return ids;
  for (const auto& row : Game::DISHES) ids.push_back(row.id);
  for (const auto& row : Game::TABLES) ids.push_back(row.id);
  const auto& ladder = Game::RARITY_ORDER;
  auto rank = [&](const std::string& id) {
    const std::string& r = game->item_info(id).rarity;
    auto it = std::find(ladder.begin(), ladder.end(), r);
    // A rarity outside the ladder sorts before the lowest one.
    return it == ladder.end() ? -1 : static_cast<int>(it - ladder.begin());
  };
  // Names compare as plain bytes: "Z" before "a".
  std::stable_sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
    int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    return game->item_info(a).name < game->item_info(b).name;
  });
  return ids;
}

// The fallback can itself be a record that is not found, when the ladder is empty or its first
// rung is unknown, so show_card_popup still tests found() before it uses the colour and label.
const content::RarityRec& UILib::_rarity_of(Game* game, const std::string& code) {
  const auto& r = Game::RARITIES[code];
  if (r.found()) return r;
  // A record without a known rarity still gets a card colour: the lowest rung's.
  return Game::RARITIES[Game::RARITY_ORDER.empty() ? std::string() : Game::RARITY_ORDER.front()];
}

std::string UILib::upper(std::string s) {
  // toupper is undefined for most negative values, so each byte passes through unsigned char
  // first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string UILib::_shelf_name(const std::string& name) {
  std::string up = upper(name);
  // Nine characters still fit, but longer names are cut to eight: "Spaghetti" stays whole as
  // "SPAGHETTI", while "Cheesecake" becomes "CHEESECA".
  return up.size() > 9 ? up.substr(0, 8) : up;
}

// ===== Finish colour loops ====================================================================

std::vector<UILib::FinishStep> UILib::_finish_steps(const content::FinishRec& f) {
  // Except for the rainbow, the branches first leave the plain tint and end on it, so the sequence
  // can repeat without a jump. An fx that matches none of the names gets a mild pulse at 1.22
  // times the tint.
  const Color t = f.tint;
  auto scaled = [&](double kr, double kg, double kb) {
    return Color(static_cast<float>(kr * t.r), static_cast<float>(kg * t.g),
                 static_cast<float>(kb * t.b), 1.0f);
  };
  const Color tint{t.r, t.g, t.b, 1.0f};
  std::vector<FinishStep> out;
  if (f.fx == "rainbow") {
    // Six soft hues pushed past white: the renderer's additive pass makes them shine.
    for (int k = 0; k < 6; ++k) {
      // k / 6 stops at 5/6, because hue 1 would repeat hue 0. The strongest channel becomes 1.35
      // and the weakest 0.58 * 1.35 = 0.783, so the hues stay pale.
      Color h = Color::from_hsv(k / 6.0, 0.42, 1.0);
      out.push_back({Color(h.r * 1.35f, h.g * 1.35f, h.b * 1.35f, 1.0f), 0.40});
    }
  } else if (f.fx == "glow") {
    out = {{scaled(1.30, 1.30, 1.30), 0.55}, {tint, 0.55}};
  } else if (f.fx == "ghost") {
    out = {{Color(t.r, t.g, t.b, 0.42f), 0.70}, {tint, 0.70}};
  } else if (f.fx == "flame") {
    out = {{scaled(1.35, 1.15, 1.15), 0.16}, {scaled(0.85, 0.85, 0.95), 0.26}, {tint, 0.18}};
  } else if (f.fx == "shine") {
    out = {{scaled(1.55, 1.55, 1.60), 0.12}, {tint, 0.42}, {tint, 0.9, true}};
  } else {
    out = {{scaled(1.22, 1.22, 1.22), 0.5}, {tint, 0.5}};
  }
  return out;
}

// ===== Padlock ================================================================================

eng::Image UILib::_draw_lock() {
  eng::Image img(64, 84);
  const Color light = Color::hex("f2f6ff"), shade = Color::hex("8e97b3");
  const Color hole = Color::hex("2c2740");
  for (int y = 0; y < 84; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Both shapes are measured as signed distances, negative inside: db is the rounded body, ds
      // the shackle, a ring of radius 15.25 and half width 3.75 about (32, 34). Below 35 the 999
      // switches the ring's lower half off. The smaller distance joins the two into one
      // silhouette.
      const double db = _rrd(px, py, 8, 34, 56, 80, 12);
      const double ds = py <= 35 ? std::abs(std::hypot(px - 32, py - 34) - 15.25) - 3.75 : 999.0;
      const double d = std::min(db, ds);
      if (d > 0) continue;
      const double t = std::clamp(0.5 + 0.010 * (px - 32) + 0.011 * (py - 20), 0.0, 1.0);
      Color c = light.lerp(shade, static_cast<float>(t));
      if (db <= ds) {
        const bool in_slot = _rrd(px, py, 27, 49, 37, 68, 5) <= 0;
        const bool in_disc = std::hypot(px - 32, py - 51) <= 6.4;
        if (in_slot || in_disc) c = hole;
      }
      // Comes last so that the ink rim, 2.6 px deep along the joint outline, covers the shading.
      if (d > -2.6) c = INK;
      img.set_pixel(x, y, Color(c.r, c.g, c.b, 1.0f));
    }
  }
  return img;
}

eng::TextureRef UILib::lock_tex() {
  // Drawn at the first call and kept from then on; later callers share the one texture.
  static eng::TextureRef tex;
  if (!tex) tex = eng::Texture::from_image(_draw_lock());
  return tex;
}

// ===== Card popup texts and browsing =========================================================

std::vector<std::string> UILib::_browse_ids(Game* game) {
  std::vector<std::string> out;
  if (!game) return out;
  for (auto& id : sorted_ids(game))
    if (game->owned_count(id) > 0) out.push_back(std::move(id));
  return out;
}

std::string UILib::_browse_step(Game* game, const std::string& id, int step) {
  auto ids = _browse_ids(game);
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end() || ids.size() < 2) return {};
  const int n = static_cast<int>(ids.size());
  const int i = static_cast<int>(it - ids.begin());
  // In C++ the remainder of a negative number is not positive, so n is added before the second %.
  // With 5 cards, one step back from index 0 gives -1 % 5 = -1, then -1 + 5 = 4, the last card.
  return ids[static_cast<size_t>(((i + step) % n + n) % n)];
}

std::string UILib::_mmss(double secs) {
  // Fractions are dropped and negatives become 0: 125.9 gives "2:05". Minutes do not roll over
  // into hours, so 3661 gives "61:01".
  const int64_t s = std::max<int64_t>(0, static_cast<int64_t>(secs));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(s / 60),
                static_cast<long long>(s % 60));
  return buf;
}

std::string UILib::_card_price_txt(const UpgradeReq& q) {
  // Gold is listed even at 0, the other parts just when above 0: 500 coins and 1 dupe give "500
  // gold, 1 dupe".
  std::string out = std::to_string(q.coins) + " gold";
  if (q.dupes > 0) out += ", " + std::to_string(q.dupes) + (q.dupes == 1 ? " dupe" : " dupes");
  if (q.materials > 0) out += ", " + std::to_string(q.materials) + " mats";
  if (q.essence > 0) out += ", " + std::to_string(q.essence) + " essence";
  return out;
}

UILib::CardKey UILib::_card_key(Game* game, const std::string& id) {
  if (!game) return {"UPGRADE!", true};
  const std::string b = game->upgrade_block(id);
  // An empty reason means that the upgrade is allowed. The maximum is recognised by its exact
  // wording, so a change of that string in the game must be made here too.
  if (b == "MAX LEVEL") return {"MAX LEVEL", true};
  const UpgradeReq q = game->upgrade_req(id);
  CardKey k;
  if (q.star)
    k.text =
        b.empty() ? "\u2605 STAR UP!  (" + _card_price_txt(q) + ")" : "\u2605 STAR UP \u00b7 " + b;
  else
    k.text = b.empty() ? "UPGRADE!  (" + _card_price_txt(q) + ")" : b;
  k.disabled = !b.empty();
  return k;
}

std::string UILib::_card_stat_txt(Game* game, const std::string& id) {
  if (!game) return {};
  const int s = game->stars_for(id);
  const int t = star_tier(s);
  char buf[256];
  std::snprintf(buf, sizeof buf, "Lvl %d \u00b7 %s Stars (tier %d/5, %d total)", game->level_of(id),
                STAR_TIERS[static_cast<size_t>(t)].name, t + 1, s);
  std::string out = buf;
  if (game->is_dish(id)) {
    std::snprintf(buf, sizeof buf, "\nATK %d  \u00b7  LIFE %d bounces", game->power_of(id),
                  game->dish_life(id));
    out += buf;
    const double rest = game->dish_standby(id);
    if (rest > 0) out += "  \u00b7  RESTING " + _mmss(rest) + " (a duplicate draw refreshes it!)";
  }
  const auto [have, need] = game->shard_progress(id);
  std::snprintf(buf, sizeof buf, "\nOwned x%lld \u00b7 %d/%d levels to the next STAR",
                static_cast<long long>(game->owned_count(id)), have, need);
  out += buf;
  return out;
}

// ===== Reveal stack ===========================================================================

eng::Vec2 UILib::_reveal_offset(int64_t n) {
  // Brings n into 0..5 even when it is negative, so the offsets repeat after six cards. n = 8
  // gives k = 2 and {-7, -4}; n = -1 gives k = 5 and {35, 23}.
  const int64_t k = ((n % 6) + 6) % 6;
  return {static_cast<double>(k * 14 - 35), static_cast<double>(k * 9 - 22)};
}
