// Audio on the dummy driver: every cue, jingle and the music play without a device or fail
// quietly; resampling keeps lengths right.
#include "engine/Audio.h"

#include "GameFixture.h"

TEST(Audio, ResampleChangesLengthByPitch) {
  eng::Pcm p{22050, std::vector<float>(22050, 0.5f)};
  EXPECT_NEAR(static_cast<double>(eng::Audio::resample(p, 44100, 1.0).size()), 44100, 2);
  EXPECT_NEAR(static_cast<double>(eng::Audio::resample(p, 44100, 2.0).size()), 22050, 2);
  EXPECT_TRUE(eng::Audio::resample(p, 44100, 0.0).empty());
  EXPECT_NEAR(eng::Audio::db_to_gain(-6.0), 0.501, 0.01);
}

TEST(Audio, EveryCuePlaysOrIsSilent) {
  Game g;
  for (const char* cue : {"click", "pop", "boing", "sogood", "tasty", "levelup", "coin", "chime",
                          "charge", "epic", "legendary", "no-such-cue"})
    g.sfx(cue, -6.0, 1.3);
  g.sfx("click", -9.0, 0.55);
  g.sfx("click", -9.0, 1.9);
  g.start_audio();
  g.start_audio();
  g.card_music("SS");
  g.card_music("??");
  g.card_music_for("sushio");
}

TEST(Audio, ClosedAudioIsQuiet) {
  eng::Audio a;
  a.add_sound("x", eng::Pcm{22050, std::vector<float>(100, 0.1f)});
  EXPECT_FALSE(a.play("x"));
  EXPECT_FALSE(a.play_music("x"));
}
