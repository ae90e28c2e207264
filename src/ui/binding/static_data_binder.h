// Writes a binding source into a view.
#pragma once

#include <memory>

#include "core/observables/observable.h"
#include "core/services/injection.h"
#include "ui/binding/binding_source.h"
#include "ui/listening_component.h"

namespace Services::Language {
class ILanguageService;
}

namespace UI::DataBinding {

using ObservableBindingSource = Framework::Observable<std::shared_ptr<const IBindingSource>>;

namespace BindingContextInjector {

// Keys match in any letter case. A text with no key is a warning and stays as it is.
void Inject(const IBindingSource& source, IBindableTarget& script);
void InjectJson(std::string_view json, IBindableTarget& script);
std::vector<std::string> EnumerateInjectables(IBindableTarget& script);

}  // namespace BindingContextInjector

// Keeps a view's texts translated, through changes of language, of source and of view.
class StaticDataBinder : public ListeningComponent {
 public:
  std::shared_ptr<const IBindingSource> _source;
  Ref<IBindableTarget> _target;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { Inject(); }
  void OnUpdate() override;
  void Inject();

  std::shared_ptr<const IBindingSource> _currentSource;
  Ref<IBindableTarget> _currentTarget;
  Ref<::Services::Language::ILanguageService> _languageService;
  INJECTED_SERVICES(_languageService)
};

}  // namespace UI::DataBinding
