// Audio: the game's sound cues, card jingles and music loop, all synthesised at start-up (no
// sound files), played through the engine's mixer wrapper. Without an audio device (or on the
// dummy driver of headless runs) nothing fails: the calls are silent.
//
// Synthesis takes about a tenth of a second of CPU, too long for any one frame, so it runs once
// per process on a worker thread (prepare_audio starts it as the intro begins). Until it is done
// the cues are silent and a music start waits; each frame's tick hands the finished set to the
// mixer, and starts the music once the mixer has converted it for the device (on a worker too). The
// set is plain data made from constant tables, so the thread shares nothing else. After
// prepare_audio the device opens and the music's conversion starts as soon as the set is made,
// under the intro, so that the reveal's frames (and the Dinner's first build, which waits for
// audio_settled) never share the processor with that worker.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/Audio.h"
#include "game/Game.h"

namespace {

constexpr int RATE = 22050;
constexpr double TAU = 2.0 * std::numbers::pi;

using Buf = std::vector<float>;

Buf silence(double secs) {
  return Buf(static_cast<size_t>(std::max(0.0, secs) * RATE), 0.0f);
}

// Adds a tone starting at `t0` seconds: frequency sweeping f0 -> f1, partials with the given
// weights, a short attack and an exponential decay.
void tone(Buf& b, double t0, double len, double f0, double f1, double amp, double decay,
          std::initializer_list<double> partials = {1.0}, double attack = 0.004,
          double vibrato = 0.0) {
  size_t start = static_cast<size_t>(t0 * RATE);
  size_t n = static_cast<size_t>(len * RATE);
  if (b.size() < start + n) b.resize(start + n, 0.0f);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / RATE;
    double u = t / len;
    double f = f0 + (f1 - f0) * u;
    if (vibrato > 0) f *= 1.0 + vibrato * std::sin(TAU * 7.0 * t);
    phase += TAU * f / RATE;
    double env = std::min(1.0, t / attack) * std::exp(-decay * t);
    env *= std::min(1.0, (len - t) / 0.006);  // no click at the end
    double s = 0;
    int k = 1;
    for (double w : partials) s += w * std::sin(phase * k++);
    b[start + i] += static_cast<float>(amp * env * s);
  }
}

// Keeps peaks soft and under `peak`.
void finish(Buf& b, double peak = 0.55) {
  float m = 0;
  for (float v : b) m = std::max(m, std::abs(v));
  double g = m > 0 ? peak / m : 1.0;
  for (float& v : b) v = static_cast<float>(std::tanh(v * g * 1.2) / std::tanh(1.2));
}

double note(int semis_from_a4) {
  return 440.0 * std::pow(2.0, semis_from_a4 / 12.0);
}

std::shared_ptr<const eng::Pcm> pcm(Buf b, double peak = 0.55) {
  finish(b, peak);
  return std::make_shared<const eng::Pcm>(eng::Pcm{RATE, std::move(b)});
}

Buf make_click() {
  Buf b = silence(0.05);
  tone(b, 0, 0.045, 2200, 1700, 0.6, 90, {1.0, 0.2});
  return b;
}
Buf make_pop() {
  Buf b = silence(0.1);
  tone(b, 0, 0.09, 520, 1250, 0.7, 35, {1.0, 0.15});
  return b;
}
Buf make_boing() {
  Buf b = silence(0.32);
  tone(b, 0, 0.3, 190, 420, 0.7, 9, {1.0, 0.3, 0.1}, 0.004, 0.06);
  return b;
}
Buf make_sogood() {
  Buf b = silence(0.6);
  const int seq[] = {3, 7, 10, 15};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i)
    tone(b, i * 0.07, 0.35, note(seq[i]), note(seq[i]), 0.45, 9, {1.0, 0.35, 0.12});
  return b;
}
Buf make_tasty() {
  Buf b = silence(0.3);
  tone(b, 0, 0.14, note(7), note(7), 0.5, 14, {1.0, 0.3});
  tone(b, 0.08, 0.2, note(12), note(12), 0.5, 12, {1.0, 0.3});
  return b;
}
Buf make_levelup() {
  Buf b = silence(1.1);
  const int seq[] = {3, 7, 10, 15, 19, 22, 27};
  for (int i = 0; i < 7; ++i)
    tone(b, i * 0.075, 0.5, note(seq[i]), note(seq[i]), 0.4, 6, {1.0, 0.4, 0.15});
  tone(b, 0.55, 0.5, note(27), note(27), 0.25, 5, {1.0, 0.0, 0.3});
  tone(b, 0.55, 0.5, note(22), note(22), 0.2, 5, {1.0, 0.2});
  return b;
}
Buf make_coin() {
  Buf b = silence(0.32);
  tone(b, 0, 0.07, note(14), note(14), 0.45, 10, {1.0, 0.0, 0.25});    // B5
  tone(b, 0.06, 0.25, note(19), note(19), 0.45, 9, {1.0, 0.0, 0.25});  // E6
  return b;
}
Buf make_chime() {
  Buf b = silence(0.9);
  double f = note(19);
  tone(b, 0, 0.85, f, f, 0.5, 4.5, {1.0});
  tone(b, 0, 0.6, f * 2.76, f * 2.76, 0.18, 7);
  tone(b, 0, 0.4, f * 5.4, f * 5.4, 0.08, 10);
  return b;
}
Buf make_charge() {
  Buf b = silence(0.6);
  tone(b, 0, 0.55, 280, 1150, 0.55, 1.5, {1.0, 0.25}, 0.02, 0.04);
  return b;
}
Buf make_epic() {
  Buf b = silence(1.2);
  for (int s : {3, 7, 10, 15}) tone(b, 0, 1.1, note(s), note(s), 0.22, 2.6, {1.0, 0.3}, 0.08);
  for (int i = 0; i < 6; ++i)
    tone(b, 0.1 + i * 0.09, 0.3, note(22 + i * 2), note(22 + i * 2), 0.12, 10);
  return b;
}
Buf make_legendary() {
  Buf b = silence(1.6);
  const int seq[] = {-2, 3, 7, 10};  // G4 C5 E5 G5
  for (int i = 0; i < 4; ++i)
    tone(b, i * 0.12, 0.5, note(seq[i]), note(seq[i]), 0.35, 4, {1.0, 0.5, 0.33, 0.2}, 0.01);
  for (int s : {3, 7, 10, 15})
    tone(b, 0.5, 1.05, note(s), note(s), 0.2, 2.2, {1.0, 0.45, 0.25}, 0.02, 0.01);
  for (int i = 0; i < 8; ++i)
    tone(b, 0.55 + i * 0.08, 0.25, note(27 + (i % 4) * 3), note(27 + (i % 4) * 3), 0.07, 12);
  return b;
}

// A rarity jingle: a major-pentatonic run, longer and higher for rarer cards, ending on a chord.
Buf make_jingle(int rank) {
  const int penta[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  int steps = 3 + rank;
  double dt = 0.085 - 0.004 * rank;
  Buf b = silence(steps * dt + 0.9);
  for (int i = 0; i < steps; ++i) {
    int s = 3 + penta[i];
    tone(b, i * dt, 0.3, note(s), note(s), 0.35, 8, {1.0, 0.35, 0.1});
  }
  double end = steps * dt;
  int top = 3 + penta[steps - 1];
  for (int s : {top, top - 5, top - 8})
    tone(b, end, 0.75, note(s), note(s), 0.22, 3.5, {1.0, 0.3, 0.1});
  return b;
}

// The music loop: C - Am - F - G, plucked eighth-note arpeggios over a soft bass, 8.7 s.
Buf make_music() {
  const double beat = 60.0 / 110.0;
  const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};
  const int bass[4] = {-21, -24, -28, -26};
  Buf b = silence(16 * beat);
  for (int c = 0; c < 4; ++c) {
    double t0 = c * 4 * beat;
    for (int k = 0; k < 2; ++k)
      tone(b, t0 + k * 2 * beat, 2 * beat, note(bass[c]), note(bass[c]), 0.32, 1.4, {1.0, 0.3, 0.1},
           0.01);
    const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
      int s = chords[c][pattern[i]] + (i >= 4 ? 12 : 0);
      tone(b, t0 + i * beat / 2, beat * 0.9, note(s), note(s), 0.16, 5, {1.0, 0.25, 0.08});
    }
  }
  // Wrap the tail of the last notes onto the start, so the loop has no seam.
  size_t loop = static_cast<size_t>(16 * beat * RATE);
  for (size_t i = loop; i < b.size(); ++i) b[i - loop] += b[i];
  b.resize(loop);
  return b;
}

// Every sound by name; the mixer shares the samples instead of copying them.
using SoundSet = std::vector<std::pair<std::string, std::shared_ptr<const eng::Pcm>>>;

SoundSet synth_all() {
  SoundSet out;
  out.emplace_back("click", pcm(make_click(), 0.45));
  out.emplace_back("pop", pcm(make_pop()));
  out.emplace_back("boing", pcm(make_boing()));
  out.emplace_back("sogood", pcm(make_sogood()));
  out.emplace_back("tasty", pcm(make_tasty()));
  out.emplace_back("levelup", pcm(make_levelup()));
  out.emplace_back("coin", pcm(make_coin()));
  out.emplace_back("chime", pcm(make_chime()));
  out.emplace_back("charge", pcm(make_charge()));
  out.emplace_back("epic", pcm(make_epic()));
  out.emplace_back("legendary", pcm(make_legendary()));
  for (const auto& row : Game::RARITIES)
    out.emplace_back("jingle_" + row.id, pcm(make_jingle(row.rec.rank)));
  out.emplace_back("music", pcm(make_music(), 0.5));
  return out;
}

// The process's one synthesis job, started by the first call.
const std::shared_future<std::shared_ptr<const SoundSet>>& sound_job() {
  static const std::shared_future<std::shared_ptr<const SoundSet>> job =
      std::async(std::launch::async, [] {
        return std::make_shared<const SoundSet>(synth_all());
      }).share();
  return job;
}
}  // namespace

void Game::prepare_audio() {
  sound_job();
  audio_early_ = true;  // tick opens the device once the job is done
}

bool Game::sounds_ready() const {
  return sound_job().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Game::audio_settled() {
  if (!sounds_ready()) return false;
  if (!audio_tried_) return !audio_early_;  // the device is still to open
  return !audio_ || !audio_->is_open() || audio_->ready("music");
}

bool Game::_ensure_audio() {
  if (!audio_tried_) {
    audio_tried_ = true;
    audio_ = std::make_unique<eng::Audio>();
    if (!audio_->open()) return false;  // no device: stay silent
    prepare_audio();
  }
  if (!audio_ || !audio_->is_open()) return false;
  _pump_sounds();
  return sounds_added_;
}

void Game::_pump_sounds() {
  if (!audio_ || !audio_->is_open()) return;
  if (!sounds_added_) {
    if (!sounds_ready()) return;
    for (const auto& [name, data] : *sound_job().get()) audio_->add_sound(name, data);
    sounds_added_ = true;
    // The loop is long: it is made ready for the device on a worker, and starts once it is.
    audio_->prepare("music");
  }
  if (music_started_ && !music_playing_ && audio_->ready("music")) {
    music_playing_ = true;
    audio_->play_music("music", -12.0, true);
  }
}

void Game::sfx(const std::string& name, double volume_db, double pitch) {
  if (!_ensure_audio()) return;
  audio_->play(name, volume_db, pitch);
}

void Game::start_audio() {
  if (music_started_) return;
  music_started_ = true;
  _ensure_audio();  // plays it when ready, or a later frame's tick does
}

void Game::card_music(const std::string& rarity) {
  if (!_ensure_audio()) return;
  std::string r = RARITIES.has(rarity) ? rarity : "E";
  audio_->play_jingle("jingle_" + r, -4.0);
}

void Game::card_music_for(const std::string& id) {
  card_music(item_info(id).rarity);
}
