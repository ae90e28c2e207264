/*
 * Assembles the lessons of the first battles on one canvas. BuildTutorials makes the canvas, the
 * manager and a screen-sized button that advances the lesson, and puts them in a Classroom.
 * Classroom::AddScript then creates one inactive script object per battle, with its tips, and
 * numbers them in the order of the calls, so the rabbit's lesson must be added first. A component
 * on the canvas fades the lessons while the pause menu is open. Two console commands for
 * developers are registered separately.
 */
#include "content/tutorials/tutorials.h"

#include "battle/enemy/objective_enemy.h"
#include "content/battle/enemy_figures.h"
#include "content/kit/screens.h"
#include "content/scenes/battle_stage.h"
#include "content/tutorials/tips.h"
#include "content/woods/scenery.h"
#include "platform/device/content_folder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/widgets/system/console_commands.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/player_hud.h"
#include "tasks/tutorials/developer_scripts.h"
#include "tasks/tutorials/lessons.h"
#include "tasks/tutorials/script_tutorial_rabbit.h"
#include "tasks/tutorials/tutorial_manager.h"

using namespace Vantu;

namespace {

// Stands for waitsForTouch in the lists of tips, where a bare true would say nothing.
constexpr bool kTouch = true;

// What the scripts of one scene share.
struct Classroom {
  // The script of the next battle index.
  template <class Script>
  Ref<Script> AddScript(const std::vector<TipPlan>& tips) {
    // The running count is the only link between a script and its battle. Adding a lesson between
    // two others moves all the later ones on by one battle.
    const Node object = manager->Object()->AddChild(TutorialManager::ScriptName(scripts++));
    // Switched off before the script is added, so that the script doesn't start while the level is
    // still being built.
    object->SetActive(false);
    // The tips hang from the screen and not from the script, so the script's object can stand in
    // the world while its words stay in the safe area. The script reaches them through this
    // parent.
    const Node tipParent = Kit::Group(screen, object->Name() + "_Tips");
    for (const TipPlan& tip : tips) AddTip(tipParent, tip);

    const auto script = object->Add<Script>();
    script->tutorialTipParents = {tipParent};
    // All scripts share this one button. It is made once, before the first script is added, and
    // would be empty here otherwise.
    script->tutorialPhaseButton = continueControl;
    script->dialoguePopAudio = AudioClip::Load("tip_pop");
    return script;
  }

  Ref<TutorialManager> manager;
  Node screen;
  Node continueControl;
  int scripts = 0;
};

// The pause menu unrolls down the right of the screen, over a lesson's strip: the lesson fades as the menu
// opens, takes no touch while it is open, and is back as it was once the menu has closed.
class GivesWayToThePauseMenu : public Component {
 public:
  explicit GivesWayToThePauseMenu(Ref<CanvasGroup> lesson) : _lesson(lesson) {}

 private:
  void OnLateUpdate() override {
    const Ref<PlayerHUD> hud = PlayerHUD::instance;
    // The fraction of the menu that has unrolled, or 0 without a HUD, so that a lesson is never
    // hidden for want of one. At a quarter open the lesson's alpha is 0.75.
    const float open = hud ? hud->bubbleHeight() / PlayerHUD::kOpenBubbleHeight : 0;
    _lesson->alpha = 1 - open;
    // Touches stop with the menu's first movement and return only when it has closed completely.
    // Both values are written every frame, so another script's changes to this group's alpha or
    // touches don't last.
    _lesson->takesTouches = open == 0;
  }

  Ref<CanvasGroup> _lesson;
};

// Unseen, and as large as any screen.
Ref<Button> AddTouchSheet(Node parent, std::string name, Ref<TutorialManager> manager) {
  const auto button = Kit::Group(parent, std::move(name), {.size = {2000, 3000}})->Add<Button>();
  // It is no visible button, so a touch on it shouldn't click like one.
  button->sound.clear();
  button->OnClick(manager, &TutorialManager::advanceTutorial);
  return button;
}

void MakeRabbit(Node object, const BattleStage& stage) {
  // Without the marker the rabbit simply stays where its object was created.
  if (const Node start = stage.root->FindDescendant("Marker_RabbitStart"))
    object->SetPosition(start->Position());
  // The figure must be added before the next line, which turns round the Skeleton that it brings.
  AddEnemyFigure(object, "whiterabbit_1", 0.8f)->killableCreature = false;
  object->Get<Skeleton>()->flipX = true;

  const auto shadow = object->AddChild("Shadow")->Add<MeshRenderer>();
  shadow->order = DrawOrder::kShadows;
  AddPatch(shadow->mesh, {}, {0.55f, 0.4f}, Palette::Ink.WithAlpha(0.3f));
}

void AddRabbitTutorial(Classroom& room, const BattleStage& stage) {
  // Each name becomes both the tip's node and its text's term, so it has to match what the script
  // and the texts use.
  const auto script = room.AddScript<Script_Tutorial_Rabbit>({
      {"OrviaTutorialTip", kTouch},
      {"BeetleTutorialTip", kTouch},
      {"MeldRunTip", kTouch, {}, {"diamonds_3", "diamonds_4", "diamonds_5"}},
      {"SelectFirstRunTip"},
      {"AddDiamondsTip"},
      {"SelectSecondRunTip"},
      {"RabbitJoinedTip", kTouch, {"whiterabbit"}},
      {"RabbitClubsTip"},
      {"LargeRunTip"},
  });
  // The script's own object becomes the rabbit, so it appears when the lesson is switched on and
  // not before.
  MakeRabbit(script->Object(), stage);
  script->exclamationAudio = AudioClip::Load("rabbit_startled");
  script->startButtonAudio = AudioClip::Load("letter_open");
  // If the file can't be read the script gets an empty text, and the level is still built.
  script->cameraLookAsset = ContentFolder::Read("data/woods/waking_look.txt").value_or("");
  // Leaving this battle would reach the map without the page that its first task costs.
  script->hideTheseAtStart = {stage.hud->FindDescendant("PauseBubble")};

  script->orviaTutorialCircle = AddHighlight(stage.tableFront, "OrviaTutorialCircle");
  script->orviaTutorialCircle->SetAnchoredPosition({-183, 10});

  // A sibling of the touch sheet and added after it, so that the letter lies above it and gets the
  // touches first.
  script->letterHousing = Kit::Group(room.continueControl->Parent(), "LetterHousing");
  script->letterHousing->SetActive(false);
  script->authorLetter = AddLetter(script->letterHousing);
  // A child of the letter, so it takes touches just while the letter is shown. Being added last,
  // it covers all the envelope's parts.
  AddTouchSheet(script->authorLetter, "ReadLetter", room.manager)
      ->OnClick(script, &Script_Tutorial_Rabbit::readAuthorLetter);
}

// Battles 1 to 4 in this order, following the rabbit's battle 0.
void AddLaterTutorials(Classroom& room) {
  room.AddScript<Script_Tutorial_Sets>({
      {"AuthorCardsTip", kTouch, {"beetle", "bat"}},
      {"MeldSetTip", kTouch, {}, {"diamonds_3", "clubs_3", "hearts_3"}},
      {"SelectFirstSetTip"},
      {"SelectAnyTip"},
      {"SelectBigSetTip"},
      {"SelectFlashingTip"},
      {"SelectHeartsRunTip", kTouch},
  });
  room.AddScript<Script_Tutorial_Basics>({
      {"NoAttackTip", kTouch},
      {"ThrowAwayTwoCardsTip"},
      {"HopeForBetterCardsTip", kTouch},
      {"SelectSixClubsTip"},
      {"SelectLargeRun", kTouch},
  });
  room.AddScript<Script_Tutorial_Redeal>({{"RedealTip"}, {"RedealWorksTip"}});
  room.AddScript<Script_Tutorial_PocketWatch>(
      {{"PocketWatchTip", kTouch, {"tip_pocket_watch"}}, {"PocketWatchChargeTip"}});
}

const ContentRegistration kDeveloperScripts([] {
  ConsoleCommands::Add("advert", "Deals the next hand of this battle for filming",
                       [] { SceneObject::Create("Script_Adverts")->Add<Script_Tutorial_Adverts>(); });
  ConsoleCommands::Add("testbattles", "From the map, opens every battle from this one on", [](int first) {
    SceneObject::Create("Script_AutoTestBattles")->Add<Script_AutoTestBattles>()->battleIndexStart = first;
  });
});

}  // namespace

void BuildTutorials(const BattleStage& stage) {
  const Node canvas = Kit::ScreenCanvas(stage.root, "TutorialCanvas", stage.camera2D, Sorting::Lessons);
  // The group is on the canvas itself, so tips, touch sheet and letter all fade together. The
  // rabbit's highlight circle is on the table and isn't affected.
  canvas->Add<GivesWayToThePauseMenu>(canvas->Add<CanvasGroup>());
  Classroom room{.manager = stage.root->AddChild("TutorialManager")->Add<TutorialManager>(),
                 .screen = Kit::SafeArea(canvas)};
  // Must exist before the scripts are added, since AddScript copies it into each. It is the
  // canvas's child and not the safe area's, so that touches near the screen's edges count too.
  room.continueControl = AddTouchSheet(canvas, "TutorialContinue", room.manager)->Object();
  room.continueControl->SetActive(false);

  AddRabbitTutorial(room, stage);
  AddLaterTutorials(room);
}
