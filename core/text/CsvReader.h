#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace kelCore
{

/// Reads a text stream line by line and splits each useful line into comma-separated
/// fields. Comment lines are skipped, blank lines optionally; with quote parsing on, a
/// line holding a quote character honours single and double quotes (which stay in the
/// fields) and backslash escapes ("\n" and the older "\0xA" a line feed, a backslash before
/// any other character that character), so a quoted field may hold commas. The reader does
/// not own the stream, which must outlive it. One thread at a time.
class CsvReader
{
public:
  /// A reader of `stream` with quote parsing on, comment character '#' and line number 0.
  explicit CsvReader(std::istream& stream);
  virtual ~CsvReader();

  /// Lines read from the stream so far (comment and blank lines included).
  uint64_t lineNumber() const;
  /// Turns quote and escape handling on or off.
  void setParseQuotes(bool parseQuotes);
  /// Sets the character that marks a comment line when it stands in the first column.
  void setCommentChar(char commentChar);

  /// Reads the next useful line into `tokens`; 0 when a line was read (an empty line without `skipBlankLines` gives no
  /// fields), 1 at end of input, on a stream error or at a line longer than MAX_LINE_LENGTH (the stream is then left
  /// failed, not at its end).
  int readLine(std::vector<std::string>& tokens, bool skipBlankLines);
  /// As readLine, then every field is trimmed of STR_WHITE_SPACE_CHARS.
  int readLineTrimmed(std::vector<std::string>& tokens, bool skipBlankLines);

  /// The text as a field to write in a comma-separated line, such that readLineTrimmed with quote parsing on,
  /// then readField, give the text back whole, whatever the other fields of the line: the text as it is where
  /// that reads back, else in double quotes with every backslash, double quote and line feed escaped.
  static std::string writtenField(const std::string& text);
  /// A field of readLineTrimmed without the pair of double quotes that encloses it, if one does.
  static std::string readField(const std::string& field);

private:
  /// Splits one line into fields, appended to `tokens`.
  void getTokens_(std::vector<std::string>& tokens, const std::string& line) const;

  std::istream& stream_;
  bool parseQuotes_ = true;
  char commentChar_ = '#';
  uint64_t lineNumber_ = 0;
};

}
