// What the command line asked for. Whoever starts the game fills this in before the first frame.
#pragma once

#include <string>

struct LaunchOptions {
  bool developer = false;  // Developer tools and the debug console are on.
  bool offline = false;    // The network is unreachable.
  std::string deepLink;    // The address the game was launched with; empty for none.

  static LaunchOptions& Current() {
    static LaunchOptions options;
    return options;
  }
};
