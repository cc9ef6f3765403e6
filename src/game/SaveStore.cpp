#include "game/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Writes every byte to fd, retrying short writes and interruptions.
bool write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool fsync_path(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  return ok;
}

class PosixSaveFs final : public SaveFs {
 public:
  bool make_dirs(const std::string& dir) override {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
  }
  bool write(const std::string& path, const std::string& bytes, std::string* err) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (err) *err = "cannot create " + path + ": " + std::strerror(errno);
      return false;
    }
    bool ok = write_all(fd, bytes.data(), bytes.size());
    if (!ok && err) *err = "cannot write " + path + ": " + std::strerror(errno);
    if (::close(fd) != 0) ok = false;
    return ok;
  }
  bool fsync(const std::string& path) override { return fsync_path(path, O_RDONLY); }
  bool exists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  }
  bool read(const std::string& path, std::string& out) override {
    return SaveStore::read(path, out);
  }
  bool link(const std::string& from, const std::string& to) override {
    return ::link(from.c_str(), to.c_str()) == 0;
  }
  bool rename(const std::string& from, const std::string& to, std::string* err) override {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    if (err) *err = "cannot replace " + to + ": " + std::strerror(errno);
    return false;
  }
  bool unlink(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
  bool fsync_dir(const std::string& dir) override {
    return fsync_path(dir, O_RDONLY | O_DIRECTORY);
  }
};
}  // namespace

SaveFs& SaveFs::posix() {
  static PosixSaveFs fs;
  return fs;
}

SaveStore::SaveStore(std::string dir, std::string name, SaveFs* fs)
    : dir_(std::move(dir)), name_(std::move(name)), fs_(fs ? fs : &SaveFs::posix()) {}

std::string SaveStore::main_path() const {
  return (fs::path(dir_) / name_).string();
}
std::string SaveStore::backup_path() const {
  return main_path() + ".bak";
}
std::string SaveStore::temp_path() const {
  static std::atomic<unsigned> serial{0};
  return main_path() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
}

int SaveStore::remove_stale_temps() const {
  const std::string prefix = name_ + ".tmp";
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string f = it->path().filename().string();
    // Also the fixed names older versions of the game used.
    if (f.compare(0, prefix.size(), prefix) != 0 && f != name_ + ".bak.tmp") continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool SaveStore::write(const std::string& bytes, std::string* err, Crash crash) {
  fs_->make_dirs(dir_);
  const std::string tmp = temp_path(), main = main_path(), bak = backup_path();
  // 1. The new save, whole and on the disk, under a name of its own.
  if (!fs_->write(tmp, bytes, err) || !fs_->fsync(tmp)) {
    if (err && err->empty()) *err = "cannot write " + tmp;
    fs_->unlink(tmp);
    return false;
  }
  if (crash == Crash::AfterTemp) return false;
  // 2. The old save becomes the backup: a hard link keeps the save itself in place meanwhile.
  if (fs_->exists(main)) {
    const std::string bak_tmp = temp_path();
    bool linked = fs_->link(main, bak_tmp);
    if (!linked) {
      std::string old;
      linked = fs_->read(main, old) && fs_->write(bak_tmp, old, nullptr) && fs_->fsync(bak_tmp);
    }
    if (!linked || !fs_->rename(bak_tmp, bak, nullptr)) fs_->unlink(bak_tmp);
  }
  if (crash == Crash::AfterBackup) return false;
  // 3. The new save replaces the old one in one step, and the folder's names reach the disk.
  if (!fs_->rename(tmp, main, err)) {
    fs_->unlink(tmp);
    return false;
  }
  // Until the folder is synced the rename can still be undone by a power cut, so a failed sync
  // is a failed save (the caller keeps the state dirty and tries again).
  if (!fs_->fsync_dir(dir_)) {
    if (err) *err = "cannot sync the folder " + dir_;
    return false;
  }
  return true;
}

bool SaveStore::read(const std::string& path, std::string& out, ReadStatus* status,
                     size_t max_bytes) {
  ReadStatus dummy;
  ReadStatus& st = status ? *status : dummy;
  st = ReadStatus::Ok;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    st = e == ENOENT                                               ? ReadStatus::Missing
         : e == EACCES || e == EPERM || e == ENOTDIR || e == ELOOP ? ReadStatus::Denied
                                                                   : ReadStatus::Failed;
    return false;
  }
  std::string data;
  char buf[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // A folder opens but cannot be read: it is out of reach, not a damaged save.
      st = errno == EISDIR ? ReadStatus::Denied : ReadStatus::Failed;
      ok = false;
      break;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
    if (data.size() > max_bytes) {
      st = ReadStatus::TooBig;
      ok = false;
      break;
    }
  }
  ::close(fd);
  if (ok) out = std::move(data);
  return ok;
}

std::string SaveStore::keep_copy(const std::string& path, const std::string& bytes,
                                 long long unix_time) {
  std::string base = path + ".bad-" + std::to_string(unix_time);
  for (int n = 0; n < 1000; ++n) {
    std::string cand = n == 0 ? base : base + "-" + std::to_string(n);
    // O_EXCL: never over another file, even one made between the check and the write.
    int fd = ::open(cand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    bool ok = write_all(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) return cand;
    ::unlink(cand.c_str());
    return {};
  }
  return {};
}

std::string SaveStore::keep_aside(const std::string& path, long long unix_time) {
  std::string base = path + ".bad-" + std::to_string(unix_time);
  for (int n = 0; n < 1000; ++n) {
    std::string cand = n == 0 ? base : base + "-" + std::to_string(n);
    struct stat st {};
    if (::stat(cand.c_str(), &st) == 0) continue;
    if (::rename(path.c_str(), cand.c_str()) == 0) return cand;
    return {};
  }
  return {};
}
