/*
 * Answers a review request by showing the rating panel, and a later rating signal by starting the
 * store prompt if the rating is high enough.
 */
#include "online/review/app_review_request_handler.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "game/run.h"
#include "messaging/signals/online.h"
#include "player/player.h"
#include "screens/popups/ui_panel_review_feedback.h"

void AppReviewRequestHandler::OnEnable() {
  Hub::Subscribe<RequestAppReviewSignal>(this, [this] { TryShowGameReviewPrompt(false); });
  Hub::Subscribe(this, &AppReviewRequestHandler::OnPlayerRatedGame);
}

void AppReviewRequestHandler::OnDisable() { Hub::UnsubscribeAll(this); }

bool AppReviewRequestHandler::TryShowGameReviewPrompt(bool force) {
  // A rating of 0 means not yet rated. A player who gave 4 gets no panel and no tracked event,
  // unless force is set.
  if (Vantu::Game::Player().StarRating() != 0 && !force) return false;
  _gameReviewPrompt->show();
  Vantu::Game::Analytics()->TrackEvent(Analytics::Events::RateUsShow());
  return true;
}

void AppReviewRequestHandler::OnPlayerRatedGame(const Signals::PlayerRatedGame& rated) {
  if (rated.rating >= _minRating) _appReviewPrompt.RequestUserReview();
}
