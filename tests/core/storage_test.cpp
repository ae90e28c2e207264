/*
 * Checks what is kept between runs: preferences, tokens, feature switches, versions, the build
 * manifest, files and JSON. Typical tests write through one interface and read back through
 * another, or straight from the preferences or file beneath, so the stored form is checked too.
 * File tests work in a scratch folder, and a fault rule makes chosen file operations fail on
 * demand.
 */
#include <gmock/gmock.h>

#include "core/storage/build_manifest.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "core/storage/features.h"
#include "core/storage/file_io.h"
#include "core/storage/json_utility_safe.h"
#include "core/storage/protected_key_value_data_store.h"
#include "platform/device/content_folder.h"
#include "platform/device/preferences.h"
#include "platform/device/scratch_folder.h"
#include "platform/scene/resources.h"
#include "support/log_capture.h"

namespace {

using namespace Modules::Versioning;
using namespace Orvia::FileIO;
namespace Features = Framework::Features;

TEST(KeyValueStore, MapsTypedValuesOntoPrefixedPreferences) {
  // A nested store adds its name to its parent's prefix. A blank name adds nothing, so twin shares
  // its keys with main.
  DevicePrefsKeyValueDataStore main("Halvorn/Orvia_Sorvane"), music(main, "Music"), twin(main, " ");
  music.Set("Mute", true);
  // A bool is stored as the integer 1 or 0.
  EXPECT_EQ(Preferences::GetInt("Halvorn/Orvia_Sorvane/Music/Mute"), 1);

  // Too large for 32 bits, so it would come back changed if stored as a plain int.
  twin.Set("big", int64_t{1} << 40);
  twin.Set("name", "Ada");
  EXPECT_EQ(main.Get<int64_t>("big"), int64_t{1} << 40);
  EXPECT_EQ(main.Get("name", "nobody"), "Ada");
  EXPECT_EQ(main.Get("absent", 0.5f), 0.5f);

  // Clearing is not limited to the store's own prefix: a key written outside Music goes as well.
  music.ClearAll();
  EXPECT_FALSE(main.HasKey("name"));
}

TEST(KeyValueStore, TokensStayOutOfThePreferences) {
  ProtectedKeyValueDataStore store("Apple");
  store.Set("token", "secret");
  EXPECT_EQ(store.Get<std::string>("token"), "secret");
  EXPECT_FALSE(Preferences::Has("Apple/token"));
}

TEST(Features, AreOnUnlessAnAssetSaysOtherwiseWhoeverAsksFirst) {
  FeatureAsset::Register("DebugMode", false);
  // Names match regardless of case and surrounding spaces.
  EXPECT_FALSE(Features::Get(" debugmode "));
  EXPECT_FALSE(FeatureFlag::Load("DebugMode"));
  Features::Toggle("DEBUGMODE");
  EXPECT_TRUE(FeatureFlag::Load("DebugMode"));
  // Both interfaces share one state: a toggle through Features shows in the flag, and disabling
  // the asset shows in Features.
  FeatureFlag::Load("DebugMode").Asset()->Disable();
  EXPECT_EQ(Features::Get("DebugMode").ToString(), "DebugMode: off");

  EXPECT_FALSE(Features::Has("Unheard Of"));
  EXPECT_TRUE(Features::Get("Unheard Of"));
  // An unknown name is on when asked through Features but off when loaded as a flag.
  EXPECT_FALSE(FeatureFlag::Load("Unheard Of"));
}

TEST(Version, ParsesAndComparesByItsNumbers) {
  for (const char* text : {"1.2.3", "1.2.3-rc.1+b7", "1.2.3+b7", "1.2.3-beta"}) {
    EXPECT_EQ(SemanticVersion::Parse(text).ToString(), text);
    // Equality looks only at the three numbers, and the parser accepts surrounding white space and
    // a plus sign.
    EXPECT_EQ(SemanticVersion::Parse(text), SemanticVersion::Parse(" 1.+2.3\n"));
  }
  // The last text has a number too large for an int, which must throw rather than wrap.
  for (const char* text : {"", "1.2", "1.2.", "1.2.x", "1.2.3+a-b", "1.2.99999999999"}) {
    EXPECT_THROW(SemanticVersion::Parse(text), std::invalid_argument) << text;
  }
  // Unlike ==, Equals is false here even for two parses of the same text.
  EXPECT_FALSE(SemanticVersion::Parse("1.2.3-beta").Equals(SemanticVersion::Parse("1.2.3-beta")));
  // As text, 1.10.0 would sort before 1.9.0.
  EXPECT_LT(Version::Parse("1.9.0"), Version::Parse("1.10.0"));
  EXPECT_EQ(Version::Parse("1.2.3").GetHashCode(), 4525);
}

TEST(BuildManifest, DefaultsWhenMissingAndIsWrittenWithAByteOrderMark) {
  const ScratchFolder folder;
  ContentFolder::SetPath(folder.Path());
  EXPECT_EQ(ProjectBuildManifestFile::Read().Version.ToString(), "0.1.0");
  // No file exists yet, so the update starts from the default 0.1.0, and patch 7 makes it 0.1.7.
  ProjectBuildManifestFile::Update([](BuildManifestFile& file) { file.Version.version.patch = 7; });
  EXPECT_EQ(Files::Read(folder / "build.manifest"),
            "\xEF\xBB\xBF"
            "0.1.7");
  // Reading must skip the mark, or the first number would not parse.
  EXPECT_EQ(ProjectBuildManifestFile::Read().Version.Patch(), 7);
}

TEST(FileIO, AFailedOverwriteSaysSoAndLosesNothing) {
  const ScratchFolder folder;
  const auto from = folder / "a/b/new", to = folder / "a/b/old";
  // Given a file path, it creates the folders above it and leaves the file name free.
  EnsureDirectoryExists(from);
  ASSERT_TRUE(SafeWrite(from, "new") && SafeWrite(to, "old"));
  // A plain move refuses a target that exists.
  EXPECT_FALSE(SafeMove(from, to));

  // Only moves fail from here on, so the overwrite breaks partway and both files must still hold
  // their old text.
  Files::SetFaultRule(
      [](Files::Operation operation, const auto&) { return operation == Files::Operation::Move; });
  EXPECT_FALSE(SafeOverwrite(from, to));
  EXPECT_EQ(Files::Read(to), "old");
  EXPECT_EQ(Files::Read(from), "new");

  Files::SetFaultRule({});
  EXPECT_TRUE(SafeOverwrite(from, to));
  // The source was moved away by the call above, so there is nothing to move, and the target must
  // keep its text.
  EXPECT_FALSE(SafeOverwrite(from, to));
  EXPECT_EQ(Files::Read(to), "new");
}

TEST(JsonUtilitySafe, IsTrueOnlyForMoreThanDefaults) {
  using Orvia::JsonUtilitySafe::FromJson;
  LogCapture log;
  Version version;
  // Valid JSON that leaves every field at its default still counts as false.
  EXPECT_FALSE(FromJson("{}", version));
  EXPECT_TRUE(FromJson(R"({"minor": 4})", version));
  EXPECT_FALSE(FromJson("nonsense", version));
  // The failed parse has also reset the value: the minor 4 read just before is gone.
  EXPECT_EQ(version, Version());
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
