// Which social networks the game points at, and how their pages are opened.
#pragma once

#include <vector>

#include "core/services/injection.h"
#include "core/storage/features.h"
#include "online/social/platforms.h"
#include "platform/render/sprite.h"

namespace Services::DeepLinking {
class IUrlService;
}

namespace SocialMedia {

// Pairs a network with its icons. GetMetadata searches by platform and takes the first match, so a
// second entry for the same network is not reached.
struct SocialMediaPlatformAsset {
  Platforms platform = Platforms::None;
  Sprite smallIcon;
  Sprite smallIconMono;
};

}  // namespace SocialMedia

class ISocialPlatformsService {
 public:
  virtual ~ISocialPlatformsService() = default;

  // The order matters: the banner steps through the list by index.
  virtual const std::vector<SocialMedia::Platforms>& SupportedPlatforms() const = 0;
  // A page that the balance file names, such as "home".
  virtual void OpenPage(SocialMedia::Platforms platform, std::string_view pageName) = 0;
  // Null for a network without icons.
  virtual const SocialMedia::SocialMediaPlatformAsset* GetMetadata(SocialMedia::Platforms platform) const = 0;
};

class SocialPlatformsServiceProvider : public Component, public ISocialPlatformsService {
 public:
  using Provides = Framework::ServiceProvider<SocialPlatformsServiceProvider, ISocialPlatformsService>;
  using Platforms = SocialMedia::Platforms;

  static constexpr const char* kTemplate = "Services/SocialPlatforms";

  std::vector<SocialMedia::SocialMediaPlatformAsset> _platformMetadata;
  FeatureFlag _supportAppleBooks;
  // Candidates until OnWake drops those that are not available; away from iOS, iBook goes and the
  // other three stay.
  std::vector<Platforms> _supportedPlatforms{Platforms::Facebook, Platforms::Instagram, Platforms::Twitter,
                                             Platforms::iBook};

  const std::vector<Platforms>& SupportedPlatforms() const override { return _supportedPlatforms; }
  void OpenPage(Platforms platform, std::string_view pageName) override;
  // The result points into _platformMetadata, so it is valid only until that vector changes, and
  // the caller does not own it.
  const SocialMedia::SocialMediaPlatformAsset* GetMetadata(Platforms platform) const override;
  // Tests conditions, not membership: Tumblr passes although it is not in the default list.
  bool IsPlatformAvailable(Platforms platform) const;

 private:
  void OnWake() override;

  Ref<Services::DeepLinking::IUrlService> _urlService;
  INJECTED_SERVICES(_urlService)
};
