// Sound effects as they are written in a .sounds file (docs/assets.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

namespace Bake {

enum class Voice { Sine, Triangle, Square, Saw, Noise, Bell, Wood, Pluck, Midi, Drums };
BOOST_DESCRIBE_ENUM(Voice, Sine, Triangle, Square, Saw, Noise, Bell, Wood, Pluck, Midi, Drums)

// A frequency that moves evenly in pitch.
struct Glide {
  float At(float t) const;

  float from = 440, to = 440;
};

// Notes that sound together; none for a rest.
using Chord = std::vector<Glide>;

struct Layer {
  Voice voice = Voice::Sine;
  std::vector<Chord> phrase{{Glide()}};
  float step = 0.1f, seconds = 0.3f, at = 0;
  float gain = 0;
  float attack = 0.004f, hold = 0;
  float vibratoRate = 0, vibratoDepth = 0;
  std::optional<Glide> low, high, band;
  float q = 1;
  int repeat = 1;
  int program = 0;
};

struct Recipe {
  std::string name;
  std::vector<Layer> layers;
  float level = 0, room = 0, rise = 0, loop = 0;
  int variants = 0;
};

std::vector<Recipe> ParseRecipes(std::string_view text);

int MidiKeyOf(float hertz);

}  // namespace Bake
