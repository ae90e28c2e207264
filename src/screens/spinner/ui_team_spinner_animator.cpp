/*
 * Moves the spinner through showing, committing and hiding by tweening its spread and separation,
 * which the spinner applies to its reels each frame. One tween is kept for each of the two, and a
 * new phase kills the one it replaces, as both would write the same field. Hide ends the player's
 * choice at once, but the canvas stays on until the separation tween finishes and calls PutAway.
 */
#include "screens/spinner/ui_team_spinner_animator.h"

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "screens/spinner/ui_team_spinner.h"
#include "ui/buttons/ui_close_button.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/sliding_hud.h"

void UITeamSpinnerAnimator::OnWake() { PutAway(); }

void UITeamSpinnerAnimator::OnUpdate() {
  // Separation has one writer at a time: this easing waits until the tween is done.
  if (!_hasBeenShown || _separationTween.IsRunning()) return;
  const float resting = _splitCogs ? _splitCogSeparation : _showCogSeparationEnd;
  // Covers a fraction of the remaining gap each frame: from 25 towards 400, with a frame of 0.02
  // seconds and a rate of 1, the next value is 32.5.
  _spinner->separation = Math::Lerp(_spinner->separation, resting, Time::Delta() * _splitCogLerp);
}

void UITeamSpinnerAnimator::Show() {
  _spreadTween.Kill();
  _separationTween.Kill();
  _hasBeenShown = true;
  _spinner->SetIsVisible(true);
  _spinner->SetIsOpen(true);

  const Node reels = _spinner->Transform();
  reels->SetAnchoredPosition3D(_showStartOffset);
  // Takes x and y from the start and z from the end: a start of (10, 20, -500) and an end of (0,
  // 0, 0) lead to (10, 20, 0).
  Tweens::MoveAnchored3D(reels, {Vec2(_showStartOffset), _showEndOffset.z}, _showDuration).With(_showCurve);

  _spinner->spread = _showCogSpreadStart;
  _spinner->separation = _showCogSeparationStart;
  _spreadTween = Animate(&UITeamSpinner::spread, _showCogSpreadEnd, _showDuration, _cogSeparationCurve);
  _separationTween =
      Animate(&UITeamSpinner::separation, _showCogSeparationEnd, _showDuration, _cogSeparationCurve);
}

void UITeamSpinnerAnimator::Commit() {
  _spreadTween.Kill();
  _spinner->SetIsVisible(true);
  ShowPlayDialog();
  _spreadTween = Animate(&UITeamSpinner::spread, _commitCogSpreadEnd, _commitDuration, _commitCogSpreadCurve);
}

void UITeamSpinnerAnimator::Hide() {
  _separationTween.Kill();
  _spinner->SetIsOpen(false);
  HidePlayDialog();
  _separationTween =
      Animate(&UITeamSpinner::separation, _hideCogSeparationEnd, _hideDuration, _hideCogSeparationCurve)
          .Then({this, &UITeamSpinnerAnimator::PutAway});
}

void UITeamSpinnerAnimator::PutAway() {
  _spinner->SetIsVisible(false);
  HidePlayDialog();
}

Tween UITeamSpinnerAnimator::Animate(float UITeamSpinner::* measure, float to, float seconds,
                                     const Curve& curve) {
  // Copies of the spinner reference and the member pointer let the tween run on after this call
  // returns.
  const auto get = [spinner = _spinner, measure] { return *spinner.*measure; };
  const auto set = [spinner = _spinner, measure](float value) { *spinner.*measure = value; };
  return Tweens::Value(_spinner, get, set, to, seconds).With(curve);
}

void UITeamSpinnerAnimator::ShowPlayDialog() { _playDialog->SetOpen(true); }

void UITeamSpinnerAnimator::HidePlayDialog() { _playDialog->SetOpen(false); }

bool UITeamSpinnerAnimator::ShowHeading() const { return _heading->visible; }

void UITeamSpinnerAnimator::SetShowHeading(bool show) { _heading->visible = show; }

bool UITeamSpinnerAnimator::ShowCloseButton() const { return _closeButton->IsEnabled(); }

void UITeamSpinnerAnimator::SetShowCloseButton(bool show) { _closeButton->SetEnabled(show); }
