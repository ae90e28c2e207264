// Worked examples of providing services, and of the three ways to reach them. The game uses none.
#pragma once

#include <string>

#include "core/services/injection.h"

namespace Framework::Examples {

class ILocalize {
 public:
  virtual ~ILocalize() = default;
  virtual std::string Localize(const std::string& id) = 0;
};

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Info(const std::string& message) = 0;
  virtual void Warn(const std::string& message) = 0;
  virtual void Error(const std::string& message) = 0;
};

class ISchedule {
 public:
  virtual ~ISchedule() = default;
  virtual void ScheduleSeconds(float seconds, Action task) = 0;
};

class ExampleLocalizeService : public ILocalize, public Tracked {
 public:
  using Provides = ServiceProvider<ExampleLocalizeService, ILocalize>;

  std::string Localize(const std::string& id) override { return id; }
};

class ExampleLoggerService : public ILogger, public Tracked {
 public:
  using Provides = ServiceProvider<ExampleLoggerService, ILogger>;

  void Info(const std::string& message) override;
  void Warn(const std::string& message) override;
  void Error(const std::string& message) override;
};

class ExampleScheduleService : public Component, public ISchedule {
 public:
  using Provides = ServiceProvider<ExampleScheduleService, ISchedule>;

  void ScheduleSeconds(float seconds, Action task) override;
};

class ExampleServiceRegistry : public Component {
  void OnWake() override;

  ExampleLocalizeService _localize;
  ExampleLoggerService _logger;
};

class ExampleServiceUsageCaching : public Component {
  void OnWake() override;

  Ref<ILogger> _logger;
};

class ExampleServiceUsageInPlace : public Component {
  void OnWake() override;
};

class ExampleServiceUsageInjection : public Component {
  void OnWake() override;

  Ref<ILogger> _logger;
  Ref<ISchedule> _scheduler;
  Ref<ILocalize> _localize;
  INJECTED_SERVICES(_logger, _scheduler, _localize)
};

}  // namespace Framework::Examples
