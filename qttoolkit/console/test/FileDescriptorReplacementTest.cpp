/*
 * Replaces descriptors of the test process itself and checks where the bytes written to them end
 * up. A pipe serves as the previous destination, a duplicate of its write end is the descriptor
 * being replaced, and the written text is expected from the textReceived signal and, with tee on,
 * in the pipe as well. Text normally arrives while waitUntil processes events, so the tests poll
 * for it instead of checking right after a write. The links under /proc/self show whether a
 * descriptor is replaced or restored. A replacement has to end before the descriptor it replaced
 * is closed.
 */
#include <chrono>
#include <climits>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QThread>
#include "qttoolkit/console/FileDescriptorReplacement.h"
#include "testing/HeldPiece.h"
#include "testing/NotifyCapture.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "qttoolkit/console/test/DescriptorTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::FileDescriptorReplacement;
using kelQtTest::descriptorTarget;
using kelQtTest::threadNamed;
using kelQtTest::waitUntil;
using kelQtTest::writeAll;

namespace {

/// Target of the replaced descriptor: a pipe whose read end the test drains.
class Sink
{
public:
  // Makes only the read end non-blocking, so that draining an empty pipe returns at once; writes
  // into a full pipe still wait unless a test changes that.
  Sink()
  {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    readEnd = fds[0];
    writeEnd = fds[1];
    ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);
  }

  ~Sink()
  {
    ::close(readEnd);
    ::close(writeEnd);
  }

  /// Everything the pipe holds now.
  std::string drain() const
  {
    std::string bytes;
    char buffer[4096];
    ssize_t count;
    // Stops at -1 when the pipe is empty for now and at 0 when every write end is closed.
    while ((count = ::read(readEnd, buffer, sizeof buffer)) > 0)
      bytes.append(buffer, static_cast<size_t>(count));
    return bytes;
  }

  int readEnd;
  int writeEnd;
};

/// Text a replacement delivered, and the threads it was delivered on.
class Received
{
public:
  explicit Received(FileDescriptorReplacement& replacement)
  {
    // Connected without a receiver object, the lambda runs directly in the thread that emits the
    // signal, so the current thread is the delivering one.
    QObject::connect(&replacement, &FileDescriptorReplacement::textReceived, [this](const QString& text) {
      text_ += text;
      ++chunks_;
      // Stays true once a single chunk has come from another thread, whatever follows.
      onOtherThread_ = onOtherThread_ || QThread::currentThread() != qApp->thread();
    });
  }

  const QString& text() const { return text_; }
  int chunks() const { return chunks_; }
  bool deliveredOnOtherThread() const { return onOtherThread_; }

private:
  QString text_;
  int chunks_ = 0;
  bool onOtherThread_ = false;
};

// Useful for comparing two counts rather than as an exact number, as the listing itself needs a
// descriptor while it runs. QDir::System is required because links to pipes are neither files nor
// directories.
int openDescriptorCount()
{
  return QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size();
}

/// The read end of the pipe a replaced descriptor now writes to.
int captureReadEnd(int replaced)
{
  // Both ends of a pipe have the same link text, such as "pipe:[1234]", so the access mode has to
  // tell the read end from the write end. Gives -1 when no read end is open in this process.
  const std::string pipe = descriptorTarget(replaced);
  for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
  {
    const int descriptor = entry.toInt();
    if (descriptor != replaced && descriptorTarget(descriptor) == pipe && (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY)
      return descriptor;
  }
  return -1;
}

/// A descriptor of our own that the tests replace, writing to the sink until then.
class ReplacedDescriptor
{
public:
  // Takes the lowest free number from 3 up, clear of the standard streams. The duplicate shares
  // its status flags with the sink's write end, so setting O_NONBLOCK on one sets it on the other.
  explicit ReplacedDescriptor(const Sink& sink) : descriptor(::fcntl(sink.writeEnd, F_DUPFD_CLOEXEC, 3)) {}
  ~ReplacedDescriptor() { ::close(descriptor); }
  const int descriptor;
};

/// A sink, a descriptor writing to it and the replacement of that descriptor with what it delivers.
struct Captured
{
  // Members are built in the order of their declaration and destroyed in reverse, so the
  // replacement ends while the descriptor it restores and the sink behind it are still open.
  explicit Captured(bool tee) : replaced(sink), replacement(replaced.descriptor, tee), received(replacement) {}

  Sink sink;
  ReplacedDescriptor replaced;
  FileDescriptorReplacement replacement;
  Received received;
};

}

TEST(FileDescriptorReplacement, DeliversTextOnItsOwnThreadAndTeesTheBytes)
{
  Captured captured(true);

  writeAll(captured.replaced.descriptor, "abc");
  // Waiting here, before any newline is written, shows that an unfinished line is delivered
  // without waiting for its end.
  ASSERT_TRUE(waitUntil([&]() { return captured.received.text() == "abc"; }));
  writeAll(captured.replaced.descriptor, "def\n");
  ASSERT_TRUE(waitUntil([&]() { return captured.received.text() == "abcdef\n"; }));

  EXPECT_FALSE(captured.received.deliveredOnOtherThread());
  // Draining removes bytes from the pipe, so the lambda keeps what earlier polls found and adds to
  // it until the teed text is complete.
  ASSERT_TRUE(waitUntil([&, bytes = std::string()]() mutable {
    bytes += captured.sink.drain();
    return bytes == "abcdef\n";
  }));
}

TEST(FileDescriptorReplacement, WithoutTeeNothingReachesThePreviousDestination)
{
  Captured captured(false);

  writeAll(captured.replaced.descriptor, "console only\n");
  ASSERT_TRUE(waitUntil([&]() { return captured.received.text() == "console only\n"; }));
  // The reader tees before it delivers, so once the text has been received a teed copy would
  // already be in the sink.
  EXPECT_EQ(captured.sink.drain(), "");
}

TEST(FileDescriptorReplacement, LongTextArrivesInChunksThatJoinExactly)
{
  Captured captured(false);

  // A two-byte character straddles the first 1024-byte read.
  const std::string text = std::string(1023, 'a') + "\xc3\xa9" + std::string(2000, 'b') + "\n";
  writeAll(captured.replaced.descriptor, text);
  // The text has 1023 + 2 + 2000 + 1 = 3026 bytes but 3025 characters, as the two-byte one becomes
  // a single QChar.
  ASSERT_TRUE(waitUntil([&]() { return captured.received.text().size() == static_cast<int>(text.size()) - 1; }));
  EXPECT_EQ(captured.received.text(), QString::fromUtf8(text.c_str()));
  // At no more than 1024 bytes a read, 3026 bytes take at least three: 1024, 1024 and 978.
  EXPECT_GE(captured.received.chunks(), 3);
}

TEST(FileDescriptorReplacement, DropsNulBytesAndKeepsTheTextAroundThem)
{
  Captured captured(false);

  writeAll(captured.replaced.descriptor, std::string(1, '\0'));
  // The explicit length of 10 is needed because a string built from the literal alone would end at
  // the first NUL, as "ab".
  writeAll(captured.replaced.descriptor, std::string("ab\0cd\0\0ef\n", 10));
  ASSERT_TRUE(waitUntil([&]() { return captured.received.text().endsWith('\n'); }));
  EXPECT_EQ(captured.received.text(), "abcdef\n");
}

TEST(FileDescriptorReplacement, DestructionRestoresTheDescriptorAndKeepsTextWrittenJustBefore)
{
  Sink sink;
  ReplacedDescriptor replaced(sink);
  const std::string original = descriptorTarget(replaced.descriptor);
  // Counted with the sink and the duplicate already open, so any difference at the end comes from
  // the replacement.
  const int descriptorsBefore = openDescriptorCount();
  QString received;
  {
    FileDescriptorReplacement replacement(replaced.descriptor, true);
    QObject::connect(&replacement, &FileDescriptorReplacement::textReceived,
      [&](const QString& text) { received += text; });
    EXPECT_NE(descriptorTarget(replaced.descriptor), original);
    // No events are processed between this write and the end of the block, so the destructor has
    // to see the text through.
    writeAll(replaced.descriptor, "last words\n");
  }
  EXPECT_EQ(received, "last words\n");
  EXPECT_EQ(descriptorTarget(replaced.descriptor), original);
  EXPECT_EQ(openDescriptorCount(), descriptorsBefore);

  writeAll(replaced.descriptor, "after\n");
  EXPECT_EQ(sink.drain(), "last words\nafter\n");
}

// The end of a replacement returns only once its reader has delivered the text written just before: the reader
// tees that text before it delivers it, into a previous destination kept full by a thread of the test, which empties
// it once the end has returned or sleeps waiting for the reader.
TEST(FileDescriptorReplacement, DestructionReturnsOnlyOnceTheReaderHasDeliveredTheLastText)
{
  Sink sink;
  ReplacedDescriptor replaced(sink);
  // Filled without waiting; a write into it then waits until it is emptied.
  const int flags = ::fcntl(sink.writeEnd, F_GETFL);
  ASSERT_EQ(0, ::fcntl(sink.writeEnd, F_SETFL, flags | O_NONBLOCK));
  // A non-blocking write of PIPE_BUF bytes goes in whole or not at all, so the loop ends without a
  // partial block and "filled" records exactly what the pipe holds.
  const std::string block(PIPE_BUF, 'f');
  std::string filled;
  while (::write(sink.writeEnd, block.data(), block.size()) == static_cast<ssize_t>(block.size()))
    filled += block;
  // Blocking again, also for the duplicate that shares these flags, so the reader's tee waits on
  // the full pipe.
  ASSERT_EQ(0, ::fcntl(sink.writeEnd, F_SETFL, flags));
  QString received;
  kelTest::HeldPiece held;
  std::string drained;
  std::thread emptier;
  {
    FileDescriptorReplacement replacement(replaced.descriptor, true);
    QObject::connect(&replacement, &FileDescriptorReplacement::textReceived,
      [&received](const QString& text) { received += text; });
    writeAll(replaced.descriptor, "last words\n");
    emptier = std::thread([&held, &sink, &drained] {
      held.hold();
      drained = sink.drain();
    });
    EXPECT_TRUE(held.waitUntilHeld()) << "the emptier did not start";
  }
  // Reached only after the closing brace above has run the replacement's destructor to its end.
  held.pass();
  EXPECT_FALSE(held.passedWhileHeld()) << "the end returned before the reader had delivered the text";
  emptier.join();
  EXPECT_EQ(received, "last words\n");
  // The emptier may finish draining before the reader's waiting tee gets in, so the rest is
  // collected here, after the join.
  EXPECT_EQ(drained + sink.drain(), filled + "last words\n");
}

TEST(FileDescriptorReplacement, ReaderThreadIsNamedAfterTheDescriptor)
{
  Sink sink;
  ReplacedDescriptor replaced(sink);
  FileDescriptorReplacement replacement(replaced.descriptor, false);
  // The system keeps the first 15 characters of a thread name.
  const std::string name = ("FDReplacement " + std::to_string(replaced.descriptor) + " Thread").substr(0, 15);
  // Fifteen characters leave room for one digit of the number: descriptor 12 gives "FDReplacement
  // 1". Polled, as the new thread may not have its name yet.
  EXPECT_TRUE(waitUntil([&]() { return threadNamed(name.c_str()) != 0; }));
}

TEST(FileDescriptorReplacement, ReaderThatEndsOnAnErrorPutsThePreviousDestinationBack)
{
  Sink sink;
  ReplacedDescriptor replaced(sink);
  const std::string original = descriptorTarget(replaced.descriptor);
  FileDescriptorReplacement replacement(replaced.descriptor, true);
  // Must follow the construction of the replacement, since until then the descriptor still leads
  // to the sink.
  const int readEnd = captureReadEnd(replaced.descriptor);
  ASSERT_GE(readEnd, 0);

  // Reading a directory fails: the reader ends for good.
  const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Keeps the number and changes what it refers to, so a reader using that number now meets the
  // directory.
  ASSERT_EQ(::dup2(directory, readEnd), readEnd);
  ::close(directory);

  // The reader thread restores the descriptor by itself, without this thread's event loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (descriptorTarget(replaced.descriptor) != original && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(descriptorTarget(replaced.descriptor), original);

  // The restored descriptor writes straight into the sink, so the text can be drained at once
  // without waiting for a reader.
  writeAll(replaced.descriptor, "straight through\n");
  EXPECT_EQ(sink.drain(), "straight through\n");
}

TEST(FileDescriptorReplacement, InterruptedWaitsAndReadsAreRetried)
{
  struct sigaction ignore = {};
  // An empty handler, unlike SIG_IGN, lets the signal interrupt a blocked call. With no SA_RESTART
  // in the flags, an interrupted read fails with EINTR instead of being resumed by the system.
  ignore.sa_handler = [](int) {};
  sigemptyset(&ignore.sa_mask);
  struct sigaction previous = {};
  ASSERT_EQ(::sigaction(SIGUSR1, &ignore, &previous), 0);

  Sink sink;
  ReplacedDescriptor replaced(sink);
  const std::string original = descriptorTarget(replaced.descriptor);
  {
    FileDescriptorReplacement replacement(replaced.descriptor, false);
    Received received(replacement);
    pid_t reader = 0;
    ASSERT_TRUE(waitUntil([&]() { return (reader = threadNamed("FDReplacement")) != 0; }));

    // The pauses spread the signals over at least 50 ms, giving the reader time to go back to
    // waiting between them.
    for (int i = 0; i < 100; ++i)
    {
      ::syscall(SYS_tgkill, ::getpid(), reader, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    writeAll(replaced.descriptor, "still read\n");
    ASSERT_TRUE(waitUntil([&]() { return received.text() == "still read\n"; }));
    // Still replaced, so the reader did not take an interruption for an error that ends it.
    EXPECT_NE(descriptorTarget(replaced.descriptor), original);
  }
  ::sigaction(SIGUSR1, &previous, nullptr);
}

TEST(FileDescriptorReplacement, ShortTeeWritesAreCompleted)
{
  Sink sink;
  // A small destination that refuses to wait: writes into it come back short or refused.
  ::fcntl(sink.writeEnd, F_SETPIPE_SZ, 4096);
  ::fcntl(sink.writeEnd, F_SETFL, ::fcntl(sink.writeEnd, F_GETFL) | O_NONBLOCK);
  ReplacedDescriptor replaced(sink);
  FileDescriptorReplacement replacement(replaced.descriptor, true);
  Received received(replacement);

  std::string text;
  // Comes to 70 + 720 + 8100 + 10000 = 18890 bytes, more than four times the 4096 requested for
  // the sink.
  for (int i = 0; i < 2000; ++i)
    text += "line " + std::to_string(i) + "\n";
  std::string teed;
  // Drains on its own thread because this one is busy writing and processing events. Only the
  // drainer touches "teed" until it is joined.
  std::thread drainer([&]() {
    // Starts late, so that the destination fills up first.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (teed.size() < text.size() && std::chrono::steady_clock::now() < deadline)
    {
      teed += sink.drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  writeAll(replaced.descriptor, text);
  const bool all = waitUntil([&]() { return received.text().size() == static_cast<int>(text.size()); });
  drainer.join();

  // Checked only after the join: a failed assertion leaves the test at once, and destroying a
  // thread that is still joinable would terminate the process.
  ASSERT_TRUE(all);
  EXPECT_EQ(teed.size(), text.size());
  EXPECT_TRUE(teed == text);
}

TEST(FileDescriptorReplacement, FailedReplacementReportsTheErrorAndLeavesNoDescriptorOpen)
{
  kelTest::NotifyCapture capture;
  const int descriptorsBefore = openDescriptorCount();
  {
    // INT_MAX is not an open descriptor, so the replacement fails with EBADF, which is 9 on Linux.
    // The block ends the object before descriptors are counted again.
    FileDescriptorReplacement replacement(INT_MAX, true);
  }
  EXPECT_EQ(openDescriptorCount(), descriptorsBefore);
  ASSERT_FALSE(capture.messages().empty());
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_ERROR);
  EXPECT_EQ(capture.messages()[0].text, "Unable to replace file descriptor " + std::to_string(INT_MAX) +
    " with system pipe.  Error code: 9 (Bad file descriptor)");
}
