/*
 * Plays in short turns: let some frames pass, note what has changed, then answer a prompt, or else
 * play a card or tend the village, and nudge the game when nothing has worked for a while. Two
 * texts made anew each turn guide it. The screen's name tells when a screen is new and names its
 * picture; the situation tells whether the game has moved on, and PlayUntilBattle gives up when it
 * stays the same too long.
 */
#include "playtest/player/sensible_player.h"

#include "board/game_board.h"
#include "economy/chests/ui_chest_inspector.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/system/sheet.h"
#include "player/player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "tasks/dialogue/ui_panel_dialogue.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

constexpr int kFramesToThink = 8;
constexpr float kSecondsToRead = 0.8f;
constexpr float kSecondsBeforeBackingOut = 12;
constexpr float kSecondsForAScreenToSettle = 0.7f;
constexpr std::string_view kName = "Robin";

// What it presses whenever it can, best first.
constexpr std::array kAnswers{
    "Accept", "PlayButton", "Play", "Continue", "TryAgain", "Decline", "Abandon/Confirm", "EnterName/Confirm",
};

std::string ScreenName() {
  std::string name = Scenes::ActiveName();
  if (const auto board = Game::Board()) {
    name += fmt::format("_{}_{}", Game::Player().BattleIndex(), board->phase.Value());
    // Turns from the third on share a name, so turn 7 is still _turn3 and a long battle does not
    // keep counting as a new screen.
    if (board->phase.Value() == BattlePhases::Battling)
      name += fmt::format("_turn{}", std::min(board->_playerTurnCount, 3));
    if (board->playerCardChoice.Value()) name += "_hand";
  }
  if (const auto dialog = ModalDialog::Top()) name += '_' + dialog->Object()->Name();
  return name;
}

// Changes whenever the game has moved on.
std::string Situation() {
  const Player& player = Game::Player();
  auto situation = fmt::format("{} {} {} {} {}", Scenes::ActiveName(), player.BattleIndex(), player.health,
                               player.getGold(), player.getPages());
  if (const auto board = Game::Board()) {
    situation += fmt::format(" {} {} {}", board->_playerTurnCount, board->cardsInHandCount(),
                             board->creaturesRemaining);
  }
  // Speech and a chest's cards move on with every tap, though nothing is counted until they close.
  for (const auto& speech : FindAll<UIPanel_Dialogue>()) {
    if (speech->dialogueText && Sight::IsVisible(speech->dialogueText->Object()))
      situation += " " + speech->dialogueText->text;
  }
  if (const auto chest = Game::getUIChestInspector(false)) situation += " " + chest->CurrentCard();
  return situation;
}

}  // namespace

void SensiblePlayer::PlayUntilBattle(int battleIndex) {
  _run.WaitUntil("the game to start", &Game::IsInitialised);
  // Otherwise time spent before this call could count towards a stall.
  _lastProgress = Time::Now();
  const auto isFarEnough = [&] { return Game::Player().BattleIndex() >= battleIndex; };
  // Once the battle index is reached, turns go on without starting battles until the villager is
  // at leisure.
  while (!isFarEnough() || !_villager.IsAtLeisure()) {
    TakeATurn(!isFarEnough());
    if (Time::Now() - _lastProgress > Run::kStallSeconds) throw Stall("no progress on " + _screen);
  }
}

void SensiblePlayer::PlayFor(float seconds) {
  _run.WaitUntil("the game to start", &Game::IsInitialised);
  // No stall is thrown here, however little happens, and a turn begun before the end is finished.
  for (const float end = Time::Now() + seconds; Time::Now() < end;) TakeATurn(true);
}

void SensiblePlayer::TakeATurn(bool mayStartBattles) {
  // Comes before any early return, so that game time passes in every turn and the callers' loops
  // can end.
  _run.Step(kFramesToThink);
  NoteProgress();
  // A new screen is neither photographed nor touched until it has kept its name this long.
  if (Time::Now() - _screenSince < kSecondsForAScreenToSettle) return;
  if (_takesPictures) _run.Photograph(_screen);

  const auto board = Game::Board();
  // One action a turn, prompts first. In a battle an open dialog holds back the card player.
  const bool touched = AnswerPrompt() || (board ? !ModalDialog::Top() && _cardPlayer.Act(*board)
                                                : _villager.Act(mayStartBattles));
  if (touched) {
    _lastTouch = Time::Now();
  } else if (Time::Now() - _lastTouch > kSecondsToRead) {
    Nudge();
  }
}

bool SensiblePlayer::AnswerPrompt() {
  // Asked for a name, it gives one before it confirms.
  if (const auto naming = UIEnterNameDialog::instance;
      naming && naming->isOpen && naming->Username().empty()) {
    // The name is then no longer empty, so a later turn can go on to press EnterName/Confirm.
    _hands.Type(kName);
    return true;
  }
  const auto buttons = FindAll<Button>();
  // Answers are the outer loop, so their order decides and not that of the buttons: with Play and
  // Continue both showing, Play is tried first.
  for (const std::string_view answer : kAnswers) {
    for (const auto& button : buttons) {
      if (Sight::Matches(button->Object(), answer) && _hands.TryTap(button->Object())) return true;
    }
  }
  return false;
}

// With nothing to press, a tap moves speech along; what outstays that is closed with the back key.
void SensiblePlayer::Nudge() {
  // Below the developer button, which a developer build keeps at the left edge.
  constexpr Vec2 kOutOfTheWay{0.03f, 0.66f};
  // Counts from the later of the two changes: a new screen at 10 s and progress at 15 s make it
  // true after 27 s, not 22.
  const bool hasOutstayed = Time::Now() - std::max(_screenSince, _lastProgress) > kSecondsBeforeBackingOut;
  if (hasOutstayed && (ModalDialog::Top() || Sheets::IsOpen(Sheets::Top()))) {
    _hands.Press(Key::Back);
  } else {
    // On a screen of 640 by 1000 this is about 19 across and 660 up.
    _hands.Tap(Screen::Size() * kOutOfTheWay);
  }
  // A nudge counts as a touch, so the next one waits its full time again.
  _lastTouch = Time::Now();
}

void SensiblePlayer::NoteProgress() {
  // Stores the new name and compares it with the old in one step. The first call finds an empty
  // name, and so counts as a change.
  if (auto now = ScreenName(); now != std::exchange(_screen, now)) _screenSince = Time::Now();
  if (auto now = Situation(); now != std::exchange(_situation, now)) _lastProgress = Time::Now();
}
