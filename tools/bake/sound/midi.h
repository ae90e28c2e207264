// Standard MIDI files: making small ones, timing them, and playing them on General MIDI instruments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound/samples.h"
#include "support/files.h"

namespace Bake {

struct MidiNote {
  float start, seconds;
  int key;
};

inline constexpr int kDrumProgram = -1;

std::string MidiFromNotes(int program, const std::vector<MidiNote>& notes);
// Fails on anything that abc2midi complains of.
std::string MidiFromAbc(const Path& file);

// To the end of the longest track, to the nearest quaver.
double MidiSeconds(std::string_view midi);

enum class Hall { Dry, Reverberant };

// In stereo, with time after the last note for it to ring out.
Sound PlayMidi(const std::string& midi, Hall hall);

}  // namespace Bake
