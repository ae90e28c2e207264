// The tab that calls a battle hard, on the banner and on the map's battle button.
#pragma once

#include "battle/sequence/quest.h"
#include "core/observables/properties.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Label;
class UISheenPannerAnimator;

class BattleDifficultyLabelUI final : public ListeningComponent {
 public:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Label> _label;
  // Optional. It plays while the tab shows.
  Ref<UISheenPannerAnimator> _animator;

  Framework::StringProperty label;
  Framework::BoolProperty isVisible;
  Vantu::ObservableBattleDifficultyTiers difficulty;

 private:
  void OnEnable() override;
  void OnToggleVisible(bool visible);
  void OnDifficultyChanged(Vantu::BattleDifficultyTiers tier);
};

// Shows the next battle's difficulty on the battle button, once the player is past the first battles.
class BattleButtonDifficultyController final : public ListeningComponent {
 public:
  Ref<BattleDifficultyLabelUI> _button;

 private:
  void OnEnable() override;
  void OnQuestChanged(Ref<Vantu::Quest> quest);
};
