// A highlight that crosses a picture.
#pragma once

#include <string>

#include "core/observables/properties.h"
#include "platform/math/curve.h"
#include "ui/listening_component.h"

class ClipPlayer;
class Graphic;

// Drives a graphic whose material has the sheen shader.
class UISheenPanner : public ListeningComponent {
 public:
  Ref<Graphic> _graphic;  // By default, the one on this object.
  Framework::FloatProperty Distance;
  Framework::ColorProperty SheenColor{Color::White()};  // Its alpha is the sheen's strength.

 private:
  void OnEnable() override;
  void PanTo(float distance);
};

class UISheenPannerAnimator : public Component {
 public:
  struct Animation {
    float start = 0;
    float end = 1;
    float duration = 1;
    Curve curve = Curve::Linear({{0, 0}, {1, 1}});
    Curve alphaCurve = Curve::Linear({{0, 0}, {1, 1}});
  };

  // None of these does anything on an inactive object.
  void Play() { Play(_animation); }
  void Play(Animation animation);
  void Stop();
  void Test() { Play(); }

  bool _autoPlay = false;
  bool _looping = false;
  Ref<UISheenPanner> _panner;  // By default, the one on this object.
  Animation _animation;

 private:
  void OnWake() override;
  void OnStart() override;
  Routine Sweep(Animation animation);
  void Show(float distance, float strength);

  RoutineHandle _playRoutine;
};

// A sheen made of two clips, on an object that is inactive until one is asked for.
class UISheenAnimator : public Component {
 public:
  void PlayGlare() { Play(_glareStateName); }
  void PlaySwipe() { Play(_swipeStateName); }
  void Hide();

  Ref<ClipPlayer> _animator;
  std::string _glareStateName;
  std::string _swipeStateName;

 private:
  void Play(const std::string& state);
};
