/*
 * Checks two handlers for the scene graph's messages: one passes them on to the program's own
 * notify system, the other prints them and remembers whether an error was among them. The first
 * group calls notify directly and compares severity and text as a NotifyCapture received them,
 * then sends one message through osg's global stream. The second group captures the standard
 * streams, because that handler prints, and reads errorSeen afterwards. The global handler and
 * level are shared by the whole test process, so the test that changes them puts them back.
 */
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "app/startup/ErrorCatchingOsgHandler.h"
#include "app/startup/OsgToKelNotifyHandler.h"
#include "testing/NotifyCapture.h"

TEST(OsgToKelNotifyHandlerTest, MessagesKeepTheirTextWithAMatchingSeverity)
{
  struct Case
  {
    int osgSeverity;
    kelNotify::NotifySeverity severity;
  };
  // The last three rows lie outside osg's enumeration, which runs from 0 (ALWAYS) to 6 (DEBUG_FP):
  // 7 is the first value past its end, and each of them must arrive as a notice.
  const Case cases[] = {
    {osg::ALWAYS, kelNotify::NOTIFY_ALWAYS},
    {osg::FATAL, kelNotify::NOTIFY_FATAL},
    {osg::WARN, kelNotify::NOTIFY_WARN},
    {osg::NOTICE, kelNotify::NOTIFY_NOTICE},
    {osg::INFO, kelNotify::NOTIFY_INFO},
    {osg::DEBUG_INFO, kelNotify::NOTIFY_DEBUG_INFO},
    {osg::DEBUG_FP, kelNotify::NOTIFY_DEBUG_FP},
    {7, kelNotify::NOTIFY_NOTICE},
    {-1, kelNotify::NOTIFY_NOTICE},
    {1000, kelNotify::NOTIFY_NOTICE},
  };
  const osg::ref_ptr<OsgToKelNotifyHandler> handler = new OsgToKelNotifyHandler;
  for (const Case& c : cases)
  {
    // A new capture for each case keeps the count at one; the line break that ends the message is
    // not part of the text received.
    kelTest::NotifyCapture capture;
    handler->notify(static_cast<osg::NotifySeverity>(c.osgSeverity), "Scene message\n");
    const auto messages = capture.messages();
    ASSERT_EQ(1u, messages.size()) << c.osgSeverity;
    EXPECT_EQ(c.severity, messages[0].severity) << c.osgSeverity;
    EXPECT_EQ("Scene message", messages[0].text);
  }
}

TEST(OsgToKelNotifyHandlerTest, EmptyMessagesAreDropped)
{
  const osg::ref_ptr<OsgToKelNotifyHandler> handler = new OsgToKelNotifyHandler;
  kelTest::NotifyCapture capture;
  // Neither a null pointer nor an empty text may produce a message or disturb the text that the
  // later calls put together.
  handler->notify(osg::WARN, nullptr);
  handler->notify(osg::WARN, "");
  // No line break is added: a message without one joins the next.
  handler->notify(osg::WARN, "first part, ");
  handler->notify(osg::WARN, "second part\n");
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ("first part, second part", messages[0].text);
}

TEST(OsgToKelNotifyHandlerTest, InstalledHandlerReceivesTheSceneGraphsMessages)
{
  // Held by a ref_ptr because osg drops its own reference when the handler is replaced, which
  // could otherwise delete the previous handler before it is put back.
  const osg::ref_ptr<osg::NotifyHandler> previous = osg::getNotifyHandler();
  const osg::NotifySeverity previousLevel = osg::getNotifyLevel();
  // At osg's usual level, NOTICE, an INFO message would be discarded before it reached any
  // handler.
  osg::setNotifyLevel(osg::INFO);
  osg::setNotifyHandler(new OsgToKelNotifyHandler);
  kelTest::NotifyCapture capture;
  osg::notify(osg::INFO) << "Shader linked" << std::endl;
  // Put back before the assertions: a failing ASSERT_EQ leaves the test at once, and later tests
  // would then run with this handler.
  osg::setNotifyHandler(previous.get());
  osg::setNotifyLevel(previousLevel);
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_INFO, messages[0].severity);
  EXPECT_EQ("Shader linked", messages[0].text);
}

TEST(ErrorCatchingOsgHandlerTest, FatalAndWarningMessagesSetTheFlag)
{
  struct Case
  {
    osg::NotifySeverity severity;
    bool error;
  };
  const Case cases[] = {
    {osg::ALWAYS, false}, {osg::FATAL, true}, {osg::WARN, true}, {osg::NOTICE, false}, {osg::INFO, false},
    {osg::DEBUG_INFO, false}, {osg::DEBUG_FP, false},
  };
  for (const Case& c : cases)
  {
    // The flag stays set once raised, so each severity needs a handler of its own.
    const osg::ref_ptr<ErrorCatchingOsgHandler> handler = new ErrorCatchingOsgHandler;
    EXPECT_FALSE(handler->errorSeen());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    handler->notify(c.severity, "glCompileShader failed\n");
    // Both streams are joined, so the check holds whichever of them a severity is printed on.
    const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // Printed as the standard handler prints it.
    EXPECT_EQ("glCompileShader failed\n", printed) << c.severity;
    EXPECT_EQ(c.error, handler->errorSeen()) << c.severity;
  }
}

TEST(ErrorCatchingOsgHandlerTest, FlagIsNeverCleared)
{
  const osg::ref_ptr<ErrorCatchingOsgHandler> handler = new ErrorCatchingOsgHandler;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  handler->notify(osg::WARN, "warning\n");
  handler->notify(osg::NOTICE, "notice\n");
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(handler->errorSeen());
}

TEST(ErrorCatchingOsgHandlerTest, WarningFromWorkerThreadsIsSeenOnTheReadingThread)
{
  const osg::ref_ptr<ErrorCatchingOsgHandler> handler = new ErrorCatchingOsgHandler;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i)
  {
    // Of the 800 messages only one is a warning, the 101st of the last worker. The index is
    // captured by value, since the loop goes on changing it while the threads run.
    workers.emplace_back([&handler, i] {
      for (int n = 0; n < 200; ++n)
        handler->notify(i == 3 && n == 100 ? osg::WARN : osg::INFO, "");
    });
  }
  // Joining first makes everything the workers wrote visible to this thread before the flag is
  // read.
  for (std::thread& worker : workers)
    worker.join();
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(handler->errorSeen());
}
