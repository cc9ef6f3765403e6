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
  p.counted = p.runs.size() * sizeof(uint32_t);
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
  if (running_ > 0 || queue_.empty()) return;
  if (!workers_.empty()) {
    std::vector<std::thread> done = std::move(workers_);
    workers_.clear();
    lock.unlock();
    for (std::thread& t : done) t.join();  // the last run has ended; start a fresh one
    lock.lock();
    if (running_ > 0 || queue_.empty()) return;
  }
  stop_ = false;
  running_ = WORKERS;
  idle_.store(false, std::memory_order_release);
  for (int i = 0; i < WORKERS; ++i) workers_.emplace_back([this] { _run(); });
}

void ImagePrefetch::_run() {
  std::unique_lock lock(mu_);
  while (!stop_ && !queue_.empty()) {
    Want w = std::move(queue_.front());
    queue_.pop_front();
    queued_.erase(w.key);
    // Past the budget only kept pictures decode; the rest is left to decode on demand. A kept
    // picture the cache asked for first still decodes, for the next time it is asked for.
    if (!w.keep && (claimed_.count(w.key) || ready_bytes_ >= BUDGET_BYTES)) continue;
    busy_.insert(w.key);
    // Whether this one may wait as pixels is settled before the decode (with two workers the
    // bound may be passed by the picture the other one is decoding).
    const bool as_pixels = w.pixels && !w.keep && pixel_bytes_ < PIXEL_BYTES;
    lock.unlock();
    Image img = load_image(w.path, w.width, w.height);
    if (w.finish) img = w.finish(std::move(img));
    Packed packed = _pack(img);
    if (as_pixels && packed.width > 0) {
      packed.runs = {};
      packed.pixels = std::move(img);
    }
    packed.keep = w.keep;
    lock.lock();
    busy_.erase(busy_.find(w.key));
    done_cv_.notify_all();
    if (stop_ || ready_.count(w.key) || (!w.keep && claimed_.count(w.key))) continue;
    (packed.keep ? kept_bytes_ : ready_bytes_) += packed.counted;
    if (packed.pixels) pixel_bytes_ += packed.pixels->bytes().size();
    ready_.emplace(w.key, std::move(packed));
  }
  if (--running_ == 0) {
    for (const Want& w : queue_) queued_.erase(w.key);
    queue_.clear();
    idle_.store(true, std::memory_order_release);
    idle_cv_.notify_all();
    done_cv_.notify_all();
  }
  lock.unlock();
  // Reading files through SDL on this thread may have given it SDL's per-thread storage (its
  // error text); a thread SDL did not start must hand that back itself before it ends.
  SDL_TLSCleanup();
}

std::optional<Image> ImagePrefetch::take(const std::string& key) {
  Packed packed;
  {
    std::unique_lock lock(mu_);
    done_cv_.wait(lock, [&] { return !busy_.count(key) || stop_; });
    auto it = ready_.find(key);
    if (it == ready_.end()) {
      if (queued_.count(key)) claimed_.insert(key);
      return std::nullopt;
    }
    if (it->second.keep) return _unpack(it->second);  // stays packed for the next miss
    packed = std::move(it->second);
    ready_.erase(it);
    ready_bytes_ -= packed.counted;
    if (packed.pixels) pixel_bytes_ -= packed.pixels->bytes().size();
  }
  if (packed.pixels) return std::move(packed.pixels);
  return _unpack(packed);  // off the lock: the workers go on meanwhile
}

void ImagePrefetch::wait_idle() {
  std::unique_lock lock(mu_);
  idle_cv_.wait(lock, [this] { return running_ == 0; });
}

bool ImagePrefetch::idle() const {
  return idle_.load(std::memory_order_acquire);
}

void ImagePrefetch::cancel() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  for (std::thread& t : workers_) t.join();
  std::lock_guard lock(mu_);
  workers_.clear();
  queue_.clear();
  queued_.clear();
  ready_.clear();
  claimed_.clear();
  busy_.clear();
  ready_bytes_ = 0;
  kept_bytes_ = 0;
  pixel_bytes_ = 0;
  running_ = 0;
  stop_ = false;
  idle_.store(true, std::memory_order_release);
}

size_t ImagePrefetch::ready_bytes() const {
  std::lock_guard lock(mu_);
  return ready_bytes_;
}

size_t ImagePrefetch::kept_bytes() const {
  std::lock_guard lock(mu_);
  return kept_bytes_;
}

size_t ImagePrefetch::pixel_bytes() const {
  std::lock_guard lock(mu_);
  return pixel_bytes_;
}

}  // namespace eng
