#include "plugins/filereader/engine/StreamLines.h"

#include <algorithm>
#include <cstring>

namespace FileReaderPlugin
{

StreamLines::StreamLines(std::istream& stream) : stream_(stream), block_(std::make_unique<Block>(BLOCK_BYTES)) {}

bool StreamLines::next(std::string_view& line, uint64_t mark)
{
  size_t searched = start_;
  while (true)
  {
    const void* found = std::memchr(block_->data() + searched, '\n', end_ - searched);
    if (found)
    {
      const size_t feed = static_cast<size_t>(static_cast<const char*>(found) - block_->data());
      line = std::string_view(block_->data() + start_, feed - start_);
      start_ = feed + 1;
      return true;
    }
    const size_t unread = end_ - start_;
    if (ended_ || !refill_(mark))
    {
      if (unread == 0)
        return false;
      line = std::string_view(block_->data() + start_, unread);
      start_ = end_;
      return true;
    }
    searched = unread;
  }
}

void StreamLines::release(uint64_t mark)
{
  while (!kept_.empty() && kept_.front().first <= mark)
  {
    released_.push_back(std::move(kept_.front().second));
    kept_.pop_front();
  }
}

bool StreamLines::refill_(uint64_t mark)
{
  const size_t unread = end_ - start_;
  if (start_ > 0)
  {
    // The block has given lines: the unread bytes move on to a block of their own.
    std::unique_ptr<Block> next = freeBlock_();
    if (next->size() < unread + 1)
      next->resize(std::max(unread + 1, BLOCK_BYTES));
    std::memcpy(next->data(), block_->data() + start_, unread);
    kept_.emplace_back(mark, std::move(block_));
    block_ = std::move(next);
  }
  start_ = 0;
  end_ = unread;
  if (end_ == block_->size())
    block_->resize(2 * block_->size());
  // Only the first byte is waited for; then what the stream has at hand is taken, so that a line is passed on as
  // soon as the stream holds it.
  char* const free = block_->data() + end_;
  stream_.read(free, 1);
  if (stream_.gcount() == 0)
  {
    ended_ = true;
    return false;
  }
  const std::streamsize available = stream_.rdbuf()->in_avail();
  const auto space = static_cast<std::streamsize>(block_->size() - end_ - 1);
  if (available > 0)
    stream_.read(free + 1, std::min(space, available));
  end_ += 1 + (available > 0 ? static_cast<size_t>(stream_.gcount()) : 0);
  return true;
}

std::unique_ptr<StreamLines::Block> StreamLines::freeBlock_()
{
  if (released_.empty())
    return std::make_unique<Block>(BLOCK_BYTES);
  std::unique_ptr<Block> block = std::move(released_.back());
  released_.pop_back();
  return block;
}

}
