/*
 * Keeps the creature cards, the team and the counts of enemies beaten. A card is in the unlocked
 * or the locked list, and unlockCard moves it from one to the other; both hold plain references to
 * cards that MakeCard stores for good. Team slots hold creature names, which addCharacterCards
 * turns into the fighting cards at the start of a battle. Lookups build a small test and run it
 * over a list with First or Where.
 */
#include <algorithm>

#include "board/cards/drag_drop_card.h"
#include "game/config/game_config.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "platform/random/random.h"
#include "player/player.h"
#include "team/card.h"
#include "team/team_slots.h"

namespace Vantu {
namespace {

using Cards = Player::Cards;
using CardTest = Player::CardTest;

CardTest Named(std::string_view name) {
  // Holds a view of the name, not a copy, so the test must not outlive the caller's string.
  return [name](const Card& card) { return card.HasName(name); };
}

CardTest OfSuit(Suits suit) {
  return [suit](const Card& card) { return card.Suit() == suit; };
}

Ref<Card> First(const Cards& cards, const CardTest& test) {
  const auto found = std::ranges::find_if(cards, [&](Ref<Card> card) { return test(*card); });
  return found == cards.end() ? nullptr : *found;
}

// Takes the list by value and thins out that copy, so the player's own lists stay whole.
Cards Where(Cards cards, const CardTest& test) {
  std::erase_if(cards, [&](Ref<Card> card) { return !test(*card); });
  return cards;
}

Player::Names NamesOf(const Cards& cards) {
  Player::Names names;
  for (const Ref<Card> card : cards) names.push_back(card->name);
  return names;
}

}  // namespace

// ---- The collection

// A name may come out of a save, and a card that the balance no longer knows must not be lost.
Ref<Card> Player::MakeCard(Name name) {
  // Makes a new card at each call, even for a name already made, so callers look for an existing
  // one first.
  _everyCardMade.push_back(std::make_shared<Card>(std::string(name), CardStats::IfUnknown::UseDefaults));
  return _everyCardMade.back().get();
}

void Player::createLockedCardsData() {
  lockedCards.clear();
  for (const std::string& name : Game::Config().getAllStrings("cards.cardlist")) {
    // Leaves out what is already unlocked, so unlockedCards must be filled before this runs.
    if (isCardLocked(name)) lockedCards.push_back(MakeCard(name));
  }
}

void Player::GiveStarterCard(Name name) {
  // Only a card not yet owned gets the point, so giving it again changes nothing. unlockCard makes
  // a card if it finds none, so its result is not null.
  if (isCardLocked(name)) unlockCard(name)->stats.addXP(1);
}

Ref<Card> Player::unlockCard(Name name, bool addToCharacterCards) {
  Ref<Card> card = getUnlockedCardWithName(name);
  if (!card) {
    card = getLockedCardWithName(name);
    if (!card) card = MakeCard(name);
    std::erase(lockedCards, card);
    unlockedCards.push_back(card);
    // Comes before the slot search below, because it writes the name into a team slot itself;
    // ContainsCharacter then finds it and no second slot is taken. With a full team it does
    // nothing, and the search still runs.
    if (addToCharacterCards) addCharacterCard(card);
  }

  int freeSlot = 0;
  // Also runs for a card unlocked earlier, which can so regain a place in the team.
  if (!teamSlots->ContainsCharacter(card->name) && teamSlots->FindNextFreeSlotIndex(0, freeSlot)) {
    PutInSlot(freeSlot, card->name);
  }
  return card;
}

Ref<Card> Player::getUnlockedCardWithName(Name name) const { return First(unlockedCards, Named(name)); }

Ref<Card> Player::getLockedCardWithName(Name name) const { return First(lockedCards, Named(name)); }

Ref<Card> Player::getCardWithName(Name name) const { return First(AllCards(), Named(name)); }

Ref<Card> Player::FindUnlockedCard(const CardTest& test) const { return First(unlockedCards, test); }

Ref<Card> Player::LookupUnlockedCreature(CreatureCodes code) const {
  const CreatureDefinition* creature = Game::FindCreatureDefinition(code);
  return creature ? LookupUnlockedCreature(creature->name) : nullptr;
}

bool Player::IsCardCharged(Name cardName) const {
  const Ref<Card> card = getUnlockedCardWithName(cardName);
  return card && card->stats.hasPowerCharged();
}

Player::Names Player::GetLockedCardsAtChapter(int chapter) const {
  return NamesOf(LockedCards([chapter](const Card& card) { return card.stats.unlockLevel == chapter; }));
}

int Player::getUpgradableCardCount() const {
  return static_cast<int>(UnlockedCards([](const Card& card) { return card.stats.canLevelUp(); }).size());
}

Cards Player::AllCards() const {
  // Unlocked cards come first, so getCardWithName prefers them.
  Cards cards = unlockedCards;
  cards.insert(cards.end(), lockedCards.begin(), lockedCards.end());
  return cards;
}

Cards Player::UnlockedCards(const CardTest& test) const { return Where(unlockedCards, test); }
Cards Player::UnlockedCards(Suits suit) const { return Where(unlockedCards, OfSuit(suit)); }
Cards Player::LockedCards(const CardTest& test) const { return Where(lockedCards, test); }
Cards Player::LockedCards(Suits suit) const { return Where(lockedCards, OfSuit(suit)); }
Player::Names Player::UnlockedCreatureNames() const { return NamesOf(unlockedCards); }

// ---- The team

void Player::setTeamMember(int slotID, const TeamMember& member) { (*teamSlots)[slotID].SetMember(member); }

// A slot's suit is its place, whatever the creature's own.
void Player::PutInSlot(int slot, std::string creature) {
  setTeamMember(slot, {static_cast<Suits>(slot), std::move(creature)});
}

void Player::addCharacterCards() {
  // The old images must go before the list is emptied, as it is what leads to them.
  ResetCharacterCards(characterCards);
  characterCards.clear();
  // With two cards unlocked, only slots 0 and 1 are looked at.
  for (int slot = 0; slot < std::min(maxTeamMembers, UnlockedCardCount()); ++slot) {
    const TeamSlot& place = (*teamSlots)[slot];
    const Ref<Card> card = place.IsOccupied() ? getCardWithName(place.Member().character) : nullptr;
    if (!card) continue;
    card->createCardUI(slot, 0);
    // Empty slots leave no gap: with slots 0 and 2 filled, index 1 is the card shown in slot 2.
    characterCards.push_back(card);
  }
}

void Player::addCharacterCard(Ref<Card> cardToAdd, float delay) {
  const int slot = characterCardCount();
  if (slot >= maxTeamMembers) return;

  // The fighter is a separate card from the one in the collection, so compare the two by name and
  // not by reference.
  const Ref<Card> card = MakeCard(cardToAdd->name);
  card->createCardUI(slot, delay);
  characterCards.push_back(card);
  PutInSlot(slot, card->name);
  RefillHealth();
}

void Player::ResetCharacterCards(const Cards& cards) {
  for (const Ref<Card> card : cards) {
    Destroy(card->cardImage);
    card->stats.clearWeaknessStatus();
  }
}

Ref<Card> Player::getCharacterCardAtIndex(int index) const {
  return index >= 0 && index < characterCardCount() ? characterCards[index] : nullptr;
}

Ref<Card> Player::getRandomCharacterUnaffectedByWeakness() const {
  if (characterCards.empty()) return nullptr;
  const Cards fit = Where(characterCards, [](const Card& card) { return card.stats.weaknessTurns <= 0; });
  // The check above keeps an empty team from reaching Pick.
  return Random::Pick(fit.empty() ? characterCards : fit);
}

void Player::increaseMagicForCard(Ref<DragDropCard> card) {
  for (const Ref<Card> creature : Where(characterCards, OfSuit(static_cast<Suits>(card->cardSuit)))) {
    creature->stats.increaseMagic(1);
  }
}

// ---- Enemies beaten

bool Player::encounteringNewCreature(const Names& creatures) const {
  // A creature without an entry counts as 0, so it is new; an empty list gives false.
  return std::ranges::any_of(creatures,
                             [this](Name creature) { return getCreatureBattleScore(creature) == 0; });
}

std::string Player::getCreatureWithLowestScore(const Names& creatures) const {
  constexpr int kBeyondCounting = 999999;
  const auto lowest = std::ranges::min_element(
      creatures, {}, [this](Name creature) { return getCreatureBattleScore(creature); });
  // Ties go to the first in the list: scores of 2, 0 and 0 give the second name. If even the
  // lowest has reached kBeyondCounting, the pick is random.
  if (lowest != creatures.end() && getCreatureBattleScore(*lowest) < kBeyondCounting) return *lowest;
  return Random::Pick(creatures);
}

void Player::addBossBattleCardUnlock(Name creatureName) {
  // Needs both a boss never beaten and a card still locked. A later creature that passes replaces
  // the earlier one; one that fails leaves it.
  if (getCreatureBossBattleScore(creatureName) == 0 && isCardLocked(creatureName)) {
    bossBattleCardUnlock = creatureName;
  }
}

}  // namespace Vantu
