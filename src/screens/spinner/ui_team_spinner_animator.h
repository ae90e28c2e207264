// How the spinner comes, gathers itself when the team is chosen, and goes.
#pragma once

#include "platform/math/curve.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class ModalDialog;
class SlidingHUD;
class UICloseButton;
class UITeamSpinner;

class UITeamSpinnerAnimator : public Component {
 public:
  void Show();
  void Commit();
  // It counts as closed at once.
  void Hide();
  void ShowPlayDialog();
  void HidePlayDialog();

  // Pushes the reels apart, to make room for something else.
  bool SplitCogs() const { return _splitCogs; }
  // Only sets the goal; OnUpdate eases towards it once the spinner has been shown and no
  // separation tween is running.
  void SetSplitCogs(bool split) { _splitCogs = split; }
  bool ShowHeading() const;
  void SetShowHeading(bool show);
  bool ShowCloseButton() const;
  void SetShowCloseButton(bool show);

  Ref<UITeamSpinner> _spinner;
  Ref<ModalDialog> _playDialog;
  Ref<SlidingHUD> _heading;
  Ref<UICloseButton> _closeButton;

  Vec3 _showStartOffset;
  Vec3 _showEndOffset;  // Only its depth counts.
  // In seconds, shared by the slide, the spread and the separation.
  float _showDuration = 1;
  float _showCogSeparationStart = 25;
  // Also where the reels rest after the tween, as long as they are not split.
  float _showCogSeparationEnd = 25;
  Curve _showCurve = Curve::Eased({{0, 0}, {1, 1}});
  Curve _cogSeparationCurve = Curve::Eased({{0, 0}, {1, 1}});
  float _showCogSpreadStart = 25;
  float _showCogSpreadEnd = 25;

  float _splitCogSeparation = 400;
  // Roughly the share of the remaining gap closed per second, so a higher value settles sooner.
  float _splitCogLerp = 1;

  float _hideDuration = 1;
  Curve _hideCogSeparationCurve = Curve::Eased({{0, 0}, {1, 1}});
  float _hideCogSeparationEnd = 25;

  float _commitDuration = 1;
  Curve _commitCogSpreadCurve = Curve::Eased({{0, 0}, {1, 1}});
  float _commitCogSpreadEnd = 25;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void PutAway();
  Tween Animate(float UITeamSpinner::* measure, float to, float seconds, const Curve& curve);

  bool _splitCogs = false;
  // Set by Show and not cleared by Hide; until it is set, OnUpdate leaves the separation alone.
  bool _hasBeenShown = false;
  // Kept so that a later phase can stop it before starting its own.
  Tween _spreadTween;
  Tween _separationTween;
};
