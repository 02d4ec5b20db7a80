#include <gtest/gtest.h>
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/NotifyFilterHandler.h"

using FileReaderPlugin::NotifyFilterHandler;

namespace
{

/// Keeps what reaches it, with the severity it was told, and its prefix as "<prefix>", as the console writes
/// none.
class RecordingHandler : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override { received.push_back({severity(), "<prefix>"}); }
  void notify(const std::string& text) override { received.push_back({severity(), text}); }
  std::vector<std::pair<kelNotify::NotifySeverity, std::string>> received;
};

class NotifyFilterHandlerTest : public ::testing::Test
{
protected:
  std::vector<std::string> texts() const
  {
    std::vector<std::string> result;
    for (const auto& [severity, text] : previous_->received)
    {
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, severity);
      result.push_back(text);
    }
    return result;
  }
  std::shared_ptr<RecordingHandler> previous_ = std::make_shared<RecordingHandler>();
};

TEST_F(NotifyFilterHandlerTest, DropsTimeExceptionLinesAndForwardsTheOthersWithTheirLineFeed)
{
  NotifyFilterHandler filter(previous_);
  filter.notify("kelCore::TimeException : bad time\nsecond line\n");
  EXPECT_EQ((std::vector<std::string>{"<prefix>", "second line\n"}), texts());
}

TEST_F(NotifyFilterHandlerTest, JudgesALineGivenInPiecesOnceItEnds)
{
  NotifyFilterHandler filter(previous_);
  filter.notify("kelCore::");
  filter.notify("TimeException : x");
  EXPECT_TRUE(texts().empty());
  filter.notify("\not");
  filter.notify("her\n");
  EXPECT_EQ((std::vector<std::string>{"<prefix>", "other\n"}), texts());
}

TEST_F(NotifyFilterHandlerTest, ALineShorterThanThePrefixIsForwarded)
{
  NotifyFilterHandler filter(previous_);
  filter.notify("kelCore\n");
  EXPECT_EQ((std::vector<std::string>{"<prefix>", "kelCore\n"}), texts());
}

TEST_F(NotifyFilterHandlerTest, TextWithoutALineFeedIsForwardedWhenTheFilterGoes)
{
  {
    NotifyFilterHandler filter(previous_);
    filter.notify("no line feed");
    EXPECT_TRUE(texts().empty());
  }
  EXPECT_EQ((std::vector<std::string>{"<prefix>", "no line feed"}), texts());
  {
    NotifyFilterHandler filter(previous_);
    filter.notify("kelCore::TimeException : unfinished");
  }
  EXPECT_EQ(2u, texts().size());
}

// The lines come from the notification streams, which ask the filter for its prefix first: the line passed on holds
// none, and the handler it reaches writes its own, so that the console's row, which shows the severity, does not
// write "ERROR:" again in its text.
TEST_F(NotifyFilterHandlerTest, TheLineThatADiscardedTimeExceptionWritesIsDroppedAndTheOthersGetThePrefixOfTheirHandler)
{
  const std::shared_ptr<kelNotify::NotifyHandler> before = kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR);
  kelNotify::setNotifyHandler(kelNotify::NOTIFY_ERROR, std::make_shared<NotifyFilterHandler>(previous_));
  ASSERT_TRUE(kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR));
  {
    const kelCore::TimeException discarded(1, "Time format not recognized.");
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "other" << std::endl;
  kelNotify::setNotifyHandler(kelNotify::NOTIFY_ERROR, before);
  EXPECT_EQ((std::vector<std::string>{"<prefix>", "other\n"}), texts());
}

TEST_F(NotifyFilterHandlerTest, WithoutAPreviousHandlerEverythingIsDropped)
{
  NotifyFilterHandler filter(nullptr);
  filter.notify("line\nrest");
}

}
