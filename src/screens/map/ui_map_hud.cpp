/*
 * The card badge is polled on each update instead of waiting for an event, while the battle title
 * is written by the first refresh alone.
 */
#include "screens/map/ui_map_hud.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "economy/lives/ui_panel_no_lives.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

namespace Vantu {

void UIMapHUD::OnStart() {
  instance = this;
  refreshHUD();
}

void UIMapHUD::refreshHUD() {
  const Player& player = Game::Player();
  const int ready = player.getUpgradableCardCount();
  teamBadgeCounter->text = std::to_string(ready);
  teamBadge->SetActive(ready > 0);

  // The first call finds the flag false, sets it and goes on to the title. Later updates stop
  // here, so a title set afterwards through SetTaskButtonTitle stays.
  if (std::exchange(updatedBattleText, true)) return;
  SetTaskButtonTitle(player.HasMoreBattles()
                         ? fmt::format("{} {}", ScriptLocalization::Get("BATTLE"), player.BattleIndex())
                         : ScriptLocalization::Get("MORE_SOON"));
}

void UIMapHUD::SetTaskButtonTitle(const std::string& title) {
  for (const auto& label : {taskButtonTitle, taskButtonTitleUnderlay}) {
    if (label) label->text = title;
  }
}

void UIMapHUD::showLivesPanel() {
  // Without a panel nothing is shown, so no event is tracked either.
  if (!UIPanel_NoLives::instance) return;
  UIPanel_NoLives::instance->show();
  Game::Analytics()->TrackEvent(Analytics::Events::EnergyShopShow(/*forced=*/false));
}

}  // namespace Vantu
