/*
 * Builds the online buttons, banners and dialogs on a canvas and works them as a player would,
 * with the real services behind them. Show starts the services, logs in and only then creates the
 * views; Press clicks a button and waits for what it sets off. What the views did is read from
 * their visibility flags, the modal dialog stack, the reward queue and the tracked events gathered
 * by the fixture. Some tests also save pictures of the screen along the way.
 */
#include "content/online/online_views.h"

#include "content/kit/screens.h"
#include "content/online/online_features.h"
#include "core/storage/features.h"
#include "messaging/signals/online.h"
#include "online/link_buttons/facebook_login_button.h"
#include "online/link_buttons/link_button_companions.h"
#include "online/social/social_media_buttons.h"
#include "online/surveys/survey_button.h"
#include "online/surveys/survey_reward_claim_dialog_controller.h"
#include "online_game.h"
#include "platform/device/network.h"
#include "platform/services/browser.h"
#include "support/offscreen.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/sliding_hud.h"

namespace {

using Orvia::UI::Elements::ConfirmDialogUI;
using testing::ElementsAre;

class OnlineViewsTest : public OnlineGame {
 protected:
  // Anything that must hold from the start, such as the network state or the battle index, has to
  // be set before this call. The second at the end lets opening movements settle.
  void Show(Builder build) {
    StartServices();
    LogIn();
    scene = Template("Map", [&](Node root) {
              build(Kit::ScreenCanvas(root, "Canvas", nullptr, 0));
            }).Instantiate();
    StepSeconds(1);
  }

  // Gives transitions a second to finish, so that callers see the state after the click and not
  // the middle of a slide.
  void Press(Ref<Button> button) {
    button->Click();
    StepSeconds(1);
  }

  Offscreen screen;
  Node scene;
};

TEST_F(OnlineViewsTest, TheAccountButtonSlidesAwayWhileLinkingIsNotOfferedAndBackWhenItIs) {
  Show([](Node canvas) {
    OnlineViews::AddAccountButton(canvas, {.at = {-110, 0}, .size = {204, 80}}, canvas);
  });
  const Node account = scene->GetInChildren<FacebookButtonAnimator>()->Object();
  const auto slider = account->Get<SlidingHUD>();
  // The search includes inactive objects, as the link button may lie in a dialog that has not been
  // opened.
  const auto link = scene->GetInChildren<FacebookLoginButton>(Inactive::Include);
  const Vec2 home = account->AnchoredPosition();
  ASSERT_TRUE(link->isVisible);
  EXPECT_TRUE(slider->visible);
  EXPECT_FALSE(slider->isOffscreen);

  auto& linking = Framework::Features::Get(OnlineFeatures::kLinkedAccounts);
  linking.Disable();
  StepFrames(1);
  EXPECT_FALSE(link->isVisible);
  // The slider's visible flag changes as soon as leaving is asked for, while isOffscreen turns
  // true only when the slide is over. Hence one frame before this check and a second before the
  // next.
  EXPECT_FALSE(slider->visible);
  StepSeconds(1);
  screen.Save("account_button_away");
  // Measured against the resting place, so the test holds wherever the button is laid out.
  EXPECT_LT(account->AnchoredPosition().x, home.x - 700);
  EXPECT_TRUE(slider->isOffscreen);

  linking.Enable();
  StepSeconds(1);
  EXPECT_TRUE(link->isVisible);
  EXPECT_TRUE(slider->visible);
  // The slide back must end exactly where it began, or the button would drift with each switch of
  // the feature.
  EXPECT_EQ(account->AnchoredPosition(), home);
  screen.Save("account_button");

  Press(account->Get<Button>());
  EXPECT_EQ(ModalDialog::VisibleCount(), 1);
  EXPECT_TRUE(link->IsInteractable());
}

TEST_F(OnlineViewsTest, TheSurveyButtonShowsOnlineAndLeadsThroughItsPromptToTheSite) {
  Player().ForceBattleIndex(50);
  // Cut off before the services start, so the login inside Show happens offline and the button has
  // to begin hidden.
  Network::SetReachability(Reachability::None);
  Show([](Node canvas) {
    OnlineViews::AddSurveyButton(canvas, {Anchor::TopLeft, {60, -60}});
    OnlineViews::AddSurveyPrompt(canvas);
  });
  const auto button = scene->GetInChildren<UISurveyButton>();
  EXPECT_FALSE(button->isVisible);

  Network::SetReachability(Reachability::Local);
  // The login in Show took place without a network, so it is repeated now that there is one.
  LogIn();
  ASSERT_TRUE(button->isVisible);
  Press(button->_button);
  screen.Save("survey_prompt");
  // Compared before the prompt is confirmed, so the list holds only what showing the prompt has
  // tracked.
  EXPECT_THAT(trackedEvents, ElementsAre("SURVEY_SHOW"));

  Press(scene->GetInChildren<ConfirmDialogUI>()->_confirmButton);
  screen.Save("survey_site");
  EXPECT_TRUE(Browser::Get().IsCoveringTheGame());
  // Once the site has been opened the survey is no longer on offer, and its button goes along with
  // the prompt.
  EXPECT_FALSE(button->isVisible);
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
}

// It was paid when the survey was done: claiming it only takes it off the queue.
TEST_F(OnlineViewsTest, ASurveyRewardLeavesTheQueueWhenClaimedAndStaysWhenDismissed) {
  Ref<SurveyRewardClaimDialogController> dialog;
  Show([&](Node canvas) { dialog = OnlineViews::AddSurveyClaimDialog(canvas); });
  const auto queue = Framework::Service::Get<Services::Gifts::IRewardQueueService>();
  const Services::Rewards::PendingReward reward{{.gold = 1500, .redeals = 2},
                                                Services::Rewards::RewardsFormats::Survey};
  queue->QueueReward(reward.contents, reward.format);
  // Read after queueing, so these figures already contain whatever queueing paid. Claiming must
  // leave them as they are.
  const int gold = Player().getGold();
  const int redeals = Player().Redeals();

  const RoutineHandle dismissed = dialog->StartRoutine(dialog->Present(reward));
  // No frame passes after the routine starts, so Present must have its dialog up before its first
  // wait.
  ModalDialog::Top()->Dismiss();
  StepSeconds(1);
  EXPECT_FALSE(dismissed.IsRunning());
  // Dismissing ends the routine but keeps the reward, so it can be presented again.
  EXPECT_EQ(queue->RewardCount(), 1);

  dialog->StartRoutine(dialog->Present(reward));
  StepSeconds(1);
  screen.Save("survey_reward");
  for (int press = 0; press < 2; ++press) Press(scene->GetInChildren<ConfirmDialogUI>()->_confirmButton);
  EXPECT_EQ(Player().getGold(), gold);
  EXPECT_EQ(Player().Redeals(), redeals);
  // Only claiming shortens the queue, here from one to none.
  EXPECT_EQ(queue->RewardCount(), 0);
}

TEST_F(OnlineViewsTest, TheSocialBannerTakesEachNetworkInTurnAndOpensOnlyWhileItShows) {
  Ref<UISocialMediaBannerController> banner;
  Show([&](Node canvas) { banner = OnlineViews::AddSocialBanner(canvas, {}); });
  // A set ignores repeats, so a size of three after three turns means that no network came up
  // twice.
  std::set<SocialMedia::Platforms> shown;
  for (int turn = 0; turn < 3; ++turn) {
    banner->NextPlatform();
    shown.insert(banner->_button->platform);
  }
  EXPECT_EQ(shown.size(), 3);

  // Pressed while the banner is still hidden. The single event at the end shows that this click
  // opened nothing.
  Press(banner->_button->_iconButton);
  banner->isVisible = true;
  screen.Save("social_banner");
  Press(banner->_button->_iconButton);
  EXPECT_THAT(trackedEvents, ElementsAre("VISIT_SOCIAL_MEDIA"));
}

}  // namespace
