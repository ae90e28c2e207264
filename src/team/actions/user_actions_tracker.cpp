/*
 * While enabled, listens for recorded attempts at a special power and answers a refused one with a
 * short translated popup.
 */
#include "team/actions/user_actions_tracker.h"

#include <utility>

#include "game/localisation/script_localization.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"

namespace {

using States = UseSpecialPower::States;

// The first that applies is shown. Other refusals are silent.
constexpr std::pair<States, const char*> kExplanations[] = {
    {States::EnemyTurn, "FEEDBACK_USE_SPECIAL_FAIL_ENEMY_TURN"},
    {States::PickingCards, "FEEDBACK_USE_SPECIAL_FAIL_PICK_CARDS"},
    {States::CannotAfford, "FEEDBACK_USE_SPECIAL_FAIL_NOT_CHARGED"},
    {States::Discarding, "FEEDBACK_USE_SPECIAL_FAIL_DISCARDING"},
};

}  // namespace

void UserActionsTracker::OnEnable() { Hub::Subscribe(this, &UserActionsTracker::OnUserUseSpecialPower); }

void UserActionsTracker::OnDisable() { Hub::UnsubscribeAll(this); }

void UserActionsTracker::OnUserUseSpecialPower(const Signals::RecordUserAction<UseSpecialPower>& message) {
  if (message.action->Succeeded) return;
  // The table's order is the priority: reasons 18 (EnemyTurn 2 and CannotAfford 16) match the
  // first row, and the return below keeps the second from showing too. Walking alone matches no
  // row, so nothing is published.
  for (const auto& [reason, term] : kExplanations) {
    if (!message.action->Has(reason)) continue;
    Hub::Publish(
        Signals::ShowNotificationPopup{.message = ScriptLocalization::Get(term), .stayDurationSec = 1});
    return;
  }
}
