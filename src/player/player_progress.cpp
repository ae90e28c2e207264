/*
 * Tracks how far the player has come through battles, chapters, objectives and quests. Chapters
 * are set through SetCurrentChapter, whose number and index the region and wonder lookups rely on,
 * while objectives move from the active list to the completed one.
 */
#include <algorithm>

#include "battle/sequence/quest_system.h"
#include "core/extensions/lists.h"
#include "core/extensions/text.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "player/player.h"
#include "tasks/tasks_service.h"

namespace Vantu {

using Extensions::Contains;

void Player::setBattleIndex_DebuggingOnly(int index) {
  _battleIndex = index;
  Game::DebuggingBattle = true;
}

// Indices start at 0, so 12 quests give 11; with no quests it is 0, not -1.
int Player::MaxBattleIndex() const { return std::max(Game::QuestSystem().QuestCount() - 1, 0); }

bool Player::HasMoreBattles() const {
  return RemainingBattleCount() > 0 || QuestSystem::EnableRandomBattles().Enabled;
}

// Battle 7 still belongs to onboarding; 8 is the first index past it.
bool Player::IsOnBoarded() const {
  constexpr int kLastOnboardingBattle = 7;
  return _battleIndex > kLastOnboardingBattle;
}

// Keeps the two forms in step: chapter 3 has index 2. Setting either field alone would make them
// disagree.
void Player::SetCurrentChapter(int chapter) {
  _currentChapter = chapter;
  chapterIndex = chapter - 1;
  refreshCurrencyUI();
}

int Player::RemainingChapterCount() const {
  return std::max(_taskService->ChapterCount() - CurrentChapterIndex(), 0);
}

void Player::IncreaseChapter() {
  SetCurrentChapter(Math::SaturatingAdd(_currentChapter, 1));
  savePlayerData(true, "new chapter");
}

bool Player::isRegionUnlocked(Name regionName) const {
  return _currentChapter >= Game::Config().getInt(fmt::format("regions.{}.unlockLevel", regionName));
}

int Player::getPlayerWonderForCurrentLevel() const {
  return Game::Config().getIntFromArray("player.wonderLevels", CurrentChapterIndex());
}

bool Player::isActiveObjective(Name name) const { return Contains(activeObjectives, name); }

void Player::addObjective(Name name) {
  if (!name.empty() && !isActiveObjective(name)) activeObjectives.emplace_back(name);
}

bool Player::hasCompletedObjective(Name name) const {
  return !Extensions::IsBlank(name) && Contains(completedObjectives, name);
}

void Player::setObjectiveComplete(Name name) {
  if (name.empty() || Contains(completedObjectives, name)) return;
  completedObjectives.emplace_back(name);
  // Compares with the stored copy, not with name, which may refer to text inside activeObjectives
  // that the erase itself moves.
  std::erase(activeObjectives, completedObjectives.back());
}

bool Player::hasCompletedQuest(Name name) const {
  return !Extensions::IsBlank(name) && Contains(completedQuests, name);
}

void Player::setQuestComplete(Name name) {
  if (!name.empty() && !Contains(completedQuests, name)) completedQuests.emplace_back(name);
}

}  // namespace Vantu
