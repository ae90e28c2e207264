// ClipPlayer: named animations of ordinary objects, which content defines and the game plays by name.
//
//   player->Define("Glare", {.seconds = 0.5f, .show = [glint](float t) { glint->SetAlpha(1 - t); }});
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

class ClipPlayer : public Component {
 public:
  struct Clip {
    float seconds = 1;
    // Sets the scene for a moment from 0 to 1. A clip that ends is shown at exactly 1.
    Delegate<void(float)> show;
    // The clip that follows, which may be this one. With none, the last moment stays.
    std::string next;
  };

  void Define(std::string name, Clip clip);
  bool Has(std::string_view name) const { return _clips.contains(name); }

  // From its beginning, which is shown at once. An unknown name is logged and changes nothing.
  void Play(std::string_view name);
  // Leaves things as they are.
  void Stop() { _playing.clear(); }
  // Empty when nothing is.
  const std::string& Playing() const { return _playing; }

  // Played whenever the player is enabled with nothing playing. Disabling it stops it.
  std::string firstClip;
  bool usesRealTime = false;

 protected:
  void OnEnable() override;
  void OnStart() override { PlayFirstClip(); }
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  void PlayFirstClip();

  std::map<std::string, Clip, std::less<>> _clips;
  std::string _playing;
  float _elapsed = 0;
};
