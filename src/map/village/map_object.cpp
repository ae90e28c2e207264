/*
 * Builds, draws and measures the flat pictures on the map, and keeps what figures say about them.
 * MapObject makes an upright quad from a sprite region or an animation's frames, and
 * MapQuadRenderer leans it towards the camera only when drawing. Waking sets the scale, finds the
 * region, builds the mesh and then takes the bounds and parent task that later callers read.
 * Enabling and disabling keep the shared list and the wanderers' interests in step.
 */
#include "map/village/map_object.h"

#include "core/extensions/text.h"
#include "fx/sprites/animated_fx.h"
#include "game/localisation/script_localization.h"
#include "map/village/ai_wanderer.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/clip_player.h"
#include "tasks/village/task_object.h"

namespace Vantu {
namespace {

constexpr Vec2 kPlainSize{100, 100};

void ForEachKindIn(std::uint16_t mask, auto act) {
  for (int index = 0; index < AIWanderer::NPC_MAX; ++index) {
    const auto kind = static_cast<AIWanderer::NPCTypes>(index);
    if (mask & AIWanderer::NPCTypesMask(kind)) act(kind);
  }
}

std::vector<std::string> LinesOf(std::string_view tag, int topic) {
  std::vector<std::string> lines;
  std::string line;
  while (
      ScriptLocalization::TryTranslate(fmt::format("{}_{:03}_{:03}", tag, topic, lines.size() + 1), line)) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void MapQuadRenderer::Draw(Painter& painter) {
  if (mesh.IsEmpty()) return;
  // One buffer serves all the renderers and is refilled on each draw, so two draws must not
  // overlap.
  static std::vector<Vertex> upright;
  upright = mesh.vertices;
  const Vec3 foot = Object()->Position();
  for (Vertex& vertex : upright) {
    // Positions are made relative to the foot, so that the lean pivots there. The red channel
    // holds a height, not a tint, which is why the colour is then reset to white.
    vertex.position = Object()->ToWorld(vertex.position) - foot + Axis::Up * vertex.color.r;
    vertex.color = Color::White();
  }
  const Viewpoint& view = painter.View();
  // The columns are the camera's axes: the quad's x follows its right and y its up, and the last
  // column puts the foot back in the world.
  const Mat4 lean{Vec4(view.right, 0), Vec4(view.up, 0), Vec4(view.forward, 0), Vec4(foot, 1)};
  painter.Draw(upright, mesh.indices, lean, BrushWith(texture));
}

Mesh MakeMapQuad(Vec2 size, float lift, Vec3 objectScale, float shadeAlpha) {
  const Color shade{lift, lift, lift, shadeAlpha};
  const float half = size.x / 2;
  Mesh quad;
  // The origin is the middle of the bottom edge: a size of (2, 3) spans x from -1 to 1 and y from
  // 0 to 3.
  for (const Vec2 corner : {Vec2(-half, size.y), Vec2(half, size.y), Vec2(half, 0), Vec2(-half, 0)}) {
    quad.AddVertex({.position = {corner, 0}, .color = shade, .uv2 = corner * Vec2(objectScale)});
  }
  quad.AddVertex({.position = {0, size.y + lift, size.y}, .color = shade, .uv2 = {size.x, -lift}});
  // The last triangle has no area, so it draws nothing, yet it refers to the fifth vertex.
  quad.indices = {3, 1, 0, 3, 2, 1, 4, 4, 4};
  return quad;
}

// The bounds are measured from the quad, so that is built at once.
void MapObject::OnWake() {
  const Vec3 size = Object()->LocalScale();
  // Depth takes the height's scale, so (2, 3, 1) becomes (2, 3, 3) and the point behind the top is
  // scaled in depth as the picture is in height.
  Object()->SetLocalScale({size.x, size.y, size.y});
  TheRenderer = Object()->Get<MeshRenderer>();
  atlasRegion = Sprite::Find(region);
  // This first mesh comes from the region or the plain size, because animatedFX is not looked up
  // until OnStart.
  updateMesh(true);

  if (TheRenderer) _collisionBounds = CalculateLocalBounds(*TheRenderer);
  _aabb = CalculateAABB();
  _parentTask = Object()->GetInParents<TaskObject>();
}

void MapObject::OnEnable() {
  all.emplace_back(this);
  ForEachKindIn(NPCTypesMask, [this](auto kind) { AIWanderer::AddObjectOfInterest(kind, this); });
}

void MapObject::OnStart() { animatedFX = Object()->Get<AnimatedFX>(); }

void MapObject::OnDisable() {
  std::erase(all, Ref<MapObject>(this));
  ForEachKindIn(NPCTypesMask, [this](auto kind) { AIWanderer::RemoveObjectOfInterest(kind, this); });
}

// A mesh is a plain value, so it is made anew either way.
void MapObject::updateMesh(bool /*recreateMesh*/) {
  if (!TheRenderer) return;
  // An animated picture keeps this size whatever its frames measure: 100 at a scale of 0.01 is 1
  // world unit before the object's own scale.
  Vec2 size = kPlainSize;
  if (animatedFX) {
    newUV = animatedFX->getUVs();
  } else if (atlasRegion) {
    size = atlasRegion.QuadMax() - atlasRegion.QuadMin();
    newUV = RegionCorners();
    TheRenderer->texture = atlasRegion.texture;
  }

  // All four channels of the colour are in world units, as the positions are.
  Mesh quad = MakeMapQuad(size * scale, verticalOffset * scale, Object()->LocalScale(), scale);
  for (std::size_t i = 0; i < std::min(newUV.size(), quad.vertices.size()); ++i)
    quad.vertices[i].uv = newUV[i];
  TheRenderer->mesh = std::move(quad);
}

std::vector<Vec2> MapObject::RegionCorners() const {
  Vec2 low = atlasRegion.uvMin;
  Vec2 high = atlasRegion.uvMax;
  if (flipU) std::swap(low.x, high.x);
  if (flipV) std::swap(low.y, high.y);
  // The order must match the vertices of MakeMapQuad; the bottom left is repeated for the fifth.
  return {{low.x, high.y}, high, {high.x, low.y}, low, low};
}

bool MapObject::IsOnScreen() const {
  const auto camera = Camera::Main();
  if (!TheRenderer || !camera) return true;
  const Vec2 point(camera->WorldToViewport(Object()->Position()));
  // Only the object's position is tested, edges included, so a tall picture whose foot is below
  // the view counts as off screen.
  return point == glm::clamp(point, Vec2(0), Vec2(1));
}

Sprite MapObject::createSprite() {
  atlasRegion = Sprite::Find(region);
  Sprite cutOut = atlasRegion;
  cutOut.size = atlasRegion.QuadMax() - atlasRegion.QuadMin();
  cutOut.pivot = Anchor::Centre;
  // The size is already that of the trimmed quad, so the copy's trim is opened to the whole. The
  // member atlasRegion keeps its own trim for the map's mesh.
  cutOut.trimMin = {0, 0};
  cutOut.trimMax = {1, 1};
  return cutOut;
}

void MapObject::playDestructionEffect() {
  for (const Node& effect : enableOnScriptDestruction) effect->SetActive(true);
  if (const auto animator = Object()->Get<ClipPlayer>()) animator->SetEnabled(true);
}

Bounds MapObject::CalculateLocalBounds(const Surface& renderer) const {
  const Vec2 size(renderer.WorldBounds().Size());
  // A picture 3 high with an offset of 50 is lifted by 0.5, so its centre is at 2 and it spans 0.5
  // to 3.5.
  return Bounds::Around({0, size.y / 2 + verticalOffset * scale, 0}, {size, 0});
}

Bounds MapObject::CalculateAABB() const {
  const Bounds local = TheRenderer ? CalculateLocalBounds(*TheRenderer) : Bounds();
  return {local.min + Object()->Position(), local.max + Object()->Position()};
}

Bounds MapObject::CalculateCollisionBounds(const SceneObject& cameraTransform) const {
  const Bounds local = TheRenderer ? CalculateLocalBounds(*TheRenderer) : Bounds();
  const Vec3 low = Object()->Position() + cameraTransform.Rotation() * local.min;
  const Vec3 high = Object()->Position() + cameraTransform.Rotation() * local.max;
  // Turning can put a coordinate of the low corner above that of the high one, so the two are
  // sorted again.
  return {glm::min(low, high), glm::max(low, high)};
}

MapObject::NPCDialogue& MapObject::GetNPCDialogue(std::string_view npc_name) {
  const std::string speaker = Extensions::ToUpper(npc_name);
  // The terms are looked up only the first time a speaker is asked for, in any letter case. An
  // object "Mill" and a speaker "anna" use MILL_ANNA, and the map keeps the returned reference
  // valid as others are added.
  return AllDialogue.try_emplace(speaker, Extensions::ToUpper(Object()->Name()) + "_" + speaker)
      .first->second;
}

MapObject::NPCDialogue::NPCDialogue(std::string_view tag) {
  for (int topic = 1;; ++topic) {
    auto lines = LinesOf(tag, topic);
    if (lines.empty()) break;
    AllStrings.push_back(std::move(lines));
  }
  const int count = static_cast<int>(AllStrings.size());
  // Each place takes a random topic from those not yet placed, which relies on Range never
  // returning count itself.
  for (int i = 0; i < count; ++i)
    std::iter_swap(AllStrings.begin() + i, AllStrings.begin() + Random::Range(i, count));
}

void MapObject::NPCDialogue::StartNewTopic() {
  if (AllStrings.empty()) return;
  CurrentLine = 0;
  // The start at -1 makes the first topic 0. With three topics, 2 is followed by 0, so none
  // repeats before all have had a turn.
  CurrentTopic = (CurrentTopic + 1) % static_cast<int>(AllStrings.size());
}

std::string MapObject::NPCDialogue::GetNextLine() {
  // The topic is still negative before the first StartNewTopic, and stays so when no terms were
  // found.
  if (CurrentTopic < 0) return {};
  const auto& lines = AllStrings[static_cast<std::size_t>(CurrentTopic)];
  return CurrentLine < std::ssize(lines) ? lines[static_cast<std::size_t>(CurrentLine++)] : std::string();
}

}  // namespace Vantu
