#pragma once

#include <istream>
#include <sstream>
#include <string>
#include <vector>
#include "core/time/TimeStamp.h"

namespace ChatParserLib {

/// One chat message of a log.
struct ChatMessage
{
  std::string domain;
  std::string room;
  std::string sender;
  std::string message;
  /// In the year written in the log.
  kelCore::TimeStamp time;
};

/// A reader of the logs of one chat program. It keeps no state between calls.
class ChatParser
{
public:
  /// Whether the stream, from its position, holds a log of this format; the
  /// stream is not rewound.
  virtual bool isReadableFormat(std::istream& in) = 0;
  /// Appends one message per chat line of the log and one report line per
  /// problem. Positive when the log cannot be read; 0 when nothing was
  /// skipped; otherwise the negative code of the last problem.
  virtual int parseData(std::istream& in, std::vector<ChatMessage>& messages, std::stringstream& report) = 0;
  /// Accepted and ignored: every message carries the year of its own line.
  virtual void setReferenceYear(int year) = 0;
  /// The name of the format.
  virtual std::string description() const = 0;
  virtual ~ChatParser() = default;
};

/// The line split at commas, empty fields dropped, each field without its outer quotes.
std::vector<std::string> chatFields(const std::string& line);

}
