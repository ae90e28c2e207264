// Small components that go with a link button.
#pragma once

#include "core/services/injection.h"
#include "messaging/records/auth_methods.h"
#include "online/social/platforms.h"
#include "ui/listening_component.h"

class FacebookLoginButton;
class Image;
class ISocialPlatformsService;
class SlidingHUD;
class UIConfirmDialog;

namespace Services::Authentication {
class IAuthenticationService;
}

// Closes the question about unlinking on Cancel and on the back key.
class FacebookDisconnectDialog : public ListeningComponent {
 public:
  Ref<UIConfirmDialog> _quitConfirmDialog;

 private:
  void OnEnable() override;
};

// Slides a piece of the display in and out with the button.
class FacebookButtonAnimator : public Component {
 public:
  Ref<FacebookLoginButton> _facebookButton;
  Ref<SlidingHUD> _slidingHud;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Shows the icon of the network that the player logged in with, and none for a guest.
class SyncSpriteToLoginMethod : public ListeningComponent {
 public:
  Ref<Image> _platformIcon;

  static SocialMedia::Platforms ConvertLinkAuthToPlatform(Authentication::AuthMethods authMethod);

 private:
  void OnEnable() override;
  void Refresh();

  Ref<ISocialPlatformsService> _socialPlatformsService;
  Ref<Services::Authentication::IAuthenticationService> _authenticationService;
  INJECTED_SERVICES(_socialPlatformsService, _authenticationService)
};
