// The logger of one area of the game: "#Save# text". A warning or an error is written twice, as a line of
// the channel and then bare with its severity, so that it shows under either filter.
#pragma once

#include <string>
#include <string_view>

#include "core/logging/logger.h"
#include "platform/math/color.h"

namespace Framework {

class IChannelLogger : public ILogger {
 public:
  virtual const std::string& Channel() const = 0;
  virtual void SetChannel(std::string channel) = 0;
};

class ILogFormatter {
 public:
  virtual ~ILogFormatter() = default;

  virtual std::string FormatMessage(std::string_view message) const = 0;
};

class ChannelLogFormatter : public ILogFormatter {
 public:
  explicit ChannelLogFormatter(std::string_view channel);
  ChannelLogFormatter(std::string_view channel, std::string_view prefix);
  ChannelLogFormatter(std::string_view channel, Color tint);

  std::string FormatMessage(std::string_view message) const override;

 private:
  std::string _channelPrefix;
};

class ChannelLogger : public IChannelLogger {
 public:
  explicit ChannelLogger(std::string_view channel) : _channel(channel), _formatter(channel) {}
  // "#Services# [LANGUAGE] text"
  ChannelLogger(std::string_view channel, std::string_view prefix)
      : _channel(channel), _formatter(channel, prefix) {}
  ChannelLogger(std::string_view channel, Color tint) : _channel(channel), _formatter(channel, tint) {}

  const std::string& Channel() const override { return _channel; }
  // Lines keep the prefix that the logger was made with.
  void SetChannel(std::string channel) override { _channel = std::move(channel); }

 private:
  void WriteInfo(const std::string& text) const override;
  void WriteWarning(const std::string& text) const override;
  void WriteError(const std::string& text) const override;
  char TagSeparator() const override { return '='; }

  std::string _channel;
  ChannelLogFormatter _formatter;
};

}  // namespace Framework
