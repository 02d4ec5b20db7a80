#include "kelNotify/Notify.h"

#include <array>
#include <streambuf>

namespace kelNotify {

namespace detail {

/**
 * Stream buffer of one severity on one thread. The stream is unit-buffered,
 * so every value written ends with a sync(): the text of that value is one
 * piece. The handler's lock is held from the first character of a piece
 * until the piece is taken out; the handler then receives it unlocked.
 */
class NotifyStreamBuf : public std::streambuf
{
public:
  explicit NotifyStreamBuf(NotifySeverity severity)
    : severity_(severity)
  {
  }

protected:
  int_type overflow(int_type c) override
  {
    if (traits_type::eq_int_type(c, traits_type::eof()))
      return traits_type::not_eof(c);
    hold_();
    piece_.push_back(traits_type::to_char_type(c));
    return c;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override
  {
    hold_();
    piece_.append(text, static_cast<size_t>(count));
    return count;
  }

  int sync() override
  {
    if (!handler_)
      return 0;
    const std::shared_ptr<NotifyHandler> handler = std::move(handler_);
    handler->setSeverity(severity_);
    std::string piece;
    piece.swap(piece_);
    handler->unlockMutex_();

    if (atMessageStart_)
      handler->notifyPrefix();
    atMessageStart_ = !piece.empty() && piece.back() == '\n';
    handler->notify(piece);
    return 0;
  }

private:
  /// Takes the handler of this severity and its lock at the first character of a piece.
  void hold_()
  {
    if (handler_)
      return;
    handler_ = notifyContext()->handler(severity_);
    handler_->lockMutex_();
  }

  const NotifySeverity severity_;
  std::shared_ptr<NotifyHandler> handler_;
  std::string piece_;
  bool atMessageStart_ = true;
};

}

namespace {

/// One thread's streams: one per severity, and one that discards.
struct ThreadStreams
{
  ThreadStreams()
    : discard(nullptr)
  {
    for (int i = 0; i < NOTIFY_SEVERITY_COUNT; ++i)
    {
      buffers[i] = std::make_unique<detail::NotifyStreamBuf>(static_cast<NotifySeverity>(i));
      streams[i] = std::make_unique<std::ostream>(buffers[i].get());
      streams[i]->setf(std::ios::unitbuf);
    }
  }

  std::array<std::unique_ptr<detail::NotifyStreamBuf>, NOTIFY_SEVERITY_COUNT> buffers;
  std::array<std::unique_ptr<std::ostream>, NOTIFY_SEVERITY_COUNT> streams;
  std::ostream discard;
};

// The pointer is trivially destructible, so a message written while the
// thread's other thread-local objects are being destroyed (an exception
// destroyed at exit) still finds a stream: it gets a fresh set, which the
// process then leaves behind as it ends.
thread_local ThreadStreams* threadStreams = nullptr;

struct ThreadStreamsOwner
{
  ~ThreadStreamsOwner()
  {
    delete threadStreams;
    threadStreams = nullptr;
  }
};

ThreadStreams& streamsOfThisThread()
{
  thread_local ThreadStreamsOwner owner;
  (void)owner;
  if (!threadStreams)
    threadStreams = new ThreadStreams;
  return *threadStreams;
}

NotifySeverity clamped(NotifySeverity severity)
{
  if (severity < NOTIFY_ALWAYS)
    return NOTIFY_ALWAYS;
  return severity > NOTIFY_DEBUG_FP ? NOTIFY_DEBUG_FP : severity;
}

}

std::ostream& notify(NotifySeverity severity)
{
  ThreadStreams& streams = streamsOfThisThread();
  if (!isNotifyEnabled(severity))
    return streams.discard;
  return *streams.streams[clamped(severity)];
}

bool isNotifyEnabled(NotifySeverity severity)
{
  return severity <= notifyContext()->level();
}

void setNotifyLevel(NotifySeverity level)
{
  notifyContext()->setLevel(level);
}

NotifySeverity notifyLevel()
{
  return notifyContext()->level();
}

void setNotifyHandler(NotifySeverity severity, std::shared_ptr<NotifyHandler> handler)
{
  notifyContext()->setHandler(severity, std::move(handler));
}

void setNotifyHandlers(std::shared_ptr<NotifyHandler> handler)
{
  for (int i = 0; i < NOTIFY_SEVERITY_COUNT; ++i)
    notifyContext()->setHandler(static_cast<NotifySeverity>(i), handler);
}

std::shared_ptr<NotifyHandler> notifyHandler(NotifySeverity severity)
{
  return notifyContext()->handler(severity);
}

}
