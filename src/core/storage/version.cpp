#include "core/storage/version.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "core/extensions/text.h"

namespace Modules::Versioning {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

[[noreturn]] void Refuse(std::string_view text) {
  throw std::invalid_argument(fmt::format("Malformed version \"{}\".", text));
}

// Where the separators of a version text stand.
struct Separators {
  size_t firstDot, secondDot, dash, plus;

  explicit Separators(std::string_view text) {
    firstDot = text.find('.');
    secondDot = firstDot == kNowhere ? kNowhere : text.find('.', firstDot + 1);
    if (secondDot == kNowhere) Refuse(text);
    // A sign straight after the dot belongs to the patch number.
    dash = text.find('-', secondDot + 2);
    plus = text.find('+', secondDot + 2);
  }
};

std::string_view Between(std::string_view text, size_t before, size_t after) {
  return text.substr(0, after).substr(before + 1);
}

int ParseNumber(std::string_view part, std::string_view wholeText) {
  const std::string trimmed = Extensions::Trim(part);
  const std::string digits = trimmed.starts_with("+-") ? trimmed : Extensions::TrimStart(trimmed, "+");
  const char* const end = digits.data() + digits.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end) Refuse(wholeText);
  return number;
}

std::string BuildSuffix(const SemanticVersion& version) {
  return version.build ? "+" + version.build->ToString() : "";
}

}  // namespace

Version Version::Parse(std::string_view text) {
  const Separators at(text);
  const size_t patchEnd = at.dash != kNowhere ? at.dash : at.plus;
  return {.major = ParseNumber(text.substr(0, at.firstDot), text),
          .minor = ParseNumber(Between(text, at.firstDot, at.secondDot), text),
          .patch = ParseNumber(Between(text, at.secondDot, patchEnd), text)};
}

std::string Version::ToString() const { return fmt::format("{}.{}.{}", major, minor, patch); }

int Version::GetHashCode() const {
  return static_cast<int>(int64_t{major} * 49 + int64_t{minor} * 7 + patch + 4459);
}

constinit const SemanticVersion SemanticVersion::Defaults::release{{1, 0, 0}};
constinit const SemanticVersion SemanticVersion::Defaults::prerelease{{0, 1, 0}};

std::shared_ptr<const SemanticVersion::Revision> SemanticVersion::Revision::Parse(std::string_view text) {
  return std::make_shared<Revision>(Revision{{std::string(text)}});
}

std::string SemanticVersion::Revision::ToString() const { return Extensions::Join(identifiers, "."); }

std::shared_ptr<const SemanticVersion::Build> SemanticVersion::Build::Parse(std::string_view text) {
  return std::make_shared<Build>(Build{std::string(text)});
}

SemanticVersion SemanticVersion::Parse(std::string_view text) {
  SemanticVersion parsed{Version::Parse(text)};
  const Separators at(text);
  if (at.dash != kNowhere) parsed.revision = Revision::Parse(Between(text, at.dash, at.plus));
  if (at.plus != kNowhere) parsed.build = Build::Parse(text.substr(at.plus + 1));
  return parsed;
}

std::string SemanticVersion::ToString() const {
  return version.ToString() + (revision ? "-" + revision->ToString() : "") + BuildSuffix(*this);
}

std::string SemanticVersion::ToStringWithoutRevision() const {
  return version.ToString() + BuildSuffix(*this);
}

bool SemanticVersion::Equals(const SemanticVersion& other) const {
  return version == other.version && revision == other.revision && build == other.build;
}

int SemanticVersion::GetHashCode() const {
  constexpr size_t kMultiplier = 397;
  size_t hash = version.GetHashCode();
  hash = hash * kMultiplier ^ std::hash<const void*>()(revision.get());
  hash = hash * kMultiplier ^ std::hash<const void*>()(build.get());
  return static_cast<int>(hash);
}

}  // namespace Modules::Versioning
