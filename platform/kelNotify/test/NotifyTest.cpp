/*
 * Tests the notification streams by writing through notify() and comparing what reaches a handler.
 * One handler logs locks, unlocks and texts in call order, which pins down the delivery sequence;
 * another checks severities while two threads write at once. Level, handlers and installed context
 * outlive a single test, so the fixture puts back the first two, and the test that installs a
 * context uninstalls it itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <string>
#include <vector>
#include "kelNotify/Notify.h"

namespace {

using namespace kelNotify;

/// Records every call the streams make on a handler, in order.
class RecordingHandler : public NotifyHandler
{
public:
  void notify(const std::string& message) override
  {
    // A text delivered while the lock is held is logged as "locked:...", which makes a comparison
    // with the plain text fail.
    calls.push_back((locked ? "locked:" : "") + message);
    severities.push_back(severity());
  }

  std::vector<std::string> calls;
  std::vector<NotifySeverity> severities;
  bool locked = false;

protected:
  void lockMutex_() override
  {
    // The real mutex is taken before the log is touched and, in unlockMutex_(), released after it.
    NotifyHandler::lockMutex_();
    calls.push_back("lock");
    locked = true;
  }

  void unlockMutex_() override
  {
    locked = false;
    calls.push_back("unlock");
    NotifyHandler::unlockMutex_();
  }
};

/// Restores the library's handlers and level after each test.
class NotifyTest : public ::testing::Test
{
protected:
  NotifyTest()
    : level_(notifyLevel())
  {
  }

  ~NotifyTest() override
  {
    // Null gives every severity a default handler again, so no test's handler stays registered.
    setNotifyHandlers(nullptr);
    setNotifyLevel(level_);
  }

private:
  NotifySeverity level_;
};

TEST_F(NotifyTest, SeverityNamesAreStable)
{
  // The value 8 is one past NOTIFY_DEBUG_FP and covers the out-of-range answer.
  const struct { NotifySeverity severity; const char* name; } cases[] = {
    {NOTIFY_ALWAYS, "ALWAYS"}, {NOTIFY_FATAL, "FATAL"}, {NOTIFY_ERROR, "ERROR"},
    {NOTIFY_WARN, "WARN"}, {NOTIFY_NOTICE, "NOTICE"}, {NOTIFY_INFO, "INFO"},
    {NOTIFY_DEBUG_INFO, "DEBUG_INFO"}, {NOTIFY_DEBUG_FP, "DEBUG_FP"},
    {static_cast<NotifySeverity>(8), "UNKNOWN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.name, severityToString(c.severity));
}

TEST_F(NotifyTest, DefaultHandlerWritesToStandardErrorWithSeverityPrefix)
{
  setNotifyLevel(NOTIFY_DEBUG_FP);
  ::testing::internal::CaptureStderr();
  notify(NOTIFY_ERROR) << "bad value " << 42 << std::endl;
  notify(NOTIFY_WARN) << "careful" << std::endl;
  EXPECT_EQ("ERROR:  bad value 42\nWARN:  careful\n", ::testing::internal::GetCapturedStderr());
}

TEST_F(NotifyTest, EachValueIsOnePieceDeliveredOutsideTheLockAfterOnePrefix)
{
  setNotifyLevel(NOTIFY_DEBUG_FP);
  auto handler = std::make_shared<RecordingHandler>();
  setNotifyHandler(NOTIFY_WARN, handler);

  notify(NOTIFY_WARN) << "range " << 7 << std::endl;
  notify(NOTIFY_WARN) << "next" << std::endl;

  // The prefix comes only at the start of a message: "range " gets one, "7" and the newline do
  // not, and "next" does because the piece before it ended in a newline. The flush in std::endl
  // adds no calls, since the newline piece has already been taken out.
  const std::vector<std::string> expected = {
    "lock", "unlock", "WARN:  ", "range ",
    "lock", "unlock", "7",
    "lock", "unlock", "\n",
    "lock", "unlock", "WARN:  ", "next",
    "lock", "unlock", "\n",
  };
  EXPECT_EQ(expected, handler->calls);
  for (NotifySeverity severity : handler->severities)
    EXPECT_EQ(NOTIFY_WARN, severity);
}

TEST_F(NotifyTest, LevelFiltersLessUrgentSeverities)
{
  auto handler = std::make_shared<RecordingHandler>();
  setNotifyHandlers(handler);
  setNotifyLevel(NOTIFY_WARN);

  EXPECT_TRUE(isNotifyEnabled(NOTIFY_ALWAYS));
  EXPECT_TRUE(isNotifyEnabled(NOTIFY_WARN));
  EXPECT_FALSE(isNotifyEnabled(NOTIFY_NOTICE));
  EXPECT_EQ(NOTIFY_WARN, notifyLevel());

  // A disabled severity gets the discarding stream, so the handler is not even locked.
  notify(NOTIFY_INFO) << "dropped" << std::endl;
  EXPECT_TRUE(handler->calls.empty());
  notify(NOTIFY_FATAL) << "kept" << std::endl;
  // The first recorded severity belongs to the prefix, which reaches notify() before the text.
  EXPECT_EQ(NOTIFY_FATAL, handler->severities.front());
}

TEST_F(NotifyTest, OneHandlerForAllSeveritiesAndNullRestoresTheDefault)
{
  auto handler = std::make_shared<RecordingHandler>();
  setNotifyHandlers(handler);
  for (int i = 0; i < NOTIFY_SEVERITY_COUNT; ++i)
    EXPECT_EQ(handler, notifyHandler(static_cast<NotifySeverity>(i)));

  setNotifyHandler(NOTIFY_ERROR, nullptr);
  ASSERT_NE(nullptr, notifyHandler(NOTIFY_ERROR));
  EXPECT_NE(handler, notifyHandler(NOTIFY_ERROR));
  EXPECT_EQ(handler, notifyHandler(NOTIFY_WARN));
}

TEST_F(NotifyTest, InstalledContextReceivesMessagesUntilUninstalled)
{
  NotifyContext host;
  // A new context starts at NOTIFY_NOTICE, which would filter out the INFO message.
  host.setLevel(NOTIFY_INFO);
  auto hostHandler = std::make_shared<RecordingHandler>();
  host.setHandler(NOTIFY_INFO, hostHandler);

  NotifyContext* own = notifyContext();
  installNotifyContext(&host);
  EXPECT_EQ(&host, notifyContext());
  EXPECT_TRUE(isNotifyEnabled(NOTIFY_INFO));
  notify(NOTIFY_INFO) << "to the host" << std::endl;
  // Must come before the test ends: host is destroyed then, and the fixture's destructor still
  // calls notifyContext().
  installNotifyContext(nullptr);

  EXPECT_EQ(own, notifyContext());
  // Entries 0 and 1 are the lock and unlock; the assertion stops the test before entries 2 and 3
  // are read out of bounds.
  ASSERT_GE(hostHandler->calls.size(), 4u);
  EXPECT_EQ("INFO:  ", hostHandler->calls[2]);
  EXPECT_EQ("to the host", hostHandler->calls[3]);
}

}

namespace {

/// Records, for each piece, whether the severity it saw matched the text.
class SeverityCheckingHandler : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override {}

  void notify(const std::string& message) override
  {
    // Newline pieces match neither word and are not judged.
    const bool isError = message.rfind("error", 0) == 0;
    const bool isInfo = message.rfind("info", 0) == 0;
    if ((isError && severity() != kelNotify::NOTIFY_ERROR) || (isInfo && severity() != kelNotify::NOTIFY_INFO))
      ++mismatches;
  }

  // Atomic because pieces are delivered outside the handler's lock, so both threads can be in
  // notify() together.
  std::atomic<int> mismatches{0};
};

}

TEST_F(NotifyTest, ThreadsSharingOneHandlerEachSeeTheirOwnSeverity)
{
  // At the default level the INFO thread's texts would be discarded and nothing would be checked
  // for it.
  setNotifyLevel(NOTIFY_DEBUG_FP);
  auto handler = std::make_shared<SeverityCheckingHandler>();
  setNotifyHandlers(handler);

  auto write = [](NotifySeverity severity, const char* text) {
    for (int i = 0; i < 2000; ++i)
      notify(severity) << text << std::endl;
  };
  std::thread errors(write, NOTIFY_ERROR, "error");
  std::thread infos(write, NOTIFY_INFO, "info");
  errors.join();
  infos.join();

  EXPECT_EQ(0, handler->mismatches.load());
}
