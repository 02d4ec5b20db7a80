#pragma once

#include <istream>
#include <string_view>
#include <vector>

namespace FileReaderPlugin
{

/**
 * The lines of a stream from where it stands, read in large blocks (as much
 * as the stream holds at hand, up to the block's size): each line as
 * std::getline gives it (its line feed removed; a last line without one
 * still counts), as a view into the block that stays valid until the next
 * call.
 */
class StreamLines
{
public:
  /// The bytes read from the stream at once; a longer line grows the block.
  static constexpr size_t BLOCK_BYTES = 1 << 20;

  explicit StreamLines(std::istream& stream);

  /// The next line in `line`; false at the end of the stream (or when it fails).
  bool next(std::string_view& line);
  /// True when next can answer without waiting for the stream: the next line is in the bytes read, the stream holds
  /// bytes at hand or it has ended; false when next may have to wait.
  bool lineAtHand();

private:
  /// No line feed found ahead of the next line's start.
  static constexpr size_t NO_FEED = static_cast<size_t>(-1);

  /// The first line feed at or after `from` in the bytes read.
  size_t findFeed_(size_t from) const;
  /// Keeps the unread bytes, moved to the front, and reads more after them; false when the stream has none left.
  bool refill_();

  std::istream& stream_;
  std::vector<char> block_;
  size_t start_ = 0;
  size_t end_ = 0;
  bool ended_ = false;
  /// The line feed that ends the next line, when lineAtHand found it.
  size_t feed_ = NO_FEED;
};

}
