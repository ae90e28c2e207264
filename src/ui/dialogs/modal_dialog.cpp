#include "ui/dialogs/modal_dialog.h"

Ref<ModalDialog> ModalDialog::Top() { return _visibilityStack.empty() ? nullptr : _visibilityStack.back(); }

std::vector<Ref<ModalDialog>> ModalDialog::VisibilityStack() {
  return {_visibilityStack.rbegin(), _visibilityStack.rend()};
}

void ModalDialog::OnEnable() {
  // A listener ahead of this one may have changed the value again, so the announcement is not trusted.
  Follow(IsOpen, [this](bool) { TakePlaceInStack(IsOpen); });
  if (_setOpenWhenEnabled) SetOpen(true);
}

void ModalDialog::OnDisable() {
  ListeningComponent::OnDisable();
  TakePlaceInStack(false);
  SetOpen(false);
}

void ModalDialog::TakePlaceInStack(bool open) {
  std::erase(_visibilityStack, this);
  if (open) _visibilityStack.emplace_back(this);
}
