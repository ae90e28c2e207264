/*
 * Answers with the reachability last set or, until one is set, with one worked out from the launch
 * options at each call.
 */
#include "platform/device/network.h"

#include <optional>

#include "platform/device/launch_options.h"

namespace {

std::optional<Reachability> chosenReachability;

}  // namespace

Reachability Network::CurrentReachability() {
  return chosenReachability.value_or(LaunchOptions::Current().offline ? Reachability::None
                                                                      : Reachability::Local);
}

void Network::SetReachability(Reachability reachability) { chosenReachability = reachability; }
