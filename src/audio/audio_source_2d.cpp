/*
 * Makes sure on waking that there is an audio source, and registers it with Game.
 */
#include "audio/audio_source_2d.h"

#include "game/scene.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

void Vantu::AudioSource2D::OnWake() {
  if (!_sfxAudioSource) _sfxAudioSource = Object()->GetOrAdd<AudioSource>();
  Game::setAudioSource(_sfxAudioSource);
}
