/*
 * Moves the music's volume towards a target on each update, and plays stings on a second source
 * that the fades do not touch. A fade only sets the target and the pace, so a later one simply
 * replaces it. The routines time the end of a dip, or of the whole object, by the sting's length.
 */
#include "audio/music_controller.h"

#include "audio/audio_service.h"
#include "fx/feedback/spawners.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void MusicController::OnWake() {
  const Ref<Services::IAudio> audio = Game::Audio();
  audioSource = Object()->GetOrAdd<AudioSource>();
  stingAudioSource = Object()->Add<AudioSource>();
  audioSource->group = stingAudioSource->group = audio ? audio->MusicAudioGroup() : AudioGroup::Music;
  audioSource->volume = volume;
  Game::setMusicController(this);
}

void MusicController::OnUpdate() {
  if (!audioSource) return;
  // At a fadeSpeed of 2.5, the rise from 0.1 to 0.3 takes half a second.
  volume = Math::Clamp(Math::MoveTowards(volume, targetVolume, Time::Delta() / fadeSpeed), 0, maxVolume);
  audioSource->volume = volume;
}

void MusicController::FadeTo(float level, float speed) {
  targetVolume = level;
  fadeSpeed = speed;
}

void MusicController::playSting(AudioClip clip) {
  if (clip) StartRoutine(DipUnder(clip));
}

void MusicController::playStingAndMuteMusicPermanently(AudioClip clip) {
  if (!clip) return;
  FadeTo(0, kQuickFade);
  stingAudioSource->PlayOneShot(clip);
}

void MusicController::playSting(std::string_view clipName, bool levelTransitionHack) {
  const AudioClip clip = ScriptHelpers::loadAudio(clipName);
  if (clip) StartRoutine(levelTransitionHack ? OutliveScene(clip) : DipUnder(clip));
}

Routine MusicController::DipUnder(AudioClip sting) {
  FadeTo(quietVolume, kQuickFade);
  stingAudioSource->PlayOneShot(sting);
  co_await Seconds(sting.Length());
  FadeIn();
}

Routine MusicController::OutliveScene(AudioClip sting) {
  constexpr float kRingOutSeconds = 0.5f;
  // Must come before the wait: the routine and the sounding source belong to this object, and
  // would end with its scene.
  Object()->KeepAcrossScenes();
  playStingAndMuteMusicPermanently(sting);
  co_await Seconds(sting.Length() + kRingOutSeconds);
  Destroy(Object());
}

}  // namespace Vantu
