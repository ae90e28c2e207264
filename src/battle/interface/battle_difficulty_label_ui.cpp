/*
 * Drives the difficulty tab, and decides for the battle button what its tab says. A new difficulty
 * is turned into a localized title and written to the label property, whose own follower copies it
 * to the widget. Visibility takes a separate path, through the canvas group and the optional
 * animator.
 */
#include "battle/interface/battle_difficulty_label_ui.h"

#include "battle/sequence/quest_system.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "ui/animation/ui_sheen.h"

using Vantu::BattleDifficultyTiers;

void BattleDifficultyLabelUI::OnEnable() {
  Follow(label, [this](const std::string& text) { _label->text = text; });
  Follow(isVisible, [this](bool visible) { OnToggleVisible(visible); });
  Follow(difficulty, [this](BattleDifficultyTiers tier) { OnDifficultyChanged(tier); });
}

void BattleDifficultyLabelUI::OnToggleVisible(bool visible) {
  // Touches and opacity are switched together, so that an unseen tab takes no touches.
  _canvasGroup->takesTouches = visible;
  _canvasGroup->alpha = visible ? 1 : 0;
  if (!_animator) return;
  if (visible) {
    _animator->Play();
  } else {
    _animator->Stop();
  }
}

void BattleDifficultyLabelUI::OnDifficultyChanged(BattleDifficultyTiers tier) {
  // The key holds the tier's number, not its name: Boss is 10 and gives DIFFICULTY_TIER_10_TITLE.
  label = ScriptLocalization::Get(fmt::format("DIFFICULTY_TIER_{}_TITLE", static_cast<int>(tier)));
}

void BattleButtonDifficultyController::OnEnable() {
  Follow(Vantu::Game::QuestSystem().quest, [this](Ref<Vantu::Quest> quest) { OnQuestChanged(quest); });
}

void BattleButtonDifficultyController::OnQuestChanged(Ref<Vantu::Quest> quest) {
  // Having no quest counts as tier None, which hides the tab.
  const BattleDifficultyTiers tier = quest ? quest->difficulty : BattleDifficultyTiers::None;
  _button->difficulty = tier;
  _button->isVisible = tier > BattleDifficultyTiers::None && Vantu::Game::Player().IsOnBoarded();
}
