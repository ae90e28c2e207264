/*
 * Matches the texts a view offers with the keyed elements of a source, and writes each match
 * through the text's own callback. The injector's Inject writes values as they stand, so
 * InjectJson and StaticDataBinder put the source through Localise first. The binder repeats this
 * at the start, on a change of language and when its source or target is replaced.
 */
#include "ui/binding/static_data_binder.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/localisation/language_service.h"
#include "platform/base/type_name.h"

namespace UI::DataBinding {
namespace {

const Framework::ChannelLogger logger("UIBinding");

// The member name stands in for an empty id, so matching, warnings and EnumerateInjectables agree
// on one key.
std::string_view IdOf(const BindableText& text) { return text.id.empty() ? text.member : text.id; }

}  // namespace

void BindingContextInjector::Inject(const IBindingSource& source, IBindableTarget& script) {
  if (!Framework::IsAppRunning()) return;
  const auto& elements = source.TextElements();
  for (const BindableText& text : script.BindableTexts()) {
    // Where a source repeats a key, the first one wins.
    const auto element = std::ranges::find_if(elements, [&](const TextElement& each) {
      return Extensions::EqualsIgnoringCase(each.key, IdOf(text));
    });
    if (element != elements.end()) {
      text.write(element->value);
    } else {
      logger.Warn(R"(Missing binding "{}" in property "{}" of script "{}")", IdOf(text), text.member,
                  ShortTypeName(typeid(script)));
    }
  }
}

// JSON that fails to parse leaves the source empty, so in a running app each text gets a warning
// and keeps what it had.
void BindingContextInjector::InjectJson(std::string_view json, IBindableTarget& script) {
  BindingSource source;
  if (BindableTextData data; BindableTextData::TryParseJson(json, data)) {
    for (const auto& [id, term] : data.Elements()) source.textElements.push_back({id, term});
  }
  Inject(BindingSource::Localise(source), script);
}

std::vector<std::string> BindingContextInjector::EnumerateInjectables(IBindableTarget& script) {
  std::vector<std::string> ids;
  for (const BindableText& text : script.BindableTexts()) ids.emplace_back(IdOf(text));
  return ids;
}

void StaticDataBinder::OnWake() {
  // Comes first in the component's life, since OnEnable reads _languageService.
  Framework::InjectServices(this);
  _currentSource = _source;
  _currentTarget = _target;
}

void StaticDataBinder::OnEnable() {
  if (_languageService) Follow(_languageService->ActiveLanguage(), [this](const auto&) { Inject(); });
}

void StaticDataBinder::OnUpdate() {
  // Compares which objects these are, not what they hold, so an edit inside the same source goes
  // unnoticed.
  if (_source == _currentSource && _target == _currentTarget) return;
  _currentSource = _source;
  _currentTarget = _target;
  Inject();
}

void StaticDataBinder::Inject() {
  if (_source && _target) BindingContextInjector::Inject(BindingSource::Localise(*_source), *_target);
}

}  // namespace UI::DataBinding
