// The save format: the whole GameState as versioned JSON. Decoding never throws and never
// trusts the file: unknown keys are ignored, missing keys keep their defaults, every number is
// clamped into its range, and a value of the wrong type (or a file that is not our JSON at all)
// makes the whole file count as damaged.
//
// Layout: {"game": "glimmy-pot", "version": N, "saved_at": unix seconds, "state": {...}} where
// "state" holds one key per GameState field, named as the field.
#pragma once
#include <string>
#include <string_view>

#include "game/GameState.h"

/// What decoding a save found.
enum class DecodeResult {
  Ok,       ///< read; `out` holds the state
  Damaged,  ///< not a readable save of ours (empty, truncated, garbage, wrong types ...)
  TooNew,   ///< written by a newer version of the game; refused
};

class SaveCodec {
 public:
  /// The version this game writes and the newest it reads.
  static constexpr int VERSION = 1;
  /// Largest save file read (bytes); anything bigger counts as damaged.
  static constexpr size_t MAX_BYTES = 32u << 20;
  /// Most entries of any one list or table in a save.
  static constexpr size_t MAX_ENTRIES = 20000;

  /// The state as JSON text (UTF-8), stamped with `saved_at` (Unix seconds).
  static std::string encode(const GameState& s, double saved_at);
  /// Reads a save. On Ok `out` is the state (defaults for missing keys, values clamped); on any
  /// other result `out` is left unchanged. `why` (optional) gets a one-line reason.
  static DecodeResult decode(std::string_view bytes, GameState& out, std::string* why = nullptr);
};
