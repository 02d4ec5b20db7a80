#pragma once

#include <memory>
#include <string>
#include <QHash>
#include <QMutex>
#include <QString>
#include "kelNotify/NotifyHandler.h"
#include "qttoolkit/console/ConsoleChannel.h"

namespace kelQt {

/**
 * Notification handler that writes every finished notification line into
 * one console channel with the notification's severity. Pieces arrive from
 * any thread; each thread has a line buffer of its own, so the pieces of two
 * threads' messages never mix within one line. Configure it (channel,
 * prefix) before installing it.
 */
class ChannelNotifyHandler : public kelNotify::NotifyHandler
{
public:
  /// No channel, prefix on.
  ChannelNotifyHandler();
  /// Text of an unfinished line is dropped.
  ~ChannelNotifyHandler() override;

  /// Sets the channel that receives the lines; without one, text is dropped.
  void setChannel(std::shared_ptr<ConsoleChannel> channel);
  /// Turns the severity prefix of each message on or off.
  void setUsePrefix(bool usePrefix);
  /// Whether each message starts with the severity prefix.
  bool usePrefix() const;

  /// Writes the library's severity prefix when the prefix is on.
  void notifyPrefix() override;
  /// Collects one piece of text; a piece ending in a line feed sends the calling thread's line.
  void notify(const std::string& message) override;

protected:
  void lockMutex_() override;
  void unlockMutex_() override;

private:
  std::shared_ptr<ConsoleChannel> channel_;
  /// Unfinished line of each writing thread; a thread's entry goes when its line is sent.
  QHash<Qt::HANDLE, QString> lineBuffers_;
  bool usePrefix_;
  QMutex mutex_;
};

}
