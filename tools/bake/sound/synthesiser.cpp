/*
 * Builds a recipe's sound layer by layer, on one channel. PlayPhrase either sums notes that
 * PlayNote makes from sine waves or noise, or hands the whole phrase to PlayMidi. PlayRecipe then
 * filters the layer, scales it by its own peak and mixes it in, and adds the room once over the
 * finished mix. One random generator runs through all the layers, so the order of the layers and
 * the length of their noise notes decide what later noise sounds like. The result may exceed full
 * scale and is left for the caller to level.
 */
#include "sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "sound/midi.h"
#include "support/work.h"

namespace Bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kHighestPartial = 16'000;

using Chance = std::minstd_rand;

// Runs from -1 to 1.
float Hiss(Chance& chance) {
  return 2 * static_cast<float>(chance()) / static_cast<float>(Chance::max()) - 1;
}

// One of the pure tones that make up a voice.
struct Partial {
  // The ratio multiplies the note's frequency.
  float ratio, amplitude;
  float damping = 0;  // How much sooner than the note itself it dies.
};

// A stride of 2 keeps the odd harmonics only: 1, 3, 5 and so on to 23. With a falloff of 2, the
// third has an amplitude of 1/9.
std::vector<Partial> Harmonics(int stride, float falloff) {
  constexpr int kCount = 24;
  std::vector<Partial> partials;
  for (int n = 1; n <= kCount; n += stride) {
    partials.push_back({static_cast<float>(n), std::pow(static_cast<float>(n), -falloff)});
  }
  return partials;
}

// Each list must rise in ratio, because PlayNote stops at the first partial that is too high.
std::vector<Partial> PartialsOf(Voice voice) {
  switch (voice) {
    case Voice::Triangle: return Harmonics(2, 2);
    case Voice::Square: return Harmonics(2, 1);
    case Voice::Saw: return Harmonics(1, 1);
    case Voice::Bell:
      return {{1, 1}, {2.005f, 0.35f, 1.5f}, {2.76f, 0.4f, 3}, {5.4f, 0.2f, 7}, {8.93f, 0.08f, 12}};
    case Voice::Wood: return {{1, 1, 2}, {2.57f, 0.45f, 8}, {4.1f, 0.3f, 16}, {6.3f, 0.15f, 28}};
    case Voice::Pluck: {
      std::vector<Partial> partials = Harmonics(1, 1.2f);
      // The fundamental is not damped at all, the second harmonic by 2 and the third by 4, so the
      // tone grows duller as it fades.
      for (Partial& partial : partials) partial.damping = 2 * (partial.ratio - 1);
      return partials;
    }
    default: return {{1, 1}};
  }
}

// Swells, holds, then dies away to exactly nothing, so that no note ends in a click.
float Envelope(const Layer& layer, float time) {
  constexpr float kDecay = 3;
  constexpr float kShortestFall = 0.1f;
  // The fall gets at least the last tenth of the note, which also keeps the divisor below from
  // reaching zero. A note of 1 second with an attack of 0.2 and a hold of 0.9 starts to fall at
  // 0.9, not 1.1.
  const float fallsAt = std::min(layer.attack + layer.hold, layer.seconds * (1 - kShortestFall));
  const float swell = time < layer.attack ? time / layer.attack : 1;
  const float fallen = std::max(0.0f, (time - fallsAt) / (layer.seconds - fallsAt));
  // The exponential alone would stop at e^-3, about 0.05; the factor 1 - fallen brings it down to
  // 0.
  return swell * (1 - fallen) * std::exp(-kDecay * fallen);
}

Samples PlayNote(const Layer& layer, const Glide& pitch, float transposition, Chance& chance) {
  const std::vector<Partial> partials = PartialsOf(layer.voice);
  Samples note(SampleCount(layer.seconds));
  double phase = 0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float t = time / layer.seconds;
    // Measured in semitones, hence the division by 12 below: a depth of 1 swings the pitch by
    // about 6 percent each way.
    const double wobble = layer.vibratoDepth * std::sin(kTurn * layer.vibratoRate * time);
    const double hertz = pitch.At(t) * transposition * std::exp2(wobble / 12);
    double value = 0;
    for (const Partial& partial : partials) {
      // Tones above half the sample rate, 22050, would fold back as false low ones. The test is
      // made for each sample because the pitch may glide.
      if (hertz * partial.ratio > kHighestPartial) break;
      value += partial.amplitude * std::exp(-partial.damping * t) * std::sin(phase * partial.ratio);
    }
    // The phase is summed step by step, so a moving pitch bends the wave without a jump. It is not
    // wrapped at a full turn, since partials with ratios such as 2.76 would then skip.
    phase += kTurn * hertz / kSampleRate;
    note[i] =
        (layer.voice == Voice::Noise ? Hiss(chance) : static_cast<float>(value)) * Envelope(layer, time);
  }
  return note;
}

Samples PlayPhrase(const Layer& layer, float transposition, Chance& chance) {
  const bool sampled = layer.voice == Voice::Midi || layer.voice == Voice::Drums;
  Samples phrase;
  std::vector<MidiNote> notes;
  // Four steps repeated twice at 0.25 seconds start at 0, 0.25 and so on to 1.75. A step with
  // several pitches is a chord, and one with none is a rest.
  for (std::size_t step = 0; step < layer.phrase.size() * layer.repeat; ++step) {
    const float start = static_cast<float>(step) * layer.step;
    for (const Glide& pitch : layer.phrase[step % layer.phrase.size()]) {
      if (sampled) {
        // Only the start of a glide is used here. Drums are not transposed, because their key
        // picks the instrument.
        notes.push_back({start, layer.seconds,
                         MidiKeyOf(pitch.from * (layer.voice == Voice::Drums ? 1 : transposition))});
      } else {
        MixInto(phrase, PlayNote(layer, pitch, transposition, chance), SampleCount(start));
      }
    }
  }
  if (!sampled) return phrase;

  Sound played =
      PlayMidi(MidiFromNotes(layer.voice == Voice::Drums ? kDrumProgram : layer.program, notes), Hall::Dry);
  // Filter stretches its glide over the length of the samples, so an inaudible tail would slow the
  // sweep.
  TrimTail(played);
  for (const Samples& channel : played) MixInto(phrase, channel, 0);
  return phrase;
}

enum class Pass { Low, High, Band };

// A state-variable filter, which stays stable while its frequency moves.
void Filter(Samples& samples, Pass pass, const Glide& frequency, float q, float transposition) {
  float band = 0;
  float low = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float hertz =
        frequency.At(static_cast<float>(i) / static_cast<float>(samples.size())) * transposition;
    // The tangent runs off to infinity at half the sample rate; the cap holds it to about 2.2.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(hertz, kHighestPartial) / kSampleRate);
    // Solves for this sample's high output directly from the two stored states. The outputs below
    // need the old states, so those are replaced only afterwards.
    const float highOut = (samples[i] - (1 / q + g) * band - low) / (1 + g / q + g * g);
    const float bandOut = g * highOut + band;
    const float lowOut = g * bandOut + low;
    band = g * highOut + bandOut;
    low = g * bandOut + lowOut;
    samples[i] = pass == Pass::Low ? lowOut : pass == Pass::High ? highOut : bandOut;
  }
}

// Echoes of unrelated lengths side by side, each losing its brightness, then smeared in time.
void AddRoom(Samples& mix, float amount) {
  constexpr float kRingSeconds = 2;
  constexpr float kDullness = 0.3f;
  constexpr float kSmear = 0.5f;
  constexpr float kWetness = 0.18f;
  const float feedback = std::lerp(0.68f, 0.86f, amount);
  // Must come before the echoes, which take their length from the mix and need the extra 2 seconds
  // to ring in.
  mix.resize(mix.size() + SampleCount(kRingSeconds));

  Samples room;
  for (const std::size_t delay : {1123, 1259, 1367, 1499, 1583, 1697}) {
    Samples echo(mix.size());
    float dulled = 0;
    for (std::size_t i = delay; i < echo.size(); ++i) {
      // Each trip round the echo mixes in 0.3 of the previous dulled value, which wears down the
      // high tones first. Feedback below 1 makes the echo die away.
      dulled = std::lerp(echo[i - delay], dulled, kDullness);
      echo[i] = mix[i - delay] + dulled * feedback;
    }
    MixInto(room, echo, 0);
  }
  for (const std::size_t delay : {563, 331, 127}) {
    // The smear needs its untouched input as well as its own output, and room is overwritten as it
    // goes.
    const Samples before = room;
    for (std::size_t i = delay; i < room.size(); ++i) {
      room[i] = before[i - delay] + kSmear * (room[i - delay] - before[i]);
    }
  }
  MixInto(mix, room, 0, amount * kWetness);
}

}  // namespace

Samples PlayRecipe(const Recipe& recipe, float semitones, unsigned seed) {
  constexpr float kFaintest = 1e-6f;
  const float transposition = std::exp2(semitones / 12);
  // Only noise notes draw from this, so changing a pure tone leaves the noise of other layers as
  // it was.
  Chance chance(seed);
  Samples mix;
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    const Layer& layer = recipe.layers[i];
    Samples samples = PlayPhrase(layer, transposition, chance);
    if (layer.low) Filter(samples, Pass::Low, *layer.low, layer.q, transposition);
    if (layer.high) Filter(samples, Pass::High, *layer.high, layer.q, transposition);
    if (layer.band) Filter(samples, Pass::Band, *layer.band, layer.q, transposition);

    const float peak = Peak(samples);
    if (peak < kFaintest) Fail("layer {} is silent", i + 1);
    // Dividing by the peak makes the gain mean the layer's own peak in decibels, whatever its
    // voice and filters did to it. The check above keeps the divisor from being 0, as it would be
    // for an empty phrase.
    MixInto(mix, samples, SampleCount(layer.at), Amplitude(layer.gain) / peak);
  }
  if (recipe.room > 0) AddRoom(mix, recipe.room);
  return mix;
}

}  // namespace Bake
