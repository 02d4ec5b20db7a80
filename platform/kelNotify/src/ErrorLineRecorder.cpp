/*
 * Records lines by putting forwarding handlers in place of the installed ones. The constructor
 * builds all three, then installs them; the destructor puts back what each had found. Error and
 * fatal lines share one vector and so stand in order of completion. Nested recorders form a chain
 * and must go in reverse order of creation.
 */
#include "kelNotify/ErrorLineRecorder.h"

#include <limits>
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyHandler.h"

namespace kelNotify {

/// Passes every piece on to the handler it replaced and keeps the recording thread's first `limit`
/// complete lines.
class ErrorLineRecorder::Handler : public NotifyHandler
{
public:
  // Looks up the current handler, so it must run before this one is installed, or it would forward
  // to itself.
  Handler(NotifySeverity severity, std::vector<std::string>& lines, size_t limit)
    : severity_(severity),
      previous_(notifyHandler(severity)),
      owner_(std::this_thread::get_id()),
      lines_(lines),
      limit_(limit)
  {
  }

  void notifyPrefix() override
  {
    // The prefix is forwarded but not recorded, which keeps it out of the stored lines.
    if (previous_)
      previous_->notifyPrefix();
  }

  void notify(const std::string& message) override
  {
    if (previous_)
      previous_->notify(message);
    // The thread test comes first, so other threads never touch the unlocked vector.
    if (std::this_thread::get_id() != owner_ || lines_.size() >= limit_)
      return;
    // Pieces may split lines: "disk " then "full\nnext" stores "disk full" and leaves "next"
    // pending.
    pending_ += message;
    for (size_t end = pending_.find('\n'); end != std::string::npos && lines_.size() < limit_; end = pending_.find('\n'))
    {
      lines_.push_back(pending_.substr(0, end));
      pending_.erase(0, end + 1);
    }
  }

  /// Puts the replaced handler back.
  void restore() const { setNotifyHandler(severity_, previous_); }

private:
  const NotifySeverity severity_;
  const std::shared_ptr<NotifyHandler> previous_;
  const std::thread::id owner_;
  std::vector<std::string>& lines_;
  const size_t limit_;
  /// The recording thread's unfinished line.
  std::string pending_;
};

ErrorLineRecorder::ErrorLineRecorder()
  : errorHandler_(std::make_shared<Handler>(NOTIFY_ERROR, lines_, std::numeric_limits<size_t>::max())),
    fatalHandler_(std::make_shared<Handler>(NOTIFY_FATAL, lines_, std::numeric_limits<size_t>::max())),
    warningHandler_(std::make_shared<Handler>(NOTIFY_WARN, warnings_, MAXIMUM_WARNINGS))
{
  setNotifyHandler(NOTIFY_ERROR, errorHandler_);
  setNotifyHandler(NOTIFY_FATAL, fatalHandler_);
  setNotifyHandler(NOTIFY_WARN, warningHandler_);
}

ErrorLineRecorder::~ErrorLineRecorder()
{
  warningHandler_->restore();
  fatalHandler_->restore();
  errorHandler_->restore();
}

const std::vector<std::string>& ErrorLineRecorder::lines() const
{
  return lines_;
}

const std::vector<std::string>& ErrorLineRecorder::warnings() const
{
  return warnings_;
}

}
