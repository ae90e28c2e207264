/*
 * Keeps the mixer's levels in step with observable values: a volume controller writes its own
 * group, while the service writes the Master group from a ducking value that moves a little on
 * each update. The player's mute switches change through signals or through the properties
 * themselves, are saved on the device, and are then copied to the controllers' Mute. Subscriptions
 * are made on enable and undone on disable, so the two lists must match.
 */
#include "audio/audio_service.h"

#include "game/run.h"
#include "messaging/signals/app.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/widgets/controls/button.h"

// Twenty times the base-ten logarithm: 1 gives 0 dB and 0.5 about -6 dB. Zero and below skip the
// logarithm, which has no finite value there.
float AudioVolumeController::ToDecibel(float linear) {
  return linear > 0 ? std::max(20 * std::log10(linear), Mixer::kSilentDecibels) : Mixer::kSilentDecibels;
}

void AudioVolumeController::OnEnable() {
  Mute.Subscribe(this, &AudioVolumeController::ApplyLevel);
  Volume.Subscribe(this, &AudioVolumeController::ApplyLevel, true);
}

void AudioVolumeController::OnDisable() {
  Mute.Unsubscribe(this, &AudioVolumeController::ApplyLevel);
  Volume.Unsubscribe(this, &AudioVolumeController::ApplyLevel);
}

void AudioVolumeController::ApplyLevel() {
  // A mute reads as a linear 0 and leaves Volume as it was, so the old level returns when the mute
  // is lifted.
  Mixer::SetDecibels(_audioGroup, ToDecibel(Mute ? 0 : Math::Clamp01(Volume.Value())));
}

namespace Services {

void AudioService::OnEnable() {
  Hub::Subscribe<Signals::ToggleMusic>(this, &AudioService::OnToggleMusic);
  Hub::Subscribe<Signals::ToggleSfx>(this, &AudioService::OnToggleSfx);
  _userMutedMusic.Subscribe(this, &AudioService::OnMusicMuteChanged);
  _userMutedSfx.Subscribe(this, &AudioService::OnSfxMuteChanged);
  _ducking.Subscribe(this, &AudioService::ApplyDucking, true);
  Button::SoundPlayer() = {this, &AudioService::PlayButtonSound};
}

void AudioService::OnDisable() {
  Hub::UnsubscribeAll(this);
  _userMutedMusic.Unsubscribe(this, &AudioService::OnMusicMuteChanged);
  _userMutedSfx.Unsubscribe(this, &AudioService::OnSfxMuteChanged);
  _ducking.Unsubscribe(this, &AudioService::ApplyDucking);
  Button::SoundPlayer() = {};
}

void AudioService::OnStart() {
  const DevicePrefsKeyValueDataStore& store = Vantu::Game::deviceSpecificDataStore();
  _userMutedMusic = store.Get(muteMusicStorageKey, false);
  _userMutedSfx = store.Get(muteSfxStorageKey, false);
  // Copies both switches to the controllers whether or not the assignments above changed anything.
  ApplyMutes();
}

void AudioService::OnUpdate() {
  const float desiredDucking = _audioBlockers ? 0 : 1;
  // At a rate of 10 a whole fade, from 0 to 1, takes a tenth of a second.
  _ducking = Math::MoveTowards(_ducking.Value(), desiredDucking, Time::Delta() * _duckingLerpRate);
}

void AudioService::OnMusicMuteChanged() {
  Vantu::Game::deviceSpecificDataStore().Set(muteMusicStorageKey, _userMutedMusic.Value());
  ApplyMutes();
}

void AudioService::OnSfxMuteChanged() {
  Vantu::Game::deviceSpecificDataStore().Set(muteSfxStorageKey, _userMutedSfx.Value());
  ApplyMutes();
}

void AudioService::ApplyMutes() {
  _musicVolume->Mute = _userMutedMusic.Value();
  _sfxVolume->Mute = _userMutedSfx.Value();
}

// The ducking is the share to take away, so it is turned round first: 0 leaves the mix at 0 dB,
// and 1 silences it.
void AudioService::ApplyDucking() {
  Mixer::SetDecibels(AudioGroup::Master,
                     AudioVolumeController::ToDecibel(1 - Math::Clamp01(_ducking.Value())));
}

void AudioService::ToggleMuteGame(bool enable) {
  if (enable) {
    _audioBlockers.AddBlocker(this);
  } else {
    _audioBlockers.RemoveBlocker(this);
  }
}

// On a source of its own, so that a button that ends its scene is still heard out.
void AudioService::PlayButtonSound(std::string_view name) {
  const Ref<AudioSource> source = Object()->GetOrAdd<AudioSource>();
  source->group = SfxAudioGroup();
  source->PlayOneShot(AudioClip::Load(name));
}

void AudioService::PlaySfxAtPoint(AudioClip clip, Vec3 position, float volume) {
  // The floor for the clock's scale in the wait below. A 2 second clip at a scale of 0.5 waits 1
  // game second, which is 2 real ones; at a scale of 0 the floor keeps the wait above zero.
  constexpr float kSlowestClock = 0.01f;

  const Node speaker = SceneObject::Create("One shot audio");
  speaker->SetPosition(position);
  const Ref<AudioSource> source = speaker->Add<AudioSource>();
  source->clip = clip;
  source->spatialBlend = 1;
  source->volume = volume;
  source->group = SfxAudioGroup();
  source->Play();
  // The clip plays in real time, and the wait is on the game clock.
  DestroyAfter(speaker, clip.Length() * std::max(Time::Scale(), kSlowestClock));
}

}  // namespace Services

Ref<Services::IAudio> Vantu::Game::Audio() { return Framework::Service::Get<Services::IAudio>(); }
