// The start screen's buttons, the dialog for linking an account, and the controller that drives them.
#pragma once

#include "platform/scene/component.h"

void AddLoginView(Node canvas);
