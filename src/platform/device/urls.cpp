/*
 * Passes on the launch address, raises an event for addresses that arrive later, and gives
 * outgoing ones to SDL if their scheme is allowed.
 */
#include "platform/device/urls.h"

#include <SDL.h>

#include "platform/device/launch_options.h"
#include "platform/scene/frame.h"

const std::string& Urls::LaunchUrl() { return LaunchOptions::Current().deepLink; }

Event<const std::string&>& Urls::Activated() {
  // Never destroyed, so it can still be used while other statics are torn down at exit.
  [[clang::no_destroy]] static Event<const std::string&> activated;
  return activated;
}

void Urls::Activate(std::string url) {
  Frame::Post([url = std::move(url)] { Activated().RaiseGuarded(url); });
}

bool Urls::OpenOnDesktop(const std::string& url) {
  const bool harmless =
      url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  return harmless && SDL_OpenURL(url.c_str()) == 0;
}
