// The mixer: every source plays into a group, and both groups into the master.
#pragma once

#include "platform/base/enum_names.h"

BOOST_DEFINE_ENUM_CLASS(AudioGroup, Master, Music, Sfx)

namespace Mixer {

// At or below this a group is silent.
inline constexpr float kSilentDecibels = -80;

// 0 leaves the level as it is.
void SetDecibels(AudioGroup group, float decibels);
float Decibels(AudioGroup group);

// The factor on what plays into the group, the master's share included.
float Gain(AudioGroup group);

}  // namespace Mixer
