/*
 * Assembles notification pieces into lines and passes them to a console channel. The notification
 * library calls notifyPrefix and notify, and text waits in the calling thread's buffer until a
 * piece ends in a line feed.
 */
#include "qttoolkit/console/ChannelNotifyHandler.h"

#include <QThread>

namespace kelQt {

ChannelNotifyHandler::ChannelNotifyHandler()
  : usePrefix_(true)
{
}

ChannelNotifyHandler::~ChannelNotifyHandler() = default;

void ChannelNotifyHandler::setChannel(std::shared_ptr<ConsoleChannel> channel)
{
  channel_ = std::move(channel);
}

void ChannelNotifyHandler::setUsePrefix(bool usePrefix)
{
  usePrefix_ = usePrefix;
}

bool ChannelNotifyHandler::usePrefix() const
{
  return usePrefix_;
}

void ChannelNotifyHandler::notifyPrefix()
{
  if (usePrefix_)
    kelNotify::NotifyHandler::notifyPrefix();
}

void ChannelNotifyHandler::notify(const std::string& message)
{
  if (!channel_)
    return;

  lockMutex_();
  QString& buffer = lineBuffers_[QThread::currentThreadId()];
  // The text ends at its first NUL character.
  buffer.append(QString::fromUtf8(message.c_str()));
  if (!buffer.endsWith(QLatin1Char('\n')))
  {
    unlockMutex_();
    return;
  }
  buffer.chop(1);
  // The copy must be taken before the remove, which destroys the string that buffer refers to.
  const QString line = buffer;
  lineBuffers_.remove(QThread::currentThreadId());
  const kelNotify::NotifySeverity lineSeverity = severity();
  unlockMutex_();

  // Sent after unlocking, so code reacting to the new text can itself send notifications without
  // deadlock.
  channel_->addText(lineSeverity, line);
}

void ChannelNotifyHandler::lockMutex_()
{
  mutex_.lock();
}

void ChannelNotifyHandler::unlockMutex_()
{
  mutex_.unlock();
}

}
