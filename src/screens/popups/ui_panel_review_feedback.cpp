/*
 * Runs the rating window from show() through Appear to one of two endings: thanks with a tick
 * after a rating, or a plain fade when it is dismissed or the player leaves the map. Both endings
 * finish in hide(), which frees the map again. The routines share windowAnimating, and while it is
 * up a rating or a close is dropped, not queued.
 */
#include "screens/popups/ui_panel_review_feedback.h"

#include "game/run.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "platform/routines/waits.h"
#include "platform/tween/ease.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/map/map_stillness.h"
#include "ui/animation/popup_motion.h"
#include "ui/dialogs/modal_dialog.h"

namespace Vantu {

void UIPanel_ReviewFeedback::OnWake() {
  hide();
  FillStars(0);
}

void UIPanel_ReviewFeedback::OnEnable() {
  Listen(_modalDialog, &ModalDialog::Dismissed, [this] { CloseUnrated(); });
  Hub::Subscribe<Signals::PlayerMapExit>(this, &UIPanel_ReviewFeedback::CloseUnrated);
}

void UIPanel_ReviewFeedback::OnDisable() {
  Hub::UnsubscribeAll(this);
  ListeningComponent::OnDisable();
}

void UIPanel_ReviewFeedback::show() {
  _canvas->SetEnabled(true);
  _canvasGroup->takesTouches = true;
  HoldMapStill();
  // ThankAndVanish leaves the tick showing, so it is put away before the next use.
  tickRT->SetActive(false);
  darkBG->color = Color::Black().WithAlpha(1.f / 255);
  StartRoutine(Appear());
  _modalDialog->SetOpen(true);
}

void UIPanel_ReviewFeedback::hide() {
  _canvas->SetEnabled(false);
  _canvasGroup->takesTouches = false;
  LetMapMove();
  _modalDialog->SetOpen(false);
}

void UIPanel_ReviewFeedback::SetRating(int rating) {
  constexpr int kTopRating = 5;
  // A window that is still appearing would go deaf and never close.
  if (windowAnimating) return;

  // Stops a second star from being pressed during the thanks; show() turns touches on again.
  _canvasGroup->takesTouches = false;
  FillStars(rating);
  Game::Player().setStarRating(rating);
  Hub::Publish(Signals::PlayerRatedGame{rating});
  // Read back from the player, so the request depends on the rating as stored: 5 asks for a
  // review, 4 only gets the thanks.
  if (Game::Player().StarRating() == kTopRating) DispatchAppReviewRequest();
  closeWindow(true);
}

void UIPanel_ReviewFeedback::closeWindow(bool showTick) {
  if (!windowAnimating) StartRoutine(showTick ? ThankAndVanish() : FadeAway());
}

void UIPanel_ReviewFeedback::DispatchAppReviewRequest() { Hub::Publish(RequestAppReviewSignal{}); }

void UIPanel_ReviewFeedback::FillStars(int count) {
  // The count falls with each star: 3 fills the first three, then reaches 0 and below for the
  // rest.
  for (const auto& star : starSprites) star->sprite = count-- > 0 ? fullStar_Android : emptyStar_Android;
}

Routine UIPanel_ReviewFeedback::Appear() {
  constexpr float kDelay = 0.1f;
  windowAnimating = true;
  panelRT->SetActive(true);
  // Takes the opening pose at once, or the window could be seen at full strength during the delay.
  PopupMotion::Arrive(panelRT, 0);
  co_await Seconds(kDelay);
  co_await Over(PopupMotion::kArriveSeconds, [this](float t) {
    darkBG->SetAlpha(PopupMotion::kDimming * t);
    PopupMotion::Arrive(panelRT, t);
  });
  windowAnimating = false;
}

Routine UIPanel_ReviewFeedback::ThankAndVanish() {
  constexpr float kBeat = 0.35f;
  windowAnimating = true;
  // Three equal beats, 1.05 seconds in all: a pause, the tick growing, and a pause to see it.
  co_await Seconds(kBeat);
  tickRT->SetActive(true);
  co_await Over(kBeat, [this](float t) { tickRT->SetLocalScale(Eased(Ease::OutBack, t)); });
  co_await Seconds(kBeat);
  hide();
  windowAnimating = false;
}

Routine UIPanel_ReviewFeedback::FadeAway() {
  windowAnimating = true;
  co_await Over(PopupMotion::kLeaveSeconds, [this](float t) {
    darkBG->SetAlpha(PopupMotion::kDimming * (1 - t));
    PopupMotion::Leave(panelRT, t);
  });
  hide();
  // Lowered only after hide(), so a Dismissed raised by closing the modal would not start another
  // fade.
  windowAnimating = false;
}

}  // namespace Vantu
