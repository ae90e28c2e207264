/*
 * Runs a loop of pause, walk and greeting for each wanderer. OnUpdate starts Wander when the state
 * is ready, and Wander sets it ready again at its end. The static lists are shared: one holds the
 * objects of interest by kind, the other the wanderers that StopAll and ResumeAll go through.
 */
#include "map/village/ai_wanderer.h"

#include <algorithm>

#include "map/village/map_object.h"
#include "map/village/rpg_map_npc.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void AIWanderer::StopAll() {
  for (const auto& wanderer : AllWanderers) {
    if (wanderer->Object()->IsActiveInHierarchy() && wanderer->StayOnScreen) wanderer->StopWandering();
  }
}

void AIWanderer::ResumeAll() {
  for (const auto& wanderer : AllWanderers) {
    if (wanderer->Object()->IsActiveInHierarchy()) wanderer->ReadyToWander();
  }
}

void AIWanderer::AddObjectOfInterest(NPCTypes type, Ref<MapObject> object_ref) {
  auto& objects = ObjectsOfInterestArray.at(type);
  // A duplicate would make the random pick favour that object.
  if (std::ranges::find(objects, object_ref) == objects.end()) objects.push_back(object_ref);
}

void AIWanderer::RemoveObjectOfInterest(NPCTypes type, Ref<MapObject> object_ref) {
  std::erase(ObjectsOfInterestArray.at(type), object_ref);
}

void AIWanderer::ReadyToWander() {
  // Only a stopped wanderer is reset, so ResumeAll does not disturb one that is already walking.
  if (WanderState != WS_NONE) return;
  LastTarget = nullptr;
  WanderState = WS_READY_TO_WANDER;
  StopAllRoutines();
}

void AIWanderer::StopWandering() {
  if (WanderState == WS_NONE) return;
  // The stopped routine never reaches its own stopNavigating, so the figure has to be halted here.
  StopAllRoutines();
  if (TheMapNPC) TheMapNPC->stopNavigating();
  WanderState = WS_NONE;
}

void AIWanderer::OnStart() {
  TheMapNPC = Object()->Get<RPGMapNPC>();
  AllWanderers.emplace_back(this);
  ReadyToWander();
}

void AIWanderer::OnUpdate() {
  if (WanderState == WS_READY_TO_WANDER && TheMapNPC) StartRoutine(Wander());
}

void AIWanderer::OnDestroy() { std::erase(AllWanderers, Ref<AIWanderer>(this)); }

Routine AIWanderer::Wander() {
  // Leaving the ready state first keeps OnUpdate from starting a second walk.
  WanderState = WS_WANDERING;
  // With the usual 5 seconds the pause lasts from 3.75 to 6.25.
  co_await Seconds(WanderDelay * Random::Range(0.75f, 1.25f));
  if (WanderState != WS_WANDERING) co_return;

  if (auto candidates = OnScreenObjects(); !candidates.empty()) {
    LastTarget = Random::Pick(candidates);
    TheMapNPC->navigateToPosition(LastTarget->Object()->Position());
    co_await Until([this] { return TheMapNPC->hasReachedDestination() || WanderState != WS_WANDERING; });
    TheMapNPC->stopNavigating();
    // The object may have gone during the walk, so it is tested again before it speaks.
    if (LastTarget) LastTarget->StartDialogue(Object()->Name());
  }
  WanderState = WS_READY_TO_WANDER;
}

// Works on a copy, so the erasing leaves the shared list whole. The last target is left out, so a
// wanderer with a single object visits it once and then waits until a stop and resume clears
// LastTarget.
std::vector<Ref<MapObject>> AIWanderer::OnScreenObjects() const {
  auto objects = ObjectsOfInterestArray.at(NPCType);
  std::erase_if(objects, [this](const Ref<MapObject>& object) {
    return !object || object == LastTarget || (StayOnScreen && !object->IsOnScreen());
  });
  return objects;
}

}  // namespace Vantu
