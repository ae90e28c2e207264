// The screens that mark the end of a chapter or of a level.
#pragma once

#include "game/localisation/localised_label.h"
#include "ui/panels/ui_panel.h"

class Label;

namespace Vantu {

class UILevelUpScreen : public Component {
 public:
  static inline Ref<UILevelUpScreen> instance;

  void onPlayerSkip() { Destroy(Object()); }
  Routine fadeout();

  Ref<Label> chapterTitleText;

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
};

class UIPanel_LevelComplete : public UIPanel, public ILocalisationListener {
 public:
  void OnModifyLocalization() override;

 private:
  void onFirstShow() override;
};

}  // namespace Vantu
