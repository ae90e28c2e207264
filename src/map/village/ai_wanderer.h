// Sends a figure strolling between the map objects that interest its kind. It goes beside an RPGMapNPC.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace Vantu {

class MapObject;
class RPGMapNPC;

class AIWanderer : public Component {
 public:
  enum NPCTypes {
    NPC_Orvia,
    NPC_WhiteRabbit,
    NPC_Author,
    NPC_AirAmbient,
    NPC_GroundAmbient,
    NPC_UnderwoodAmbient,
    NPC_Grandfather,
    NPC_GloomwoodAmbient,
    NPC_Chapter4,
    NPC_Chapter5,
    NPC_Chapter6,
    NPC_Chapter7,
    NPC_Chapter8,
    NPC_Chapter9,
    NPC_MAX
  };
  enum WanderStates {
    WS_NONE,
    WS_READY_TO_WANDER,
    WS_WANDERING,
    WS_RETURNING,
    WS_READY_TO_CHAT,
    WS_CHATTING
  };

  // A kind's bit in MapObject::NPCTypesMask.
  static constexpr std::uint16_t NPCTypesMask(NPCTypes type) { return static_cast<std::uint16_t>(1 << type); }

  // Only those that stay on screen: the others are never in a scene's way.
  static void StopAll();
  static void ResumeAll();
  static void AddObjectOfInterest(NPCTypes type, Ref<MapObject> object_ref);
  static void RemoveObjectOfInterest(NPCTypes type, Ref<MapObject> object_ref);

  void ReadyToWander();
  void StopWandering();

  NPCTypes NPCType = NPC_Orvia;
  float WanderDelay = 5;  // The usual pause before a walk, in seconds.
  bool StayOnScreen = false;
  WanderStates WanderState = WS_NONE;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Routine Wander();
  std::vector<Ref<MapObject>> OnScreenObjects() const;

  static inline std::array<std::vector<Ref<MapObject>>, NPC_MAX> ObjectsOfInterestArray;
  static inline std::vector<Ref<AIWanderer>> AllWanderers;

  Ref<RPGMapNPC> TheMapNPC;
  Ref<MapObject> LastTarget;
};

}  // namespace Vantu
