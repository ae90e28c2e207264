// What a task's state does to something on the map.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantu {

// Hide and Show act on the thing itself, EnableTask and DisableTask on a task's popup alone.
BOOST_DEFINE_ENUM_CLASS(taskStatusType, Nothing, Hide, Show, EnableTask, DisableTask)

}  // namespace Vantu
