// Each task's place on the map, and each chapter's sleeping keeper.

#include "content/effects/pieces.h"
#include "content/kit/screens.h"
#include "content/story/story.h"
#include "content/story/story_views.h"
#include "content/village/map_pieces.h"
#include "economy/gold/ui_button_feedback_bug_watcher.h"
#include "map/village/map_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "tasks/chapter_table.h"
#include "tasks/map_flow_controller.h"
#include "tasks/task_controller.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"
#include "tasks/village/task_popup.h"
#include "tasks/village/task_popup_layout.h"
#include "tasks/village/task_status_activator.h"

namespace {

using Tasks::TaskDefinitionAsset;
using Vantu::TaskObject;
using Vantu::taskStatusType;

// Up the face of a standing picture.
Vec3 Upwards(float distance) { return Math::LookRotation(-Village::kTowardsCamera) * Axis::Up * distance; }

// The direction is normalised, so distance is in the map's own units however long kTowardsCamera
// is. It sets a piece in front of another that stands at the same place.
Vec3 Nearer(float distance) { return glm::normalize(Village::kTowardsCamera) * distance; }

void OnceDone(Node piece, const TaskDefinitionAsset& task, taskStatusType change) {
  const auto activator = piece->Add<Vantu::TaskStatusActivator>();
  activator->taskID = task.TaskName();
  activator->onActivate = taskStatusType::Nothing;
  activator->onCompletion = change;
}

// Dust to hide the change, and stars to celebrate it.
Node AddFlourish(Node parent, float width) {
  const Node flourish = parent->AddChild("Flourish");
  // Kept inactive until Transform's old look switches it on, so that the dust, the stars and the
  // sound start with the change and not when the map is built.
  flourish->SetActive(false);
  flourish->SetLocalPosition(Upwards(width * 0.35f) + Nearer(1));
  flourish->SetLocalRotation(Math::LookRotation(-Village::kTowardsCamera));
  Effects::Spray(flourish, "mote_cloud",
                 {.palette = {Palette::Snow, Palette::Parchment},
                  .colorOverLife = Effects::Opaque(),
                  .size = {width * 0.35f, width * 0.5f},
                  .sizeOverLife = Curve::Eased({{0, 1}, {0.3f, 1}, {1, 0}}),
                  .bursts = {{18}},
                  .lifetime = {0.5f, 0.9f},
                  .radius = {0, width * 0.3f},
                  .speed = {0.8f, 2.2f},
                  .drag = 2});
  // The stars come in two bursts, 16 after 0.1 seconds and 10 after 0.45, while the dust bursts at
  // once. The change is therefore covered before the celebration shows.
  Effects::Spray(flourish, "mote_star",
                 {.palette = {Palette::Candlelight, Palette::Gold, Palette::Snow},
                  .colorOverLife = Effects::Opaque(),
                  .size = {0.18f, 0.36f},
                  .sizeOverLife = Effects::PopAndShrink(),
                  .spin = {-180, 180},
                  .bursts = {{16, 0.1f}, {10, 0.45f}},
                  .lifetime = {0.9f, 1.5f},
                  .radius = width * 0.25f,
                  .speed = {1.2f, 3},
                  .drag = 2});
  Effects::Sound(flourish, "task_mended");
  return flourish;
}

// A cutscene swaps the two looks with a flourish; on a later visit they are found already swapped.
void Transform(Ref<Vantu::MapObject> before, Node after, Node flourish, const TaskDefinitionAsset& task) {
  // The flourish appears in this list only and gets no activator of its own. A task found already
  // done on a later visit thus shows its new look without dust or sound.
  before->enableOnScriptDestruction = {after, flourish};
  OnceDone(before->Object(), task, taskStatusType::Hide);
  OnceDone(after, task, taskStatusType::Show);
}

void AddPopup(const MapStage& stage, Ref<TaskObject> task) {
  const Node popups = stage.popups;
  const Node popup = Kit::Group(popups, "Popup_" + task->Object()->Name(), {.size = {104, 72}});
  // With the pivot at the bottom, the popup stands on the point it follows and grows upwards from
  // it, so its tail stays at the ruin's top.
  popup->SetPivot(Anchor::Bottom);
  const auto follower = popup->Add<Vantu::TaskPopup>();
  follower->task = task;

  const Node button = Kit::Group(popup, "Button");
  follower->bubble = button;
  Kit::Picture(button, "ShimmerImage", "shape_glow", {.size = {190, 160}}, Palette::Candlelight);
  Kit::Backing(button, "Bubble", "panel_small");
  Kit::Picture(button, "Tail", "task_popup_tail", {Anchor::Bottom, {0, 1}});
  Kit::Picture(button, "Page", "page", {.at = {-19, 5}, .size = {46, 46}});
  follower->price = Kit::Text(button, "Price", Style::Heading, {.at = {22, 4}, .size = {40, 50}});
  Kit::Pressable(button)->OnClick(follower, &Vantu::TaskPopup::OpenTaskBook);
  // The popup already holds the task, and this gives the task its popup. Both links are needed,
  // since the two live under different parents.
  task->popupUI = popup;
}

Ref<TaskObject> AddTask(const MapStage& stage, const TaskDefinitionAsset& definition) {
  const Village::Site& site = Village::Plan::Shipped().SiteOf(definition.TaskName());
  const Node place = stage.buildings->AddChild(definition.TaskName());
  place->SetPosition(Village::OnGround(site.place));
  const auto task = place->Add<TaskObject>();
  const Node looks = place->AddChild("Visuals");
  const auto addLook = [&](std::string name, std::string_view look) {
    return Village::AddMapObject(looks, std::move(name), Story::Drawing(definition, look), site.Scale());
  };

  task->Visuals = looks->Add<TaskObjectVisuals>();
  // The name must come from RuinName, because the usual cutscene of a repair looks for the ruin by
  // that name.
  const auto ruin = addLook(Story::RuinName(definition), "before");
  task->unbuiltTemplate = task->Visuals->Default = ruin->Object();
  if (Story::IsRepair(definition)) {
    Transform(ruin, addLook("Mended", "after")->Object(), AddFlourish(place, site.size), definition);
  } else {
    // Choices keeps the order A, B, C, so for a task with the id Mill index 1 holds the drawing
    // village_mill_b. All three stay hidden until one is chosen.
    for (const char* letter : {"A", "B", "C"}) {
      const Node choice = addLook(letter, Extensions::ToLower(letter))->Object();
      choice->SetActive(false);
      task->Visuals->Choices.push_back(choice);
    }
  }

  // A ruin is always there to be seen; only its popup comes and goes.
  task->onActivate = taskStatusType::EnableTask;
  task->onCompletion = taskStatusType::DisableTask;
  task->navigationOffset = {0, 0, -0.6f};
  // The height of the ruin's top edge, from the sprite's upper bound and the same site scale that
  // the look was drawn with. A site of twice the scale has its popup twice as high above the
  // ground.
  task->UIOffset.y = Sprite::Find(ruin->region).QuadMax().y * Vantu::MapObject::scale * site.Scale();
  AddPopup(stage, task);
  task->taskNotifications = stage.taskNotices;
  return task;
}

void AddStatue(Node parent, int number, const Story::Chapter& chapter, Vec2 place) {
  constexpr float kScale = 0.55f;
  constexpr float kPlinthHeight = 0.56f;
  constexpr float kKeeperHeight = 1.25f;

  Village::AddScenery(parent, {"village_plinth", place, kScale});
  const Node top = parent->AddChild(fmt::format("Keeper_Chapter{:02}", number));
  // The small step towards the camera keeps the sheet and the keeper in front of the plinth, which
  // stands at the same place.
  top->SetPosition(Village::OnGround(place) + Nearer(0.05f));

  // Cutscenes reveal the statue by this name, so it belongs to the sheet that gets removed and not
  // to the node that holds both looks.
  const auto sheet = Village::AddMapObject(top, Story::StatueName(number), "village_keeper_asleep", kScale);
  const Node keeper = Village::AddFigure(top, "Keeper", chapter.keeper, kKeeperHeight)->Object();
  keeper->SetLocalPosition(Upwards(kPlinthHeight));
  // The keeper wakes with the last task in the chapter's list, so the order of that list matters
  // and a chapter must have at least one task.
  Transform(sheet, keeper, AddFlourish(top, 2.4f), *chapter.tasks.back());
}

// Clear of the HUD: the rails down the sides, the pages and the gold along the top, and the task book and
// the battle button along the foot. The row of chests and the tabs join these when they are built.
void AddPopupLayout(const MapStage& stage) {
  const auto layout = stage.popups->Add<Vantu::TaskPopupLayout>();
  layout->keepClearOf = {stage.leftRail, stage.rightRail, stage.playerHud, stage.hotbar};
  // The gold meter is found by its tag and may be absent, in which case the layout does without
  // it. To be kept clear of, it has to exist before this runs.
  if (const Node gold = FindTagged(UIButtonFeedbackBugWatcher::kGoldMeterTag))
    layout->keepClearOf.push_back(gold);
}

}  // namespace

void BuildStory(const MapStage& stage) {
  const Story& story = Story::Shipped();
  stage.root->AddChild("TaskController")->Add<Vantu::TaskController>();
  stage.root->AddChild("MapFlow")->Add<Orvia::GameFlow::MapFlowController>()->introCutscene = story.intro;

  // Chapters and quarters are matched by position, so the village plan needs a quarter for each
  // chapter of the story; at() throws when there are too few.
  for (int index = 0; index < std::ssize(story.chapters); ++index) {
    const Village::Quarter& quarter = Village::Plan::Shipped().quarters.at(index);
    for (const Tasks::Task& definition : story.chapters[index].tasks) {
      const auto task = AddTask(stage, *definition);
      // The primary task is matched by name. If no task of the chapter bears that name, the
      // stage's chapter is not given one here.
      if (definition->TaskName() == quarter.primaryTask) stage.chapters.at(index)->_primaryTask = task;
    }
    AddStatue(stage.buildings, index + 1, story.chapters[index], quarter.statue);
  }
  // After the map's camera, which it follows.
  AddPopupLayout(stage);
}
