// The recorder of error lines: what a failure box quotes, and of warning lines apart, while every line still
// reaches the handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "kelNotify/ErrorLineRecorder.h"
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyHandler.h"

namespace {

using namespace kelNotify;

/// Keeps every piece it is given, prefixes included.
class KeepingHandler : public NotifyHandler
{
public:
  void notify(const std::string& message) override { text += message; }
  std::string text;
};

class ErrorLineRecorderTest : public ::testing::Test
{
protected:
  void SetUp() override { setNotifyHandlers(handler); }
  void TearDown() override { setNotifyHandlers(nullptr); }

  std::shared_ptr<KeepingHandler> handler = std::make_shared<KeepingHandler>();
};

TEST_F(ErrorLineRecorderTest, KeepsTheErrorAndFatalLinesOfItsThreadAndPassesEverythingOn)
{
  notify(NOTIFY_ERROR) << "before\n";
  {
    const ErrorLineRecorder recorder;
    notify(NOTIFY_ERROR) << "Unable to load media file a.pst: " << 3 << " playlists missing\n";
    notify(NOTIFY_WARN) << "a warning\n";
    notify(NOTIFY_FATAL) << "out of memory\n";
    std::thread([] { notify(NOTIFY_ERROR) << "another thread\n"; }).join();
    notify(NOTIFY_ERROR) << "unfinished";
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Unable to load media file a.pst: 3 playlists missing",
                                  "out of memory"}));
    notify(NOTIFY_ERROR) << " line\n";
    EXPECT_EQ(recorder.lines().back(), "unfinished line");
    EXPECT_EQ(recorder.warnings(), std::vector<std::string>{"a warning"});
  }
  EXPECT_EQ(notifyHandler(NOTIFY_ERROR), handler);
  EXPECT_EQ(notifyHandler(NOTIFY_FATAL), handler);
  EXPECT_EQ(notifyHandler(NOTIFY_WARN), handler);
  notify(NOTIFY_ERROR) << "after\n";
  EXPECT_EQ(handler->text, "ERROR:  before\nERROR:  Unable to load media file a.pst: 3 playlists missing\n"
                           "WARN:  a warning\nFATAL:  out of memory\nERROR:  another thread\n"
                           "ERROR:  unfinished line\nERROR:  after\n");
}

// A load may warn once for every line of a large file: the recorder keeps the first warnings only, and
// every one still reaches the handlers.
TEST_F(ErrorLineRecorderTest, KeepsOnlyTheFirstWarningLines)
{
  const ErrorLineRecorder recorder;
  for (int line = 0; line < 100000; ++line)
    notify(NOTIFY_WARN) << "bad line " << line << "\n";
  notify(NOTIFY_WARN) << "two lines\nin one piece\n";
  EXPECT_EQ(recorder.warnings(),
            (std::vector<std::string>{"bad line 0", "bad line 1", "bad line 2", "bad line 3", "bad line 4"}));
  EXPECT_EQ(std::count(handler->text.begin(), handler->text.end(), '\n'), 100002);
  // A piece of two lines that comes with room for one more: its first line is the last kept.
  const ErrorLineRecorder later;
  for (int line = 0; line < 4; ++line)
    notify(NOTIFY_WARN) << "bad line " << line << "\n";
  notify(NOTIFY_WARN) << "two lines\nin one piece\n";
  EXPECT_EQ(later.warnings(),
            (std::vector<std::string>{"bad line 0", "bad line 1", "bad line 2", "bad line 3", "two lines"}));
}

TEST_F(ErrorLineRecorderTest, NestedRecordersBothKeepTheLinesAndRestoreInTurn)
{
  const ErrorLineRecorder outer;
  {
    const ErrorLineRecorder inner;
    notify(NOTIFY_ERROR) << "inside\n";
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"inside"});
  }
  notify(NOTIFY_ERROR) << "outside\n";
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"inside", "outside"}));
  EXPECT_EQ(handler->text, "ERROR:  inside\nERROR:  outside\n");
}

}
