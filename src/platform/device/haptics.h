// Short vibrations, on a machine that has a motor.
#pragma once

enum class HapticPattern { Selection, Success };

namespace Haptics {

void Play(HapticPattern pattern);

// How often the pattern has been asked for, motor or not.
int PlayCount(HapticPattern pattern);

}  // namespace Haptics
