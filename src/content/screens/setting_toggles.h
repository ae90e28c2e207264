// The round switches of the settings, for any screen that offers them.
#pragma once

#include "content/kit/kit.h"

Node AddMusicToggle(Node parent, const Spot& spot);
Node AddSoundToggle(Node parent, const Spot& spot);
Node AddHapticsToggle(Node parent, const Spot& spot);
