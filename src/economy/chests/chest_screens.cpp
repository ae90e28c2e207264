// The chest screens that the hub hands out.

#include "economy/chests/ui_chest_inspector.h"
#include "economy/chests/ui_prize_chest_open_panel.h"
#include "economy/chests/ui_prize_chest_panel.h"
#include "game/screen_cache.h"
#include "game/screens.h"

namespace Vantu::Game {
namespace {

// One slot for each screen, handed to CachedOrMade by the getter of that screen.
Ref<UIChestInspector> chestInspector;
Ref<UIPrizeChestPanel> prizeChestPanel;
Ref<UIPrizeChestOpenPanel> prizeChestOpenPanel;

}  // namespace

Ref<UIChestInspector> getUIChestInspector(bool create) {
  return CachedOrMade(chestInspector, "ChestInspectorCanvas", create);
}

Ref<UIPrizeChestPanel> getUIPrizeChestPanel(bool create) {
  return CachedOrMade(prizeChestPanel, "PrizeChestPanel", create);
}

Ref<UIPrizeChestOpenPanel> getUIPrizeChestOpenPanel(bool create) {
  return CachedOrMade(prizeChestOpenPanel, "PrizeChestOpenPanel", create);
}

// Also true for a moment after closing: a screen closed 0.3 seconds ago still counts as open, one
// closed 0.8 seconds ago does not. Passing false means that asking does not create the screen.
bool IsGiftScreenOpen() {
  constexpr float kSecondsToFadeAway = 0.5f;
  return getUIChestInspector(false) || UIChestInspector::WasJustClosed(kSecondsToFadeAway);
}

}  // namespace Vantu::Game
