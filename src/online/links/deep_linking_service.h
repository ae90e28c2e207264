// Links that open the game, from wherever they come.
#pragma once

#include <vector>

#include "core/services/service.h"
#include "messaging/records/deep_link.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace DeepLinking {

class IDeepLinkReceiver {
 public:
  virtual ~IDeepLinkReceiver() = default;

  Event<const DeepLink&> DeepLinkReceived;
};

}  // namespace DeepLinking

namespace Services::DeepLinking {

using ::DeepLinking::DeepLink;
using ::DeepLinking::IDeepLinkReceiver;

class IDeepLinkingService {
 public:
  using Listener = Delegate<void(const DeepLink&)>;

  virtual ~IDeepLinkingService() = default;

  // Every link of this run, oldest first.
  virtual const std::vector<DeepLink>& DeepLinks() const = 0;

  // The listener first hears the whole history, so it must bear hearing a link twice.
  virtual void Subscribe(Listener listener) = 0;
  virtual void Unsubscribe(const Listener& listener) = 0;

  virtual void RegisterReceiver(Ref<IDeepLinkReceiver> receiver) = 0;
  virtual void UnRegisterReceiver(Ref<IDeepLinkReceiver> receiver) = 0;
};

// The addresses that the device itself hands to the game.
class PlatformDeepLinkReceiver final : public IDeepLinkReceiver, public Tracked {
 public:
  PlatformDeepLinkReceiver();

  // Call it once somebody listens.
  void DeliverLaunchUrl();

 private:
  void OnActivated(const std::string& url);
};

// Dynamic links reach the game as ordinary activations, so this raises none of its own.
class FirebaseDeepLinkReceiver final : public IDeepLinkReceiver, public Tracked {};

class DeepLinkingServiceProvider : public Component, public IDeepLinkingService {
 public:
  using Provides = Framework::ServiceProvider<DeepLinkingServiceProvider, IDeepLinkingService>;

  const std::vector<DeepLink>& DeepLinks() const override { return _deepLinks; }
  void Subscribe(Listener listener) override;
  void Unsubscribe(const Listener& listener) override { Received -= listener; }
  void RegisterReceiver(Ref<IDeepLinkReceiver> receiver) override;
  void UnRegisterReceiver(Ref<IDeepLinkReceiver> receiver) override;

 private:
  void OnWake() override;
  void OnDeepLinkReceived(const DeepLink& link);

  PlatformDeepLinkReceiver _platformReceiver;
  std::vector<Ref<IDeepLinkReceiver>> _registry;
  std::vector<DeepLink> _deepLinks;
  Event<const DeepLink&> Received;
};

}  // namespace Services::DeepLinking
