// The information panel that the hub hands out.

#include "game/screen_cache.h"
#include "game/screens.h"
#include "screens/popups/ui_info_panel.h"

namespace Vantu::Game {
namespace {

Ref<UIInfoPanel> infoPanel;

}  // namespace

Ref<UIInfoPanel> getUIInfoPanel(bool create) { return CachedOrMade(infoPanel, "UIInfoPanel", create); }

bool UIInfoPanelVisible() { return static_cast<bool>(getUIInfoPanel(false)); }

}  // namespace Vantu::Game
