// Keeps the label on its object showing a term, through any change of language.
#pragma once

#include <string>

#include "platform/scene/component.h"

class LocalisedLabel final : public Component {
 public:
  explicit LocalisedLabel(std::string term);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string _term;
  // What it last wrote. Once the game has written something else there, the label is the game's.
  std::string _written;
};

// For a component that wants to know when a text somewhere below it has been translated.
class ILocalisationListener {
 public:
  virtual void OnModifyLocalization() = 0;

 protected:
  virtual ~ILocalisationListener() = default;
};

// Beside a LocalisedLabel, it tells every such listener above.
class LocalisationModifier final : public Component {
 public:
  void OnModifyLocalization(std::string_view translation) const;
};
