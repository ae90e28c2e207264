// Everything that a screen is built from (docs/widgets.md). For builders; other code includes what it uses.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/drop_down.h"
#include "platform/widgets/controls/input_field.h"
#include "platform/widgets/controls/scroll_view.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/graphics/rounded_box.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/pointer.h"
