/*
 * Turns a GameState into indented JSON text and back. encode and decode run the same visit_
 * templates, handing them either a Writer that stores each field in a JSON object or a Reader that
 * pulls it out with a type check and the given bounds. The first hard error makes the Reader skip
 * the later fields, and decode then reports the save as damaged. After a successful read,
 * normalise applies the rules that span several fields. Only then is the caller's state replaced,
 * so a failed load leaves it as it was.
 */
#include "game/SaveCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/ItemDB.h"
#include "game/LayoutIds.h"

using nlohmann::json;

namespace {

constexpr int64_t CAP = Game::CURRENCY_CAP;
constexpr double TIME_CAP = 1e11;  // seconds: far beyond any real clock or timer

// --- Writing -------------------------------------------------------------------------------

struct Writer {
  // The object being filled. It is only referenced, so it must outlive the Writer, and each nested
  // object needs a Writer of its own.
  json& o;
  template <class T, class U>
  void num(const char* k, const T& v, U, U) {
    // The two bounds are taken only to match Reader::num. They are not applied here: a value
    // outside its range is written as it is and clamped at the next load.
    o[k] = v;
  }
  void flag(const char* k, const bool& v) { o[k] = v; }
  void text(const char* k, const std::string& v) { o[k] = v; }
  void texts(const char* k, const std::vector<std::string>& v) { o[k] = v; }
  void text_set(const char* k, const std::set<std::string>& v) { o[k] = v; }
  template <class T, class U>
  void num_map(const char* k, const std::map<std::string, T>& m, U, U) {
    // Starting from an empty object makes an empty map come out as {} and not as null, which
    // Reader::num_map would refuse.
    json j = json::object();
    for (const auto& [id, v] : m) j[id] = v;
    o[k] = std::move(j);
  }
  template <class T, class U>
  void num_list_map(const char* k, const std::map<std::string, std::vector<T>>& m, U, U) {
    o[k] = m;
  }
  void text_map(const char* k, const std::map<std::string, std::string>& m) { o[k] = m; }
  void list_map(const char* k, const std::map<std::string, std::vector<std::string>>& m) {
    o[k] = m;
  }
  void whole_list(const char* k, const std::vector<int64_t>& v, int64_t, int64_t) { o[k] = v; }
  template <class S, class F>
  void obj(const char* k, const S& s, F&& visit) {
    json j = json::object();
    Writer w{j};
    visit(w, s);
    o[k] = std::move(j);
  }
  template <class S, class F>
  void obj_map(const char* k, const std::map<std::string, S>& m, F&& visit) {
    json j = json::object();
    for (const auto& [id, s] : m) {
      json e = json::object();
      Writer w{e};
      visit(w, s);
      j[id] = std::move(e);
    }
    o[k] = std::move(j);
  }
  template <class S, class F>
  void obj_list(const char* k, const std::vector<S>& v, F&& visit) {
    // An empty vector has to be written as [] for the same reason: Reader::obj_list refuses
    // anything that is not an array.
    json a = json::array();
    for (const auto& s : v) {
      json e = json::object();
      Writer w{e};
      visit(w, s);
      a.push_back(std::move(e));
    }
    o[k] = std::move(a);
  }
};

// --- Reading -------------------------------------------------------------------------------

struct Reader {
  // Only referenced: the parsed document has to stay alive while this Reader and the nested ones
  // run.
  const json& o;
  // May be null. Nested Readers share it, so a failure deep inside an object reaches the caller's
  // string directly.
  std::string* err;
  bool ok = true;

  void fail(const char* k, const char* what) {
    // Only the first failure is recorded. Other methods rely on this: once size_ok has said "too
    // many entries", the broader "not a table" message that follows changes nothing.
    if (ok && err) *err = std::string("\"") + k + "\": " + what;
    ok = false;
  }
  const json* at(const char* k) {
    // After a failure each lookup answers null, which the field methods treat like a missing key,
    // so the rest of the visit runs through without changing anything. A key that is really
    // missing is no error: the field keeps the default it was built with, which is how saves
    // written before a field existed still load.
    if (!ok) return nullptr;
    auto it = o.find(k);
    return it == o.end() ? nullptr : &*it;
  }
  // A JSON number clamped into [lo, hi]; reals are cut toward zero for whole fields.
  template <class T>
  bool to_num(const json& v, T& out, T lo, T hi) {
    if constexpr (std::is_floating_point_v<T>) {
      if (!v.is_number()) return false;
      double d = v.get<double>();
      if (!std::isfinite(d)) return false;
      out = static_cast<T>(std::clamp(d, static_cast<double>(lo), static_cast<double>(hi)));
      return true;
    } else {
      // Has to come before the is_number_integer test, which is true for unsigned numbers as well.
      // There, a number above the int64_t range would turn negative and be pulled to the lower
      // bound instead of the upper one.
      if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        // Compared at full width before narrowing to T. With the 0..2 bounds of "rot", a saved
        // 4294967296 gives 2, while casting it to int first would give 0.
        out = u > static_cast<uint64_t>(hi) ? hi : std::max(lo, static_cast<T>(u));
        return true;
      }
      if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        out = static_cast<T>(std::clamp<int64_t>(i, lo, hi));
        return true;
      }
      if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d)) return false;
        // Clamped first, then cut. With bounds 0 and 2, 7.5 loads as 2 and 1.9 as 1; with the
        // -1..2 of "dsel", -0.5 loads as 0.
        d = std::trunc(std::clamp(d, static_cast<double>(lo), static_cast<double>(hi)));
        out = static_cast<T>(d);
        return true;
      }
      return false;
    }
  }
  bool size_ok(const char* k, const json& v) {
    if (v.size() > SaveCodec::MAX_ENTRIES) {
      fail(k, "too many entries");
      return false;
    }
    return true;
  }
  template <class T, class U>
  void num(const char* k, T& out, U lo, U hi) {
    // A number out of range is only clamped, but a value of the wrong type fails the whole load:
    // "gems" saved as -5 loads as 0, saved as a string it makes decode answer Damaged.
    if (const json* v = at(k); v && !to_num<T>(*v, out, static_cast<T>(lo), static_cast<T>(hi)))
      fail(k, "not a number");
  }
  void flag(const char* k, bool& out) {
    if (const json* v = at(k)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        fail(k, "not a boolean");
    }
  }
  void text(const char* k, std::string& out) {
    if (const json* v = at(k)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        fail(k, "not a string");
    }
  }
  bool to_texts(const char* k, const json& v, std::vector<std::string>& out) {
    if (!v.is_array() || !size_ok(k, v)) return false;
    // Collected aside, so a bad element halfway through the list leaves out untouched. The other
    // container readers use tmp in the same way.
    std::vector<std::string> tmp;
    for (const auto& e : v) {
      if (!e.is_string()) return false;
      tmp.push_back(e.get<std::string>());
    }
    out = std::move(tmp);
    return true;
  }
  void texts(const char* k, std::vector<std::string>& out) {
    if (const json* v = at(k); v && !to_texts(k, *v, out)) fail(k, "not a list of strings");
  }
  void text_set(const char* k, std::set<std::string>& out) {
    // Read as a list first, since JSON has no sets; strings that occur twice collapse into one.
    std::vector<std::string> tmp;
    if (const json* v = at(k)) {
      if (!to_texts(k, *v, tmp))
        fail(k, "not a list of strings");
      else
        out = std::set<std::string>(tmp.begin(), tmp.end());
    }
  }
  template <class T, class U>
  void num_map(const char* k, std::map<std::string, T>& out, U lo, U hi) {
    const json* v = at(k);
    if (!v) return;
    if (!v->is_object() || !size_ok(k, *v)) return fail(k, "not a table of numbers");
    // One bad value refuses the whole table and with it the save. That is the strict counterpart
    // of num_list_map below.
    std::map<std::string, T> tmp;
    for (auto it = v->begin(); it != v->end(); ++it) {
      T x{};
      if (!to_num<T>(it.value(), x, static_cast<T>(lo), static_cast<T>(hi)))
        return fail(k, "not a table of numbers");
      tmp[it.key()] = x;
    }
    out = std::move(tmp);
  }
  // A table of number lists that is only a record, never progress: a damaged entry or a number
  // outside [lo, hi] is dropped on its own and the rest of the save loads as usual.
  template <class T, class U>
  void num_list_map(const char* k, std::map<std::string, std::vector<T>>& out, U lo, U hi) {
    const json* v = at(k);
    // Returns without calling fail, so a value of the wrong kind or size leaves the field at its
    // default and the load goes on.
    if (!v || !v->is_object() || v->size() > SaveCodec::MAX_ENTRIES) return;
    std::map<std::string, std::vector<T>> tmp;
    for (auto it = v->begin(); it != v->end(); ++it) {
      const json& list = it.value();
      if (!list.is_array() || list.size() > 1000) continue;
      std::vector<T> dst;
      // The integer test also drops reals such as 3.0, which other whole fields would accept and
      // cut.
      for (const auto& e : list)
        if (e.is_number_integer() && e.get<int64_t>() >= static_cast<int64_t>(lo) &&
            e.get<int64_t>() <= static_cast<int64_t>(hi))
          dst.push_back(static_cast<T>(e.get<int64_t>()));
      // The key is kept even when none of its numbers passed: with a lower bound of 0, {"a": [-1]}
      // loads as "a" with an empty list.
      tmp[it.key()] = std::move(dst);
    }
    out = std::move(tmp);
  }
  void text_map(const char* k, std::map<std::string, std::string>& out) {
    const json* v = at(k);
    if (!v) return;
    if (!v->is_object() || !size_ok(k, *v)) return fail(k, "not a table of strings");
    std::map<std::string, std::string> tmp;
    for (auto it = v->begin(); it != v->end(); ++it) {
      if (!it.value().is_string()) return fail(k, "not a table of strings");
      tmp[it.key()] = it.value().get<std::string>();
    }
    out = std::move(tmp);
  }
  void list_map(const char* k, std::map<std::string, std::vector<std::string>>& out) {
    const json* v = at(k);
    if (!v) return;
    if (!v->is_object() || !size_ok(k, *v)) return fail(k, "not a table of lists");
    std::map<std::string, std::vector<std::string>> tmp;
    for (auto it = v->begin(); it != v->end(); ++it)
      if (!to_texts(k, it.value(), tmp[it.key()])) return fail(k, "not a table of lists");
    out = std::move(tmp);
  }
  // A list of whole numbers that a screen checks again before use: a list holding anything but
  // whole numbers in [lo, hi] (or too long) loads as an empty list; the rest of the save loads.
  void whole_list(const char* k, std::vector<int64_t>& out, int64_t lo, int64_t hi) {
    const json* v = at(k);
    if (!v) return;
    // Cleared before the checks, so a list that is present but unusable ends up empty, while a
    // missing key has already returned and keeps the default.
    out.clear();
    if (!v->is_array() || v->size() > SaveCodec::MAX_ENTRIES) return;
    std::vector<int64_t> tmp;
    for (const auto& e : *v) {
      if (!e.is_number_integer() || e.get<int64_t>() < lo || e.get<int64_t>() > hi) return;
      tmp.push_back(e.get<int64_t>());
    }
    out = std::move(tmp);
  }
  template <class S, class F>
  bool to_obj(const char* k, const json& v, S& out, F& visit) {
    if (!v.is_object()) return false;
    // Built fresh, so keys missing from the sub-object fall back to the defaults of S and not to
    // what out held before.
    S tmp{};
    // The nested Reader knows only its own keys, so a bad "rot" inside "layout" is reported as
    // "rot" without naming the list around it.
    Reader r{v, err};
    visit(r, tmp);
    if (!r.ok) {
      // Passing the failure upward stops the outer fields too. The callers check ok to tell this
      // case from a value that was no object at all, for which they still have to write the
      // message.
      ok = false;  // the sub-reader already said why
      return false;
    }
    out = std::move(tmp);
    return true;
  }
  template <class S, class F>
  void obj(const char* k, S& out, F&& visit) {
    if (const json* v = at(k); v && !to_obj(k, *v, out, visit) && ok) fail(k, "not an object");
  }
  template <class S, class F>
  void obj_map(const char* k, std::map<std::string, S>& out, F&& visit) {
    const json* v = at(k);
    if (!v) return;
    if (!v->is_object() || !size_ok(k, *v)) return fail(k, "not a table of objects");
    std::map<std::string, S> tmp;
    for (auto it = v->begin(); it != v->end(); ++it)
      if (!to_obj(k, it.value(), tmp[it.key()], visit)) {
        if (ok) fail(k, "not a table of objects");
        return;
      }
    out = std::move(tmp);
  }
  template <class S, class F>
  void obj_list(const char* k, std::vector<S>& out, F&& visit) {
    const json* v = at(k);
    if (!v) return;
    if (!v->is_array() || !size_ok(k, *v)) return fail(k, "not a list of objects");
    std::vector<S> tmp;
    for (const auto& e : *v) {
      S s{};
      if (!to_obj(k, e, s, visit)) {
        if (ok) fail(k, "not a list of objects");
        return;
      }
      tmp.push_back(std::move(s));
    }
    out = std::move(tmp);
  }
};

// --- The fields (one list for both directions, so writing and reading cannot drift) ------

template <class V, class E>
void visit_entry(V& v, E& e) {
  // 0 is let through as "no id yet"; LayoutIds::assign replaces it when normalise runs.
  v.num("id", e.id, int64_t{0}, int64_t{1} << 40);
  v.num("x", e.x, 0.0, 1.0);
  v.num("y", e.y, 0.0, 1.0);
  v.text("table", e.table);
  v.text("dish", e.dish);
  v.text("dish2", e.dish2);
  v.text("dish3", e.dish3);
  // Clamped and not wrapped around: a saved 3 loads as 2, not as 0.
  v.num("rot", e.rot, 0, 2);
  v.num("wear", e.wear, int64_t{0}, CAP);
  v.flag("broken", e.broken);
  v.num("dsel", e.dsel, -1, 2);
}

// Like the other visitors, this serves both directions: S is deduced as const when a Writer reads
// from it and as mutable when a Reader fills it.
template <class V, class S>
void visit_seasoning(V& v, S& s) {
  v.num("pepper", s.pepper, int64_t{0}, int64_t{100000});
  v.num("salt", s.salt, int64_t{0}, int64_t{100000});
}

template <class V, class P>
void visit_plate(V& v, P& p) {
  v.text("dish", p.dish);
  v.num_map("tracks", p.tracks, int64_t{0}, int64_t{1000});
}

// The key strings are the save format. Renaming one makes existing saves load that field's default
// without any error. A new field needs a sensible default in its struct, because older saves will
// not have its key. Both bounds of a num share one template type, so they must be spelled with the
// same type, as in int64_t{0} beside CAP.
template <class V, class S>
void visit_state(V& v, S& s) {
  v.num("coins", s.coins, int64_t{0}, CAP);
  v.num("gems", s.gems, int64_t{0}, CAP);
  v.num("materials", s.materials, int64_t{0}, CAP);
  v.num("essence", s.essence, int64_t{0}, CAP);
  v.num("chests", s.chests, int64_t{0}, CAP);
  v.num("keys", s.keys, int64_t{0}, CAP);
  v.num("rep", s.rep, int64_t{0}, CAP);
  v.num("pepper", s.pepper, int64_t{0}, CAP);
  v.num("salt", s.salt, int64_t{0}, CAP);
  v.num("account_level", s.account_level, 1, Game::MAX_LEVEL);
  v.num("account_xp", s.account_xp, int64_t{0}, CAP);
  v.num("xp_carry", s.xp_carry, 0.0, 0.999999);
  v.num_map("owned", s.owned, int64_t{0}, CAP);
  v.num_map("card_lvl", s.card_lvl, int64_t{1}, int64_t{Game::CARD_MAX_LEVEL});
  v.list_map("finishes", s.finishes);
  v.text_map("finish_on", s.finish_on);
  v.list_map("dish_skins", s.dish_skins);
  v.text_map("dish_skin_on", s.dish_skin_on);
  // The lambda receives a visitor bound to the nested object. Using v inside it instead of w would
  // put the keys into the outer object.
  v.obj_map("ench", s.ench, [](auto& w, auto& x) { visit_seasoning(w, x); });
  // Seconds left to rest, cut to one day at most. _advance_timers counts them down and erases an
  // entry once it reaches 0.
  v.num_map("dish_rest", s.dish_rest, 0.0, 86400.0);
  v.num_map("dish_wear", s.dish_wear, int64_t{0}, CAP);
  v.obj_list("layout", s.layout, [](auto& w, auto& x) { visit_entry(w, x); });
  v.num("customers", s.customers, int64_t{0}, int64_t{100000});
  v.num("cust_timer", s.cust_timer, 0.0, 3600.0);
  v.flag("auto_on", s.auto_on);
  v.num("auto_timer", s.auto_timer, 0.0, 3600.0);
  v.num("dinner_lvl", s.dinner_lvl, int64_t{1}, int64_t{1000});
  v.num("slots_owned", s.slots_owned, int64_t{1}, int64_t{15});
  v.num("spaces_owned", s.spaces_owned, int64_t{0}, int64_t{Game::MAX_SPACES});
  v.num_map("resto", s.resto, int64_t{0}, int64_t{1000});
  v.obj("plate", s.plate, [](auto& w, auto& x) { visit_plate(w, x); });
  v.text("floor_id", s.floor_id);
  v.texts("floors_owned", s.floors_owned);
  v.num_map("table_wear", s.table_wear, int64_t{0}, CAP);
  v.text_set("tables_broken", s.tables_broken);
  // 20 is also the ceiling in pot_capacity. A stock above the current capacity but within 20 is
  // kept, and refill adds nothing until servings bring it below capacity.
  v.num("pot_stock", s.pot_stock, int64_t{0}, int64_t{20});
  v.num("pot_progress", s.pot_progress, 0.0, 86400.0);
  v.texts("fresh_modes", s.fresh_modes);
  v.texts("tut_seen", s.tut_seen);
  v.text_set("cust_seen", s.cust_seen);
  v.text_set("boss_seen", s.boss_seen);
  v.texts("new_item_queue", s.new_item_queue);
  v.num("adventure_level", s.adventure_level, int64_t{1}, int64_t{1'000'000});
  v.num("streak", s.streak, int64_t{0}, CAP);
  v.num("best_streak", s.best_streak, int64_t{0}, CAP);
  v.num_map("stats", s.stats, int64_t{0}, CAP);
  v.text("friend_code", s.friend_code);
  // Collection shelf
  v.flag("scrolled_bottom", s.scrolled_bottom);
  v.num_map("arcade_used", s.arcade_used, int64_t{0}, int64_t{1000});
  v.num_map("arcade_refill_at", s.arcade_refill_at, int64_t{0}, static_cast<int64_t>(TIME_CAP));
  v.num("chests_opened", s.chests_opened, int64_t{0}, CAP);
  v.num("chest_hourly_at", s.chest_hourly_at, int64_t{0}, static_cast<int64_t>(TIME_CAP));
  v.num_map("minigame_best", s.minigame_best, int64_t{0}, CAP);
  v.num_list_map("market_bought", s.market_bought, int64_t{0}, int64_t{Game::MARKET_SLOTS - 1});
  v.num_map("utensils", s.utensils, int64_t{0}, CAP);
  // Capsule machine: level, progress and the version pity (clamped; absent in old saves).
  v.num("gacha_lvl", s.gacha_lvl, int64_t{1}, int64_t{1'000'000});
  v.num("gacha_xp", s.gacha_xp, int64_t{0}, int64_t{1'000'000});
  v.num("gacha_fin_pity", s.gacha_fin_pity, int64_t{0}, int64_t{Game::FIN_PITY});
  // 0 is a valid saved value: _catch_up_offline treats a mark that is not above 0 as unset and
  // starts it at the clock without granting any time.
  v.num("time_mark", s.time_mark, 0.0, TIME_CAP);
  // Gear, equipment slots and the workshop (Game::_gear_normalise applies their rules).
  v.num_map("gear", s.gear, int64_t{0}, CAP);
  v.texts("equipped", s.equipped);
  v.num("forge_stock", s.forge_stock, int64_t{0}, int64_t{1000});
  v.num("forge_progress", s.forge_progress, 0.0, 86400.0);
  v.num("smith_forges", s.smith_forges, int64_t{0}, CAP);
  v.num("pickaxes", s.pickaxes, int64_t{0}, CAP);
  // Mini kitchen (a stamp further ahead than any cook gives is cut down when read by Game).
  v.num_map("fresh_pct_of", s.fresh_pct_of, int64_t{0}, int64_t{100});
  v.num_map("fresh_until", s.fresh_until, int64_t{0}, static_cast<int64_t>(TIME_CAP));
  v.text("mk_last_dish", s.mk_last_dish);
  // Quest board (unknown keys are harmless: the board only reads the keys of its tables).
  v.text_set("starter_claimed", s.starter_claimed);
  v.num_map("quest_tier", s.quest_tier, int64_t{0}, int64_t{1000});
  v.obj("daily", s.daily, [](auto& w, auto& d) {
    // The cap in seconds becomes a cap in days: 1e11 / 86400, cut to a whole number, is 1157407.
    w.num("day", d.day, int64_t{0}, static_cast<int64_t>(TIME_CAP / 86400));
    w.num("streak", d.streak, int64_t{1}, int64_t{Game::GIFT_STREAK_CAP});
    w.flag("gift", d.gift);
    w.num_map("progress", d.progress, int64_t{0}, CAP);
    w.text_set("claimed", d.claimed);
    w.text_set("games", d.games);
  });
  v.num("daily_allgames_claimed", s.daily_allgames_claimed, int64_t{0},
        static_cast<int64_t>(TIME_CAP / 86400));
  v.text_set("ach_claimed", s.ach_claimed);
  // Story run: the record, and its checkpoint and counters.
  v.obj("run_state", s.run_state, [](auto& w, auto& r) {
    w.flag("active", r.active);
    w.num("lv", r.lv, int64_t{1}, Game::RUN_MAX_LEVEL);
    // A third level of nesting: w belongs to the run record and pw to a single piece, so each
    // piece gets its own "t" and "id".
    w.obj_map("pieces", r.pieces, [](auto& pw, auto& p) {
      pw.text("t", p.t);
      pw.text("id", p.id);
    });
    w.num_map("mods", r.mods, int64_t{0}, int64_t{1000});
    w.num("seed", r.seed, int64_t{0}, std::numeric_limits<int64_t>::max());
    w.num("picks", r.picks, int64_t{0}, CAP);
    w.flag("starter", r.starter);
  });
  v.num("run_cp", s.run_cp, int64_t{1}, Game::RUN_MAX_LEVEL);
  v.num("run_best", s.run_best, int64_t{0}, Game::RUN_MAX_LEVEL);
  v.num("run_count", s.run_count, int64_t{0}, CAP);
  // Boss challenge timers
  v.num("boss_next_at", s.boss_next_at, int64_t{0}, std::numeric_limits<int64_t>::max());
  v.num("dragon_day", s.dragon_day, int64_t{0}, std::numeric_limits<int64_t>::max());
  // Crafting kitchen: dream dishes claimed
  v.text_set("dream_claimed", s.dream_claimed);
  // Tile-Fight and the Deep mine: the match record (the screen checks it again), depth, regrowth.
  v.obj("tilewar", s.tilewar, [](auto& w, auto& t) {
    // Any string is accepted here; tilewar_phase reads one it does not know as "idle". The stamps
    // below get only a coarse range, and tilewar_update pulls those too far ahead back to the
    // clock.
    w.text("phase", t.phase);
    w.num("match_start_unix", t.match_start_unix, int64_t{0}, static_cast<int64_t>(TIME_CAP));
    w.num("ready_deadline", t.ready_deadline, int64_t{0}, static_cast<int64_t>(TIME_CAP));
    w.num("match_end_unix", t.match_end_unix, int64_t{0}, static_cast<int64_t>(TIME_CAP));
    // A list with a value outside -1..3 loads empty. If the match ends with it still empty,
    // tilewar_owners_ok refuses it and the pay counts 0 tiles, while the mined materials are still
    // paid.
    w.whole_list("owners", t.owners, int64_t{-1}, int64_t{3});
    w.num("acc", t.acc, 0.0, Game::TW_ACC_MAX);
  });
  v.num("depth", s.depth, int64_t{0}, CAP);
  // A full interval is allowed: the next refill turns it into one pickaxe, or resets it to 0 if
  // the stock is full.
  v.num("pick_progress", s.pick_progress, 0.0, Game::PICK_INTERVAL);
}

// Rules between fields, applied after reading (each is idempotent).
void normalise(GameState& s) {
  if (!Game::FLOORS.has(s.floor_id)) s.floor_id = Game::FLOORS.row(0).id;
  // Depends on account_level, which is why it cannot be a plain bound in visit_state. Below the
  // top level the xp has to stay short of the need, so no level-up is already due after a load:
  // with a need of 100, a saved 250 becomes 99. At the top level it may equal the need.
  int64_t need = Game::xp_need_for(s.account_level);
  s.account_xp = std::min(s.account_xp, s.account_level >= Game::MAX_LEVEL ? need : need - 1);
  // The running streak counts toward the record: a streak of 7 saved beside a best of 5 loads with
  // a best of 7.
  s.best_streak = std::max(s.best_streak, s.streak);
  // Utensils: only catalogue ids with at least one copy count as collected.
  std::erase_if(s.utensils,
                [](const auto& e) { return e.second <= 0 || !content::KITCHEN.has(e.first); });
  // Restaurant upgrades: a level past the max (a hand-edited save) loads as the max
  for (auto& [key, lvl] : s.resto) lvl = std::min(lvl, Game::RESTO_MAX);
  // Floor entries of saves from before stable ids (or with clashing ids) get fresh ones.
  LayoutIds::assign(s.layout);
}

}  // namespace

// Writes the state as it stands, without normalise or clamping. Of the four root keys, decode
// looks only at "version" and "state".
std::string SaveCodec::encode(const GameState& s, double saved_at) {
  json st = json::object();
  Writer w{st};
  visit_state(w, s);
  json root = json::object();
  root["game"] = "glimmy-pot";
  root["version"] = VERSION;
  // JSON has no NaN or infinity and the library would write null, so such a time is stored as 0.
  root["saved_at"] = std::isfinite(saved_at) ? saved_at : 0.0;
  root["state"] = std::move(st);
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character. The
  // default handler would throw, and one damaged string would keep the whole state from being
  // encoded.
  return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

// Writes out only when the answer is Ok. On any other answer why, if given, receives the reason.
DecodeResult SaveCodec::decode(std::string_view bytes, GameState& out, std::string* why) {
  auto say = [&](const std::string& m) {
    if (why) *why = m;
  };
  if (bytes.empty()) return say("empty file"), DecodeResult::Damaged;
  // Checked before parsing, so an oversized input is never expanded into a JSON tree.
  if (bytes.size() > MAX_BYTES) return say("file too large"), DecodeResult::Damaged;
  json root;
  try {
    root = json::parse(bytes.begin(), bytes.end());
  } catch (const std::exception& e) {
    say(std::string("not JSON: ") + e.what());
    return DecodeResult::Damaged;
  }
  if (!root.is_object()) return say("not an object"), DecodeResult::Damaged;
  auto ver = root.find("version");
  if (ver == root.end() || !ver->is_number_integer())
    return say("no version"), DecodeResult::Damaged;
  // Tested before the state is looked at, because a later version may shape it differently and
  // should be answered with TooNew, not Damaged. Unsigned numbers are compared as uint64_t: one
  // past the int64_t range would otherwise turn negative and pass for an old version.
  if (ver->is_number_unsigned() ? ver->get<uint64_t>() > static_cast<uint64_t>(VERSION)
                                : ver->get<int64_t>() > VERSION)
    return say("version " + ver->dump() + " is newer than " + std::to_string(VERSION)),
           DecodeResult::TooNew;
  // Catches 0 and negative numbers, which the test above lets through.
  if (ver->get<int64_t>() < 1) return say("bad version"), DecodeResult::Damaged;
  auto st = root.find("state");
  if (st == root.end() || !st->is_object()) return say("no state"), DecodeResult::Damaged;
  // Starts from the defaults and not from out, so a key missing from the save never inherits a
  // value from the game that was loaded before.
  GameState s;
  std::string err;
  Reader r{*st, &err};
  try {
    visit_state(r, s);
  } catch (const std::exception& e) {
    // An exception during the visit counts as a failed field, so it ends in the same Damaged
    // answer below and does not reach the caller.
    r.ok = false;
    err = e.what();
  }
  if (!r.ok) return say("bad value " + err), DecodeResult::Damaged;
  // Runs on the local copy before the move, so the caller never holds a state whose cross-field
  // rules are still unapplied.
  normalise(s);
  out = std::move(s);
  return DecodeResult::Ok;
}
