#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include "qttoolkit/console/ConsoleDataModel.h"

namespace kelQt {

class DetermineRemovable;
class PersistentFileLogger;

/**
 * Writes every console entry to this run's log file as one tab-separated
 * line: time (UTC), severity, channel and text. Opens the file at
 * construction and reports the outcome on the notification streams; when
 * the file cannot be opened, entries are dropped.
 */
class ConsoleLogger : public QObject
{
  Q_OBJECT

public:
  /// Opens the log file of the base name at once.
  explicit ConsoleLogger(const QString& baseName, QObject* parent = nullptr);
  ~ConsoleLogger() override;

  /// Deletes old log files of the base name that the rule selects; 0 on success, 1 on failure.
  int clean(const DetermineRemovable& rule) const;
  /// Logs every entry the model announces from now on; binding twice logs twice.
  void bindTo(ConsoleDataModel* model);

public slots:
  /// Writes one entry as a line of the log file.
  void addEntry(double timeStamp, kelNotify::NotifySeverity severity, const QString& channel, const QString& text);

private:
  std::unique_ptr<PersistentFileLogger> logger_;
};

}
