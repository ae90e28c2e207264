// The screens that the hub hands out, made on first use. The folder that owns each one makes it, so that the
// hub knows them by name alone.
#pragma once

#include <string>

#include "platform/base/ref.h"

class Component;

namespace Vantu {

class UICharacterInspector;
class UICharacterLevelUp;
class UIChestInspector;
class UIController;
class UIInfoPanel;
class UINewCardUnlockScreen;
class UIPanel_GameOver;
class UIPrizeChestOpenPanel;
class UIPrizeChestPanel;
class UIVictoryScreen;

namespace Game {

// With `create`, one that is missing or was destroyed is made.
Ref<UIChestInspector> getUIChestInspector(bool create = true);
Ref<UIInfoPanel> getUIInfoPanel(bool create = true);
Ref<UINewCardUnlockScreen> getUINewCardUnlockScreen(bool create = true);
Ref<UIPrizeChestPanel> getUIPrizeChestPanel(bool create = true);
Ref<UIPrizeChestOpenPanel> getUIPrizeChestOpenPanel(bool create = true);
Ref<UICharacterLevelUp> getUICharacterLevelUp(bool create = true);
// These two are found, never made.
Ref<UIPanel_GameOver> getUIPanel_GameOver(bool create = true);
Ref<UIController> getUIController();

inline Ref<UICharacterInspector> uiCharacterInspector;
inline Ref<UICharacterInspector> getUICharacterInspector() { return uiCharacterInspector; }
inline void setUICharacterInspector(Ref<UICharacterInspector> inspector) { uiCharacterInspector = inspector; }

// A fresh one at every call, of the current battle's type; empty when that type has none. One made asleep
// stays hidden, and so asleep, until its object is activated.
Ref<UIVictoryScreen> getUIVictoryScreen(bool awake = true);

bool IsGiftScreenOpen();
bool UIInfoPanelVisible();
void showIAPPanel(Ref<Component> parent, bool displayDarkBG, std::string origin);

}  // namespace Game
}  // namespace Vantu
