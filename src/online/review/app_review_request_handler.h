// Shows the star-rating panel when a review is asked for, and sends a pleased player on to the store.
#pragma once

#include "online/review/android_app_review_prompt.h"
#include "platform/scene/component.h"

namespace Signals {
struct PlayerRatedGame;
}

namespace Vantu {
class UIPanel_ReviewFeedback;
}

class AppReviewRequestHandler : public Component {
 public:
  int _minRating = 5;  // Stars.
  Ref<Vantu::UIPanel_ReviewFeedback> _gameReviewPrompt;

  // Without force, never for a player who has rated the game already.
  bool TryShowGameReviewPrompt(bool force);
  void SimulateRequest() { TryShowGameReviewPrompt(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerRatedGame(const Signals::PlayerRatedGame& rated);

  User::Prompts::AndroidAppReviewPrompt _appReviewPrompt;
};
