#include "online/links/url_service.h"

#include "core/extensions/text.h"
#include "platform/routines/waits.h"
#include "platform/services/browser.h"

namespace Services::DeepLinking {
namespace {

using namespace Framework::Async;

// A phone does not say whether an address opened. But one that does takes the player away, and then a
// short wait lasts much longer than it should. Where frames go on behind the page, the browser says so.
constexpr float kWaitSeconds = 0.5f;
constexpr double kAwaySeconds = 1.0;

Routine OpenFirstThatWorks(std::vector<std::string> urls, Promise<std::string> promise) {
  for (const std::string& url : urls) {
    if (Extensions::IsBlank(url)) continue;

    const double start = Time::Real();
    Browser::Get().Open(url);
    const bool covered = Browser::Get().IsCoveringTheGame();
    co_await RealSeconds(kWaitSeconds);
    co_await While([] { return Browser::Get().IsCoveringTheGame(); });

    if (covered || Time::Real() - start > kAwaySeconds) {
      promise.Resolve(url);
      co_return;
    }
  }
  promise.Reject(UnknownRejection());
}

}  // namespace

IPromise<std::string> UrlServiceProvider::TryOpenUrls(std::vector<std::string> urls) {
  Promise<std::string> promise;
  StartRoutine(OpenFirstThatWorks(std::move(urls), promise));
  return promise;
}

}  // namespace Services::DeepLinking
