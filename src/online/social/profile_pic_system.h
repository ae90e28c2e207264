// Players' profile pictures, downloaded once a run.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace Vantu {

// The picture is null when there is none to give.
using PictureCallback = Delegate<void(TexturePtr)>;

class ProfilePicDownloadHelper : public Component {
 public:
  void DownloadProfilePic(const std::string& picUrl, PictureCallback onComplete);
};

class ProfilePicSystem : public Tracked {
 public:
  ProfilePicSystem();

  // The one most recently made.
  static Ref<ProfilePicSystem> Get();

  void Initialise();

  // While that account's picture is on its way, a second request is answered with null at once.
  void FetchProfilePicture(const std::string& accountId, const std::string& picUrl,
                           PictureCallback onComplete);

 private:
  std::map<std::string, TexturePtr> m_cache;  // Null for a download that failed.
  std::set<std::string> m_downloadsInProgress;
  Ref<ProfilePicDownloadHelper> m_downloadHelper;
};

}  // namespace Vantu
