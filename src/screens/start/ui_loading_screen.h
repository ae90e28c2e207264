// The curtain that falls between two scenes, with one hint on it. It lives on a child of an object that
// outlasts every scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class Camera;
class CanvasGroup;
class Image;
class Label;
class UISocialMediaBannerController;

namespace Vantu {

class UILoadingScreen : public Component {
 public:
  // Empty for none.
  using HintName = std::string;

  static constexpr float kWipeBegins = 2;
  static constexpr float kWipeEnds = 0.8f;

  static inline Ref<UILoadingScreen> instance;

  // Its shader is given "_AlphaCutOff", which runs from kWipeBegins to kWipeEnds, and "_ReverseAlpha".
  Material animMaterialSource;
  Ref<UISocialMediaBannerController> socialMediaButton;
  // Their children are the hints, each with a name of its own.
  Node hintsGroupEnterBattle;
  Node hintsGroupExitBattle;
  Node hintsGroupSpecial;
  Node enemyHint;
  Ref<Image> enemyImage;
  Ref<Label> enemyTitle;
  Ref<Label> enemyText;
  // Game seconds for which the hint can be read.
  float minimumDisplayTime = 3;

  // Each is used for the next hint of its kind, and then forgotten.
  HintName OverridenEnterHint;
  HintName OverridenExitHint;

  // Ask Game::IsStageTransitioning() first. The action runs under cover, once the old scene has gone.
  void loadScene(std::string newScene, bool enteringBattle, int battleIndex, const HintName& exitHint = {},
                 Action transitionAction = {});
  // To try a battle again.
  void reloadScene(std::string newScene);
  bool IsTransitioning() const { return _isTransitioning; }
  bool timerHasFinished = false;
  void setTimerHasFinished() { timerHasFinished = true; }

  void setAlpha(float alpha);
  float AlphaCutoff() const;
  // How much of the screen the wipe hides, from 0 to 1.
  float Coverage() const;

  void hideAllHints();
  void ShowEnterBattleHint(int battleIndex);
  void ShowExitBattleHint(int battleIndex, const HintName& customHint);
  // Always for a creature that the player has not beaten yet, and otherwise now and then.
  bool showEnemyHint();
  void ShowRandomHint(Node group);

  static void ToggleSceneCameras(std::string_view scene, const std::vector<Ref<Camera>>& cameras,
                                 bool enable);

 private:
  void OnWake() override;

  void CacheHints();
  void ShowNamedHint(const HintName& name);
  void RefreshSocialBanner();
  void SetAlphaCutoff(float cutoff);
  void SetReverseAlpha(bool reverse);

  Routine Transition(Action transitionAction);
  Routine LoadTarget(Action transitionAction);
  Routine Wipe(bool uncovering);

  Ref<Image> image;
  Ref<CanvasGroup> theCanvasGroup;
  std::map<std::string, Node> cachedHintsByName;
  std::string sceneToLoad;
  bool _isTransitioning = false;
};

}  // namespace Vantu
