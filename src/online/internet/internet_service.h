// Whether the device can reach a network at all. It says nothing of the back end, or of being logged in.
#pragma once

#include "core/services/service.h"
#include "core/storage/features.h"
#include "platform/device/network.h"
#include "platform/scene/component.h"

namespace Services::Internet {

class IInternetService {
 public:
  virtual ~IInternetService() = default;

  // False until the first frame.
  Framework::BoolProperty IsOnline;
};

}  // namespace Services::Internet

namespace Orvia::Services::Internet {

class InternetServiceProvider : public Component, public ::Services::Internet::IInternetService {
 public:
  using Provides = Framework::ServiceProvider<InternetServiceProvider, IInternetService>;

  static constexpr const char* kTemplate = "Services/Internet";

  FeatureFlag _simulateOffline;

 private:
  void OnUpdate() override { IsOnline = !_simulateOffline && Network::IsReachable(); }
};

}  // namespace Orvia::Services::Internet
