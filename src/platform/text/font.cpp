/*
 * HarfBuzz shapes and measures the glyphs while FreeType draws them, both from the same font file.
 * Shape gives positions in ems, whereas BoxOf gives whole pixels of the distance field, with room
 * for the spread. DistanceField draws the outline into that box at twice the size and has it
 * reduced to a field. The library handles, the shaping buffer and the measured boxes are reused
 * between calls, even though the methods are const.
 */
#include "platform/text/font.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>
#include <hb.h>

#include "platform/device/content_folder.h"

namespace {

constexpr int kSubpixels = 64;  // Both libraries count in 64ths of a pixel.
// Must stay 2, because HalfSizeDistanceField halves each side.
constexpr int kOversampling = 2;
// 56 * 64 = 3584 units, so Ems(1792) is 0.5.
constexpr int kUnitsPerEm = Font::kFieldPixelsPerEm * kSubpixels;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
  return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Lining figures: the display face's own are old-style, which makes a score hard to read.
constexpr std::array kFeatures = {
    Feature(HB_TAG('l', 'i', 'g', 'a'), false), Feature(HB_TAG('c', 'l', 'i', 'g'), false),
    Feature(HB_TAG('c', 'a', 'l', 't'), false), Feature(HB_TAG('l', 'n', 'u', 'm'), true)};

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

float Ems(hb_position_t units) { return static_cast<float>(units) / kUnitsPerEm; }

// HarfBuzz gives a negative height with y up, so y_bearing + height is the bottom. Ink from x = 2
// to 12 pixels gets a corner at -8 and a width of 30, which includes 10 pixels of spread on each
// side.
GlyphBox MeasureBox(hb_font_t* shaper, GlyphId glyph) {
  hb_glyph_extents_t ink{};
  if (!hb_font_get_glyph_extents(shaper, glyph, &ink) || ink.width == 0 || ink.height == 0) return {};
  const Vec2 min = Vec2(ink.x_bearing, ink.y_bearing + ink.height) / float{kSubpixels};
  const Vec2 max = Vec2(ink.x_bearing + ink.width, ink.y_bearing) / float{kSubpixels};
  const glm::ivec2 corner = glm::ivec2(glm::floor(min)) - Font::kFieldSpread;
  return {corner, glm::ivec2(glm::ceil(max)) + Font::kFieldSpread - corner};
}

}  // namespace

// Members are destroyed in reverse order, so the face is closed before the FreeType library it
// belongs to.
struct Font::Libraries {
  Handle<FT_LibraryRec_, FT_Done_FreeType> freeType;
  Handle<FT_FaceRec_, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> shaper;
  Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  std::unordered_map<GlyphId, GlyphBox> boxes;
};

const Font& Font::Of(Typeface face) {
  if (face == Typeface::Display) {
    static const Font display("display.ttf");
    return display;
  }
  static const Font text("text.ttf");
  return text;
}

std::vector<std::string> Font::FamilyNames() {
  const auto nameOf = [](Typeface face) { return Of(face)._libraries->outlines->family_name; };
  return {nameOf(Typeface::Text), nameOf(Typeface::Display)};
}

Font::Font(std::string_view fileName) : _libraries(std::make_unique<Libraries>()) {
  const std::string path = (ContentFolder::Path() / "fonts" / fileName).string();
  FT_Library freeType = nullptr;
  FT_Face outlines = nullptr;
  const bool opened =
      FT_Init_FreeType(&freeType) == 0 && FT_New_Face(freeType, path.c_str(), 0, &outlines) == 0;
  // Handed over before the check, so that whatever did open is released when the constructor
  // throws.
  _libraries->freeType.reset(freeType);
  _libraries->outlines.reset(outlines);
  if (!opened) throw std::runtime_error("Cannot read the font " + path);
  FT_Set_Pixel_Sizes(outlines, 0, kFieldPixelsPerEm * kOversampling);

  // The file and face handles may go at the end of the constructor, since the shaper holds its own
  // reference to the face, and the face to the file.
  const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
  _libraries->shaper.reset(hb_font_create(face.get()));
  hb_font_set_scale(_libraries->shaper.get(), kUnitsPerEm, kUnitsPerEm);
}

Font::~Font() = default;

float Font::CapHeight() const {
  hb_position_t height = 0;
  hb_ot_metrics_get_position_with_fallback(_libraries->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
  return Ems(height);
}

// Each call clears and refills the one shared buffer, so calls on the same font must not overlap.
std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
  hb_buffer_t* buffer = _libraries->buffer.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index is passed as the cluster, which HarfBuzz hands back with each glyph and which
  // becomes its character.
  for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script. The language is set above because it would
  // otherwise come from the process's locale.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_libraries->shaper.get(), buffer, kFeatures.data(), kFeatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({.id = infos[i].codepoint,
                      .character = static_cast<int>(infos[i].cluster),
                      .advance = Ems(places[i].x_advance),
                      .offset = {Ems(places[i].x_offset), Ems(places[i].y_offset)}});
  }
  return glyphs;
}

GlyphBox Font::BoxOf(GlyphId glyph) const {
  // A glyph without ink is remembered as well, as an empty box, so it is not measured again.
  const auto [entry, isNew] = _libraries->boxes.try_emplace(glyph);
  if (isNew) entry->second = MeasureBox(_libraries->shaper.get(), glyph);
  return entry->second;
}

GreyImage Font::DistanceField(GlyphId glyph) const {
  const GlyphBox box = BoxOf(glyph);
  GreyImage coverage{.width = box.size.x * kOversampling, .height = box.size.y * kOversampling};
  coverage.pixels.resize(static_cast<size_t>(coverage.width) * coverage.height);

  FT_Face face = _libraries->outlines.get();
  // Without hinting the outline keeps its true shape, which the box measured by HarfBuzz has to
  // enclose.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
    // Brings the box's corner to the bitmap's origin, in 64ths of an oversampled pixel: a corner
    // at -8 shifts the outline by 8 * 2 * 64 = 1024.
    const glm::ivec2 shift = -box.corner * kOversampling * kSubpixels;
    FT_Outline_Translate(&face->glyph->outline, shift.x, shift.y);
    // In FreeType a positive pitch means that the top row comes first.
    const FT_Bitmap target{.rows = static_cast<unsigned>(coverage.height),
                           .width = static_cast<unsigned>(coverage.width),
                           .pitch = coverage.width,
                           .buffer = coverage.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_libraries->freeType.get(), &face->glyph->outline, &target);
  }
  return HalfSizeDistanceField(coverage, kFieldSpread);
}
