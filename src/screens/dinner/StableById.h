// Records of the board's bodies by body id, each held at a fixed address until it is erased, in
// a plain list in id order. The board lists its bodies in joining order, which is id order, so
// a frame's pass that looks its bodies up one after another finds each record right after the
// last one found: a look-up is one compare in the list, not a hash and a bucket. A key out of
// order is searched for.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class StableById {
 public:
  /// The record of `key`, or nullptr.
  T* find(uint64_t key) const {
    const size_t i = _lower(key);
    return i < slots_.size() && slots_[i].key == key ? slots_[i].item.get() : nullptr;
  }
  /// The record of `key`, made (value-initialised) when it has none; `made` says which.
  T& of(uint64_t key, bool* made = nullptr) {
    const size_t i = _lower(key);
    const bool found = i < slots_.size() && slots_[i].key == key;
    if (made) *made = !found;
    if (found) return *slots_[i].item;
    auto it = slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(i),
                            Slot{key, std::make_unique<T>()});
    next_ = i + 1;
    return *it->item;
  }
  /// Drops the record of `key`; answers whether there was one.
  bool erase(uint64_t key) {
    const size_t i = _lower(key);
    if (i >= slots_.size() || slots_[i].key != key) return false;
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
    next_ = i;
    return true;
  }
  /// Drops the records `gone(key, record)` answers true for.
  template <class Pred>
  void erase_if(Pred gone) {
    std::erase_if(slots_, [&gone](Slot& s) { return gone(s.key, *s.item); });
    next_ = 0;
  }
  size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  void clear() {
    slots_.clear();
    next_ = 0;
  }

 private:
  struct Slot {
    uint64_t key = 0;
    std::unique_ptr<T> item;
  };
  /// Where `key` is or would go: tried first right after the last record found.
  size_t _lower(uint64_t key) const {
    const size_t n = slots_.size();
    size_t i = next_;
    if (!(i <= n && (i == n || slots_[i].key >= key) && (i == 0 || slots_[i - 1].key < key))) {
      auto it = std::lower_bound(slots_.begin(), slots_.end(), key,
                                 [](const Slot& s, uint64_t k) { return s.key < k; });
      i = static_cast<size_t>(it - slots_.begin());
    }
    next_ = i < n && slots_[i].key == key ? i + 1 : i;
    return i;
  }

  std::vector<Slot> slots_;
  /// The place after the last record found.
  mutable size_t next_ = 0;
};
