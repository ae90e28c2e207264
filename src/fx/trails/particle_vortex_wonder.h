// A ribbon of light that flies across a canvas and delivers what it carries when it lands: an attack to a
// playing card, health to the player, a charge to a creature. ScriptHelpers makes them.
//
// Its shader is given the ribbon's brightness in uv.y (0 to 0.5), the way across it in uv.x, and a
// coordinate that flows along it in uv2.y.
#pragma once

#include <vector>

#include "platform/widgets/graphics/image.h"

namespace Vantu {

class Card;
class DragDropCard;
class ObjectiveEnemy;

class ParticleVortexWonder final : public Image {
 public:
  enum VortexType {
    VortexTypeWonder,
    VortexTypeHearts,
    VortexTypeDiamonds,
    VortexTypeSpades,
    VortexTypeClubs,
    VortexTypePage,
    VortexTypeHealth,
    VortexTypeReverseHealth,
  };

  ParticleVortexWonder() { touchable = false; }

  // The turn waits until there are none.
  static int getActiveVortexCount();

  // Plots the flight between two points of its parent, and stands at the first. Call it once.
  void createMesh(Vec3 start, Vec3 end, int vortexType, Ref<Card> attacker = {},
                  Ref<DragDropCard> playerCard = {}, int damage = 0);
  // The damage comes off the enemy's estimated health at once.
  void setPayload(Ref<ObjectiveEnemy> enemy, int damage);
  void setVortexDelay(float delay) { vortexDelay = delay; }

  // The control points round a place on the flight.
  Vec3 getPrevious(float t) const { return ControlPoint(t - 1); }
  Vec3 getCurrent(float t) const { return ControlPoint(t); }
  Vec3 getNext(float t) const { return ControlPoint(t + 1); }
  Vec3 getLast(float t) const { return ControlPoint(t + 2); }

  // ---- The flight, in its own space. Places and lengths along it are counted in control points.

  std::vector<Vec3> midpoints;
  Vec3 localStart, localEnd;
  // Where its head is.
  float vortexFadeFactor = -1;
  // From one control point to the next.
  float vortexSpeedSeconds = 0.2f;
  float vortexTailLength = 2;
  float vortexRadius = 32;
  float vortexDelay = 0;
  bool reachedDestination = false;
  int numSamples = 20;
  // A child that rides on its head, if the template has one.
  Node head;

  // ---- What it delivers

  int vortexDamage = 0;
  Ref<DragDropCard> targetCard;
  Ref<ObjectiveEnemy> specificEnemy;
  int healthBonus = 0;
  Ref<Card> teamMemberToPowerUp;

  // ---- Notes for whoever sent it

  Ref<Card> attackingCard;
  int payloadDamage = 0;
  bool displayAffirmation = false;
  bool playSoundsOnImpact = false;
  Vec3 worldAttackPos;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void BuildMesh(Mesh& mesh, const Rect& area) override;

  void Meander(Vec3 from, int stretches, float spread);
  void Deliver();
  Vec3 ControlPoint(float index) const;
  Vec3 PointAt(float place) const;
};

}  // namespace Vantu
