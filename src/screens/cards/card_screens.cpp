// The card screens that the hub hands out.

#include "game/screen_cache.h"
#include "game/screens.h"
#include "screens/cards/ui_character_level_up.h"
#include "screens/cards/ui_new_card_unlock_screen.h"

namespace Vantu::Game {
namespace {

// Both last as long as the program. Each getter below passes its own one to CachedOrMade, with the
// canvas name for that screen and the caller's create flag unchanged.
Ref<UINewCardUnlockScreen> newCardUnlockScreen;
Ref<UICharacterLevelUp> characterLevelUp;

}  // namespace

Ref<UINewCardUnlockScreen> getUINewCardUnlockScreen(bool create) {
  return CachedOrMade(newCardUnlockScreen, "NewCardUnlockCanvas", create);
}

Ref<UICharacterLevelUp> getUICharacterLevelUp(bool create) {
  return CachedOrMade(characterLevelUp, "CharacterLevelUpCanvas", create);
}

}  // namespace Vantu::Game
