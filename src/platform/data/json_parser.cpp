/*
 * Parses JSON text by letting nlohmann's SAX parser call a builder for each token, so no second
 * tree is made. Scalars and containers both go through Store, which puts them into the innermost
 * open container or, when none is open, makes them the root. A handler that returns false stops
 * the parse, and the builder's error then holds the reason.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/data/json.h"

namespace {

// Receives the tokens of a document and grows the tree in place.
class TreeBuilder {
 public:
  Json root;
  std::string error;

  bool null() { return Place(nullptr); }
  bool boolean(bool value) { return Place(value); }
  bool number_integer(std::int64_t value) { return Place(value); }
  bool number_unsigned(std::uint64_t value) {
    // Integers above 2^63 - 1 do not fit the signed form and become doubles, losing their last
    // digits.
    return std::in_range<std::int64_t>(value) ? Place(value) : Place(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Place(value); }
  bool string(std::string& text) { return Place(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Json::Object{}); }
  bool start_array(std::size_t) { return Open(Json::Array{}); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    _name = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const std::exception& failure) {
    // The message opens with the parser's own code in brackets, which helps nobody.
    error = failure.what();
    error.erase(0, error.find(' ') + 1);
    return false;
  }

 private:
  Json& Store(Json value) {
    if (_open.empty()) return root = std::move(value);
    Json& parent = *_open.back();
    // The key of a member arrives before its value, so the name moved from here is set again
    // before the next one.
    return parent.IsArray() ? parent.Add(std::move(value)) : parent.Set(std::move(_name), std::move(value));
  }

  bool Place(Json value) {
    Store(std::move(value));
    return true;
  }

  bool Open(Json container) {
    // Checked before the push: 64 nested containers are accepted and the 65th is refused.
    if (_open.size() == Json::kMaxDepth) {
      error = "the document is nested too deeply";
      return false;
    }
    // The pointer must be to the stored container, not to the argument, as later tokens are added
    // through it.
    _open.push_back(&Store(std::move(container)));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<Json*> _open;  // Only the innermost grows, so the others stay where they are.
  std::string _name;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  TreeBuilder builder;
  // On failure the partly built root is discarded with the builder.
  if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.root);
  if (error) *error = std::move(builder.error);
  return std::nullopt;
}
