// From the pack to the hand and the choice row, by luck (rules/luck.h) or as a tutorial has rigged it.

#include <algorithm>

#include <fmt/format.h>

#include "battle/sequence/quest.h"
#include "battle/sequence/quest_system.h"
#include "board/cards/card_service.h"
#include "board/cards/drag_drop_card.h"
#include "board/cards/ui_playing_card.h"
#include "board/game_board.h"
#include "board/rules/luck.h"
#include "core/logging/channel_logger.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

namespace Vantu {
namespace {

// Moves cards from the pack to the hand or the choice row. Each deal ranks the pack by how well
// its cards fit the hand, then picks a place in that ranking by the rule in force: redeal, first
// card after a discard, or the player's current luck. Rigged cards replace the pick while there
// are any. The pack, the hand and the choice row together decide which cards can still be dealt,
// and the counters of turns, redeals and cards dealt decide which rule applies.
const Framework::ChannelLogger logger("Board");

bool Holds(const std::vector<int>& cards, int card) { return std::ranges::count(cards, card) > 0; }

// Picks evenly among the first candidates of a ranking that runs from best to worst. With 3
// candidates and 10 cards the place is 0, 1 or 2; a ranking shorter than that lowers the limit.
// The ranking must not be empty.
int OneOfTheBest(const std::vector<int>& ranking, int candidates) {
  const int place = Random::Range(0, std::min(candidates, static_cast<int>(ranking.size())));
  return ranking[static_cast<std::size_t>(place)];
}

// The clips are taken by value because the routine may still be waiting after its caller has
// returned. An index outside the list plays nothing.
Routine PlayAfter(std::vector<AudioClip> clips, int index, float delay) {
  if (delay > 0) co_await Seconds(delay);
  if (index >= 0 && index < std::ssize(clips)) Game::playAudio(clips[static_cast<std::size_t>(index)]);
}

}  // namespace

// ---- Luck

void GameBoard::DrawStartingLuck() {
  const Quest& battle = *Game::QuestSystem().getCurrentQuest();
  const auto range =
      Luck::StartingRange(Player().stats.currentBattle.attempts, battle.attemptsForBestMinimumLuck);
  // Drawn even when the battle names its own, so that every battle takes the same draws from the seed.
  playerDynamicLuckStart = Random::Range(range.low, range.high);
  // A value named by the battle wins; otherwise the minimum stays what it was.
  playerMinimumLuck = battle.minimumLuck.value_or(playerMinimumLuck);
  playerDynamicLuckStart = battle.dynamicLuck.value_or(playerDynamicLuckStart);
  // Comes last, once both starting values are settled.
  resetPlayerLuck();
}

void GameBoard::OnConfigChanged() {
  // Parsed into a fresh rule, so the cached one is replaced only on success. A missing or
  // unreadable value leaves the last good rule in use, or the game config's if there has been
  // none.
  if (LuckRule rule; _remoteConfigService->TryGetAndParseAs("luck.discard", rule))
    _cachedDiscardConfig = rule;
  if (LuckRule rule; _remoteConfigService->TryGetAndParseAs("luck.redeal", rule)) _cachedRedealConfig = rule;
}

void GameBoard::updatePlayerLuck() {
  if (createValidMelds(true).empty()) {
    // Luck is raised before the counter goes up, so the first turn without a meld passes 0 to the
    // formula and the second passes 1.
    increasePlayerLuck();
    ++numberOfTurnsWithoutMeld;
  } else {
    numberOfTurnsWithoutMeld = 0;
    resetPlayerLuck();
  }
  if (luckDisplay) {
    // Shows the minimum and current luck bent together, rounded down: 0.479 reads as 47%.
    luckDisplay->text =
        fmt::format("{}%", Math::FloorToInt(100 * Luck::Bend(playerMinimumLuck, playerDynamicLuck)));
  }
}

void GameBoard::increasePlayerLuck() {
  playerDynamicLuck =
      Luck::Raised(playerDynamicLuck, numberOfTurnsWithoutMeld, Player().luckFactorBasedOnHealth());
}

// Reports the luck the battle started with, not the current value that rises on turns without a
// meld.
int GameBoard::playerLuckAsPercentage() const { return Math::FloorToInt(playerDynamicLuckStart * 100); }

std::vector<int> GameBoard::SortByLuck(std::span<const int> cards) const {
  return Luck::RankByFit(cards, IndicesOf(cardsInHand));
}

std::vector<int> GameBoard::sortArrayOfCardIndexesByLuck(std::span<const int> cards) {
  const auto hand = IndicesOf(cardsInHand);
  for (const auto card : cardsInHand) {
    // Only hand cards named in the given list get a new luckScore. The ranking returned does not
    // depend on those scores.
    if (std::ranges::count(cards, card->cardIndex) > 0)
      card->luckScore = Luck::FitWithHand(card->cardIndex, hand);
  }
  return SortByLuck(cards);
}

// ---- The pack

void GameBoard::resetCardsInPack(bool clear_players_hand) {
  // Cards in the hand or the choice row stay out of the new pack, so none of them can be dealt a
  // second time.
  const auto onTable = IndicesOf(CardsOnTable());
  cardsInPack.clear();
  for (int index = 1; index <= kCardsInPack; ++index) {
    if (!Holds(onTable, index)) cardsInPack.push_back(index);
  }
  if (clear_players_hand) cardsInHand.clear();
}

// Cards that fit equally well come in any order. Shuffling them keeps an empty hand from always being
// dealt the same suits.
std::vector<int> GameBoard::ShuffledRanking() {
  // Refills an exhausted pack from the cards not on the table. The result can still be empty if
  // every card is there.
  if (cardsInPack.empty()) resetCardsInPack(false);
  std::vector<int> pack = cardsInPack;
  for (int last = static_cast<int>(pack.size()) - 1; last > 0; --last) {
    // The upper end of the range is excluded, so last + 1 lets a card stay where it is.
    std::iter_swap(pack.begin() + last, pack.begin() + Random::Range(0, last + 1));
  }
  return sortArrayOfCardIndexesByLuck(pack);
}

int GameBoard::PickFromPack() {
  // Called before the rules are tried, even though two of them rank the pack again themselves,
  // because it also refills an empty pack.
  const auto ranking = ShuffledRanking();
  const auto& balance = Game::Config().Data().luck;
  const int battleIndex = Player().BattleIndex();

  // Checked first, so a redeal takes precedence over the discard rule. The flag stays up until
  // dealPlayerChoices has filled the row, which puts all cards of that row under this rule.
  if (_redealingBecausePlayerUsedRedeal) {
    const LuckRule rule = _cachedRedealConfig.value_or(balance.redeal);
    return OneOfTheBest(SortByLuck(cardsInPack), Luck::RedealCandidates(rule, battleIndex, _redealsUsed));
  }
  // Holds for one card only: the first dealt in the turn right after a discard. After a discard in
  // turn 4, that is the first card of turn 5.
  if (_playerTurnCount == _lastTurnDiscarded + 1 && _cardsDealtThisTurn == 0) {
    const LuckRule rule = _cachedDiscardConfig.value_or(balance.discard);
    return OneOfTheBest(SortByLuck(cardsInPack),
                        Luck::DiscardCandidates(rule, battleIndex, numberOfTurnsWithoutMeldInHand));
  }
  // The minimum luck cuts off the top of the roll. At a minimum of 0.2 the roll stays between 0
  // and 0.8.
  const float roll = Random::Range(0.f, 1 - playerMinimumLuck);
  const int place = Luck::PlaceInRanking(roll, playerDynamicLuck, static_cast<int>(ranking.size()));
  return ranking.at(static_cast<std::size_t>(place));
}

GameBoard::PlayingCard GameBoard::CreateCard(int index) {
  const auto face = _cardService->CardFactory().Spawn(static_cast<Suits>(SuitOf(index)),
                                                      static_cast<Ranks>(ValueOf(index)));
  const auto card = face->Object()->Get<DragDropCard>();
  card->cardIndex = index;
  card->cardSuit = SuitOf(index);
  card->cardValue = ValueOf(index);
  card->createCardUI();
  return card;
}

GameBoard::PlayingCard GameBoard::addRandomCardToHand(bool placeInPlayersHand) {
  int index = PickFromPack();
  std::erase(cardsInPack, index);
  if (!riggedCards.empty()) {
    // Rigged cards come out in the order they were added. Each also leaves the pack, so that it is
    // not dealt again from there.
    index = riggedCards.front();
    riggedCards.erase(riggedCards.begin());
    std::erase(cardsInPack, index);
  }

  const auto card = CreateCard(index);
  if (Holds(riggedCardsSelectable, index)) card->setShimmerEnabled(true);
  if (placeInPlayersHand) {
    cardsInHand.push_back(card);
  } else {
    card->setWaitingToBePlayed(true);
    cardsInPlayerChoice.push_back(card);
  }
  // Ends the discard rule for the rest of the turn, since PickFromPack asks for a count of 0.
  ++_cardsDealtThisTurn;
  return card;
}

GameBoard::PlayingCard GameBoard::createBestCardForHand() { return MoveFromPackToHand(true); }

GameBoard::PlayingCard GameBoard::createTotallyRandomCardForHand() { return MoveFromPackToHand(false); }

// Passes over the luck rules and the rigged cards, and does not count toward the cards dealt this
// turn. Returns an empty handle when the whole pack is on the table.
GameBoard::PlayingCard GameBoard::MoveFromPackToHand(bool best) {
  const auto ranking = ShuffledRanking();
  if (ranking.empty()) {
    logger.Info("Could not find any cards in the pack!!");
    return {};
  }

  // The ranking starts with the best fit, so its front is the best card; otherwise all cards have
  // the same chance.
  const int index = best ? ranking.front() : Random::Pick(ranking);
  std::erase(cardsInPack, index);
  const auto card = CreateCard(index);
  cardsInHand.push_back(card);
  sortCardsInHand(false);
  return card;
}

// ---- The deal

bool GameBoard::dealCardFromDeck() {
  // A card the tutorial wants selected blocks the deal until the player holds it, and a moving
  // card blocks it until it comes to rest.
  const auto holdsUpTheDeal = [this](PlayingCard card) {
    const bool mustBeSelected = !card->playerIsHolding && Holds(riggedCardsSelectable, card->cardIndex);
    return mustBeSelected || card->cardsStillAnimating();
  };
  if (!dealButtonEnabled || !awaitingAttackButtonPress || std::ranges::any_of(cardsInHand, holdsUpTheDeal)) {
    return false;
  }

  // A normal deal stops two cards short of RummyCardCount and leaves the rest to the choice row.
  // The tutorial start goes up to the full count and adds one more below, then sends the deal
  // button away because no row follows.
  const int dealtUpTo = TUTORIAL_START_WITH_NINE_CARDS ? RummyCardCount : RummyCardCount - 2;
  while (cardsInHandCount() < dealtUpTo) addRandomCardToHand(true);
  if (TUTORIAL_START_WITH_NINE_CARDS) {
    addRandomCardToHand(true);
    dealCardButton->SetAnchoredPosition3D(dealButtonOffScreenPos);
  }
  moveCardsToPlayingPosition(false);
  return true;
}

void GameBoard::dealPlayerChoices() {
  if (TUTORIAL_START_WITH_NINE_CARDS) return;
  playerDealingInactivityTime = 0;
  HideRedealCost();

  // What was left of the row in the last turn is still there.
  for (const auto kept : cardsInPlayerChoice) kept->Object()->SetActive(true);

  // The farthest card sets out first, so that none flies over another.
  constexpr float kStagger = 0.25f;
  // Three empty slots get delays of 0.75, 0.5 and 0.25 seconds. A slot that still has its card
  // uses up no delay.
  float delay = 3 * kStagger;
  for (int slot = 0; slot < TUTORIAL_PLAYER_CHOICE_COUNT; ++slot) {
    if (std::ranges::count(cardsInPlayerChoice, slot, &DragDropCard::playerChoiceIndex) > 0) continue;
    dealPlayerChoice(slot, delay);
    delay -= kStagger;
  }
  // Cleared only after the loop, because PickFromPack reads it for each card of the row.
  _redealingBecausePlayerUsedRedeal = false;
  playerCardChoiceFromFlop = true;
}

void GameBoard::dealPlayerChoice(int choiceIndex, float animationDelay) {
  const auto card = addRandomCardToHand(false);
  card->secretCard = false;
  card->playerChoiceCard = true;
  card->playerChoiceIndex = choiceIndex;

  const Vec3 deck{Vec2(dealButtonOnScreenPos), static_cast<float>(choiceIndex) * -CARD_Z_SPACING};
  // Slots run to the right of the deck, one card width apart. With a width of 100, slot 0 lies 100
  // from the deck and slot 2 lies 300 from it.
  const Vec3 slot = deck + Axis::Right * (static_cast<float>(choiceIndex + 1) * Game::cardLayout_pixelWidth);
  card->updateUIPosition(slot, 0, deck, animationDelay, 0, true);

  constexpr int kFlopSounds = 3;
  StartRoutine(playCardFlopAudio(Random::Cosmetic().Range(0, kFlopSounds), animationDelay));
  // Cards in the choice row are not in the hand, so each card of one deal writes the same number.
  // A hand two short of the maximum asks for PLAYER_CHOICE_2.
  const int picksLeft = MaxPlayerCardsCount - cardsInHandCount();
  chooseCardsText->text = ScriptLocalization::Get(fmt::format("PLAYER_CHOICE_{}", picksLeft));
}

Routine GameBoard::playCardFlipAudio(int index, float delay) {
  return PlayAfter(cardFlipAudio, index, delay);
}

Routine GameBoard::playCardFlopAudio(int index, float delay) {
  return PlayAfter(cardFlopAudio, index, delay);
}

// ---- Rigging

void GameBoard::addRiggedCard(int cardIndex) {
  // A card already waiting keeps its place in the queue and is not added twice.
  if (!Holds(riggedCards, cardIndex)) riggedCards.push_back(cardIndex);
}

void GameBoard::setRiggedCardAsForced(int cardIndex) {
  if (!Holds(riggedCardsSelectable, cardIndex)) riggedCardsSelectable.push_back(cardIndex);
  for (const auto card : CardsOnTable()) {
    // Goes over the whole table, so the shimmer is also taken off cards that are not forced. Touch
    // is only switched on here, never off.
    const bool forced = Holds(riggedCardsSelectable, card->cardIndex);
    card->setShimmerEnabled(forced);
    if (forced) card->TheCardFaceImage()->touchable = true;
  }
}

void GameBoard::clearRiggedCards() {
  riggedCards.clear();
  riggedCardsSelectable.clear();
}

void GameBoard::setTutorialPlayerChoiceCount(int count) {
  TUTORIAL_PLAYER_CHOICE_COUNT = count;
  // Shifts the deck left by half a card width for each slot beyond the first. With 3 slots and a
  // width of 100 it stands at -100, which puts the row at 0, 100 and 200.
  dealButtonOnScreenPos = {static_cast<float>(count - 1) * Game::cardLayout_pixelWidth * -0.5f,
                           kChoiceRowHeight, 0};
}

}  // namespace Vantu
