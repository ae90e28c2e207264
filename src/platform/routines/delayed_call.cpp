/*
 * Keeps waiting calls in one shared table, keyed by rising ids, and runs those that have come due
 * whenever FireDue is called. A handle is just an id looked up in that table, so it may safely
 * outlast its call.
 */
#include "platform/routines/delayed_call.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace {

struct Call {
  Lifetime owner;
  Action action;
  double due;
  std::optional<float> interval;
  std::int64_t askedInFrame;
};

std::map<std::uint64_t, Call>& Calls() {
  [[clang::no_destroy]] static std::map<std::uint64_t, Call> calls;
  return calls;
}

// Earliest first; of two that are due together, the one asked for first.
std::vector<std::pair<double, std::uint64_t>> DueCalls() {
  // Collects ids rather than running calls on the spot, because an action may add or cancel calls
  // and so change the table during the loop.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const auto& [id, call] : Calls()) {
    // The frame check makes even a delay of 0 wait for a later frame.
    if (call.due <= Time::PreciseNow() && call.askedInFrame != Time::FrameCount()) {
      due.emplace_back(call.due, id);
    }
  }
  std::ranges::sort(due);
  return due;
}

}  // namespace

DelayedCall DelayedCall::Schedule(Lifetime owner, Action action, float delay, std::optional<float> interval) {
  // Ids start at 1, so a default handle, with id 0, matches no call.
  static std::uint64_t lastId = 0;
  Calls().emplace(++lastId,
                  Call{owner, std::move(action), Time::PreciseNow() + delay, interval, Time::FrameCount()});
  return DelayedCall(lastId);
}

void DelayedCall::CancelAll(Lifetime owner, const std::optional<Action>& action) {
  std::erase_if(Calls(), [&](const auto& entry) {
    return entry.second.owner == owner && (!action || entry.second.action == *action);
  });
}

bool DelayedCall::AnyPending(Lifetime owner, const Action& action) {
  return std::ranges::any_of(Calls(), [&](const auto& entry) {
    return entry.second.owner == owner && entry.second.action == action;
  });
}

void DelayedCall::FireDue() {
  std::erase_if(Calls(), [](const auto& entry) { return !entry.second.owner.IsAlive(); });

  for (const auto& [due, id] : DueCalls()) {
    const auto entry = Calls().find(id);
    if (entry == Calls().end()) continue;  // An earlier call cancelled it.

    Call& call = entry->second;
    // Copied because erasing the entry, here or from within the action, would destroy the
    // original.
    const Action action = call.action;
    if (call.interval) {
      // Counts from the time due, not from now, so lateness does not add up. A call due at 1.0
      // with interval 0.5, reached at 2.1, runs once in this pass and is next due at 1.5, so it
      // catches up over the following passes.
      call.due += *call.interval;
    } else {
      Calls().erase(entry);
    }
    Log::Guard(action);
  }
}

bool DelayedCall::IsPending() const {
  const auto entry = Calls().find(_id);
  // A destroyed owner's calls stay in the table until the next FireDue, so finding the entry is
  // not enough.
  return entry != Calls().end() && entry->second.owner.IsAlive();
}

void DelayedCall::Cancel() const { Calls().erase(_id); }
