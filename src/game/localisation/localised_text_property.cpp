/*
 * Binds the text to the term property, so SetTerm is enough to have it worked out again.
 */
#include "game/localisation/localised_text_property.h"

#include "platform/device/translations.h"

LocalisedTextProperty::LocalisedTextProperty(std::string term) : _term(std::move(term)) {
  DataSource().Bind(_term, [](const std::string& text) { return Translations::Find(text).value_or(text); });
}
