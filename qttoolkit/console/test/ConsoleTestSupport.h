#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <utility>
#include <vector>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QString>
#include <QTemporaryDir>
#include "qttoolkit/console/ConsoleChannel.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "testing/EnvironmentGuard.h"

namespace kelQtTest {

/// One line a console channel or the console model received.
struct ConsoleLine
{
  kelNotify::NotifySeverity severity;
  QString channel;
  QString text;

  bool operator==(const ConsoleLine& other) const
  {
    return severity == other.severity && channel == other.channel && text == other.text;
  }
};

inline void PrintTo(const ConsoleLine& line, std::ostream* os)
{
  *os << "{" << line.severity << ", \"" << line.channel.toStdString() << "\", \"" << line.text.toStdString()
      << "\"}";
}

/// A console channel that records every call of addText, from any thread.
class RecordingChannel : public kelQt::ConsoleChannel
{
public:
  explicit RecordingChannel(const QString& name = QStringLiteral("Recorder")) : name_(name) {}

  void addText(kelNotify::NotifySeverity severity, const QString& text) override
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({severity, name_, text});
  }

  const QString& name() const override { return name_; }

  std::vector<ConsoleLine> lines() const
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

private:
  const QString name_;
  mutable std::mutex mutex_;
  std::vector<ConsoleLine> lines_;
};

/// Records every line the model announces through the four-argument textAdded.
class AddedLines
{
public:
  explicit AddedLines(kelQt::ConsoleDataModel& model)
  {
    QObject::connect(&model,
      qOverload<double, kelNotify::NotifySeverity, const QString&, const QString&>(&kelQt::ConsoleDataModel::textAdded),
      [this](double, kelNotify::NotifySeverity severity, const QString& channel, const QString& text) {
        lines_.push_back({severity, channel, text});
      });
  }

  const std::vector<ConsoleLine>& lines() const { return lines_; }

private:
  std::vector<ConsoleLine> lines_;
};

/// Processes events until the condition holds or the time is up; whether it holds.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
  QElapsedTimer timer;
  timer.start();
  while (!condition())
  {
    if (timer.elapsed() > timeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

/// Shows the model's pending lines now instead of at the end of its batch interval.
inline void flushPendingLines(kelQt::ConsoleDataModel& model)
{
  QMetaObject::invokeMethod(&model, "processPendingAdds_");
}

/// Points HOME (and the configuration directory) at a fresh temporary directory for its lifetime.
class ScopedHome
{
public:
  ScopedHome()
  {
    environment_.set("HOME", directory_.path().toStdString());
    environment_.set("XDG_CONFIG_HOME", (directory_.path() + "/.config").toStdString());
  }

  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

  /// The temporary home directory.
  QString path() const { return directory_.path(); }

private:
  QTemporaryDir directory_;
  kelTest::EnvironmentGuard environment_;
};

}
