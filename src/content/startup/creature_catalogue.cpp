// The catalogue of creatures, from assets/data/creatures.json.

#include <stdexcept>

#include "game/creatures/creature_collection_asset.h"
#include "platform/data/record.h"
#include "platform/device/content_folder.h"
#include "platform/scene/resources.h"

// The fields that are read from the file. The two sprites are left out because ReadCatalogue
// derives them from the name.
BOOST_DESCRIBE_STRUCT(CreatureDefinition, (), (isEnemy, code, name, suit, unlockAfterWins))

namespace {

std::shared_ptr<CreatureCollectionAsset> ReadCatalogue() {
  const std::optional<Json> file = ContentFolder::ReadJson("data/creatures.json");
  // Without its creatures the game cannot go on, so a missing file stops it here with a clear
  // message.
  if (!file) throw std::runtime_error("The game's content lacks its catalogue of creatures.");

  auto creatures = FromJson<std::vector<CreatureDefinition>>(*file);
  for (CreatureDefinition& creature : creatures) {
    // A creature named fox would get card_simple_fox_1 and fox, so renaming one means renaming its
    // pictures too.
    creature.cardSprite = Sprite::Find(fmt::format("card_simple_{}_1", creature.name));
    creature.characterSprite = Sprite::Find(creature.name);
  }
  return std::make_shared<CreatureCollectionAsset>(std::move(creatures));
}

const ContentRegistration kCatalogue([] {
  Resources::Register<CreatureCollectionAsset>("Data/Creatures/Creatures", ReadCatalogue);
});

}  // namespace
