// Per-guest records of a Dinner part, kept in a plain list in body id order. The board lists
// its guests in joining order, which is id order, so a frame's pass over the guests walks the
// records side by side instead of looking each one up; a guest out of order is searched for.
// Records met for the first time wait in a side list until the pass ends, so the references a
// pass hands out stay good until then.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

/// `T` has a `uint64_t key`: the body's id.
template <class T>
class ByBodyId {
 public:
  /// Starts a pass over the frame's guests.
  void begin() { cur_ = 0; }
  /// The record of body `key` during a pass, made when it has none (then `made` is set).
  T& at(uint64_t key, bool* made = nullptr) {
    while (cur_ < items_.size() && items_[cur_].key < key) ++cur_;
    T* t = cur_ < items_.size() && items_[cur_].key == key ? &items_[cur_] : find(key);
    if (made) *made = !t;
    if (!t) {
      t = &born_.emplace_back();
      t->key = key;
    }
    return *t;
  }
  /// Ends the pass: the records made in it join the list.
  void end() {
    if (born_.empty()) return;
    auto by_key = [](const T& a, const T& b) { return a.key < b.key; };
    std::sort(born_.begin(), born_.end(), by_key);
    const size_t old = items_.size();
    std::move(born_.begin(), born_.end(), std::back_inserter(items_));
    born_.clear();
    std::inplace_merge(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(old),
                       items_.end(), by_key);
  }
  /// The record of body `key`, or nullptr (outside a pass's new records).
  T* find(uint64_t key) {
    auto it = std::lower_bound(items_.begin(), items_.end(), key,
                               [](const T& t, uint64_t k) { return t.key < k; });
    return it != items_.end() && it->key == key ? &*it : nullptr;
  }
  /// Drops the records `gone` answers true for, in id order (outside a pass).
  template <class Pred>
  void erase_if(Pred gone) {
    std::erase_if(items_, gone);
  }
  /// Records kept, a pass's new ones included.
  size_t size() const { return items_.size() + born_.size(); }
  void clear() {
    items_.clear();
    born_.clear();
  }

 private:
  std::vector<T> items_;
  std::vector<T> born_;
  size_t cur_ = 0;
};
