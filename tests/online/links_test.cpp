/*
 * Checks how links enter and leave the game: splitting an address, replaying deep links, reading
 * app links and opening pages, along with the downloading of profile pictures. The services under
 * test sit on bare scene objects, without the full online fixture, and talk to local versions of
 * the browser, server and social client that record the calls made to them. Much of the work is
 * finished on later frames, so a test sets its input, steps frames and only then looks at the
 * result.
 */
#include <gmock/gmock.h>

#include "messaging/signals/online.h"
#include "online/links/customer_support_service.h"
#include "online/links/url_service.h"
#include "online/sign_in/facebook_rest_api.h"
#include "online/sign_in/facebook_service.h"
#include "online/social/profile_pic_system.h"
#include "platform/device/launch_options.h"
#include "platform/device/urls.h"
#include "platform/render/bitmap.h"
#include "platform/scene/frame.h"
#include "platform/services/local/local_browser.h"
#include "platform/services/local/local_server.h"
#include "platform/services/local/local_social_client.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using namespace Services::DeepLinking;
using testing::ElementsAre;

// Flattens an address to scheme|path|host and then |key>value for each parameter, so that one
// string comparison covers the whole split. An address that cannot be parsed gives "refused".
std::string PartsOf(std::string_view text) {
  const auto url = Url::TryParse(text);
  if (!url) return "refused";
  std::string parts = fmt::format("{}|{}|{}", url->scheme, url->path, url->host);
  for (const auto& [key, value] : url->parameters) parts += fmt::format("|{}>{}", key, value);
  return parts;
}

TEST(Url, SplitsIntoItsParts) {
  EXPECT_EQ(PartsOf("game://redeem?type=survey&id=7"), "game|redeem|game://redeem|type>survey|id>7");
  // A parameter splits at its last equals sign, so a=b=c has the key a=b. Empty pieces and those
  // without an equals sign are dropped, and the path ends at the next double slash while the host
  // keeps everything before the question mark.
  EXPECT_EQ(PartsOf("x://h/a//b?a=b=c&&lone"), "x|h/a|x://h/a//b|a=b>c");
  // A second question mark costs the address all its parameters.
  EXPECT_EQ(PartsOf("x?y=1?z=2"), "x||x");
  // Without a double slash there is no path, and the whole text serves as both scheme and host.
  EXPECT_EQ(PartsOf("a:b"), "a:b||a:b");
  EXPECT_EQ(PartsOf(":::"), "||:::");
  EXPECT_EQ(PartsOf(""), "||");
  // A repeated key refuses the whole address instead of keeping one of the values.
  EXPECT_EQ(PartsOf("x://h?a=1&a=2"), "refused");
}

TEST(DeepLinks, AreReplayedToALateListenerWithTheLaunchUrlFirst) {
  LogCapture log;
  // Set before the link service exists, since the launch address has to be there when the service
  // starts.
  LaunchOptions::Current().deepLink = "any://SUPPORT?ID=7";
  SceneObject::Create("Support")->Add<Services::CustomerSupport::CustomerSupportService>();
  const auto service = SceneObject::Create("Links")->Add<DeepLinkingServiceProvider>();
  Urls::Activate("any://support");
  // Refused for its repeated key, so the listener below never hears of it.
  Urls::Activate("bad://link?a=1&a=2");
  StepFrames(1);

  std::vector<std::string> heard;
  // Subscribing after the frame step means that the first two links heard can only come from a
  // replay.
  service->Subscribe([&](const DeepLink& link) { heard.push_back(link.rawUrl); });
  Urls::Activate("later");
  StepFrames(1);
  EXPECT_THAT(heard, ElementsAre("any://SUPPORT?ID=7", "any://support", "later"));
  // Both counts being one shows that the only request sent was the one with id 7. The second
  // support link has no id and sends none.
  EXPECT_EQ(log.Count("Sending Support Request"), 1);
  EXPECT_EQ(log.Count("Sending Support Request for id = 7"), 1);
}

TEST(AppLinks, GiveTheirPromoCodeInEveryShape) {
  const Json context = Json::Object{{"promo_code", "ACORN"}};
  const Json plain = Json::Object{{"deeplink_context", context}};
  // The extras may be text or an object, the context may lie one level deeper, and the context may
  // itself be text holding JSON. Broken or null extras cost only the promo code, not the link.
  const std::pair<Json, const char*> cases[] = {
      {plain.Text(), "ACORN"},
      {Json(Json::Object{{"extras", plain}}).Text(), "ACORN"},
      {Json::Object{{"fb_app_id", 1}, {"deeplink_context", context.Text()}}, "ACORN"},
      {"{broken", ""},
      {nullptr, ""},
  };
  for (const auto& [extras, code] : cases) {
    const Json link = Json::Object{{"target_url", "orviasorvane://hello"}, {"extras", extras}};
    EXPECT_EQ(Facebook::DeepLinkResponse::TryParse(link.Text()).value().promoCode, code) << link.Text();
  }
  // Without a target address there is no link at all.
  EXPECT_FALSE(Facebook::DeepLinkResponse::TryParse("{}"));
}

TEST(AppLinks, BecomeDeepLinksOnlyInTheGamesOwnScheme) {
  Framework::SetAppRunning(true);
  const auto service = SceneObject::Create("Links")->Add<DeepLinkingServiceProvider>();
  Framework::Service::Register<IDeepLinkingService>(service);
  int installs = 0;
  Hub::Live().Subscribe<Signals::AppInstalled>([&] { ++installs; });

  LocalSocialClient& client = LocalSocialClient::Instance();
  // Waiting before the Facebook component is created, so that its start finds the link. This is
  // the one link that counts as an install.
  client.SetDeferredAppLink(Json::Object{{"target_url", "orviasorvane://installed"}});
  SceneObject::Create("Facebook")->Add<FacebookService>();
  StepFrames(2);
  for (const char* target : {"elsewhere://opened", "orviasorvane://opened"}) {
    client.SetAppLink(Json::Object{{"target_url", target}});
    // Coming back from a pause makes the service look for a new app link, so each address needs
    // its own pause and resume.
    Frame::SetPaused(true);
    Frame::SetPaused(false);
    StepFrames(1);
  }

  EXPECT_EQ(installs, 1);
  EXPECT_THAT(service->DeepLinks(), ElementsAre(testing::Field(&DeepLink::rawUrl, "orviasorvane://installed"),
                                                testing::Field(&DeepLink::rawUrl, "orviasorvane://opened")));
}

TEST(UrlService, StopsAtTheFirstAddressThatTakesThePlayerAway) {
  const auto service = SceneObject::Create("Urls")->Add<UrlServiceProvider>();
  std::string opened;
  service->TryOpenUrls({" ", "app://nobody-takes-this", "https://example.com/a", "https://example.com/b"})
      .Then([&](const std::string& url) { opened = url; });
  StepSeconds(3);
  // The page is open by now, but the promise is kept only once the player has come back from it.
  EXPECT_EQ(opened, "");

  Sheets::Choose(Sheets::Top(), LocalBrowser::kBack);
  StepFrames(1);
  EXPECT_EQ(opened, "https://example.com/a");
  // Four addresses lead to two calls: the last is not tried once the third has worked, and one of
  // those before it never reaches the browser.
  EXPECT_EQ(LocalBrowser::Instance().CallsTo("Open").size(), 2);

  const auto refused = service->TryOpenUrl("app://nobody-takes-this");
  StepSeconds(1);
  EXPECT_EQ(refused.State(), Framework::Async::PromiseStates::Rejected);
}

TEST(ProfilePictures, AreDownloadedOnceWhetherThatWorksOrNot) {
  // A picture three pixels wide tells a real download from the width 0 that stands for no picture.
  ASSERT_TRUE(Files::Replace(LocalServer::Folder() / "web/mole.png", TextOf(Bitmap(3, 3).EncodePng())));
  Vantu::ProfilePicSystem pictures;
  pictures.Initialise();
  std::vector<int> widths;
  const auto fetch = [&](const std::string& who) {
    pictures.FetchProfilePicture(who, "https://example.com/" + who + ".png", [&](TexturePtr picture) {
      widths.push_back(picture ? picture->Width() : 0);
    });
  };

  for (const char* who : {"mole", "mole", "nobody"}) fetch(who);
  StepFrames(1);
  for (const char* who : {"mole", "nobody"}) fetch(who);
  // The second request for mole comes while the first is under way and is answered at once with
  // nothing, hence the leading 0. The frame then brings 3 for mole and 0 for nobody, and the last
  // two requests repeat those results without a new download.
  EXPECT_THAT(widths, ElementsAre(0, 3, 0, 3, 0));
  EXPECT_EQ(LocalBrowser::Instance().CallsTo("Download").size(), 2);
}

}  // namespace
