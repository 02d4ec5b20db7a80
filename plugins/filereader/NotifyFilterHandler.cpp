/*
 * Gathers the text of the error stream into whole lines and passes each to the previous handler,
 * dropping those that begin with the prefix; a rest without a newline waits for more text or for
 * the destructor.
 */
#include "plugins/filereader/NotifyFilterHandler.h"

namespace FileReaderPlugin
{

const std::string& NotifyFilterHandler::prefix()
{
  // The exception's destructor writes its what(), which begins with the demangled class name.
  static const std::string text = "kelCore::TimeException :";
  return text;
}

NotifyFilterHandler::NotifyFilterHandler(std::shared_ptr<kelNotify::NotifyHandler> previous)
  : previousHandler_(std::move(previous))
{
}

NotifyFilterHandler::~NotifyFilterHandler()
{
  if (!buffer_.empty())
    forward_(buffer_);
}

void NotifyFilterHandler::notifyPrefix() {}

void NotifyFilterHandler::notify(const std::string& text)
{
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    buffer_ += text;
    size_t end;
    while ((end = buffer_.find('\n')) != std::string::npos)
    {
      lines.push_back(buffer_.substr(0, end + 1));
      buffer_.erase(0, end + 1);
    }
  }
  // Forwarding waits until the lock is released, so a previous handler that notifies back into
  // this one does not deadlock.
  for (const std::string& line : lines)
    forward_(line);
}

void NotifyFilterHandler::forward_(const std::string& line)
{
  // A line shorter than the prefix never compares equal, so it passes.
  if (!previousHandler_ || line.compare(0, prefix().size(), prefix()) == 0)
    return;
  previousHandler_->setSeverity(kelNotify::NOTIFY_ERROR);
  previousHandler_->notifyPrefix();
  previousHandler_->notify(line);
}

}
