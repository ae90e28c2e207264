/*
 * Runs a dropped item from its throw until it goes back to the pool. While uncollected, it hovers
 * or falls in world space and is projected onto the canvas in each update. A pointer or the timer
 * then calls collect, after which FlyAway moves it across the interface layer, and at last it
 * waits unseen to be recycled. Objects are reused, so Restore and createItem between them must
 * reset whatever an earlier use left behind.
 */
#include "battle/loot/item.h"

#include "board/game_board.h"
#include "core/pooling/template_pooling.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "fx/feedback/spawners.h"
#include "fx/rendering/face_camera.h"
#include "fx/rendering/shadow.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/battle.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/image.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {
namespace {

// In units of the world, and seconds.
constexpr float kThrowSpeed = 8;
constexpr float kSpreadSpeed = 1.5f;
constexpr float kGravity = 20;
// A factor for each update, not each second: after 60 updates about 30 percent of a speed is left.
constexpr float kDragPerFrame = 0.98f;
constexpr float kBounciness = 0.5f;
constexpr int kBouncesBeforeRest = 2;
constexpr float kHoverHeight = 0.05f;
constexpr float kPulseGrowth = 0.05f;
constexpr Vec3 kTextOffset{0, 0.5f, 0};

// Of the flight into the heroine's pocket, and again of the wait after it.
constexpr float kFlightSeconds = 0.786f;
// The width at the end of the flight, which FlyAway turns into a scale: an item 80 wide ends at 40
// / 80 = 0.5.
constexpr float kPocketedWidth = 40;

// The shadow is an object of its own from the same pool. It is given back when the item is
// collected, earlier than the item itself.
Node SpawnShadowOf(Node item, Vec3 position) {
  constexpr float kShadowWidth = 0.45f;
  const auto shadows = Game::ItemPool->Get<Shadow>(Template::Load("BasicShadow"));
  const auto prepare = [&](Ref<Shadow> shadow) {
    shadow->SetTrackedObject(item);
    // It may last have lain under a walrus.
    shadow->Object()->SetLocalScale(kShadowWidth);
  };
  return shadows.Spawn(position, {}, prepare)->Object();
}

// The space of the canvas that loot is drawn on: its origin is the middle of the screen.
Node InterfaceLayer() { return GameBoard::CardCanvasRT; }

}  // namespace

Ref<Item> Item::createItem(const std::string& itemName, Vec3 position, int index, int max) {
  const Template source = Template::Load(itemName);
  if (!source) return {};

  const auto items = Game::ItemPool->Get<Item>(source);
  const Ref<Item> spawned = items.Spawn(position, GameBoard::FullscreenWrapperRT, [&](Ref<Item> item) {
    const Node object = item->Object();
    // This has to come before the velocity is set below, since it clears it.
    item->Restore();
    Game::Player().addItemForCollection(object);
    object->SetLocalRotation({});
    object->SetLocalScale(1);

    item->shadowObject = SpawnShadowOf(object, position);
    item->itemName = itemName;
    // The name must be set by now, because the configuration key is made from it.
    item->ReadRewards();
    item->position = item->originalPosition = position;
    // Centres the spread: three items get -1, 0 and 1, so sideways speeds of -1.5, 0 and 1.5, and
    // a single item goes straight up.
    const float fromTheMiddle = static_cast<float>(index) - static_cast<float>(max - 1) / 2;
    item->velocity = {fromTheMiddle * kSpreadSpeed, kThrowSpeed, 0};
  });
  // Puts the item in its place on the canvas at once, without waiting for its first update.
  spawned->trackScreenPosition(position);
  return spawned;
}

// Clears the state of motion and collection, and turns the image that FlyAway switched off back
// on. Position, name, rewards and shadow are left to createItem.
void Item::Restore() {
  velocity = {};
  bounceCount = 0;
  collected = deposited = false;
  autoCollectTimer = autoCollectTimerDefault;
  collectFactor = depositFactor = time = 0;
  Object()->Get<Image>()->SetEnabled(true);
}

void Item::ReadRewards() {
  const GameConfig& balance = Game::Config();
  const std::string key = "items." + itemName;
  goldReward = balance.getInt(key + ".gold_reward", 0);
  magicReward = balance.getInt(key + ".magic_reward", -1);
  turnsReward = balance.getInt(key + ".turns_reward", 0);
  hovering = balance.getBool(key + ".hovering", false);
  // magicReward plays no part in this.
  inventoryItem = goldReward + turnsReward == 0;
}

void Item::OnEnable() { visibleItems.push_back(Object()); }

void Item::OnDisable() { std::erase(visibleItems, Object()); }

void Item::OnUpdate() {
  // Tested before collected, which stays true after the flight.
  if (deposited) return WaitToBeRecycled();
  if (collected) return FlyAway();

  if (hovering) {
    Hover();
  } else {
    Fall();
  }
  // This may also turn velocity.x round at the side of the screen, which takes effect in the next
  // Fall.
  trackScreenPosition(position);
  if (shadowObject) shadowObject->SetPosition(position);
  if (hovering || bounceCount > 0) Pulse();

  autoCollectTimer -= Time::Delta();
  if (autoCollectTimer < 0) collect();
}

void Item::Hover() {
  position = originalPosition + Axis::Up * kHoverHeight * std::sin(2 * Math::kPi * Time::Now());
}

void Item::Fall() {
  velocity.y -= kGravity * Time::Delta();
  velocity *= kDragPerFrame;
  position += (Camera::Main()->Object()->Right() * velocity.x + Axis::Up * velocity.y) * Time::Delta();

  const auto ground = GroundHeightUnder(position);
  // With no ground beneath it, the item simply goes on falling.
  if (!ground || position.y >= *ground) return;
  position.y = *ground;
  // Landing at -6 sends it up at 3, and the second landing stops it. Gravity still pulls at a
  // resting item in each update, and this same branch puts it back on the ground.
  velocity.y *= -kBounciness;
  if (++bounceCount >= kBouncesBeforeRest) velocity = {};
}

// From one pulse a second to three, as its time runs out.
void Item::Pulse() {
  // The phase is added up step by step, so that a change of rate does not make the pulse jump.
  // With half the time left, the rate is 2 pulses a second.
  time += Math::Lerp(3.f, 1.f, autoCollectTimer / autoCollectTimerDefault) * Time::Delta();
  Object()->SetLocalScale(1 + kPulseGrowth * std::sin(2 * Math::kPi * time));
}

void Item::trackScreenPosition(Vec3 worldPosition) {
  const Vec3 onScreen = Camera::Main()->WorldToScreen(worldPosition);
  const Vec2 canvasSize = GameBoard::CardCanvasRT->Size();
  // From pixels to canvas units around the middle: a quarter of the way across a canvas 1000 wide
  // gives (0.25 - 0.5) * 1000 = -250.
  Vec2 onCanvas = (Vec2(onScreen) / Screen::Size() - 0.5f) * canvasSize;

  // Leaves room for half of the item's width at either side.
  const float reach = (canvasSize.x - Object()->Size().x) / 2;
  if (std::abs(onCanvas.x) > reach) {
    const float side = Math::Sign(onCanvas.x);
    // The direction is set from the side and not just flipped, so an item still beyond the edge at
    // the next update is not sent outwards again.
    velocity.x = -side * std::abs(velocity.x);
    onCanvas.x = side * reach;
  }
  Object()->SetAnchoredPosition3D({onCanvas, onScreen.z});
}

void Item::collect() {
  if (collected) return;
  // Raised before anything is published, so that a listener which leads back here has no effect.
  collected = true;

  Hub::Publish(Signals::ItemCollecting{this, goldReward});
  GiveRewards();
  if (collectAudio) Game::playAudio(collectAudio);

  Game::Player().removeItemForCollection(Object());
  if (shadowObject) shadowObject = Recycle(shadowObject);
  if (const Template glitter = Template::Load("ItemCollectGlitter")) {
    Game::ItemPool->Get(glitter).Spawn(position, {}, [](Node sparks) { sparks->SetLocalScale(1); });
  }

  // FlyAway blends from these fixed starting values, not from the current ones, so that its path
  // depends on collectFactor alone.
  collectedScale = Object()->LocalScale();
  collectedPosition = InterfaceLayer()->ToLocal(Object()->Position());
  Hub::Publish(Signals::ItemCollected{this, goldReward});
}

// The gold itself is credited by whoever hears ItemCollecting.
void Item::GiveRewards() {
  if (goldReward > 0) {
    ScriptHelpers::createInfoText(fmt::format("<sprite name=coin>+{}", goldReward), position + kTextOffset);
  }
  if (const auto creature = Game::Player().getCharacterCardAtIndex(magicReward))
    creature->fullyChargeSpecialPower();
  if (inventoryItem) ScriptHelpers::createInfoText(itemName, position + kTextOffset);
}

// It dips, then flies to the origin of the interface layer.
void Item::FlyAway() {
  collectFactor = Progress::Advanced(collectFactor, kFlightSeconds);
  const Vec3 onLayer{Math::Lerp(collectedPosition.x, 0.f, collectFactor),
                     Interpolate::easeInBack(collectedPosition.y, 0.f, collectFactor), 0};
  Object()->SetPosition(InterfaceLayer()->ToWorld(onLayer));
  Object()->SetLocalScale(
      Math::Lerp(collectedScale, Vec3(kPocketedWidth / Object()->Size().x), collectFactor));

  if (collectFactor < 1) return;
  deposited = true;
  // Only the picture goes. The object stays enabled, because OnUpdate still has to count down to
  // recycling.
  Object()->Get<Image>()->SetEnabled(false);
}

void Item::WaitToBeRecycled() {
  depositFactor += Time::Delta() / kFlightSeconds;
  if (depositFactor >= 1) Recycle(Object());
}

}  // namespace Vantu
