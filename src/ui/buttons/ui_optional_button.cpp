/*
 * Turns changes of isVisible into fades, and passes clicks on as Pressed.
 */
#include "ui/buttons/ui_optional_button.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"

bool UIOptionalButton::IsInteractable() const { return _button->interactable; }

void UIOptionalButton::SetIsInteractable(bool interactable) { _button->interactable = interactable; }

void UIOptionalButton::OnEnable() {
  constexpr float kFadeSeconds = 0.2f;
  // Set directly, so enabling the component shows the current state without a fade.
  _canvasGroup->alpha = isVisible ? 1 : 0;
  FollowChanges(isVisible, [this](bool visible) {
    // Stops a fade under way, so that two never drive the same alpha.
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, visible ? 1 : 0, kFadeSeconds);
    // Switches as the fade starts, so a button on its way out no longer takes touches.
    _canvasGroup->takesTouches = visible;
  });
  Listen(_button, &Button::clicked, [this] { Pressed(); });
}
