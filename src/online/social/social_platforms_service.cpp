/*
 * Decides which networks are offered and turns a network and page name into addresses to open.
 * OnWake prunes the list; OpenPage looks up the network's address patterns and the page's id
 * separately in the balance data, fills the id into the patterns and hands the list to the URL
 * service. Both lookups compare through Platform(), which parses the balance's text.
 */
#include "online/social/social_platforms_service.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "online/links/url_service.h"
#include "platform/device/device_info.h"

namespace {

using SocialMedia::Platforms;
using Settings = GameConfigData::SocialMedia;

const Framework::ChannelLogger logger("Social");

// Empty when the network has no such page.
std::string PageId(const Settings& settings, Platforms platform, std::string_view pageName) {
  const auto links = std::ranges::find(settings.links, platform, &Settings::PlatformLinkData::Platform);
  if (links == settings.links.end()) return {};
  for (const auto& page : links->pages) {
    // Case is ignored and the first match wins, so "Home" finds a page listed as "home".
    if (Extensions::EqualsIgnoringCase(page.name, pageName)) return page.id;
  }
  return {};
}

}  // namespace

void SocialPlatformsServiceProvider::OnWake() {
  Framework::InjectServices(this);
  std::erase_if(_supportedPlatforms, [this](Platforms platform) { return !IsPlatformAvailable(platform); });
}

bool SocialPlatformsServiceProvider::IsPlatformAvailable(Platforms platform) const {
  // Only iBook has conditions: it needs both the feature flag and an iOS device.
  return platform != Platforms::iBook ||
         (_supportAppleBooks && DeviceInfo::Platform() == DevicePlatform::IOS);
}

void SocialPlatformsServiceProvider::OpenPage(Platforms platform, std::string_view pageName) {
  const Settings& settings = Vantu::Game::Config().Data().socialMedia;
  const auto network = std::ranges::find(settings.platforms, platform, &Settings::PlatformUrlsData::Platform);
  if (network == settings.platforms.end()) {
    return logger.Error("Failed to lookup page `{}` for platform `{}`", pageName, platform);
  }

  const std::string id = PageId(settings, platform, pageName);
  std::vector<std::string> addresses;
  for (const std::string& pattern : network->urls.page) {
    // Splitting at the marker and joining with the id puts the id in its place: "page/{id}/about"
    // with id "7" gives "page/7/about".
    addresses.push_back(Extensions::Join(Extensions::SplitAt(pattern, "{id}"), id));
  }
  _urlService->TryOpenUrls(std::move(addresses));
}

const SocialMedia::SocialMediaPlatformAsset* SocialPlatformsServiceProvider::GetMetadata(
    Platforms platform) const {
  const auto asset =
      std::ranges::find(_platformMetadata, platform, &SocialMedia::SocialMediaPlatformAsset::platform);
  return asset == _platformMetadata.end() ? nullptr : &*asset;
}
