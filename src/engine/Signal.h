// Typed signals: connect callbacks, optionally bound to a receiving node that they die with.
//
// Emitting is safe against receivers that disconnect, free nodes, free themselves or even free
// the emitter during the emit: the connection list is snapshotted and every slot is checked
// (still connected, receiver still alive) right before it is called.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"

namespace eng {

class Node;

/// Identifies one connection for disconnect().
using ConnectionId = uint64_t;

namespace detail {
ConnectionId next_connection_id();
}

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (auto& s : slots_) s->dead = true;
  }

  /// Connects fn. With a receiver the connection dies when the receiver is freed.
  /// With oneshot the connection is removed before its first call.
  ConnectionId connect(Fn fn, const Node* receiver = nullptr, bool oneshot = false) {
    auto s = std::make_shared<Slot>();
    s->id = detail::next_connection_id();
    s->fn = std::move(fn);
    s->bound = receiver != nullptr;
    if (receiver) s->receiver = NodeRef(receiver);
    s->oneshot = oneshot;
    slots_.push_back(s);
    return s->id;
  }
  ConnectionId connect_oneshot(Fn fn, const Node* receiver = nullptr) {
    return connect(std::move(fn), receiver, true);
  }
  /// Removes a connection; unknown ids are ignored.
  void disconnect(ConnectionId id) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i]->id == id) {
        slots_[i]->dead = true;
        slots_.erase(slots_.begin() + static_cast<long>(i));
        return;
      }
    }
  }
  void disconnect_all() {
    for (auto& s : slots_) s->dead = true;
    slots_.clear();
  }
  bool is_connected(ConnectionId id) const {
    for (auto& s : slots_)
      if (s->id == id && !s->dead) return true;
    return false;
  }
  /// Live connections (receivers that died are not counted).
  size_t connection_count() const {
    size_t n = 0;
    for (auto& s : slots_)
      if (!s->dead && (!s->bound || s->receiver.valid())) ++n;
    return n;
  }

  /// Calls every live connection in the order they were made.
  void emit(Args... args) {
    prune();
    if (slots_.empty()) return;
    // The connections are snapshotted first; for the usual handful the snapshot lives on the
    // stack, so an emit allocates nothing.
    constexpr size_t SMALL = 4;
    const size_t n = slots_.size();
    if (n <= SMALL) {
      std::shared_ptr<Slot> snap[SMALL];
      for (size_t i = 0; i < n; ++i) snap[i] = slots_[i];
      for (size_t i = 0; i < n; ++i) _call(snap[i].get(), args...);
      return;
    }
    std::vector<std::shared_ptr<Slot>> snap = slots_;
    for (auto& s : snap) _call(s.get(), args...);
  }

 private:
  struct Slot {
    ConnectionId id = 0;
    Fn fn;
    NodeRef receiver;
    bool bound = false;
    bool oneshot = false;
    bool dead = false;
  };
  // Calls one snapshotted connection unless it died since the snapshot was taken.
  void _call(Slot* s, Args&... args) {
    if (s->dead) return;
    if (s->bound && !s->receiver.valid()) {
      s->dead = true;
      return;
    }
    if (s->oneshot) {
      s->dead = true;
      // Remove it before the call: the emitter may die inside the callback.
      Fn fn = std::move(s->fn);
      remove_dead_marked(s);
      fn(args...);
    } else {
      // The snapshot keeps the slot, and so its callback, alive even when it is
      // disconnected while it runs; nothing but a oneshot call moves a callback out.
      s->fn(args...);
    }
  }
  void prune() {
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) {
      return s->dead || (s->bound && !s->receiver.valid());
    });
  }
  void remove_dead_marked(Slot* p) {
    std::erase_if(slots_, [p](const std::shared_ptr<Slot>& s) { return s.get() == p; });
  }
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace eng
