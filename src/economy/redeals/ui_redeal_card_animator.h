// The few moves of the redeal sign on the deck. A reveal, a hint or a choice stops whichever was running.
#pragma once

#include "board/widgets/redeal_sign.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"

class UIRedealCard;
class UISheenPannerAnimator;

class UIRedealCardAnimator final : public Component, public IRedealSign {
 public:
  struct ChosenAnim {
    float duration = 0;
    Vec3 beginScale{1};
    Vec3 endScale{1};
    Curve scaleCurve = Curve::Linear({{0, 0}, {1, 1}});
    Curve glowCurve = scaleCurve;
    Curve opacityCurve = scaleCurve;
  };
  struct RevealAnim {
    float duration = 0;
    Curve opacityCurve = Curve::Linear({{0, 0}, {1, 1}});
    Curve dropShadowCurve = opacityCurve;
  };
  struct HintAnim {
    float duration = 0;
    Curve dropShadowCurve = Curve::Linear({{0, 0}, {1, 1}});
  };

  void HideAll() override;
  void Reveal() override { Play(RevealRoutine()); }
  void Hint() override { Play(HintRoutine()); }
  void Chosen() override { Play(ChosenRoutine()); }
  // Sinks and glows, and comes back. It runs beside the others.
  void Press(float duration, Action onDone = {}) override;
  void Sheen();

  Ref<UIRedealCard> _card;
  Ref<UISheenPannerAnimator> _pannerAnimator;
  ChosenAnim _chosenAnim;
  RevealAnim _revealAnim;
  HintAnim _hintAnim;
  bool _startHidden = false;

 private:
  void OnStart() override;
  void Play(Routine animation);
  void Lift();
  void Land();
  Routine RevealRoutine();
  Routine HintRoutine();
  Routine ChosenRoutine();

  RoutineHandle _animationRoutine;
};
