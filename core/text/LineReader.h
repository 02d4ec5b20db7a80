#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

namespace kelCore
{

// Reading the lines of text files that a user or a plug-in names (scenarios and the other formats the file reader
// takes, command-line files, the user environment file) with a bound on their length, so that a file without line
// breaks (a large file of zeros, a binary file) is refused after one bound's bytes and cannot take all memory.

/// Longest line the readers accept, in bytes, its line break not counted. The formats' lines hold a command and a
/// few dozen fields, a few hundred bytes at most; a mebibyte is thousands of times that and little memory.
inline constexpr size_t MAX_LINE_LENGTH = 1 << 20;

/// What readLine found.
enum class LineRead
{
  LINE,     ///< a line, possibly empty
  END,      ///< the end of the stream or a read failure: no line
  TOO_LONG  ///< more than the allowed number of bytes before the next line break
};

/// Reads the next line up to a line break (consumed, not stored) of at most `maxLength` bytes; leaves the stream failed unless a line was read.
LineRead readLine(std::istream& in, std::string& line, size_t maxLength = MAX_LINE_LENGTH);

/// As readLine, with the line's trailing blanks, carriage returns and tabs removed.
LineRead readStrippedLine(std::istream& in, std::string& line, size_t maxLength = MAX_LINE_LENGTH);

/// The reason given for a line that readLine refused: "Line N is longer than M bytes".
std::string lineTooLong(uint64_t lineNumber, size_t maxLength = MAX_LINE_LENGTH);

/**
 * The lines of a stream that a user or a plug-in names, read with the bound and numbered, for a reader that tells
 * which line it refuses: each line as readLine or readStrippedLine gives it, counted from 1, until the stream ends
 * or a line is longer than the bound, which ends the lines and is named by its number; a UTF-8 byte-order mark before
 * the first line is passed over (core/text/ByteOrderMark.h). The reader does not own the stream, which must outlive it.
 */
class LineReader
{
public:
  explicit LineReader(std::istream& in, size_t maxLength = MAX_LINE_LENGTH);

  /// The next line into `line`, without its line feed; false at the end of the stream and at a line longer than the
  /// bound (tooLong()), after which no line is read.
  bool next(std::string& line);
  /// As next, with the line's trailing blanks, carriage returns and tabs removed.
  bool nextStripped(std::string& line);

  /// The number of the line that next gave last, from 1 (0 before the first); after a line too long, its number.
  uint64_t lineNumber() const { return lineNumber_; }
  /// Whether the lines ended at a line longer than the bound.
  bool tooLong() const { return tooLong_; }
  /// The reason the lines ended before the stream did, "Line N is longer than M bytes"; empty while they did not.
  std::string error() const;

private:
  bool take_(LineRead read);

  std::istream& in_;
  size_t maxLength_;
  uint64_t lineNumber_ = 0;
  bool tooLong_ = false;
};

}
