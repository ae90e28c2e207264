#include "core/flow/action_sequence_player.h"

#include <stdexcept>

#include "platform/routines/waits.h"

namespace Sequencing {

void ActionSequencePlayer::Play(std::shared_ptr<IActionSequence> sequenceData, EndCallback onEnd) {
  if (!sequenceData) throw std::invalid_argument("sequenceData");
  Stop();
  StartRoutine(PlayInternal(std::move(sequenceData), std::move(onEnd)));
}

void ActionSequencePlayer::Stop() {
  ++_stops;
  _sequencer.Stop();
}

Routine ActionSequencePlayer::PlayInternal(std::shared_ptr<IActionSequence> sequenceData, EndCallback onEnd) {
  const int stopsBefore = _stops;
  _sequencer.Clear();
  _sequencer.AddRange(sequenceData->Steps());
  // The run goes on past a first step that throws, as it does past any other, so it must still be watched.
  Log::Guard([this] { _sequencer.Start(); });

  co_await While([&] { return _stops == stopsBefore && _sequencer.IsPlaying(); });
  if (_stops != stopsBefore) co_return;

  Stop();
  onEnd(sequenceData);
}

}  // namespace Sequencing
