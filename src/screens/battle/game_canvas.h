// The battle's main canvas. It makes itself Game::GameCanvas when it starts.
#pragma once

#include "platform/scene/component.h"

class UITeamSpinnerController;

class GameCanvas : public Component {
 public:
  Ref<UITeamSpinnerController> TeamSpinner() const { return _teamSpinner; }
  void show();
  void hide();

  Ref<UITeamSpinnerController> _teamSpinner;

 private:
  void OnStart() override;
};
