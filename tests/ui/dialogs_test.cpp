/*
 * Drives dialogs, prompts, toasts and sliding panels through simulated frames and checks what
 * stays open, what is reported and when things leave. Tests of the game's own dialogs boot the
 * game and publish signals on the Hub; the others build a single widget, on a Stage where it needs
 * a canvas. Input and animation move only as frames are stepped, so each action is followed by a
 * step before its result is read. ModalDialog keeps one stack for the whole process, which is why
 * a test must not leave a dialog open.
 */
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/screens.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/system/sheet.h"
#include "platform/widgets/widgets.h"
#include "support/booted_game.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"
#include "ui/notices/ui_notification_popup.h"
#include "ui/panels/fullscreen_panel.h"
#include "ui/panels/sliding_hud.h"

namespace {

// A canvas for one test's widgets. It goes with the test, so that no dialog it opened is still open when
// the next test runs in the same process.
class Stage {
 public:
  explicit Stage(const Builder& build)
      : _root(Template("Stage", [&](Node root) {
                build(Kit::ScreenCanvas(root, "Canvas", {}, 0));
              }).Instantiate()) {}
  // The destructor destroys the root, so a copy would destroy the same root twice.
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() {
    Destroy(_root);
    // Lets the destruction take effect before the next test begins.
    StepFrames(1);
  }

 private:
  Node _root;
};

void PressBack() {
  InputFeed::PressKey(Key::Back);
  StepFrames(2);
}

TEST(ModalDialog, StacksInOrderOfOpeningAndLeavesWhenDisabledOrDestroyed) {
  const auto a = SceneObject::Create("A")->Add<ModalDialog>();
  const auto b = SceneObject::Create("B")->Add<ModalDialog>();
  EXPECT_EQ(ModalDialog::Top(), b);

  a->SetOpen(false);
  a->SetOpen(true);
  // The stack lists the newest first: a was closed and opened again, so it now lies above b.
  EXPECT_EQ(ModalDialog::VisibilityStack(), (std::vector{a, b}));

  a->SetEnabled(false);
  EXPECT_FALSE(a->IsOpen.Value());
  Destroy(b->Object());
  StepFrames(1);
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
}

TEST(QuitDialog, BackCancelsItOnce) {
  BootGame();
  int confirmed = 0, cancelled = 0;
  Hub::Publish(Signals::OpenDialog{"Title", "Body", "Quit", [&] { ++confirmed; }, [&] { ++cancelled; }});
  ASSERT_EQ(ModalDialog::VisibleCount(), 1);
  // Kept from before the key press, since Top() no longer gives this dialog once it has closed.
  const auto modal = ModalDialog::Top();

  PressBack();
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
  // Dismissing a dialog that has already closed must not run the cancel action a second time.
  modal->Dismiss();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 0);
}

TEST(ConfirmDialog, ActionsPileUpUntilRestoredAndItCanBeShownWhileLeaving) {
  Ref<UIConfirmDialog> dialog;
  const Stage stage([&](Node canvas) { dialog = Kit::ConfirmDialog(canvas, "Ask", {}); });
  StepFrames(1);
  int actions = 0, relays = 0;
  dialog->Confirmed += [&] { ++relays; };
  dialog->Setup({.confirmAction = [&] { ++actions; }});
  // Setup adds its action to those already there, so the first click runs both. Restore removes
  // them and the relay to Confirmed too, and the second click changes neither count.
  dialog->Setup({.confirmAction = [&] { ++actions; }});
  dialog->_confirmButton->Click();
  dialog->Restore();
  dialog->_confirmButton->Click();
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(relays, 1);

  dialog->Hide();
  // Short enough that the dialog is still on its way out when it is shown again.
  StepSeconds(0.1f);
  dialog->Show();
  StepSeconds(1);
  EXPECT_EQ(dialog->_rootTransform->LocalPosition(), dialog->_onscreenPosition);
  EXPECT_EQ(dialog->_canvas->Opacity().Value(), 1);
}

TEST(NativePrompt, BackRunsTheCancelActionAndAnAnswerMayAskAgain) {
  BootGame();
  int cancelled = 0;
  const Signals::ShowNativeDialogPrompt second("Really?", "", "Yes", {}, "No", [&] { ++cancelled; });
  // The answer publishes the second prompt while the first is still being dealt with. Afterwards
  // just one dialog may be open.
  Hub::Publish(Signals::ShowNativeDialogPrompt("Sure?", "", "Yes", [&] { Hub::Publish(second); }));
  Sheets::Choose(Sheets::Top(), 0);
  EXPECT_EQ(ModalDialog::VisibleCount(), 1);

  PressBack();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(Sheets::Top(), Sheets::Id::None);
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
}

TEST(Toast, TheSameMessageOnlyStaysLonger) {
  BootGame();
  const auto toast = FindFirst<UINotificationPopupScreen>(Inactive::Include);
  Hub::Publish(Signals::ShowNotificationPopup{"Tea", 3});
  StepSeconds(2);
  Hub::Publish(Signals::ShowNotificationPopup{"TEA", 3});
  StepSeconds(2.9f);
  // The two messages differ only in case, so they count as the same and the first wording stays.
  // The stay is counted anew from the second request, to 2 + 3 = 5 seconds: at 4.9 the toast is
  // still opaque, and by 5.5 it has gone.
  EXPECT_EQ(toast->_text->text, "Tea");
  EXPECT_GT(toast->_canvasGroup->alpha, 0.9f);
  StepSeconds(0.6f);
  EXPECT_FALSE(toast->Object()->IsActive());
}

// It fades from what it showed while it stayed, and is put away only once it has faded.
TEST(Toast, LeavesWithoutFlashingBackToFullOpacity) {
  BootGame();
  const auto toast = FindFirst<UINotificationPopupScreen>(Inactive::Include);
  Hub::Publish(Signals::ShowNotificationPopup{"Tea", 1});
  StepSeconds(0.5f);
  const float staying = toast->_canvasGroup->alpha;
  ASSERT_GT(staying, 0.9f);

  std::vector<float> leaving;
  // The limit of 300 frames keeps the loop from running on for ever if the toast never leaves.
  for (int frame = 0; frame < 300 && toast->Object()->IsActive(); ++frame) {
    leaving.push_back(toast->_canvasGroup->alpha);
    StepFrames(1);
  }
  ASSERT_FALSE(toast->Object()->IsActive());
  for (const float opacity : leaving) EXPECT_LE(opacity, staying);
  // The last opacity seen while the toast was still active, so the fade was complete before it was
  // put away.
  EXPECT_EQ(leaving.back(), 0);
}

TEST(FullscreenPanel, AnInterruptedMoveNeverReportsArriving) {
  Ref<Vantu::UI::FullscreenPanel> panel;
  const Stage stage([&](Node canvas) { panel = Kit::SlidingScreen(canvas, "Panel"); });
  StepFrames(1);
  std::string story;
  panel->Entered += [&] { story += "entered "; };
  panel->Exited += [&] { story += "exited "; };

  panel->Enter();
  StepFrames(3);
  panel->Exit();
  StepSeconds(1);
  EXPECT_FALSE(panel->_canvas->IsEnabled());
  panel->Enter();
  panel->Enter();
  StepSeconds(1);
  // The first Enter was cut short after three frames and reports nothing. The last two calls make
  // one arrival, reported once.
  EXPECT_EQ(story, "exited entered ");
  EXPECT_EQ(panel->RootTransform()->AnchoredPosition(), panel->OnscreenOffset());
}

TEST(SlidingHud, LeavesThreeSecondsAfterItWasLastAskedFor) {
  const auto slider = Kit::SlidingHud(SceneObject::Create("Meter"), {0, 100}, /*autoHide=*/true);
  slider->SetVisible(true);
  StepSeconds(2);
  slider->SetVisible(true);
  StepSeconds(2.9f);
  EXPECT_NEAR(slider->Object()->AnchoredPosition().y, 0, 0.01f);
  // Asked for again at 2 seconds, it is due to leave at 5. It is still in place at 4.9 and has
  // slid away by 5.6.
  StepSeconds(0.7f);
  EXPECT_TRUE(slider->isOffscreen.Value());
}

}  // namespace
