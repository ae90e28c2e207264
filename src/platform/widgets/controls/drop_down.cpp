/*
 * Unfolds a list of options beside the button on a click, and folds it on a choice, a click
 * outside, new options or disabling. The list is built afresh from the options at each unfolding
 * and held by one handle, which also tells whether it is open. A pick by the player passes through
 * Choose, which raises the event; Select changes the selection and caption silently.
 */
#include "platform/widgets/controls/drop_down.h"

#include "platform/math/scalars.h"
#include "platform/render/screen.h"
#include "platform/widgets/system/plain_look.h"
#include "platform/widgets/widgets.h"

namespace {

constexpr float kRowHeight = 60;
// The half row shows that there is more.
constexpr float kMostRows = 6.5f;
constexpr float kRim = 6;
constexpr int kAboveItsCanvas = 100;
constexpr Vec2 kBeyondAnyScreen{20000, 20000};

}  // namespace

void DropDown::SetOptions(std::vector<std::string> options) {
  // The rows of an open list are bound to indices of the old options, so it goes before they are
  // replaced.
  Fold();
  _options = std::move(options);
  Select(0);
}

void DropDown::Select(int index) {
  // With three options, 7 selects the last, 2, and -4 selects 0.
  _selected = _options.empty() ? -1 : Math::Clamp(index, 0, static_cast<int>(_options.size()) - 1);
  if (_caption) _caption->text = _options.empty() ? "" : _options[_selected];
}

void DropDown::Act() {
  if (_options.empty() || _list) return;

  // Beside the button and not below it, where it would look pressed along with it.
  _list = Object()->Parent()->AddChild(Object()->Name() + " List");
  _list->Add<IgnoreLayout>();
  _list->SetSize(Object()->Size());
  _list->SetPosition(Object()->ToWorld({Object()->LocalRect().Centre(), 0}));
  const auto canvas = _list->Add<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = Canvas::Of(Object())->sortingOrder + kAboveItsCanvas;

  // Added before the panel, so it lies beneath it and catches the clicks that miss the panel.
  const Node outside = _list->AddChild("Outside");
  outside->SetSize(kBeyondAnyScreen);
  outside->Add<Button>()->OnClick({this, &DropDown::Fold});

  const bool downwards = Pointer::ScreenCentreOf(Object()).y > Screen::Size().y / 2;
  const float rows = std::min(static_cast<float>(_options.size()), kMostRows);
  const Node panel = _list->AddChild("Panel");
  // Three options give a height of 3 * 60 + 12 = 192; ten stop at 6.5 rows, 402.
  panel->Place(downwards ? Anchor::Bottom : Anchor::Top, {},
               {Object()->Size().x, rows * kRowHeight + 2 * kRim});
  panel->SetPivot(downwards ? Anchor::Top : Anchor::Bottom);
  panel->Add<RoundedBox>(PlainLook::kParchment, PlainLook::Inked(12));

  const Node window = panel->AddChild("Options");
  window->Stretch(Vec2(kRim), Vec2(kRim));
  const auto scroll = window->Add<ScrollView>();
  for (int index = 0; index < std::ssize(_options); ++index) AddOption(scroll->Content(), index);
  // Arranged at once, because ScrollTo limits itself by the content's height.
  scroll->Content()
      ->Add<LayoutGroup>(LayoutRules{.flow = Flow::Column, .stretch = true, .fitContent = true})
      ->Arrange();
  // Puts the selected row in the middle where the range allows: of ten, index 5 gives (5 - 2.75) *
  // 60 = 135.
  scroll->ScrollTo((static_cast<float>(_selected) - (rows - 1) / 2) * kRowHeight);
}

void DropDown::AddOption(Node list, int index) {
  const Node row = list->AddChild(_options[index]);
  row->SetSize({0, kRowHeight});
  row->Add<RoundedBox>(index == _selected ? PlainLook::kGold : PlainLook::kParchment, BoxShape{.radius = 8});
  row->Add<Button>()->OnClick(Ref(this), &DropDown::Choose, index);

  const Node text = row->AddChild("Text");
  text->Stretch({12, 0}, {12, 0});
  const TextStyle style{.size = 24, .minSize = 14, .align = Align::Left, .wrap = false, .markup = false};
  text->Add<Label>(_options[index], style, PlainLook::kInk);
}

void DropDown::Choose(int index) {
  // Folded first, so that listeners of `changed` find the list closed.
  Fold();
  if (index == _selected) return;
  Select(index);
  changed(index);
}

void DropDown::Fold() { Destroy(std::exchange(_list, {})); }

// The list is the button's sibling, not its child, so it has to be removed explicitly.
void DropDown::OnDisable() {
  Button::OnDisable();
  Fold();
}
