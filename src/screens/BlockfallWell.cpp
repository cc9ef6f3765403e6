/*
 * Holds the falling-block rules without drawing: a grid of numbers, one piece with its position,
 * the score and the speed. Every shift, turn or fall is tried with fits first and dropped if it
 * fails. A piece that cannot fall is written into the grid by lock_piece, which clears rows,
 * scores and brings in the next one. If that one does not fit, the stack-out flag stops further
 * play until reset.
 */
#include "screens/BlockfallWell.h"

#include <algorithm>

#include "engine/Random.h"

// Offsets from the pivot, with y growing downwards. None may have a negative y, since pieces enter
// at row 0 and would then never fit.
const std::array<BlockfallWell::PieceDef, 7> BlockfallWell::PIECES = {{
    {{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, eng::Color::rgb8(0xf5, 0xc9, 0x3d)},    // square
    {{{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}}, eng::Color::rgb8(0x6d, 0xb9, 0xe8)},   // four in a row
    {{{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}}, eng::Color::rgb8(0xf0, 0x78, 0x50)},   // hook right
    {{{{-1, 1}, {-1, 0}, {0, 0}, {1, 0}}}, eng::Color::rgb8(0x7e, 0xc9, 0x6b)},  // hook left
    {{{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}}, eng::Color::rgb8(0xc8, 0x8a, 0xe0)},   // zig
    {{{{-1, 1}, {0, 1}, {0, 0}, {1, 0}}}, eng::Color::rgb8(0xf2, 0x6d, 0x8d)},   // zag
    {{{{-1, 0}, {0, 0}, {1, 0}, {0, 1}}}, eng::Color::rgb8(0xdc, 0xd7, 0xef)},   // tee
}};

void BlockfallWell::reset() {
  for (auto& row : board_) row.fill(0);
  has_piece_ = false;
  stacked_out_ = false;
  tick_ = 0;
  speed_ = START_SPEED;
  score_ = 0;
  cleared_ = 0;
}

void BlockfallWell::start() {
  reset();
  spawn();
}

bool BlockfallWell::spawn() {
  return spawn_kind(static_cast<int>(rng_->randi_range(0, static_cast<int>(PIECES.size()) - 1)));
}

bool BlockfallWell::spawn_kind(int kind) {
  kind = std::clamp(kind, 0, static_cast<int>(PIECES.size()) - 1);
  kind_ = kind;
  piece_ = PIECES[kind].cells;
  // With 8 columns the pivot enters at column 4, so the row of four covers columns 3 to 6.
  pos_ = {COLS / 2, 0};
  has_piece_ = true;
  if (!fits(piece_, pos_)) {
    stacked_out_ = true;
    return false;
  }
  return true;
}

// Cells above the top edge are refused too, so a row of four cannot turn while its pivot is still
// in row 0.
bool BlockfallWell::fits(const Shape& shape, Cell at) const {
  for (const Cell& c : shape) {
    int x = at.x + c.x, y = at.y + c.y;
    if (x < 0 || x >= COLS || y < 0 || y >= ROWS) return false;
    if (board_[y][x] != 0) return false;
  }
  return true;
}

bool BlockfallWell::move(int dx) {
  if (!has_piece_ || stacked_out_) return false;
  Cell to{pos_.x + dx, pos_.y};
  if (!fits(piece_, to)) return false;
  pos_ = to;
  return true;
}

bool BlockfallWell::rotate() {
  if (!has_piece_ || stacked_out_) return false;
  Shape turned;
  // A clockwise quarter turn about the pivot: (1, 0) becomes (0, 1). The square turns as well,
  // which moves it one column left.
  for (size_t i = 0; i < piece_.size(); ++i) turned[i] = {-piece_[i].y, piece_[i].x};
  if (!fits(turned, pos_)) return false;
  piece_ = turned;
  return true;
}

void BlockfallWell::hard_drop() {
  if (!has_piece_ || stacked_out_) return;
  while (fits(piece_, {pos_.x, pos_.y + 1})) ++pos_.y;
  lock_piece();
}

void BlockfallWell::step(double dt) {
  if (!has_piece_ || stacked_out_) return;
  tick_ += std::max(dt, 0.0);
  if (tick_ < speed_) return;
  // Starts from zero and drops the surplus, so a long frame still moves the piece one row at most.
  tick_ = 0;
  if (fits(piece_, {pos_.x, pos_.y + 1}))
    ++pos_.y;
  else
    lock_piece();
}

int BlockfallWell::lock_piece() {
  if (!has_piece_ || stacked_out_) return 0;
  for (const Cell& c : piece_) {
    int x = pos_.x + c.x, y = pos_.y + c.y;
    // Stored as kind + 1 because 0 means empty.
    if (x >= 0 && x < COLS && y >= 0 && y < ROWS) board_[y][x] = static_cast<uint8_t>(kind_ + 1);
  }
  has_piece_ = false;
  // From the bottom up; a removed row pulls everything above it down, so the same index is
  // tested again.
  int n = 0;
  for (int r = ROWS - 1; r >= 0;) {
    bool full = std::all_of(board_[r].begin(), board_[r].end(), [](uint8_t v) { return v != 0; });
    if (!full) {
      --r;
      continue;
    }
    for (int k = r; k > 0; --k) board_[k] = board_[k - 1];
    // The empty top row also guarantees that the loop ends, as no index can stay full forever.
    board_[0].fill(0);
    ++n;
  }
  if (n > 0) {
    score_ += LINE_SCORE[std::min<size_t>(static_cast<size_t>(n), LINE_SCORE.size() - 1)];
    // Each cleared row shortens the wait between falls, down to MIN_SPEED.
    speed_ = std::max(MIN_SPEED, speed_ - SPEED_STEP * n);
    cleared_ += n;
  }
  score_ += PIECE_SCORE;
  // Comes last so that the new piece is tested against the board with its full rows already gone.
  spawn();
  return n;
}

int BlockfallWell::at(int col, int row) const {
  if (col < 0 || col >= COLS || row < 0 || row >= ROWS) return 0;
  return board_[row][col];
}

void BlockfallWell::set_cell(int col, int row, int value) {
  if (col < 0 || col >= COLS || row < 0 || row >= ROWS) return;
  board_[row][col] = static_cast<uint8_t>(std::clamp(value, 0, static_cast<int>(PIECES.size())));
}

int BlockfallWell::take_cleared() {
  int n = cleared_;
  cleared_ = 0;
  return n;
}

eng::Color BlockfallWell::color_of(int value) {
  if (value < 1 || value > static_cast<int>(PIECES.size())) return {1, 1, 1, 1};
  return PIECES[static_cast<size_t>(value - 1)].color;
}
