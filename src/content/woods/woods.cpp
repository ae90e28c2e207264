/*
 * Builds the wood of a battle from its plan: sound, ground to stand on, camera, walk, and then the
 * areas. Each area gets path nodes, combat markers and named points, as the level logic works with
 * these, but only the target area is dressed with air, floor and plants. Path nodes, markers and
 * scenery all take their places from the same course, which keeps the party on the visible path
 * and the enemies in their frames.
 */
#include "content/woods/woods.h"

#include "content/audio/scene_audio.h"
#include "content/scenes/battle_stage.h"
#include "content/woods/scenery.h"
#include "fx/rendering/render_background.h"
#include "game/scene.h"
#include "map/areas/level_area.h"
#include "map/areas/level_area_controller.h"
#include "map/areas/marker_combat.h"
#include "map/paths/path_finder.h"
#include "map/paths/path_node.h"
#include "map/walk/free_roam_controller.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera_effects.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

using namespace Vantu;

namespace {

// Nodes, and so the party, keep this far above the ground.
constexpr Vec3 kPathLift{0, 0.5f, 0};

void AddGroundCollider(Node root) {
  const Node ground = root->AddChild("Ground");
  // Covers x from -80 to 80 and z from -20 to 160. A path that runs further than that would leave
  // the collider.
  ground->SetLayer(Layer::Ground);
  ground->Add<GroundCollider>(Rect{{-80, -20}, {80, 160}});
}

void AddPath(Node area, const Course& course) {
  const Node path = area->AddChild("PathNodes");
  for (const Vec3 point : course.points) {
    // The first node goes in while there are no children yet and so takes the name FORWARDS. The
    // others share one name, in the order of the course.
    const Node node = path->AddChild(path->ChildCount() == 0 ? "FORWARDS" : "PathNode");
    node->SetPosition(point + kPathLift);
    node->Add<PathNode>();
  }
}

// Sets the marker on the path, lifted like the nodes. For a wave at 20 it faces along the line
// from 15.5 to 20, so it stands square to the party even in a bend.
Node AddWave(Node area, const Course& course, float z) {
  const Node marker = area->AddChild("Marker_Combat");
  marker->SetPosition(course.At(z) + kPathLift);
  // Square to the party, where it will stop.
  marker->SetRotation(Math::LookRotation(course.At(z) - course.At(z - kFightingDistance)));
  // The same distance turns the marker and starts the lane that the plants leave open, so a change
  // to it moves all of these together.
  marker->Add<MarkerCombat>()->combatRadius = kFightingDistance;
  return marker;
}

Node AddArea(Node parent, const AreaPlan& plan) {
  const Node area = parent->AddChild(plan.name);
  // Switched off before anything is added, so that its parts join a sleeping area.
  area->SetActive(false);
  const auto level = area->Add<LevelArea>();
  AddPath(area, plan.path);
  // The markers keep the order of the plan's waves.
  for (const float z : plan.waves) level->combatMarkers.push_back(AddWave(area, plan.path, z));
  for (const Feature& point : plan.points) {
    // Placed on the ground itself, without the lift that nodes and markers get.
    area->AddChild(point.name)->SetPosition(plan.path.At(point.z, point.side));
  }
  return area;
}

void DressCamera(Ref<Camera> camera) {
  // Worked out once from the shape of the screen at the time of building.
  camera->fieldOfView = FreeRoamController::FieldOfViewFor(Screen::Aspect());
  camera->farPlane = 250;
  camera->Object()->Add<BlurEffect>();

  const auto backdrop = camera->Object()->Add<RenderBackground>();
  backdrop->CaptureMask = kSceneryLayers;
  // Scenery goes to the capture and the rest of what the camera sees is drawn apart from it.
  // Something that moves must stay off the scenery layers, or it would freeze in the captured
  // picture.
  backdrop->RenderMask = camera->cullingMask & ~kSceneryLayers;
  backdrop->_snapshottingFeature = FeatureFlag::Load("Snapshotting");
}

void AddWalk(Node root) {
  const Node object = root->AddChild("FreeRoamController");
  object->Add<PathFinder>();
  const auto walk = object->Add<FreeRoamController>();
  walk->headHeight = 1.6f;
  walk->walkSpeed = 4.5f;
  walk->mirrorTeleportAudio = AudioClip::Load("teleport");
  walk->_useBlur = FeatureFlag::Load("Screen Blur");
}

void BuildTeleportSparks(Node root) {
  // A single burst of 50 that removes its own object when it is over, so whoever spawns it has
  // nothing to clean up.
  root->Add<ParticleSystem>()->settings = {.blend = Blend::Additive,
                                           .size = {0.03f, 0.08f},
                                           .bursts = {{50}},
                                           .whenStopped = WhenStopped::Destroy,
                                           .flat = false,
                                           .speed = {0.5f, 2}};
}

Builder StandingPicture(const char* sprite) {
  // Keeps the pointer and not a copy of the text, so the name must last as long as the builder, as
  // a literal does. The sprite is looked up only when the template is built.
  return [sprite](Node root) {
    const auto picture = root->Add<SpriteRenderer>();
    picture->sprite = Sprite::Find(sprite);
    picture->billboard = Billboard::Upright;
  };
}

const ContentRegistration kWalkContent([] {
  // AddWalk loads this flag by the same name, so the two must be renamed together.
  FeatureAsset::Register("Screen Blur", true);
  Template::Register(PathNode::kTemplate, [](Node root) { root->Add<PathNode>(); });
  Template::Register("TeleportSparks", BuildTeleportSparks);
  Template::Register("NavigationTargetIcon", StandingPicture("star"));
  Template::Register("CardPrison", StandingPicture("playing_card_back"));
});

}  // namespace

// A plan that cannot be read throws before anything is added to the stage.
void BuildWood(const BattleStage& stage) {
  const WoodPlan wood = WoodPlan::Load(stage.location);
  AddSceneAudio(stage.root, wood.music);
  AddGroundCollider(stage.root);
  DressCamera(stage.mainCamera);
  AddWalk(stage.root);

  const Node areas = stage.root->AddChild("LevelAreas");
  const auto controller = areas->Add<LevelAreaController>();
  for (const AreaPlan& plan : wood.areas) {
    const Node area = AddArea(areas, plan);
    controller->levelAreaChildren.push_back(area);

    // The others are destroyed unseen.
    if (plan.name != Game::getTargetArea()) continue;
    // The camera clears to the mist, so any gap behind the scenery has the colour of the fog.
    stage.mainCamera->background = plan.mist;
    AddAir(area, wood, plan);
    AddFloor(area, wood, plan);
    AddPlants(area, wood, plan);
  }
}
