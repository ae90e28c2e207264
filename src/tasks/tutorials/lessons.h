// The scripts of the four battles after the first, in the order that they are met.
#pragma once

#include "tasks/tutorials/script_object.h"

namespace Vantu {

// The beetle and the bat join, which makes a friend for every suit: sets, and reading the choice row.
class Script_Tutorial_Sets final : public ScriptObject {
  Routine main() override;

  Routine CompanionsJoin();
  Routine TeachSet();
  Routine TeachLargeSet();
  Routine TeachHints();

  Enemies _fly, _heartsCard;
};

// A hand with no meld in it: discarding.
class Script_Tutorial_Basics final : public ScriptObject {
  Routine main() override;

  Routine TeachDiscard();
  Routine CompleteRun();

  Enemies _bat, _beetle;
};

// A choice row with nothing useful in it: redealing.
class Script_Tutorial_Redeal final : public ScriptObject {
  Routine main() override;

  Routine TeachRedeal();

  Enemies _beetles, _dodo;
};

// The rabbit's watch, which melding winds up into a multiplier.
class Script_Tutorial_PocketWatch final : public ScriptObject {
  Routine main() override;

  Routine ReceiveWatch();
  Routine WindWatch();
};

}  // namespace Vantu
