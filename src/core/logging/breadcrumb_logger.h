// Reports steps by their path through nested sections, such as "Tutorial/Melds/FirstRun".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantu {

class BreadcrumbLogger {
 public:
  using LogDelegate = std::function<void(const std::string& phase, const std::string& step)>;

  static constexpr std::string_view delimiter = "/";

  BreadcrumbLogger(std::string phase, LogDelegate logAction);

  const std::string& Phase() const { return _phase; }
  // A different phase starts with no section open.
  void SetPhase(std::string phase);

  void BeginSection(std::string section);
  // Throws std::out_of_range when no section is open.
  void EndSection();
  void NextSection(std::string section);
  void Dispose() { EndSection(); }

  void Log(std::string_view value) const;
  // The path of the open sections.
  std::string ToString() const;

 private:
  std::string _phase;
  std::vector<std::string> _sections;
  LogDelegate _logAction;
};

}  // namespace Vantu
