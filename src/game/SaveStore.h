// Crash-safe save files in one folder: a write goes to a temporary file that is flushed and
// fsynced, the previous save is kept as the backup, and the temporary file is then renamed over
// the save, so at every moment the save on disk is either the old one or the new one, whole.
#pragma once
#include <string>

class SaveStore {
 public:
  /// Where a simulated crash stops a write (tests only).
  enum class Crash { None, AfterTemp, AfterBackup };

  /// Files of `name` in folder `dir`: the save, "<name>.bak", "<name>.tmp".
  SaveStore(std::string dir, std::string name);

  const std::string& dir() const { return dir_; }
  std::string main_path() const;
  std::string backup_path() const;
  std::string temp_path() const;

  /// Writes `bytes` as the new save (creating the folder when needed); the old save becomes the
  /// backup. False (and `err` says why) when the write failed; the old save is then untouched.
  bool write(const std::string& bytes, std::string* err = nullptr, Crash crash = Crash::None);
  /// Reads a whole file. False when it cannot be read; `missing` tells whether it was absent.
  static bool read(const std::string& path, std::string& out, bool* missing = nullptr,
                   size_t max_bytes = 64u << 20);
  /// Renames a file aside as "<path>.bad-<unix>[-n]" (never over another file) and answers the
  /// new path, or "" when it could not.
  static std::string keep_aside(const std::string& path, long long unix_time);

 private:
  std::string dir_;
  std::string name_;
};
