// A scene's music, and the stings that are played over it. Reached as Game::getMusicController(), which is
// empty in a scene without music. The tune is that of the AudioSource on its object.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;

namespace Vantu {

class MusicController final : public Component {
 public:
  static constexpr float maxVolume = 0.3f;
  static constexpr float quietVolume = 0.1f;

  void FadeOut() { FadeTo(0, kSlowFade); }
  void FadeIn() { FadeTo(maxVolume, kSlowFade); }

  // The music dips for its length, and then returns even if it was faded out meanwhile.
  void playSting(AudioClip clip);
  // The music stays silent until FadeIn.
  void playStingAndMuteMusicPermanently(AudioClip clip);
  // With the flag, the sting plays on through a change of scene, and this controller ends with it.
  void playSting(std::string_view clipName, bool levelTransitionHack = false);

 private:
  // The seconds that a fade over the whole scale, 0 to 1, would take.
  static constexpr float kSlowFade = 2.5f;
  static constexpr float kQuickFade = 1;

  void OnWake() override;
  void OnUpdate() override;

  void FadeTo(float level, float speed);
  Routine DipUnder(AudioClip sting);
  Routine OutliveScene(AudioClip sting);

  Ref<AudioSource> audioSource, stingAudioSource;
  float volume = 0;
  float targetVolume = maxVolume;
  float fadeSpeed = kSlowFade;
};

}  // namespace Vantu
