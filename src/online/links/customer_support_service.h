// Notes in the log each support link, "<any scheme>://support?id=<id>", that reaches the game.
#pragma once

#include "platform/scene/component.h"

namespace Signals {
struct DeepLinkReceived;
}

namespace Services::CustomerSupport {

class CustomerSupportService : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnDeepLinkReceived(const Signals::DeepLinkReceived& received);
};

}  // namespace Services::CustomerSupport
