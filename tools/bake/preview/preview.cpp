/*
 * Draws art into labelled cells and writes them as one PNG grid. A contact sheet makes its cells
 * from many files in parallel, while a film strip samples the clips of one form of a figure at
 * even steps of time. Both finish by handing a flat list of cells to WriteGrid, which fills the
 * sheet row by row. Each cell has its own bitmap until then, so the sheet itself is painted by one
 * thread.
 */
#include "preview/preview.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "art/sprites.h"
#include "rigs/figure_files.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 16;

struct Cell {
  std::string label;
  Bitmap bitmap;
};

// Clips to the strip below the cell, so a long name is cut off at the cell's width and does not
// run into its neighbour. Saving and restoring the cairo state removes that clip again; without
// it, later cells would be cut away. Text is placed by its baseline, 12 pixels down the 16 pixel
// strip, which leaves 4 for descenders.
void DrawLabel(const Painter& painter, const std::string& label, glm::vec2 corner, int width) {
  constexpr double kFontSize = 12;
  constexpr double kInset = 3;
  cairo_t* cairo = painter.Cairo();
  cairo_save(cairo);
  cairo_rectangle(cairo, corner.x, corner.y, width, kLabelHeight);
  cairo_clip(cairo);
  painter.SetColour(0x000000, 0.7);
  cairo_paint(cairo);
  painter.SetColour(0xFFFFFF);
  cairo_set_font_size(cairo, kFontSize);
  cairo_move_to(cairo, corner.x + kInset, corner.y + kFontSize);
  cairo_show_text(cairo, label.c_str());
  cairo_restore(cairo);
}

// Shrinks the bitmap to fit its cell, but never enlarges it.
void DrawCell(const Painter& painter, const Cell& cell, glm::vec2 corner, const PreviewOptions& options) {
  const auto side = static_cast<float>(options.cell);
  const glm::vec2 natural(SizeOf(cell.bitmap));
  const glm::vec2 size = natural * std::min({1.0f, side / natural.x, side / natural.y});
  // Rounded down so that a bitmap shown at its natural size lands on whole pixels and stays sharp:
  // one 101 wide in a cell of 200 starts at 49, not 49.5.
  const glm::vec2 topLeft = corner + glm::floor((side - size) / 2.0f);
  painter.Draw(cell.bitmap, topLeft, topLeft + size);
  if (!options.noLabels) DrawLabel(painter, cell.label, corner + glm::vec2(0, side), options.cell);
}

void WriteGrid(const std::vector<Cell>& cells, int columns, const PreviewOptions& options) {
  // Must come before the size is worked out: a contact sheet without cells asks for 0 columns, and
  // the division below would be by zero.
  if (cells.empty()) Fail("there is nothing to show");
  const int count = static_cast<int>(cells.size());
  const glm::ivec2 pitch(options.cell + kGap, options.cell + kGap + (options.noLabels ? 0 : kLabelHeight));
  // Rows are rounded up, and one more gap closes the right and bottom edges. Ten labelled cells of
  // 200 in 4 columns make (10 + 3) / 4 = 3 rows with a pitch of 206 by 222, so the sheet is 830 by
  // 672.
  Bitmap sheet(columns * pitch.x + kGap, (count + columns - 1) / columns * pitch.y + kGap);
  const Painter painter(sheet);
  painter.SetColour(std::stoul(options.paper, nullptr, 16));
  cairo_paint(painter.Cairo());
  for (int i = 0; i < count; ++i) {
    DrawCell(painter, cells[i], glm::vec2(glm::ivec2(i % columns, i / columns) * pitch + kGap), options);
  }
  if (cairo_surface_write_to_png(cairo_get_target(painter.Cairo()), options.output.c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    Fail("cannot write {}", options.output.string());
  }
}

void AddSpriteCells(const Picture& picture, std::vector<Cell>& cells) {
  constexpr int kMostFrames = 6;
  const Baked::Region& region = picture.region;
  if (region.frames == 1) {
    cells.push_back({region.name, picture.bitmap});
    return;
  }
  const glm::ivec2 size = SizeOf(picture.bitmap) / glm::ivec2(region.columns, region.rows);
  const int shown = std::min(kMostFrames, region.frames);
  for (int i = 0; i < shown; ++i) {
    // Takes the middle of each of the equal parts that the animation is cut into. With 10 frames
    // and 6 shown, that is 0, 2, 4, 5, 7 and 9; with 6 or fewer, it is every frame in order.
    const int frame = (2 * i + 1) * region.frames / (2 * shown);
    const glm::ivec2 corner = size * glm::ivec2(frame % region.columns, frame / region.columns);
    cells.push_back(
        {fmt::format("{} {}", region.name, frame), Crop(picture.bitmap, {corner, corner + size})});
  }
}

std::vector<Cell> FigureCells(const Path& assets, const Path& file, const PreviewOptions& options) {
  const std::vector<Figure> forms = DrawFigure(assets, file);
  std::vector<Cell> cells;
  for (const Figure& form : forms) {
    const float scale = static_cast<float>(options.cell) / std::max(form.view.size.x, form.view.size.y);
    cells.push_back({form.skeleton.name, form.Snapshot(form.view, form.view.PixelsAt(scale))});
  }
  if (options.portraits) {
    for (const Picture& portrait : DrawPortraits(forms)) AddSpriteCells(portrait, cells);
  }
  // Figures are filtered by label after drawing, so the pattern applies to forms and portraits
  // alike. For sprites, CellsOf passes the pattern to DrawSprites instead.
  std::erase_if(cells, [&](const Cell& cell) { return !Matches(options.only, cell.label); });
  return cells;
}

std::vector<Cell> CellsOf(const Path& assets, const Path& file, const PreviewOptions& options) {
  // Made absolute so that a bare file name still shows which folder it is in. A drawing under art/
  // counts as a sprite even if a folder there is called creatures or figures.
  if (Matches("*/creatures/*|*/figures/*", absolute(file).string()) &&
      !Matches("*/art/*", absolute(file).string())) {
    return FigureCells(assets, file, options);
  }
  std::vector<Cell> cells;
  if (file.filename() == SharedDrawingFile(assets).filename()) return cells;
  for (const Picture& picture : DrawSprites(assets, {file}, options.only)) AddSpriteCells(picture, cells);
  return cells;
}

void DrawPivots(const Painter& painter, const Figure& figure, const std::vector<BonePlacement>& bones) {
  constexpr double kRadius = 6;
  painter.SetColour(0xFF00C8);
  for (const BonePlacement& bone : bones) {
    const glm::vec2 at = figure.InDrawing(bone.origin);
    cairo_arc(painter.Cairo(), at.x, at.y, kRadius, 0, 2 * std::numbers::pi);
    cairo_fill(painter.Cairo());
  }
}

Bitmap DrawMoment(const Figure& figure, const SkeletonClip& clip, float time, const PreviewOptions& options) {
  constexpr float kRoomToMove = 1.3f;
  Bitmap bitmap(options.cell, options.cell);
  const Painter painter(bitmap);
  const float side = std::max(figure.view.size.x, figure.view.size.y) * kRoomToMove;
  // Widens the view to a square 1.3 times its longer side, keeping the origin at the same fraction
  // of it. For a view of 100 by 100 at 0, 0 with its origin at 50, 90, the side is 130 and the
  // corner -15, -27, so the origin is still halfway across and nine tenths down.
  const glm::vec2 corner = figure.origin - (figure.origin - figure.view.corner) / figure.view.size * side;
  // Cairo applies the latest transform first: points are moved by the corner and then scaled. From
  // here on, everything is painted in drawing units, including the radius of the pivots.
  cairo_scale(painter.Cairo(), options.cell / double{side}, options.cell / double{side});
  cairo_translate(painter.Cairo(), -corner.x, -corner.y);

  // Shades everything below the origin as ground, to show whether the figure sinks or floats.
  painter.SetColour(0x000000, 0.15);
  cairo_rectangle(painter.Cairo(), corner.x, figure.origin.y, side, side);
  cairo_fill(painter.Cairo());

  // Bones without a track in the clip keep their rest pose.
  std::vector<BonePose> pose = figure.skeleton.RestPose();
  clip.Apply(time, pose);
  const std::vector<BonePlacement> bones = figure.skeleton.Place(pose);
  figure.Paint(painter, bones);
  if (options.bones) DrawPivots(painter, figure, bones);
  return bitmap;
}

void AddClipCells(const Figure& figure, const SkeletonClip& clip, const PreviewOptions& options,
                  std::vector<Cell>& cells) {
  // Moves forward only, across all the frames, so each event is named once, on the first frame at
  // or after its time. This needs the events sorted by time. With frames at 0.20 and 0.40, an
  // event at 0.25 is named at 0.40.
  auto event = clip.events.begin();
  for (int frame = 0; frame < options.frames; ++frame) {
    // Both ends are included: 8 frames of a 1.4 second clip fall 0.2 apart, from 0 to 1.4.
    const float time = clip.duration * (static_cast<float>(frame) / static_cast<float>(options.frames - 1));
    std::string label = fmt::format("{} {:.2f}", clip.name, time);
    for (; event != clip.events.end() && event->time <= time; ++event) label += " !" + event->name;
    cells.push_back({label, DrawMoment(figure, clip, time, options)});
  }
}

}  // namespace

void WriteContactSheet(const Path& assets, const std::vector<Path>& sources, const PreviewOptions& options) {
  std::vector<Path> files;
  for (const Path& source : sources) std::ranges::copy(FilesBelow(source, ".svg"), std::back_inserter(files));
  std::vector<std::vector<Cell>> cellsByFile(files.size());
  // Each call fills only its own slot of a vector that is already full size, so no lock is needed
  // and the cells keep the order of the files, whichever is done first.
  InParallel(files.size(), [&](std::size_t i) { cellsByFile[i] = CellsOf(assets, files[i], options); });

  std::vector<Cell> cells;
  for (std::vector<Cell>& some : cellsByFile) std::ranges::move(some, std::back_inserter(cells));
  constexpr double kAspect = 1.4;
  // Ten cells give the root of 14, rounded up to 4 columns. A single cell would give 2, hence the
  // cap at the number of cells below.
  const double columns = std::ceil(std::sqrt(static_cast<double>(cells.size()) * kAspect));
  WriteGrid(cells, static_cast<int>(std::min<double>(columns, static_cast<double>(cells.size()))), options);
}

void WriteFilmStrip(const Path& assets, const Path& file, std::vector<std::string> clips,
                    const PreviewOptions& options) {
  const std::vector<Figure> forms = DrawFigure(assets, file);
  if (options.form > std::ssize(forms)) Fail("{} has no form {}", file.string(), options.form);
  const Figure& figure = forms[options.form - 1];
  if (clips.empty())
    std::ranges::transform(figure.skeleton.clips, std::back_inserter(clips), &SkeletonClip::name);

  std::vector<Cell> cells;
  for (const std::string& name : clips) {
    const SkeletonClip* clip = figure.skeleton.FindClip(name);
    if (!clip) Fail("{} has no clip \"{}\"", file.string(), name);
    AddClipCells(figure, *clip, options, cells);
  }
  // Each clip added exactly this many cells, so each starts a new row.
  WriteGrid(cells, options.frames, options);
}

}  // namespace Bake
