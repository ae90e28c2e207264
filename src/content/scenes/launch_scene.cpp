// The start screen. Components wake in the order of this list.

#include "content/kit/kit.h"
#include "content/launch/login_view.h"
#include "content/launch/privacy_dialog.h"
#include "content/launch/theatre.h"
#include "content/startup/scene_basics.h"
#include "game/scenes/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "startup/app_launch.h"
#include "ui/canvas/canvas_scaling.h"

namespace {

// It must hide the scene that loads behind it.
constexpr int kAboveTheNextScene = 890;

Ref<Camera> AddCamera(Node root) {
  const Node object = root->AddChild("Main Camera");
  object->SetTag(Camera::kMainTag);
  const auto camera = object->Add<Camera>();
  camera->orthographic = true;
  camera->background = Palette::Ink;
  return camera;
}

// The trailing arguments go straight to the Canvas constructor. This lets one helper make both the
// canvases drawn by a camera and the overlay canvas, which is given a space instead.
template <class... Arguments>
Node AddCanvas(Node root, std::string name, Arguments... arguments) {
  const Node object = root->AddChild(std::move(name));
  object->SetLayer(Layer::Interface);
  object->Add<Canvas>(arguments...);
  object->Add<Vantu::CanvasModifier>();
  return object;
}

// Nothing here starts the music: the source plays by itself when it is enabled, and loops from
// then on.
void AddMusic(Node root) {
  const auto source = root->AddChild("Music")->Add<AudioSource>();
  source->clip = AudioClip::Load("music_map");
  source->group = AudioGroup::Music;
  source->loop = true;
  source->playOnEnable = true;
}

// The same picture again, since this outlasts the scene, with a bar where the buttons were.
void AddLoadingView(Node root) {
  // An overlay canvas is given no camera, so it does not depend on this scene's camera, which the
  // other two canvases use.
  const Node canvas = AddCanvas(root, "AppLaunch", CanvasSpace::Overlay, kAboveTheNextScene);
  canvas->Get<Canvas>()->hidesFingers = true;
  const Node view = Kit::Group(canvas, "Loading");
  view->Add<HitBox>();
  AddTheatre(view);
  Kit::Caption(view, "Caption", Style::Pale, {Anchor::Bottom, {0, 104}, {400, 40}}, "LAUNCH_LOADING");

  // AppLaunch sits on the canvas but is handed the view inside it, with that view's CanvasGroup
  // and bar fill. A change to the view's structure must keep all three references filled.
  const auto launch = canvas->Add<Vantu::AppLaunch>();
  launch->loadingRect = view;
  launch->loadingCanvasGroup = view->Add<CanvasGroup>();
  launch->loadingBarFill = Kit::Bar(view, "Bar", {Anchor::Bottom, {0, 60}, {380, 32}}, Palette::Gold);
}

// The camera comes before the two canvases that are given it. The privacy dialog has sorting order
// 1 against the start screen's 0, so it covers the login view, and the loading view at 890 covers
// both.
void BuildLaunchScene(Node root) {
  AddSceneBasics(root, GameStages::Menu);
  const Ref<Camera> camera = AddCamera(root);
  AddMusic(root);

  const Node screen = AddCanvas(root, "StartScreen", camera, 0);
  AddTheatre(screen);
  AddLoginView(screen);
  AddPrivacyDialog(AddCanvas(root, "PrivacyDialog", camera, 1));
  AddLoadingView(root);
}

// Only the builder is handed over here; the scene's objects are made when it is called.
const ContentRegistration kLaunchScene([] { Scenes::Register(SceneNames::kLaunch, BuildLaunchScene); });

}  // namespace
