#pragma once

#include <atomic>
#include <memory>
#include <QObject>
#include <QString>

class QTextDecoder;

namespace kelQt {

/**
 * Reads a pipe until stopped, on its own thread: waits for data or a stop
 * request, at most 100 ms at a time, reads up to 1024 bytes at once and
 * emits them as text (NUL bytes dropped, UTF-8 sequences split between
 * reads joined again). After a stop it reads what the pipe still holds.
 */
class FileDescriptorReadInLoop : public QObject
{
  Q_OBJECT

public:
  /// A stop request that the reader's owner can make without touching the reader,
  /// which may already have deleted itself; making it also ends the reader's wait at once.
  class StopRequest
  {
  public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    /// Asks the reader to stop; callable from any thread.
    void request();
    /// Whether a stop was asked for.
    bool requested() const;
    /// Descriptor that becomes readable when a stop is asked for.
    int wakeDescriptor() const;

  private:
    std::atomic<bool> requested_;
    int wakeDescriptor_;
  };

  /// Reads the given descriptor, which stays owned by the caller.
  explicit FileDescriptorReadInLoop(int readDescriptor);
  /// Closes the reader's own descriptors.
  ~FileDescriptorReadInLoop() override;

  /// The reader's stop request, shared with the reader's owner.
  std::shared_ptr<StopRequest> stopRequest() const;
  /// Keeps a duplicate of original that the reader puts back on descriptor when its loop ends on an error.
  void setRestoreFileDescriptors(int descriptor, int original);

signals:
  /// The loop has ended.
  void finished();
  /// One chunk of text, emitted on the reader thread.
  void textReceived(const QString& newText);

public slots:
  /// Runs the read loop until stopped; returns at once when it already runs.
  void readLoop();
  /// Asks the loop to end.
  void stop();
  /// Copies everything read to a duplicate of fd from now on; a negative fd ends copying.
  void setTeeFileDescriptor(int fd);

private:
  /// One read; the byte count, 0 at end of file, negative on error.
  int readBuffer_();
  /// Waits for data and reads it until waiting or reading fails, or until stopped and the pipe is empty.
  void selectLoop_();
  /// Writes all bytes to the tee descriptor; false when that fails for good.
  bool writeTee_(const char* bytes, int count);
  /// Waits until the tee descriptor takes more bytes; false when stopped or on error.
  bool waitTeeWritable_();
  /// Puts the original destination back on the replaced descriptor.
  void restoreDescriptor_();

  std::unique_ptr<char[]> buffer_;
  int readDescriptor_;
  int teeDescriptor_;
  std::shared_ptr<StopRequest> stopRequest_;
  bool running_;
  int restoreTarget_;
  int restoreOriginal_;
  std::unique_ptr<QTextDecoder> decoder_;
};

}
