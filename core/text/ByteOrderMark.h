#pragma once

#include <istream>
#include <string_view>

namespace kelCore
{

// The marks that editors write at the start of a text file to name its encoding. The readers of text files read
// UTF-8 (and its ASCII subset): a file saved with the UTF-8 mark reads as the file after it, and a file that begins
// with a UTF-16 mark is told apart, so that its refusal can say how the file was saved.

/// The byte-order mark that many editors write at the start of a UTF-8 text file.
inline constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The encoding a text file's first bytes name by their byte-order mark.
enum class TextEncodingMark
{
  NONE,      ///< no mark
  UTF8,      ///< EF BB BF
  UTF16_LE,  ///< FF FE, little-endian UTF-16
  UTF16_BE   ///< FE FF, big-endian UTF-16
};

/// The mark that the bytes begin with.
TextEncodingMark encodingMark(std::string_view firstBytes);

/// Passes over a UTF-8 byte-order mark where the stream stands, so that a text file saved with one reads as the file
/// after it; true when there was one. Other bytes are left unread. Called where a text file's first line is read;
/// kelCore::LineReader calls it before its first line.
bool skipByteOrderMark(std::istream& in);

}
