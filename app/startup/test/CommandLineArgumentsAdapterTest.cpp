#include <memory>
#include <gtest/gtest.h>
#include "app/startup/CommandLineArgumentsAdapter.h"
#include "app/startup/CommandLineProcessor.h"
#include "testing/NotifyCapture.h"

using Orvane::Utils::CommandLineArgumentsAdapter;
using Orvane::Utils::CommandLineProcessor;

namespace
{

class CommandLineArgumentsAdapterTest : public testing::Test
{
protected:
  CommandLineArgumentsAdapterTest()
    : adapter_(std::make_shared<CommandLineArgumentsAdapter>(processor_))
  {
  }

  /// The adapter as extensions register through it.
  UTILS::CommandLineRegistration& registration() { return *adapter_; }
  /// The adapter as extensions read through it.
  const UTILS::CommandLineArguments& arguments() const { return *adapter_; }

  int parse(const std::vector<std::string>& list)
  {
    testing::internal::CaptureStderr();
    const int result = processor_.processCommandLine(list);
    testing::internal::GetCapturedStderr();
    return result;
  }

  CommandLineProcessor processor_;
  std::shared_ptr<CommandLineArgumentsAdapter> adapter_;
};

}

TEST_F(CommandLineArgumentsAdapterTest, ReadsBeforeTheParseAreEmpty)
{
  ASSERT_EQ(0, registration().registerFlag("record", "Record", "Extensions"));
  ASSERT_EQ(0, registration().registerVector("channel", "Channel", "Extensions"));
  EXPECT_TRUE(arguments().isArgumentRegistered("record"));
  EXPECT_FALSE(arguments().isFlagSet("record"));
  EXPECT_EQ(QString(), arguments().getParameter("record"));
  EXPECT_TRUE(arguments().getVector("channel").isEmpty());
  EXPECT_TRUE(arguments().commandLine().isEmpty());
  EXPECT_TRUE(arguments().commandLineOptions().isEmpty());
  EXPECT_TRUE(registration().commandLineOptions().isEmpty());
}

TEST_F(CommandLineArgumentsAdapterTest, ForwardsRegistrationsAndReadsEachKind)
{
  ASSERT_EQ(0, registration().registerFlag("record", "Record", "Extensions"));
  ASSERT_EQ(0, registration().registerFlag("quiet", "Quiet", "Extensions"));
  ASSERT_EQ(0, registration().registerParameter("server", "Server", "Extensions"));
  ASSERT_EQ(0, registration().registerVector("channel", "Channel", "Extensions"));
  EXPECT_EQ(1, registration().registerParameter("record", "Again", "Extensions"));
  ASSERT_EQ(0, parse({"--record", "--server", "host", "--channel", "b", "--channel", "a", "file.asi"}));

  EXPECT_TRUE(arguments().isFlagSet("record"));
  EXPECT_EQ("record", arguments().getParameter("record"));
  EXPECT_FALSE(arguments().isFlagSet("quiet"));
  EXPECT_EQ("", arguments().getParameter("quiet"));
  EXPECT_FALSE(arguments().isFlagSet("server"));
  EXPECT_EQ("host", arguments().getParameter("server"));
  EXPECT_EQ((QStringList{"b", "a"}), arguments().getVector("channel"));
  // Cross-kind reads give empty answers.
  EXPECT_EQ("", arguments().getParameter("channel"));
  EXPECT_TRUE(arguments().getVector("server").isEmpty());
  EXPECT_TRUE(arguments().getVector("record").isEmpty());
  EXPECT_EQ((QStringList{"--record", "--server", "host", "--channel", "b", "--channel", "a", "file.asi"}),
    arguments().commandLine());
}

TEST_F(CommandLineArgumentsAdapterTest, UnknownNamesGiveEmptyAnswers)
{
  ASSERT_EQ(0, parse({}));
  EXPECT_FALSE(arguments().isArgumentRegistered("unknown"));
  EXPECT_FALSE(arguments().isFlagSet("unknown"));
  EXPECT_EQ("", arguments().getParameter("unknown"));
  EXPECT_TRUE(arguments().getVector("unknown").isEmpty());
}

TEST_F(CommandLineArgumentsAdapterTest, RefusedPluginNameIsReported)
{
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, registration().registerFlag("MyPlugin: x", "Blank", "Plug-ins"));
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ("Parameter name \"MyPlugin: x\" was not registered because it includes a dash or whitespace.",
    capture.messages()[0].text);
}

TEST_F(CommandLineArgumentsAdapterTest, OptionListingHasGroupsWithOneLinePerOption)
{
  ASSERT_EQ(0, registration().registerFlag("record", "Record the session", "Extensions"));
  ASSERT_EQ(0, registration().registerParameter("server", "Server to use", "Plug-ins"));
  ASSERT_EQ(0, parse({}));
  const QStringList listing = arguments().commandLineOptions();
  EXPECT_EQ(listing, registration().commandLineOptions());

  QStringList captions;
  for (int i = 0; i < listing.size(); ++i)
  {
    if (listing[i].endsWith(':') && !listing[i].startsWith("--"))
    {
      captions << listing[i];
      EXPECT_TRUE(i == 0 || listing[i - 1].isEmpty()) << listing[i].toStdString();
    }
  }
  EXPECT_EQ((QStringList{"Options:", "Layout:", "Plug-ins:", "Miscellaneous:", "Extensions:"}), captions);
  EXPECT_TRUE(listing.last().isEmpty());
  const int plugins = listing.indexOf("Plug-ins:");
  const int miscellaneous = listing.indexOf("Miscellaneous:");
  const int server = listing.indexOf("--server arg\tServer to use");
  EXPECT_GT(server, plugins);
  EXPECT_LT(server, miscellaneous);
  EXPECT_EQ(listing.indexOf("Extensions:") + 1, listing.indexOf("--record \tRecord the session"));
}

TEST_F(CommandLineArgumentsAdapterTest, TextOutsideAsciiPassesUnchanged)
{
  const QString name = QString::fromUtf8("\xC3\xA9t\xC3\xA9");  // "été"
  const QString value = QString::fromUtf8("\xE5\x9C\xB0\xE5\x9B\xBE.earth");
  const QString group = QString::fromUtf8("Gr\xC3\xBC" "ppe");
  ASSERT_EQ(0, registration().registerParameter(name, "Saison", group));
  EXPECT_TRUE(processor_.isArgumentRegistered("\xC3\xA9t\xC3\xA9"));
  ASSERT_EQ(0, parse({"--\xC3\xA9t\xC3\xA9", "\xE5\x9C\xB0\xE5\x9B\xBE.earth"}));
  EXPECT_EQ(value, arguments().getParameter(name));
  EXPECT_EQ((QStringList{QString::fromUtf8("--\xC3\xA9t\xC3\xA9"), value}), arguments().commandLine());
  EXPECT_TRUE(arguments().commandLineOptions().contains(group + ":"));
}
