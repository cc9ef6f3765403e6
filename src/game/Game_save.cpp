// Saving and loading the state (format: SaveCodec; files: SaveStore; the folder's claim:
// SaveLock).
//
// Loading never crashes and never silently drops progress: a damaged save is kept beside it
// under a new name and the backup (the save before it) is read instead; when both are damaged
// the game starts fresh with both files kept aside. What is not damage is never treated as
// such: a save from a newer game, a save or folder out of reach (permissions, a file where the
// folder should be) and a folder another copy of the game is using are all left untouched, and
// this run does not save. Each of those cases, and a write that fails, sets save_problem(),
// which the shell shows the player once; the details go to stderr.
#include <algorithm>
#include <cstdio>

#include "engine/Clock.h"
#include "game/Game.h"
#include "game/SaveCodec.h"
#include "game/SaveLock.h"
#include "game/SaveStore.h"
#include "game/SaveWriter.h"

namespace {
// One of the save's files decoded: what was found.
enum class FileRead { Missing, Ok, Damaged, TooNew, Unreachable };

FileRead read_save(const std::string& path, GameState& out, std::string& bytes, std::string& why) {
  SaveStore::ReadStatus st{};
  if (!SaveStore::read(path, bytes, &st, SaveCodec::MAX_BYTES)) {
    switch (st) {
      case SaveStore::ReadStatus::Missing:
        why = "missing";
        return FileRead::Missing;
      case SaveStore::ReadStatus::TooBig:
        why = "file too large";
        return FileRead::Damaged;
      case SaveStore::ReadStatus::Denied:
        why = "no permission to read it";
        return FileRead::Unreachable;
      case SaveStore::ReadStatus::Ok:
      case SaveStore::ReadStatus::Failed:
        break;
    }
    // An I/O error says nothing about the bytes: leave the file alone.
    why = "read error";
    return FileRead::Unreachable;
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

// The player's words for each reason saving is off.
constexpr const char* NOTE_TOO_NEW =
    "This save comes from a newer version of Glimmy Pot. It was left untouched, and this "
    "session will not be saved.";
constexpr const char* NOTE_UNREACHABLE =
    "Glimmy Pot cannot reach its save folder (no permission, or it is not a folder). Your save "
    "was left untouched, and this session will not be saved.";
constexpr const char* NOTE_BUSY =
    "Glimmy Pot is already running on this save. This copy will not save your progress.";
constexpr const char* NOTE_BOTH_DAMAGED =
    "Your save and its backup were both damaged, so a new game was started. The damaged files "
    "were kept beside the save.";
constexpr const char* NOTE_KEEP_FAILED =
    "Your save is damaged and could not be set aside, so this session will not be saved over it.";
constexpr const char* NOTE_WRITE_FAILED =
    "Glimmy Pot could not save your progress (the disk may be full or the folder read-only). "
    "It keeps trying.";
}  // namespace

std::string Game::save_path() const {
  return save_dir_.empty() ? std::string() : SaveStore(save_dir_, SAVE_FILE).main_path();
}

void Game::_set_save_problem(std::string text) {
  if (text == save_problem_) return;
  save_problem_ = std::move(text);
  if (!save_problem_.empty()) save_problem_changed.emit();
}

bool Game::save_game() {
  if (!saving_enabled_) return false;
  ++save_requests_;
  dirty_ = true;
  // Without a tree no frame ever ends: write at once.
  if (!is_inside_tree()) return flush_save();
  save_pending_ = true;
  return true;
}

void Game::set_save_fs(SaveFs* fs) {
  _drop_save_writer();
  save_fs_ = fs;
}

void Game::set_threaded_saves(bool on) {
  if (on == threaded_saves_) return;
  _drop_save_writer();
  threaded_saves_ = on;
  // The writer's thread starts now, at launch, not inside the first frame that saves.
  if (on && saving_enabled_) _save_writer();
}

void Game::wait_for_saves() {
  if (!save_writer_) return;
  save_writer_->wait();
  _take_save_results();
}

SaveWriter& Game::_save_writer() {
  if (!save_writer_)
    save_writer_ =
        std::make_unique<SaveWriter>(SaveStore(save_dir_, SAVE_FILE, save_fs_), threaded_saves_);
  return *save_writer_;
}

void Game::_drop_save_writer() {
  wait_for_saves();
  save_writer_.reset();
}

void Game::_take_save_results() {
  if (!save_writer_) return;
  for (SaveWriter::Result& r : save_writer_->take_results()) {
    last_write_failed_ = !r.ok;
    if (r.ok) {
      ++saves_written_;
      if (save_problem_ == NOTE_WRITE_FAILED) _set_save_problem({});
      continue;
    }
    std::fprintf(stderr, "glimmy: could not save: %s\n", r.err.c_str());
    // The newest snapshot is not on disk: the state stays dirty and a request stays pending, so
    // end_frame tries again (AUTOSAVE_S later). An older one is superseded by what follows it.
    if (r.seq == save_seq_) {
      dirty_ = true;
      save_pending_ = true;
    }
    _set_save_problem(NOTE_WRITE_FAILED);
  }
}

void Game::_hand_save() {
  tick();  // timers up to now; what they grant rides in this write
  std::string bytes = SaveCodec::encode(state(), eng::clock().unix_seconds());
  last_save_ms_ = eng::clock().msec();
  dirty_ = false;
  save_pending_ = false;
  save_seq_ = _save_writer().hand(std::move(bytes));
  _take_save_results();
}

bool Game::flush_save() {
  if (!saving_enabled_) return false;
  _hand_save();
  wait_for_saves();
  return !last_write_failed_;
}

void Game::end_frame() {
  _take_save_results();
  if (!saving_enabled_ || (!save_pending_ && !dirty_)) return;
  const uint64_t now = eng::clock().msec();
  const bool waited = now - last_save_ms_ >= static_cast<uint64_t>(AUTOSAVE_S * 1000.0);
  // A request is written this frame, unless the last write failed: a full or read-only disk
  // is tried again every AUTOSAVE_S, not sixty times a second. Small gains wait for the autosave.
  if (save_pending_ ? (!last_write_failed_ || waited) : waited) _hand_save();
}

size_t Game::_trim_layout() {
  // Every spot on the floor was bought (the first one is free), so the floor never holds more
  // entries than spots owned. A save with more is hand-made or damaged; the extra entries
  // only place pieces, which stay owned and go back to the shelf.
  const auto cap = static_cast<size_t>(std::clamp<int64_t>(spaces_owned, 1, MAX_SPACES));
  if (layout.size() <= cap) return 0;
  const size_t dropped = layout.size() - cap;
  layout.resize(cap);
  return dropped;
}

LoadOutcome Game::load_game() {
  saving_enabled_ = false;
  save_problem_.clear();
  if (save_dir_.empty()) return load_outcome_ = LoadOutcome::NewGame;
  SaveStore store(save_dir_, SAVE_FILE);
  const auto now = static_cast<long long>(eng::clock().unix_time());

  // 1. Claim the folder. Busy: read what is there, touch nothing, save nothing.
  if (!save_lock_) save_lock_ = std::make_unique<SaveLock>();
  std::string why_lock;
  const SaveLock::Result lock = save_lock_->take(save_dir_, &why_lock);
  if (lock == SaveLock::Result::Failed) {
    std::fprintf(stderr, "glimmy: the save folder cannot be used (%s); not saving\n",
                 why_lock.c_str());
    state() = GameState{};
    _set_save_problem(NOTE_UNREACHABLE);
    return load_outcome_ = LoadOutcome::Unreachable;
  }
  const bool read_only = lock == SaveLock::Result::Busy;
  if (read_only) {
    std::fprintf(stderr, "glimmy: %s; this copy will not save\n", why_lock.c_str());
  } else {
    store.remove_stale_temps();
  }

  // 2. The save itself, then its backup.
  GameState loaded;
  std::string bytes, why;
  FileRead main = read_save(store.main_path(), loaded, bytes, why);
  LoadOutcome outcome = LoadOutcome::Loaded;
  std::string from = store.main_path();
  if (main == FileRead::Unreachable) {
    std::fprintf(stderr,
                 "glimmy: cannot read the save %s (%s); it is left untouched and this "
                 "session will not be saved\n",
                 store.main_path().c_str(), why.c_str());
    state() = GameState{};
    _set_save_problem(NOTE_UNREACHABLE);
    return load_outcome_ = LoadOutcome::Unreachable;
  }
  if (main == FileRead::TooNew) {
    std::fprintf(stderr,
                 "glimmy: the save %s comes from a newer version of the game (%s); it is left "
                 "untouched and this session will not be saved\n",
                 store.main_path().c_str(), why.c_str());
    state() = GameState{};
    _set_save_problem(NOTE_TOO_NEW);
    return load_outcome_ = LoadOutcome::TooNew;
  }
  if (main == FileRead::Damaged) {
    std::string kept = read_only ? std::string() : SaveStore::keep_aside(store.main_path(), now);
    std::fprintf(stderr, "glimmy: the save is damaged (%s); kept as %s\n", why.c_str(),
                 kept.empty() ? "(could not rename)" : kept.c_str());
    if (kept.empty() && !read_only) {
      // It could not be moved: never write over it.
      state() = GameState{};
      _set_save_problem(NOTE_KEEP_FAILED);
      return load_outcome_ = LoadOutcome::FreshAfterDamage;
    }
  }
  if (main != FileRead::Ok) {
    // The save is missing or was damaged: fall back to the backup.
    std::string why_bak;
    bytes.clear();
    FileRead bak = read_save(store.backup_path(), loaded, bytes, why_bak);
    from = store.backup_path();
    if (bak == FileRead::Ok) {
      std::fprintf(stderr, "glimmy: restored the backup save %s\n", from.c_str());
      outcome = LoadOutcome::FromBackup;
    } else if (bak == FileRead::TooNew || bak == FileRead::Unreachable) {
      std::fprintf(stderr, "glimmy: the backup save %s cannot be used (%s); not saving\n",
                   from.c_str(), why_bak.c_str());
      state() = GameState{};
      _set_save_problem(bak == FileRead::TooNew ? NOTE_TOO_NEW : NOTE_UNREACHABLE);
      return load_outcome_ =
                 bak == FileRead::TooNew ? LoadOutcome::TooNew : LoadOutcome::Unreachable;
    } else {
      loaded = GameState{};
      outcome = main == FileRead::Missing && bak == FileRead::Missing
                    ? LoadOutcome::NewGame
                    : LoadOutcome::FreshAfterDamage;
      if (bak == FileRead::Damaged) {
        std::string kept =
            read_only ? std::string() : SaveStore::keep_aside(store.backup_path(), now);
        std::fprintf(stderr, "glimmy: the backup save is damaged too (%s); kept as %s\n",
                     why_bak.c_str(), kept.empty() ? "(could not rename)" : kept.c_str());
        if (kept.empty() && !read_only) {
          state() = GameState{};
          _set_save_problem(NOTE_KEEP_FAILED);
          return load_outcome_ = LoadOutcome::FreshAfterDamage;
        }
      }
      if (outcome == LoadOutcome::FreshAfterDamage) _set_save_problem(NOTE_BOTH_DAMAGED);
    }
  }
  state() = std::move(loaded);

  // 3. What the board cannot hold is left out; the file as it was is kept beside the save.
  if (outcome != LoadOutcome::NewGame && outcome != LoadOutcome::FreshAfterDamage) {
    const size_t before = layout.size();
    if (const size_t dropped = _trim_layout()) {
      std::string kept = read_only ? std::string() : SaveStore::keep_copy(from, bytes, now);
      std::fprintf(stderr,
                   "glimmy: the save places %zu pieces on a floor of %zu spots; the extra %zu "
                   "were left out (the file as it was is kept as %s)\n",
                   before, layout.size(), dropped,
                   kept.empty() ? "(could not copy)" : kept.c_str());
    }
  }

  if (read_only) {
    _set_save_problem(NOTE_BUSY);
    return load_outcome_ = LoadOutcome::Busy;
  }
  saving_enabled_ = true;
  return load_outcome_ = outcome;
}
