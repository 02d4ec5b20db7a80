#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace Ternelo2
{

class MediaFile;

/**
 * Reports how far the loading of a set of media files has come: the share
 * of the files handed in that have finished loading, as a percentage, and
 * once the owner has said that no more files will come and all have loaded,
 * completion. A fully loaded set may still grow until then.
 */
class LoadProgressObserver : public QObject
{
  Q_OBJECT

public:
  explicit LoadProgressObserver(QObject* parent = nullptr);

  /// Counts the file once it has loaded (at once when it has); a null file is ignored.
  void watchFile(MediaFile* file);
  int numFilesLoaded() const { return filesLoaded_; }

public slots:
  /// Forgets every file and starts collecting again.
  void reset();
  /// No more files will come.
  void setInitializationFinished();

signals:
  void progressChanged(int percent);
  void completed();

private slots:
  void incrementCompleted_();

private:
  int calculateProgress_() const;
  void emitProgress_();

  bool initializationFinished_ = false;
  QList<QPointer<MediaFile>> watchedFiles_;
  int filesLoaded_ = 0;
  int lastProgress_ = -1;
};

}
