// Signals about the app's own life, scene changes, the account and the save.
#pragma once

#include <string>
#include <utility>

#include "messaging/hub.h"
#include "messaging/records/auth_methods.h"

namespace Orvia {
struct SaveGameData;
}

namespace Signals {

// Once a run, when every service is up and the save is loaded.
struct AppLaunch {};
struct AppSuspended {};
struct AppResumed {};

// The wipe covers the screen, and the scene being left still exists.
struct AppStageChanging {};
// The new scene is loaded, and the wipe is about to clear.
struct AppStageChanged {};
// The wipe has cleared.
struct LevelTransitioned {
  std::string to;
  float duration = 0;  // seconds
};

// A save that should reach the cloud has been written to the device.
struct UploadSaveGame {
  const Orvia::SaveGameData& saveData;  // valid during the publish only
  std::string saveJson;
  std::string reason;
};

struct UserLoggedIn {
  UserLoggedIn(Authentication::AuthMethods authMethod, std::string uniqueId)
      : uniqueId(std::move(uniqueId)), authMethod(authMethod) {}

  std::string uniqueId;
  Authentication::AuthMethods authMethod;
};

struct UserChangedPlayerName {
  std::string playerName;
};

struct UserNameChangedSignal {
  std::string username;
};

// A real-time timer was set or cleared.
struct TimerSet {
  std::string timerId;
};

struct ToggleMusic {};
struct ToggleSfx {};

}  // namespace Signals
