// The developer's cheats and console. They exist only in a run that was started with --developer.
#pragma once

#include "platform/scene/component.h"

// Once, to an object that lasts for the whole run.
void AddDeveloperTools(Node host);
