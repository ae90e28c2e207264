/*
 * Gathers links from the registered receivers into one history and passes each on, first to direct
 * listeners, then to the message hub. The platform receiver feeds it with addresses that parse as
 * links and drops the rest.
 */
#include "online/links/deep_linking_service.h"

#include "core/logging/channel_logger.h"
#include "messaging/signals/deep_link_received.h"
#include "platform/device/urls.h"

namespace Services::DeepLinking {
namespace {

const Framework::ChannelLogger logger("DeepLinks");

}  // namespace

PlatformDeepLinkReceiver::PlatformDeepLinkReceiver() {
  Urls::Activated() += {this, &PlatformDeepLinkReceiver::OnActivated};
}

void PlatformDeepLinkReceiver::DeliverLaunchUrl() {
  if (!Urls::LaunchUrl().empty()) OnActivated(Urls::LaunchUrl());
}

void PlatformDeepLinkReceiver::OnActivated(const std::string& url) {
  if (const auto link = DeepLink::TryParse(url)) DeepLinkReceived(*link);
}

void DeepLinkingServiceProvider::OnWake() {
  // Must precede the delivery below, or the launch address would be raised with nobody listening.
  RegisterReceiver(&_platformReceiver);
  _platformReceiver.DeliverLaunchUrl();
}

void DeepLinkingServiceProvider::Subscribe(Listener listener) {
  Received += listener;
  // Walks a copy, because a listener may cause another link to arrive, and growing the list would
  // invalidate the iteration.
  for (const DeepLink& link : std::vector(_deepLinks)) listener(link);
}

void DeepLinkingServiceProvider::RegisterReceiver(Ref<IDeepLinkReceiver> receiver) {
  receiver->DeepLinkReceived += {this, &DeepLinkingServiceProvider::OnDeepLinkReceived};
  _registry.push_back(receiver);
}

void DeepLinkingServiceProvider::UnRegisterReceiver(Ref<IDeepLinkReceiver> receiver) {
  if (receiver) receiver->DeepLinkReceived -= {this, &DeepLinkingServiceProvider::OnDeepLinkReceived};
  std::erase(_registry, receiver);
}

void DeepLinkingServiceProvider::OnDeepLinkReceived(const DeepLink& link) {
  logger.Info("Deep Link Received: {}", link.rawUrl);
  // Stored before it is raised, so that whoever subscribes during the event finds it in the
  // history.
  _deepLinks.push_back(link);
  Received(link);
  Hub::Publish(Signals::DeepLinkReceived(link));
}

}  // namespace Services::DeepLinking
