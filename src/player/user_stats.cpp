/*
 * Stores the new shop time before scheduling the save, so that the save finds it in place.
 */
#include "player/user_stats.h"

#include "game/run.h"
#include "game/save/save_game_service.h"

void UserStats::SetIapAccumEngagementSecsSincePurchase(float seconds) {
  constexpr float kSaveDelay = 2;
  iapAccumEngagementSecsSincePurchase = seconds;
  Vantu::Game::SaveGame()->ScheduleSave(kSaveDelay, false, "iapAccumEngagementSecsSincePurchase");
}
