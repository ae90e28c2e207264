// A text that follows a term. What is no term is shown as it is.
#pragma once

#include "core/observables/properties.h"

class LocalisedTextProperty : public Framework::StringProperty {
 public:
  explicit LocalisedTextProperty(std::string term = {});

  const std::string& Term() const { return _term; }
  void SetTerm(std::string term) { _term = std::move(term); }

 private:
  Framework::StringProperty _term;
};
