// Shows which build this is.
#pragma once

#include "game/device/build_version.h"
#include "platform/widgets/graphics/label.h"

// Writes a version into a label, which has to be assigned before Show is called.
class UIVersionPanel final : public Component {
 public:
  void Show(const Modules::Versioning::SemanticVersion& version) {
    _versionLabel->text = "version: " + version.ToStringWithoutRevision();
    // The revision is optional; when present it takes a second line of its own.
    if (version.revision) _versionLabel->text += "\n" + version.revision->ToString();
  }

  Ref<Label> _versionLabel;
};

class UIVersionPanelController final : public Component {
 public:
  Ref<UIVersionPanel> _ui;

 private:
  void OnStart() override { _ui->Show(BuildVersion::current()); }
};
