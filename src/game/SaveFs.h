// The few file operations a save write needs, behind one small interface, so that tests can
// stand in a file system that records every call and loses what was not synced when it
// "crashes". The game itself always uses the POSIX one.
//
// Durability, as POSIX gives it and as the save relies on: a file's bytes reach the disk only
// through fsync(path); a name made, changed or removed (write of a new file, link, rename,
// unlink) reaches the disk only through fsync_dir of its folder.
#pragma once
#include <string>

class SaveFs {
 public:
  virtual ~SaveFs() = default;
  /// Creates the folder and its parents (true when it exists afterwards).
  virtual bool make_dirs(const std::string& dir) = 0;
  /// Creates or truncates `path` and writes `bytes` (not yet durable). False with `err`.
  virtual bool write(const std::string& path, const std::string& bytes, std::string* err) = 0;
  /// Forces the file's bytes to the disk.
  virtual bool fsync(const std::string& path) = 0;
  /// True when the path names a file.
  virtual bool exists(const std::string& path) = 0;
  /// Reads the whole file (at most 64 MB).
  virtual bool read(const std::string& path, std::string& out) = 0;
  /// A second name for the file (a hard link).
  virtual bool link(const std::string& from, const std::string& to) = 0;
  /// Moves a name over another, atomically. False with `err`.
  virtual bool rename(const std::string& from, const std::string& to, std::string* err) = 0;
  /// Removes a name.
  virtual bool unlink(const std::string& path) = 0;
  /// Forces the folder's names to the disk.
  virtual bool fsync_dir(const std::string& dir) = 0;

  /// The real file system.
  static SaveFs& posix();
};
