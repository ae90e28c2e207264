// Lends its object's source to Game::playAudio, for as long as its scene lasts.
#pragma once

#include "platform/scene/component.h"

class AudioSource;

namespace Vantu {

class AudioSource2D final : public Component {
 public:
  // When not set, the object's own, or a new one.
  Ref<AudioSource> _sfxAudioSource;

 private:
  void OnWake() override;
};

}  // namespace Vantu
