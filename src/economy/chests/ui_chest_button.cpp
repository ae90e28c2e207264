/*
 * Shows the key count and, when pressed, hides the HUD, holds the map still and opens a gold chest
 * in the inspector. When the inspector signals Closed, restoreFromChestUI brings the HUD back and
 * lets the map go.
 */
#include "economy/chests/ui_chest_button.h"

#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_inspector.h"
#include "economy/hold_map_still.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

namespace Vantu {

void UIChestButton::OnWake() {
  instance = this;
  refreshUI();
}

void UIChestButton::refreshUI() { keysCountText->text = fmt::format("{} / 3", Game::Player().getKeys()); }

void UIChestButton::onChestButtonPressed() {
  constexpr std::string_view kChestType = "gold";
  if (const auto map = Game::getMapController()) map->hideHUD(true);
  HoldMapStill(true);
  // Done before preshow, whose save then holds both the spent keys and the chest's contents.
  Game::Player().resetKeys();
  refreshUI();

  const Ref<UIChestInspector> reveal = Game::getUIChestInspector(true);
  reveal->Closed += {this, &UIChestButton::restoreFromChestUI};
  reveal->preshow("", kChestType, ScriptHelpers::generateChestContents(kChestType), /*skip_intro=*/true,
                  /*showBadge=*/true);
}

void UIChestButton::restoreFromChestUI() {
  if (const auto map = Game::getMapController()) map->showHUD();
  HoldMapStill(false);
}

}  // namespace Vantu
