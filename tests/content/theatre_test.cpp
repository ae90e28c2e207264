#include "content/launch/theatre.h"

#include <set>

#include "game/scenes/scene_names.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "support/offscreen.h"
#include "support/temporary_data_folder.h"

// The program unpacks these while its window opens: a page missed is unpacked late, on the main thread, and
// one too many for nothing.
TEST(Theatre, NamesThePagesOfTheStartScreensFirstFrame) {
  TemporaryDataFolder folder;
  Offscreen screen;
  Scenes::Load(SceneNames::kLaunch);
  screen.Capture();

  const std::vector<std::filesystem::path> resident = Texture::ResidentPages();
  const std::set<std::filesystem::path> drawn(resident.begin(), resident.end());
  std::set<std::filesystem::path> named;
  for (const std::shared_ptr<Texture>& page : TheatrePages()) named.insert(page->File());
  EXPECT_EQ(named, drawn);
}
