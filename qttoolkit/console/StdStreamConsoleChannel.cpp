#include "qttoolkit/console/StdStreamConsoleChannel.h"

#include <QStringList>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/console/FileDescriptorReplacement.h"

namespace kelQt {

/// Text of one stream: writes complete lines to its channel and keeps the unfinished rest.
class StdStreamConsoleChannel::TextBuffer
{
public:
  explicit TextBuffer(kelNotify::NotifySeverity severity)
    : severity_(severity)
  {
  }

  /// Writes the unfinished last line, if any, to a bound channel.
  virtual ~TextBuffer()
  {
    if (channel_ && !pendingText_.isEmpty())
      channel_->addText(severity_, pendingText_);
  }

  /// Adds received text; complete lines go to the channel once there is one.
  void append(const QString& text)
  {
    pendingText_.append(text);
    writeCompleteLines_();
  }

  /// Binds the channel and writes the complete lines held so far.
  void setChannel(std::shared_ptr<ConsoleChannel> channel)
  {
    channel_ = std::move(channel);
    writeCompleteLines_();
  }

  /// The text received and not yet written to the channel.
  const QString& pendingText() const { return pendingText_; }

private:
  void writeCompleteLines_()
  {
    if (!channel_)
      return;
    QStringList lines = pendingText_.split(QLatin1Char('\n'));
    pendingText_ = lines.takeLast();
    for (const QString& line : qAsConst(lines))
      channel_->addText(severity_, line);
  }

  QString pendingText_;
  kelNotify::NotifySeverity severity_;
  std::shared_ptr<ConsoleChannel> channel_;
};

StdStreamConsoleChannel::StdStreamConsoleChannel(QObject* parent)
  : QObject(parent),
    stdoutBuffer_(std::make_unique<TextBuffer>(kelNotify::NOTIFY_NOTICE)),
    stderrBuffer_(std::make_unique<TextBuffer>(kelNotify::NOTIFY_ERROR)),
    stdoutReplacement_(FileDescriptorReplacement::replaceStdout(true, nullptr)),
    stderrReplacement_(FileDescriptorReplacement::replaceStderr(true, nullptr))
{
  connect(stdoutReplacement_.get(), &FileDescriptorReplacement::textReceived, this,
    &StdStreamConsoleChannel::addStdoutText_);
  connect(stderrReplacement_.get(), &FileDescriptorReplacement::textReceived, this,
    &StdStreamConsoleChannel::addStderrText_);
}

StdStreamConsoleChannel::~StdStreamConsoleChannel()
{
  stdoutReplacement_.reset();
  stderrReplacement_.reset();
  stdoutBuffer_.reset();
  stderrBuffer_.reset();
}

void StdStreamConsoleChannel::bindTo(ConsoleDataModel& model)
{
  stdoutBuffer_->setChannel(model.registerChannel(QStringLiteral("Standard Output")));
  stderrBuffer_->setChannel(model.registerChannel(QStringLiteral("Standard Error")));
}

QString StdStreamConsoleChannel::heldText(int descriptor) const
{
  return (descriptor == 1 ? stdoutBuffer_ : stderrBuffer_)->pendingText();
}

void StdStreamConsoleChannel::addStdoutText_(const QString& str)
{
  stdoutBuffer_->append(str);
}

void StdStreamConsoleChannel::addStderrText_(const QString& str)
{
  stderrBuffer_->append(str);
}

}
