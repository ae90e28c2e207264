#include "online/start_screen/login_play_button.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kHiddenScale = 2;

}  // namespace

void LoginPlayButton::OnEnable() {
  isVisible.Subscribe(this, &LoginPlayButton::OnVisibilityChanged, true);
  text.Subscribe(this, &LoginPlayButton::OnTextChanged, true);
  _button->clicked += {this, &LoginPlayButton::OnClicked};
}

void LoginPlayButton::OnDisable() {
  isVisible.Unsubscribe(this, &LoginPlayButton::OnVisibilityChanged);
  text.Unsubscribe(this, &LoginPlayButton::OnTextChanged);
  _button->clicked -= {this, &LoginPlayButton::OnClicked};
}

void LoginPlayButton::OnTextChanged() { _textbox->text = text; }

void LoginPlayButton::OnVisibilityChanged() {
  _canvasGroup->takesTouches = isVisible;
  Tweens::Kill(_canvasGroup);
  Tweens::Kill(Object());
  Tweens::Fade(_canvasGroup, isVisible ? 1 : 0, kFadeSeconds);
  Tweens::Scale(Object(), isVisible ? 1 : kHiddenScale, kScaleSeconds).With(Ease::InOutQuint);
}
