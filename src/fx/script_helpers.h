// The spawners of short-lived feedback, and the geometry and light sampling that battles share.
//
// A spawner copies a template, hangs it where it belongs and fills in its text; the copy then animates and
// removes itself. A template that is missing is logged, and gives an empty result.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Camera;
class Label;

namespace Vantu {
class Card;
class DragDropCard;
class ParticleVortexWonder;
}  // namespace Vantu

namespace Vantu::ScriptHelpers {

// ---- Numbers and texts on the enemies' canvas (feedback/spawners.cpp). A chain colour is a suit's number.

Node createEnemyDamageNumber(int damage, Vec3 worldPos, int chainColour);
Node createAffirmationText(Vec3 worldPos, int chainColour);
Node createDangerText(Vec3 worldPos);
// A term, or else a text to show as it is.
Node createInfoText(std::string_view infoText, Vec3 worldPos);
Node createHitFX(std::string_view fxType, Vec3 viewportPosition);
Node createPlayerDamageNumber(int damage, Vec3 viewportPosition);
Node createComboText(int comboCount, Vec3 pos, std::string_view comboColour);
Node createChainText(int chainCount, Vec3 pos, std::string_view chainColour);
Ref<Label> createAttackNumber(Node parent, int suitID);

// These four stay until their caller removes them.
Node createCreatureNameText();
Node createCreatureLevelText();
Node createCountdownText();
Node createHealthMeter(std::string_view size);

// ---- Trails, which deliver what they carry when they land. None moves before the next frame.

// Both points are anchored positions on the board.
Ref<ParticleVortexWonder> createAttackEffectInWorld(Vec3 characterCardPos, Vec3 worldPos,
                                                    Ref<Card> attackCard, Ref<DragDropCard> playerCard,
                                                    int damage, bool displayAffirmation);
Ref<ParticleVortexWonder> createHealthEffectInWorld(Vec3 worldPos, int healthBonus);
// From the health meter to the world. It is only for show, and heals nobody.
Ref<ParticleVortexWonder> createReverseHealthEffectInWorld(Vec3 worldPos, int healthBonus);
Ref<ParticleVortexWonder> createPowerUpEffectInWorld(Vec3 worldPos, Ref<Card> teamMemberToPowerUp);
// From the map's page counter to a point of its canvas.
Ref<ParticleVortexWonder> createPageEffectOnScreen(Vec3 screenWorldPos);

// ---- Effects on creatures. Nothing is made for an entity that is gone.

// A child of the entity, a little in front of it.
Node createParticlesOnEntity(Node entity, Vec3 offset, std::string_view particle_name);
// Left in the world, at twice the offset from the entity, so that it outlives it.
Node createParticlesAttachedToEntity(Node entity, Vec3 offset, std::string_view particle_name);

// Empty when there is none.
AudioClip loadAudio(std::string_view resource_name);

// ---- Notes and pointers. A screen position is a fraction of the parent: with none, of the map's canvas.

Node createInfoPanel(std::string_view panelName, std::string text, Vec2 screenPosition, Node parent = {});
Node createInfoPanelSmall(std::string text, Vec2 screenPosition, Node parent = {});
Node createInfoPanelNarrow(std::string text, Vec2 screenPosition, Node parent = {});
Node createPointerArrow(Vec2 screenPosition, float angle, Node parent = {});
Node createPointerArrow3D(Vec3 localPosition, float angle, Node parent);

// ---- Geometry (geometry.cpp). A line is the segment between its two points, and there is no tolerance.

Vec3 ClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint);
// Whichever of vA and vB is nearer to vC-vD as seen from above, at height 0. A tie gives vB.
Vec3 ClosestPointOnLineToLine(Vec3 vA, Vec3 vB, Vec3 vC, Vec3 vD);
// From 0 to 1.
float pointPercentageAlongLine(Vec3 vA, Vec3 vB, Vec3 vPoint);
// Of the endless lines; the origin when they are parallel.
Vec2 lineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
// Touching counts; lying along each other does not.
bool lineIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
bool line_intersect_2d(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
float triangle_test_sign(Vec2 p1, Vec2 p2, Vec2 p3);
bool PointInTriangle(Vec2 pt, Vec2 t1, Vec2 t2, Vec2 t3);

// ---- Light (light_sampling.cpp). Each sample casts a ray at every light: not for every frame.

Color GetColorFromLightsAtPosition(Vec3 position);
// Of a ring of samples, and then much paled: a tint for a figure that stands there.
Color GetAverageColorFromLightsAtPosition(Vec3 position, float radius);

// ---- The scene (scene_utilities.cpp)

// The active ones.
std::vector<Node> findSceneObjectsWithLayers(int layer, int anotherLayer);
float distanceToPlayer(Vec3 pos);
// Keeps its place on the screen.
void swapObjectCameraAndLayer(Node obj, const Camera& cam_from, const Camera& cam_to, int new_layer);
void swapObjectToFullscreenOverlayCamera(Node obj, const Camera& cam_from);
void destroyChildren(Node root);
// Of capital letters.
std::string RandomString(int size);
// "GB", by the device's time zone.
std::optional<std::string> getISORegionString();

// As fractions of the screen.
Vec2 characterHUDPosition();
float characterHUDFloatWidth();
inline float characterHUDPixelHeight() { return 0.03f; }
float characterHUDAvatarWidth();
inline float characterHUDAvatarHeight() { return 0.03f; }

}  // namespace Vantu::ScriptHelpers
