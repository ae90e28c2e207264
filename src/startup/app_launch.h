// Takes the player from the start screen into the first scene, behind a progress bar.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

class CanvasGroup;
class Image;
struct SceneOperation;

namespace Vantu {

// Its object outlasts the launch scene, and removes itself once the new scene shows.
class AppLaunch : public Component {
 public:
  Ref<Image> loadingBarFill;
  Ref<CanvasGroup> loadingCanvasGroup;
  Node loadingRect;

  static bool IsTransitioning() { return _isTransitioning; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnStartGame();

  // The first battle for a new player, the map for any other.
  void LoadCorrectScene();
  Routine LoadScene(std::string sceneName);
  void ShowLoadingScreen();
  Routine FillWhileScenesLoad(std::shared_ptr<SceneOperation> operation);
  Routine FillWhilePagesLoad();
  Routine RevealScene();

  static inline bool _isTransitioning = false;
  bool _hasBegunLoading = false;
};

}  // namespace Vantu
