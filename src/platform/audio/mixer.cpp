/*
 * Keeps a decibel level for each group and turns it into a gain; all start at 0, a factor of 1.
 */
#include "platform/audio/mixer.h"

#include <array>
#include <cmath>

namespace Mixer {
namespace {

std::array<float, kEnumerators<AudioGroup>.size()> levels{};

float OwnGain(AudioGroup group) {
  // -20 decibels gives 0.1.
  return Decibels(group) <= kSilentDecibels ? 0 : std::pow(10.f, Decibels(group) / 20);
}

}  // namespace

void SetDecibels(AudioGroup group, float decibels) { levels[static_cast<std::size_t>(group)] = decibels; }

float Decibels(AudioGroup group) { return levels[static_cast<std::size_t>(group)]; }

float Gain(AudioGroup group) {
  // Master is not multiplied by itself.
  return OwnGain(AudioGroup::Master) * (group == AudioGroup::Master ? 1 : OwnGain(group));
}

}  // namespace Mixer
