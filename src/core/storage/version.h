// Version numbers: the plain triple that a save records, and the longer form of the build manifest.
#pragma once

#include <compare>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace Modules::Versioning {

struct Version {
  int major = 1;
  int minor = 0;
  int patch = 0;

  // Ignores a revision and a build part. Throws std::invalid_argument for anything but three numbers.
  static Version Parse(std::string_view text);

  std::string ToString() const;
  int GetHashCode() const;
  auto operator<=>(const Version&) const = default;
};
BOOST_DESCRIBE_STRUCT(Version, (), (major, minor, patch))

// "1.4.0-rc.2+1234". Only the three numbers take part in comparisons.
struct SemanticVersion {
  struct Revision {
    std::vector<std::string> identifiers;

    // The whole text is one identifier.
    static std::shared_ptr<const Revision> Parse(std::string_view text);
    std::string ToString() const;
  };

  struct Build {
    std::string identifier;

    static std::shared_ptr<const Build> Parse(std::string_view text);
    std::string ToString() const { return identifier; }
    auto operator<=>(const Build&) const = default;
  };

  struct Defaults {
    static const SemanticVersion release;
    static const SemanticVersion prerelease;
  };

  Version version;
  std::shared_ptr<const Revision> revision;
  std::shared_ptr<const Build> build;

  // Throws std::invalid_argument for malformed text, which includes a "-" in the build part.
  static SemanticVersion Parse(std::string_view text);

  int Major() const { return version.major; }
  int Minor() const { return version.minor; }
  int Patch() const { return version.patch; }

  std::string ToString() const;
  std::string ToStringWithoutRevision() const;
  std::string ToShortVersionString() const { return version.ToString(); }

  // Stricter than ==: both must also share the very same revision and build, as copies do.
  bool Equals(const SemanticVersion& other) const;
  int GetHashCode() const;

  bool operator==(const SemanticVersion& other) const { return version == other.version; }
  std::weak_ordering operator<=>(const SemanticVersion& other) const { return version <=> other.version; }
};

}  // namespace Modules::Versioning
