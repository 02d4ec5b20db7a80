/*
 * Collects notification output by putting one shared handler in place of those installed. Pieces
 * of text reach the handler, which assembles them into lines; the public methods read copies of
 * its finished lines, filtered and joined as asked. Construction and destruction bracket the
 * capture, so nested captures must end in reverse order to restore the right handlers.
 */
#include "testing/NotifyCapture.h"

#include <mutex>

namespace kelTest {

namespace {

/// The texts of the messages that the filter takes, joined with '\n'.
template <typename Filter>
std::string joinedText(const std::vector<NotifyCapture::Message>& messages, Filter takes)
{
  std::string joined;
  for (const NotifyCapture::Message& message : messages)
  {
    if (!takes(message))
      continue;
    if (!joined.empty())
      joined += '\n';
    joined += message.text;
  }
  return joined;
}

}

class NotifyCapture::Handler : public kelNotify::NotifyHandler
{
public:
  // Left empty so that no prefix gets into the captured text.
  void notifyPrefix() override {}

  void notify(const std::string& piece) override
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A piece need not be a whole line: "ab\ncd" and then "ef\n" give the messages "ab" and
    // "cdef". Text still without its newline stays in line_ and shows in no result.
    for (const char c : piece)
    {
      if (c != '\n')
      {
        line_.push_back(c);
        continue;
      }
      messages_.push_back({severity(), line_});
      line_.clear();
    }
  }

  std::vector<Message> messages() const
  {
    // Returns a copy made under the lock, so the caller can walk it while other threads notify.
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
  }

  void clear()
  {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.clear();
    line_.clear();
  }

private:
  mutable std::mutex mutex_;
  std::vector<Message> messages_;
  std::string line_;
};

NotifyCapture::NotifyCapture()
  : handler_(std::make_shared<Handler>()),
    previousLevel_(kelNotify::notifyLevel())
{
  // The old handlers must be read before the next call replaces them.
  for (int i = 0; i < kelNotify::NOTIFY_SEVERITY_COUNT; ++i)
    previousHandlers_[i] = kelNotify::notifyHandler(static_cast<kelNotify::NotifySeverity>(i));
  kelNotify::setNotifyHandlers(handler_);
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_DEBUG_FP);
}

NotifyCapture::~NotifyCapture()
{
  for (int i = 0; i < kelNotify::NOTIFY_SEVERITY_COUNT; ++i)
    kelNotify::setNotifyHandler(static_cast<kelNotify::NotifySeverity>(i), previousHandlers_[i]);
  kelNotify::setNotifyLevel(previousLevel_);
}

std::vector<NotifyCapture::Message> NotifyCapture::messages() const
{
  return handler_->messages();
}

std::string NotifyCapture::text() const
{
  return joinedText(handler_->messages(), [](const Message&) { return true; });
}

std::string NotifyCapture::text(kelNotify::NotifySeverity severity) const
{
  return joinedText(handler_->messages(), [severity](const Message& message) { return message.severity == severity; });
}

void NotifyCapture::clear()
{
  handler_->clear();
}

}
