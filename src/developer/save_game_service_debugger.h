// The save service's operations, for buttons.
#pragma once

#include "game/run.h"
#include "game/save/save_game_service.h"
#include "platform/scene/component.h"

// Passes button presses on to the save service. OnWake fetches the service once, so the three
// operations rely on the component having woken.
class SaveGameServiceDebugger final : public Component {
 public:
  void Delete() { _service->Delete(); }
  void Save(bool upload) { _service->Save(upload); }
  void LoadLocal() { _service->LoadLocal(); }

 private:
  void OnWake() override { _service = Vantu::Game::SaveGame(); }

  Ref<Services::ISaveGameService> _service;
};
