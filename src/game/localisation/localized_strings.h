// Texts that several screens share.
#pragma once

#include "game/localisation/script_localization.h"

namespace Orvia::Localisation::LocalizedStrings {

// Functions and not constants, here and below, so that each call fetches the text in the language
// set at that moment.
inline std::string TASK_COMPLETE() { return ScriptLocalization::Get("TASK_GIFT_TITLE"); }
// The same term as TASK_COMPLETE, so a change to that entry in the table changes both texts.
inline std::string FREE_GIFT() { return ScriptLocalization::Get("TASK_GIFT_TITLE"); }
inline std::string TEA_PARTY() { return ScriptLocalization::Get("TASK_GIFT_REWARD"); }
inline std::string MORE_REDEALS_DECK() { return ScriptLocalization::Get("MORE_REDEALS_DECK"); }
inline std::string ALERT_REDEAL_WAIT_TURN() { return ScriptLocalization::Get("ALERT_REDEAL_WAIT_TURN"); }
inline std::string USE() { return ScriptLocalization::Get("USE"); }
inline std::string NOT_CHARGED() { return ScriptLocalization::Get("NOT_CHARGED"); }
inline std::string REDEAL() { return ScriptLocalization::Get("REDEAL"); }

}  // namespace Orvia::Localisation::LocalizedStrings
