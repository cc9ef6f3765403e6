// Crash-safe save files in one folder: a write goes to a temporary file that is flushed and
// fsynced, the previous save is kept as the backup, and the temporary file is then renamed over
// the save, so at every moment the save on disk is either the old one or the new one, whole.
#pragma once
#include <string>

#include "game/SaveFs.h"

class SaveStore {
 public:
  /// Where a simulated crash stops a write (tests only).
  enum class Crash { None, AfterTemp, AfterBackup };

  /// Why a read failed.
  enum class ReadStatus { Ok, Missing, Denied, TooBig, Failed };

  /// Files of `name` in folder `dir`: the save, "<name>.bak", and temporary files
  /// "<name>.tmp-<pid>-<n>" (unique per write, so two writers never share one).
  /// `fs` is the file system to write through (null: the real one; tests pass their own).
  SaveStore(std::string dir, std::string name, SaveFs* fs = nullptr);

  const std::string& dir() const { return dir_; }
  std::string main_path() const;
  std::string backup_path() const;
  /// A fresh temporary file name for the next write.
  std::string temp_path() const;
  /// Removes temporary files that earlier, interrupted writes left behind (call it only while
  /// holding the folder's SaveLock). Answers how many were removed.
  int remove_stale_temps() const;

  /// Writes `bytes` as the new save (creating the folder when needed); the old save becomes the
  /// backup. False (and `err` says why) when the write failed; the old save is then untouched.
  bool write(const std::string& bytes, std::string* err = nullptr, Crash crash = Crash::None);
  /// Reads a whole file. False when it cannot be read; `status` says why: Missing (absent),
  /// Denied (no permission, or a path through something that is not a folder: the file is not
  /// damaged, only out of reach), TooBig (over `max_bytes`) or Failed (an I/O error).
  static bool read(const std::string& path, std::string& out, ReadStatus* status = nullptr,
                   size_t max_bytes = 64u << 20);
  /// Renames a file aside as "<path>.bad-<unix>[-n]" (never over another file) and answers the
  /// new path, or "" when it could not.
  static std::string keep_aside(const std::string& path, long long unix_time);
  /// Copies `bytes` to a new file "<path>.bad-<unix>[-n]" (never over another file) and answers
  /// its path, or "" when it could not: keeps what a load had to leave out of a save.
  static std::string keep_copy(const std::string& path, const std::string& bytes,
                               long long unix_time);

 private:
  std::string dir_;
  std::string name_;
  SaveFs* fs_;
};
