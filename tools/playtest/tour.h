// One run from an empty data folder that brings up every screen and window of the game once, so that each can
// be photographed (--shots) and looked at. The developer tools grant what it needs instead of playing for it.
#pragma once

class Run;

void TakeTheTour(Run& run);
