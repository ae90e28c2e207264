// Odds and ends about the scene, the player's place in it and the screen. Those about the walk and the board
// are defined beside them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Camera;

namespace Vantu::ScriptHelpers {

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
