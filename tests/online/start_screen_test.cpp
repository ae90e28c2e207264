/*
 * Takes the start screen from launch to play for guests, linked players, broken links, no network
 * and failing services. Launch starts the services, accepts the privacy policy, listens for the
 * login signal and then builds the login view, which may let the player in without a press. The
 * tests tell the outcome from whether the screen is still asking, from the method in the login
 * signal and from popups. Tokens, network state and service conditions have to be set before
 * Launch, because the start acts on them.
 */
#include "content/kit/screens.h"
#include "content/launch/login_view.h"
#include "core/storage/protected_key_value_data_store.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/app.h"
#include "online_game.h"
#include "platform/device/network.h"
#include "platform/services/local/local_account_back_end.h"
#include "platform/services/local/local_remote_config.h"
#include "platform/services/local/local_server.h"
#include "platform/services/local/local_social_client.h"
#include "platform/widgets/system/sheet.h"
#include "screens/start/ui_login_screen.h"
#include "support/offscreen.h"

namespace {

using Authentication::AuthMethods;
using testing::ElementsAre;
using testing::HasSubstr;

class StartScreenTest : public OnlineGame {
 protected:
  void Launch() {
    StartServices();
    // The highest possible version, so no policy version can be newer than the one accepted.
    Player().PrivacyPolicyOptInVersion = std::numeric_limits<int>::max();
    Vantu::Game::SaveGame()->Save(false);  // As accepting the policy does.
    // Subscribed before the view exists, since a linked player is let in during the seconds
    // stepped below and the signal would be missed.
    Hub::Subscribe<Signals::UserLoggedIn>(
        this, [this](const Signals::UserLoggedIn& user) { admitted = user.authMethod; });
    scene = Template("Start", [](Node root) {
              AddLoginView(Kit::ScreenCanvas(root, "Canvas", nullptr, 0));
            }).Instantiate();
    StepSeconds(3);
  }

  bool IsAsking() const { return scene->GetInChildren<UILoginScreen>()->isVisible; }

  // Finds the button by the name of its node, so renaming a node in the login view breaks these
  // tests.
  void Press(std::string_view button) {
    scene->FindDescendant(button)->Get<Button>()->Click();
    StepSeconds(2);
  }

  Node scene;
  // Empty until the login signal arrives. That differs from AuthMethods::None, which is what an
  // offline player is admitted with.
  std::optional<AuthMethods> admitted;
};

TEST_F(StartScreenTest, HoldsTheGateUntilAGuestPressesPlay) {
  Offscreen screen;
  Launch();
  screen.Save("start_screen");
  EXPECT_TRUE(IsAsking());
  EXPECT_FALSE(Vantu::Game::IsPlaying());

  Press("PlayButton");
  EXPECT_TRUE(Vantu::Game::IsPlaying());
  EXPECT_EQ(admitted, AuthMethods::Device);

  // Leaves only the login lines, so their exact order can be compared without the other services
  // getting between. This alters the captured log itself, so other checks of it belong before this
  // line.
  std::erase_if(log.lines, [](const std::string& line) { return line.find("#Login#") == line.npos; });
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Logging in"), HasSubstr("Logged in method: Device"),
                                     HasSubstr("Online: True"), HasSubstr("authMethod:Device"),
                                     HasSubstr("Trying to sync save game"), HasSubstr("Complete")));
}

TEST_F(StartScreenTest, LinkingLetsThePlayerInAndACancelledSignInDoesNot) {
  Offscreen screen;
  Launch();
  Press("LinkButton");
  screen.Save("link_account");
  EXPECT_FALSE(IsAsking());

  // Cancelling comes first, so the check at the top of the second pass proves that a cancelled
  // sign-in admitted nobody.
  for (const auto answer : {LocalSocialClient::kCancel, LocalSocialClient::kContinue}) {
    EXPECT_FALSE(admitted);
    Press("Facebook");
    Sheets::Choose(Sheets::Top(), answer);
    StepSeconds(2);
  }
  // One popup in all: the cancelled attempt is reported and the successful one is silent.
  EXPECT_THAT(popups, ElementsAre(HasSubstr("could not be linked")));
  EXPECT_EQ(admitted, AuthMethods::Facebook);
}

TEST_F(StartScreenTest, ALinkedPlayerGoesStraightIn) {
  // Stored before the launch as if left by an earlier session. The token is issued by the local
  // server, so the sign-in accepts it.
  ProtectedKeyValueDataStore().Set("PlayFab/FacebookToken",
                                   LocalServer::IssueToken(IdentityKind::Facebook, "walker"));
  Launch();
  EXPECT_EQ(admitted, AuthMethods::Facebook);
}

TEST_F(StartScreenTest, APlayerWhoseLinkBrokeIsToldAndAskedAgain) {
  // Not a token the local server issued, so signing in with it fails.
  ProtectedKeyValueDataStore().Set("PlayFab/FacebookToken", std::string("revoked"));
  Launch();
  EXPECT_THAT(popups, ElementsAre(HasSubstr("no longer linked")));
  EXPECT_TRUE(IsAsking());
  // The account falls back to the device login, yet the screen stays up so that the player can
  // choose again.
  EXPECT_EQ(Account()->AuthMethod(), AuthMethods::Device);
}

TEST_F(StartScreenTest, AnOfflinePlayerIsLetThrough) {
  Network::SetReachability(Reachability::None);
  Launch();
  // Admitted without a press, and with no method, as there was nobody to sign in with.
  EXPECT_EQ(admitted, AuthMethods::None);
  EXPECT_EQ(log.Count("Online: False"), 1);
}

class TroubledStartTest : public StartScreenTest, public testing::WithParamInterface<ServiceCondition> {};
INSTANTIATE_TEST_SUITE_P(Services, TroubledStartTest,
                         testing::Values(ServiceCondition::Failing, ServiceCondition::Nonsense),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(TroubledStartTest, TheGameStillStarts) {
  // The account, configuration and social back ends are troubled together and before the launch,
  // so every call made while starting meets the condition.
  LocalAccountBackEnd::Instance().SetCondition(GetParam());
  LocalRemoteConfig::Instance().SetCondition(GetParam());
  LocalSocialClient::Instance().SetCondition(GetParam());
  Launch();
  Press("PlayButton");
  EXPECT_TRUE(Vantu::Game::IsPlaying());
}

}  // namespace
