#include "qttoolkit/console/FileDescriptorReplacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QThread>
#include "kelNotify/Notify.h"
#include "qttoolkit/console/FileDescriptorCalls.h"
#include "qttoolkit/console/GuardedBlock.h"

namespace kelQt {

namespace {

/// Longest wait for the reader thread to end when the replacement is destroyed.
const unsigned long JOIN_TIMEOUT_MS = 2000;

/// Writes "<text><descriptor>.  Error code: <errno> (<error text>)\n" at the error severity.
void reportSystemError(const char* text, int descriptor, int error)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << text << descriptor << ".  Error code: " << error << " ("
      << std::strerror(error) << ")\n";
}

/// Empties the C stream of a standard descriptor into its current destination.
void flushStandardStream(int descriptor)
{
  if (descriptor == 1)
    std::fflush(stdout);
  else if (descriptor == 2)
    std::fflush(stderr);
}

}

FileDescriptorReplacement::FileDescriptorReplacement(int descriptor, bool tee, QObject* parent)
  : QObject(parent),
    reader_(nullptr),
    descriptor_(descriptor),
    savedDuplicate_(-1),
    readEnd_(-1),
    writeEnd_(-1),
    tee_(tee)
{
  runGuarded("installing file descriptor replacement", [this]() {
    if (install_(descriptor_, savedDuplicate_, readEnd_, writeEnd_) == 0)
      startThread_();
  });
}

FileDescriptorReplacement::~FileDescriptorReplacement()
{
  runGuarded("destroying file descriptor replacement", [this]() {
    // The previous destination comes back first, so that nothing written from now
    // on goes into the pipe; the reader then drains what is already there.
    uninstall_(descriptor_, savedDuplicate_);
    stopThread_();
    // A reader that did not end in time may still wait on the read end: leave it open
    // rather than let the number be reused under the reader.
    if (readEnd_ >= 0 && readerEnded_() && closeDescriptor(readEnd_) != 0)
      reportSystemError("Error closing read pipe for file descriptor replacement ", descriptor_, errno);
    if (writeEnd_ >= 0 && closeDescriptor(writeEnd_) != 0)
      reportSystemError("Error closing write pipe for file descriptor replacement ", descriptor_, errno);
  });
}

FileDescriptorReplacement* FileDescriptorReplacement::replaceStdout(bool tee, QObject* parent)
{
  return new FileDescriptorReplacement(1, tee, parent);
}

FileDescriptorReplacement* FileDescriptorReplacement::replaceStderr(bool tee, QObject* parent)
{
  return new FileDescriptorReplacement(2, tee, parent);
}

void FileDescriptorReplacement::setReaderToNull_()
{
  reader_ = nullptr;
}

int FileDescriptorReplacement::install_(int descriptor, int& savedDuplicate, int& readEnd, int& writeEnd) const
{
  savedDuplicate = duplicateDescriptor(descriptor);
  readEnd = -1;
  writeEnd = -1;

  int fds[2];
  if (pipe_(fds) != 0)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to create system pipe to replace file descriptor "
        << descriptor << ".\n";
    return 1;
  }
  // What the C stream holds still belongs to the previous destination.
  flushStandardStream(descriptor);
  if (duplicateDescriptorOnto(fds[1], descriptor) < 0)
  {
    const int error = errno;
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to replace file descriptor " << descriptor
        << " with system pipe.  Error code: " << error << " (" << std::strerror(error) << ")\n";
    ::close(fds[0]);
    ::close(fds[1]);
    return 1;
  }
  readEnd = fds[0];
  writeEnd = fds[1];

  // Unbuffered, so that every write reaches the console at once and in order.
  if (descriptor == 1)
    std::setvbuf(stdout, nullptr, _IONBF, 0);
  else if (descriptor == 2)
    std::setvbuf(stderr, nullptr, _IONBF, 0);

  if (setStdHandle_(descriptor, writeEnd) != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to set global standard handle for file descriptor "
      << descriptor << ".\n";
  return 0;
}

int FileDescriptorReplacement::uninstall_(int descriptor, int& savedDuplicate) const
{
  int result = 1;
  runGuarded("while uninstalling file descriptor replacement", [&]() {
    if (descriptor >= 0 && savedDuplicate >= 0)
    {
      duplicateDescriptorOnto(savedDuplicate, descriptor);
      if (closeDescriptor(savedDuplicate) != 0)
        reportSystemError("Error closing duplicated original descriptor for ", descriptor, errno);
      if (setStdHandle_(descriptor, descriptor) != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
        kelNotify::notify(kelNotify::NOTIFY_ERROR)
          << "Error restoring the global standard handle for file descriptor replacement " << descriptor << ".\n";
      result = 0;
    }
    else if (descriptor < 0 && savedDuplicate >= 0 && closeDescriptor(savedDuplicate) != 0)
      reportSystemError("Error closing duplicated original descriptor for ", descriptor, errno);
  });
  return result;
}

void FileDescriptorReplacement::startThread_()
{
  if (reader_)
    return;
  auto* thread = new QThread;
  thread->setObjectName(tr("FDReplacement %1 Thread").arg(descriptor_));

  auto* reader = new ReadInLoop(readEnd_);
  if (tee_)
    reader->setTeeFileDescriptor(savedDuplicate_);
  reader->setRestoreFileDescriptors(descriptor_, savedDuplicate_);
  readerStopRequest_ = reader->stopRequest();
  reader->moveToThread(thread);

  connect(reader, &ReadInLoop::textReceived, this, &FileDescriptorReplacement::textReceived);
  connect(thread, &QThread::started, reader, &ReadInLoop::readLoop);
  connect(reader, &ReadInLoop::finished, thread, &QThread::quit);
  connect(reader, &ReadInLoop::finished, this, &FileDescriptorReplacement::setReaderToNull_);
  connect(reader, &ReadInLoop::finished, reader, &QObject::deleteLater);
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);

  reader_ = reader;
  thread_ = thread;
  thread->start(QThread::InheritPriority);
}

void FileDescriptorReplacement::stopThread_()
{
  runGuarded("while stopping FileDescriptorReplacement thread", [this]() {
    if (!readerStopRequest_)
      return;
    // The reader's finished asks this thread to quit the reader thread, too late while
    // this thread waits here. Asked first, the reader thread ends without starting an
    // event loop once the reader returns.
    if (thread_)
      thread_->quit();
    readerStopRequest_->request();
    if (thread_)
      thread_->wait(JOIN_TIMEOUT_MS);
    // Hands the text read before the stop to its listeners.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  reader_ = nullptr;
}

int FileDescriptorReplacement::pipe_(int fds[2]) const
{
  return ::pipe2(fds, O_CLOEXEC);
}

int FileDescriptorReplacement::setStdHandle_(int, int) const
{
  return 0;
}

bool FileDescriptorReplacement::readerEnded_() const
{
  return !thread_ || !thread_->isRunning();
}

}
