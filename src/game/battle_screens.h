// What the battle opens or waits for by name among the screens and the dialogue, which stand above it. The
// folders that own each one provide it: screens/ the screens, tasks/dialogue/ the speech.
#pragma once

#include <string>
#include <string_view>

namespace Vantu::BattleScreens {

// The game canvas's team spinner: its Play button reads `playText`, it holds the player's creatures and
// lineup, and it comes in with the lives meter.
void OpenTeamSpinner(std::string playText);
void ShowTeamSpinnerPlayDialog();
// Until the player has chosen a team or left.
bool IsTeamSpinnerOpen();

// The game-over panel (Game::getUIPanel_GameOver), with the price of continuing and what a continue gives.
void ShowGameOver(int continueGoldCost, int healthReward, int redealReward);

// The won battle's last screen: the new creature's when the boss gave one, else the victory screen of the
// battle's type, if it has one.
void ShowNewCardUnlock();
void ShowVictory();

// While the loading screen still shows its hint: it has not yet stood for its least time.
bool IsLoadingScreenHolding();

// The character dialogue. Speaking throws when the scene has none.
bool CanSpeak();
void Speak(std::string_view speechTag);
bool IsSpeaking();

}  // namespace Vantu::BattleScreens
