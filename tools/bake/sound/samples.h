// Sound in memory, and what is done to it on its way to a file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// One channel or two, of equal length.
using Sound = std::vector<Samples>;

std::size_t SampleCount(double seconds);
float Amplitude(float decibels);
float Peak(const Samples& samples);

// The mix grows to fit.
void MixInto(Samples& mix, const Samples& layer, std::size_t start, float gain = 1);
// Cuts the sound to that length and lays what rang on over its start, so that it loops without a gap.
void FoldIntoLoop(Sound& sound, std::size_t length);
// Drops the end, from where it is too faint to hear.
void TrimTail(Sound& sound);

// Brings the loudest stretch of that many seconds to the level, in decibels below full scale, or as near
// as leaves room for the peaks. Fails on silence.
void Normalise(Sound& sound, float level, float stretchSeconds);

// Fails on a sound that clips.
std::string EncodeVorbis(const Sound& sound);

}  // namespace Bake
