// The battle team: one slot to a suit, each naming a creature or none. The player turns names into cards.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "board/rules/suits.h"

struct TeamMember {
  Vantu::Suits suit = Vantu::Suits::Diamonds;
  // A creature's short name. Empty, or "none", for nobody.
  std::string character;
};

class TeamSlot {
 public:
  explicit TeamSlot(Vantu::Suits slotSuit) : suit(slotSuit) {}

  const TeamMember& Member() const { return _member; }
  void SetMember(TeamMember member) { _member = std::move(member); }
  bool IsOccupied() const { return !_member.character.empty() && _member.character != "none"; }

  const Vantu::Suits suit;

 private:
  TeamMember _member;
};

class TeamSlots {
 public:
  static constexpr int capacity = 4;

  // A suit's number is its slot's index. These throw std::out_of_range where there is no slot.
  TeamSlot& operator[](int index) { return _slots.at(static_cast<std::size_t>(index)); }
  const TeamSlot& operator[](int index) const { return _slots.at(static_cast<std::size_t>(index)); }
  TeamSlot& operator[](Vantu::Suits suit) { return (*this)[static_cast<int>(suit)]; }
  const TeamSlot& operator[](Vantu::Suits suit) const { return (*this)[static_cast<int>(suit)]; }

  void SetCharacter(Vantu::Suits suit, std::string creatureName);

  // These two see only the occupied slots. Names match in any letter case.
  bool Exists(const std::function<bool(const TeamMember&)>& test) const;
  bool ContainsCharacter(std::string_view creatureName) const;
  // False, with an index of -1, when none is free from there on.
  bool FindNextFreeSlotIndex(int startIndex, int& index) const;

  // All four, occupied or not.
  auto begin() const { return _slots.begin(); }
  auto end() const { return _slots.end(); }

 private:
  std::array<TeamSlot, capacity> _slots{TeamSlot(Vantu::Suits::Diamonds), TeamSlot(Vantu::Suits::Clubs),
                                        TeamSlot(Vantu::Suits::Hearts), TeamSlot(Vantu::Suits::Spades)};
};
