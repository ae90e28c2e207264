// Contact sheets and film strips, for judging art without starting the game.
#pragma once

#include <string>
#include <vector>

#include "support/files.h"

namespace Bake {

struct PreviewOptions {
  Path output = "sheet.png";
  int cell = 200;
  std::string paper = "B9C4B0";
  bool noLabels = false;

  std::string only = "*";
  bool portraits = false;

  int form = 1;
  int frames = 8;
  bool bones = false;
};

void WriteContactSheet(const Path& assets, const std::vector<Path>& sources, const PreviewOptions& options);
// A row for each clip named, or for every clip if none is.
void WriteFilmStrip(const Path& assets, const Path& file, std::vector<std::string> clips,
                    const PreviewOptions& options);

}  // namespace Bake
