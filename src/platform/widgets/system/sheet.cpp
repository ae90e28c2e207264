/*
 * Shows sheets over the game, each a SheetView on an object of its own that builds its veil, card,
 * words and buttons as it wakes. The functions in Sheets look an id up in the roster of enabled
 * views, and leave everything alone when it is not there. The roster's order is also the stacking
 * order, with the top sheet last. A button and the back key both end in SheetView::Choose, which
 * closes the sheet and then calls its onChosen.
 */
#include "platform/widgets/system/sheet.h"

#include "platform/input/input_dispatch.h"
#include "platform/math/scalars.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"
#include "platform/widgets/system/plain_look.h"
#include "platform/widgets/widgets.h"

namespace {

using namespace PlainLook;

constexpr int kLowestSortingOrder = 1000;
constexpr float kCardWidth = 472;
constexpr Vec2 kPadding{32, 34};
constexpr float kInnerWidth = kCardWidth - 2 * kPadding.x;
constexpr float kGap = 14;
constexpr float kTallestMessage = 380;
constexpr float kEntranceSeconds = 0.16f;
constexpr float kEntranceScale = 0.92f;

constexpr Color kQuietButton = Color::Hex(0xFFF8E8);
constexpr TextStyle kCaptionStyle{.size = 20, .markup = false};
constexpr TextStyle kTitleStyle{.face = Typeface::Display, .size = 36, .markup = false, .lineSpacing = 1.1f};
constexpr TextStyle kMessageStyle{.size = 24, .minSize = 14, .markup = false, .lineSpacing = 1.3f};
constexpr TextStyle kButtonStyle{.face = Typeface::Display, .size = 22, .markup = false};

class SheetView final : public Component {
 public:
  SheetView(Sheets::Id id, Sheet sheet) : id(id), sheet(std::move(sheet)) {}

  // Updates the stored sheet as well as the label, so that Sheets::Find shows the new text. An
  // empty message switches its label off, and a long one stops growing the label at
  // kTallestMessage.
  void SetMessage(std::string message) {
    sheet.message = std::move(message);
    _message->text = sheet.message;
    _message->Object()->SetActive(!sheet.message.empty());
    _message->Object()->SetSize(
        {kInnerWidth, std::min(_message->PreferredSize(kInnerWidth).y, kTallestMessage)});
  }

  // Deactivating the object first runs OnDisable, which takes the view off the roster, so the
  // sheet already counts as closed whenever the object itself goes.
  void Close() {
    Object()->SetActive(false);
    Destroy(Object());
  }

  // The callback comes after Close, so that it finds this sheet gone and can open another. It is
  // read from the view, which must therefore outlive the call to Destroy.
  void Choose(int button) {
    Close();
    if (sheet.onChosen) sheet.onChosen(button);
  }

  const Sheets::Id id;
  Sheet sheet;

 private:
  void OnWake() override {
    const auto& below = Roster<SheetView>::Members();
    // This view joins the roster in OnEnable, so the last member here is the sheet below: the
    // first sheet gets 1000, one opened over it 1001.
    AddOverlay(Object(),
               below.empty() ? kLowestSortingOrder : Canvas::Of(below.back()->Object())->sortingOrder + 1);
    _fade = Object()->Add<CanvasGroup>(0);

    const Node veil = Object()->AddChild("Veil");
    veil->Stretch();
    veil->Add<Image>(sheet.fullScreen ? kDusk : kInk.WithAlpha(0.62f));

    _card = Object()->AddChild("Card");
    _card->SetSize({kCardWidth, 0});
    AddPaper();
    AddWords();
    AddButtons();
    const LayoutRules column{
        .flow = Flow::Column, .spacing = kGap, .padding = kPadding, .stretch = true, .fitContent = true};
    _card->Add<LayoutGroup>(column)->Arrange();
  }

  void OnEnable() override {
    Roster<SheetView>::Join(this);
    InputDispatch::Routing() += {this, &SheetView::AnswerBackKey};
  }

  void OnDisable() override { Roster<SheetView>::Leave(this); }

  void OnUpdate() override {
    // A step of 1/60 s adds about 0.104, so the sheet is fully there after ten updates. The same
    // alpha drives the scale, from 0.92 to 1.
    _fade->alpha = Math::MoveTowards(_fade->alpha, 1, Time::RealDelta() / kEntranceSeconds);
    _card->SetLocalScale(Math::SmoothStep(kEntranceScale, 1, _fade->alpha));
  }

  void AnswerBackKey() {
    // TakeKey comes last because it uses up the key: a sheet with no back button, or one beneath
    // another, must leave it for others.
    if (sheet.backButton && Sheets::Top() == id && InputDispatch::TakeKey(Key::Back))
      Choose(*sheet.backButton);
  }

  void AddPaper() {
    // A drop moves a layer down without resizing it: the shadow's -2 and 12 give insets of -14 at
    // the bottom and 10 at the top. IgnoreLayout keeps the layers out of the card's column.
    const auto addLayer = [this](const char* name, Color color, BoxShape shape, float inset, float drop = 0) {
      const Node layer = _card->AddChild(name);
      layer->Stretch({inset, inset - drop}, {inset, inset + drop});
      layer->Add<IgnoreLayout>();
      layer->Add<RoundedBox>(color, shape);
    };
    addLayer("Shadow", kInk.WithAlpha(0.5f), {.radius = 34, .softness = 30}, -2, 12);
    addLayer("Paper", kParchment, Inked(30), 0);
    addLayer("Gilding", kParchment, {.radius = 21, .rimWidth = 2, .rim = kGold}, 10);
  }

  void AddWords() {
    if (!sheet.caption.empty()) AddText("Caption", sheet.caption, kCaptionStyle, kDusk)->Add<FitToText>();
    if (const Sprite picture = Sprite::Find(sheet.picture)) AddPicture(picture);
    if (!sheet.title.empty()) AddText("Title", sheet.title, kTitleStyle, kInk)->Add<FitToText>();
    if (!sheet.title.empty() && !sheet.message.empty()) AddFlourish();
    // Made even when there is no message, because SetMessage may fill it in later.
    _message = AddText("Message", "", kMessageStyle, kInk)->Get<Label>();
    SetMessage(sheet.message);
  }

  void AddPicture(const Sprite& sprite) {
    const Node picture = _card->AddChild("Picture");
    picture->SetSize(sprite.size * (kInnerWidth / sprite.size.x));
    picture->Add<Image>(sprite);
  }

  Node AddText(const char* name, const std::string& text, const TextStyle& style, Color color) {
    const Node line = _card->AddChild(name);
    line->Add<Label>(text, style, color);
    return line;
  }

  // A diamond between two rules.
  void AddFlourish() {
    const Node flourish = _card->AddChild("Flourish");
    flourish->SetSize({0, 8});
    const auto addStroke = [&](float x, Vec2 size, float degrees) {
      const Node stroke = flourish->AddChild("Stroke");
      stroke->Place(Anchor::Centre, {x, 0}, size);
      stroke->SetLocalEuler({0, 0, degrees});
      stroke->Add<RoundedBox>(kGold, BoxShape{.radius = 2});
    };
    addStroke(-54, {76, 3}, 0);
    addStroke(0, {11, 11}, 45);
    addStroke(54, {76, 3}, 0);
  }

  void AddButtons() {
    // The inner width is 472 - 64 = 408, so a half is (408 - 14) / 2 = 197, and a text may take
    // 165 of it.
    constexpr float kHalfWidth = (kInnerWidth - kGap) / 2;
    constexpr float kRoomInHalf = kHalfWidth - 32;
    const auto isShort = [](const std::string& text) {
      return MeasureText(text, kButtonStyle).x <= kRoomInHalf;
    };
    const bool sideBySide = sheet.buttons.size() == 2 && std::ranges::all_of(sheet.buttons, isShort);
    if (sheet.buttons.empty()) return;

    _card->AddChild("Space");
    const Node buttons = _card->AddChild("Buttons");
    for (int index = 0; index < std::ssize(sheet.buttons); ++index) {
      AddButton(buttons, sheet.buttons[index], index == 0 ? kGold : kQuietButton,
                sideBySide ? kHalfWidth : kInnerWidth)
          ->OnClick(Ref(this), &SheetView::Choose, index);
    }
    buttons->Add<LayoutGroup>(
        LayoutRules{.flow = sideBySide ? Flow::Row : Flow::Column, .spacing = kGap, .fitContent = true});
  }

  Ref<CanvasGroup> _fade;
  Node _card;
  Ref<Label> _message;
};

// Null for a closed sheet, and for Id::None, as Show numbers sheets from 1.
Ref<SheetView> ViewOf(Sheets::Id id) {
  const auto& views = Roster<SheetView>::Members();
  const auto found = std::ranges::find_if(views, [id](const auto& view) { return view->id == id; });
  return found == views.end() ? nullptr : *found;
}

}  // namespace

namespace Sheets {

Id Show(Sheet sheet) {
  static int shown = 0;
  const Node object = SceneObject::Create("Sheet");
  object->KeepAcrossScenes();
  return object->Add<SheetView>(Id{++shown}, std::move(sheet))->id;
}

void Close(Id id) {
  if (const auto view = ViewOf(id)) view->Close();
}

void Choose(Id id, int button) {
  if (const auto view = ViewOf(id)) view->Choose(button);
}

void SetMessage(Id id, std::string message) {
  if (const auto view = ViewOf(id)) view->SetMessage(std::move(message));
}

// Points into the view itself, so the result must not be kept after the sheet closes.
const Sheet* Find(Id id) {
  const auto view = ViewOf(id);
  return view ? &view->sheet : nullptr;
}

Id Top() {
  const auto& views = Roster<SheetView>::Members();
  return views.empty() ? Id::None : views.back()->id;
}

}  // namespace Sheets
