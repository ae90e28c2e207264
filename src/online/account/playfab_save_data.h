// The player's private cloud data. Its calls go out at once, not through the account's request queue.
#pragma once

#include "online/account/online_service.h"

namespace Integrations::PlayFab {

class PlayFabSaveData final : public Orvia::Services::ICloudDataProvider, public Tracked {
 public:
  explicit PlayFabSaveData(Ref<Authentication::IAuthenticationProvider> account) : _account(account) {}

  Framework::Async::IPromise<std::string> Download(std::string key) override;
  Framework::Async::IPromise<> Upload(std::string key, std::string json) override;
  Framework::Async::IPromise<> Delete(std::string key) override { return Upload(std::move(key), ""); }

 private:
  Ref<Authentication::IAuthenticationProvider> _account;
};

}  // namespace Integrations::PlayFab
