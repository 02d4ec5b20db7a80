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
  // The line's tokens are cut window by window while its line feed is looked for; the bytes of a window outside the
  // line count as white space, the line feed among them, so that no token stays open at the line's end. Most lines
  // hold no byte for the general pass.
  const char* const text = block_.data();
  const size_t lineStart = start_;
  kelCore::PlainTokenSplitter splitter(tokens);
  size_t base = base_;
  WindowMasks window = window_;
  uint64_t inLine = bitsFrom(lineStart - base);
  while (true)
  {
    const bool ends = window.feeds != 0;
    if (ends)
      inLine &= (window.feeds & (0 - window.feeds)) - 1;
    if ((window.special & inLine) != 0)
      return nextByTokenizer_(std::max(lineStart, base), line, tokens);
    splitter.split(text + base, window.white | ~inLine);
    if (ends)
      break;
    base += WINDOW;
    if (base >= end_)
      return nextByTokenizer_(end_, line, tokens);
    window = windowMasks_(base);
    inLine = ~uint64_t(0);
  }
  const size_t feed = base + lowestBit(window.feeds);
  line = std::string_view(text + lineStart, feed - lineStart);
  start_ = feed + 1;
  base_ = base;
  window_ = window;
  window_.feeds &= window.feeds - 1;
  splitter.finish(text + feed);
  return true;
}

bool StreamLines::lineAtHand()
{
  return window_.feeds != 0 || findFeed_(start_) != NO_FEED || ended_ || stream_.rdbuf()->in_avail() > 0;
}

void StreamLines::seekWindow_()
{
  base_ = start_ & ~(WINDOW - 1);
  window_ = start_ < end_ ? windowMasks_(base_) : WindowMasks{0, 0, 0};
  window_.feeds &= bitsFrom(start_ - base_);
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
      {
        seekWindow_();
        return false;
      }
      // The last line, without a line feed.
      feed = end_;
      break;
    }
    searched = unread;
  }
  line = std::string_view(block_.data() + start_, feed - start_);
  start_ = std::min(feed + 1, end_);
  seekWindow_();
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
