// What reaches the speaker, mixed into memory: a group's level, its mute and the master's.

#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

namespace {

constexpr float kListenSeconds = 0.2f;

// Root mean square, so samples of 0.5 and -0.5 give 0.5 rather than cancelling out. The buffer
// must hold at least one sample, as the sum is divided by the count.
float Loudness(const std::vector<float>& samples) {
  const float sum = std::accumulate(samples.begin(), samples.end(), 0.f,
                                    [](float total, float s) { return total + s * s; });
  return std::sqrt(sum / static_cast<float>(samples.size()));
}

// The same opening of the same sound, each time from its start.
float HeardFrom(AudioSource& source) {
  source.Play();
  StepFrames(1);
  const float loudness = Loudness(AudioOutput::MixInMemory(kListenSeconds));
  // The stop gets a frame to take effect, and the mix after it is thrown away, so that a leftover
  // of this playing cannot count in the next measurement.
  source.Stop();
  StepFrames(1);
  AudioOutput::MixInMemory(kListenSeconds);
  return loudness;
}

TEST(Mixing, LevelsAndMutesActOnWhatIsHeard) {
  ASSERT_TRUE(AudioOutput::OpenInMemory());
  const auto source = SceneObject::Create("speaker")->Add<AudioSource>();
  source->clip = AudioClip::Load("bubble_typing");
  source->loop = true;
  ASSERT_TRUE(source->clip);

  // Later readings are divided by this one, which leaves the clip's own loudness out of the
  // ratios.
  const float full = HeardFrom(*source);
  ASSERT_GT(full, 0.002f);

  Mixer::SetDecibels(AudioGroup::Sfx, -6);
  // Minus 6 dB is an amplitude factor of 10^(-0.3), about 0.501.
  EXPECT_NEAR(HeardFrom(*source) / full, std::pow(10.f, -6.f / 20), 0.02f);

  Mixer::SetDecibels(AudioGroup::Music, Mixer::kSilentDecibels);
  EXPECT_NEAR(HeardFrom(*source) / full, std::pow(10.f, -6.f / 20), 0.02f) << "Another group's mute.";

  Mixer::SetDecibels(AudioGroup::Sfx, Mixer::kSilentDecibels);
  EXPECT_LT(HeardFrom(*source), full * 1e-3f);

  // The group goes back to full level first, so that the silence below can only come from the
  // master.
  Mixer::SetDecibels(AudioGroup::Sfx, 0);
  Mixer::SetDecibels(AudioGroup::Master, Mixer::kSilentDecibels);
  EXPECT_LT(HeardFrom(*source), full * 1e-3f);

  Mixer::SetDecibels(AudioGroup::Master, 0);
  EXPECT_NEAR(HeardFrom(*source) / full, 1, 0.02f);
  AudioOutput::Close();
}

}  // namespace
