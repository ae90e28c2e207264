/*
 * Assembles the village from the shipped plan. The land is registered as a page scene of its own,
 * and BuildVillage only hands the page's name to a MapPageLoader; haunts, villagers, fog and
 * daylight go under the stage root. Each quarter with fog gets an opening, tied to the task that
 * opens it, and a bank of clouds chosen so as not to hide buildings of earlier quarters.
 * AddDecorationPicking is a separate step, since it also needs the screen to open.
 */
#include "content/village/village.h"

#include <algorithm>
#include <array>

#include "content/kit/screens.h"
#include "content/village/daylight.h"
#include "content/village/ground.h"
#include "content/village/map_pieces.h"
#include "map/village/ai_wanderer.h"
#include "map/village/decoration_picking.h"
#include "map/village/fog_of_war.h"
#include "map/village/map_object.h"
#include "map/village/map_page_loader.h"
#include "platform/random/random_source.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas_group.h"

namespace Village {
namespace {

// The scene is registered and loaded under this same name, so a change here reaches both.
constexpr const char* kPage = "GlimmerdeepPage";

void BuildPage(Node root) {
  AddGround(root, Plan::Shipped());
  AddPlants(root, Plan::Shipped());
}

const ContentRegistration kPageScene([] { Scenes::Register(kPage, BuildPage); });

void AddFolk(Node root, const Plan& plan) {
  using Vantu::AIWanderer;
  const Node folk = root->AddChild("Villagers");
  for (const auto& [prop, kinds] : plan.haunts) {
    const Node spot = folk->AddChild("Haunt");
    spot->SetPosition(OnGround(prop.place));
    // The spot holds the exact place, while AddMapObject shifts its own node to restore the pivot.
    // Scale goes in without its sign, and flipU does the mirroring.
    const auto object = AddMapObject(spot, prop.sprite, prop.sprite, std::abs(prop.scale));
    object->flipU = prop.scale < 0;
    // The masks are merged, so neither order nor repeats in the list matter.
    for (const int kind : kinds)
      object->NPCTypesMask |= AIWanderer::NPCTypesMask(static_cast<AIWanderer::NPCTypes>(kind));
  }
  for (const Villager& villager : plan.villagers) AddWanderer(folk, villager);
}

// A cloud lies over the nearest quarter, and must not hide a building of an earlier one.
bool BelongsOver(const Plan& plan, const Quarter& quarter, Vec2 cloud) {
  constexpr float kReach = 8;
  constexpr Vec2 kRoom{3.3f, 2.8f};
  constexpr Vec2 kToKeepersHead{0, 1.5f};
  const auto distance = [cloud](const Quarter& other) { return glm::distance(other.origin, cloud); };
  // This compares addresses, so quarter must be an element of plan.quarters and not a copy. On a
  // tie min_element gives the first, so a cloud has one owner.
  if (distance(quarter) > kReach || &*std::ranges::min_element(plan.quarters, {}, distance) != &quarter)
    return false;

  // An ellipse round the cloud: a place 2 to the side and 2 up gives about 0.94 and is hidden.
  const auto hides = [&](Vec2 place) { return glm::length((place - cloud) / kRoom) < 1; };
  // The address of quarter also ends the range, so the first quarter tests nothing and the order
  // in the plan decides who gives way.
  return std::none_of(plan.quarters.data(), &quarter, [&](const Quarter& earlier) {
    return hides(earlier.statue + kToKeepersHead) || std::ranges::any_of(earlier.sites, hides, &Site::place);
  });
}

void AddClouds(Node bank, const Plan& plan, const Quarter& quarter) {
  constexpr std::array kClouds{"village_cloud_a", "village_cloud_b", "village_cloud_c"};
  constexpr Vec2 kSpacing{3.2f, 2.1f};
  // Makes nine rows and nine columns. The outermost rows lie at least 3.85 * 2.1 = 8.085 from the
  // origin, just past kReach, so BelongsOver shapes the bank and not the grid's border.
  constexpr int kCells = 4;
  // Nearer the camera along its own line of sight, a cloud covers what stands in it.
  constexpr float kFloat = 1.5f;

  // A fresh source for each bank, so that a change to one quarter's clouds leaves the others'
  // draws alone.
  MersenneTwister chance(3);
  for (int row = -kCells; row <= kCells; ++row) {
    for (int column = -kCells; column <= kCells; ++column) {
      const Vec2 cell = Vec2(column, row) + Vec2(row % 2 ? 0.5f : 0, 0) + chance.InsideUnitCircle() * 0.15f;
      const Vec2 middle = quarter.origin + cell * kSpacing;
      if (!BelongsOver(plan, quarter, middle)) continue;
      // The picture is placed by its foot, so it goes 1 unit below the point that was tested.
      const Vec2 foot = middle - Vec2(0, 1);
      // Every other one is turned round, so that a bank of three drawings does not repeat like wallpaper.
      const float facing = (row + column) % 2 == 0 ? 1.f : -1.f;
      // The braces fix the order of the two draws, drawing first and size second. As plain
      // function arguments their order would be unspecified, and the clouds could differ between
      // compilers.
      const Node cloud =
          AddScenery(bank, {chance.Pick(kClouds), foot, facing * chance.Range(0.78f, 0.92f)})->Object();
      cloud->SetPosition(cloud->Position() + Math::Normalised(kTowardsCamera) * kFloat);
    }
  }
}

void AddFog(Node root, const Plan& plan) {
  constexpr float kOpeningRadius = 15;
  const Node fog = root->AddChild("Fog");
  for (const Quarter& quarter : plan.quarters) {
    if (quarter.fog.empty()) continue;
    const Node opening = fog->AddChild(quarter.fog);
    opening->SetPosition(OnGround(quarter.origin));
    opening->SetLocalScale(kOpeningRadius);
    opening->Add<Vantu::FogOfWar>()->taskName = quarter.openedBy;

    // A sibling of the opening and not its child, so that the clouds do not take on its scale of
    // 15.
    const Node bank = fog->AddChild(quarter.fog + "_Clouds");
    bank->Add<Vantu::FogBank>()->opening = opening;
    AddClouds(bank, plan, quarter);
  }
}

Ref<Vantu::DecorationSelectGizmoUIView> AddHoldGizmo(Node canvas) {
  constexpr int kStages = 8;
  const Node object = Kit::Group(canvas, "HoldGizmo", {Anchor::BottomLeft, {}, {170, 170}});
  const auto gizmo = object->Add<Vantu::DecorationSelectGizmoUIView>();
  gizmo->_rootTransform = object;
  gizmo->_canvasGroup = object->Add<CanvasGroup>(0);
  gizmo->_fillImage = Kit::Backing(object, "Arrow", "village_hold_0");
  gizmo->_fadeInDuration = 0.15f;
  for (int i = 0; i < kStages; ++i)
    gizmo->arrowSprites.push_back(Sprite::Find(fmt::format("village_hold_{}", i)));
  return gizmo;
}

}  // namespace
}  // namespace Village

void BuildVillage(const MapStage& stage) {
  const Village::Plan& plan = Village::Plan::Shipped();
  const auto loader = stage.root->AddChild("MapPageLoader")->Add<MapPageLoader>();
  loader->_defaultPage = {Village::kPage};
  loader->_pages = {loader->_defaultPage};

  Village::AddFolk(stage.root, plan);
  Village::AddFog(stage.root, plan);
  Village::AddDaylight(stage, plan);
}

void AddDecorationPicking(const MapStage& stage, Ref<Vantu::UIDecorationScreen> screen) {
  constexpr float kSteadyShareOfScreen = 0.08f;
  const auto controller = stage.root->AddChild("DecorationPicking")->Add<DecorationScreenController>();
  controller->_screen = screen;
  controller->_mapPicker = stage.picker;
  controller->_gizmo = Village::AddHoldGizmo(stage.gameCanvas);
  // Worked out once, from the screen height at this moment: 1080 gives a limit of 86.4.
  controller->_maxScreenDeltaToSelect = kSteadyShareOfScreen * Screen::Size().y;
}
