// The sounds that are playing now. For the audio layer's own use.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/ref.h"

class AudioSource;

namespace Voices {

// The voice follows its source's volume, pitch, group and place, and ends with it.
void Play(Ref<AudioSource> source, AudioClip clip, float volume, bool loop, bool isOneShot);
void Stop(const AudioSource& source, bool oneShotsToo);

}  // namespace Voices
