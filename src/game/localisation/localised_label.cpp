/*
 * Rewrites a label when the active language changes, as long as it still shows the text last
 * written here. After a rewrite, a LocalisationModifier on the same object passes the news up to
 * the listeners.
 */
#include "game/localisation/localised_label.h"

#include "game/localisation/language_service.h"
#include "game/localisation/script_localization.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/label.h"

namespace {

using Services::Language::ILanguageService;

// Empty before start-up and after it has ended.
Ref<ILanguageService> Languages() {
  return Framework::Service::Has<ILanguageService>() ? Framework::Service::Get<ILanguageService>() : nullptr;
}

}  // namespace

// Only records the text: the label must already show it, or Refresh will leave it alone. _term is
// declared before _written, and so is ready for Get.
LocalisedLabel::LocalisedLabel(std::string term)
    : _term(std::move(term)), _written(ScriptLocalization::Get(_term)) {}

void LocalisedLabel::OnEnable() {
  if (const auto languages = Languages())
    languages->ActiveLanguage().Subscribe(this, &LocalisedLabel::Refresh);
  // Catches up with a change of language made while it was disabled.
  Refresh();
}

void LocalisedLabel::OnDisable() {
  if (const auto languages = Languages())
    languages->ActiveLanguage().Unsubscribe(this, &LocalisedLabel::Refresh);
}

void LocalisedLabel::Refresh() {
  const auto label = Object()->Get<Label>();
  if (label->text != _written) return;
  label->text = _written = ScriptLocalization::Get(_term);
  if (const auto modifier = Object()->Get<LocalisationModifier>()) modifier->OnModifyLocalization(_written);
}

void LocalisationModifier::OnModifyLocalization(std::string_view translation) const {
  if (translation.empty()) return;
  // Starts at the parent, so a listener on the label's own object is not told.
  for (Node above = Object()->Parent(); above; above = above->Parent()) {
    for (const auto listener : above->GetAll<ILocalisationListener>()) listener->OnModifyLocalization();
  }
}
