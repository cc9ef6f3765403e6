#include "engine/ImagePrefetch.h"

#include "engine/ResourceLoader.h"

namespace eng {

namespace {
size_t image_bytes(const Image& img) {
  return img.bytes().size();
}
}  // namespace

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
    Image img = load_image(w.path, w.width, w.height);
    lock.lock();
    busy_.clear();
    if (stop_ || claimed_.count(w.key)) continue;  // the cache decoded it meanwhile
    ready_bytes_ += image_bytes(img);
    ready_.emplace(w.key, std::move(img));
  }
  // Whatever the budget left over decodes on demand.
  for (const Want& w : queue_) queued_.erase(w.key);
  queue_.clear();
  running_ = false;
  idle_cv_.notify_all();
}

std::optional<Image> ImagePrefetch::take(const std::string& key) {
  std::lock_guard lock(mu_);
  auto it = ready_.find(key);
  if (it == ready_.end()) {
    if (queued_.count(key) || busy_ == key) claimed_.insert(key);
    return std::nullopt;
  }
  Image img = std::move(it->second);
  ready_.erase(it);
  ready_bytes_ -= image_bytes(img);
  return img;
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
