// The social client's callbacks, as promises.
#pragma once

#include "core/async/promise.h"
#include "platform/services/social_client.h"

namespace Facebook {

struct DeepLinkResponse {
  std::string targetUrl;
  std::string promoCode;  // Empty when the link carries none.

  // Nothing when the text is not an app link at all.
  static std::optional<DeepLinkResponse> TryParse(std::string_view rawJson);
};

namespace RestAPI {

struct ErrorRejection : Framework::Async::IRejection {
  std::string error;
};

struct CancelRejection : Framework::Async::IRejection {};

Framework::Async::IPromise<SocialLoginResult> LogInWithReadPermissions(std::vector<std::string> permissions);

// The link that opened the game. Without one the promise never settles.
Framework::Async::IPromise<DeepLinkResponse> GetAppLink();

void HandleDeepLinkResponse(const std::optional<AppLinkResult>& result,
                            const Framework::Async::Promise<DeepLinkResponse>& promise);

}  // namespace RestAPI

namespace Mobile::RestAPI {

// The link that led to this install. Without one the promise never settles.
Framework::Async::IPromise<DeepLinkResponse> FetchDeferredAppLinkData();

}  // namespace Mobile::RestAPI
}  // namespace Facebook
