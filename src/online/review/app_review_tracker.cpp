/*
 * Remembers the battle index at the latest win and, when the player next enters the map, publishes
 * a review request if that index is among the configured ones. The same test, made when the battle
 * ends, picks the hint for the loading screen.
 */
#include "online/review/app_review_tracker.h"

#include <algorithm>

#include "game/config/game_config.h"
#include "game/run.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"

void AppReviewTracker::OnWake() {
  _battleIndicesToPrompt = Vantu::Game::Config().Prompts().review.battleIndices;
}

void AppReviewTracker::OnEnable() {
  Hub::Subscribe(this, &AppReviewTracker::OnBattleEnded);
  Hub::Subscribe<Signals::PlayerMapEnter>(this, &AppReviewTracker::OnMapEntered);
}

void AppReviewTracker::OnDisable() { Hub::UnsubscribeAll(this); }

void AppReviewTracker::OnBattleEnded(const Signals::PlayerBattleEnd& battle) {
  if (!battle.won) return;
  _lastWonBattleIndex = Vantu::Game::Player().BattleIndex();
  const auto loadingScreen = Vantu::UILoadingScreen::instance;
  if (loadingScreen && LastWinAsksForReview()) loadingScreen->OverridenExitHint = "Hint_ReviewUs";
}

void AppReviewTracker::OnMapEntered() {
  // With 5 and 9 configured, a win at 5 asks on the next map entry; entering again does nothing
  // until a win at 9. Both indices start at 0, so nothing is asked before the first win.
  if (!LastWinAsksForReview() || _lastWonBattleIndex == _lastPromptedAtBattle) return;
  _lastPromptedAtBattle = _lastWonBattleIndex;
  DispatchAppReviewRequest();
}

bool AppReviewTracker::LastWinAsksForReview() const {
  return std::ranges::count(_battleIndicesToPrompt, _lastWonBattleIndex) > 0;
}

void AppReviewTracker::DispatchAppReviewRequest() { Hub::Publish(RequestAppReviewSignal()); }
