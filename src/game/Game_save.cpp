// Saving and loading the state (format: SaveCodec; files: SaveStore).
//
// Loading never crashes and never silently drops progress: a damaged save is kept beside it
// under a new name and the backup (the save before it) is read instead; when both are damaged
// the game starts fresh with both files kept aside. A save from a newer game is refused and
// left untouched: this run does not save at all, and says so on stderr.
#include <cstdio>
#include <filesystem>

#include "engine/Clock.h"
#include "game/Game.h"
#include "game/SaveCodec.h"
#include "game/SaveStore.h"

namespace {
// One of the save's files decoded: what was found.
enum class FileRead { Missing, Ok, Damaged, TooNew };

FileRead read_save(const std::string& path, GameState& out, std::string& why) {
  std::string bytes;
  bool missing = false;
  if (!SaveStore::read(path, bytes, &missing, SaveCodec::MAX_BYTES)) {
    why = missing ? "missing" : "unreadable";
    return missing ? FileRead::Missing : FileRead::Damaged;
  }
  DecodeResult r = SaveCodec::decode(bytes, out, &why);
  // The reason may quote bytes of the file: keep it printable for the log.
  for (char& c : why)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
  if (why.size() > 200) why.resize(200);
  switch (r) {
    case DecodeResult::Ok:
      return FileRead::Ok;
    case DecodeResult::TooNew:
      return FileRead::TooNew;
    case DecodeResult::Damaged:
      break;
  }
  return FileRead::Damaged;
}
}  // namespace

std::string Game::save_path() const {
  return save_dir_.empty() ? std::string() : SaveStore(save_dir_, SAVE_FILE).main_path();
}

bool Game::save_game() {
  if (!saving_enabled_) return false;
  tick();
  SaveStore store(save_dir_, SAVE_FILE);
  std::string err;
  bool ok = store.write(SaveCodec::encode(state(), eng::clock().unix_seconds()), &err);
  last_save_ms_ = eng::clock().msec();
  if (ok) {
    dirty_ = false;
    ++saves_written_;
  }
  if (!ok) std::fprintf(stderr, "glimmy: could not save: %s\n", err.c_str());
  return ok;
}

LoadOutcome Game::load_game() {
  saving_enabled_ = false;
  if (save_dir_.empty()) return load_outcome_ = LoadOutcome::NewGame;
  SaveStore store(save_dir_, SAVE_FILE);
  const auto now = static_cast<long long>(eng::clock().unix_time());
  GameState loaded;
  std::string why;
  FileRead main = read_save(store.main_path(), loaded, why);
  if (main == FileRead::Ok) {
    state() = std::move(loaded);
    saving_enabled_ = true;
    return load_outcome_ = LoadOutcome::Loaded;
  }
  if (main == FileRead::TooNew) {
    std::fprintf(stderr,
                 "glimmy: the save %s comes from a newer version of the game (%s); it is left "
                 "untouched and this session will not be saved\n",
                 store.main_path().c_str(), why.c_str());
    state() = GameState{};
    return load_outcome_ = LoadOutcome::TooNew;
  }
  if (main == FileRead::Damaged) {
    std::string kept = SaveStore::keep_aside(store.main_path(), now);
    std::fprintf(stderr, "glimmy: the save is damaged (%s); kept as %s\n", why.c_str(),
                 kept.empty() ? "(could not rename)" : kept.c_str());
    if (kept.empty()) {
      // It could not be moved: never write over it.
      state() = GameState{};
      return load_outcome_ = LoadOutcome::FreshAfterDamage;
    }
  }
  // The save is missing or was damaged: fall back to the backup.
  std::string why_bak;
  GameState backup;
  FileRead bak = read_save(store.backup_path(), backup, why_bak);
  if (bak == FileRead::Ok) {
    state() = std::move(backup);
    saving_enabled_ = true;
    std::fprintf(stderr, "glimmy: restored the backup save %s\n", store.backup_path().c_str());
    return load_outcome_ = LoadOutcome::FromBackup;
  }
  if (bak == FileRead::TooNew) {
    std::fprintf(stderr, "glimmy: the backup save comes from a newer game; not saving\n");
    state() = GameState{};
    return load_outcome_ = LoadOutcome::TooNew;
  }
  state() = GameState{};
  if (bak == FileRead::Damaged) {
    std::string kept = SaveStore::keep_aside(store.backup_path(), now);
    std::fprintf(stderr, "glimmy: the backup save is damaged too (%s); kept as %s\n",
                 why_bak.c_str(), kept.empty() ? "(could not rename)" : kept.c_str());
    if (kept.empty()) return load_outcome_ = LoadOutcome::FreshAfterDamage;
  }
  saving_enabled_ = true;
  return load_outcome_ = main == FileRead::Missing && bak == FileRead::Missing
                             ? LoadOutcome::NewGame
                             : LoadOutcome::FreshAfterDamage;
}
