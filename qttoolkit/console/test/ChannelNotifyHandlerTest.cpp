#include <memory>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include "kelNotify/Notify.h"
#include "qttoolkit/console/ChannelNotifyHandler.h"
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "testing/QtTestPrinters.h"

using kelQt::ChannelNotifyHandler;
using kelQtTest::ConsoleLine;
using kelQtTest::RecordingChannel;
using namespace kelNotify;

namespace {

/// Installs a handler for every severity and the most verbose level for its lifetime.
class InstalledHandler
{
public:
  explicit InstalledHandler(std::shared_ptr<NotifyHandler> handler)
    : previousLevel_(notifyLevel())
  {
    for (int i = 0; i < NOTIFY_SEVERITY_COUNT; ++i)
      previous_.push_back(notifyHandler(static_cast<NotifySeverity>(i)));
    setNotifyHandlers(std::move(handler));
    setNotifyLevel(NOTIFY_DEBUG_FP);
  }

  ~InstalledHandler()
  {
    for (int i = 0; i < NOTIFY_SEVERITY_COUNT; ++i)
      setNotifyHandler(static_cast<NotifySeverity>(i), previous_[i]);
    setNotifyLevel(previousLevel_);
  }

private:
  std::vector<std::shared_ptr<NotifyHandler>> previous_;
  NotifySeverity previousLevel_;
};

/// Counts the calls of the library's own prefix.
class CountingHandler : public ChannelNotifyHandler
{
public:
  void notify(const std::string& message) override
  {
    if (message == severityToString(severity()) + ":  ")
      ++prefixes;
    ChannelNotifyHandler::notify(message);
  }

  int prefixes = 0;
};

}

TEST(ChannelNotifyHandler, JoinsThePiecesOfAMessageIntoOneLineOfItsSeverity)
{
  auto channel = std::make_shared<RecordingChannel>();
  auto handler = std::make_shared<ChannelNotifyHandler>();
  handler->setUsePrefix(false);
  handler->setChannel(channel);
  {
    InstalledHandler installed(handler);
    notify(NOTIFY_WARN) << "three " << 3 << " pieces\n";
    notify(NOTIFY_ERROR) << "one\ntwo\n";
  }
  const std::vector<ConsoleLine> expected = {{NOTIFY_WARN, "Recorder", "three 3 pieces"},
    {NOTIFY_ERROR, "Recorder", "one\ntwo"}};
  EXPECT_EQ(channel->lines(), expected);
}

TEST(ChannelNotifyHandler, WritesTheSeverityPrefixOnlyWhenTurnedOn)
{
  for (const bool usePrefix : {true, false})
  {
    SCOPED_TRACE(usePrefix);
    auto channel = std::make_shared<RecordingChannel>();
    auto handler = std::make_shared<CountingHandler>();
    EXPECT_TRUE(handler->usePrefix());
    handler->setUsePrefix(usePrefix);
    EXPECT_EQ(handler->usePrefix(), usePrefix);
    handler->setChannel(channel);
    {
      InstalledHandler installed(handler);
      notify(NOTIFY_NOTICE) << "text\n";
    }
    EXPECT_EQ(handler->prefixes, usePrefix ? 1 : 0);
    ASSERT_EQ(channel->lines().size(), 1u);
    EXPECT_EQ(channel->lines()[0].text, usePrefix ? "NOTICE:  text" : "text");
  }
}

TEST(ChannelNotifyHandler, NeverSendsAnUnfinishedLineAndDropsTextWithoutAChannel)
{
  auto channel = std::make_shared<RecordingChannel>();
  {
    ChannelNotifyHandler handler;
    handler.notify("no channel yet\n");
    handler.setChannel(channel);
    handler.notify("unfinished");
  }
  EXPECT_TRUE(channel->lines().empty());
}

TEST(ChannelNotifyHandler, DecodesUtf8UpToTheFirstNul)
{
  auto channel = std::make_shared<RecordingChannel>();
  ChannelNotifyHandler handler;
  handler.setChannel(channel);
  handler.setSeverity(NOTIFY_INFO);
  handler.notify(std::string("caf\xc3\xa9 \n", 7));
  handler.notify(std::string("kept\0lost\n", 10));
  handler.notify("\n");
  const std::vector<ConsoleLine> expected = {{NOTIFY_INFO, "Recorder", QString::fromUtf8("caf\xc3\xa9 ")},
    {NOTIFY_INFO, "Recorder", "kept"}};
  EXPECT_EQ(channel->lines(), expected);
}

TEST(ChannelNotifyHandler, LinesOfTwoThreadsNeverMix)
{
  auto channel = std::make_shared<RecordingChannel>();
  auto handler = std::make_shared<ChannelNotifyHandler>();
  handler->setUsePrefix(false);
  handler->setChannel(channel);
  const int linesPerThread = 2000;
  {
    InstalledHandler installed(handler);
    auto writer = [](const char* name) {
      for (int i = 0; i < linesPerThread; ++i)
        notify(NOTIFY_INFO) << name << "-" << i << "-" << name << "\n";
    };
    std::thread first(writer, "A");
    std::thread second(writer, "B");
    first.join();
    second.join();
  }

  const std::vector<ConsoleLine> lines = channel->lines();
  ASSERT_EQ(lines.size(), 2u * linesPerThread);
  int next[2] = {0, 0};
  for (const ConsoleLine& line : lines)
  {
    const QStringList parts = line.text.split('-');
    ASSERT_EQ(parts.size(), 3) << line.text.toStdString();
    ASSERT_EQ(parts[0], parts[2]) << line.text.toStdString();
    const int writer = parts[0] == "A" ? 0 : 1;
    EXPECT_EQ(parts[1].toInt(), next[writer]++) << line.text.toStdString();
  }
}
