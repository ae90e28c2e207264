// Plays one cutscene at a time, and holds the map still meanwhile.
#pragma once

#include <memory>
#include <string_view>

#include "core/flow/action_sequence_player.h"
#include "core/observables/properties.h"
#include "ui/listening_component.h"

namespace Orvia::Services {

class ICutsceneService {
 public:
  using Sequence = std::shared_ptr<Sequencing::IActionSequence>;
  using EndCallback = Sequencing::ActionSequencePlayer::EndCallback;

  virtual ~ICutsceneService() = default;

  virtual const Framework::BoolProperty& IsPlaying() const = 0;
  // Cuts off the one that is playing, whose callback is then never called. `onEnded` finds the map released,
  // and may play the next.
  virtual void PlayCutscene(Sequence sequence, EndCallback onEnded) = 0;
};

class CutsceneServiceProvider : public ListeningComponent, public ICutsceneService {
 public:
  static constexpr std::string_view kTemplate = "CutsceneService";

  const Framework::BoolProperty& IsPlaying() const override { return _isPlaying; }
  void PlayCutscene(Sequence sequence, EndCallback onEnded) override;
  // Without its callback.
  void StopCutscene();

  Ref<Sequencing::ActionSequencePlayer> _sequencePlayer;

 private:
  void OnEnable() override;
  void OnUpdate() override { _isPlaying = _sequencePlayer->IsPlaying(); }

  Framework::BoolProperty _isPlaying;
  Sequence _activeSequence;
};

}  // namespace Orvia::Services
