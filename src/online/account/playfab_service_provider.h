// The online service. It owns the account and the cloud data, drives the account's requests, and keeps the
// player's name on the back end in step with the game.
#pragma once

#include "online/account/playfab_authentication.h"
#include "online/account/playfab_save_data.h"

namespace Signals {
struct UserChangedPlayerName;
}

namespace Orvia::Services {

class PlayFabServiceProvider : public Component, public IOnlineService {
 public:
  using Provides = Framework::ServiceProvider<PlayFabServiceProvider, IOnlineService>;

  static constexpr const char* kTemplate = "Services/PlayFab";

  std::string _titleId;

  Ref<::Authentication::IAuthenticationProvider> Authentication() const override {
    return PlayFabAuthentication();
  }
  Ref<ICloudDataProvider> CloudData() const override { return _cloudData.get(); }
  bool IsOnline() const override { return Authentication()->IsLoggedIn(); }
  Ref<PlayFab::PlayFabAuthentication> PlayFabAuthentication() const { return _playFabAuthentication.get(); }

  // For developers: detaches this device, so that its next launch begins a fresh account.
  void DeleteRemoteSave();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void PushCurrentName();
  void OnPlayerNameChanged(const Signals::UserChangedPlayerName& change);

  std::unique_ptr<PlayFab::PlayFabAuthentication> _playFabAuthentication;
  std::unique_ptr<Integrations::PlayFab::PlayFabSaveData> _cloudData;
};

}  // namespace Orvia::Services
