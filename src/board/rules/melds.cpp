/*
 * Lists melds as bit masks in three passes over the same cards: runs with the ace low, runs with
 * it high, then sets. Each pass sorts the cards its own way and offers candidates to
 * addPotentialValidMeld, which checks the length, adds spare jokers and passes the result to List,
 * where repeats are dropped. The order of the passes fixes the order of the result, and so which
 * of several equally long melds LongestMeld returns.
 */
#include "board/rules/melds.h"

#include <algorithm>
#include <utility>

#include "board/rules/card_index.h"

namespace Vantu {
namespace {

constexpr int kShortestMeld = 3;
constexpr MeldMask kBothJokers = CardBit(kFirstJoker) | CardBit(kSecondJoker);

int RunValue(int card, bool acesHigh) { return acesHigh ? ValueAcesHigh(card) : ValueOf(card); }

class MeldFinder {
 public:
  // The jokers are only viewed, so the caller's array must outlive the finder. Jokers are taken
  // out of the copied cards, because SuitOf and ValueOf would otherwise group them as a suit and a
  // value of their own.
  MeldFinder(std::span<const int> cards, std::span<const int> jokers)
      : _cards(cards.begin(), cards.end()), _jokers(jokers) {
    std::erase_if(_cards, IsJoker);
  }

  // Moves the list out, so a finder serves for one search.
  std::vector<MeldMask> Find() && {
    addSequentialMeldsToList(false);
    addSequentialMeldsToList(true);
    addSetMeldsToList();
    return std::move(_melds);
  }

 private:
  int jokerCount() const { return static_cast<int>(_jokers.size()); }

  MeldMask unusedJokerBit(MeldMask meld) const {
    const auto unused = std::ranges::find_if(_jokers, [meld](int joker) { return !MeldHolds(meld, joker); });
    return unused == _jokers.end() ? 0 : CardBit(*unused);
  }

  // Both run passes find 3-4-5, for example, and the second finding is dropped here. The answer
  // tells the caller whether a joker was really spent.
  bool List(MeldMask meld) {
    const bool isNew = std::ranges::find(_melds, meld) == _melds.end();
    if (isNew) _melds.push_back(meld);
    return isNew;
  }

  // Lists a candidate that is long enough with up to that many jokers, and each way of adding them.
  void addPotentialValidMeld(MeldMask meld, int maxJokerCount) {
    // A pair with one joker in play has 2 + 1 cards, so the pair is listed and then the pair with
    // the joker. With no joker it stops at the length check.
    int spare = std::min(maxJokerCount, jokerCount());
    if (MeldLength(meld) + spare < kShortestMeld) return;

    List(meld);
    if (spare == 2) List(meld | kBothJokers);
    for (const int joker : _jokers) {
      // A joker already in the meld changes nothing, so List refuses it and the spare is kept for
      // the other one.
      if (spare > 0 && List(meld | CardBit(joker))) --spare;
    }
  }

  void addSequentialMeldsToList(bool acesHigh) {
    std::ranges::sort(_cards, {},
                      [=](int card) { return std::pair(SuitOf(card), RunValue(card, acesHigh)); });
    // Starting from each card in turn also finds the shorter runs inside a longer one.
    for (std::size_t start = 0; start < _cards.size(); ++start) {
      FollowRun(std::span(_cards).subspan(start), acesHigh);
    }
  }

  // Offers every run that begins with the first of these cards.
  void FollowRun(std::span<const int> cards, bool acesHigh) {
    MeldMask run = CardBit(cards.front());
    int jokersLeft = jokerCount();
    for (std::size_t i = 1; i < cards.size() && SuitOf(cards[i]) == SuitOf(cards.front()); ++i) {
      // 5 and 7 of a suit leave a gap of 1, which costs one joker. A repeated card gives -1 and
      // ends the run.
      const int gap = RunValue(cards[i], acesHigh) - RunValue(cards[i - 1], acesHigh) - 1;
      if (gap < 0 || gap > jokersLeft) return;
      run |= CardBit(cards[i]);
      jokersLeft -= gap;
      // Offered after each card, so 3-4-5-6 yields 3-4, 3-4-5 and the whole run; those too short
      // are turned down later.
      OfferRun(run, jokersLeft);
    }
  }

  // The jokers that are not left have filled its gaps. Where one of two has, it may be either.
  void OfferRun(MeldMask run, int jokersLeft) {
    const int jokersUsed = jokerCount() - jokersLeft;
    if (jokersUsed == 0) {
      addPotentialValidMeld(run, jokersLeft);
    } else if (jokersLeft > 0) {
      addPotentialValidMeld(run | CardBit(kFirstJoker), jokersLeft);
      addPotentialValidMeld(run | CardBit(kSecondJoker), jokersLeft);
    } else {
      // With no joker left, either both filled gaps or the single one in play did.
      addPotentialValidMeld(run | (jokersUsed == 2 ? kBothJokers : unusedJokerBit(run)), 0);
    }
  }

  void addSetMeldsToList() {
    std::ranges::sort(_cards, {}, [](int card) { return std::pair(ValueOf(card), SuitOf(card)); });
    for (auto first = _cards.begin(); first != _cards.end();) {
      const auto last =
          std::find_if(first, _cards.end(), [&](int card) { return ValueOf(card) != ValueOf(*first); });
      OfferSets({first, last});
      first = last;
    }
  }

  // Of cards of one value: all four, then each three, then each pair.
  void OfferSets(std::span<const int> cards) {
    constexpr int kFullSet = 4;
    const int count = static_cast<int>(cards.size());
    // One card needs both jokers to reach three, and the loop below stops at pairs.
    if (count == 1 && jokerCount() == 2) addPotentialValidMeld(CardBit(cards.front()) | kBothJokers, 0);
    // The joker allowance is what is missing from four: two for a pair, one for three cards, none
    // for a full set.
    for (int size = std::min(count, kFullSet); size >= 2; --size)
      OfferChoices(cards, size, 0, kFullSet - size);
  }

  void OfferChoices(std::span<const int> cards, int toChoose, MeldMask chosen, int maxJokerCount) {
    if (toChoose == 0) return addPotentialValidMeld(chosen, maxJokerCount);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // Going on only with later cards gives each choice once: three of A, B, C, D come as ABC,
      // ABD, ACD, BCD. A branch that runs out of cards lists nothing.
      OfferChoices(cards.subspan(i + 1), toChoose - 1, chosen | CardBit(cards[i]), maxJokerCount);
    }
  }

  // Sorted afresh by each pass, so no pass may count on the order left by another.
  std::vector<int> _cards;
  std::span<const int> _jokers;
  std::vector<MeldMask> _melds;
};

}  // namespace

std::vector<MeldMask> FindMelds(std::span<const int> cards, std::span<const int> jokersInPlay) {
  return MeldFinder(cards, jokersInPlay).Find();
}

MeldMask LongestMeld(std::span<const MeldMask> melds) {
  return melds.empty() ? 0 : *std::ranges::max_element(melds, {}, MeldLength);
}

}  // namespace Vantu
