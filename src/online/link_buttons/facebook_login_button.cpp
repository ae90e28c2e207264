/*
 * Mirrors the button's observable properties onto its widgets: texts and link state redraw label
 * and sprite together, and visibility fades the canvas group. Clicks go out as Pressed, and what
 * they mean is left to the listener.
 */
#include "online/link_buttons/facebook_login_button.h"

#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

bool FacebookLoginButton::IsInteractable() const { return _button->interactable; }

void FacebookLoginButton::SetIsInteractable(bool interactable) { _button->interactable = interactable; }

void FacebookLoginButton::OnEnable() {
  const auto refresh = [this](const auto&) { Refresh(); };
  Follow(linkedText, refresh);
  Follow(unlinkedText, refresh);
  Follow(isLinked, refresh);
  Follow(isVisible, [this](bool visible) {
    // Stops a fade still under way, so that two do not pull at the same group.
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, visible ? 1 : 0, kFadeSeconds);
  });
  Listen(_button, &Button::clicked, [this] { Pressed(*this); });
}

void FacebookLoginButton::Refresh() {
  _textbox->text = isLinked ? linkedText : unlinkedText;
  _buttonImage->sprite = isLinked ? _linkedSprite : _unlinkedSprite;
}
