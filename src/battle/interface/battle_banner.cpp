/*
 * Shows or hides the battle banner and its difficulty tab as the board's phase and the current
 * quest change. The controller boils those two sources down to flags on the banner UI, which
 * follows them and passes them on to the sliders and the tab. The controller also follows one of
 * its own flags, show, to fade the canvas.
 */
#include "battle/interface/battle_banner.h"

#include "battle/interface/battle_difficulty_label_ui.h"
#include "battle/sequence/quest_system.h"
#include "board/game_board.h"
#include "game/run.h"
#include "game/scene.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/panels/ui_sliding_panel.h"

using namespace Vantu;

void BattleBannerUI::OnEnable() {
  for (const auto* property : {&show, &showDifficulty, &showcaseDifficulty}) {
    Follow(*property, [this](bool) { RefreshUI(); });
  }
}

void BattleBannerUI::RefreshUI() {
  _rootSlider->isOnscreen = show.Value();
  _difficultyTab->isVisible = show && showDifficulty;
  _difficultySlider->isOnscreen = show && showDifficulty && showcaseDifficulty;
}

void BattleBannerController::OnEnable() {
  Follow(Game::ObservableBoard, [this](Ref<GameBoard> board) { OnGameBoardChanged(board); });
  Follow(Game::QuestSystem().quest, [this](Ref<Quest>) { RefreshUI(); });
  Follow(_bannerUI->show, [this](bool shown) { OnToggleShow(shown); });
}

void BattleBannerController::OnDisable() {
  // The phase is subscribed to by hand instead of through Follow, so it has to be dropped by hand
  // as well.
  OnGameBoardChanged({});
  ListeningComponent::OnDisable();
}

// Moves the phase subscription from the old board to the new one, so that no more than one board
// is listened to. An empty board just ends the subscription.
void BattleBannerController::OnGameBoardChanged(Ref<GameBoard> board) {
  if (_cachedGameBoard) _cachedGameBoard->phase.Unsubscribe(this, &BattleBannerController::RefreshUI);
  _cachedGameBoard = board;
  if (board) board->phase.Subscribe(this, &BattleBannerController::RefreshUI, true);
}

void BattleBannerController::OnToggleShow(bool shown) {
  constexpr float kFadeSeconds = 1;
  _canvas->Fade(shown ? 1 : 0, kFadeSeconds, shown ? Ease::OutCubic : Ease::InCubic);
}

void BattleBannerController::RefreshUI() {
  const Ref<Quest> quest = Game::QuestSystem().quest;
  const bool choosing = _cachedGameBoard && _cachedGameBoard->phase.Value() == BattlePhases::SelectingTeam;
  // A boss battle is marked even when its tier is None.
  const bool marked = quest && (quest->difficulty > BattleDifficultyTiers::None || quest->bossBattle);

  // Without a quest the tab keeps its last tier, which does not show because marked is then false.
  if (quest) _bannerUI->_difficultyTab->difficulty = quest->difficulty;
  _bannerUI->show = choosing;
  _bannerUI->showDifficulty = marked;
  _bannerUI->showcaseDifficulty = choosing && marked;
}
