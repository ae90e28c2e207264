// Marks the onboarding service's object.
#pragma once

#include "platform/scene/component.h"

namespace Orvia::Onboarding {

class OrviaOnboarding : public Component {};

}  // namespace Orvia::Onboarding
