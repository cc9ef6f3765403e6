// A thin wrapper over SDL_mixer: sounds registered as mono PCM (made by code, not files),
// played with a volume in decibels and a pitch factor (by resampling), and one looping music
// channel plus one jingle channel. Without an audio device every call is a quiet no-op. The
// device is asked for one channel (the sounds are mono, so the converted copies are half the
// size); a device that insists on stereo gets each sample on both channels.
#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// Mono samples in [-1, 1] at `rate` samples per second.
struct Pcm {
  int rate = 44100;
  std::vector<float> samples;
};

class Audio {
 public:
  /// Channels kept apart from the sound effects.
  static constexpr int MUSIC_CHANNEL = 0;
  static constexpr int JINGLE_CHANNEL = 1;
  /// Mixing channels for sound effects (beyond the two reserved ones).
  static constexpr int SFX_CHANNELS = 22;

  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Opens the audio device (starting SDL's audio subsystem when needed). Answers false and
  /// leaves audio off when there is no device; only one Audio may be open at a time.
  bool open();
  /// Stops every channel, frees the converted sounds and closes the device.
  void close();
  bool is_open() const { return open_; }

  /// Registers (or replaces) a sound by name; allowed before open().
  void add_sound(const std::string& name, Pcm pcm);
  /// The same for samples shared with their maker, which are not copied (they are only read).
  void add_sound(const std::string& name, std::shared_ptr<const Pcm> pcm);
  bool has_sound(const std::string& name) const { return sounds_.count(name) != 0; }
  /// Plays a sound on a free effect channel: volume_db 0 is full volume, pitch 1 as made
  /// (2 = an octave up and half as long). False when closed, unknown or no channel is free.
  bool play(const std::string& name, double volume_db = 0.0, double pitch = 1.0);
  /// Plays a sound on the music channel, looping for ever when `loop`; replaces the music.
  bool play_music(const std::string& name, double volume_db = 0.0, bool loop = true);
  /// Plays a sound once on the jingle channel, cutting the previous jingle.
  bool play_jingle(const std::string& name, double volume_db = 0.0);
  void stop_music();
  /// Starts converting a sound for the device on a worker thread (once; a no-op while closed or
  /// for an unknown name), so that its first play does not spend a frame on it.
  void prepare(const std::string& name);
  /// True when the sound plays without converting on the caller's thread: converted, or its
  /// worker has finished. False while closed or for an unknown name.
  bool ready(const std::string& name);
  /// The device's sample rate (0 while closed).
  int device_rate() const { return rate_; }

  /// Resamples mono PCM to `out_rate` with a pitch factor (linear interpolation).
  static std::vector<float> resample(const Pcm& in, int out_rate, double pitch);
  /// Decibels to a linear gain (0 dB = 1).
  static double db_to_gain(double db);

 private:
  struct Converted;
  Converted* _converted(const std::string& name, int pitch_step);
  bool _play_on(int channel, const std::string& name, double volume_db, int loops, int pitch_step);

  bool open_ = false;
  bool started_subsystem_ = false;
  int rate_ = 0;
  int channels_ = 2;
  std::map<std::string, std::shared_ptr<const Pcm>> sounds_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Converted>> converted_;
  // Conversions running on workers (pitch 1 only), taken over by _converted when done.
  std::map<std::string, std::future<std::vector<int16_t>>> preparing_;
};

}  // namespace eng
