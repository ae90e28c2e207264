// Puts an address together. It escapes nothing, so give it only values that need no escaping.
#pragma once

#include <string>

#include <fmt/format.h>

class UrlBuilder {
 public:
  explicit UrlBuilder(std::string host) : host(std::move(host)) {}

  UrlBuilder& AddSubfolder(std::string_view folder) {
    folders += fmt::format("/{}", folder);
    return *this;
  }

  UrlBuilder& AddParameter(std::string_view parameter, std::string_view value) {
    parameters += fmt::format("{}{}={}", parameters.empty() ? '?' : '&', parameter, value);
    return *this;
  }

  std::string GetUrl() const { return host + folders + parameters; }
  std::string ToString() const { return GetUrl(); }

 private:
  std::string host;
  std::string folders;
  std::string parameters;
};
