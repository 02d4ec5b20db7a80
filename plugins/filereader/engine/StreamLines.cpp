#include "plugins/filereader/engine/StreamLines.h"

#include <algorithm>
#include <cstring>
#include "time/LineTokenizer.h"
#include "time/StringUtils.h"

namespace FileReaderPlugin
{

namespace
{

/// The bits of a window's mask from `place` on: none when the place is past the window.
uint64_t bitsFrom(size_t place)
{
  return place < 64 ? ~uint64_t(0) << place : 0;
}

/// The place of the lowest set bit of a mask that has one.
unsigned lowestBit(uint64_t mask)
{
  return static_cast<unsigned>(__builtin_ctzll(mask));
}

/// The tokens of a line that the window split leaves to the general pass: those of the line without its trailing
/// white space.
void splitTrimmed(std::string_view line, std::vector<std::string_view>& tokens)
{
  while (!line.empty() && kelCore::isWhiteSpaceChar(line.back()))
    line.remove_suffix(1);
  kelCore::tokenizeLine(line, tokens);
}

}

StreamLines::StreamLines(std::istream& stream) : stream_(stream), block_(BLOCK_BYTES + WINDOW) {}

inline StreamLines::WindowMasks StreamLines::windowMasks_(size_t base) const
{
  const char* const window = block_.data() + base;
  WindowMasks masks{0, 0, 0};
  // Unrolled: each chunk's masks are shifted by a constant.
#pragma GCC unroll 4
  for (unsigned offset = 0; offset < WINDOW; offset += kelCore::ChunkMasks::BYTES)
  {
    const kelCore::ChunkMasks chunk = kelCore::chunkMasks(window + offset);
    masks.white |= uint64_t(chunk.white) << offset;
    masks.feeds |= uint64_t(chunk.feeds) << offset;
    masks.special |= uint64_t(chunk.special) << offset;
  }
  // The bytes past the ones read are left over from before.
  masks.feeds &= ~bitsFrom(end_ - base);
  return masks;
}

bool StreamLines::next(std::string_view& line, std::vector<std::string_view>& tokens)
{
  // The windows start at the line's start; its tokens are cut window by window while its line feed is looked for.
  // The bytes past its line feed count as white space, so that no token stays open at the line's end. Most lines
  // hold no byte for the general pass.
  const char* const text = block_.data() + start_;
  kelCore::PlainTokenSplitter splitter(tokens);
  for (size_t offset = 0;; offset += WINDOW)
  {
    if (start_ + offset >= end_)
      return nextByTokenizer_(end_, line, tokens);
    const WindowMasks window = windowMasks_(start_ + offset);
    const uint64_t inLine = window.feeds != 0 ? (window.feeds & (0 - window.feeds)) - 1 : ~uint64_t(0);
    if ((window.special & inLine) != 0)
      return nextByTokenizer_(start_ + offset, line, tokens);
    splitter.split(text + offset, window.white | ~inLine);
    if (window.feeds != 0)
    {
      const size_t size = offset + lowestBit(window.feeds);
      line = std::string_view(text, size);
      start_ += size + 1;
      splitter.finish(text + size);
      return true;
    }
  }
}

bool StreamLines::lineAtHand()
{
  return findFeed_(start_) != NO_FEED || ended_ || stream_.rdbuf()->in_avail() > 0;
}

bool StreamLines::nextByTokenizer_(size_t searched, std::string_view& line, std::vector<std::string_view>& tokens)
{
  size_t feed;
  while ((feed = findFeed_(searched)) == NO_FEED)
  {
    const size_t unread = end_ - start_;
    if (ended_ || !refill_())
    {
      if (unread == 0)
        return false;
      // The last line, without a line feed.
      feed = end_;
      break;
    }
    searched = unread;
  }
  line = std::string_view(block_.data() + start_, feed - start_);
  start_ = std::min(feed + 1, end_);
  splitTrimmed(line, tokens);
  return true;
}

size_t StreamLines::findFeed_(size_t from) const
{
  for (size_t base = from & ~(WINDOW - 1); base < end_; base += WINDOW)
  {
    const uint64_t feeds = windowMasks_(base).feeds & bitsFrom(from > base ? from - base : 0);
    if (feeds != 0)
      return base + lowestBit(feeds);
  }
  return NO_FEED;
}

bool StreamLines::refill_()
{
  const size_t unread = end_ - start_;
  std::memmove(block_.data(), block_.data() + start_, unread);
  start_ = 0;
  end_ = unread;
  if (end_ == capacity_())
    block_.resize(2 * capacity_() + WINDOW);
  // Only the first byte is waited for; then what the stream has at hand is taken, so that a line is passed on as
  // soon as the stream holds it.
  char* const free = block_.data() + end_;
  stream_.read(free, 1);
  if (stream_.gcount() == 0)
  {
    ended_ = true;
    return false;
  }
  const std::streamsize available = stream_.rdbuf()->in_avail();
  const auto space = static_cast<std::streamsize>(capacity_() - end_ - 1);
  if (available > 0)
    stream_.read(free + 1, std::min(space, available));
  end_ += 1 + (available > 0 ? static_cast<size_t>(stream_.gcount()) : 0);
  return true;
}

}
