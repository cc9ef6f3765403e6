// Audio on the dummy driver: known sounds play on every channel, unknown ones and a closed
// device are refused; resampling keeps lengths right.
#include "engine/Audio.h"

#include <cstdlib>
#include <thread>

#include "GameFixture.h"

TEST(Audio, ResampleChangesLengthByPitch) {
  eng::Pcm p{22050, std::vector<float>(22050, 0.5f)};
  EXPECT_NEAR(static_cast<double>(eng::Audio::resample(p, 44100, 1.0).size()), 44100, 2);
  EXPECT_NEAR(static_cast<double>(eng::Audio::resample(p, 44100, 2.0).size()), 22050, 2);
  EXPECT_TRUE(eng::Audio::resample(p, 44100, 0.0).empty());
  EXPECT_NEAR(eng::Audio::db_to_gain(-6.0), 0.501, 0.01);
}

// On the dummy driver the device opens: a registered sound plays at any pitch and on the music
// and jingle channels, an unknown name is refused, and only one device may be open at a time.
// Once closed, nothing plays.
TEST(Audio, OpenDevicePlaysKnownSoundsOnly) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Audio a;
  a.add_sound("click", eng::Pcm{22050, std::vector<float>(2205, 0.1f)});
  ASSERT_TRUE(a.open());
  EXPECT_GT(a.device_rate(), 0);
  EXPECT_TRUE(a.has_sound("click"));
  for (double pitch : {0.55, 1.0, 1.3, 1.9}) EXPECT_TRUE(a.play("click", -6.0, pitch)) << pitch;
  EXPECT_FALSE(a.play("no-such-cue"));
  EXPECT_TRUE(a.play_music("click", -12.0, true));
  EXPECT_FALSE(a.play_music("no-such-cue"));
  EXPECT_TRUE(a.play_jingle("click", -4.0));
  EXPECT_FALSE(a.play_jingle("no-such-cue"));
  eng::Audio second;
  EXPECT_FALSE(second.open()) << "a second device while one is open";
  a.close();
  EXPECT_FALSE(a.is_open());
  EXPECT_EQ(a.device_rate(), 0);
  EXPECT_FALSE(a.play("click"));
  EXPECT_FALSE(a.play_jingle("click"));
  EXPECT_TRUE(second.open()) << "the device is free again";
}

TEST(Audio, ClosedAudioIsQuiet) {
  eng::Audio a;
  a.add_sound("x", eng::Pcm{22050, std::vector<float>(100, 0.1f)});
  EXPECT_FALSE(a.play("x"));
  EXPECT_FALSE(a.play_music("x"));
}

// Samples handed over shared are read in place, not copied: the mixer holds the maker's own
// buffer, plays it at any pitch, and a replacement lets the old one go.
TEST(Audio, SharedSamplesAreNotCopied) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto pcm = std::make_shared<const eng::Pcm>(eng::Pcm{22050, std::vector<float>(2205, 0.2f)});
  eng::Audio a;
  a.add_sound("tick", pcm);
  EXPECT_EQ(pcm.use_count(), 2);
  ASSERT_TRUE(a.open());
  for (double pitch : {0.7, 1.0, 1.6}) EXPECT_TRUE(a.play("tick", -6.0, pitch)) << pitch;
  EXPECT_EQ(pcm.use_count(), 2);
  a.add_sound("tick", eng::Pcm{22050, std::vector<float>(100, 0.1f)});
  EXPECT_EQ(pcm.use_count(), 1);
  EXPECT_TRUE(a.play("tick"));
  a.add_sound("none", std::shared_ptr<const eng::Pcm>());
  EXPECT_FALSE(a.has_sound("none"));
}

// A sound prepared ahead converts on a worker: it is not ready while closed or unknown, and
// once played (which takes the worker's result) it is ready and plays again at once.
TEST(Audio, PreparedSoundPlaysFromTheWorkersConversion) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Audio a;
  a.add_sound("loop", eng::Pcm{22050, std::vector<float>(22050, 0.1f)});
  a.prepare("loop");
  EXPECT_FALSE(a.ready("loop")) << "closed";
  ASSERT_TRUE(a.open());
  EXPECT_FALSE(a.ready("nope"));
  a.prepare("nope");
  a.prepare("loop");
  EXPECT_TRUE(a.play_music("loop", -12.0, true));
  EXPECT_TRUE(a.ready("loop"));
  EXPECT_TRUE(a.play("loop"));
  a.prepare("loop");  // already converted: nothing to do
  EXPECT_TRUE(a.ready("loop"));
  a.close();
  EXPECT_FALSE(a.ready("loop"));
}

// Sounds prepared at launch reach the device under the intro: the first frame after they are
// made opens it and readies the music, before anything asks for the music.
TEST_F(GameTest, PreparedSoundsOpenTheDeviceAndReadyTheMusicBeforeAnyStart) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::SceneTree tree;
  Game* g = tree.root()->add<Game>(std::string());
  g->prepare_audio();
  // The synthesis runs on its own worker; its outcome, not its timing, is under test.
  while (!g->sounds_ready()) std::this_thread::yield();
  EXPECT_FALSE(g->audio_settled()) << "the device has not opened yet";
  eng::Audio other;
  ASSERT_TRUE(other.open()) << "the device is free before the frame";
  other.close();
  tree.iteration(1.0 / 60.0);
  EXPECT_FALSE(other.open()) << "the game holds the device: it opened without a start";
  // The music converts on the mixer's worker.
  while (!g->audio_settled()) std::this_thread::yield();
}
