#include "core/logging/breadcrumb_logger.h"

#include <stdexcept>
#include <utility>

#include "core/extensions/text.h"

namespace Vantu {

BreadcrumbLogger::BreadcrumbLogger(std::string phase, LogDelegate logAction)
    : _phase(std::move(phase)), _logAction(std::move(logAction)) {}

void BreadcrumbLogger::SetPhase(std::string phase) {
  if (phase == _phase) return;
  _sections.clear();
  _phase = std::move(phase);
}

void BreadcrumbLogger::BeginSection(std::string section) { _sections.push_back(std::move(section)); }

void BreadcrumbLogger::EndSection() {
  if (_sections.empty()) throw std::out_of_range("No breadcrumb section is open.");
  _sections.pop_back();
}

void BreadcrumbLogger::NextSection(std::string section) {
  EndSection();
  BeginSection(std::move(section));
}

void BreadcrumbLogger::Log(std::string_view value) const {
  std::string path = ToString();
  if (!_sections.empty() && !Extensions::IsBlank(value)) path += delimiter;
  path += value;
  _logAction(_phase, path);
}

std::string BreadcrumbLogger::ToString() const { return Extensions::Join(_sections, delimiter); }

}  // namespace Vantu
