// Opens a scene's UIPanels by the names of their objects, and swaps its HUD for the path choice.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

struct SceneOperation;

namespace Vantu {

class UIPanel;

class UIController : public Component {
 public:
  // Empty when there is no such panel. One that is open already is not shown again.
  Ref<UIPanel> showUIPanel(std::string_view panelName);
  void removeFromUIStack(Ref<UIPanel> panel);
  void showGameOverScreen() { showUIPanel("GameOver_Health"); }
  void showUIPathChoice(bool show);
  void showHUD(bool show);
  std::shared_ptr<SceneOperation> loadLevelAsync(std::string_view levelName);

 private:
  void OnStart() override;

  std::vector<Ref<UIPanel>> uiPanels;
  Node UIPathChoice;
  Node charactersCanvasWrapper;
  Node playerAvatars;
};

}  // namespace Vantu
