// Addresses that leave the game, and addresses that arrive in it.
#pragma once

#include <string>

#include "platform/base/event.h"

namespace Urls {

// The address the game was launched with; empty for none.
const std::string& LaunchUrl();

// Raised for each address that reaches the game while it runs.
Event<const std::string&>& Activated();

// Delivers an address to the game on the next frame, as another app would.
void Activate(std::string url);

// Hands a web or mail address to the desktop, with no shell in between. False for any other kind of
// address, or when nothing takes it. The game itself goes through Browser (platform/services/).
bool OpenOnDesktop(const std::string& url);

}  // namespace Urls
