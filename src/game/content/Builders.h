// Small helpers the content tables are written with (included only by the table sources).
#pragma once
#include <string>

#include "engine/Math.h"
#include "game/content/Table.h"

namespace content {

/// A colour from a hex string such as "ff4fa8" (shorthand for eng::Color::hex).
inline eng::Color C(const char* hex) {
  return eng::Color::hex(hex);
}

/// The table with every row's `art` set to "assets/<family>/<id>.svg", in the same order.
template <class R>
Table<R> with_art(Table<R> t, const char* family) {
  Table<R> out;
  for (const auto& row : t) {
    R r = row.rec;
    r.art = std::string("assets/") + family + "/" + row.id + ".svg";
    out.add(row.id, r);
  }
  return out;
}

}  // namespace content
