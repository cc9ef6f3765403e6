// An exclusive claim on a save folder, so two copies of the game never write one save: the
// first copy holds an advisory lock on "<dir>/.lock" for its whole run; a second copy finds the
// lock taken and runs without saving. The lock dies with the process, so a crash never leaves
// the folder claimed.
#pragma once
#include <string>

class SaveLock {
 public:
  /// What an attempt to take the lock found.
  enum class Result { Held, Busy, Failed };

  SaveLock() = default;
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  /// Takes the lock on folder `dir` (creating the folder when needed). Busy when another
  /// process (or another SaveLock in this one) holds it; Failed, with `why`, when the folder
  /// cannot be used at all (not a folder, no permission).
  Result take(const std::string& dir, std::string* why = nullptr);
  /// Lets the lock go (also done by the destructor).
  void release();
  /// True while this object holds a lock.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
