/*
 * Shows the log over the game and runs commands typed below it. Gather queues log lines under a
 * mutex, even while the console is closed, and OnLateUpdate turns them into labels while it is
 * open. FollowInput handles keys and touches, and a finished line goes to ConsoleCommands, whose
 * messages come back through the log. The console counts as open while _entry holds a value, so
 * the methods that read it must run only then.
 */
#include "platform/widgets/system/debug_console.h"

#include <fmt/ranges.h>

#include "platform/input/input_dispatch.h"
#include "platform/math/scalars.h"
#include "platform/text/utf8.h"
#include "platform/widgets/system/console_commands.h"
#include "platform/widgets/system/plain_look.h"
#include "platform/widgets/widgets.h"

namespace {

using namespace PlainLook;

constexpr int kSortingOrder = 2000;
constexpr int kMostLines = 120;
constexpr int kLongestLine = 400;
constexpr size_t kFingersToOpen = 4;
constexpr float kMargin = 12;
constexpr float kCloseWidth = 110;

Color ColorOf(Log::Level level) {
  constexpr Color kTrouble = Color::Hex(0xFF9AA8);
  return level == Log::Level::Info ? kParchment : level == Log::Level::Warning ? kGold : kTrouble;
}

}  // namespace

void DebugConsole::OnEnable() {
  _sink = Log::AddSink([this](Log::Level level, std::string_view text) { Gather(level, text); });
  InputDispatch::Routing() += {this, &DebugConsole::FollowInput};
}

void DebugConsole::OnDisable() {
  // The sink's lambda holds a pointer to this object, so it must be removed before the object
  // goes.
  Log::RemoveSink(_sink);
  InputDispatch::Routing() -= {this, &DebugConsole::FollowInput};
  Close();
}

void DebugConsole::Open() {
  if (IsOpen() || !IsLive()) return;
  // The view is built at the first opening and afterwards only hidden and shown, so its rows
  // outlast a Close. The typed line does not.
  if (!_view) BuildView();
  _view->SetActive(true);
  _entry.emplace();
}

void DebugConsole::Close() {
  _entry.reset();
  if (_view) _view->SetActive(false);
}

void DebugConsole::BuildView() {
  _view = Object()->AddChild("Console");
  AddOverlay(_view, kSortingOrder);
  _view->Add<Image>(kInk.WithAlpha(0.94f));

  const Node log = _view->AddChild("Log");
  log->Stretch({kMargin, kButtonHeight + 2 * kMargin}, Vec2(kMargin));
  _log = log->Add<ScrollView>();
  _log->Content()->Add<LayoutGroup>(
      LayoutRules{.flow = Flow::Column, .spacing = 4, .stretch = true, .fitContent = true});

  const Node field = _view->AddChild("Field");
  field->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
  // The field stops 134 short of the right edge: 110 for the button and 12 on either side of it.
  field->SetOffsets(Vec2(kMargin), {-kCloseWidth - 2 * kMargin, kMargin + kButtonHeight});
  field->Add<RoundedBox>(kParchment, Inked(20));
  const Node prompt = field->AddChild("Prompt");
  prompt->Stretch({16, 0}, {16, 0});
  _prompt = prompt->Add<Label>(
      "", TextStyle{.size = 22, .minSize = 12, .align = Align::Left, .markup = false}, kInk);

  const auto close = AddButton(_view, "Close", kGold, kCloseWidth);
  close->Object()->SetPivot(Anchor::BottomRight);
  close->Object()->Place(Anchor::BottomRight, {-kMargin, kMargin}, {kCloseWidth, kButtonHeight});
  close->OnClick({this, &DebugConsole::Close});
}

void DebugConsole::Gather(Log::Level level, std::string_view text) {
  const std::lock_guard lock(_gatheredMutex);
  // At 120 waiting lines the oldest makes room for the new one.
  if (_gathered.size() == kMostLines) _gathered.pop_front();
  _gathered.push_back({level, std::string(text)});
}

void DebugConsole::OnLateUpdate() {
  if (!IsOpen()) return;
  _prompt->text = "> " + _entry->Text() + "_";
  ShowGatheredLines();
}

void DebugConsole::ShowGatheredLines() {
  std::deque<Line> lines;
  {
    const std::lock_guard lock(_gatheredMutex);
    // The swap lets the lock go before any label is built. A message logged during that work would
    // call Gather, which takes the same mutex.
    lines.swap(_gathered);
  }
  if (lines.empty()) return;

  const Node list = _log->Content();
  // Measured before the new rows lengthen the range. A reader who has scrolled back is left where
  // they are.
  const bool atTheEnd = _log->Offset() > _log->Range() - 1;
  for (const auto& [level, text] : lines) {
    const Node row = list->AddChild("Line");
    row->Add<Label>(Utf8::Left(text, kLongestLine), TextStyle{.size = 17, .align = Align::TopLeft},
                    ColorOf(level));
    row->Add<FitToText>();
  }
  // With 125 rows, those at 0 to 4 go. The rising index counts on Destroy leaving a child in the
  // list for the moment.
  for (int oldest = 0; oldest < list->ChildCount() - kMostLines; ++oldest) Destroy(list->Child(oldest));
  // Arranged at once, not with the other layouts, so that Range takes in the new rows below.
  list->Get<LayoutGroup>()->Arrange();
  if (atTheEnd) _log->ScrollTo(_log->Range());
}

void DebugConsole::FollowInput() {
  using InputDispatch::TakeKey;
  if (!IsOpen()) {
    const auto touches = InputDispatch::Touches();
    // The last finger must be landing now, so four fingers that merely rest on the screen do not
    // open the console again after it closes.
    if (TakeKey(Key::Console) || (touches.size() == kFingersToOpen && touches.back().down)) Open();
    return;
  }

  // The key that opened the console also types itself.
  if (_entry->Text().starts_with('`')) _entry->SetText(_entry->Text().substr(1));
  if (TakeKey(Key::Tab)) CompleteName();
  if (TakeKey(Key::Up)) Recall(-1);
  if (TakeKey(Key::Down)) Recall(1);
  // This follows the other editing keys because a command may close the console, which leaves no
  // _entry for them to read.
  if (TakeKey(Key::Enter)) RunTypedLine();
  if (TakeKey(Key::Console) || TakeKey(Key::Back)) Close();
}

void DebugConsole::RunTypedLine() {
  const std::string line = _entry->Text();
  _entry.emplace();
  if (line.empty()) return;
  _history.push_back(line);
  // One past the newest line, so that the first Up finds that line.
  _recalled = static_cast<int>(_history.size());
  // Being at the end makes ShowGatheredLines follow the command's output.
  _log->ScrollTo(_log->Range());
  Log::Info("> {}", line);
  ConsoleCommands::Run(line);
}

void DebugConsole::CompleteName() {
  const std::vector<std::string> names = ConsoleCommands::Complete(_entry->Text());
  if (names.size() == 1) _entry->SetText(names.front() + " ");
  // Several matches are only listed, and the typed text stays as it is.
  if (names.size() > 1) Log::Info("{}", fmt::join(names, "  "));
}

void DebugConsole::Recall(int steps) {
  // With three lines in the history, 3 stands for the empty line after them: Up moves to 2, the
  // newest, and Down returns to 3.
  _recalled = Math::Clamp(_recalled + steps, 0, static_cast<int>(_history.size()));
  _entry->SetText(_recalled < std::ssize(_history) ? _history[_recalled] : "");
}
