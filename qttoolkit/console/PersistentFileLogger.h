#pragma once

#include <memory>
#include <QDateTime>
#include <QObject>
#include <QString>

class QDir;
class QFile;
class QTextStream;

namespace kelQt {

class DetermineRemovable;

/**
 * One log file per program run, in the "logs" directory of the user's
 * configuration area, named from a base name, the start time (UTC) and the
 * process id. Opened on demand, written line by line with a flush after
 * each write, never rotated while it lives. Old files of the same base name
 * are pruned by a rule. An existing file is never overwritten: when all ten
 * names of a run are taken, the oldest of those files is deleted first.
 */
class PersistentFileLogger : public QObject
{
  Q_OBJECT

public:
  /// Remembers the base name (characters illegal in file names removed) and the current time; opens nothing.
  explicit PersistentFileLogger(const QString& baseName, QObject* parent = nullptr);
  ~PersistentFileLogger() override;

  /// True when the file and its stream exist and the stream is good.
  bool isOpen() const;
  /// Full path of the log file; empty until open chose one.
  QString filename() const;
  /// Directory of the log files; empty until open computed it.
  QString filePath() const;
  /// Deletes the files of this base name that the rule selects, never the open one; 0 on success, 1 on failure.
  int clean(const DetermineRemovable& rule);

public slots:
  /// Opens the log file once; 0 when it is open and good, 1 otherwise (no retry after a failure).
  int open();
  /// Writes the text unchanged and flushes; 0 on success, 1 when not open or the stream is in error.
  int addText(const QString& text);

private:
  QString createFilePath_() const;
  QString expectedFileName_() const;
  QString makeFileName_(const QDir& directory) const;
  QString sanitizeFilename_(const QString& name) const;

  QString baseName_;
  QDateTime timeStamp_;
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QTextStream> stream_;
  bool openAttempted_;
  QString fileName_;
  QString filePath_;
};

}
