/*
 * Connects buttons to the game's social pages. The plain controller opens its own page; the banner
 * steers a UISocialMediaButton, which shows the icon of the network it is given and reports
 * presses on its label or icon through one event. The controller and the banner both open pages
 * through Visit, so those openings are also tracked.
 */
#include "online/social/social_media_buttons.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "game/run.h"
#include "online/social/social_platforms_service.h"
#include "platform/random/random.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "ui/buttons/ui_label_button.h"

namespace {

using SocialMedia::Platforms;

void Visit(ISocialPlatformsService& service, Platforms platform, std::string_view pageName) {
  service.OpenPage(platform, pageName);
  Vantu::Game::Analytics()->TrackEvent(Analytics::Events::UserVisitedSocialMediaPlatform(platform));
}

}  // namespace

void SocialMediaButtonController::OnEnable() {
  Framework::InjectServices(this);
  Listen(_button, &Button::clicked, [this] { Visit(*_service, _platform, _pageName); });
}

void UISocialMediaButton::OnEnable() {
  Framework::InjectServices(this);
  Follow(platform, [this](Platforms network) { ShowIcon(network); });
  Follow(isVisible, [this](bool visible) {
    _canvasGroup->alpha = visible ? 1 : 0;
    _canvasGroup->takesTouches = visible;
  });

  const auto press = [this] {
    // Both listeners share this check, so a press that arrives while hidden is dropped even if it
    // gets past the canvas group.
    if (isVisible) Pressed(*this);
  };
  Listen(_button, &UILabelButton::Pressed, press);
  Listen(_iconButton, &Button::clicked, press);
}

void UISocialMediaButton::ShowIcon(Platforms network) {
  if (const auto* icons = _service->GetMetadata(network))
    _iconButton->Object()->Get<Image>()->sprite = icons->smallIcon;
}

void UISocialMediaBannerController::OnEnable() {
  Framework::InjectServices(this);
  Listen(_button, &UISocialMediaButton::Pressed, [this] { Visit(*_service, _button->platform, "home"); });
  _button->isVisible.DataSource().Bind(isVisible,
                                       [this](bool wanted) { return wanted && PlatformCount() > 0; });
  RandomPlatform();
}

void UISocialMediaBannerController::OnDisable() {
  ListeningComponent::OnDisable();
  // The mapping captures this controller, so the binding from OnEnable must not outlast it.
  _button->isVisible.DataSource().Unbind();
}

void UISocialMediaBannerController::NextPlatform() {
  // Wraps at the end: with four networks, index 3 is followed by 0. The check also keeps the
  // remainder from dividing by zero.
  if (PlatformCount() > 0) Select((_selectedIndex + 1) % PlatformCount());
}

void UISocialMediaBannerController::RandomPlatform() {
  if (PlatformCount() > 0) Select(Random::Cosmetic().Range(0, PlatformCount()));
}

int UISocialMediaBannerController::PlatformCount() const {
  return _service ? static_cast<int>(_service->SupportedPlatforms().size()) : 0;
}

// Takes an index from 0 to PlatformCount() - 1 and does not check it, so callers rule out an empty
// list first.
void UISocialMediaBannerController::Select(int index) {
  _selectedIndex = index;
  _button->platform = _service->SupportedPlatforms()[index];
}
