#include "plugins/filereader/engine/StreamLines.h"

#include <algorithm>
#include <cstring>

namespace FileReaderPlugin
{

StreamLines::StreamLines(std::istream& stream) : stream_(stream), block_(BLOCK_BYTES) {}

bool StreamLines::next(std::string_view& line)
{
  size_t searched = start_;
  while (true)
  {
    const size_t feed = feed_ != NO_FEED ? feed_ : findFeed_(searched);
    if (feed != NO_FEED)
    {
      line = std::string_view(block_.data() + start_, feed - start_);
      start_ = feed + 1;
      feed_ = NO_FEED;
      return true;
    }
    const size_t unread = end_ - start_;
    if (ended_ || !refill_())
    {
      if (unread == 0)
        return false;
      line = std::string_view(block_.data() + start_, unread);
      start_ = end_;
      return true;
    }
    searched = unread;
  }
}

bool StreamLines::lineAtHand()
{
  if (feed_ == NO_FEED)
    feed_ = findFeed_(start_);
  return feed_ != NO_FEED || ended_ || stream_.rdbuf()->in_avail() > 0;
}

size_t StreamLines::findFeed_(size_t from) const
{
  const void* found = std::memchr(block_.data() + from, '\n', end_ - from);
  return found ? static_cast<size_t>(static_cast<const char*>(found) - block_.data()) : NO_FEED;
}

bool StreamLines::refill_()
{
  const size_t unread = end_ - start_;
  std::memmove(block_.data(), block_.data() + start_, unread);
  start_ = 0;
  end_ = unread;
  if (end_ == block_.size())
    block_.resize(2 * block_.size());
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
  const auto space = static_cast<std::streamsize>(block_.size() - end_ - 1);
  if (available > 0)
    stream_.read(free + 1, std::min(space, available));
  end_ += 1 + (available > 0 ? static_cast<size_t>(stream_.gcount()) : 0);
  return true;
}

}
