#include "playtest/player/villager.h"

#include "game/game.h"
#include "playtest/hands.h"
#include "playtest/run.h"
#include "ui/dialogs/modal_dialog.h"

bool Villager::IsAtLeisure() const { return Vantu::Game::mapController && !ModalDialog::Top(); }

bool Villager::Act(bool mayStartBattle) {
  _run.Step();
  return mayStartBattle && _hands.TryTap("BigBattleButton");
}
