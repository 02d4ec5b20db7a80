/*
 * Checks that text written to descriptors 1 and 2 becomes console lines on separate channels and
 * still reaches the original streams. In each test the child runs the block after
 * RUN_BODY_IN_CHILD and returns at its end, while the parent skips that block and goes on to the
 * checks below it. Lines arrive from other threads, so the child waits for them with a time limit,
 * except where binding or destruction must have delivered them already.
 */
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>
#include <gtest/gtest.h>
#include <QProcess>
#include <QTest>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/console/StdStreamConsoleChannel.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "qttoolkit/console/test/DescriptorTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

// The capture swaps the process's standard output and standard error, so each
// test runs its body in a child process: this program again, filtered to the
// one test. The parent checks the child's outcome and what reached its
// standard streams through the tee.

using kelQt::ConsoleDataModel;
using kelQt::StdStreamConsoleChannel;
using kelQtTest::AddedLines;
using kelQtTest::ConsoleLine;
using kelQtTest::descriptorTarget;
using kelQtTest::threadNamed;
using kelQtTest::waitUntil;
using kelQtTest::writeAll;
using namespace kelNotify;

namespace {

// Only whether the variable is set matters; its value is not read.
const char* const CHILD_VARIABLE = "KELQT_STD_STREAM_CHILD";

struct ChildResult
{
  // The child's own exit code, or -1 when it crashed or did not finish in time.
  int exitCode;
  QByteArray out;
  QByteArray err;
};

bool inChild()
{
  return qEnvironmentVariableIsSet(CHILD_VARIABLE);
}

/// Runs the current test in a child process and waits for it.
ChildResult runInChild()
{
  // The suite and test names form the filter that makes the child run just this one test.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(CHILD_VARIABLE, "1");
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
    {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  // Waits up to 60 seconds. A child still running after that is killed when the QProcess is
  // destroyed, so a hanging capture cannot block the whole run.
  const bool finished = child.waitForFinished(60000);
  const int exitCode = finished && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  return {exitCode, child.readAllStandardOutput(), child.readAllStandardError()};
}

// The closing else takes the block written after the macro as the child's body. In the parent, an
// exit code other than 0 ends the test at once, with the child's output in the message, so the
// checks after the block run only for a child that succeeded.
#define RUN_BODY_IN_CHILD(result)                                                                  \
  if (!inChild())                                                                                  \
  {                                                                                                \
    result = runInChild();                                                                         \
    ASSERT_EQ(result.exitCode, 0) << result.out.toStdString() << result.err.toStdString();         \
  }                                                                                                \
  else

// Looks anywhere in the list, because the order in which lines from the two streams arrive is not
// fixed.
bool contains(const std::vector<ConsoleLine>& lines, const ConsoleLine& line)
{
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}

TEST(StdStreamConsoleChannel, ShowsEachStreamOnItsChannelAndStillWritesToTheTerminal)
{
  ChildResult child;
  RUN_BODY_IN_CHILD(child)
  {
    ConsoleDataModel model;
    AddedLines added(model);
    StdStreamConsoleChannel capture;
    capture.bindTo(model);

    std::printf("abc");
    // The pause gives "abc" time to arrive on its own. It must be held until "def" and the line
    // feed complete it, giving one line "abcdef".
    QTest::qWait(20);
    std::printf("def\n");
    std::fprintf(stderr, "oops\n");

    const ConsoleLine out{NOTIFY_NOTICE, "Standard Output", "abcdef"};
    const ConsoleLine err{NOTIFY_ERROR, "Standard Error", "oops"};
    ASSERT_TRUE(waitUntil([&]() { return contains(added.lines(), out) && contains(added.lines(), err); }));
    // The capture has a named thread for each of the two descriptors.
    EXPECT_NE(threadNamed("FDReplacement 1"), 0);
    EXPECT_NE(threadNamed("FDReplacement 2"), 0);
    // Keeps the child away from the parent's checks, where its own result is still empty.
    return;
  }
  // The terminal gets the line feed as it was written, while the console line above comes without
  // it.
  EXPECT_TRUE(child.out.contains("abcdef\n"));
  EXPECT_TRUE(child.err.contains("oops\n"));
}

TEST(StdStreamConsoleChannel, HoldsTextUntilBoundAndKeepsAPartialLinePending)
{
  ChildResult child;
  RUN_BODY_IN_CHILD(child)
  {
    ConsoleDataModel model;
    AddedLines added(model);
    StdStreamConsoleChannel capture;

    // The text reaches the capture, which holds it while no channel is bound.
    const QString written = QStringLiteral("early one\nearly two\npart");
    std::fprintf(stderr, "%s", written.toUtf8().constData());
    ASSERT_TRUE(waitUntil([&]() { return capture.heldText(2) == written; }))
      << "the capture did not receive the text; it holds \"" << capture.heldText(2).toStdString() << "\"";
    EXPECT_TRUE(added.lines().empty());

    capture.bindTo(model);
    const std::vector<ConsoleLine> early = {{NOTIFY_ERROR, "Standard Error", "early one"},
      {NOTIFY_ERROR, "Standard Error", "early two"}};
    // There is no waiting here: bindTo() must have delivered the complete held lines by the time
    // it returns.
    EXPECT_EQ(added.lines(), early);
    // "part" has no line feed yet, so it stays held even though a model is now bound.
    EXPECT_EQ(capture.heldText(2).toStdString(), "part");

    std::fprintf(stderr, "ial\n");
    ASSERT_TRUE(waitUntil([&]() { return added.lines().size() == 3; }));
    // The held "part" and the new "ial" must join into one line instead of showing up as two.
    EXPECT_EQ(added.lines().back(), (ConsoleLine{NOTIFY_ERROR, "Standard Error", "partial"}));
    return;
  }
  EXPECT_TRUE(child.err.contains("early one\nearly two\npartial\n"));
}

TEST(StdStreamConsoleChannel, DestructionWritesTheLastPartialLineAndRestoresBothDescriptors)
{
  ChildResult child;
  RUN_BODY_IN_CHILD(child)
  {
    // Noted before the capture exists, so that the same targets can be expected once it is gone.
    const std::string stdoutTarget = descriptorTarget(1);
    const std::string stderrTarget = descriptorTarget(2);
    ConsoleDataModel model;
    AddedLines added(model);
    {
      StdStreamConsoleChannel capture;
      capture.bindTo(model);
      // A changed target proves that the descriptors really were replaced; without this the later
      // comparison could pass with nothing captured.
      EXPECT_NE(descriptorTarget(1), stdoutTarget);
      EXPECT_NE(descriptorTarget(2), stderrTarget);
      std::printf("no line feed");
    }
    // The destructor has to collect the unfinished text and deliver it as a line before it
    // returns, because nothing waits for it here.
    EXPECT_EQ(added.lines(), (std::vector<ConsoleLine>{{NOTIFY_NOTICE, "Standard Output", "no line feed"}}));
    EXPECT_EQ(descriptorTarget(1), stdoutTarget);
    EXPECT_EQ(descriptorTarget(2), stderrTarget);
    // Written after the capture has ended, so it must go straight to the original output. Its
    // leading line feed ends the text written before.
    std::printf("\nafter the capture\n");
    return;
  }
  EXPECT_TRUE(child.out.contains("no line feed\nafter the capture\n"));
}

TEST(StdStreamConsoleChannel, BurstFromSeveralThreadsLosesNothing)
{
  const int writers = 4;
  const int linesPerWriter = 2000;
  ChildResult child;
  RUN_BODY_IN_CHILD(child)
  {
    ConsoleDataModel model;
    model.setSpamFilterTimeout(0.0);
    AddedLines added(model);
    StdStreamConsoleChannel capture;
    capture.bindTo(model);

    std::vector<std::thread> threads;
    for (int writer = 0; writer < writers; ++writer)
    {
      threads.emplace_back([writer]() {
        // Even writers use the descriptors, odd ones the C streams.
        const int descriptor = writer < writers / 2 ? 1 : 2;
        for (int i = 0; i < linesPerWriter; ++i)
        {
          // The line is built whole and handed over in one call, so that lines of different
          // writers mix but are not cut apart.
          const std::string line = "burst " + std::to_string(writer) + " " + std::to_string(i) + "\n";
          if (writer % 2 == 0)
            writeAll(descriptor, line);
          else
            std::fputs(line.c_str(), descriptor == 1 ? stdout : stderr);
        }
      });
    }
    for (std::thread& thread : threads)
      thread.join();

    // 4 writers with 2000 lines each make 8000 lines to wait for.
    ASSERT_TRUE(waitUntil([&]() { return added.lines().size() >= static_cast<size_t>(writers * linesPerWriter); }));
    // Holds the number expected next from each writer, starting at 0.
    std::map<int, int> next;
    for (const ConsoleLine& line : added.lines())
    {
      const QStringList parts = line.text.split(' ');
      ASSERT_EQ(parts.size(), 3) << line.text.toStdString();
      ASSERT_EQ(parts[0], "burst") << line.text.toStdString();
      const int writer = parts[1].toInt();
      EXPECT_EQ(line.channel, writer < writers / 2 ? "Standard Output" : "Standard Error");
      EXPECT_EQ(line.severity, writer < writers / 2 ? NOTIFY_NOTICE : NOTIFY_ERROR);
      // Writers may interleave, but each one's lines must keep their order. After "burst 2 5" the
      // next line of writer 2 has to be number 6, so a lost, repeated or swapped line fails here.
      EXPECT_EQ(parts[2].toInt(), next[writer]++) << line.text.toStdString();
    }
    // Catches lines missing at the end of a writer's run, which leave no gap for the check above
    // to find.
    for (int writer = 0; writer < writers; ++writer)
      EXPECT_EQ(next[writer], linesPerWriter);
    return;
  }
  // The writers are spread over both streams, so the two outputs are joined before counting.
  const QByteArray teed = child.out + child.err;
  for (int writer = 0; writer < writers; ++writer)
    EXPECT_TRUE(teed.contains(QStringLiteral("burst %1 %2\n").arg(writer).arg(linesPerWriter - 1).toUtf8()));
  EXPECT_EQ(teed.count("burst "), writers * linesPerWriter);
}
