// The export window of the hosts other than the 10-series main program, over the host's real widgets: the
// file chosen in the host's save dialog, the type chosen in the option menu, and what Export writes and
// shows; and the plug-in object showing one window while a scenario is loaded.

#include <cstdio>
#include <sstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIDialogBox.h"
#include "pluginapi/PIOptionMenu.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/filewriter/FileWriterPlugin.h"
#include "plugins/filewriter/MainWindow.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "utils/files/FileHelpers.h"

namespace
{

using Box = std::pair<std::string, std::string>;

/// The host's common services, whose save dialog answers with the name the test sets and keeps what it was
/// asked.
class AnsweringSaveDialog : public PIServerTest::TestCommonServices
{
public:
  std::string showSaveDialog(const std::string& caption, const std::string& registryKey, const std::string& filter,
    bool, const std::string&, void*, const std::string&) override
  {
    asked = {caption, registryKey, filter};
    return answer;
  }

  std::string answer;
  std::vector<std::string> asked;
};

class ExportWindowTest : public ::testing::Test
{
protected:
  ExportWindowTest()
  {
    host_.serveWidgetServices();
    dialogs_->setPluginServer(&host_.host.server);
    dialogs_->setSettings(&host_.settings);
    host_.host.context->setZaDezuri(dialogs_);
    DOVeri::initializeScenario("export.asi");
  }

  uint64_t platform(const std::string& name)
  {
    const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
    const DOVeri::PIPlatformPoint point(10.0, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    return DOVeri::createPlatform(&header, &point);
  }

  /// Chooses the file as the user would through the window's browse button.
  void choose(FileWriterLib::MainWindow& window, const std::string& answer)
  {
    dialogs_->answer = answer;
    EXPECT_EQ(1, window.onCmdBrowser(nullptr, nullptr));
  }

  Box exportAndShown(FileWriterLib::MainWindow& window)
  {
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, window.onCmdExport(nullptr, nullptr));
    testing::internal::GetCapturedStdout();
    const auto& shown = host_.host.boxes->shown;
    return shown.empty() ? Box() : shown.back();
  }

  PluginHostTest::PluginHost host_;
  std::shared_ptr<AnsweringSaveDialog> dialogs_ = std::make_shared<AnsweringSaveDialog>();
  kelTest::ScratchDirectory scratch_;
};

TEST_F(ExportWindowTest, ExportWritesTheChosenFileAsTheChosenTypeWithEveryPlatform)
{
  const uint64_t id = platform("Scout");
  FileWriterLib::MainWindow window;
  EXPECT_EQ((Box{"File Export Error", "Must specify a file."}), exportAndShown(window));

  // A name ending in ".zip" while ASI is chosen is written by the ASI writer, as its one-member archive, not
  // as a scenario archive with its dated folder.
  const std::string asi = scratch_.file("scout.zip");
  choose(window, asi);
  EXPECT_EQ((std::vector<std::string>{"ASI Export", "LastFileWriterDirectory",
              "All Supported Formats (*.asi,*.discn,*.zip)\nORVANE ASCII (*.asi)\nORVANE DISCN (*.discn)\n"
              "ZIP Archive of supported formats (*.zip)\nAll Files (*)"}),
    dialogs_->asked);
  EXPECT_EQ((Box{"File Export", "Successfully wrote file."}), exportAndShown(window));
  const std::vector<std::string> members = UTILS::listFilesInZip(asi);
  ASSERT_EQ(1u, members.size());
  EXPECT_EQ(std::string::npos, members[0].find('/')) << members[0];
  std::ostringstream written;
  ASSERT_EQ(0, UTILS::saveFileFromZip(asi, members[0], written));
  EXPECT_NE(std::string::npos, written.str().find("\nPlatformID " + std::to_string(id) + "\n"));
  // The options of a new record: ordinal times.
  EXPECT_NE(std::string::npos, written.str().find("\nPlatformData " + std::to_string(id) + " \"001 1970 00:00:10\" "))
    << written.str();

  // A cancelled dialog keeps the chosen name.
  std::remove(asi.c_str());
  choose(window, "");
  EXPECT_EQ((Box{"File Export", "Successfully wrote file."}), exportAndShown(window));
  EXPECT_TRUE(UTILS::fileIsFile(asi));

  // ZIP chosen in the option menu: a scenario archive.
  PIGUI::PIDialogBox other("Other");
  PIGUI::PIOptionMenu type(&other);
  type.appendOption("ASI");
  type.appendOption("ZIP");
  type.setValue(1);
  EXPECT_EQ(1, window.onCmdFileType(&type, nullptr));
  // 28 December 2026, 09:30:00 UTC.
  const kelTest::ScopedSystemTime clock(1798450200.0);
  const std::string archive = scratch_.file("scout-archive.zip");
  choose(window, archive);
  EXPECT_EQ((Box{"File Export", "Successfully wrote file."}), exportAndShown(window));
  std::ostringstream scenario;
  ASSERT_EQ(0, UTILS::saveFileFromZip(archive, "scout-archive_20261228-093000/scout-archive.asi", scenario));
  EXPECT_NE(std::string::npos, scenario.str().find("\nPlatformID " + std::to_string(id) + "\n"));

  // A failed write is shown as such.
  choose(window, scratch_.file("missing/scout.asi"));
  type.setValue(0);
  window.onCmdFileType(&type, nullptr);
  EXPECT_EQ((Box{"File Export Error", "Failed to write to file. Check console for messages."}),
    exportAndShown(window));
}

TEST_F(ExportWindowTest, ThePluginShowsOneWindowAndNoneWithoutAScenario)
{
  FileWriterPlugin plugin;
  host_.scenario.mode = 0;
  EXPECT_EQ(1, plugin.onDisplayExportWindow(nullptr, nullptr));
  EXPECT_EQ(nullptr, plugin.exportWindow());
  ASSERT_FALSE(host_.host.boxes->shown.empty());
  EXPECT_EQ((Box{"File Export Setup Error", "A scenario must be loaded before exporting"}), host_.host.boxes->shown.back());

  host_.scenario.mode = 1;
  EXPECT_EQ(1, plugin.onDisplayExportWindow(nullptr, nullptr));
  FileWriterLib::MainWindow* first = plugin.exportWindow();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(1, plugin.onDisplayExportWindow(nullptr, nullptr));
  EXPECT_EQ(first, plugin.exportWindow());
  EXPECT_EQ(0, plugin.Close());
  EXPECT_EQ(nullptr, plugin.exportWindow());
}

}
