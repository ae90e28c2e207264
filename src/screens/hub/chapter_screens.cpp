/*
 * Writes the chapter's number into the title when the screen starts and offers a fade for leaving
 * it; the level-complete panel only logs its callbacks.
 */
#include "screens/hub/chapter_screens.h"

#include <boost/algorithm/string/replace.hpp>

#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/base/log.h"
#include "platform/routines/waits.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"

namespace Vantu {

void UILevelUpScreen::OnStart() {
  chapterTitleText->text = boost::replace_all_copy(ScriptLocalization::Get("CHAPTER_COMPLETE"), "{LEVEL}",
                                                   std::to_string(Game::Player().CurrentChapter()));
}

// Needs a CanvasGroup on the same object. It only makes the screen transparent: the object remains
// until something destroys it, as onPlayerSkip does.
Routine UILevelUpScreen::fadeout() {
  const auto group = Object()->Get<CanvasGroup>();
  co_await Over(0.35f, [group](float t) { group->alpha = 1 - t; });
}

void UIPanel_LevelComplete::onFirstShow() { Log::Info("finished level up screen"); }

void UIPanel_LevelComplete::OnModifyLocalization() {
  Log::Info("Localisation UIPanel_LevelComplete callback occured");
}

}  // namespace Vantu
