/*
 * Fills a hint's labels with localised text whenever it is enabled, and takes hints meant for
 * other platforms out of the draw.
 */
#include "screens/start/ui_loading_hint.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "core/services/service.h"
#include "game/localisation/script_localization.h"
#include "platform/widgets/graphics/label.h"

void UILoadingHint::OnEnable() {
  const std::string stem = "HINT_" + Extensions::ToUpper(_hintName);
  _titleLabel->text = ScriptLocalization::Get(stem + "_TITLE");
  _bodyLabel->text = ScriptLocalization::Get(stem + "_BODY");
}

void PlatformSpecificHint::RefreshProbabilities() {
  Ref<Services::Devices::IDevice> device;
  Framework::Service::Get(device);
  // An empty list matches no platform, so such a hint gets weight 0 everywhere.
  if (std::ranges::count(_supportedPlatforms, device->Platform()) == 0) SetProbability(0);
}
