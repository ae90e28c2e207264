// A link has opened the game, or reached it while it runs.
#pragma once

#include "messaging/hub.h"
#include "messaging/records/deep_link.h"

namespace Signals {

struct DeepLinkReceived {
  explicit DeepLinkReceived(DeepLinking::DeepLink deepLink) : deeplink(std::move(deepLink)) {}
  explicit DeepLinkReceived(std::string url) : deeplink(std::move(url)) {}

  DeepLinking::DeepLink deeplink;
};

}  // namespace Signals
