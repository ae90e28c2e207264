// Shows the wheel's screen, stands the prizes on it and turns it to wherever it is told. It draws nothing by
// chance but the exact spot within the winning segment.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "economy/prize_wheel/prizes.h"
#include "platform/scene/template.h"
#include "ui/listening_component.h"

class Canvas;
class ModalDialog;
class UICloseButton;

namespace Vantu::UI {
class FullscreenPanel;
}

namespace PrizeWheel {

class PrizeWheelItem;
class PrizeWheelUIView;

// One turn of the wheel: some whole turns, and on to where it stops.
struct WheelMotion {
  WheelMotion(float duration, int spins, float start, float end)
      : _startAngle(start),
        _durationSec(duration),
        _endAngle(start + CalcAngularDisplacement(spins, start, end)) {}

  static float CalcAngularDisplacement(int spins, float start, float end);

  float _startAngle;
  float _durationSec;
  float _endAngle;
};

class PrizeWheelPresenter : public ListeningComponent {
 public:
  // Each makes a PrizeWheelItem.
  struct ItemTemplate {
    RewardCategories category;
    Template source;
  };

  bool IsOpen() const;
  bool IsSpinning() const { return _isSpinning; }
  Ref<PrizeWheelUIView> View() const { return _view; }
  Ref<UICloseButton> CloseButton() const { return _closeButton; }
  Ref<ModalDialog> Modal() const { return _modal; }
  Ref<Vantu::UI::FullscreenPanel> Panel() const { return _fullscreenPanel; }

  void Show();
  void Hide();

  void PopulatePrizes(const PrizeList& prizes);
  void PopulatePrizes(const PrizeWheelContents& contents) { PopulatePrizes(contents._prizes); }
  void TogglePrizeLocked(int index, bool locked);
  // For developers: anything, anywhere.
  void TestPopulate();

  void SpinToSegment(int segment, Action onDone);
  void SpinToAngle(float endAngle, Action onDone);
  // Where it is; nobody is called back.
  void StopSpinning();
  void ResetWheel();

  Framework::BoolProperty isVisible;

  Ref<Canvas> _canvas;
  Ref<ModalDialog> _modal;
  Ref<PrizeWheelUIView> _view;
  Ref<UICloseButton> _closeButton;
  Ref<Vantu::UI::FullscreenPanel> _fullscreenPanel;
  std::vector<ItemTemplate> _templates;
  int _spins = 1;
  float _duration = 1;
  // It runs this many degrees too far, and springs back.
  float _overshootAngle = 10;
  float _overshootDuration = 1;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override { isVisible = IsOpen(); }
  Routine SpinInternal(WheelMotion turn, float endAngle, Action onDone);
  Ref<PrizeWheelItem> CreateItem(RewardCategories category, Node slot) const;

  RoutineHandle _spinRoutine;
  bool _isSpinning = false;
};

}  // namespace PrizeWheel
