#pragma once

#include <cstdint>
#include <istream>
#include <string_view>
#include <vector>
#include "core/text/PlainTokens.h"

namespace FileReaderPlugin
{

/**
 * The lines of a stream from where it stands, read in large blocks (as much
 * as the stream holds at hand, up to the block's size), each with its
 * tokens: each line as std::getline gives it (its line feed removed; a last
 * line without one still counts) and the tokens that kelCore::tokenizeLine
 * gives for it without its trailing white space, as views into the block that
 * stay valid until the next call.
 * Each line is sorted 64 bytes a window from its start (kelCore::ChunkMasks):
 * the same pass finds its line feed and cuts its tokens at its white space
 * (kelCore::PlainTokenSplitter). A line that holds a quote, '#' or '/', or
 * that runs past the bytes read, is split by tokenizeLine. A line longer than
 * kelCore::MAX_LINE_LENGTH (a carriage return before its line feed not counted)
 * ends the lines: it is not read past the bound, so that a file without line
 * feeds cannot fill the memory.
 */
class StreamLines
{
public:
  /// The bytes read from the stream at once; a longer line grows the block. Small enough that the block stays in
  /// the reader thread's cache from one read to the next.
  static constexpr size_t BLOCK_BYTES = 1 << 16;

  explicit StreamLines(std::istream& stream);

  /// The next line in `line` and its tokens in place of what `tokens` held; false at the end of the stream (or when
  /// it fails) and at a line longer than the bound.
  bool next(std::string_view& line, std::vector<std::string_view>& tokens);
  /// True when next stopped at a line longer than kelCore::MAX_LINE_LENGTH.
  bool lineTooLong() const { return lineTooLong_; }
  /// True when the line next gave last is the stream's last and no line feed ends it.
  bool lastLineUnended() const { return lastLineUnended_; }
  /// True when next can answer without waiting for the stream: the next line is in the bytes read, the stream holds
  /// bytes at hand or it has ended; false when next may have to wait.
  bool lineAtHand();

private:
  /// The bytes of a window, one bit each in its masks.
  static constexpr size_t WINDOW = kelCore::PlainTokenSplitter::STEP;
  /// No line feed found.
  static constexpr size_t NO_FEED = static_cast<size_t>(-1);

  /// The bytes of one window that the token rules tell apart, one bit per byte (kelCore::ChunkMasks): white space,
  /// and where a plain run stops (line feeds and bytes for the general pass), these only before the end of the bytes
  /// read.
  struct WindowMasks
  {
    uint64_t white;
    uint64_t stops;
  };

  /// The masks of the window at `base`, which starts before the end of the bytes read.
  WindowMasks windowMasks_(size_t base) const;
  /// The next line and its tokens, for a line that goes on past its first window or holds a byte for the general
  /// pass; `window` holds the masks of its first window.
  bool nextAcrossWindows_(WindowMasks window, std::string_view& line, std::vector<std::string_view>& tokens);
  /// Ends the line at the first stop of the window `offset` bytes into it, a line feed: cuts the window's tokens
  /// before it, gives the line, and moves on past it.
  void endLine_(kelCore::PlainTokenSplitter& splitter, const WindowMasks& window, size_t offset,
                std::string_view& line);
  /// The next line and its tokens by kelCore::tokenizeLine, for a line that holds a byte for the general pass or
  /// whose line feed is not in the bytes read: its line feed is looked for from `searched` on (none before), and
  /// the stream read on until it has one or ends.
  bool nextByTokenizer_(size_t searched, std::string_view& line, std::vector<std::string_view>& tokens);
  /// The length that the bound holds for the line that starts at the start and ends at `feed` (its line feed, or
  /// the end of the last line): a carriage return before it is part of the line break, as kelCore::readLine counts.
  size_t boundedLength_(size_t feed) const;
  /// The first line feed at or after `from` in the bytes read; NO_FEED when none.
  size_t findFeed_(size_t from) const;
  /// Keeps the unread bytes, moved to the front, and reads more after them; false when the stream has none left.
  bool refill_();
  /// Reads what the stream holds at hand, as far as the block holds it, after the bytes read; the bytes it read.
  size_t readAtHand_();
  /// Zeroes the window's bytes after the bytes read, which are left over from before: they then hold no line feed.
  void clearPastEnd_();
  /// The bytes the block can hold: a window's bytes more follow, so that a window that reaches past the bytes read
  /// reads the block's own memory.
  size_t capacity_() const { return block_.size() - WINDOW; }

  std::istream& stream_;
  std::vector<char> block_;
  size_t start_ = 0;
  size_t end_ = 0;
  bool ended_ = false;
  bool lastLineUnended_ = false;
  bool lineTooLong_ = false;
};

}
