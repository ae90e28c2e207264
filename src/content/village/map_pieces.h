// The things that stand on the map.
//
//   const Village::Site& site = Village::Plan::Shipped().SiteOf("TASK_WELL");
//   task->SetPosition(Village::OnGround(site.place));
//   Village::AddMapObject(visuals, "A", "village_well_a", site.Scale());
#pragma once

#include <string>
#include <string_view>

#include "content/village/village_plan.h"
#include "platform/scene/component.h"

class Skeleton;
class SpriteRenderer;
namespace Vantu {
class AIWanderer;
class MapObject;
class RPGMapNPC;
}  // namespace Vantu

namespace Village {

// A child whose picture has its pivot at the parent's position. It can be picked, animated and visited.
Ref<Vantu::MapObject> AddMapObject(Node parent, std::string name, std::string_view sprite, float scale = 1);
// A picture that is only looked at.
Ref<SpriteRenderer> AddScenery(Node parent, const Prop& prop);
// A soft shadow on the ground, so wide. It is named "BasicShadow".
Node AddShadow(Node parent, float width);

// A figure at its idle, so many world units tall: for a statue, or somebody who stays put.
Ref<Skeleton> AddFigure(Node parent, std::string name, std::string_view figure, float height);
// One that can be sent somewhere.
Ref<Vantu::RPGMapNPC> AddWalker(Node parent, const Villager& villager);
// One that also strolls about.
Ref<Vantu::AIWanderer> AddWanderer(Node parent, const Villager& villager);

}  // namespace Village
