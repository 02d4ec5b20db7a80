#pragma once

#include <istream>
#include <string>
#include <vector>

namespace kelCore
{

/// Reads the lines of a radar cross-section text one at a time (trailing blanks, carriage returns
/// and tabs removed), counting them from 1 for messages, and splits them at the library's white space.
class RcsLineReader
{
public:
  explicit RcsLineReader(std::istream& in);

  /// The next line into `line`; false at the end of input, or, reported, at a line longer than MAX_LINE_LENGTH.
  bool next(std::string& line);
  /// The tokens of the next line into `tokens`; false at the end of input.
  bool nextTokens(std::vector<std::string>& tokens);
  /// The 1-based number of the line read last (or being read when the input ended).
  int lineNumber() const { return lineNumber_; }
  /// The whole text of the line read last.
  const std::string& line() const { return line_; }

private:
  std::istream& in_;
  std::string line_;
  int lineNumber_ = 0;
};

/// Writes one line at error severity to the notification stream.
void reportRcsError(const std::string& message);

}
