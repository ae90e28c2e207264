#include "economy/chests/ui_chest_slot.h"
#include "economy/gifts/player_gift_chest.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/economy.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "tasks/task_controller.h"

namespace Vantu {
namespace {

Node FindInHud(std::string_view path) {
  const Ref<RPGMapController> map = Game::getMapController();
  const Node hud = map && map->MapCanvasWrapper ? map->MapCanvasWrapper->Find("PlayerHUD") : nullptr;
  return hud ? hud->Find(path) : nullptr;
}

void Write(std::string_view path, std::string text) {
  if (const Node label = FindInHud(path)) label->Get<Label>()->text = std::move(text);
}

struct ChapterProgress {
  int pagesSpent = 0;
  int pagesRequired = 1;
};

// A chapter that asks for no pages shows as not begun.
ChapterProgress ProgressOf(int chapter) {
  const Ref<TaskController> tasks = TaskController::instance;
  const int required = tasks ? tasks->totalPagesRequiredToCompleteChapter(chapter) : 0;
  if (required <= 0) return {};
  return {tasks->totalPagesSpentOnThisChapter(chapter), required};
}

}  // namespace

void Player::refreshCurrencyUI_Map() {
  const Node meter = FindInHud("LevelMeter/LevelXPMeter");
  if (!meter) return;

  Write("LevelMeter/LevelValue", std::to_string(_currentChapter));
  Write("PageIcon/PageValue", std::to_string(pages));
  meter->SetActive(!HasFinishedChapters());
  if (HasFinishedChapters()) return Write("LevelMeter/LevelXPValue", "MAX!");

  const auto [spent, required] = ProgressOf(_currentChapter);
  Write("LevelMeter/LevelXPValue", fmt::format("{}%", 100 * spent / required));
  meter->Get<Image>()->fillAmount = applyLevelCurve(static_cast<float>(spent) / static_cast<float>(required));
}

Ref<MapHud> Player::MapHud() const { return Game::mapController ? Game::mapController->_mapHud : nullptr; }

Node Player::getPageIcon() const { return FindInHud("PageIcon"); }

Node Player::getLivesIcon() const { return FindInHud("LivesIcon"); }

Ref<UIChestSlot> Player::getUIChestSlotAtIndex(int index) const {
  const Node canvas = RPGMapController::GameCanvas;
  const Node slot = canvas ? canvas->Find(fmt::format("HUDBG/BattleScreen/ChestSlot{}", index)) : nullptr;
  return slot ? slot->Get<UIChestSlot>() : nullptr;
}

void Player::ClaimFreeGifts(const PlayerGiftChest& gift) {
  gift.GrantPlayer(*this);
  session.stats.map.giftsClaimed = Math::SaturatingAdd(session.stats.map.giftsClaimed, 1);
  // On this signal the gift's timer moves on: it is in the save that pays the gift, and in the cloud's copy
  // of it, so that no install that takes that copy up is given the gift again.
  Hub::Publish(Signals::PlayerClaimedGift{gift});
  savePlayerData(true, "free gift");
}

}  // namespace Vantu
