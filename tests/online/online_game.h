// The online services and what they stand on, made from the game's own templates but without its scenes.
#pragma once

#include <gmock/gmock.h>

#include "core/services/service_components.h"
#include "game/run.h"
#include "online/account/online_service.h"
#include "player/player.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temporary_data_folder.h"

class OnlineGame : public testing::Test, public Tracked {
 protected:
  void StartServices();
  // As the start screen would.
  void LogIn();

  static Vantu::Player& Player() { return Vantu::Game::Player(); }
  static Ref<Authentication::IAuthenticationProvider> Account();

  TemporaryDataFolder folder;
  LogCapture log;
  std::vector<std::string> trackedEvents;
  std::vector<std::string> popups;

 private:
  template <class Provider>
  Ref<Provider> Start(Ref<Provider> provider) {
    return Framework::Service::Register<Provider>(provider);
  }
  template <class Provider>
  Ref<Provider> StartNew() {
    return Start(_host->AddChildComponent<Provider>());
  }
  template <class Provider>
  Ref<Provider> StartFromTemplate() {
    return Start(_host->CreateChild<Provider>(Template::Load(Provider::kTemplate)));
  }

  Ref<Framework::ServiceComponents> _host;
  std::shared_ptr<void> _analytics;
};
