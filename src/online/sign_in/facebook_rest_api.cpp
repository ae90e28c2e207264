/*
 * Wraps the social client's login and app-link callbacks in promises. Each call makes a promise,
 * lets the callback capture a copy and returns it, so the callback settles what the caller holds.
 * Both link requests go through HandleDeepLinkResponse, which first turns a missing, failed or
 * cancelled answer into a rejection, then logs the answer and lets DeepLinkResponse::TryParse read
 * its raw JSON. An answer without an address settles nothing, so callers must not count on hearing
 * back.
 */
#include "online/sign_in/facebook_rest_api.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "platform/device/urls.h"

namespace Facebook {
namespace {

using namespace Framework::Async;

const Framework::ChannelLogger logger("Facebook");

// Null, and logged, when the text is not JSON.
Json ParseSafely(std::string_view text) {
  std::string error;
  std::optional<Json> json = Json::Parse(text, &error);
  if (!json) Log::Exception(std::invalid_argument("JSON parse error: " + error));
  return json.value_or(Json());
}

// The network sends a link's extras in three shapes, each with JSON inside a string at a different depth.
std::string PromoCodeOf(const Json& extras) {
  const auto codeIn = [](const Json& holder) { return holder["deeplink_context"]["promo_code"].AsString(); };

  // Extras as a string: the text {"deeplink_context":{"promo_code":"A1"}} gives A1 directly, and
  // the same object one level down under "extras" gives it on the second try. Text that does not
  // parse becomes null and yields an empty code.
  if (const std::string text = extras.AsString(); !text.empty()) {
    const Json inner = ParseSafely(text);
    return codeIn(inner).empty() ? codeIn(inner["extras"]) : codeIn(inner);
  }
  // Extras as an object: here deeplink_context is itself a string, such as {"promo_code":"A1"},
  // and needs its own parse. The empty case returns early, so a link without a code does not log a
  // parse error.
  const std::string context = extras["deeplink_context"].AsString();
  return context.empty() ? "" : ParseSafely(context)["promo_code"].AsString();
}

// Nothing when the client did answer.
std::optional<Rejection> FailureOf(const std::optional<AppLinkResult>& result) {
  if (!result) {
    logger.Warn("Null Response");
    return RestAPI::ErrorRejection{.error = "Null Response"};
  }
  // Checked before cancellation, so an answer with both counts as an error.
  if (!result->error.empty()) {
    logger.Error("Error fetching deferred app link data: `{}`", result->error);
    return RestAPI::ErrorRejection{.error = result->error};
  }
  if (result->cancelled) {
    logger.Error("Error fetching deferred app link data: Cancelled response.");
    return RestAPI::CancelRejection();
  }
  return std::nullopt;
}

void Describe(const AppLinkResult& result) {
  logger.Info("Deep link result:{}", result.raw);
  logger.Info("Deep link url:{}", result.url.value_or(result.targetUrl));
  logger.Info("Deep link url:{}", Urls::LaunchUrl());
  logger.Info("Ref", result.ref);
  logger.Info("Url", result.url);
  logger.Info("TargetUrl", result.targetUrl);
  logger.Info("Extras", Json(result.extras).Text());
}

void SettleWithLink(const AppLinkResult& result, const Promise<DeepLinkResponse>& promise) {
  for (const auto& [key, value] : result.extras) logger.Info("{}:{}", key, value.AsString(value.Text()));

  const std::optional<DeepLinkResponse> response = DeepLinkResponse::TryParse(result.raw);
  response ? logger.Info("promo code", response->promoCode)
           : logger.Error("Failed to parse deep link response");
  // Parsing is not enough: raw text with only "url" gives a response whose targetUrl is empty, and
  // that is rejected, so whoever receives a response can rely on a target.
  response && !response->targetUrl.empty() ? promise.Resolve(*response) : promise.Reject(UnknownRejection());
}

SocialClient::AppLinkHandler Settling(Promise<DeepLinkResponse> promise) {
  return [promise](const std::optional<AppLinkResult>& result) {
    RestAPI::HandleDeepLinkResponse(result, promise);
  };
}

}  // namespace

std::optional<DeepLinkResponse> DeepLinkResponse::TryParse(std::string_view rawJson) {
  const Json link = ParseSafely(rawJson);
  const auto has = [&](const char* member) { return !link[member].AsString().empty(); };
  // One non-empty string among the three is enough; unparsable text arrives here as null and has
  // none of them.
  if (!has("url") && !has("target_url") && !has("extras")) return std::nullopt;
  return DeepLinkResponse{.targetUrl = link["target_url"].AsString(),
                          .promoCode = PromoCodeOf(link["extras"])};
}

IPromise<SocialLoginResult> RestAPI::LogInWithReadPermissions(std::vector<std::string> permissions) {
  Promise<SocialLoginResult> promise;
  SocialClient::Get().LogIn(std::move(permissions), [promise](const SocialLoginResult& result) {
    logger.Info("Login result");
    if (!result.error.empty()) {
      logger.Info("Error Response:{}", result.error);
      promise.Reject(ErrorRejection{.error = result.error});
    } else if (result.cancelled) {
      logger.Info("User cancelled login");
      promise.Reject(CancelRejection());
    } else {
      logger.Info("Login was successful!");
      promise.Resolve(result);
    }
  });
  return promise;
}

IPromise<DeepLinkResponse> RestAPI::GetAppLink() {
  Promise<DeepLinkResponse> promise;
  SocialClient::Get().GetAppLink(Settling(promise));
  return promise;
}

IPromise<DeepLinkResponse> Mobile::RestAPI::FetchDeferredAppLinkData() {
  Promise<DeepLinkResponse> promise;
  SocialClient::Get().FetchDeferredAppLink(Settling(promise));
  return promise;
}

void RestAPI::HandleDeepLinkResponse(const std::optional<AppLinkResult>& result,
                                     const Promise<DeepLinkResponse>& promise) {
  if (const std::optional<Rejection> failure = FailureOf(result)) {
    promise.Reject(*failure);
    return;
  }
  Describe(*result);
  if (!Extensions::IsBlank(result->url.value_or(result->targetUrl))) SettleWithLink(*result, promise);
}

}  // namespace Facebook
