#include "plugins/filereader/engine/StreamLines.h"

#include <algorithm>
#include <cstring>
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "core/text/StringUtils.h"

namespace FileReaderPlugin
{

namespace
{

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
  WindowMasks masks{0, 0};
  // Unrolled: each chunk's masks are shifted by a constant.
#pragma GCC unroll 4
  for (unsigned offset = 0; offset < WINDOW; offset += kelCore::ChunkMasks::BYTES)
  {
    const kelCore::ChunkMasks chunk = kelCore::chunkMasks(window + offset);
    masks.white |= uint64_t(chunk.white) << offset;
    masks.stops |= uint64_t(chunk.stops) << offset;
  }
  return masks;
}

bool StreamLines::next(std::string_view& line, std::vector<std::string_view>& tokens)
{
  // Most lines end within the window at their start and hold no byte for the general pass: the first byte there
  // that stops a plain run is their line feed.
  if (start_ >= end_)
    return nextByTokenizer_(end_, line, tokens);
  const WindowMasks window = windowMasks_(start_);
  const char* const text = block_.data() + start_;
  if (window.stops == 0 || text[lowestBit(window.stops)] != '\n')
    return nextAcrossWindows_(window, line, tokens);
  kelCore::PlainTokenSplitter splitter(tokens);
  endLine_(splitter, window, 0, line);
  return true;
}

bool StreamLines::nextAcrossWindows_(WindowMasks window, std::string_view& line,
                                     std::vector<std::string_view>& tokens)
{
  // The windows start at the line's start; its tokens are cut window by window while its line feed is looked for.
  const char* const text = block_.data() + start_;
  kelCore::PlainTokenSplitter splitter(tokens);
  for (size_t offset = 0;;)
  {
    if (window.stops != 0)
    {
      if (text[offset + lowestBit(window.stops)] != '\n' || offset > kelCore::MAX_LINE_LENGTH - WINDOW)
        return nextByTokenizer_(start_ + offset, line, tokens);
      endLine_(splitter, window, offset, line);
      return true;
    }
    splitter.split(text + offset, window.white);
    offset += WINDOW;
    if (offset > kelCore::MAX_LINE_LENGTH)
      return nextByTokenizer_(start_ + offset, line, tokens);
    if (start_ + offset >= end_)
      return nextByTokenizer_(end_, line, tokens);
    window = windowMasks_(start_ + offset);
  }
}

inline void StreamLines::endLine_(kelCore::PlainTokenSplitter& splitter, const WindowMasks& window, size_t offset,
                                  std::string_view& line)
{
  // The bytes from the line feed on count as white space, so that no token stays open at the line's end.
  const char* const text = block_.data() + start_;
  const unsigned feed = lowestBit(window.stops);
  splitter.split(text + offset, window.white | ~uint64_t(0) << feed);
  const size_t size = offset + feed;
  line = std::string_view(text, size);
  start_ += size + 1;
  splitter.finish(text + size);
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
    // A line of the bound may still end in a carriage return before its line feed.
    const size_t unread = end_ - start_;
    if (unread > kelCore::MAX_LINE_LENGTH + 1)
      break;
    if (ended_ || !refill_())
    {
      if (unread == 0)
        return false;
      // The last line, without a line feed.
      feed = end_;
      lastLineUnended_ = true;
      break;
    }
    searched = unread;
  }
  if (feed == NO_FEED || boundedLength_(feed) > kelCore::MAX_LINE_LENGTH)
  {
    lineTooLong_ = true;
    return false;
  }
  line = std::string_view(block_.data() + start_, feed - start_);
  start_ = std::min(feed + 1, end_);
  splitTrimmed(line, tokens);
  return true;
}

size_t StreamLines::boundedLength_(size_t feed) const
{
  const size_t length = feed - start_;
  return length > 0 && block_[feed - 1] == '\r' ? length - 1 : length;
}

size_t StreamLines::findFeed_(size_t from) const
{
  if (from >= end_)
    return NO_FEED;
  const void* const feed = std::memchr(block_.data() + from, '\n', end_ - from);
  return feed ? static_cast<size_t>(static_cast<const char*>(feed) - block_.data()) : NO_FEED;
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
