// The specials that heal the player or improve the hand.

#include "battle/enemy/hand_tricks.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/util/progress.h"
#include "fx/sprites/animated_fx.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"
#include "team/card.h"
#include "team/specials/special_routines.h"
#include "team/specials/ui_power_selection_screen.h"

namespace Vantu::Specials {
namespace {

using PlayingCard = GameBoard::PlayingCard;

constexpr const char* kBlast = "Anim_EnergyBlastLong_UI";

// The cards are taken by value, so the list lives in the routine across its waits. Two cards take
// 0.15 + 2 * 0.25 = 0.65 seconds.
Routine Strengthen(GameBoard::PlayingCards cards) {
  constexpr float kFirstWait = 0.15f;
  constexpr float kInterval = 0.25f;

  co_await Seconds(kFirstWait);
  for (const PlayingCard& card : cards) {
    // A card may have gone while the ones before it had their turn, so each is tested when its own
    // comes.
    if (!card) continue;
    // The old modifiers go first, so that clearing them cannot undo what strengthenCard sets.
    card->removeAllModifiers();
    card->strengthenCard();
    Game::playAudio("special_strengthen");
    co_await Seconds(kInterval);
  }
}

// The cards are picked after the blast has played, so the choice fits the hand as it is then, not
// as it was when the creature began to pose.
Routine StrengthenTwo(Controller controller, Suits preferred) {
  co_await controller->playAnime(kBlast);
  co_await Strengthen(
      Game::Board()->getRandomUnstrengthenedCardsPreferringSuit(2, static_cast<int>(preferred)));
}

// Blinks the card five times in half a second. The list ends with true, so the card is left raised
// when TossToBlade takes it over.
Routine SingleOut(PlayingCard card) {
  constexpr float kBlinkSeconds = 0.1f;
  for (const bool raised : {true, false, true, false, true}) {
    card->SetAppearAsPlayerIsHolding(raised);
    co_await Seconds(kBlinkSeconds);
  }
}

// Both go behind the rest of the hand, the blade in front of the card.
Ref<AnimatedFX> SwingBladeAt(PlayingCard card) {
  const Ref<UIPowerSelectionScreen> stage = UIPowerSelectionScreen::instance;
  const Node blade = stage->insertForegroundAnimation("Anim_CuttingRemark_UI");
  // Without a blade the empty result ends TossToBlade's loop at its next test, so the card is
  // still removed.
  if (!blade) return {};
  blade->SetAnchoredPosition({card->getAnchoredPosition3D().x, blade->AnchoredPosition().y});
  // The order of these two calls matters, as the last to become first sibling wins: the children
  // end up as card, blade, then the rest of the hand.
  blade->SetAsFirstSibling();
  card->Object()->SetAsFirstSibling();
  // The stage is given the effect too, because Present waits for theFX to be empty before it
  // starts the power's second routine.
  return stage->theFX = blade->Get<AnimatedFX>();
}

// Takes the card out of the hand and throws it up, face down. It ends as the blade cuts.
Routine TossToBlade(PlayingCard card) {
  constexpr float kTossSeconds = 1.5f;
  constexpr float kTossHeight = 320;
  constexpr float kSwingStarts = 0.25f;
  constexpr int kFrameOfTheCut = 18;

  Vec3 rest;
  float angle = 0;
  card->underSpecialPowerControl = true;
  card->getCardBackImage()->Object()->SetActive(true);
  // The place is read while the card still belongs to the hand; the throw is then measured from
  // it.
  Game::Board()->getCardPlayingPosition(card, rest, angle);
  Game::Board()->removeFromHand(card);

  Ref<AnimatedFX> blade;
  bool swung = false;
  // The blade ends this loop, not the phase: it runs on until the swing has begun and the blade
  // has reached frame 18 or is gone.
  for (float phase = 0; !swung || (blade && blade->getCurrentFrame() < kFrameOfTheCut);) {
    phase = Progress::Advanced(phase, kTossSeconds);
    // The exchange makes the swing start once, in the first frame past phase 0.25, which is 0.375
    // seconds into the toss.
    if (phase > kSwingStarts && !std::exchange(swung, true)) blade = SwingBladeAt(card);
    // It turns over on the way up, to be face down by the time the blade swings.
    const float turn = 180 * Math::Clamp01(phase / kSwingStarts);
    // At phase 0.125 the card is half turned, at 90 degrees. At 0.25 it is at 180 and about 226
    // units up, and at 0.5 it reaches the top, 320.
    card->setUIPosition(rest + Axis::Up * std::sin(Math::kPi * phase) * kTossHeight, angle, turn);
    co_await NextFrame();
  }
}

// The creature vanishes, but the title and the backdrop leave in their own time.
void LeaveStageToHand() {
  // With skipped false, Present takes its slow way out, through SlideCreatureOut and the reversed
  // backdrop, instead of ClearStageAtOnce. The figure is hidden, not destroyed, so that slide
  // still has a node to move.
  UIPowerSelectionScreen::instance->skipped = false;
  UIPowerSelectionScreen::instance->hideAvatar();
}

}  // namespace

Routine special_attack_healing_light_charge(Controller controller, Ref<Card> card) {
  co_await controller->playAnime("Anim_HealingLight_UI");
  Game::Player().increaseHealth(card->stats.getSpecialMoveValue());
}

Routine special_attack_club_lifting_charge(Controller controller) {
  co_await controller->playAnime(kBlast);
  co_await Strengthen(Game::Board()->getUnstrengthenedCardsNotInSuit(GameBoard::kAnySuit));
}

Routine special_attack_spade_sparkler_charge(Controller controller) {
  return StrengthenTwo(controller, Suits::Spades);
}

Routine special_attack_whole_hearted_charge(Controller controller) {
  return StrengthenTwo(controller, Suits::Hearts);
}

Routine special_attack_cutting_remark_charge(Controller) {
  constexpr float kLookSeconds = 1;
  constexpr float kAfterCutSeconds = 0.75f;

  const Ref<GameBoard> board = Game::Board();
  board->moveCardsToPlayingPosition(false);
  // The cards have to be at rest before the worst is singled out, since the toss and the blade
  // both take their place from where it lies.
  co_await While([board] { return board->cardsStillAnimating(); });
  co_await Seconds(kLookSeconds);

  const PlayingCard worst = board->getWorstCardInHand();
  // With no card to cut, the stage is left as it is, and Present clears it in the usual way.
  if (!worst) co_return;
  co_await SingleOut(worst);
  co_await TossToBlade(worst);

  LeaveStageToHand();
  // TossToBlade has already taken the card out of the hand, so the move below closes the gap
  // without it.
  Destroy(worst->Object());
  co_await Seconds(kAfterCutSeconds);
  board->moveCardsToPlayingPosition(false);
  board->TUTORIAL_PLAYER_MUST_GET_NEW_FLOP_CHOICES = true;
}

Routine special_attack_flim_flam_charge(Controller controller) {
  constexpr int kFrameThatHidesTheStage = 10;
  constexpr float kLookSeconds = 1.5f;

  const Ref<GameBoard> board = Game::Board();
  co_await controller->playAnime("Anim_FlimFlamSmoke_UI", kFrameThatHidesTheStage);
  LeaveStageToHand();
  board->moveCardsToPlayingPosition(true);
  co_await Seconds(kLookSeconds);

  // Looked up after the pause, so the swap works on the hand as it stands then. With no such card
  // the power ends here.
  const PlayingCard worst = board->getWorstCardInHand();
  if (worst) co_await HandTricks::SwapForBestCard(board, worst);
}

}  // namespace Vantu::Specials
