/*
 * Flies a ribbon along a spline of control points and hands over its load at the far end.
 * createMesh plots the points, OnUpdate moves vortexFadeFactor along them, and PointAt turns that
 * place into a position for both the head and the mesh. Deliver runs from the last point until the
 * object is destroyed one point later. Each ribbon is on a shared roster from OnWake to OnDestroy,
 * which is what getActiveVortexCount counts.
 */
#include "fx/trails/particle_vortex_wonder.h"

#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "core/util/interpolate.h"
#include "fx/feedback/spawners.h"
#include "fx/trails/ribbon.h"
#include "game/run.h"
#include "platform/random/random.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {
namespace {

using ActiveVortexes = Roster<ParticleVortexWonder>;

// The head starts this far along, so that there is something to see at once.
constexpr float kHeadStart = 0.5f;
// The ribbon brightens over its first few samples, and dims and narrows over the rest.
constexpr int kHeadSamples = 4;
// A share of vortexRadius: a radius of 32 narrows towards 6.4.
constexpr float kTailWidth = 0.2f;

// A point off to one side of the start, which a flight swings through before it heads for its end.
Vec3 Flourish(float left, float right, float height) { return {Random::Range(left, right), height, 0}; }

float WideSpread() { return Random::Range(120.f, 190.f); }

}  // namespace

int ParticleVortexWonder::getActiveVortexCount() {
  return static_cast<int>(ActiveVortexes::Members().size());
}

void ParticleVortexWonder::OnWake() { ActiveVortexes::Join(this); }

void ParticleVortexWonder::OnDestroy() { ActiveVortexes::Leave(this); }

// Takes the place of the -1 from createMesh, which PointAt maps to the start, so the ribbon is
// drawn out from its first moving frame.
void ParticleVortexWonder::OnStart() { vortexFadeFactor = kHeadStart; }

void ParticleVortexWonder::createMesh(Vec3 start, Vec3 end, int vortexType, Ref<Card> attacker,
                                      Ref<DragDropCard> playerCard, int damage) {
  const auto shape = [this](float tail, float secondsPerPoint, float radius) {
    vortexTailLength = tail;
    vortexSpeedSeconds = secondsPerPoint;
    vortexRadius = radius;
  };

  vortexFadeFactor = -1;
  targetCard = playerCard;
  Object()->SetLocalPosition(start);
  Object()->SetLocalScale(1);
  // The path is plotted from the object's own origin, as the object itself stands at `start`.
  localStart = {};
  localEnd = end - start;
  midpoints = {localStart};

  const Vec3 upAndLeft = Flourish(-125, -75, 180);
  const Vec3 overhead = Flourish(25, 50, 250);
  const Vec3 below = Flourish(-50, -25, -70);
  switch (vortexType) {
    case VortexTypeWonder:
    case VortexTypeHealth: {
      midpoints.insert(midpoints.end(), {upAndLeft, overhead});
      // Drawn in a statement of its own, because C++ leaves the order in which arguments are
      // evaluated open, and the call below makes another random draw.
      const float spread = WideSpread();
      Meander(overhead, Random::Range(2, 5), spread);
      shape(2, vortexType == VortexTypeWonder ? Random::Range(0.15f, 0.2f) : 0.2f, 32);
      break;
    }
    case VortexTypeHearts:
    case VortexTypeDiamonds:
    case VortexTypeSpades:
    // The four suits fly alike; only here are the damage and the attacker noted.
    case VortexTypeClubs:
      vortexDamage = damage;
      attackingCard = attacker;
      Meander(localStart, 2, 50);
      shape(2.5f, 0.15f, 15);
      break;
    case VortexTypePage:
      midpoints.push_back(below);
      Meander(below, 2, 100);
      shape(1.5f, 0.2f, 20);
      break;
    case VortexTypeReverseHealth:
      // `overhead` is not added as a point here. It only sets the line on which the bends lie, so
      // the ribbon leaves its start straight for the first of them.
      Meander(overhead, 3, WideSpread());
      shape(2.5f, 0.15f, 32);
      break;
    // Keeps the tail, speed and radius that the fields already hold.
    default: Meander(localStart, 2, 100);
  }
}

// Ends the flight: on to the end in so many stretches, and one point past it to give the curve its heading.
void ParticleVortexWonder::Meander(Vec3 from, int stretches, float spread) {
  const Vec3 aside = Ribbon::Aside(localEnd - from);
  // With 4 stretches the bends lie at 1/4, 2/4 and 3/4 of the way, each pushed aside by up to
  // `spread`; with 1 there are none.
  for (int i = 1; i < stretches; ++i) {
    const float way = static_cast<float>(i) / static_cast<float>(stretches);
    midpoints.push_back(Math::Lerp(from, localEnd, way) + aside * Random::Range(-spread, spread));
  }
  // Mirrors the last bend through the end: a bend at x 50 and an end at 100 give 150. PointAt
  // counts on this extra point, since it takes the end to be the last but one.
  const Vec3 overshoot = localEnd + (localEnd - midpoints.back());
  midpoints.insert(midpoints.end(), {localEnd, overshoot});
}

// The enemy is remembered even without damage, for the impact effect. It may be empty only when
// the damage is not positive, as it is dereferenced below.
void ParticleVortexWonder::setPayload(Ref<ObjectiveEnemy> enemy, int damage) {
  specificEnemy = enemy;
  if (damage <= 0) return;
  payloadDamage = damage;
  enemy->estimatedHealth -= damage;
}

void ParticleVortexWonder::OnUpdate() {
  if (vortexDelay > 0) {
    vortexDelay -= Time::Delta();
    // The frame that uses up the delay does not move the ribbon either.
    return;
  }
  vortexFadeFactor += Time::Delta() / vortexSpeedSeconds;
  if (midpoints.empty()) return;

  const auto points = static_cast<float>(midpoints.size());
  // Delivery comes before the check for the end, so one long frame that passes both marks still
  // delivers. With 4 control points the head stands at the end from place 2, delivers at 3 and is
  // destroyed at 4, while the tail draws in behind it.
  if (vortexFadeFactor >= points - 1) Deliver();
  if (vortexFadeFactor >= points) {
    vortexFadeFactor = 0;
    Destroy(Object());
  }
}

// Called on each frame from arrival to destruction, so each part must guard itself against a
// second run.
void ParticleVortexWonder::Deliver() {
  // The flag covers the impact and the attack, and also tells OnLateUpdate to hide the head.
  if (!std::exchange(reachedDestination, true)) {
    const Node enemy = specificEnemy ? specificEnemy->Object() : nullptr;
    if (const Node impact = ScriptHelpers::createParticlesOnEntity(enemy, {}, "Anim_ImpactMedium")) {
      impact->SetLocalEuler({0, 0, Random::Cosmetic().Range(0.f, 360.f)});
    }
    if (targetCard) targetCard->convertToAttackCard(vortexDamage, /*wasDiscarded=*/false);
  }
  // The charge and the health are guarded by emptying their fields instead. One that is set after
  // arrival is therefore still delivered, once, while the ribbon lasts.
  if (const Ref<Card> creature = std::exchange(teamMemberToPowerUp, {})) creature->fullyChargeSpecialPower();
  if (healthBonus > 0) Game::Player().increaseHealth(std::exchange(healthBonus, 0));
}

void ParticleVortexWonder::OnLateUpdate() {
  // BuildMesh reads vortexFadeFactor, so the mesh has to be rebuilt as that moves.
  MarkChanged();
  if (!head) return;
  head->SetLocalPosition(PointAt(vortexFadeFactor));
  head->SetActive(!reachedDestination);
}

Vec3 ParticleVortexWonder::ControlPoint(float index) const { return Ribbon::ControlPoint(midpoints, index); }

Vec3 ParticleVortexWonder::PointAt(float place) const {
  if (place < 0) return localStart;
  // From the last control point but one onwards the place is pinned to the end, so the curve never
  // runs out to the overshoot.
  if (place >= static_cast<float>(midpoints.size()) - 2) return localEnd;
  return Ribbon::PointOnSpline(midpoints, place);
}

void ParticleVortexWonder::BuildMesh(Mesh& mesh, const Rect&) {
  if (midpoints.empty()) return;

  const auto count = static_cast<float>(numSamples);
  std::vector<Vec3> samples;
  for (int i = 0; i < numSamples; ++i) {
    const float behindHead = static_cast<float>(i) / count;
    // Samples run from the head backwards. With the head at 0.5 and a tail of 2, sample 5 is at
    // place 0 and the later ones are all held at the start.
    samples.push_back(PointAt(vortexFadeFactor - behindHead * vortexTailLength));

    // Stays 0 for the head samples, which keeps them at full width.
    const float downTail = std::max(0.f, static_cast<float>(i - kHeadSamples) / (count - kHeadSamples));
    // Sample 0 is dark, sample 2 has a glow of 0.125 and sample 4 the full 1, from where it falls
    // towards the tail.
    const float glow = i < kHeadSamples ? Interpolate::easeInCubic(0, 1, static_cast<float>(i) / kHeadSamples)
                                        : Interpolate::easeInCubic(1, 0, downTail);
    const float radius = vortexRadius * Interpolate::easeInSine(1, kTailWidth, downTail);
    // Zero where two samples coincide, so the parts held at the start or the end have no width.
    const Vec3 halfWidth = Ribbon::Across(samples, samples.size() - 1) * radius;
    const Color progress{Math::Clamp01(vortexFadeFactor), behindHead, 0, 1};
    const float flow = behindHead + vortexFadeFactor;
    mesh.AddVertex({samples.back() + halfWidth, progress, {0, glow / 2}, {0, flow}});
    mesh.AddVertex({samples.back() - halfWidth, progress, {1, glow / 2}, {1, flow}});
  }
  mesh.JoinGrid(1, numSamples - 1);
}

}  // namespace Vantu
