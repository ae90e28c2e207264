/*
 * Checks the rules for melds, card names, luck and the fan as plain functions, with no board
 * behind them. Cards are ints counted from 1 through four suits of thirteen, with the jokers after
 * them, and a meld is a mask of card bits. The meld finder is held against a slow search that
 * applies the rule to each subset of a hand; the other tests hold fixed figures.
 */
#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "board/rules/card_index.h"
#include "board/rules/fan.h"
#include "board/rules/luck.h"
#include "board/rules/melds.h"

namespace Vantu {
namespace {

using Cards = std::vector<int>;
using testing::ElementsAre;

constexpr int Diamond(int value) { return value; }
constexpr int Club(int value) { return 13 + value; }
constexpr int Heart(int value) { return 26 + value; }
constexpr int Spade(int value) { return 39 + value; }

MeldMask Mask(const Cards& cards) {
  MeldMask mask = 0;
  // Card n sets bit n, so Mask({1, 2, 3}) is 14. The one is a MeldMask because the jokers shift it
  // by 53 and 54, further than an int reaches.
  for (const int card : cards) mask |= MeldMask{1} << card;
  return mask;
}

// The rule as a player would put it, sharing nothing with the finder.
bool IsMeld(const Cards& cards) {
  // The ace goes in as 1 in one set and as 14 in the other, so it can end a run on either side but
  // cannot join king and two.
  std::set<int> suits, low, high;
  for (const int card : cards) {
    const int value = (card - 1) % 13 + 1;
    suits.insert((card - 1) / 13);
    low.insert(value);
    high.insert(value == 1 ? 14 : value);
  }
  const auto inARow = [](const std::set<int>& values) {
    // Distinct values are consecutive when their span equals their count: 12, 13, 14 give 14 - 12
    // + 1 = 3. An empty set would have no ends to read; the size check in the return keeps it out.
    return *values.rbegin() - *values.begin() + 1 == std::ssize(values);
  };
  return cards.size() >= 3 && (low.size() == 1 || (suits.size() == 1 && (inARow(low) || inARow(high))));
}

// Each bit of the counter stands for a position in the hand, 256 patterns for eight cards. The
// melds come out in that order and not in the finder's, so compare them unordered.
std::vector<MeldMask> MeldsByTryingEverySubset(const Cards& hand) {
  std::vector<MeldMask> melds;
  for (unsigned subset = 0; subset < 1u << hand.size(); ++subset) {
    if (std::popcount(subset) < 3) continue;
    Cards cards;
    for (std::size_t i = 0; i < hand.size(); ++i) {
      if (subset >> i & 1) cards.push_back(hand[i]);
    }
    if (IsMeld(cards)) melds.push_back(Mask(cards));
  }
  return melds;
}

TEST(Melds, AgreeWithBruteForceOnRandomHands) {
  std::mt19937 chance(7);
  Cards whole(kCardsInPack);
  std::iota(whole.begin(), whole.end(), 1);
  // Few hands of a whole pack hold a meld, so most come from the ranks round the ace.
  Cards roundTheAce = whole;
  std::erase_if(roundTheAce, [](int card) { return ValueOf(card) > 3 && ValueOf(card) < 11; });

  std::size_t found = 0;
  for (int deal = 0; deal < 2000; ++deal) {
    Cards& pack = deal % 3 == 0 ? whole : roundTheAce;
    std::ranges::shuffle(pack, chance);
    const Cards hand(pack.begin(), pack.begin() + 8);
    const auto melds = FindMelds(hand);
    ASSERT_THAT(melds, testing::UnorderedElementsAreArray(MeldsByTryingEverySubset(hand)))
        << testing::PrintToString(hand);
    found += melds.size();
  }
  // Two empty lists agree as well, so this makes sure the comparison met real melds.
  EXPECT_GT(found, 1000u);
}

TEST(Melds, ComeInAnOrderThatSettlesTies) {
  // Melds are listed by lowest card, then by length. The masks as numbers would sort otherwise,
  // with 5-6-7 before 4-5-6-7.
  EXPECT_THAT(FindMelds(Cards{Club(7), Club(5), Club(6), Club(4)}),
              ElementsAre(Mask({Club(4), Club(5), Club(6)}), Mask({Club(4), Club(5), Club(6), Club(7)}),
                          Mask({Club(5), Club(6), Club(7)})));

  const Cards twoRuns{Spade(9), Spade(10), Spade(11), Heart(2), Heart(3), Heart(4)};
  EXPECT_EQ(LongestMeld(FindMelds(twoRuns)), Mask({Heart(2), Heart(3), Heart(4)}));
  EXPECT_EQ(LongestMeld({}), 0);
}

TEST(Melds, TakeJokersOnlyWhileTheyAreInPlay) {
  const Cards one{kSecondJoker}, both{kFirstJoker, kSecondJoker};
  const Cards sevens{Diamond(7), Club(7), Heart(7), Spade(7)};
  EXPECT_EQ(FindMelds(sevens).size(), 5u);
  EXPECT_EQ(FindMelds(sevens, one).size(), 21u);
  EXPECT_EQ(FindMelds(sevens, both).size(), 33u);

  // The joker in the hand is an ordinary card until the second argument names it too; then it
  // fills the gap at four.
  const Cards gapped{Heart(3), Heart(5), kSecondJoker};
  EXPECT_THAT(FindMelds(gapped), testing::IsEmpty());
  EXPECT_THAT(FindMelds(gapped, one), ElementsAre(Mask(gapped)));
  EXPECT_THAT(FindMelds(Cards{Heart(3), Heart(6)}, one), testing::IsEmpty());
  EXPECT_EQ(LongestMeld(FindMelds(Cards{Heart(3), Heart(6)}, both)), Mask({Heart(3), Heart(6), 53, 54}));
  EXPECT_THAT(FindMelds(Cards{Spade(13)}, both), ElementsAre(Mask({Spade(13), 53, 54})));
  EXPECT_THAT(FindMelds(both, both), testing::IsEmpty());
}

TEST(CardIndex, ReadsAsItsCard) {
  EXPECT_EQ(CardIndex(1).ToString(), "1:One of Diamonds");
  EXPECT_EQ(CardIndex(52).ToString(), "52:King of Spades");
  EXPECT_EQ(CardIndex(53).ToString(), "53:One of 4");
}

TEST(Luck, RanksCardsByWhatTheyWouldExtend) {
  const Cards hand{Heart(12), Heart(13), Club(1), kFirstJoker};
  // The same rank or the next card in suit counts 2, a card two away counts 1. Heart(1) gets 1
  // from the queen, 2 from the king and 2 from Club(1); the joker adds nothing.
  EXPECT_EQ(Luck::FitWithHand(Heart(1), hand), 1 + 2 + 2);
  EXPECT_EQ(Luck::FitWithHand(Club(13), hand), 2 + 2);
  EXPECT_EQ(Luck::FitWithHand(Club(3), hand), 1);
  EXPECT_EQ(Luck::FitWithHand(Heart(2), hand), 0) << "No run goes from the king over the ace.";

  EXPECT_THAT(Luck::RankByFit(Cards{Diamond(5), Diamond(12), Heart(1), Spade(5), Spade(12)}, hand),
              ElementsAre(Heart(1), Diamond(12), Spade(12), Diamond(5), Spade(5)));
}

TEST(Luck, BendsTheDrawTowardsTheBestCards) {
  EXPECT_EQ(Luck::PlaceInRanking(0.8f, 1, 100), 69);
  EXPECT_EQ(Luck::PlaceInRanking(0.8f, 0, 100), 95);
  EXPECT_EQ(Luck::PlaceInRanking(1, 0, 1), 0);

  EXPECT_FLOAT_EQ(Luck::Raised(0.3f, 0, 0.5f), 0.34f);
  EXPECT_FLOAT_EQ(Luck::Raised(0.3f, 9, 1), 0.47f);
  EXPECT_EQ(Luck::Raised(0.95f, 9, 1), 1);

  EXPECT_FLOAT_EQ(Luck::StartingRange(1, 3).low, 0.2375f);
  EXPECT_FLOAT_EQ(Luck::StartingRange(0, {}).high, 0.55f);
}

TEST(Luck, WidensWithRedealsAndNarrowsWithDrought) {
  const Luck::Rule rule{
      .maxTurns = 4,
      .worst = 11,
      .best = 3,
      .overrides = {{.maxTurns = 0, .minBattle = 2, .maxBattle = 3, .worst = 5, .best = 2}}};
  // Four steps lead from 3 to 11, two candidates each: the second redeal gives 3 + 2 = 5 and the
  // fortieth stops at 11. Discards walk the other way, 11 - 3 * 2 = 5.
  EXPECT_EQ(Luck::RedealCandidates(rule, 0, 1), 3);
  EXPECT_EQ(Luck::RedealCandidates(rule, 0, 2), 5);
  EXPECT_EQ(Luck::RedealCandidates(rule, 0, 40), 11);
  EXPECT_EQ(Luck::DiscardCandidates(rule, 0, 0), 11);
  EXPECT_EQ(Luck::DiscardCandidates(rule, 0, 3), 5);
  // Battle 3 falls under the override, whose maxTurns of 0 leaves no steps: redeals stay at its
  // best, discards at its worst.
  EXPECT_EQ(Luck::RedealCandidates(rule, 3, 40), 2);
  EXPECT_EQ(Luck::DiscardCandidates(rule, 3, 40), 5);
}

TEST(Luck, AlwaysLeavesACardToDeal) {
  EXPECT_EQ(Luck::RedealCandidates({}, 0, 1), 1);
  EXPECT_EQ(Luck::DiscardCandidates({.maxTurns = 2, .worst = 6, .best = 0}, 0, 2), 1);
}

TEST(Fan, SpreadsAndSortsTheHand) {
  // Seven gaps of 55 span the 385 between the end cards, centred on 16, where a lone card lies.
  EXPECT_FLOAT_EQ(Fan::InHand(0, 8).position.x, -176.5f);
  EXPECT_FLOAT_EQ(Fan::InHand(7, 8).position.x, 208.5f);
  EXPECT_FLOAT_EQ(Fan::InHand(0, 8).angle, 15);
  EXPECT_FLOAT_EQ(Fan::InHand(7, 8).angle, -20);
  EXPECT_NEAR(Fan::InHand(7, 8).position.y, 53.1f, 0.05f);
  EXPECT_EQ(Fan::InHand(0, 1).position, Vec3(16, 86, 0));
  EXPECT_FLOAT_EQ(Fan::InFormation(2, 3).position.x, 96);
  EXPECT_FLOAT_EQ(Fan::InFormation(4, 8).position.x, 27.5f);

  Cards hand{kFirstJoker, Spade(2), Heart(1), Heart(13), Heart(10), Diamond(1)};
  // The ace sorts after its king and the joker after the suits.
  std::ranges::sort(hand, Fan::LiesLeftOf);
  EXPECT_THAT(hand, ElementsAre(Diamond(1), Heart(10), Heart(13), Heart(1), Spade(2), kFirstJoker));
}

}  // namespace
}  // namespace Vantu
