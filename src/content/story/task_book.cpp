// The task book: its list, the leaf that sends the player to battle, and its button on the map.

#include "content/kit/screens.h"
#include "content/story/story_views.h"
#include "map/props/info_arrow.h"
#include "platform/widgets/widgets.h"
#include "tasks/book/task_book_button.h"
#include "tasks/ui_task_screen.h"
#include "ui/buttons/touch_areas.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

using Vantu::UITaskScreen;

// SlotSpot puts rows 0, 1 and 2 at heights 140, 60 and -20, and the video entry takes index 3, at
// -100. Rows are 76 tall and 80 apart, which leaves 4 between them. The third ends at -58, just
// above the plate's top edge at -71, so a fourth task row would run over the plate.
constexpr int kSlotCount = 3;

// The buttons lie where the paid pages fly to.
Spot SlotSpot(int index) { return {.at = {0, 140 - 80 * index}, .size = {460, 76}}; }

// The size is a limit rather than a measure: with the aspect kept, a wide or tall sprite fits
// inside the square without being stretched.
void AddFitted(Node parent, std::string_view sprite, Vec2 at, float size) {
  Kit::Picture(parent, std::string(sprite), sprite, {.at = at, .size = {size, size}})->keepAspect = true;
}

UITaskScreen::Slot AddSlot(Node paper, int index) {
  UITaskScreen::Slot slot;
  slot.object = Kit::Group(paper, fmt::format("Task{}", index), SlotSpot(index));
  slot.group = slot.object->Add<CanvasGroup>();
  Kit::Backing(slot.object, "Row", "panel_inset");
  slot.thumbnail = Kit::Picture(slot.object, "Thumbnail", "book", {Anchor::Left, {46, 0}, {72, 62}});
  slot.thumbnail->keepAspect = true;
  // The thumbnail, the description and the button are 72, 192 and 172 wide, 436 of the row's 460.
  // More room for the words has to be taken from one of the others.
  slot.description = Kit::Text(slot.object, "Description", Style::Body.Sized(22).Aligned(Align::Left),
                               {Anchor::Left, {186, 0}, {192, 68}});

  const auto start =
      Kit::TextButton(slot.object, "Start", Tone::Confirm, {Anchor::Right, {-88, -1}, {172, 74}});
  start.label->style.size = 26;
  // The button's own press sound is removed because the book has a clip for starting a task, set
  // in BuildTaskBook. With both, one press could sound twice.
  start.button->sound.clear();
  slot.button = start.button;
  slot.buttonText = start.label;
  return slot;
}

void AddHeading(Node paper, Ref<UITaskScreen> book) {
  Kit::Ribbon(paper, "Title", {.at = {0, 376}, .size = {340, 92}}, "TASK_BOOK_TITLE");

  const Node name = Kit::Group(paper, "PlayerName", {.at = {20, 296}, .size = {340, 56}});
  book->_bookPlayerName = name->Add<UILabelButton>();
  book->_bookPlayerName->_label = Kit::Text(name, "Name", Style::Heading.Sized(30).Coloured(Palette::Dusk));
  // The button has to be stored before the next line, which attaches the handler through it.
  // Pressing the name asks the book to change it.
  book->_bookPlayerName->_button = Kit::Pressable(name);
  book->_bookPlayerName->_button->OnClick(book, &UITaskScreen::changePlayerName);

  Kit::Caption(paper, "Chapter", Style::Heading.Sized(28), {.at = {-168, 226}, .size = {126, 44}},
               "TASK_BOOK_CHAPTER");
  book->playerLevelMeter = Kit::Bar(paper, "Progress", {.at = {92, 226}, .size = {272, 40}}, Palette::Leaf);
  // Added after the bar and at nearly the same spot, so that the figure is read over the fill. It
  // sits 6 further right, as the seal covers the bar's left end from -44 to -26.
  book->playerLevelPercent =
      Kit::Text(paper, "Percent", Style::Amount.Sized(24), {.at = {98, 227}, .size = {120, 40}});
  const Node seal =
      Kit::Picture(paper, "Seal", "task_book_seal", {.at = {-64, 226}, .size = {76, 76}})->Object();
  book->playerLevel = Kit::Text(seal, "Number", Style::Title);
}

// The village as it ought to be.
void AddPlate(Node paper) {
  const Node plate =
      Kit::Picture(paper, "Plate", "task_book_plate", {.at = {-4, -172}, .size = {412, 202}})->Object();
  AddFitted(plate, "village_mill_b", {146, 8}, 124);
  AddFitted(plate, "village_warrenhouse_a_a", {-130, -8}, 132);
  AddFitted(plate, "whiterabbit", {58, -44}, 92);
  AddFitted(plate, "orvia", {-22, -36}, 112);
}

void AddCloseButton(Node page, const Spot& spot, Ref<UITaskScreen> book) {
  Kit::RoundButton(page, "Close", Tone::Danger, spot, "glyph_close")
      ->OnClick(book, &UITaskScreen::cancelTask);
}

Node AddTaskPaper(Node canvas, Ref<UITaskScreen> book) {
  // A little below the middle, so that its ribbon keeps clear of the lives' timer on the top bar.
  const Node paper = Kit::Group(canvas, "TaskPaper", {.at = {0, -16}, .size = {560, 760}});
  paper->Add<CanvasGroup>();
  // Touchable, so that a press on bare paper lands here and does not go through to what lies
  // behind the book.
  Kit::Picture(paper, "Book", "task_book", {.at = {0, 6}})->touchable = true;
  AddHeading(paper, book);
  AddPlate(paper);

  for (int index = 0; index < kSlotCount; ++index) book->slots.push_back(AddSlot(paper, index));
  book->videoTask = Kit::Group(paper, "VideoTask", SlotSpot(kSlotCount));

  // This panel shares the space of the task rows and is not hidden here, so it is left to the book
  // to choose which of them shows.
  const Node finished = Kit::Group(paper, "Finished", {.at = {0, 60}, .size = {420, 200}});
  finished->Add<CanvasGroup>();
  Kit::Caption(finished, "Text", Style::Body, {}, "TASK_BOOK_FINISHED");
  book->_moreLevelsTask = finished->Add<UITaskMenuItem>();

  AddCloseButton(paper, {.at = {240, 356}}, book);
  return paper;
}

Node AddNoPagesLeaf(Node canvas, Ref<UITaskScreen> book) {
  const auto leaf = Kit::Dialog(
      canvas, {.name = "NoPages", .size = {490, 540}, .title = "TASK_BOOK_NO_PAGES_TITLE", .closable = true});
  // GetOrAdd keeps a group that the dialog may already have put on its window, where a plain Add
  // could leave two.
  leaf.window->GetOrAdd<CanvasGroup>();
  leaf.close->OnClick(book, &UITaskScreen::cancelTask);

  const Node plate =
      Kit::Picture(leaf.window, "Plate", "task_book_plate", {.at = {0, 104}, .size = {412, 202}})->Object();
  AddFitted(plate, "beetle", {116, -32}, 132);
  AddFitted(plate, "page", {24, -44}, 72);
  AddFitted(plate, "orvia", {-112, -20}, 148);

  Kit::Caption(leaf.window, "Text", Style::Body.Sized(26), {.at = {0, -66}, .size = {410, 120}},
               "TASK_BOOK_NO_PAGES_BODY");
  Kit::TextButton(leaf.window, "Battle", Tone::Confirm, {Anchor::Bottom, {0, 84}}, "TASK_BOOK_BATTLE")
      .button->OnClick(book, &UITaskScreen::beginStoryOrRandomBattle);
  return leaf.window;
}

// The button hangs on the hotbar and not on the book's canvas, so it does not depend on whether
// the book is showing.
void AddBookButton(Node hotbar) {
  const Node holder = Kit::Group(hotbar, "TaskBookButton", {Anchor::BottomLeft, {62, 76}, {108, 108}});
  const auto button = holder->Add<Vantu::TaskBookButton>();
  button->_button = Kit::RoundButton(holder, "Open", Tone::Buy, {.size = {108, 108}}, "book");
  button->_button->sound.clear();

  button->notificationBadge =
      Kit::Picture(holder, "Badge", "round_rose", {.at = {38, 40}, .size = {44, 44}})->Object();
  Kit::Picture(button->notificationBadge, "Sign", "glyph_notice", {.at = {0, 2}, .size = {28, 28}});

  button->hintArrow = Kit::Picture(holder, "HintArrow", "arrow", {Anchor::Top, {0, 42}, {80, 80}})->Object();
  button->hintArrow->Add<Vantu::InfoArrow>()->amount = 20;
}

}  // namespace

void BuildTaskBook(const MapStage& stage) {
  // Under the canvas in which the pages fly.
  const Node canvas = AddMapCanvas(stage, "TaskBook", Sorting::Popups - 1);
  const auto modal = canvas->Add<ModalDialog>(/*setOpenWhenEnabled=*/false);
  // The book is made before its two leaves, as their buttons bind their handlers to it while they
  // are being built.
  const auto book = canvas->Add<UITaskScreen>();
  book->_canvas = canvas->Get<Canvas>();
  book->_modalDialog = modal;
  // The scrim is created ahead of the leaves so that it lies behind them and dims only the map.
  book->hitboxCG = Kit::Scrim(canvas, 0.45f)->Object()->GetOrAdd<CanvasGroup>();
  book->taskPaper = AddTaskPaper(canvas, book);
  book->taskTutorial = AddNoPagesLeaf(canvas, book);
  book->defaultSprite = Sprite::Find("book");
  book->showTaskPanelAudio = AudioClip::Load("book_open");
  book->startButtonAudio = AudioClip::Load("task_start");

  AddBookButton(stage.hotbar);
}
