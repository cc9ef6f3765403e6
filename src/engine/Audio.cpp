/*
 * Plays named PCM sounds through SDL_mixer, converting each to the device's rate and channel count
 * before it can sound. Added samples stay as given in sounds_; playing one goes through _play_on,
 * which gets a chunk from _converted, cached per name and pitch step. A prepared sound is
 * converted on a worker thread and collected by its first play at normal pitch. Nothing plays or
 * prepares until open succeeds, and close drops the converted copies but keeps the sounds.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace eng {

namespace {
// Set while one Audio holds the mixer device, so a second instance fails to open.
bool g_any_open = false;
// Pitch factors are rounded to steps of 1/48 octave (a quarter tone), so each sound keeps at
// most a few dozen converted copies.
constexpr double STEPS_PER_OCTAVE = 48.0;
int pitch_to_step(double pitch) {
  if (!(pitch > 0) || !std::isfinite(pitch)) pitch = 1.0;
  pitch = std::clamp(pitch, 0.25, 4.0);
  return static_cast<int>(std::lround(std::log2(pitch) * STEPS_PER_OCTAVE));
}
double step_to_pitch(int step) {
  return std::exp2(step / STEPS_PER_OCTAVE);
}
// Device samples of mono `in`: resampled to `rate` with `pitch`, quantised, on every channel.
std::vector<int16_t> to_device(const Pcm& in, int rate, int channels, double pitch) {
  std::vector<float> mono = Audio::resample(in, rate, pitch);
  std::vector<int16_t> out(mono.size() * static_cast<size_t>(channels));
  for (size_t i = 0; i < mono.size(); ++i) {
    // Clamping first keeps the scaled value within int16_t: 0.5 becomes 16384, and 1.7 becomes
    // 32767.
    float v = std::clamp(mono[i], -1.0f, 1.0f);
    auto q = static_cast<int16_t>(std::lround(v * 32767.0f));
    for (int c = 0; c < channels; ++c) out[i * channels + c] = q;
  }
  return out;
}
}  // namespace

// The chunk points into pcm without copying it, so pcm must stay unchanged while the chunk exists.
// The destructor frees the chunk before the vector goes.
struct Audio::Converted {
  std::vector<int16_t> pcm;
  Mix_Chunk* chunk = nullptr;
  ~Converted() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

Audio::Audio() = default;

Audio::~Audio() {
  close();
}

bool Audio::open() {
  if (open_) return true;
  if (g_any_open) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    started_subsystem_ = true;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
    if (started_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_subsystem_ = false;
    return false;
  }
  // The device may differ from what was requested, so its real rate and channel count are read
  // back for the conversions.
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
    Mix_CloseAudio();
    if (started_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_subsystem_ = false;
    return false;
  }
  rate_ = freq;
  channels_ = channels;
  Mix_AllocateChannels(2 + SFX_CHANNELS);
  Mix_ReserveChannels(2);
  open_ = true;
  g_any_open = true;
  return true;
}

void Audio::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Chunks are freed while the mixer is still open, after every channel has been halted.
  converted_.clear();
  preparing_.clear();  // waits for a worker still converting
  Mix_CloseAudio();
  if (started_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  started_subsystem_ = false;
  open_ = false;
  g_any_open = false;
  rate_ = 0;
}

void Audio::add_sound(const std::string& name, Pcm pcm) {
  add_sound(name, std::make_shared<const Pcm>(std::move(pcm)));
}

// Replaces any sound of that name, at every pitch step; a null pointer leaves the old one in
// place.
void Audio::add_sound(const std::string& name, std::shared_ptr<const Pcm> pcm) {
  if (!pcm) return;
  if (open_) {
    // Drop converted copies of the old sound (halting channels that might still play them).
    for (auto it = converted_.begin(); it != converted_.end();) {
      if (it->first.first == name) {
        for (int c = 0; c < 2 + SFX_CHANNELS; ++c)
          if (Mix_GetChunk(c) == it->second->chunk) Mix_HaltChannel(c);
        it = converted_.erase(it);
      } else {
        ++it;
      }
    }
  }
  preparing_.erase(name);  // it converts the old samples
  sounds_[name] = std::move(pcm);
}

double Audio::db_to_gain(double db) {
  // Positive infinity gives full gain; negative infinity and NaN give silence.
  if (!std::isfinite(db)) return db > 0 ? 1.0 : 0.0;
  return std::pow(10.0, std::min(db, 12.0) / 20.0);
}

// Linear interpolation. Going from 22050 to 44100 Hz at pitch 1 the step is 0.5, so 100 samples
// give floor(99 / 0.5) + 1 = 199, the last landing exactly on input sample 99.
std::vector<float> Audio::resample(const Pcm& in, int out_rate, double pitch) {
  std::vector<float> out;
  if (in.samples.empty() || in.rate <= 0 || out_rate <= 0 || !(pitch > 0)) return out;
  double step = static_cast<double>(in.rate) * pitch / out_rate;  // input samples per output
  size_t n = static_cast<size_t>(std::floor((in.samples.size() - 1) / step)) + 1;
  out.resize(n);
  for (size_t i = 0; i < n; ++i) {
    double pos = i * step;
    size_t a = static_cast<size_t>(pos);
    size_t b = std::min(a + 1, in.samples.size() - 1);
    double t = pos - a;
    out[i] = static_cast<float>(in.samples[a] * (1 - t) + in.samples[b] * t);
  }
  return out;
}

Audio::Converted* Audio::_converted(const std::string& name, int pitch_step) {
  auto key = std::make_pair(name, pitch_step);
  auto it = converted_.find(key);
  if (it != converted_.end()) return it->second.get();
  auto s = sounds_.find(name);
  if (s == sounds_.end()) return nullptr;
  auto conv = std::make_unique<Converted>();
  // Workers convert at normal pitch only, so other steps are converted here, on the calling
  // thread.
  auto job = pitch_step == 0 ? preparing_.find(name) : preparing_.end();
  if (job != preparing_.end()) {
    conv->pcm = job->second.get();  // waits only when played before its worker is done
    preparing_.erase(job);
  } else {
    conv->pcm = to_device(*s->second, rate_, channels_, step_to_pitch(pitch_step));
  }
  if (conv->pcm.empty()) return nullptr;
  conv->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(conv->pcm.data()),
                                  static_cast<Uint32>(conv->pcm.size() * sizeof(int16_t)));
  if (!conv->chunk) return nullptr;
  Converted* raw = conv.get();
  converted_.emplace(key, std::move(conv));
  return raw;
}

bool Audio::_play_on(int channel, const std::string& name, double volume_db, int loops,
                     int pitch_step) {
  if (!open_) return false;
  Converted* c = _converted(name, pitch_step);
  if (!c) return false;
  if (channel < 0) {
    // Pick a free effect channel ourselves so its volume is set before the sound starts.
    for (int ch = 2; ch < 2 + SFX_CHANNELS && channel < 0; ++ch)
      if (!Mix_Playing(ch)) channel = ch;
    if (channel < 0) return false;
  }
  // -6 dB is a gain of about 0.501, hence volume 64 of 128; gains above 1 are cut to the maximum.
  int vol = static_cast<int>(std::lround(db_to_gain(volume_db) * MIX_MAX_VOLUME));
  Mix_Volume(channel, std::clamp(vol, 0, MIX_MAX_VOLUME));
  return Mix_PlayChannel(channel, c->chunk, loops) >= 0;
}

bool Audio::play(const std::string& name, double volume_db, double pitch) {
  return _play_on(-1, name, volume_db, 0, pitch_to_step(pitch));
}

bool Audio::play_music(const std::string& name, double volume_db, bool loop) {
  if (!open_) return false;
  // The channel is halted before the lookup, so an unknown name still stops the current music.
  Mix_HaltChannel(MUSIC_CHANNEL);
  return _play_on(MUSIC_CHANNEL, name, volume_db, loop ? -1 : 0, 0);
}

bool Audio::play_jingle(const std::string& name, double volume_db) {
  if (!open_) return false;
  Mix_HaltChannel(JINGLE_CHANNEL);
  return _play_on(JINGLE_CHANNEL, name, volume_db, 0, 0);
}

void Audio::stop_music() {
  if (open_) Mix_HaltChannel(MUSIC_CHANNEL);
}

void Audio::prepare(const std::string& name) {
  if (!open_ || preparing_.count(name) || converted_.count({name, 0})) return;
  auto s = sounds_.find(name);
  if (s == sounds_.end()) return;
  // The worker gets its own share of the samples and copies of the format, so it touches no
  // members.
  preparing_.emplace(
      name, std::async(std::launch::async, [pcm = s->second, rate = rate_, channels = channels_] {
        return to_device(*pcm, rate, channels, 1.0);
      }));
}

// False for a sound never prepared or played at normal pitch, though play would still convert it
// on demand.
bool Audio::ready(const std::string& name) {
  if (!open_ || !sounds_.count(name)) return false;
  if (converted_.count({name, 0})) return true;
  auto job = preparing_.find(name);
  return job != preparing_.end() &&
         job->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace eng
