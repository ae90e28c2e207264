// Keeps the player's name on the device, where it outlives a deleted save.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Signals {
struct UserChangedPlayerName;
}

namespace Vantu {

class SocialManager : public Component {
 public:
  static Ref<SocialManager> Get() { return s_singletonInstance; }

  // Empty when there is none. Setting none forgets it.
  static std::string LocalPlayerName();
  static void SetLocalPlayerName(const std::string& name);

  static void showBlockingAlert(std::string title, std::string message, std::string button, bool quitApp);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerNameChanged(const Signals::UserChangedPlayerName& signal);

  static inline Ref<SocialManager> s_singletonInstance;
};

}  // namespace Vantu
