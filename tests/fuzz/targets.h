// Everything that reaches the game from outside, each as a function of arbitrary bytes. The game may refuse
// any of it; what it must not do is crash, hang, or write a save that it cannot read.
#pragma once

#include <span>
#include <string_view>

struct FuzzTarget {
  std::string_view name;
  void (*feed)(std::string_view input);
};

std::span<const FuzzTarget> FuzzTargets();
