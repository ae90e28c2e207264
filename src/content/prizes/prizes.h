// Gifts, chests and the prize wheel, for the scenes that have them.
#pragma once

#include "content/kit/kit.h"

struct BattleStage;
struct MapStage;
class UITimedIcon;

// The free gift, the advert's gift and the panel of queued rewards.
void BuildGifts(const MapStage& stage);
void BuildChestSlots(const MapStage& stage);
void BuildPrizeWheel(const MapStage& stage);
// After the team spinner.
void BuildPrizeWheel(const BattleStage& stage);

// Fills `object` with a picture to press, and a countdown under it.
Ref<UITimedIcon> AddTimedIcon(Node object, std::string_view sprite);
// "TimerPopUp": a ticking clock, and room for the time beside it.
Node AddCountdownClock(Node parent, const Spot& spot);
// Turns it about its middle, clockwise, for ever.
void KeepTurning(Node object, float secondsPerTurn);
