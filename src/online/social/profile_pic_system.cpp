/*
 * Downloads players' pictures and keeps them in memory by account. FetchProfilePicture answers
 * from the cache when it can; otherwise the helper component downloads, PictureOf decodes, and the
 * outcome is cached and delivered. Initialise has to come before the first download, as it creates
 * the helper that fetching dereferences.
 */
#include "online/social/profile_pic_system.h"

#include "platform/base/log.h"
#include "platform/render/bitmap.h"
#include "platform/scene/scene_object.h"
#include "platform/services/browser.h"

namespace Vantu {
namespace {

Ref<ProfilePicSystem> latestSystem;

TexturePtr PictureOf(const WebResponse& response, const std::string& url) {
  const std::optional<Bitmap> picture = response.error.empty() ? Bitmap::Decode(response.body) : std::nullopt;
  if (picture) return Texture::FromBitmap(*picture);
  Log::Warning("AsyncDownloadProfilePic Failed: {} URL: {}",
               response.error.empty() ? "Not a picture" : response.error, url);
  return nullptr;
}

}  // namespace

void ProfilePicDownloadHelper::DownloadProfilePic(const std::string& picUrl, PictureCallback onComplete) {
  Browser::Get().Download(
      picUrl, {this, [=](const WebResponse& response) { onComplete(PictureOf(response, picUrl)); }});
}

ProfilePicSystem::ProfilePicSystem() { latestSystem = this; }

Ref<ProfilePicSystem> ProfilePicSystem::Get() { return latestSystem; }

void ProfilePicSystem::Initialise() {
  m_downloadHelper = SceneObject::Create("ProfileDownloadHelper")->Add<ProfilePicDownloadHelper>();
}

void ProfilePicSystem::FetchProfilePicture(const std::string& accountId, const std::string& picUrl,
                                           PictureCallback onComplete) {
  if (m_downloadsInProgress.contains(accountId)) return onComplete(nullptr);
  if (const auto cached = m_cache.find(accountId); cached != m_cache.end()) return onComplete(cached->second);

  const auto keepAndDeliver = [=, this](TexturePtr picture) {
    // Stored under the account alone, and null is stored as well: a failed download is not
    // repeated, and a later request with another address gets this same answer.
    m_cache[accountId] = picture;
    // Cleared before the callback, so a callback that asks for the same account again gets the
    // cached picture instead of the null given during a download.
    m_downloadsInProgress.erase(accountId);
    onComplete(picture);
  };
  m_downloadHelper->DownloadProfilePic(picUrl, {this, keepAndDeliver});
  m_downloadsInProgress.insert(accountId);
}

}  // namespace Vantu
