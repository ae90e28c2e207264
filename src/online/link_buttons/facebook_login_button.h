// A button that links or unlinks an account. Despite its name it serves Apple accounts too.
#pragma once

#include "core/observables/properties.h"
#include "messaging/records/auth_methods.h"
#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class Button;
class CanvasGroup;
class Image;
class Label;

class FacebookLoginButton : public ListeningComponent {
 public:
  Ref<Label> _textbox;
  Ref<Button> _button;
  Ref<Image> _buttonImage;
  Sprite _linkedSprite;
  Sprite _unlinkedSprite;
  Ref<CanvasGroup> _canvasGroup;
  // Decides which sign-in the controller starts and which error texts it shows.
  Authentication::AuthMethods _authMethod = Authentication::AuthMethods::Facebook;

  Framework::StringProperty linkedText;
  Framework::StringProperty unlinkedText;
  // Selects the text and the sprite as a pair.
  Framework::BoolProperty isLinked;
  Framework::BoolProperty isVisible;
  // Raised on a click, with this button as the argument.
  Event<FacebookLoginButton&> Pressed;

  Authentication::AuthMethods AuthMethod() const { return _authMethod; }
  // Separate from isVisible: while offline the controller can leave the button in view but
  // unresponsive.
  bool IsInteractable() const;
  void SetIsInteractable(bool interactable);

 private:
  void OnEnable() override;
  void Refresh();
};
