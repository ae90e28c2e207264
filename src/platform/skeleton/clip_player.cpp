/*
 * Advances the playing clip by each frame's time, shows it as a fraction of its length, and moves
 * on to the next clip at its end.
 */
#include "platform/skeleton/clip_player.h"

#include "platform/base/log.h"
#include "platform/time/time.h"

void ClipPlayer::Define(std::string name, Clip clip) {
  _clips.insert_or_assign(std::move(name), std::move(clip));
}

void ClipPlayer::Play(std::string_view name) {
  const auto clip = _clips.find(name);
  if (clip == _clips.end()) {
    Log::Warning("There is no clip \"{}\" to play", name);
    return;
  }
  _playing = clip->first;
  _elapsed = 0;
  if (clip->second.show) clip->second.show(0);
}

void ClipPlayer::PlayFirstClip() {
  if (_playing.empty() && !firstClip.empty()) Play(firstClip);
}

void ClipPlayer::OnEnable() { PlayFirstClip(); }

void ClipPlayer::OnUpdate() {
  if (_playing.empty()) return;
  const Clip& clip = _clips.at(_playing);
  _elapsed += usesRealTime ? Time::RealDelta() : Time::Delta();
  const bool ended = _elapsed >= clip.seconds;
  // Stops before the last moment is shown, so that a Play made by the show callback can be told
  // from the clip that ended.
  if (ended) Stop();
  // A clip of zero seconds has ended at once, so the division is not reached.
  if (clip.show) clip.show(ended ? 1 : _elapsed / clip.seconds);

  // Showing the last moment may have played something else, or switched the player off.
  if (ended && !clip.next.empty() && _playing.empty() && IsLive()) Play(clip.next);
}
