// Tile-Fight's board: 8 x 9 tiles owned by the player (0), three rivals (1..3) or nobody (-1),
// the captures under way, the rivals' countdowns and the materials mined in this match. Pure
// rules with an injected generator: the screen paints them and feeds it frame times and taps.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Random.h"

class TileFightBoard {
 public:
  static constexpr int COLS = 8, ROWS = 9, TILES = COLS * ROWS;
  static constexpr int PLAYER = 0, SIDES = 4, NEUTRAL = -1;
  static constexpr double CAP_NEUTRAL = 30.0, CAP_ENEMY = 60.0;
  static constexpr double MINE_RATE = 0.1;              ///< materials per player tile per second
  static constexpr double AI_MIN = 6.0, AI_MAX = 12.0;  ///< seconds between a rival's moves
  static constexpr int START[SIDES] = {0, 7, 64, 71};   ///< each side's corner

  struct Capture {
    int who = 0;
    double t = 0;     ///< seconds done
    double need = 0;  ///< 30 or 60
  };
  /// What one frame did: the tiles that changed hands, the captures that began.
  struct Step {
    std::vector<int> taken;    ///< tiles whose capture completed this frame
    int player_taken = 0;      ///< of those, taken by the player
    std::vector<int> started;  ///< tiles a rival began to capture
  };

  explicit TileFightBoard(eng::Rng& rng) : rng_(&rng) { fresh(); }

  /// All tiles neutral but the four corners, no captures, nothing mined, countdowns at 0.
  void fresh();
  /// Every tile neutral (the board between matches), no captures, nothing mined.
  void blank();
  /// Takes a saved board when it is 72 owner numbers of -1..3 (else lays a fresh one) and the
  /// saved materials either way. Answers whether the saved board was taken.
  bool load(const std::vector<int64_t>& owners, double acc);
  /// The player's tap: starts a capture of tile i when it is not the player's, touches the
  /// player's land and is not already being captured by the player. A rival's capture of it is
  /// replaced. True when a capture started.
  bool tap(int i);
  /// Rival r (1..3) starts a capture of a random tile it can reach that nobody is capturing.
  /// Answers the tile, or -1 when it has none.
  int rival_move(int r);
  /// One frame of the match: captures advance, rivals act, the player's land mines.
  Step advance(double dt);

  int owner(int i) const { return owners_[static_cast<size_t>(i)]; }
  const std::vector<int64_t>& owners() const { return owners_; }
  const std::map<int, Capture>& captures() const { return captures_; }
  int count(int side) const;
  double acc() const { return acc_; }
  double countdown(int r) const { return ai_cd_[static_cast<size_t>(r)]; }
  /// True when a neighbour (above, below, left, right; rows do not wrap) of tile i is side's.
  bool touches(int i, int side) const;
  /// Forgets the captures and countdowns of a visit (a return starts them again).
  void reset_visit();

 private:
  void start_capture(int i, int who);

  eng::Rng* rng_;
  std::vector<int64_t> owners_;
  std::map<int, Capture> captures_;
  double ai_cd_[SIDES] = {0, 0, 0, 0};
  double acc_ = 0;
};
