/*
 * Drives the map from one flag: a change of _isPlaying holds or releases it, whether the change
 * came from PlayCutscene, from the end callback or from the check of the sequence player on each
 * update.
 */
#include "tasks/cutscenes/cutscene_service.h"

#include "game/scene.h"
#include "map/village/ai_wanderer.h"
#include "map/village/rpg_map_controller.h"

namespace Orvia::Services {
namespace {

void HoldMap() {
  Vantu::AIWanderer::StopAll();
  const auto map = Vantu::Game::getMapController();
  if (!map) return;
  map->setMovementEnabled(false, true);
  map->hideHUD(true);
}

void ReleaseMap() {
  const auto map = Vantu::Game::getMapController();
  if (!map) return;
  map->setMovementEnabled(true, false);
  map->showHUD();
  map->showRPGHUD();
  Vantu::AIWanderer::ResumeAll();
}

}  // namespace

void CutsceneServiceProvider::OnEnable() {
  FollowChanges(_isPlaying, [](bool playing) { playing ? HoldMap() : ReleaseMap(); });
}

void CutsceneServiceProvider::PlayCutscene(Sequence sequence, EndCallback onEnded) {
  // The flag falls and the sequence is let go before onEnded runs. In the other order, a cutscene
  // started by the callback would have its own flag and sequence wiped.
  const auto finish = [this, onEnded](const Sequence& ended) {
    _isPlaying = false;
    _activeSequence = nullptr;
    if (onEnded) onEnded(ended);
  };
  _isPlaying = true;
  // Copied here, before the move below gives the sequence away.
  _activeSequence = sequence;
  _sequencePlayer->Play(std::move(sequence), {this, finish});
}

void CutsceneServiceProvider::StopCutscene() {
  // As finish does not run for a stopped sequence, it is the next OnUpdate that lowers the flag
  // and so releases the map.
  if (_sequencePlayer->IsPlaying()) _sequencePlayer->Stop();
}

}  // namespace Orvia::Services
