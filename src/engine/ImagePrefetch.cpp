#include "engine/ImagePrefetch.h"

#include <SDL_thread.h>

#include <cstring>

#include "engine/ResourceLoader.h"

namespace eng {

ImagePrefetch::Packed ImagePrefetch::_pack(const Image& img) {
  Packed p;
  if (img.empty() || img.channels() != 4) return p;
  p.width = img.width();
  p.height = img.height();
  const std::vector<uint8_t>& px = img.bytes();
  const size_t n = px.size() / 4;
  uint32_t run_value = 0, run = 0;
  for (size_t i = 0; i < n; ++i) {
    uint32_t v;
    std::memcpy(&v, &px[i * 4], 4);
    if (run > 0 && v == run_value && run < UINT32_MAX) {
      ++run;
      continue;
    }
    if (run > 0) p.runs.insert(p.runs.end(), {run, run_value});
    run_value = v;
    run = 1;
  }
  if (run > 0) p.runs.insert(p.runs.end(), {run, run_value});
  p.runs.shrink_to_fit();
  return p;
}

Image ImagePrefetch::_unpack(const Packed& p) {
  if (p.width <= 0 || p.height <= 0) return {};
  Image img(p.width, p.height);
  uint8_t* dst = img.bytes().data();
  for (size_t i = 0; i + 1 < p.runs.size(); i += 2) {
    const uint32_t v = p.runs[i + 1];
    for (uint32_t k = 0; k < p.runs[i]; ++k, dst += 4) std::memcpy(dst, &v, 4);
  }
  return img;
}

ImagePrefetch::~ImagePrefetch() {
  cancel();
}

void ImagePrefetch::add(std::vector<Want> wants) {
  std::unique_lock lock(mu_);
  for (Want& w : wants) {
    if (queued_.count(w.key) || ready_.count(w.key) || claimed_.count(w.key)) continue;
    queued_.insert(w.key);
    queue_.push_back(std::move(w));
  }
  if (running_ || queue_.empty()) return;
  if (worker_.joinable()) {
    lock.unlock();
    worker_.join();  // the last run has ended; start a fresh one
    lock.lock();
    if (running_ || queue_.empty()) return;
  }
  running_ = true;
  stop_ = false;
  worker_ = std::thread([this] { _run(); });
}

void ImagePrefetch::_run() {
  std::unique_lock lock(mu_);
  while (!stop_ && !queue_.empty() && ready_bytes_ < BUDGET_BYTES) {
    Want w = std::move(queue_.front());
    queue_.pop_front();
    queued_.erase(w.key);
    if (claimed_.count(w.key)) continue;
    busy_ = w.key;
    lock.unlock();
    Packed packed = _pack(load_image(w.path, w.width, w.height));
    lock.lock();
    busy_.clear();
    if (stop_ || claimed_.count(w.key)) continue;  // the cache decoded it meanwhile
    ready_bytes_ += packed.bytes();
    ready_.emplace(w.key, std::move(packed));
  }
  // Whatever the budget left over decodes on demand.
  for (const Want& w : queue_) queued_.erase(w.key);
  queue_.clear();
  running_ = false;
  idle_cv_.notify_all();
  lock.unlock();
  // Reading files through SDL on this thread may have given it SDL's per-thread storage (its
  // error text); a thread SDL did not start must hand that back itself before it ends.
  SDL_TLSCleanup();
}

std::optional<Image> ImagePrefetch::take(const std::string& key) {
  Packed packed;
  {
    std::lock_guard lock(mu_);
    auto it = ready_.find(key);
    if (it == ready_.end()) {
      if (queued_.count(key) || busy_ == key) claimed_.insert(key);
      return std::nullopt;
    }
    packed = std::move(it->second);
    ready_.erase(it);
    ready_bytes_ -= packed.bytes();
  }
  return _unpack(packed);  // off the lock: the worker goes on meanwhile
}

void ImagePrefetch::wait_idle() {
  std::unique_lock lock(mu_);
  idle_cv_.wait(lock, [this] { return !running_; });
}

void ImagePrefetch::cancel() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  if (worker_.joinable()) worker_.join();
  std::lock_guard lock(mu_);
  queue_.clear();
  queued_.clear();
  ready_.clear();
  claimed_.clear();
  busy_.clear();
  ready_bytes_ = 0;
  running_ = false;
  stop_ = false;
}

size_t ImagePrefetch::ready_bytes() const {
  std::lock_guard lock(mu_);
  return ready_bytes_;
}

}  // namespace eng
