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

StreamLines::StreamLines(std::istream& stream) : stream_(stream), block_(BLOCK_BYTES + WINDOW, '\0') {}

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
  // What the stream holds at hand is taken at once: a file's bytes come straight into the block, past the stream's
  // own buffer. When it holds none, the first byte is waited for, and what the stream holds at hand then comes with
  // it; so a line is passed on as soon as the stream holds it.
  if (readAtHand_() == 0)
  {
    stream_.read(block_.data() + end_, 1);
    if (stream_.gcount() == 0)
    {
      ended_ = true;
      clearPastEnd_();
      return false;
    }
    ++end_;
    readAtHand_();
  }
  clearPastEnd_();
  return true;
}

size_t StreamLines::readAtHand_()
{
  const std::streamsize available = stream_.rdbuf()->in_avail();
  if (available <= 0)
    return 0;
  stream_.read(block_.data() + end_, std::min(static_cast<std::streamsize>(capacity_() - end_), available));
  const auto read = static_cast<size_t>(stream_.gcount());
  end_ += read;
  return read;
}

void StreamLines::clearPastEnd_()
{
  std::memset(block_.data() + end_, 0, WINDOW);
}

}
