#include "core/extensions/scene_objects.h"

#include "core/logging/channel_logger.h"

void Extensions::SafeInvoke(const Action& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Framework::ChannelLogger("Diagnostics").Error("Suppressing exception", error);
  }
}
