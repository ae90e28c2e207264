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
  linkedText.Subscribe(this, &FacebookLoginButton::Refresh, true);
  unlinkedText.Subscribe(this, &FacebookLoginButton::Refresh, true);
  isVisible.Subscribe(this, &FacebookLoginButton::OnVisibilityChanged, true);
  isLinked.Subscribe(this, &FacebookLoginButton::Refresh, true);
  _button->clicked += {this, &FacebookLoginButton::OnClicked};
}

void FacebookLoginButton::OnDisable() {
  linkedText.Unsubscribe(this, &FacebookLoginButton::Refresh);
  unlinkedText.Unsubscribe(this, &FacebookLoginButton::Refresh);
  isVisible.Unsubscribe(this, &FacebookLoginButton::OnVisibilityChanged);
  isLinked.Unsubscribe(this, &FacebookLoginButton::Refresh);
  _button->clicked -= {this, &FacebookLoginButton::OnClicked};
}

void FacebookLoginButton::OnVisibilityChanged() {
  Tweens::Kill(_canvasGroup);
  Tweens::Fade(_canvasGroup, isVisible ? 1 : 0, kFadeSeconds);
}

void FacebookLoginButton::Refresh() {
  _textbox->text = isLinked ? linkedText : unlinkedText;
  _buttonImage->sprite = isLinked ? _linkedSprite : _unlinkedSprite;
}
