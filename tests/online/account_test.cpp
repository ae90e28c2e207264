/*
 * Runs guest log-in, linking, unlinking and sign-in against local back ends, then checks back-end
 * names and promises with a timeout. Requests move on only as frames are stepped: the fixture
 * steps the account's queue at the end of each frame, and Await steps frames until a promise
 * settles. Launch replaces the account object but keeps the server's folder, so whatever a test
 * finds after it was stored on the device or on the server. Opening the other device's folder is
 * what turns the phone into the tablet.
 */
#include <gmock/gmock.h>

#include "online/account/playfab_authentication.h"
#include "online/account/playfab_save_data.h"
#include "online/account/promise_with_timeout.h"
#include "online/sign_in/apple_authentication_service_provider.h"
#include "online/sign_in/facebook_service.h"
#include "platform/device/device_info.h"
#include "platform/device/network.h"
#include "platform/scene/frame.h"
#include "platform/services/local/local_account_back_end.h"
#include "platform/services/local/local_apple_sign_in.h"
#include "platform/services/local/local_server.h"
#include "platform/services/local/local_social_client.h"
#include "platform/widgets/system/sheet.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temporary_data_folder.h"

namespace {

using namespace Orvia::Services::PlayFab;
using Authentication::AuthMethods;
using Framework::Async::IPromise;
using Framework::Async::Rejection;
using testing::EndsWith;
using testing::HasSubstr;

// "resolved", "pending", or the rejection's text.
std::string Await(IPromise<> promise) {
  // A promise that does not settle within 30 frames is reported as "pending" instead of holding up
  // the test. One test counts on this for a cancelled sign-in.
  constexpr int kPatienceInFrames = 30;
  for (int frame = 0; promise.Pending() && frame < kPatienceInFrames; ++frame) StepFrames(1);
  std::string outcome = promise.Pending() ? "pending" : "resolved";
  // On a settled promise the callback runs before Else returns, or not at all if it resolved. A
  // pending one is left alone, as its callback would hold a reference to a local that is gone by
  // then.
  if (!promise.Pending()) promise.Else([&](const Rejection& rejection) { outcome = rejection.ToString(); });
  return outcome;
}

// Gives each test a server and two devices, with the phone already launched. It is Tracked because
// it is itself the receiver of a frame callback.
class AccountTest : public testing::Test, public Tracked {
 protected:
  AccountTest() {
    using Framework::Service;
    Framework::SetAppRunning(true);
    LocalServer::SetFolder(server.Path());
    facebook = SceneObject::Create("Facebook")->Add<FacebookService>();
    apple = SceneObject::Create("Apple")->Add<Services::Apple::AppleAuthenticationServiceProvider>();
    Service::Register<IFacebookService>(facebook);
    Service::Register<Authentication::Apple::IAppleAuth>(apple);
    // Reads account, which is empty until the Launch below fills it, so no frame may be stepped
    // between the two.
    Frame::On(Frame::Phase::End) += {this, [this] { account->StepQueue(); }};
    Launch(phone);
  }

  // Opens the device's folder before building the account, so that the new object finds what that
  // device has stored. Callbacks added to the former account go with it and must be added again
  // after a launch.
  void Launch(const TemporaryDataFolder& device) {
    device.Open();
    backEnd.SetTitleId("TEST");
    account.emplace();
  }

  // Every token is for the same user, which is what lets two devices meet in one account.
  static std::string TokenFor(IdentityKind network) { return LocalServer::IssueToken(network, "walker"); }

  ScratchFolder server;
  TemporaryDataFolder tablet;
  TemporaryDataFolder phone;
  // Shared rather than rebuilt by Launch, so its list of calls runs on across launches within a
  // test.
  LocalAccountBackEnd& backEnd = LocalAccountBackEnd::Instance();
  Ref<IFacebookService> facebook;
  Ref<Authentication::Apple::IAppleAuth> apple;
  std::optional<PlayFabAuthentication> account;
  LogCapture log;
};

TEST_F(AccountTest, AGuestKeepsOneAccountAcrossRunsAndKnowsItsIdOffline) {
  ASSERT_EQ(Await(account->LoginAnonymous()), "resolved");
  EXPECT_EQ(account->AuthMethod(), AuthMethods::Device);
  EXPECT_EQ(log.Count("Logged in anonymously using Android Device Id."), 1);
  const std::string id = account->UniqueId();

  Launch(phone);
  Network::SetReachability(Reachability::None);
  EXPECT_THAT(Await(account->LoginAnonymous()), EndsWith("NoInternetRejection"));
  EXPECT_FALSE(account->IsLoggedIn());
  // This account object has not logged in yet, so the id can only come from what the phone stored
  // in its first run.
  EXPECT_EQ(account->UniqueId(), id);

  Network::SetReachability(Reachability::Local);
  ASSERT_EQ(Await(account->LoginAnonymous()), "resolved");
  EXPECT_EQ(account->UniqueId(), id);
  // One log-in before the relaunch and one after the connection returned: the offline attempt was
  // turned down before it reached the back end.
  EXPECT_EQ(backEnd.CallsTo("LogIn").size(), 2);
}

TEST_F(AccountTest, RequestsRunOneAtATimeAndAFailureFreesTheQueue) {
  backEnd.RefuseNext(AccountErrorCode::ServiceUnavailable);
  const auto first = account->LoginAnonymous();
  // Asked for before any frame is stepped, so both are waiting together. After one frame only the
  // first has been sent, and it alone meets the refusal.
  const auto second = account->LoginAnonymous();
  StepFrames(1);
  EXPECT_EQ(backEnd.CallsTo("LogIn").size(), 1);
  EXPECT_THAT(Await(first), HasSubstr("ServiceUnavailable"));
  EXPECT_EQ(Await(second), "resolved");
}

// Runs each of its tests once with Facebook and once with Apple.
class LinkingTest : public AccountTest, public testing::WithParamInterface<IdentityKind> {
 protected:
  IPromise<> LinkAndLogIn() {
    const std::string token = TokenFor(GetParam());
    return GetParam() == IdentityKind::Facebook ? account->LinkFacebookAndLogin(token)
                                                : account->LinkAppleAndLogin(token);
  }
};
INSTANTIATE_TEST_SUITE_P(Networks, LinkingTest, testing::Values(IdentityKind::Facebook, IdentityKind::Apple),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(LinkingTest, ASecondDeviceJoinsTheLinkedAccountAndReadsItsData) {
  Await(account->LoginAnonymous());
  const std::string id = account->UniqueId();
  ASSERT_EQ(Await(LinkAndLogIn()), "resolved");
  // Compared by name because the two enums are different types.
  EXPECT_EQ(EnumName(account->AuthMethod()), EnumName(GetParam()));
  ASSERT_EQ(Await(Integrations::PlayFab::PlayFabSaveData(&*account).Upload("slot", "progress")), "resolved");

  Launch(tablet);
  Await(account->LoginAnonymous());
  // The tablet's guest starts with an account of its own; without this check, the equal ids after
  // linking would not prove that it changed accounts.
  EXPECT_NE(account->UniqueId(), id);
  ASSERT_EQ(Await(LinkAndLogIn()), "resolved");
  EXPECT_EQ(account->UniqueId(), id);

  // The device itself has moved, so even a guest log-in reaches the account now.
  Launch(tablet);
  // True before any log-in of this launch, so the link is remembered on the tablet.
  EXPECT_TRUE(account->IsLinked());
  Await(account->LoginAnonymous());
  std::string downloaded;
  Integrations::PlayFab::PlayFabSaveData cloud(&*account);
  // A rejected download leaves the text empty, and the comparison below then fails.
  Await(cloud.Download("slot").Then([&](const std::string& text) { downloaded = text; }));
  EXPECT_EQ(downloaded, "progress");

  Await(cloud.Delete("slot"));
  EXPECT_THAT(Await(cloud.Download("slot")), EndsWith("NoDataRejection"));
}

TEST_P(LinkingTest, ARevokedTokenIsForgottenAtTheNextLaunch) {
  Await(account->LoginAnonymous());
  Await(LinkAndLogIn());
  LocalServer::RevokeTokens(GetParam());

  Launch(phone);
  int unlinked = 0;
  // Added after Launch, since the account it belongs to is made there.
  account->Unlinked += [&] { ++unlinked; };
  // The first attempt finds the stored token refused, reports the broken link once and forgets it.
  // The second therefore has no link left to try and is rejected for a different reason.
  EXPECT_THAT(Await(account->LoginLinked()), EndsWith("LinkBrokenRejection"));
  EXPECT_EQ(unlinked, 1);
  EXPECT_THAT(Await(account->LoginLinked()), EndsWith("NotLinkedRejection"));
}

TEST_F(AccountTest, AStaleTokenGivesWayToTheSocialClientsOwnAndNeitherIsLogged) {
  Await(account->LoginAnonymous());
  const std::string stale = TokenFor(IdentityKind::Facebook);
  Await(account->LinkFacebookAndLogin(stale));
  const std::string id = account->UniqueId();
  // Comes before the social client's log-in, so that only the token stored by the account is
  // revoked and the one fetched next stays valid.
  LocalServer::RevokeTokens(IdentityKind::Facebook);

  LocalSocialClient::Instance().SetUser("walker");
  // Stays pending until a button is chosen on the sheet, so it must not be awaited before that.
  const auto signIn = facebook->Login();
  Sheets::Choose(Sheets::Top(), LocalSocialClient::kContinue);
  ASSERT_EQ(Await(signIn), "resolved");

  Launch(phone);
  // The phone still holds the revoked token; this resolves because the account turns to the one
  // the Facebook service has. Both are for the same user, hence the same id.
  EXPECT_EQ(Await(account->LoginLinked()), "resolved");
  EXPECT_EQ(account->UniqueId(), id);
  EXPECT_TRUE(account->IsLinked());
  EXPECT_EQ(log.Count(stale) + log.Count(facebook->AccessToken()), 0);
}

TEST_F(AccountTest, LinkingSaysWhyItFailed) {
  Await(account->LoginAnonymous());
  EXPECT_THAT(Await(account->LinkFacebook("forged", false)), EndsWith("InvalidTokenRejection"));
  EXPECT_EQ(log.Count("#PlayFab# Facebook linking failed. forceLink:False"), 1);
  // An empty token ends as a broken link, not as an invalid token like the forged one.
  EXPECT_THAT(Await(account->LinkFacebookAndLogin("")), EndsWith("LinkBrokenRejection"));
  DeviceInfo::SetPlatform(DevicePlatform::Other);
  EXPECT_THAT(Await(account->LinkDevice(true)), EndsWith("UnsupportedPlatformRejection"));
  EXPECT_FALSE(account->IsLinked());
}

TEST_F(AccountTest, UnlinkingBothAccountsDetachesTheDeviceOnceAndForgetsBothTokens) {
  Await(account->LoginAnonymous());
  Await(account->LinkFacebook(TokenFor(IdentityKind::Facebook), false));
  Await(account->LinkApple(TokenFor(IdentityKind::Apple), false));
  const std::string id = account->UniqueId();

  account->UnLink();
  // There is no promise to await here, so a fixed number of frames lets the queued unlinking
  // finish.
  StepFrames(10);
  EXPECT_FALSE(account->IsLinked());
  EXPECT_EQ(log.Count("#PlayFab# Already unlinked"), 1);

  Launch(phone);
  Await(account->LoginAnonymous());
  // The phone no longer leads to the old account, so its guest log-in gets another.
  EXPECT_NE(account->UniqueId(), id);
}

TEST_F(AccountTest, AppleSignInAsksOnASheetAndSaysNothingOfACancel) {
  const auto signInPressing = [&](int button) {
    const auto signIn = apple->Login();
    // The sheet needs these frames to come up before a button on it can be chosen.
    StepFrames(2);
    Sheets::Choose(Sheets::Top(), button);
    return Await(signIn);
  };
  // A cancel neither resolves nor rejects the promise, so code that waits for an answer gets none.
  EXPECT_EQ(signInPressing(LocalAppleSignIn::kCancel), "pending");
  EXPECT_EQ(signInPressing(LocalAppleSignIn::kContinue), "resolved");
  EXPECT_TRUE(LocalServer::UserOfToken(IdentityKind::Apple, apple->AccessToken()));

  LocalAppleSignIn::Instance().Revoke();
  // The revocation is noticed as frames pass, without a new log-in, and clears the token too.
  StepFrames(2);
  EXPECT_FALSE(apple->IsLoggedIn());
  EXPECT_EQ(apple->AccessToken(), "");

  LocalAppleSignIn::Instance().SetCondition(ServiceCondition::Nonsense);
  EXPECT_THAT(signInPressing(LocalAppleSignIn::kContinue), EndsWith("AuthenticationRejection"));
}

TEST(BackEndName, HasNoSpacesAndThreeToFiftyCharacters) {
  // A run of spaces becomes a single underscore, also at either end.
  EXPECT_EQ(ToBackEndName(" Orvia  Sorvane "), "_Orvia_Sorvane_");
  EXPECT_EQ(ToBackEndName(""), "XXX");
  // Length is counted in characters, not bytes: these two letters take four bytes and still need
  // one X to make three.
  EXPECT_EQ(ToBackEndName("Яр"), "ЯрX");
  // 51 characters are cut to 50 without splitting the two-byte é, which leaves 51 bytes.
  EXPECT_EQ(ToBackEndName(std::string(49, 'a') + "éé"), std::string(49, 'a') + "é");
}

TEST(PromiseWithTimeout, GivesUpOnlyWhileItIsPending) {
  Framework::Service::Register<Services::IScheduler>(
      SceneObject::Create("Scheduler")->Add<Services::SchedulerService>());
  const PromiseWithTimeout<int> late(1);
  const PromiseWithTimeout<> prompt(1);
  int timeouts = 0;
  late.Else([&](const Rejection& rejection) { timeouts += rejection.Is<TimeoutRejection>(); });
  // Resolved before the second is up, so the timeout passes it by and only the late promise adds
  // to the count.
  prompt.Resolve();

  StepSeconds(2);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(late.State(), Framework::Async::PromiseStates::Aborted);
  EXPECT_EQ(prompt.State(), Framework::Async::PromiseStates::Resolved);
}

}  // namespace
