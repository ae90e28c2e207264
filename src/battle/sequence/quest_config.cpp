/*
 * Loads the quests document, copies it into QuestConfigData and refuses a battle that names an
 * unknown creature. The constructor's order matters: caching reads the loaded document, and
 * validation reads the cached battles. Chapters take a separate path, because they are recognised
 * by the prefix of their keys and not by a fixed field name.
 */
#include "battle/sequence/quest_config.h"

#include "battle/sequence/quest.h"
#include "core/extensions/text.h"
#include "game/creatures/creature_collection_asset.h"
#include "platform/base/log.h"
#include "platform/data/record.h"
#include "platform/scene/resources.h"

// Shares its parser with live battles, so a record holding only speeches gives an empty list,
// which is how ApplyOverride recognises an override without enemies.
std::vector<std::string> QuestConfigData::Battle::creatures() const {
  return Vantu::Quest::getCreatureNames(enemies);
}

namespace Vantu {
namespace {

constexpr std::string_view kChapterPrefix = "TasksChapter";

}  // namespace

QuestConfig::QuestConfig() {
  filename = "quests";
  loadFromFile();
  CacheConfigData();
  ValidateData();
}

void QuestConfig::CacheConfigData() {
  ReadJson(getJSON(), _cachedData);
  _cachedData.chapters = ParseChapters(getJSON());

  // Starts again from zero so that caching twice does not count the pages twice.
  _cachedData.TotalPages = 0;
  for (const auto& chapter : _cachedData.chapters) {
    for (const auto& task : chapter.tasks) _cachedData.TotalPages += task.pages;
  }
}

void QuestConfig::ValidateData() const {
  const auto creatures = Resources::Load<CreatureCollectionAsset>("Data/Creatures/Creatures");
  const auto isKnown = [&](const std::string& token) {
    // Speeches and tutorial tokens pass without a lookup. If the collection fails to load, every
    // other token counts as unknown and the first one throws.
    return token.starts_with("speech") || token.ends_with("_tutorial") ||
           (creatures && creatures->Contains(Extensions::Trim(token)));
  };

  for (std::size_t index = 0; index < _cachedData.Battles.size(); ++index) {
    for (const std::string& encounter : _cachedData.Battles[index].enemies) {
      for (const std::string& token : Extensions::Words(encounter)) {
        if (isKnown(token)) continue;
        const auto complaint =
            fmt::format("Bad creature definition in json for battle {}:'{}'", index, token);
        Log::Error("{}", complaint);
        throw std::runtime_error(complaint);
      }
    }
  }
}

std::vector<QuestConfigData::Chapter> QuestConfig::ParseChapters(const Json& document) {
  std::vector<QuestConfigData::Chapter> chapters;
  for (const auto& [key, tasks] : document.Members()) {
    if (!key.starts_with(kChapterPrefix)) continue;
    // The id comes from the count so far: a key "TasksChapter7" that is met first becomes
    // "TasksChapter01".
    QuestConfigData::Chapter chapter{.id = fmt::format("{}{:02}", kChapterPrefix, chapters.size() + 1)};
    for (const auto& [id, value] : tasks.Members()) chapter.tasks.push_back(ParseTask(id, value));
    chapters.push_back(std::move(chapter));
  }
  return chapters;
}

QuestConfigData::Chapter::Task QuestConfig::ParseTask(std::string id, const Json& value) {
  const auto words = Extensions::Words(value.IsNumber() ? value.Text() : value.AsString());
  // "3 gold" is 3 pages for gold, "2" is 2 pages for basic, and an empty value is 1 page for
  // basic. A first word that is not a number costs 0 pages.
  return {.id = std::move(id),
          .pages = words.empty() ? 1 : Extensions::ParseInt(words[0]).value_or(0),
          .reward = words.size() > 1 ? words[1] : "basic"};
}

}  // namespace Vantu
