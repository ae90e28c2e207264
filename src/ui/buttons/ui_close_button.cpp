/*
 * Ties a button's images to this component's enabled state, and passes its clicks on as Pressed.
 */
#include "ui/buttons/ui_close_button.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"

void UICloseButton::OnEnable() {
  ShowFace(true);
  Listen(_button, &Button::clicked, [this] { Pressed(); });
}

void UICloseButton::OnDisable() {
  // This override replaces the base version, so the base's own work on disabling has to be called
  // for.
  ListeningComponent::OnDisable();
  if (_button) ShowFace(false);
}

void UICloseButton::Press() { _button->Click(); }

// The disc and the cross on it.
void UICloseButton::ShowFace(bool shown) {
  for (const auto image : _button->Object()->GetAllInChildren<Image>()) image->SetEnabled(shown);
}
