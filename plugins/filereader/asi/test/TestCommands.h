#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiTest
{

/// What test commands transmitted, shared by their clones: "keyword@line" in order.
struct TransmitLog
{
  std::vector<std::string> entries;
};

/**
 * A keyword command made transmittable for tests: clone copies it, transmit
 * logs "keyword@line" (with "!" when stage 1 set a flag) and then runs the
 * hook, if any. Works for any command class constructible from its arguments.
 */
template <typename Command>
class Transmitting : public Command
{
public:
  template <typename... Args>
  explicit Transmitting(std::shared_ptr<TransmitLog> log, Args&&... args)
    : Command(std::forward<Args>(args)...),
      log_(std::move(log))
  {
  }
  FileReaderPlugin::CommandParser* clone() override { return new Transmitting(*this); }
  void transmit() override
  {
    if (log_)
      log_->entries.push_back(this->name() + "@" + std::to_string(this->lineNumber()) +
                              (this->hasError() || this->hasWarning() ? "!" : ""));
  }

private:
  std::shared_ptr<TransmitLog> log_;
};

/// A plain command for queue tests; its stage 1 reports the first argument as an error when given.
class PlainCommand : public AsiInterface::BaseParser
{
public:
  using BaseParser::BaseParser;
  CommandParser* clone() override { return nullptr; }
  void executeStage1(const std::vector<std::string_view>& tokens) override
  {
    if (tokens.size() > 1)
      setMessage(ZADezuri::NOTIFY_ERROR, std::string(tokens[1]));
  }
  void transmit() override {}
};

}
