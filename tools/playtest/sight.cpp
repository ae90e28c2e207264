#include "playtest/sight.h"

#include <ranges>
#include <span>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/scroll_view.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/pointer.h"

namespace Sight {
namespace {

constexpr float kFaintest = 0.05f;

Rect WholeScreen() { return {{}, Screen::Size()}; }

float Opacity(Node object) {
  if (!object) return 1;
  const auto group = object->Get<CanvasGroup>();
  return (group && group->IsEnabled() ? group->alpha : 1) * Opacity(object->Parent());
}

void Collect(Node parent, std::string_view path, std::vector<Node>& found) {
  for (const auto& child : parent->ChildrenInPlace()) {
    if (!child->IsActive()) continue;
    if (Matches(child.get(), path) && IsVisible(child.get())) found.emplace_back(child.get());
    Collect(child.get(), path, found);
  }
}

// Empty for an object that shows nothing of its own.
std::string WhatItShows(Node object) {
  std::string shows;
  if (const auto button = object->Get<Button>())
    shows += button->CanBeClicked() ? " [button]" : " [button, off]";
  const auto graphic = object->Get<Graphic>();
  if (graphic && graphic->IsEnabled() && graphic->Alpha() >= kFaintest) {
    const auto label = graphic.As<Label>();
    const auto image = graphic.As<Image>();
    if (label && !label->text.empty()) shows += fmt::format(" \"{}\"", label->text);
    if (image) shows += fmt::format(" <{}>", image->sprite.name);
  }
  if (graphic && graphic->touchable && !object->Get<Button>()) shows += " [touchable]";
  if (object->Get<Skeleton>()) shows += " [figure]";
  return shows;
}

std::string DescribeTree(Node object, int depth) {
  if (!object->IsActive()) return {};
  std::string below;
  for (const Node child : object->Children()) below += DescribeTree(child, depth + 1);

  std::string own = IsVisible(object) ? WhatItShows(object) : "";
  if (own.empty() && below.empty()) return {};
  if (!own.empty()) {
    const Rect area = *AreaOf(object);
    own = fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f}){}", area.min.x, Screen::Size().y - area.max.y,
                      area.Width(), area.Height(), own);
  }
  return fmt::format("{:{}}{}{}\n{}", "", depth, object->Name(), own, below);
}

// ---- Crowding

// Overlaps smaller than this either way are the soft edges of outlines and shadows: two and a half units of a
// canvas, whose units are the larger the more pixels a screen has.
float Touching() {
  const Vec2 screen = Screen::Size();
  return 2.5f * std::min(screen.x / 540, screen.y / 960);
}

// Four corners on the screen, in order round it: closer than a rectangle for what is turned.
using Quad = std::array<Vec2, 4>;

std::optional<Quad> ScreenQuad(Node object, const Quad& local) {
  const auto canvas = Canvas::Of(object);
  const auto camera = canvas ? canvas->ViewCamera() : Camera::Main();
  if (!camera) return std::nullopt;
  Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec3 onScreen = camera->WorldToScreen(object->ToWorld({local[i], 0}));
    if (onScreen.z < 0) return std::nullopt;
    quad[i] = Vec2(onScreen);
  }
  return quad;
}

Quad CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

// Whether they overlap by more than a touch, by separating axes.
bool Clash(const Quad& one, const Quad& other) {
  for (const Quad* shape : {&one, &other}) {
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
      if (glm::dot(edge, edge) == 0) continue;
      const Vec2 axis = glm::normalize(Vec2(-edge.y, edge.x));
      const auto span = [axis](const Quad& quad) {
        const auto [low, high] =
            std::ranges::minmax(quad | std::views::transform([axis](Vec2 p) { return glm::dot(p, axis); }));
        return std::pair(low, high);
      };
      const auto [lowOne, highOne] = span(one);
      const auto [lowOther, highOther] = span(other);
      if (std::min(highOne, highOther) - std::max(lowOne, lowOther) <= Touching()) return false;
    }
  }
  return true;
}

std::string Where(const Rect& area) {
  return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", area.min.x, Screen::Size().y - area.max.y, area.Width(),
                     area.Height());
}

std::string PathOf(Node object) {
  std::string path(object->Name());
  for (Node above = object->Parent(); above && above->Parent(); above = above->Parent())
    path = fmt::format("{}/{}", above->Name(), path);
  return path;
}

// Something drawn, in the order of drawing.
struct Drawn {
  enum class Kind { Text, Button, Face, Cover };

  Kind kind;
  Node object;
  int order = 0;
  Rect area;                  // All the letters of a text.
  std::vector<Quad> letters;  // Each of them.
  Quad shape;  // Of what is not a text: the whole of a button or a picture, the box round a face.
  std::string words;
  // What a text is printed on, when that is its own: a ribbon, a strip, a pill. Over a face it hides
  // that as surely as its letters would.
  Quad plate;
  // What holds the plate, and what else belongs with it: a window's title ribbon and its close button.
  Node plateHolder;
  // All below this is of the same piece: a button with its label, a counter with its value.
  Node piece;
  bool scrolls = false;  // Slides under what stands still by design.
  // What it was laid out with: all that a canvas holds under one of its own children, as the HUD, a rail of
  // buttons or the page bubbles. What is of one layer was placed with the rest of it in mind.
  Node layer;
};

// A glow, a halo, rays or sparkles: light, which hides nothing.
bool IsLight(std::string_view sprite) {
  return sprite.starts_with("shape_") || sprite.starts_with("fx_") ||
         std::ranges::any_of(
             std::array{"glow", "halo", "ray", "shine", "spark"},
             [sprite](std::string_view light) { return sprite.find(light) != std::string_view::npos; });
}

// A picture behind the text that is sized to its box, not a page or a panel that holds a whole screen.
Node PlateOf(Node label, const Rect& ink) {
  const Node parent = label->Parent();
  const auto box = AreaOf(label);
  if (!parent || !box) return nullptr;
  std::vector<Node> candidates{parent};
  for (const Node sibling : parent->Children()) {
    if (sibling == label) break;
    candidates.push_back(sibling);
  }
  for (const Node candidate : candidates) {
    const auto image = candidate->Get<Image>();
    if (!image || !image->IsEnabled() || image->Alpha() < kFaintest || !image->sprite ||
        IsLight(image->sprite.name))
      continue;
    const auto area = AreaOf(candidate);
    constexpr float kMostRoomAround = 4;
    if (area && area->Contains(ink.Centre()) &&
        area->Width() * area->Height() <= kMostRoomAround * box->Width() * box->Height())
      return candidate;
  }
  return nullptr;
}

Node LayerOf(Node object) {
  const auto canvas = Canvas::Of(object);
  const Node root = canvas ? canvas->Object() : Node();
  Node layer = object;
  while (layer->Parent() && layer->Parent() != root) layer = layer->Parent();
  return layer;
}

Node PieceOf(Node object) {
  for (Node above = object; above; above = above->Parent()) {
    if (above->Get<Button>()) return above;
  }
  return object->Parent() ? object->Parent() : object;
}

// Its letters as they show, in its own space: none for a label with nothing to see.
std::vector<Quad> InkOf(Label& label) {
  const TextLayout& layout = label.CurrentLayout();
  const int shown = std::min(label.visibleCharacters, static_cast<int>(layout.characters.size()));
  std::vector<Quad> letters;
  for (const TextCharacter& character : std::span(layout.characters).first(std::max(shown, 0))) {
    if (character.visible && character.tint.a >= kFaintest) letters.push_back(character.corners);
  }
  return letters;
}

Rect Bounds(const Quad& quad) {
  Rect bounds{quad[0], quad[0]};
  for (const Vec2 corner : quad) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return bounds;
}

Rect Around(const Rect& one, const Rect& other) {
  return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

// The box around the head of a figure on a screen, from its head bone.
std::optional<Quad> FaceOf(Skeleton& figure) {
  const auto graphic = figure.Object()->Get<SkeletonGraphic>();
  const Bone head = figure.FindBone("head");
  if (!graphic || !graphic->IsEnabled() || !head) return std::nullopt;
  // The head turns on its bone, at the neck, and is about a third of the figure's height, as a storybook
  // figure's is.
  const Vec2 neck = head.Position() * graphic->canvasUnitsPerUnit;
  const float height = figure.RestBounds().Height() * figure.size * graphic->canvasUnitsPerUnit;
  const Rect face{neck + Vec2(-height / 6, 0), neck + Vec2(height / 6, height / 3)};
  return ScreenQuad(figure.Object(), CornersOf(face));
}

Rect Intersection(const Rect& one, const Rect& other) {
  return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

// Whether the point lies in the quad, its corners going round either way.
bool Inside(const Quad& quad, Vec2 point) {
  float turn = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 edge = quad[(i + 1) % 4] - quad[i];
    const Vec2 to = point - quad[i];
    const float cross = edge.x * to.y - edge.y * to.x;
    if (cross != 0 && turn * cross < 0) return false;
    if (cross != 0) turn = cross;
  }
  return true;
}

// Whether any letter of the text meets the shape.
bool Touches(const std::vector<Quad>& letters, const Quad& shape) {
  return std::ranges::any_of(letters, [&](const Quad& letter) { return Clash(letter, shape); });
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x + Touching() && outer.min.y <= inner.min.y + Touching() &&
         outer.max.x >= inner.max.x - Touching() && outer.max.y >= inner.max.y - Touching();
}

class Survey {
 public:
  Survey() {
    // What stands in the world comes first; the canvases are drawn over it.
    for (const Node holder : Scenes::Holders()) {
      for (const Node top : holder->Children()) LookInTheWorld(top);
    }
    for (const Canvas* canvas : CanvasesInDrawingOrder()) LookOnCanvas(canvas->Object(), *canvas);
  }

  std::vector<std::string> Problems() {
    std::vector<std::string> problems = _clipped;
    std::erase_if(_drawn,
                  [this](const Drawn& one) { return one.kind != Drawn::Kind::Cover && IsHidden(one); });
    for (const Drawn& text : _drawn) {
      if (text.kind != Drawn::Kind::Text) continue;
      if (const Drawn* cover = CoveredBy(text)) {
        problems.push_back(fmt::format("\"{}\" {} is partly covered by {} {}", text.words, Where(text.area),
                                       PathOf(cover->object), Where(cover->area)));
      }
      for (const Drawn& other : _drawn) {
        if (&other == &text || Together(text, other)) continue;
        if (other.kind == Drawn::Kind::Text && other.order > text.order &&
            std::ranges::any_of(other.letters,
                                [&](const Quad& letter) { return Touches(text.letters, letter); }) &&
            !HiddenBetween(text, other, Intersection(text.area, other.area))) {
          problems.push_back(fmt::format("\"{}\" {} and \"{}\" {} overlap", text.words, Where(text.area),
                                         other.words, Where(other.area)));
        } else if (other.kind == Drawn::Kind::Button && !other.object->IsAtOrBelow(*text.plateHolder) &&
                   (Touches(text.letters, other.shape) || Clash(text.plate, other.shape)) &&
                   !HiddenBetween(text, other, Intersection(Bounds(text.plate), other.area))) {
          problems.push_back(fmt::format("\"{}\" {} overlaps the button {} {}", text.words, Where(text.area),
                                         PathOf(other.object), Where(other.area)));
        } else if (other.kind == Drawn::Kind::Face && Clash(text.plate, other.shape) &&
                   !other.object->IsAtOrBelow(*text.plateHolder) &&
                   !HiddenBetween(text, other, Intersection(Bounds(text.plate), other.area))) {
          problems.push_back(fmt::format("\"{}\" {} covers the face of {} {}", text.words,
                                         Where(Bounds(text.plate)), PathOf(other.object), Where(other.area)));
        }
      }
    }
    for (const Drawn& mark : _drawn) {
      if (!IsMark(mark) || IsHidden(mark)) continue;
      if (const Drawn* cover = PartlyHiding(mark)) {
        problems.push_back(fmt::format("{} {} peeks out from under {} {}", PathOf(mark.object),
                                       Where(mark.area), PathOf(cover->object), Where(cover->area)));
      }
    }
    return problems;
  }

 private:
  struct Sorted {
    std::tuple<int, int, float> key;
    const Canvas* canvas;
  };

  static std::vector<const Canvas*> CanvasesInDrawingOrder() {
    std::vector<Sorted> sorted;
    for (Canvas* canvas : Canvas::Existing()) {
      if (!canvas->IsLive() || !canvas->IsShown() ||
          (canvas->Root().Get() != canvas && !canvas->IsSortedApart()))
        continue;
      const Ref<Camera> camera = canvas->ViewCamera();
      if (!camera || !camera->IsLive() || !canvas->IsSeenBy(*camera)) continue;
      canvas->Fit();
      const float depth = camera->WorldToViewport(canvas->SortPoint()).z;
      sorted.push_back({{camera->order, canvas->Order(), -depth}, canvas});
    }
    std::ranges::stable_sort(sorted, {}, &Sorted::key);
    std::vector<const Canvas*> canvases;
    for (const Sorted& one : sorted) canvases.push_back(one.canvas);
    return canvases;
  }

  static bool Together(const Drawn& text, const Drawn& other) {
    return other.object->IsAtOrBelow(*text.piece) || text.object->IsAtOrBelow(*other.piece);
  }

  // Whether the solid pictures drawn over it hide all of it.
  bool IsHidden(const Drawn& one) const {
    return std::ranges::any_of(_drawn, [&](const Drawn& cover) {
      return cover.kind == Drawn::Kind::Cover && cover.order > one.order &&
             !cover.object->IsAtOrBelow(*one.piece) && Holds(cover.area, one.area);
    });
  }

  // Where they meet, the earlier is hidden by a solid picture drawn between them.
  bool HiddenBetween(const Drawn& one, const Drawn& other, const Rect& meeting) const {
    const Drawn& earlier = one.order < other.order ? one : other;
    const Drawn& later = one.order < other.order ? other : one;
    return std::ranges::any_of(_drawn, [&](const Drawn& cover) {
      return cover.kind == Drawn::Kind::Cover && cover.order > earlier.order && cover.order < later.order &&
             !cover.object->IsAtOrBelow(*earlier.piece) && Holds(cover.area, meeting);
    });
  }

  // A picture of the size of a counter's icon, a badge or a bubble: what stands for something on its own,
  // unlike a panel, a page or the ground, or a speck such as a coin in flight or a scrap of confetti.
  static bool IsMark(const Drawn& one) {
    if (one.kind != Drawn::Kind::Cover || one.scrolls) return false;
    const float most = 0.3f * std::min(Screen::Size().x, Screen::Size().y);
    const float least = 12 * Touching();
    const Vec2 size = one.area.Size();
    return size.x <= most && size.y <= most && size.x >= least && size.y >= least;
  }

  // A window, a dialog or a page, or a part of one: what comes in front of the screen by design.
  static bool IsOfAWindow(const Drawn& cover) {
    const float screen = Screen::Size().x * Screen::Size().y;
    for (Node above = cover.object; above; above = above->Parent()) {
      const auto image = above->Get<Image>();
      const auto area = AreaOf(above);
      if (image && image->IsEnabled() && area && area->Width() * area->Height() >= screen / 6) return true;
    }
    return false;
  }

  // A solid picture of another layer, and of no window, drawn over a good part of the mark, but not all of
  // it.
  const Drawn* PartlyHiding(const Drawn& mark) const {
    constexpr float kLeastShare = 0.2f;
    for (const Drawn& cover : _drawn) {
      if (cover.kind != Drawn::Kind::Cover || cover.order < mark.order || cover.layer == mark.layer ||
          Together(mark, cover) || Holds(cover.area, mark.area) || !Clash(mark.shape, cover.shape) ||
          IsOfAWindow(cover))
        continue;
      const Vec2 meeting = glm::max(Intersection(mark.area, cover.area).Size(), Vec2(0));
      if (meeting.x * meeting.y < kLeastShare * mark.area.Width() * mark.area.Height()) continue;
      return &cover;
    }
    return nullptr;
  }

  // A solid picture of another piece drawn over some of its letters, but not all.
  const Drawn* CoveredBy(const Drawn& text) const {
    if (text.scrolls) return nullptr;
    for (const Drawn& cover : _drawn) {
      if (cover.kind != Drawn::Kind::Cover || cover.order < text.order ||
          cover.object->IsAtOrBelow(*text.piece) || !Touches(text.letters, cover.shape))
        continue;
      return &cover;
    }
    return nullptr;
  }

  void LookInTheWorld(Node object) {
    if (!object->IsActive() || object->Get<Canvas>()) return;
    if (IsVisible(object)) Note(object);
    for (const Node child : object->Children()) LookInTheWorld(child);
  }

  void LookOnCanvas(Node object, const Canvas& walked) {
    if (!object->IsActive()) return;
    const auto canvas = object->Get<Canvas>();
    if (canvas && canvas.Get() != &walked && (!canvas->IsEnabled() || canvas->IsSortedApart())) return;
    if (IsVisible(object)) Note(object);
    const auto mask = object->Get<Mask>();
    const bool masks = mask && mask->IsEnabled();
    if (masks) _masks.push_back(object);
    const bool scrolls = object->Get<ScrollView>() != nullptr;
    if (scrolls) ++_scrolling;
    for (const Node child : object->Children()) LookOnCanvas(child, walked);
    if (scrolls) --_scrolling;
    if (masks) _masks.pop_back();
  }

  void Note(Node object) {
    const auto area = AreaOf(object);
    const auto shape = ScreenQuad(object, CornersOf(object->LocalRect()));
    if (!area || !shape) return;
    const int order = _order++;
    const auto label = object->Get<Label>();
    if (label && label->IsEnabled() && label->Alpha() >= kFaintest && !label->text.empty())
      NoteText(*label, order);

    // A sheet over the whole screen that takes a touch anywhere is no button that a text could cover.
    const float screen = Screen::Size().x * Screen::Size().y;
    if (object->Get<Button>() && area->Width() * area->Height() < screen / 4 && ShowsSomething(object)) {
      const auto body = BodyOf(object);
      _drawn.push_back({.kind = Drawn::Kind::Button,
                        .object = object,
                        .order = order,
                        .area = Bounds(body),
                        .shape = body,
                        .piece = object});
    }
    if (const auto figure = object->Get<Skeleton>()) {
      if (const auto face = FaceOf(*figure))
        _drawn.push_back({.kind = Drawn::Kind::Face,
                          .object = object,
                          .order = order,
                          .area = Bounds(*face),
                          .shape = *face,
                          .piece = PieceOf(object)});
    }
    if (const auto image = object->Get<Image>(); image && IsSolid(*image, *area)) {
      const Quad hides = BodyOf(object);
      _drawn.push_back({.kind = Drawn::Kind::Cover,
                        .object = object,
                        .order = order,
                        .area = Bounds(hides),
                        .shape = hides,
                        .piece = PieceOf(object),
                        .scrolls = _scrolling > 0,
                        .layer = LayerOf(object)});
    }
  }

  // A picture that hides what is behind it, unlike a glow, a ray or a pane of tinted glass, and unlike a
  // speck such as a scrap of confetti, which drifts over a word and on.
  static bool IsSolid(const Image& image, const Rect& area) {
    constexpr float kSmallest = 32;
    if (!image.IsEnabled() || area.Width() < kSmallest || area.Height() < kSmallest) return false;
    if (image.Alpha() * Opacity(image.Object()) < 0.6f) return false;
    if (!image.sprite) return image.color.a > 0;
    return !IsLight(image.sprite.name);
  }

  // Paper has rounded corners and a soft edge: only its body hides what is under it, or takes a finger.
  static Quad BodyOf(Node object) {
    const Rect rect = object->LocalRect();
    const Vec2 edge = glm::min(0.06f * rect.Size(), Vec2(6));
    return ScreenQuad(object, CornersOf({rect.min + edge, rect.max - edge})).value_or(Quad{});
  }

  static bool ShowsSomething(Node object) {
    std::vector<Ref<Graphic>> graphics = object->GetAllInChildren<Graphic>();
    if (const auto own = object->Get<Graphic>()) graphics.push_back(own);
    return std::ranges::any_of(graphics, [](const Ref<Graphic>& graphic) {
      return graphic->IsEnabled() && graphic->Alpha() >= kFaintest && IsVisible(graphic->Object());
    });
  }

  void NoteText(Label& label, int order) {
    const Node object = label.Object();
    std::optional<Rect> local, ink;
    std::vector<Quad> letters;
    for (const auto& corners : InkOf(label)) {
      const auto onScreen = ScreenQuad(object, corners);
      if (!onScreen) return;
      letters.push_back(*onScreen);
      ink = ink ? Around(*ink, Bounds(*onScreen)) : Bounds(*onScreen);
      const Rect own{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
      local = local ? Around(*local, own) : own;
    }
    if (!ink) return;
    // Outlines and shadows reach a little past the letters' own boxes.
    const float spill = 0.2f * label.CurrentLayout().size;
    const Rect box = object->LocalRect();
    if (local->min.x < box.min.x - spill || local->max.x > box.max.x + spill ||
        local->min.y < box.min.y - spill || local->max.y > box.max.y + spill) {
      _clipped.push_back(
          fmt::format("\"{}\" {} runs out of its box {}", label.text, Where(*ink), Where(*AreaOf(object))));
    }
    for (const Node mask : _masks) {
      const auto window = AreaOf(mask);
      if (!window) continue;
      // What a window shows nothing of is not seen at all.
      const Vec2 seen = Intersection(*window, *ink).Size();
      if (seen.x <= 2 * Touching() || seen.y <= 2 * Touching()) return;
      // A list's window cuts off what is scrolled out of it, by design.
      if (!_scrolling && !Holds(*window, *ink))
        _clipped.push_back(fmt::format("\"{}\" {} is cut off by {} {}", label.text, Where(*ink), PathOf(mask),
                                       Where(*window)));
    }
    const Node plate = PlateOf(object, *ink);
    // Nor past the ends of a ribbon or a plate that it is printed on, where that narrows to a notch or a
    // round. One of stretched paper keeps its frame in its slices, and its shape all along.
    const auto paper = plate ? plate->Get<Image>() : Ref<Image>();
    if (paper && !paper->sprite.border.Any() &&
        plate->LocalRect().Width() >= 1.5f * plate->LocalRect().Height()) {
      const Rect rect = plate->LocalRect();
      const float end = std::min(0.08f * rect.Width(), 0.25f * rect.Height());
      const Rect between{rect.min + Vec2(end, -rect.Height()), rect.max + Vec2(-end, rect.Height())};
      const auto within = ScreenQuad(plate, CornersOf(between));
      if (within && !std::ranges::all_of(letters, [&](const Quad& letter) {
            return std::ranges::all_of(letter, [&](Vec2 corner) { return Inside(*within, corner); });
          }))
        _clipped.push_back(fmt::format("\"{}\" {} runs into the ends of {} {}", label.text, Where(*ink),
                                       PathOf(plate), Where(*AreaOf(plate))));
    }
    // A tail or a tab drawn onto the plate from beyond its edge, as a bubble's, is no place for a word: its
    // outline would run through the letters.
    if (plate) {
      const auto onPlate =
          std::ranges::find_if(_drawn, [&](const Drawn& one) { return one.object == plate; });
      const auto plateArea = AreaOf(plate);
      for (auto part = onPlate; plateArea && part != _drawn.end(); ++part) {
        if (part == onPlate || part->kind != Drawn::Kind::Cover || Holds(*plateArea, part->area) ||
            !part->area.Overlaps(*plateArea) || !Touches(letters, part->shape))
          continue;
        _clipped.push_back(fmt::format("\"{}\" {} runs across the edge of {} {}", label.text, Where(*ink),
                                       PathOf(part->object), Where(part->area)));
        break;
      }
    }
    _drawn.push_back({.kind = Drawn::Kind::Text,
                      .object = object,
                      .order = order,
                      .area = *ink,
                      .letters = std::move(letters),
                      .words = label.text,
                      .plate = plate ? *ScreenQuad(plate, CornersOf(plate->LocalRect())) : CornersOf(*ink),
                      .plateHolder = plate && plate->Parent() ? plate->Parent() : PieceOf(object),
                      .piece = PieceOf(object),
                      .scrolls = _scrolling > 0});
  }

  int _order = 0;
  int _scrolling = 0;
  std::vector<Node> _masks;
  std::vector<Drawn> _drawn;
  std::vector<std::string> _clipped;
};
}  // namespace

bool Matches(Node object, std::string_view path) {
  const auto slash = path.rfind('/');
  if (object->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (Node above = object->Parent(); above; above = above->Parent()) {
    if (Matches(above, path.substr(0, slash))) return true;
  }
  return false;
}

std::optional<Rect> AreaOf(Node object) {
  const auto canvas = Canvas::Of(object);
  const auto camera = canvas ? canvas->ViewCamera() : Camera::Main();
  if (!camera) return std::nullopt;

  std::optional<Rect> area;
  for (const Vec3 corner : object->WorldCorners()) {
    const Vec3 onScreen = camera->WorldToScreen(corner);
    if (onScreen.z < 0) return std::nullopt;
    const Vec2 point(onScreen);
    area = area ? Rect{glm::min(area->min, point), glm::max(area->max, point)} : Rect{point, point};
  }
  return area;
}

bool IsVisible(Node object) {
  if (!object || !object->IsActiveInHierarchy() || object->WorldScale().x == 0) return false;
  const auto canvas = Canvas::Of(object);
  if (canvas && (!canvas->IsShown() || Opacity(object) < kFaintest)) return false;
  const auto area = AreaOf(object);
  return area && area->Overlaps(WholeScreen());
}

std::vector<Node> Find(std::string_view path) {
  std::vector<Node> found;
  for (const Node holder : Scenes::Holders()) Collect(holder, path, found);
  return found;
}

std::optional<Vec2> TouchPoint(Node object) {
  if (!IsVisible(object)) return std::nullopt;
  const Rect area = *AreaOf(object);
  const bool isWidget = static_cast<bool>(Canvas::Of(object));

  // From the middle outwards, for what is partly covered.
  constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = area.At({x, y});
      if (!WholeScreen().Contains(point)) continue;
      const auto hit = Pointer::TopHit(point);
      if (isWidget ? hit && hit->object->IsAtOrBelow(*object) : !hit) return point;
    }
  }
  return std::nullopt;
}

std::string Describe() {
  std::string text;
  for (const Node holder : Scenes::Holders()) {
    for (const Node top : holder->Children()) text += DescribeTree(top, 0);
  }
  return text;
}

std::vector<std::string> Crowding() { return Survey().Problems(); }

}  // namespace Sight
