/*
 * Fills and searches the fixed array of slots; the name search goes through Exists, which keeps
 * empty slots from its test.
 */
#include "team/team_slots.h"

#include <algorithm>

#include "core/extensions/text.h"

// Replaces the whole member, so an empty name or "none" frees the slot.
void TeamSlots::SetCharacter(Vantu::Suits suit, std::string creatureName) {
  (*this)[suit].SetMember({suit, std::move(creatureName)});
}

bool TeamSlots::Exists(const std::function<bool(const TeamMember&)>& test) const {
  return std::ranges::any_of(_slots,
                             [&](const TeamSlot& slot) { return slot.IsOccupied() && test(slot.Member()); });
}

bool TeamSlots::ContainsCharacter(std::string_view creatureName) const {
  return Exists([&](const TeamMember& member) {
    return Extensions::EqualsIgnoringCase(member.character, creatureName);
  });
}

bool TeamSlots::FindNextFreeSlotIndex(int startIndex, int& index) const {
  // The start itself is a candidate. A negative one makes the lookup throw.
  for (index = startIndex; index < capacity; ++index) {
    if (!(*this)[index].IsOccupied()) return true;
  }
  index = -1;
  return false;
}
