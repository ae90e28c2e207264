/*
 * Ties the name dialog to the game through its events. While enabled, one controller lends the
 * dialog the rule for names, opens it when the hub asks and stores what is submitted in the
 * player. Another keeps the screen in step with the dialog's isOpen, and a timer steps in when
 * nobody touches the keyboard. The dialog runs the rule before it raises Submitted, so the handler
 * here does not check again.
 */
#include "screens/name/enter_name_controllers.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/signals/interface.h"
#include "online/support/user_support_service.h"
#include "platform/routines/waits.h"
#include "platform/text/utf8.h"
#include "platform/tween/tweens.h"
#include "player/player.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "ui/canvas/ui_canvas_panel.h"

namespace {

using Fault = UIEnterNameDialogController::InvalidNameTypes;

const Framework::ChannelLogger logger("Diagnostics");

std::string_view NoticeFor(Fault fault) {
  if (fault == Fault::Missing) return "ALERT_INVALID_NAME_MISSING";
  return fault == Fault::TooShort ? "ALERT_INVALID_NAME_TOO_SHORT" : "ALERT_INVALID_NAME_TOO_LONG";
}

}  // namespace

// With limits of 1 and 16, lengths 1 to 16 pass and 17 is TooLong. An empty name is Missing,
// whatever the minimum.
Fault UIEnterNameDialogController::ValidateName(std::string_view name) {
  const int length = Utf8::Length(name);
  if (length == 0) return Fault::Missing;
  if (length < minLength) return Fault::TooShort;
  return length > maxLength ? Fault::TooLong : Fault::None;
}

// Not a silent test: each failing call publishes a notice. The dialog calls it while the player
// types as well as on submit.
bool UIEnterNameDialogController::ValidationCriteria(const std::string& text) {
  const Fault fault = ValidateName(text);
  if (fault == Fault::None) return true;
  const ScriptLocalization::Symbols limits{{"Min", std::to_string(minLength)},
                                           {"Max", std::to_string(maxLength)}};
  Hub::Publish(Signals::ShowNotificationPopup{ScriptLocalization::Get(NoticeFor(fault), limits), 1});
  return false;
}

void UIEnterNameDialogController::OnEnable() {
  _dialog->SetMaxLength(maxLength);
  _dialog->validationCriteria = ValidationCriteria;
  Listen(_dialog, &UIEnterNameDialog::Submitted, [](auto dialog) { OnNameChanged(dialog); });
  Listen(_dialog, &UIEnterNameDialog::Opened, [](auto dialog) { OnDialogOpened(dialog); });
  Hub::Subscribe(this, &UIEnterNameDialogController::OnRequestOpenDialog);
}

void UIEnterNameDialogController::OnDisable() {
  // With no rule set, the dialog takes any name until this controller is enabled again.
  if (_dialog) _dialog->validationCriteria = nullptr;
  Hub::UnsubscribeAll(this);
  ListeningComponent::OnDisable();
}

void UIEnterNameDialogController::OnNameChanged(Ref<UIEnterNameDialog> dialog) {
  Vantu::Game::Player().SetDisplayName(dialog->Username());
}

void UIEnterNameDialogController::OnDialogOpened(Ref<UIEnterNameDialog>) {
  Vantu::Game::Analytics()->TrackEvent(Analytics::Events::ChangeUsernameShow("unknown"));
}

void UIEnterNameDialogController::OnRequestOpenDialog(const Signals::OpenPlayerNameDialog& message) {
  _dialog->Show(message.playerName);
}

void UIEnterNameScreen::OnStart() {
  // A dialog that opened before this start is already on its way in, and parking it off screen
  // would hide it.
  if (_dialog->isOpen) return;
  Tweens::Kill(_dialog->RectTransform());
  _dialog->RectTransform()->SetAnchoredPosition(_dialogOffScreenPosition);
}

void UIEnterNameScreen::OnDisable() {
  if (_dialog) Tweens::Kill(_dialog->RectTransform());
}

void UIEnterNameScreen::SetIsVisible(bool visible) {
  constexpr float kFadeSeconds = 0.25f;
  _canvasPanel->Fade(visible ? 1 : 0, kFadeSeconds, Ease::Linear);
  // The screen controller follows isOpen and can call back into this method from here, so the
  // tweens are killed after this line, just before the jump.
  _dialog->isOpen = visible;
  Tweens::Kill(_dialog->RectTransform());
  Tweens::JumpAnchored(_dialog->RectTransform(), visible ? _dialogOnScreenPosition : _dialogOffScreenPosition,
                       _jumpStrength, _jumpCount, _jumpDuration);
}

void UIEnterNameScreenController::OnEnable() {
  // SetIsVisible also clears isOpen, so this one call closes both the screen and the dialog.
  const auto close = [this](Ref<UIEnterNameDialog>) { _screen->SetIsVisible(false); };
  Follow(_dialog->isOpen, [this](bool open) { _screen->SetIsVisible(open); });
  Listen(_dialog, &UIEnterNameDialog::Submitted, close);
  Listen(_dialog, &UIEnterNameDialog::Cancelled, close);
}

namespace Orvia {

void EnterNameDialogTimeout::OnWake() { _cachedDefaultUsername = ScriptLocalization::Get("PLAYER"); }

void EnterNameDialogTimeout::OnEnable() {
  // Each opening starts the wait afresh, and closing ends it.
  Follow(_dialog->isOpen, [this](bool open) {
    _waiting.Stop();
    if (open) _waiting = StartRoutine(TimeoutRoutine());
  });
  Listen(_dialog, &UIEnterNameDialog::Interacted, [this](Ref<UIEnterNameDialog>) {
    // One change on the keyboard is enough: the wait does not start again until the dialog next
    // opens.
    _waiting.Stop();
    logger.Info("Detected interaction. Disabling timeout mechanism.");
  });
}

Routine EnterNameDialogTimeout::TimeoutRoutine() {
  co_await Seconds(_timeoutSec);
  if (const auto analytics = Vantu::Game::Analytics())
    analytics->TrackEvent(Analytics::Events::PotentialBug("EnterNameTimeout"));
  if (const auto support = Framework::Service::Get<IUserSupportService>())
    support->SendUserReport(/*includeScreenshots=*/true);
  // A dialog that already holds a name is reported but left open. The default goes through the
  // same rule as a typed name, so its translation must fit within maxLength or it is refused.
  if (Extensions::IsBlank(_dialog->Username())) _dialog->Submit(_cachedDefaultUsername);
}

}  // namespace Orvia
