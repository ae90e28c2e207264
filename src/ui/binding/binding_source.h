// Texts that are authored as data: a source pairs keys with terms, and a view lists the texts it takes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace UI::DataBinding {

struct BindableText {
  std::string_view id;
  std::string_view member;  // Its name in the view, for warnings.
  std::function<void(std::string)> write;
};

class IBindableTarget {
 public:
  virtual ~IBindableTarget() = default;
  virtual std::vector<BindableText> BindableTexts() = 0;
};

struct TextElement {
  std::string key;
  std::string value;  // A term, until the source is localised.
};

class IBindingSource {
 public:
  virtual ~IBindingSource() = default;
  virtual const std::vector<TextElement>& TextElements() const = 0;
};

class BindingSource : public IBindingSource {
 public:
  explicit BindingSource(std::vector<TextElement> elements = {}) : textElements(std::move(elements)) {}

  static BindingSource Localise(const IBindingSource& source);
  const std::vector<TextElement>& TextElements() const override { return textElements; }

  std::vector<TextElement> textElements;
};

// The same pairs, read from {"ids": [...], "terms": [...]}.
class BindableTextData {
 public:
  struct Element {
    std::string id;
    std::string term;
  };

  // False for what is not JSON, or has fewer terms than ids.
  static bool TryParseJson(std::string_view json, BindableTextData& data);
  const std::vector<Element>& Elements() const { return _elements; }

 private:
  std::vector<Element> _elements;
};

namespace Data {

class BindableContextDataAsset : public BindingSource {
 public:
  using BindingSource::BindingSource;

  const BindingSource& Export() const { return *this; }
  // Translated.
  void Inject(IBindableTarget& target) const;
  // For authors: adds an empty element for each text of that view that has none.
  void Sync(IBindableTarget& script);
};

}  // namespace Data

}  // namespace UI::DataBinding
