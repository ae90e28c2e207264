// How far a battle has come, for the screens that follow it.
#pragma once

#include "core/observables/observable.h"
#include "platform/base/enum_names.h"

namespace Vantu {

BOOST_DEFINE_ENUM_CLASS(BattlePhases, Undefined, Intro, SelectingTeam, Battling, Victory, Lost)

using BattlePhasesProperty = Framework::Observable<BattlePhases>;

}  // namespace Vantu
