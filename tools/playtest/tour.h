// One run from an empty data folder that brings up every screen and window of the game once, so that each can
// be photographed (--shots) and looked at. The developer tools grant what it needs instead of playing for it.
#pragma once

#include <functional>
#include <string>

class Run;

// Each screen is looked at, under the name of its picture, as it is photographed.
using LookAtScreen = std::function<void(const std::string& picture)>;

void TakeTheTour(Run& run, const LookAtScreen& look = {});
