/*
 * Turns a cog by a pending amount, a tween or a jump, and reports which element is in front.
 * However it was turned, OnUpdate shades the elements by visibility and takes the nearest index as
 * the selection, so SelectionChanged can also fire for elements passed on the way. MoveToIndex and
 * SetElementAtIndex stop other turning first, so that two movements do not compete.
 */
#include "ui/cog/ui_spinner_cog_controller.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "ui/cog/ui_spinner_cog.h"

void UISpinnerCogController::SetSelectedIndex(int index) {
  // The field changes before the event is raised, so handlers already read the new selection.
  if (std::exchange(_selectedIndex, index) == index) return;
  SelectionChanged(this);
  if (const Node selected = SelectedElement()) selected->SetAsLastSibling();
}

Node UISpinnerCogController::SelectedElement() const {
  // Covers the -1 of an empty cog, and an index left over after elements were removed.
  if (_selectedIndex < 0 || _selectedIndex >= std::ssize(_ui->elements)) return {};
  return _ui->elements[static_cast<std::size_t>(_selectedIndex)];
}

int UISpinnerCogController::NearestIndex() const { return _ui->CalcNearestIndex(); }

void UISpinnerCogController::MoveToIndex(int index) {
  StopTurning();
  const float pitch = _ui->PitchAngle();
  // The position below is a division by the pitch.
  if (pitch == 0) return;

  // In elements, not degrees, so that it still arrives when the pitch changes on the way.
  const auto position = [this] { return _ui->Rotation() / _ui->PitchAngle(); };
  const auto turnTo = [this](float elements) { _ui->SetRotation(elements * _ui->PitchAngle()); };
  const auto target = static_cast<float>(index);
  // _selectionEaseDuration counts per element: at 0.2, turning from element 1 to element 4 takes 3
  // * 0.2 = 0.6.
  _rotationTween =
      Tweens::Value(_ui, position, turnTo, target, std::abs(target - position()) * _selectionEaseDuration)
          .With(_selectionEaseCurve)
          .Then({this, [this] { AnimatedSelectionChanged(this, _selectedIndex); }});
}

void UISpinnerCogController::MoveToElement(Node element) {
  if (const int index = IndexOf(element); index >= 0) MoveToIndex(index);
}

void UISpinnerCogController::SetElementAtIndex(int index) {
  StopTurning();
  _ui->SetRotation(_ui->PitchAngle() * static_cast<float>(index));
  // Selects at once instead of waiting for OnUpdate. AnimatedSelectionChanged is not raised on
  // this path.
  SetSelectedIndex(index);
}

void UISpinnerCogController::SetElement(Node element) {
  if (const int index = IndexOf(element); index >= 0) SetElementAtIndex(index);
}

void UISpinnerCogController::ClearAll() { _ui->Clear(); }

void UISpinnerCogController::OnUpdate() {
  // The pending turn is reset as it is read, so it is applied once.
  _ui->SetRotation(_ui->Rotation() + std::exchange(_deltaRotationDeg, 0));
  for (int index = 0; const Node element : _ui->elements) {
    // The index advances for an empty node too, which keeps it in step with the list.
    const float opacity = _shadeCurve.Evaluate(_ui->CalcVisibility(index++));
    if (element) element->GetOrAdd<UISpinnerCogElement>()->SetOpacity(opacity);
  }
  // Comes after the turn, so the selection matches where the cog now stands.
  SetSelectedIndex(NearestIndex());
}

void UISpinnerCogController::StopTurning() {
  _rotationTween.Kill();
  _deltaRotationDeg = 0;
}

// Gives -1 for an element that is not on the cog, which MoveToElement and SetElement take as
// nothing to do.
int UISpinnerCogController::IndexOf(Node element) const {
  const auto found = std::ranges::find(_ui->elements, element);
  return found == _ui->elements.end() ? -1 : static_cast<int>(found - _ui->elements.begin());
}
