// Asks the player to review the game in the store it came from.
#pragma once

#include "platform/base/log.h"

class IAppReviewPrompt {
 public:
  virtual ~IAppReviewPrompt() = default;

  virtual void RequestUserReview() = 0;
};

// Where there is no store.
class NoImplAppReviewPrompt : public IAppReviewPrompt {
 public:
  void RequestUserReview() override { Log::Info("Stub: Requesting user Review"); }
};

// The game is not in Apple's store, so there is no one to ask.
class iOSAppReviewPrompt : public IAppReviewPrompt {
 public:
  void RequestUserReview() override {}
};
