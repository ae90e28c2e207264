// The way out to the speaker. Until it is opened, or when there is no sound device, the game runs just
// the same in silence.
#pragma once

#include <vector>

namespace AudioOutput {

// False, with a line in the log, when there is no sound device.
bool Open();
// Mixes into memory instead, on request.
bool OpenInMemory();
// The next so many seconds of the mix, as interleaved stereo.
std::vector<float> MixInMemory(float seconds);

// Holds every sound where it is, as while the window is minimised.
void SetSuspended(bool suspended);
void Close();

}  // namespace AudioOutput
