#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace Orvane
{

// Reading the lines of the start-up text files (command-line files, the user
// environment file) with a bound on their length, so that a file without line
// breaks (a device that never ends, a binary file) cannot take all memory.

/// Longest line the start-up readers accept, in bytes.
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

}
