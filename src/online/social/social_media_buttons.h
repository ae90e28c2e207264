// Buttons that open the game's pages on social networks.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "online/social/platforms.h"
#include "ui/listening_component.h"

class Button;
class CanvasGroup;
class ISocialPlatformsService;
class UILabelButton;

// Makes any button open one page.
class SocialMediaButtonController : public ListeningComponent {
 public:
  Ref<Button> _button;
  SocialMedia::Platforms _platform = SocialMedia::Platforms::None;
  std::string _pageName = "home";

 private:
  void OnEnable() override;

  Ref<ISocialPlatformsService> _service;
  INJECTED_SERVICES(_service)
};

// A label and a network's icon, either of which can be pressed.
class UISocialMediaButton : public ListeningComponent {
 public:
  Ref<UILabelButton> _button;
  Ref<Button> _iconButton;  // The image on its object shows the icon.
  Ref<CanvasGroup> _canvasGroup;

  SocialMedia::ObservablePlatform platform;
  Framework::BoolProperty isVisible;
  Event<UISocialMediaButton&> Pressed;

 private:
  void OnEnable() override;
  void ShowIcon(SocialMedia::Platforms network);

  Ref<ISocialPlatformsService> _service;
  INJECTED_SERVICES(_service)
};

// The loading screen's banner, which shows each network in turn.
class UISocialMediaBannerController : public ListeningComponent {
 public:
  Ref<UISocialMediaButton> _button;
  Framework::BoolProperty isVisible;

  void NextPlatform();
  void RandomPlatform();

 private:
  void OnEnable() override;
  void OnDisable() override;
  int PlatformCount() const;
  void Select(int index);

  Ref<ISocialPlatformsService> _service;
  INJECTED_SERVICES(_service)

  int _selectedIndex = 0;
};
