/*
 * Listens for deep link signals while enabled, splits the raw address step by step, and logs the
 * id of a support link. Links of other shapes are dropped silently.
 */
#include "online/links/customer_support_service.h"

#include "core/extensions/text.h"
#include "messaging/signals/deep_link_received.h"
#include "platform/base/log.h"

namespace Services::CustomerSupport {

using Extensions::SplitAt;
using Extensions::ToLower;

void CustomerSupportService::OnEnable() { Hub::Subscribe(this, &CustomerSupportService::OnDeepLinkReceived); }

void CustomerSupportService::OnDisable() { Hub::UnsubscribeAll(this); }

void CustomerSupportService::OnDeepLinkReceived(const Signals::DeepLinkReceived& received) {
  const auto schemeAndRest = SplitAt(received.deeplink.rawUrl, "://");
  if (schemeAndRest.size() != 2) return;
  const auto pathAndQuery = SplitAt(schemeAndRest[1], "?");
  if (pathAndQuery.size() < 2 || ToLower(pathAndQuery[0]) != "support") return;

  for (const std::string& parameter : SplitAt(pathAndQuery[1], "&")) {
    const auto keyAndValue = SplitAt(parameter, "=");
    // Keys are matched in lower case and values kept as they are: "support?ID=42" after the scheme
    // logs 42. The loop goes on, so a repeated id is logged again.
    if (keyAndValue.size() == 2 && ToLower(keyAndValue[0]) == "id") {
      Log::Info("Sending Support Request for id = {}", keyAndValue[1]);
    }
  }
}

}  // namespace Services::CustomerSupport
