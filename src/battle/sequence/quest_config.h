// The story battles, the generator's settings and the task chapters. Reached as Game::getQuestConfig().
#pragma once

#include "battle/sequence/quest_config_data.h"
#include "game/config/generic_config.h"

namespace Vantu {

class QuestConfig : public GenericConfig {
 public:
  // Throws when a battle names a creature that does not exist.
  QuestConfig();

  const QuestConfigData& Data() const { return _cachedData; }
  QuestConfigData& Data() { return _cachedData; }

  // Copies the document onto Data(). What the document leaves out keeps its value.
  void CacheConfigData();
  void ValidateData() const;

  // Numbered in the order of the document, whatever their keys say.
  static std::vector<QuestConfigData::Chapter> ParseChapters(const Json& document);
  // From "3 gold": its price in pages, and its reward.
  static QuestConfigData::Chapter::Task ParseTask(std::string id, const Json& value);

 private:
  QuestConfigData _cachedData;
};

}  // namespace Vantu
