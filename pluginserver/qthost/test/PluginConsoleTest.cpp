/*
 * Feeds pieces of text to a PluginConsole and checks the lines it signals. The fixture listens to
 * textAdded and stores severity, channel and text of each signal, so a test adds pieces and then
 * compares the whole list. A piece without a final line feed is held back and joined with the
 * next, which makes the order of the calls part of each expected result.
 */
#include <string>
#include <gtest/gtest.h>
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;

class PluginConsoleTest : public ::testing::Test
{
protected:
  PluginConsoleTest()
  {
    // A lambda connected without a context object runs directly within the signal, so a finished
    // line is already in the list when the add call returns.
    QObject::connect(&console, &PIServer::PluginConsole::textAdded,
                     [this](kelNotify::NotifySeverity severity, const QString& channel, const QString& text) {
                       lines.push_back({severity, channel.toStdString(), text.toStdString()});
                     });
  }

  PIServer::PluginConsole console;
  Lines lines;
};

TEST_F(PluginConsoleTest, PiecesMakeOneLineWithTheSeverityOfThePieceThatEndsIt)
{
  console.addError("abc");
  EXPECT_TRUE(lines.empty());
  console.addText("def\n");
  // "abc" came in as an error, but "def\n" ended the line, so the whole "abcdef" counts as
  // information.
  EXPECT_EQ(lines, (Lines{{kelNotify::NOTIFY_INFO, "Plug-ins", "abcdef"}}));
}

TEST_F(PluginConsoleTest, EachEntryPointHasItsSeverityAndALineMayHoldLineFeeds)
{
  console.addWarning("%s=%d\n", "w", 3);
  console.addError("e\n");
  // Only the final line feed ends the entry and is cut off; the one inside stays, so this gives
  // one line and not two.
  console.addText(kelNotify::NOTIFY_DEBUG_INFO, "one\ntwo\n", "");
  EXPECT_EQ(lines, (Lines{{kelNotify::NOTIFY_WARN, "Plug-ins", "w=3"},
                          {kelNotify::NOTIFY_ERROR, "Plug-ins", "e"},
                          {kelNotify::NOTIFY_DEBUG_INFO, "Plug-ins", "one\ntwo"}}));
}

TEST_F(PluginConsoleTest, AFormattedPieceOfAnyLengthIsPassedOnWhole)
{
  // The path alone has 612 characters, so a formatting buffer of a few hundred bytes would cut it
  // short.
  const std::string path = "/plugins/" + std::string(600, 'p') + ".so";
  console.addText("pending ");
  console.addError("Could not load %s: %s\n", path.c_str(), "undefined symbol");
  // A further line shows that nothing of the long one is left over in front of it.
  console.addText("next\n");
  const std::string whole = "pending Could not load " + path + ": undefined symbol";
  EXPECT_EQ(lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", whole}, {kelNotify::NOTIFY_INFO, "Plug-ins", "next"}}));
}

TEST_F(PluginConsoleTest, TheChannelIsTheGivenOneElseTheSenderElsePlugins)
{
  PIServerTest::ScratchHome home;
  PIServerTest::TestQtServer server;
  console.setPluginServer(&server);
  console.addText(kelNotify::NOTIFY_INFO, "given\n", "Channel");
  server.setOverridePluginName("Dropper");
  console.addText(kelNotify::NOTIFY_INFO, "sender\n", "");
  // The sender's name is still set here, yet the channel named in the call wins.
  console.addText(kelNotify::NOTIFY_INFO, "kept\n", "Channel");
  server.setOverridePluginName("");
  console.addText(kelNotify::NOTIFY_INFO, "nobody\n", "");
  EXPECT_EQ(lines, (Lines{{kelNotify::NOTIFY_INFO, "Channel", "given"},
                          {kelNotify::NOTIFY_INFO, "Dropper", "sender"},
                          {kelNotify::NOTIFY_INFO, "Channel", "kept"},
                          {kelNotify::NOTIFY_INFO, "Plug-ins", "nobody"}}));
}

TEST_F(PluginConsoleTest, QtMetaCastAnswersTheConsoleInterface)
{
  QObject* object = &console;
  // The interface may lie at another address than the object itself, and a void* comparison
  // adjusts nothing. The expected pointer is therefore cast to the interface first and only then
  // to void*.
  EXPECT_EQ(object->qt_metacast("UTILS::AbstractConsole"),
            static_cast<void*>(static_cast<UTILS::AbstractConsole*>(&console)));
  EXPECT_EQ(object->qt_metacast("PIServer::PluginConsole"), static_cast<void*>(&console));
}

}
