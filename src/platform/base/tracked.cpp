/*
 * Hands out slots with generation numbers. Ending a life raises its slot's generation, so old
 * copies stop matching: slot 1 starts at 0, and its next owner gets 1.
 */
#include "platform/base/tracked.h"

#include <vector>

namespace {

// Slot 0 belongs to nobody, and its generation never matches a default Lifetime.
constexpr std::uint32_t kNobody = 1;

struct Slots {
  std::vector<std::uint32_t> generations{kNobody};
  std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
  [[clang::no_destroy]] static Slots slots;
  return slots;
}

}  // namespace

constinit const std::uint32_t* Lifetime::_generations = &kNobody;

Lifetime Lifetime::Begin() {
  auto& [generations, free] = TheSlots();
  if (free.empty()) {
    free.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(0);
    // Adding a slot may move the array, and IsAlive reads through this pointer.
    _generations = generations.data();
  }
  Lifetime life;
  life._slot = free.back();
  life._generation = generations[life._slot];
  free.pop_back();
  return life;
}

void Lifetime::End() const {
  auto& [generations, free] = TheSlots();
  ++generations[_slot];
  free.push_back(_slot);
}
