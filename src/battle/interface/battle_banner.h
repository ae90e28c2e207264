// The banner that names the battle while the player chooses a team.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class BattleDifficultyLabelUI;
class UICanvasPanel;
class UISlidingPanelAnimator;

namespace Vantu {
class GameBoard;
}

class BattleBannerUI final : public ListeningComponent {
 public:
  Ref<BattleDifficultyLabelUI> _difficultyTab;
  Ref<UISlidingPanelAnimator> _rootSlider;
  Ref<UISlidingPanelAnimator> _difficultySlider;

  Framework::BoolProperty show;
  Framework::BoolProperty showDifficulty;
  // Slides the tab out from behind the banner.
  Framework::BoolProperty showcaseDifficulty;

 private:
  void OnEnable() override;
  void RefreshUI();
};

class BattleBannerController final : public ListeningComponent {
 public:
  Ref<UICanvasPanel> _canvas;
  Ref<BattleBannerUI> _bannerUI;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnGameBoardChanged(Ref<Vantu::GameBoard> board);
  void OnToggleShow(bool shown);
  void RefreshUI();

  Ref<Vantu::GameBoard> _cachedGameBoard;
};
