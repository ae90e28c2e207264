// Offers one of a component's methods, by name, to whoever pokes at it while developing.
#pragma once

#include <string>

#include "platform/base/delegate.h"

struct ExposeMethod {
  std::string MethodName;
  Action Invoke;
};
