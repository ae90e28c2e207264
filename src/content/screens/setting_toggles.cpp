/*
 * Builds the round buttons that switch music, sound and haptics. Each is a kit button with a
 * component that holds its on and off sprites, and a controller that refers to that component.
 * Music and sound share one template, while haptics is wired separately from other classes.
 */
#include "content/screens/setting_toggles.h"

#include "platform/widgets/widgets.h"
#include "ui/buttons/setting_buttons.h"

namespace {

Ref<Image> IconOf(Ref<Button> button) { return button->Object()->Find("Icon")->Get<Image>(); }

// `Controller` needs a `_button` that accepts a `UIMuteButton` and a `Toggle` that a click can
// call.
template <class Controller>
Node AddMuteToggle(Node parent, std::string name, const Spot& spot, const std::string& glyph) {
  const Ref<Button> button = Kit::RoundButton(parent, std::move(name), Tone::Choice, spot, glyph);
  const Node object = button->Object();
  const auto mute = object->Add<UIMuteButton>();
  mute->_image = IconOf(button);
  mute->_unMuteSprite = Sprite::Find(glyph);
  // A glyph needs a partner with this suffix: "glyph_music" goes with "glyph_music_off".
  mute->_muteSprite = Sprite::Find(glyph + "_off");

  const auto controller = object->Add<Controller>();
  controller->_button = mute;
  button->OnClick(controller, &Controller::Toggle);
  return object;
}

}  // namespace

Node AddMusicToggle(Node parent, const Spot& spot) {
  return AddMuteToggle<UIMuteMusicController>(parent, "MusicToggle", spot, "glyph_music");
}

Node AddSoundToggle(Node parent, const Spot& spot) {
  return AddMuteToggle<UIMuteSfxController>(parent, "SoundToggle", spot, "glyph_sound");
}

// No click is bound here; the button is handed to `UIToggleButton` instead.
Node AddHapticsToggle(Node parent, const Spot& spot) {
  const auto button = Kit::RoundButton(parent, "HapticsToggle", Tone::Choice, spot, "glyph_haptics");
  button->face = IconOf(button);
  const auto toggle = button->Object()->Add<UIToggleButton>();
  toggle->_button = button;
  toggle->_onSprite = Sprite::Find("glyph_haptics");
  toggle->_offSprite = Sprite::Find("glyph_haptics_off");
  button->Object()->Add<ToggleHapticButton>()->_button = toggle;
  return button->Object();
}
