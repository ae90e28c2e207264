/*
 * Bakes a drawing's forms into files: each form gives a packed skeleton and an atlas of its parts,
 * the portraits of the forms share one atlas, and the base form is also baked whole. Both entry
 * points draw the forms first and hand them to FilesOf, which gathers the results in one list.
 * BakeCreature checks the base form's clips and portrait in between.
 */
#include "rigs/figure_files.h"

#include "art/atlas.h"
#include "platform/baked/packing.h"
#include "support/work.h"

namespace Bake {
namespace {

Picture Portrait(const Figure& figure, const std::string& suffix, const ViewBox& square, int pixels) {
  constexpr float kPortraitUnits = 256;
  // The region is 256 units wide whatever the pixel count, so the 192-pixel silhouette has the
  // same nominal size as the 256-pixel portraits.
  return {
      .region = {.name = "card_simple_" + figure.skeleton.name + suffix, .size = glm::vec2(kPortraitUnits)},
      .bitmap = figure.Snapshot(square, glm::ivec2(pixels))};
}

// Of the whole figure: a face alone is no shape to guess a creature by.
Picture Silhouette(const Figure& figure) {
  constexpr int kPixels = 192;
  constexpr std::uint32_t kInk = 0x2B1B3D;
  constexpr float kMargin = 1.1f;
  const glm::vec2 from = figure.InDrawing(figure.skeleton.boundsMin);
  const glm::vec2 to = figure.InDrawing(figure.skeleton.boundsMax);
  // `from` is the lower left corner and so has the larger y. A figure 100 wide and 200 high gets a
  // square of side 220, centred on it.
  const glm::vec2 size(std::max(to.x - from.x, from.y - to.y) * kMargin);
  Picture picture = Portrait(figure, "s", {(from + to - size) / 2.0f, size}, kPixels);
  const Painter painter(picture.bitmap);
  painter.SetColour(kInk);
  // IN keeps the ink colour only as far as the bitmap is already opaque, so the figure's own
  // colours go and its outline stays.
  cairo_set_operator(painter.Cairo(), CAIRO_OPERATOR_IN);
  cairo_paint(painter.Cairo());
  return picture;
}

Picture WholeFigure(const Figure& figure, const std::string& name) {
  Picture picture{
      .region = {.name = name, .size = figure.view.size, .pivot = figure.view.Fraction(figure.origin)},
      .bitmap = figure.Snapshot(figure.view, figure.view.PixelsAt(1))};
  picture.Trim();
  return picture;
}

void CheckFighter(const Figure& figure) {
  const SkeletonClip* attack = figure.skeleton.FindClip("attack");
  if (!figure.skeleton.FindClip("idle")) Fail("a creature needs the clip \"idle\"");
  if (!attack || !attack->FindEvent("attack"))
    Fail("a creature needs a clip \"attack\" with the event \"attack\"");
  if (!figure.portrait) Fail("a creature needs data-portrait");
}

// Each form, the portraits and the whole figure get their own page: few scenes show more than one.
std::vector<File> FilesOf(const std::vector<Figure>& forms, const std::string& name) {
  std::vector<File> files;
  for (const Figure& form : forms) {
    files.push_back({SkeletonData::FileOf(form.skeleton.name), Baked::Pack(form.skeleton)});
    if (PackAtlas("skeletons/" + form.skeleton.name, form.pictures, files) > 1) {
      Fail("its parts do not fit on one texture; lower data-scale");
    }
  }
  PackAtlas("portraits/" + name, DrawPortraits(forms), files);
  PackAtlas("figures/" + name, {WholeFigure(forms.front(), name)}, files);
  return files;
}

}  // namespace

std::vector<Picture> DrawPortraits(const std::vector<Figure>& forms) {
  constexpr int kPixels = 256;
  std::vector<Picture> portraits;
  for (const Figure& form : forms) {
    if (form.portrait) portraits.push_back(Portrait(form, "", *form.portrait, kPixels));
  }
  if (forms.front().portrait) portraits.push_back(Silhouette(forms.front()));
  return portraits;
}

std::vector<File> BakeFigure(const Path& assets, const Path& file) {
  const std::vector<Figure> forms = DrawFigure(assets, file);
  // DrawFigure names the file in its own errors, so only the later steps need wrapping here.
  return Within(file.string(), [&] { return FilesOf(forms, file.stem().string()); });
}

std::vector<File> BakeCreature(const Path& assets, const Path& file) {
  const std::vector<Figure> forms = DrawFigure(assets, file);
  return Within(file.string(), [&] {
    CheckFighter(forms.front());
    return FilesOf(forms, file.stem().string());
  });
}

}  // namespace Bake
