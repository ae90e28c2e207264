// Turns a cog, shades its elements, and knows which of them is in front.
#pragma once

#include "platform/base/event.h"
#include "platform/math/curve.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class UISpinnerCog;

class UISpinnerCogController : public Component {
 public:
  Ref<UISpinnerCog> UI() const { return _ui; }

  // -1 for none.
  int SelectedIndex() const { return _selectedIndex; }
  void SetSelectedIndex(int index);
  Node SelectedElement() const;
  int NearestIndex() const;

  // These turn it over a time.
  void MoveToIndex(int index);
  void MoveToNearestElement() { MoveToIndex(NearestIndex()); }
  void MoveToElement(Node element);
  // These turn it at once.
  void SetElementAtIndex(int index);
  void SetElement(Node element);
  void SelectElement(Node element) { SetElement(element); }
  // In the next frame.
  void Spin(float degrees) { _deltaRotationDeg += degrees; }
  void ClearAll();

  // When a move has arrived.
  Event<Ref<UISpinnerCogController>, int> AnimatedSelectionChanged;
  Event<Ref<UISpinnerCogController>> SelectionChanged;

  float _selectionEaseDuration = 0.3f;  // For each element passed.
  Curve _selectionEaseCurve = Curve::Eased({{0, 0}, {1, 1}});
  Ref<UISpinnerCog> _ui;
  Curve _shadeCurve = Curve::Eased({{0, 0}, {1, 1}});  // From visibility to opacity.
  bool isOpen = false;
  float extraRadius = 0;

 private:
  void OnUpdate() override;
  void StopTurning();
  int IndexOf(Node element) const;

  Tween _rotationTween;
  float _deltaRotationDeg = 0;
  int _selectedIndex = 0;
};
