// Brings the player to the game's page in the store.
#pragma once

#include "game/device/app_review_prompt.h"

namespace User::Prompts {

class AndroidAppReviewPrompt final : public IAppReviewPrompt {
 public:
  bool _showConfirmationPrompt = false;

  void RequestUserReview() override;
};

}  // namespace User::Prompts
