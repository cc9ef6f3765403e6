/*
 * Claims a folder through a non-blocking flock on its .lock file; the open descriptor is the
 * claim, so release() and the destructor end it by closing.
 */
#include "game/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

SaveLock::~SaveLock() {
  release();
}

void SaveLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

SaveLock::Result SaveLock::take(const std::string& dir, std::string* why) {
  release();
  std::error_code ec;
  // The error is dropped here because a folder that could not be made shows up as a failed open
  // below.
  std::filesystem::create_directories(dir, ec);
  const std::string path = (std::filesystem::path(dir) / ".lock").string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why) *why = "cannot open " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  // flock locks belong to the open file, so a second open in this process conflicts too.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first, since close() may overwrite errno.
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      if (why) *why = "another copy of the game is using " + dir;
      return Result::Busy;
    }
    if (why) *why = "cannot lock " + path + ": " + std::strerror(e);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Held;
}
