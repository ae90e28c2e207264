// Asks for a rating on the way back to the map from chosen battles, once a run for each.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Signals {
struct PlayerBattleEnd;
}

class AppReviewTracker : public Component {
 public:
  void DispatchAppReviewRequest();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBattleEnded(const Signals::PlayerBattleEnd& battle);
  void OnMapEntered();
  bool LastWinAsksForReview() const;

  std::vector<int> _battleIndicesToPrompt;
  int _lastWonBattleIndex = 0;
  int _lastPromptedAtBattle = 0;
};
