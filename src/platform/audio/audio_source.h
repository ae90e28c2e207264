// AudioSource plays clips from its object; AudioListener is the ear that placed sounds are heard by.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

// Falls silent when it is disabled. Changes to its fields reach what is already playing.
class AudioSource final : public Component {
 public:
  AudioClip clip;
  AudioGroup group = AudioGroup::Sfx;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  // 0 is heard the same everywhere; 1 comes from the object's place and fades with distance.
  float spatialBlend = 0;

  // Plays `clip` from its start, in place of the last Play.
  void Play();
  // Plays over whatever else is playing. An empty clip plays nothing.
  void PlayOneShot(AudioClip sound, float loudness = 1);
  void Stop();
  // By the real clock, so the answer is the same with no sound device.
  bool IsPlaying() const;

  struct Heard {
    float gain;
    // Negative to the left.
    float pan;
  };
  Heard AsHeard() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  double EndOf(AudioClip sound) const;

  double _clipEnds = 0;
  double _oneShotsEnd = 0;
};

// Usually on the main camera. With none, placed sounds are heard like any other.
class AudioListener final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};
