// Sends a player whose version is too old to fetch a newer one.
#pragma once

#include <string>

#include "platform/base/tracked.h"

class AppVersionUpdateService : public Tracked {
 public:
  // Its one button opens the page and quits.
  void DisplayUpdatePrompt(std::string updateUrl) const;

  static void QuitApplication(int exitCode);
};
