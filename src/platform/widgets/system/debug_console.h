// The log, and a line for typed commands (console_commands.h), laid over the game. Add it to any
// object: while it is enabled it gathers the log, and the ` key or a four-finger touch opens it.
// Tab completes a command's name, Up and Down recall earlier lines, and the back key closes it.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/input/text_entry.h"
#include "platform/scene/component.h"

class Label;
class ScrollView;

class DebugConsole final : public Component {
 public:
  bool IsOpen() const { return _entry.has_value(); }
  void Open();
  void Close();

 private:
  struct Line {
    Log::Level level;
    std::string text;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void BuildView();
  void Gather(Log::Level level, std::string_view text);
  void ShowGatheredLines();
  void FollowInput();
  void RunTypedLine();
  void CompleteName();
  void Recall(int steps);

  int _sink = 0;
  std::mutex _gatheredMutex;
  std::deque<Line> _gathered;  // Logged, on any thread, and not yet shown.

  std::optional<TextEntry> _entry;
  std::vector<std::string> _history;
  int _recalled = 0;

  Node _view;
  Ref<ScrollView> _log;
  Ref<Label> _prompt;
};
