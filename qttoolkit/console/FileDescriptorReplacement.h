#pragma once

#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include "qttoolkit/console/FileDescriptorReadInLoop.h"

class QThread;

namespace kelQt {

/**
 * Replaces one file descriptor (normally 1 or 2) by the write end of a pipe
 * and reads the pipe on a reader thread of its own. Every chunk read is
 * delivered as textReceived on the replacement's thread and, with tee on,
 * copied to the descriptor's previous destination. Destruction puts the
 * previous destination back, lets the reader deliver what the pipe still
 * holds and waits (for a bounded time) for the reader thread to end. Should
 * the reader end on an error, it puts the previous destination back itself,
 * so that writes to the descriptor never block on a pipe nobody drains.
 */
class FileDescriptorReplacement : public QObject
{
  Q_OBJECT

public:
  /// The reader that runs on the replacement's reader thread.
  using ReadInLoop = FileDescriptorReadInLoop;

  /// Installs the replacement of descriptor and, when that succeeds, starts the reader.
  FileDescriptorReplacement(int descriptor, bool tee, QObject* parent = nullptr);
  /// Restores the descriptor, stops the reader and closes the pipe.
  ~FileDescriptorReplacement() override;

  /// A new replacement of standard output, owned by the caller (or its parent).
  static FileDescriptorReplacement* replaceStdout(bool tee, QObject* parent = nullptr);
  /// A new replacement of standard error, owned by the caller (or its parent).
  static FileDescriptorReplacement* replaceStderr(bool tee, QObject* parent = nullptr);

signals:
  /// One chunk of text written to the descriptor, emitted on the replacement's thread.
  void textReceived(const QString& newText);

private slots:
  void setReaderToNull_();

private:
  int install_(int descriptor, int& savedDuplicate, int& readEnd, int& writeEnd) const;
  int uninstall_(int descriptor, int& savedDuplicate) const;
  void startThread_();
  void stopThread_();
  int pipe_(int fds[2]) const;
  int setStdHandle_(int descriptor, int handle) const;
  /// Whether the reader thread has ended (or never ran).
  bool readerEnded_() const;

  ReadInLoop* reader_;
  int descriptor_;
  int savedDuplicate_;
  int readEnd_;
  int writeEnd_;
  bool tee_;
  QPointer<QThread> thread_;
  std::shared_ptr<ReadInLoop::StopRequest> readerStopRequest_;
};

}
