#include "qttoolkit/console/FileDescriptorReadInLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <QTextCodec>
#include <QTextDecoder>
#include "qttoolkit/console/FileDescriptorCalls.h"
#include "qttoolkit/console/GuardedBlock.h"

namespace kelQt {

namespace {

const int READ_SIZE = 1024;
/// Longest wait for data before the stop request is looked at again.
const int WAIT_MS = 100;
/// Most reads made after a stop to empty the pipe.
const int MAX_DRAIN_READS = 256;
/// Longest wait, in waits of WAIT_MS, for a slow tee destination after a stop.
const int MAX_TEE_WAITS_AFTER_STOP = 10;

}

FileDescriptorReadInLoop::StopRequest::StopRequest()
  : requested_(false),
    wakeDescriptor_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

FileDescriptorReadInLoop::StopRequest::~StopRequest()
{
  if (wakeDescriptor_ >= 0)
    closeDescriptor(wakeDescriptor_);
}

void FileDescriptorReadInLoop::StopRequest::request()
{
  requested_ = true;
  // Should the wake-up fail, the reader still sees the request after its current wait.
  const std::uint64_t one = 1;
  const ssize_t written = ::write(wakeDescriptor_, &one, sizeof one);
  (void)written;
}

bool FileDescriptorReadInLoop::StopRequest::requested() const
{
  return requested_;
}

int FileDescriptorReadInLoop::StopRequest::wakeDescriptor() const
{
  return wakeDescriptor_;
}

// ---------------------------------------------------------------------------

FileDescriptorReadInLoop::FileDescriptorReadInLoop(int readDescriptor)
  : QObject(nullptr),
    buffer_(new char[READ_SIZE]),
    readDescriptor_(readDescriptor),
    teeDescriptor_(-1),
    stopRequest_(std::make_shared<StopRequest>()),
    running_(false),
    restoreTarget_(-1),
    restoreOriginal_(-1),
    decoder_(QTextCodec::codecForName("UTF-8")->makeDecoder(QTextCodec::IgnoreHeader))
{
}

FileDescriptorReadInLoop::~FileDescriptorReadInLoop()
{
  runGuarded("destroying file descriptor reading loop", [this]() {
    if (teeDescriptor_ >= 0)
      closeDescriptor(teeDescriptor_);
    if (restoreOriginal_ >= 0)
      closeDescriptor(restoreOriginal_);
  });
}

std::shared_ptr<FileDescriptorReadInLoop::StopRequest> FileDescriptorReadInLoop::stopRequest() const
{
  return stopRequest_;
}

void FileDescriptorReadInLoop::setRestoreFileDescriptors(int descriptor, int original)
{
  if (restoreOriginal_ >= 0)
    closeDescriptor(restoreOriginal_);
  restoreTarget_ = descriptor;
  restoreOriginal_ = original >= 0 ? duplicateDescriptor(original) : -1;
}

void FileDescriptorReadInLoop::readLoop()
{
  if (running_)
    return;
  running_ = true;
  runGuarded("reading File Descriptor Replacement in loop", [this]() { selectLoop_(); });
  // A loop that ended on its own will never drain the pipe again.
  if (!stopRequest_->requested())
    restoreDescriptor_();
  emit finished();
}

void FileDescriptorReadInLoop::stop()
{
  stopRequest_->request();
}

void FileDescriptorReadInLoop::setTeeFileDescriptor(int fd)
{
  const bool done = runGuarded("setting tee file descriptor", [this, fd]() {
    if (teeDescriptor_ >= 0)
      closeDescriptor(teeDescriptor_);
    teeDescriptor_ = fd >= 0 ? duplicateDescriptor(fd) : -1;
  });
  if (!done)
    teeDescriptor_ = -1;
}

void FileDescriptorReadInLoop::selectLoop_()
{
  while (!stopRequest_->requested())
  {
    pollfd wait[2] = {{readDescriptor_, POLLIN, 0}, {stopRequest_->wakeDescriptor(), POLLIN, 0}};
    const int ready = ::poll(wait, 2, WAIT_MS);
    if (ready < 0)
    {
      if (errno == EINTR)
        continue;
      return;
    }
    if (wait[0].revents != 0 && readBuffer_() < 0)
      return;
  }
  // Text written before the stop still reaches the listeners and the tee.
  for (int reads = 0; reads < MAX_DRAIN_READS; ++reads)
  {
    pollfd wait{readDescriptor_, POLLIN, 0};
    const int ready = ::poll(&wait, 1, 0);
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0 || (wait.revents & POLLIN) == 0 || readBuffer_() <= 0)
      return;
  }
}

int FileDescriptorReadInLoop::readBuffer_()
{
  int result = -1;
  runGuarded("reading file descriptor buffer", [this, &result]() {
    ssize_t count;
    do
      count = ::read(readDescriptor_, buffer_.get(), READ_SIZE);
    while (count < 0 && errno == EINTR);
    result = static_cast<int>(count);
    if (count <= 0)
      return;
    if (teeDescriptor_ >= 0 && !writeTee_(buffer_.get(), result))
      closeDescriptor(teeDescriptor_);
    // NUL bytes cannot be shown; everything around them is kept.
    const char* const end = std::remove(buffer_.get(), buffer_.get() + count, '\0');
    const QString text = decoder_->toUnicode(buffer_.get(), static_cast<int>(end - buffer_.get()));
    if (!text.isEmpty())
      emit textReceived(text);
  });
  return result;
}

bool FileDescriptorReadInLoop::writeTee_(const char* bytes, int count)
{
  while (count > 0)
  {
    const ssize_t written = ::write(teeDescriptor_, bytes, static_cast<size_t>(count));
    if (written > 0)
    {
      bytes += written;
      count -= static_cast<int>(written);
    }
    else if (written < 0 && errno == EINTR)
      continue;
    else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitTeeWritable_())
      continue;
    else
      return false;
  }
  return true;
}

bool FileDescriptorReadInLoop::waitTeeWritable_()
{
  // Once a stop is requested the destination gets a last, bounded chance.
  int waitsAfterStop = 0;
  while (!stopRequest_->requested() || waitsAfterStop++ < MAX_TEE_WAITS_AFTER_STOP)
  {
    pollfd wait{teeDescriptor_, POLLOUT, 0};
    const int ready = ::poll(&wait, 1, WAIT_MS);
    if (ready > 0)
      return (wait.revents & POLLOUT) != 0;
    if (ready < 0 && errno != EINTR)
      return false;
  }
  return false;
}

void FileDescriptorReadInLoop::restoreDescriptor_()
{
  if (restoreTarget_ >= 0 && restoreOriginal_ >= 0)
    duplicateDescriptorOnto(restoreOriginal_, restoreTarget_);
}

}
