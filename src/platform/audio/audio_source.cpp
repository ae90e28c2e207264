/*
 * Starts and stops voices for a component, and works out how loud and how far to the side it is
 * heard. Whether it is playing is judged from end times set at the start, not from the voices.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/audio/voices.h"
#include "platform/math/scalars.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

double AudioSource::EndOf(AudioClip sound) const {
  constexpr float kSlowestPitch = 0.01f;
  // A 3 second clip at pitch 1.5 ends in 2 seconds. The floor keeps a pitch of 0 from dividing by
  // zero.
  return Time::Real() + sound.Length() / std::max(pitch, kSlowestPitch);
}

void AudioSource::Play() {
  Voices::Stop(*this, false);
  // Cleared first, so a Play that is turned down below leaves no old end time.
  _clipEnds = 0;
  if (!clip || !IsEnabled() || !Object()->IsActiveInHierarchy()) return;
  _clipEnds = loop ? std::numeric_limits<double>::infinity() : EndOf(clip);
  Voices::Play(this, clip, 1, loop, false);
}

void AudioSource::PlayOneShot(AudioClip sound, float loudness) {
  if (!sound || !IsEnabled() || !Object()->IsActiveInHierarchy()) return;
  // A short sound must not cut off the end time of a longer one.
  _oneShotsEnd = std::max(_oneShotsEnd, EndOf(sound));
  Voices::Play(this, sound, loudness, false, true);
}

void AudioSource::Stop() {
  Voices::Stop(*this, true);
  _clipEnds = _oneShotsEnd = 0;
}

bool AudioSource::IsPlaying() const { return Time::Real() < std::max(_clipEnds, _oneShotsEnd); }

AudioSource::Heard AudioSource::AsHeard() const {
  constexpr float kFullVolumeWithin = 8;
  const float gain = std::max(volume, 0.f) * Mixer::Gain(group);
  const auto& listeners = Roster<AudioListener>::Members();
  if (spatialBlend <= 0 || listeners.empty()) return {gain, 0};

  const Node ear = listeners.back()->Object();
  const Vec3 fromEar = Object()->Position() - ear->Position();
  // Full within 8 units, then falling with distance: at 16 it is 0.5, which a blend of 0.5 softens
  // to 0.75.
  const float nearness = kFullVolumeWithin / std::max(glm::length(fromEar), kFullVolumeWithin);
  return {gain * Math::Lerp(1.f, nearness, spatialBlend),
          glm::dot(Math::Normalised(fromEar), ear->Right()) * spatialBlend};
}

void AudioListener::OnEnable() { Roster<AudioListener>::Join(this); }
void AudioListener::OnDisable() { Roster<AudioListener>::Leave(this); }
