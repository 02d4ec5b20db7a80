#pragma once

#include <cstdint>
#include <deque>
#include <istream>
#include <memory>
#include <string_view>
#include <vector>

namespace FileReaderPlugin
{

/**
 * The lines of a stream from where it stands, read in large blocks (as much
 * as the stream holds at hand, up to the block's size): each line as
 * std::getline gives it (its line feed removed; a last line without one
 * still counts), as a view into its block. A block that has given lines is
 * never read into again until it is released: it is kept under the mark
 * given with the call of next that left it, and release frees the blocks
 * kept under marks up to the one it is given, for later blocks to be read
 * into. So a line stays valid for as long as its reader needs it.
 */
class StreamLines
{
public:
  /// The bytes read from the stream at once; a longer line grows the block.
  static constexpr size_t BLOCK_BYTES = 1 << 20;

  explicit StreamLines(std::istream& stream);

  /// The next line in `line`; false at the end of the stream (or when it fails). A block that this call leaves is
  /// kept under `mark`.
  bool next(std::string_view& line, uint64_t mark = 0);
  /// Lets the blocks kept under marks up to `mark` be read into again: their lines are no longer used.
  void release(uint64_t mark);

private:
  using Block = std::vector<char>;

  /// Reads more after the unread bytes, in a block of its own when the current one has given lines (kept under
  /// mark); false when the stream has none left.
  bool refill_(uint64_t mark);
  /// A released block, or a new one.
  std::unique_ptr<Block> freeBlock_();

  std::istream& stream_;
  std::unique_ptr<Block> block_;
  size_t start_ = 0;
  size_t end_ = 0;
  bool ended_ = false;
  /// Blocks that gave lines, oldest first, each with its mark.
  std::deque<std::pair<uint64_t, std::unique_ptr<Block>>> kept_;
  std::vector<std::unique_ptr<Block>> released_;
};

}
