/*
 * Helpers that search the scene's tree, carry an object from one camera to another and size the
 * character's HUD. They keep no state; the HUD's widths are worked out from the screen's aspect at
 * each call, so they follow a change of its shape.
 */
#include "game/scenes/scene_utilities.h"

#include "game/device/local_time_zone.h"
#include "platform/base/log.h"
#include "platform/device/time_zones.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace Vantu::ScriptHelpers {
namespace {

// Lists a parent before its children. An inactive child is skipped with all below it, but one on
// another layer is still searched.
void CollectOnLayers(Node parent, LayerMask layers, std::vector<Node>& found) {
  for (const Node child : parent->Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    if (Layers::Includes(layers, child->Layer())) found.push_back(child);
    CollectOnLayers(child, layers, found);
  }
}

}  // namespace

std::vector<Node> findSceneObjectsWithLayers(int layer, int anotherLayer) {
  std::vector<Node> found;
  // The holders are only starting points, and their own layers are not tested.
  for (const Node holder : Scenes::Holders())
    CollectOnLayers(holder, Layers::Mask(layer, anotherLayer), found);
  return found;
}

void swapObjectCameraAndLayer(Node obj, const Camera& cam_from, const Camera& cam_to, int new_layer) {
  constexpr float kScale = 0.15f;
  const Vec3 place = cam_to.ScreenToWorld(cam_from.WorldToScreen(obj->Position()));
  obj->SetPosition({place.x, place.y, 1});
  obj->SetLayer(new_layer);
  // Makes up for the difference in zoom: from size 10 to size 5 gives 0.5 * 0.15 = 0.075. The
  // object's earlier scale is overwritten.
  obj->SetLocalScale(cam_to.orthographicSize / cam_from.orthographicSize * kScale);
}

void destroyChildren(Node root) {
  for (const Node child : root->Children()) Destroy(child);
}

std::string RandomString(int size) {
  std::string text;
  for (int i = 0; i < size; ++i) text += static_cast<char>(Random::Range('A', 'Z' + 1));
  Log::Info("Random string = {}", text);
  return text;
}

std::optional<std::string> getISORegionString() {
  std::string zone;
  return LocalTimeZone::TryGetTimeZoneString(zone) ? TimeZones::RegionOf(zone) : std::nullopt;
}

// Centred across the screen: at an aspect of 0.5 the width is 0.36, so x is 0.32.
Vec2 characterHUDPosition() { return {0.5f - characterHUDFloatWidth() / 2, 0.15f}; }

float characterHUDFloatWidth() { return 0.18f / Screen::Aspect(); }

// Dividing by the aspect turns a share of the height into the share of the width with as many
// pixels, which keeps the avatar square.
float characterHUDAvatarWidth() { return characterHUDAvatarHeight() / Screen::Aspect(); }

}  // namespace Vantu::ScriptHelpers
