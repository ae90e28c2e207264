// The back key: it closes the top dialog, or else offers to leave the battle or the game.
#pragma once

#include "core/services/injection.h"

class IAndroidService;

namespace Orvia {

class QuitAppController : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMenuButtonPressed(bool previous, bool current);

  void OfferToQuit();
  void OnConfirmQuitApp();

  Ref<IAndroidService> androidService;
  INJECTED_SERVICES(androidService)
};

}  // namespace Orvia
