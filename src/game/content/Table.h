// An ordered content table: rows keyed by id, iterated in the order they were written, with a
// lookup that never throws (an unknown id answers a shared empty record whose `found()` is false).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace content {

/// One row of a table: its id and its record.
template <class R>
struct Row {
  std::string id;
  R rec;
};

/// Ordered id -> record table. R is a plain struct with a string field `id` that the table fills
/// in; R{} (id empty) is the empty record, so `rec.found()` tells a real row from a miss.
template <class R>
class Table {
 public:
  Table() = default;
  /// Builds the table from rows in their written order; a repeated id keeps its first row.
  Table(std::initializer_list<Row<R>> rows) {
    for (const auto& r : rows) add(r.id, r.rec);
  }
  /// Appends a row (ignored for an empty id or one already present).
  void add(const std::string& id, R rec) {
    if (id.empty() || index_.count(id)) return;
    rec.id = id;
    index_.emplace(id, rows_.size());
    rows_.push_back({id, std::move(rec)});
  }
  /// True when the table holds the id.
  bool has(std::string_view id) const { return index_.count(std::string(id)) != 0; }
  /// The record of an id, or the empty record for an id the table does not hold.
  const R& operator[](std::string_view id) const {
    auto it = index_.find(std::string(id));
    return it == index_.end() ? empty_ : rows_[it->second].rec;
  }
  /// Position of an id in the written order, or -1.
  int index_of(std::string_view id) const {
    auto it = index_.find(std::string(id));
    return it == index_.end() ? -1 : static_cast<int>(it->second);
  }
  /// The ids in written order.
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    out.reserve(rows_.size());
    for (const auto& r : rows_) out.push_back(r.id);
    return out;
  }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  /// The i-th row in written order (no bounds check beyond the vector's).
  const Row<R>& row(size_t i) const { return rows_[i]; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<Row<R>> rows_;
  std::unordered_map<std::string, size_t> index_;
  R empty_{};
};

}  // namespace content
