/*
 * Writes small tunes and effects, bakes them and measures the decoded samples: length, loudness
 * and pitch. The sources must be written before Bake(), and only then can Open find the .ogg
 * files.
 */
#include "bakery.h"
#include "platform/audio/vorbis_reader.h"

namespace {

using Samples = std::vector<std::int16_t>;

class BakedSound : public Bakery {
 protected:
  VorbisReader Open(const std::string& name) { return VorbisReader(folder / "content" / (name + ".ogg")); }
  Samples SamplesOf(const std::string& name) { return Open(name).Read(60, false); }
};

// Mean power against full 16-bit scale: a steady 32768 gives 0, and 16384 about -6. No samples at
// all would give NaN, and pure silence minus infinity.
double Decibels(std::span<const std::int16_t> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

// Counts one per wave, so over one second of a plain tone the result is its pitch in hertz.
int RisingCrossings(const Samples& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
  return count;
}

TEST_F(BakedSound, ATuneLoopsOnTheBarWithItsRingFoldedOverAndAStingRingsOut) {
  // Rests at both ends, and a change of tempo: one bar of two seconds and two of one.
  const std::string tune = "M:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz2 CE|[Q:1/4=240] GEGE|CEc z|\n";
  Write("music/loop.abc", "X:1\n" + tune);
  Write("music/sting.abc", "X:1\nR:sting\n" + tune);
  ASSERT_TRUE(Bake());

  EXPECT_NEAR(Open("music/loop").Seconds(), 4, 1e-3);
  // The tune opens with two beats of rest, one second long, so sound this early can only be the
  // ring of the ending folded back to the start. The sting has no such fold and must begin in
  // silence.
  EXPECT_GT(Decibels(Open("music/loop").Read(0.2f, false)), -40);
  EXPECT_GT(Open("music/sting").Seconds(), 4.5);
  EXPECT_LT(Decibels(Open("music/sting").Read(0.2f, false)), -70);
}

TEST_F(BakedSound, EffectsAreInTuneAndEquallyLoud) {
  Write("sounds/test.sounds", R"(
    [tone] variants=2 rise=12  # An octave apart.
    sine pitch=A4 seconds=1 hold=1 gain=20
    [soft] level=-6
    sine pitch=A4 seconds=1 hold=1 gain=-30
    [block]
    drums pitch=m76
  )");
  ASSERT_TRUE(Bake());

  EXPECT_NEAR(RisingCrossings(SamplesOf("sounds/tone_1")), 440, 10);
  // Variant 2 lies a rise of 12 semitones above the first, which doubles 440 to 880.
  EXPECT_NEAR(RisingCrossings(SamplesOf("sounds/tone_2")), 880, 20);
  // The gains are 50 apart, yet only the level of -6 may remain as a difference.
  EXPECT_NEAR(Decibels(SamplesOf("sounds/tone_1")) - Decibels(SamplesOf("sounds/soft")), 6, 0.3);
  EXPECT_GT(Decibels(Open("sounds/block").Read(0.05f, false)), -25) << "It should sound at once";
}

}  // namespace
