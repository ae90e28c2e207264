// The one owner of the mixer: the player's two mute switches, and a gate that ducks the whole mix while
// anybody holds it shut. Reached as Game::Audio().
#pragma once

#include <string_view>

#include "core/observables/blockable_gate.h"
#include "core/services/service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

// Turns a mute switch and a linear volume into the level of one group of the mixer.
class AudioVolumeController final : public Component {
 public:
  explicit AudioVolumeController(::AudioGroup group) : _audioGroup(group) {}

  // Never below the mixer's silence.
  static float ToDecibel(float linear);

  ::AudioGroup AudioGroup() const { return _audioGroup; }

  Framework::BoolProperty Mute;
  Framework::PercentProperty Volume{1};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyLevel();

  ::AudioGroup _audioGroup;
};

namespace Services {

class IAudio {
 public:
  virtual ~IAudio() = default;

  virtual AudioGroup MusicAudioGroup() const = 0;
  virtual AudioGroup SfxAudioGroup() const = 0;
  virtual Framework::Flow::BlockableGate& AudioBlockers() = 0;
  virtual Framework::BoolProperty& UserMutedMusic() = 0;
  virtual Framework::BoolProperty& UserMutedSfx() = 0;
  virtual void PlaySfxAtPoint(AudioClip clip, Vec3 position, float volume = 1) = 0;
};

class AudioService final : public Component, public IAudio {
 public:
  using Provides = Framework::ServiceProvider<AudioService, IAudio>;

  static constexpr std::string_view kTemplate = "AudioService";
  static constexpr std::string_view muteMusicStorageKey = "Music/Mute";
  static constexpr std::string_view muteSfxStorageKey = "Sfx/Mute";

  Ref<AudioVolumeController> _musicVolume, _sfxVolume;
  // In whole fades a second.
  float _duckingLerpRate = 10;

  AudioGroup MusicAudioGroup() const override { return _musicVolume->AudioGroup(); }
  AudioGroup SfxAudioGroup() const override { return _sfxVolume->AudioGroup(); }
  Framework::Flow::BlockableGate& AudioBlockers() override { return _audioBlockers; }
  Framework::BoolProperty& UserMutedMusic() override { return _userMutedMusic; }
  Framework::BoolProperty& UserMutedSfx() override { return _userMutedSfx; }
  void PlaySfxAtPoint(AudioClip clip, Vec3 position, float volume = 1) override;

  // For developers: silences everything, and stores nothing.
  void ToggleMuteGame(bool enable);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void OnToggleMusic() { _userMutedMusic.Toggle(); }
  void OnToggleSfx() { _userMutedSfx.Toggle(); }
  void OnMusicMuteChanged();
  void OnSfxMuteChanged();
  void ApplyMutes();
  void ApplyDucking();
  void PlayButtonSound(std::string_view name);

  Framework::Flow::BlockableGate _audioBlockers;
  Framework::BoolProperty _userMutedMusic, _userMutedSfx;
  Framework::FloatProperty _ducking;
};

}  // namespace Services
