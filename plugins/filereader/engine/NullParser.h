#pragma once

#include <string>
#include "plugins/filereader/engine/CommandParser.h"

namespace FileReaderPlugin
{

/// A command that accepts its line and does nothing: the stand-in of keywords without a command, and the end-of-file entry's command.
class NullParser : public CommandParser
{
public:
  /// A null command standing for the keyword, as written.
  explicit NullParser(const std::string& name);

  CommandParser* clone() override;
  std::string name() const override;
  void setMessageManager(MessageManager*) override {}
  void executeStage1(const std::vector<std::string_view>&) override {}
  /// False: the reader thread runs the empty first stage itself.
  bool canDelayStage1() const override;
  void transmit() override {}
  bool hasError() override;
  bool hasWarning() override;
  /// Always 0.
  uint64_t lineNumber() const override;
  void setLineNumber(uint64_t) override {}
  void setMessage(ZADezuri::NotifySeverity, const std::string&) override {}
  void setMessage(ZADezuri::NotifySeverity, const std::string&, uint64_t) override {}
  void setName(const std::string& name) override;

private:
  std::string name_;
};

}
