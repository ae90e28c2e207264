// The game-services back end: the player's account and their private cloud data.
#pragma once

#include "online/account/authentication_provider.h"

namespace Orvia::Services {

// One text under each key. Callers check that the player is logged in.
class ICloudDataProvider {
 public:
  virtual ~ICloudDataProvider() = default;

  // Rejects with NoDataRejection when the key holds nothing but white space.
  virtual Framework::Async::IPromise<std::string> Download(std::string key) = 0;
  virtual Framework::Async::IPromise<> Upload(std::string key, std::string json) = 0;
  virtual Framework::Async::IPromise<> Delete(std::string key) = 0;
};

class IOnlineService {
 public:
  virtual ~IOnlineService() = default;

  virtual Ref<::Authentication::IAuthenticationProvider> Authentication() const = 0;
  virtual Ref<ICloudDataProvider> CloudData() const = 0;
  // Logged in. Whether there is a network is for IInternetService to say.
  virtual bool IsOnline() const = 0;
};

}  // namespace Orvia::Services
