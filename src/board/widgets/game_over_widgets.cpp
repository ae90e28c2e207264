/*
 * Ties number properties to label texts: on enabling, each view registers handlers that rewrite a
 * label from the property's value.
 */
#include "board/widgets/game_over_widgets.h"

#include <fmt/format.h>

#include "game/localisation/script_localization.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/label.h"
#include "ui/dialogs/ui_confirm_dialog.h"

void UIPanel_GameOverContinue::OnEnable() {
  Follow(HealthReward, [this](int health) { _healthLabelText->text = fmt::format("+{}", health); });
  Follow(RedealReward, [this](int redeals) { _redealLabelText->text = fmt::format("+{}", redeals); });
  Follow(GoldCost, [this](int cost) {
    // The cost goes into a translated sentence through its COST placeholder, so word order is left
    // to the translation.
    _costLabelText->text = ScriptLocalization::Get("CONTINUE_BATTLE_COST", {{"COST", std::to_string(cost)}});
  });
}

void UIAbandonBattleConfirmDialog::OnWake() {
  // Both references must be settled before the handler from OnEnable writes to the label.
  if (!_dialog) _dialog = Object()->Get<UIConfirmDialog>();
  if (!_counterText) _counterText = Object()->Get<Label>();
}

void UIAbandonBattleConfirmDialog::OnEnable() {
  Follow(count, [this](int gold) { _counterText->text = std::to_string(gold); });
}
