/*
 * Turns pairs of key and localisation term into text for binding targets. The pairs are read from
 * two parallel JSON lists, or added for ids that a target exposes. Injecting translates them into
 * a temporary source, so the stored terms stay as they are.
 */
#include "ui/binding/binding_source.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "game/localisation/script_localization.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "ui/binding/static_data_binder.h"

namespace UI::DataBinding {

BindingSource BindingSource::Localise(const IBindingSource& source) {
  BindingSource localised;
  for (const auto& [key, term] : source.TextElements()) {
    localised.textElements.push_back({key, ScriptLocalization::Get(term)});
  }
  return localised;
}

bool BindableTextData::TryParseJson(std::string_view json, BindableTextData& data) {
  // Cleared first, so a failure leaves the data empty and not with its old elements.
  data = {};
  // Preset for JSON that parses but has too few terms.
  std::string error = "fewer terms than ids";
  const auto parsed = Json::Parse(json, &error);
  // Surplus terms are accepted and ignored: 2 ids with 3 terms give 2 elements.
  if (!parsed || (*parsed)["terms"].Size() < (*parsed)["ids"].Size()) {
    Log::Error("Unreadable text bindings: {}", error);
    return false;
  }
  const Json& ids = (*parsed)["ids"];
  const Json& terms = (*parsed)["terms"];
  for (std::size_t i = 0; i < ids.Size(); ++i)
    data._elements.push_back({ids[i].AsString(), terms[i].AsString()});
  return true;
}

void Data::BindableContextDataAsset::Inject(IBindableTarget& target) const {
  BindingContextInjector::Inject(Localise(*this), target);
}

void Data::BindableContextDataAsset::Sync(IBindableTarget& script) {
  for (const std::string& id : BindingContextInjector::EnumerateInjectables(script)) {
    const auto isFor = [&](const TextElement& element) {
      return Extensions::EqualsIgnoringCase(element.key, id);
    };
    // Adds an id with an empty term and removes nothing. The test sees the elements just added, so
    // ids that differ only in letter case go in once.
    if (std::ranges::none_of(textElements, isFor)) textElements.push_back({.key = id});
  }
}

}  // namespace UI::DataBinding
