// A flat picture standing on the map. Content makes one with Village::AddMapObject.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite.h"

class Camera;

namespace Vantu {

class AnimatedFX;
class TaskObject;

// Draws an upright map quad leaning back to face the camera, raised by the lift in its vertex colours.
class MapQuadRenderer final : public MeshRenderer {
 public:
  void Draw(Painter& painter) override;
};

// The quad that all map pictures share, in world units: top left, top right, bottom right, bottom left, and a
// point behind the top that only widens its bounds. It has no texture coordinates yet. Its vertex colours
// carry the lift, with the alpha given: a picture's shader reads them in its own scale.
Mesh MakeMapQuad(Vec2 size, float lift, Vec3 objectScale, float shadeAlpha = 1);

class MapObject : public Component {
 public:
  // What one figure has to say about this object.
  class NPCDialogue {
   public:
    // From the terms TAG_001_001, TAG_001_002 ... TAG_002_001, with the topics shuffled.
    explicit NPCDialogue(std::string_view tag);

    void StartNewTopic();
    // Empty when the topic is used up.
    std::string GetNextLine();

   private:
    int CurrentTopic = -1;
    int CurrentLine = 0;
    std::vector<std::vector<std::string>> AllStrings;
  };

  // World units to one of a drawing.
  static constexpr float scale = 0.01f;
  // The enabled ones, in the order of enabling.
  static inline std::vector<Ref<MapObject>> all;

  void updateMesh(bool recreateMesh);
  void updateMeshHack() { updateMesh(true); }
  bool IsOnScreen() const;
  // Held at its centre. No sprite when it has no picture.
  Sprite createSprite();
  void playDestructionEffect();

  // The picture's outline, from the object's position.
  Bounds CalculateLocalBounds(const Surface& renderer) const;
  Bounds CalculateAABB() const;
  // The box round the picture as it leans towards that camera.
  Bounds CalculateCollisionBounds(const SceneObject& cameraTransform) const;
  // These three are as they were when it woke.
  const Bounds& CollisionBounds() const { return _collisionBounds; }
  const Bounds& AABB() const { return _aabb; }
  Ref<TaskObject> ParentTask() const { return _parentTask; }

  NPCDialogue& GetNPCDialogue(std::string_view npc_name);
  void StartDialogue(std::string_view npc_name) { GetNPCDialogue(npc_name).StartNewTopic(); }
  std::string GetNextLine(std::string_view npc_name) { return GetNPCDialogue(npc_name).GetNextLine(); }

  std::string region;        // The sprite's name.
  float verticalOffset = 0;  // Of its base above the ground, in the drawing's units.
  bool flipU = false;
  bool flipV = false;
  std::vector<Node> enableOnScriptDestruction;
  // The kinds of wanderer that come to look at it: bits of AIWanderer::NPCTypesMask.
  std::uint16_t NPCTypesMask = 0;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::vector<Vec2> RegionCorners() const;

  Sprite atlasRegion;
  Ref<MeshRenderer> TheRenderer;
  Ref<AnimatedFX> animatedFX;
  std::vector<Vec2> newUV;
  Bounds _collisionBounds;
  Bounds _aabb;
  Ref<TaskObject> _parentTask;
  std::map<std::string, NPCDialogue> AllDialogue;
};

}  // namespace Vantu
