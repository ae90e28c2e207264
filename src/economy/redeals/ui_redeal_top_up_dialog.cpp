/*
 * Moves the dialog through its phases, flying the cards in and out while the backdrop fades.
 * Present and Dismiss each start a routine through Run, which stops the one before, so a single
 * transition at a time sets the phase. Cards can be chosen after the lock delay, when the phase
 * becomes Presented. The canvas must be enabled by the caller before Present, and is disabled here
 * when the last card has gone.
 */
#include "economy/redeals/ui_redeal_top_up_dialog.h"

#include "economy/redeals/ui_redeal_top_up_card.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

void UIRedealTopUpDialog::OnWake() {
  _canvas->takesTouches = false;
  _canvas->SetEnabled(false);
}

void UIRedealTopUpDialog::OnEnable() {
  Listen(_bgButton, &Button::clicked, [this] { OnBackgroundPressed(); });
}

void UIRedealTopUpDialog::Configure(const std::vector<Config::Item>& items) {
  // Offers and cards are paired by position up to the shorter list. With four offers and three
  // cards, the fourth is not shown; with two offers, the third card keeps what it had.
  for (std::size_t i = 0; i < std::min(items.size(), _options.size()); ++i) {
    _options[i].optionCard->Configure(items[i].quantity, items[i].cost);
    _options[i].optionCard->onChosen = items[i].onChosen;
  }
}

void UIRedealTopUpDialog::Present() { Run(PresentRoutine()); }

void UIRedealTopUpDialog::Dismiss(float delay) {
  if (_phase == Phases::Intro) return;
  Run(DismissRoutine(delay));
  // Announces that the dismissal has begun; the cards are still on screen at this point.
  Hub::Publish(Signals::RedealTopUpDialogDismissed{});
}

void UIRedealTopUpDialog::Run(Routine transition) {
  // Presenting again during an exit must stop that exit, or it would disable the canvas under the
  // new cards.
  _transitionRoutine.Stop();
  _transitionRoutine = StartRoutine(std::move(transition));
}

Routine UIRedealTopUpDialog::PresentRoutine() {
  _phase = Phases::Intro;
  _modalDialog->SetOpen(true);
  // Touches are taken from the start, though the cards are still locked and Dismiss refuses a
  // press on the background.
  _canvas->takesTouches = true;
  Hub::Publish(Signals::RedealTopUpDialogPresenting{});

  FadeBackdrop(true);
  for (const Option& option : _options) FlyIn(option);
  co_await Seconds(_presentLockDelaySec);

  for (const Option& option : _options) option.optionCard->Interactable = true;
  _phase = Phases::Presented;
  Hub::Publish(Signals::RedealTopUpDialogPresented{});
}

Routine UIRedealTopUpDialog::DismissRoutine(float delay) {
  _phase = Phases::Outro;
  _modalDialog->SetOpen(false);
  // Refuses touches before the delay, so no second card can be chosen while the first finishes its
  // jump.
  _canvas->takesTouches = false;
  if (delay > 0) co_await Seconds(delay);

  FadeBackdrop(false);
  float longestFlight = 0;
  for (const Option& option : _options) {
    FlyOut(option);
    longestFlight = std::max(longestFlight, option.revealDurationSecs);
  }
  // With flights of 0.3, 0.5 and 0.4 seconds this waits 0.5, so no card vanishes on its way out.
  co_await Seconds(longestFlight);

  _canvas->SetEnabled(false);
  _phase = Phases::Dismissed;
}

void UIRedealTopUpDialog::FadeBackdrop(bool shown) {
  constexpr float kBannerSeconds = 0.3f;
  constexpr float kBackgroundSeconds = 0.1f;
  _titleBanner->CanvasPanel()->Fade(shown ? 1 : 0, kBannerSeconds, Ease::OutQuint);
  for (const auto image : {_bgImage, _bgShadowImage}) {
    image->CrossFade(shown ? _bgVisibleAlpha : 0, kBackgroundSeconds);
  }
}

void UIRedealTopUpDialog::FlyIn(const Option& option) const {
  const Node card = option.optionCard->Object();
  Tweens::Kill(card);
  card->SetAnchoredPosition3D(option.offscreenPosition);
  card->SetLocalScale(option.offscreenScale);
  // A shake stopped halfway would otherwise leave the card tilted.
  card->SetLocalEuler({});

  // A flight of 0.5 seconds with a noise of 0.1 takes between 0.4 and 0.6, so the cards do not
  // land in step. The noise must stay below the shortest flight to keep the time positive.
  const float seconds = option.revealDurationSecs + Random::Cosmetic().Range(-_noise, _noise);
  Tweens::MoveAnchored3D(card, option.restingPosition, seconds).With(option.ease);
  Tweens::Scale(card, option.restingScale, seconds).With(option.ease);
  Tweens::ShakeRotation(card, {0, 0, _rotationShake}, option.revealDurationSecs).With(option.ease);
  option.optionCard->Present();
}

void UIRedealTopUpDialog::FlyOut(const Option& option) {
  const Node card = option.optionCard->Object();
  Tweens::MoveAnchored3D(card, option.offscreenPosition, option.revealDurationSecs).With(option.ease);
  Tweens::Scale(card, option.offscreenScale, option.revealDurationSecs).With(option.ease);
  option.optionCard->Disperse();
}
