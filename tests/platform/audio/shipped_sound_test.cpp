// Every sound the game ships is heard, none clips, and every tune loops without a gap.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include <gtest/gtest.h>

#include "platform/audio/vorbis_reader.h"
#include "platform/device/content_folder.h"

namespace {

using Samples = std::vector<std::int16_t>;

// The largest magnitude of a 16-bit sample, which therefore stands at 0 dB.
constexpr double kFullScale = 32768;

// Mean power against full scale. The floor of 1 on the energy keeps the logarithm finite for pure
// silence: 4410 zero samples give about -127 dB. The span must not be empty.
double Decibels(std::span<const std::int16_t> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 *
         std::log10(std::max(energy, 1.0) / static_cast<double>(samples.size()) / (kFullScale * kFullScale));
}

// The loudness of its loudest moment, a twentieth of a second long.
double LoudestMoment(const Samples& samples, std::size_t window) {
  double loudest = -200;
  // Windows overlap by half, so that a short burst on the border of two is not split in both. The
  // window must be at least 2 samples, or the start would not advance.
  for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
    loudest = std::max(loudest, Decibels(std::span(samples).subspan(start, window)));
  }
  return loudest;
}

double PeakDecibels(const Samples& samples) {
  // Starting at 1 gives silence about -90 dB instead of the logarithm of zero. Taking samples as
  // int lets the magnitude of -32768 fit.
  int peak = 1;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(peak / kFullScale);
}

struct Heard {
  std::string name;
  Samples samples;
  // Counts the samples of each channel together: 44100 Hz in stereo gives 88200 / 20 = 4410.
  std::size_t twentieth;
};

std::vector<Heard> Shipped(const char* folder) {
  std::vector<Heard> all;
  for (const auto& name : ContentFolder::List(folder)) {
    VorbisReader reader(ContentFolder::Path() / name);
    const auto twentieth = static_cast<std::size_t>(reader.Rate() * reader.Channels() / 20);
    // A second beyond the stated length is asked for, so that rounding in the length cannot cut
    // off the end.
    all.push_back({name.string(), reader.Read(reader.Seconds() + 1, false), twentieth});
  }
  return all;
}

TEST(ShippedSound, EveryEffectAndTuneIsHeardAndNoneClips) {
  int count = 0;
  for (const char* folder : {"sounds", "music"}) {
    for (const Heard& sound : Shipped(folder)) {
      ++count;
      ASSERT_FALSE(sound.samples.empty()) << sound.name;
      // A sound shorter than a twentieth of a second is measured as one window; with a longer
      // window the loop would not run and the result would be -200.
      const double loudest = LoudestMoment(sound.samples, std::min(sound.twentieth, sound.samples.size()));
      EXPECT_GT(loudest, -40) << sound.name << " is too quiet";
      EXPECT_LT(PeakDecibels(sound.samples), -0.1) << sound.name << " clips";
    }
  }
  // Fails when the folders list too few files, where the loops alone would pass with nothing
  // checked.
  EXPECT_GT(count, 50);
}

// A tune (not a sting) plays round and round: no silence where its end meets its start.
TEST(ShippedSound, TunesLoopWithoutAGap) {
  int tunes = 0;
  for (const Heard& tune : Shipped("music")) {
    if (tune.name.find("music_") == std::string::npos) continue;
    ++tunes;
    const std::span all(tune.samples);
    EXPECT_GT(Decibels(all.first(tune.twentieth)), -45) << tune.name << " starts with a gap";
    EXPECT_GT(Decibels(all.last(tune.twentieth)), -45) << tune.name << " ends with a gap";
  }
  EXPECT_GE(tunes, 3);
}

}  // namespace
