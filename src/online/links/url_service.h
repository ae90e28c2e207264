// Opens pages outside the game, and finds out whether another app really took the address.
#pragma once

#include <string>
#include <vector>

#include "core/async/promise.h"
#include "core/services/service.h"
#include "platform/scene/component.h"

namespace Services::DeepLinking {

class IUrlService {
 public:
  virtual ~IUrlService() = default;

  Framework::Async::IPromise<std::string> TryOpenUrl(std::string url) {
    return TryOpenUrls({std::move(url)});
  }

  // Tries each in turn. Resolves with the first that opened, once the player is back from it; rejects
  // with an UnknownRejection when none did.
  virtual Framework::Async::IPromise<std::string> TryOpenUrls(std::vector<std::string> urls) = 0;
};

class UrlServiceProvider : public Component, public IUrlService {
 public:
  using Provides = Framework::ServiceProvider<UrlServiceProvider, IUrlService>;

  Framework::Async::IPromise<std::string> TryOpenUrls(std::vector<std::string> urls) override;
};

}  // namespace Services::DeepLinking
