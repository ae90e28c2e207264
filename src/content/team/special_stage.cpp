/*
 * Builds the objects through which a special power is shown and hands them to the screen component
 * that drives them. BuildSpecialStage creates the UIPowerSelectionScreen first, and the helpers
 * then fill in its fields: a backdrop with a stage and a wipe texture for each suit, an arched
 * title, and a flash. The backdrop uses the shader registered here, which turns the picture, keeps
 * its mask still and reveals one through the other. Nothing is played from here; the pieces wait
 * for the screen to use them.
 */
#include "content/team/special_stage.h"

#include "content/effects/flipbooks.h"
#include "content/effects/pieces.h"
#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"
#include "platform/render/shaders.h"
#include "team/specials/action_controller.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/animation/curved_text.h"

namespace {

// The sunburst turns about a point behind the creature's chest. Both pictures are placed by the line of
// sight, so they keep their size whatever the backdrop's depth.
const ShaderRegistration kStageShader("SpecialStage", {.declarations = R"(
  uniform sampler2D _MainTex, _MaskTex;
  uniform float _AlphaCutOff, _ReverseAlpha;
  uniform vec4 _Vantu_Time_Slow;
)",
                                                       .vertex = R"(
  vec3 sight = position - cameraPosition;
  vec2 place = vec2(dot(sight, cameraRight), dot(sight, cameraUp)) / dot(sight, cameraForward) * 1.6 - vec2(0.0, 0.06);
  float turn = _Vantu_Time_Slow.x * 12.566;
  uv = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * place + 0.5;
  uv2 = place + 0.5;
)",
                                                       .fragment = R"(
  float shown = clamp((texture(_MaskTex, uv2).r + 1.05 - _AlphaCutOff) * 20.0, 0.0, 1.0);
  return texture(_MainTex, uv) * mix(shown, 1.0 - shown, _ReverseAlpha);
)"});

// The backdrop node is left inactive, with its material's picture, mask and cut-off not yet set.
// The screen is given the textures below to choose from by suit.
void AddBackdrop(Node root, Vantu::UIPowerSelectionScreen& screen) {
  // It begins far back, where it looks smaller.
  constexpr Vec2 kOverhang{-90, -90};
  screen.animeBlur = root->AddChild("Backdrop");
  screen.animeBlur->Stretch(kOverhang, kOverhang);
  const Ref<Image> picture = screen.animeBlur->Add<Image>();
  // The shader shows a point while the mask's red plus 1.05 exceeds _AlphaCutOff. At a cut-off of
  // 1 the whole picture is solid, and at 2.05 it is gone, the brightest parts of the mask going
  // last. With _ReverseAlpha at 1 this is turned round.
  picture->material = Material("SpecialStage");
  picture->touchable = false;
  Effects::Sound(screen.animeBlur, "special_reveal");
  screen.animeBlur->SetActive(false);

  // The suit completes the sprite's name, as in "special_stage_hearts", so a new set of pictures
  // has to keep to that pattern.
  const auto stage = [](const std::string& suit) { return Sprite::Find("special_stage_" + suit).texture; };
  const auto wipe = [](const std::string& suit) { return Sprite::Find("special_wipe_" + suit).texture; };
  screen.diamondsBG = stage("diamonds");
  screen.clubsBG = stage("clubs");
  screen.heartsBG = stage("hearts");
  screen.spadesBG = stage("spades");
  screen.diamondsMask = wipe("diamonds");
  screen.clubsMask = wipe("clubs");
  screen.heartsMask = wipe("hearts");
  screen.spadesMask = wipe("spades");
}

void AddTitle(Node root, Vantu::UIPowerSelectionScreen& screen) {
  screen.specialText = Kit::Text(root, "SpecialText", Style::Banner, {{0.5f, 0.84f}, {}, {490, 100}});
  const Ref<CurvedText> curve = screen.specialText->Object()->Add<CurvedText>();
  // Flat at both ends and highest in the middle, so the title bends into an arch.
  curve->VertexCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  curve->CurveScale = 26;
  curve->animationDelay = 0;
  curve->SpeedMultiplier = 3.5f;
}

// Where the leaping avatar comes to rest.
void AddFlash(const BattleStage& stage, Vantu::UIPowerSelectionScreen& screen) {
  const Node flash = Kit::Group(stage.avatars, "SpecialFlash", {.size = {440, 440}});
  // Hidden at its end and not deleted, because the screen keeps this reference and may want the
  // flash again. It hangs from the avatars and not from the screen's own node, so switching that
  // node off doesn't hide it.
  screen.specialFlashFX = Effects::Flip(flash, "fx_burst", 0.5f, Effects::Ending::Hide);
  screen.specialFlashFX->autoPlay = false;
  flash->Get<Image>()->color = Palette::Candlelight;
}

}  // namespace

void BuildSpecialStage(const BattleStage& stage) {
  stage.root->AddChild("ActionController")->Add<Vantu::ActionController>();

  const Node root = Kit::Group(stage.cardCanvas, "PowerSelectionScreen");
  // Puts the whole presentation behind whatever else the card canvas holds.
  root->SetAsFirstSibling();
  const auto screen = root->Add<Vantu::UIPowerSelectionScreen>();
  AddBackdrop(root, *screen);
  AddTitle(root, *screen);
  AddFlash(stage, *screen);
  screen->hitBox = Kit::Group(root, "HitBox");
  screen->hitBox->Add<HitBox>();
}
