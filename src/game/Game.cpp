// Game's life cycle: construction and load, the process-wide accessor, the per-frame tick, the
// frame's-end save, and saving at once on quit, on close and when the app goes to the background.
#include "game/Game.h"

#include <algorithm>
#include <cstdio>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "game/SaveLock.h"
#include "game/SaveWriter.h"

Game::Game(std::string save_dir) : eng::Node("Game"), save_dir_(std::move(save_dir)) {
  last_tick_ms_ = eng::clock().msec();
  last_save_ms_ = last_tick_ms_;
  load_game();
  _gear_normalise();  // gear slots and the forge obey their rules whatever the save held
  if (friend_code.empty()) _on_first_start();
  _catch_up_offline();
}

Game::~Game() {
  if (audio_) audio_->close();
}

int64_t Game::_cap(int64_t v) {
  return std::clamp<int64_t>(v, 0, CURRENCY_CAP);
}

void Game::_on_first_start() {
  static const char ALPHABET[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code = "GLIM-";
  for (int i = 0; i < 8; ++i) {
    if (i == 4) code += '-';
    code += ALPHABET[eng::global_rng().randi_range(0, sizeof(ALPHABET) - 2)];
  }
  friend_code = code;
  mark_dirty();
}

void Game::_enter_tree() {
  set_process(true);
  eng::SceneTree* t = tree();
  // Each of these may be the last moment the app runs: write what we have, now.
  t->about_to_quit.connect([this] { flush_save(); }, this);
  t->close_requested.connect([this] { flush_save(); }, this);
  t->focus_lost.connect([this] { flush_save(); }, this);
  // The frame's last step before drawing writes the saves its operations asked for, once.
  t->pre_draw.connect([this] { end_frame(); }, this);
}

void Game::_exit_tree() {
  if (dirty_ || save_pending_) flush_save();
}

void Game::_process(double /*delta*/) {
  tick();
}
