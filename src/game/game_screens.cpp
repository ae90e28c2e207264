// The screens are made by the folders that own them, each beside its own; the hub only asks for the shop.

#include "game/screens.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"

namespace Vantu::Game {

void showIAPPanel(Ref<Component> parent, bool displayDarkBG, std::string origin) {
  Hub::Publish(Signals::ShowIAPPanel(parent, displayDarkBG, std::move(origin)));
}

}  // namespace Vantu::Game
