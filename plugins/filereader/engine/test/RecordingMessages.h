#pragma once

#include <string>
#include <vector>
#include "plugins/filereader/engine/MessageManager.h"

namespace FileReaderTest
{

/// A message as a message manager wrote it.
struct WrittenMessage
{
  ZADezuri::NotifySeverity severity;
  std::string text;
  uint64_t line;
  bool operator==(const WrittenMessage& other) const
  {
    return severity == other.severity && text == other.text && line == other.line;
  }
};

/// A message manager that keeps what it writes instead of sending it to the host.
class RecordingMessages : public FileReaderPlugin::MessageManager
{
public:
  std::vector<WrittenMessage> written;

  /// The texts written, in order.
  std::vector<std::string> texts() const
  {
    std::vector<std::string> result;
    for (const WrittenMessage& message : written)
      result.push_back(message.text);
    return result;
  }

protected:
  void writeMessage_(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line) override
  {
    written.push_back({severity, text, line});
  }
};

}
