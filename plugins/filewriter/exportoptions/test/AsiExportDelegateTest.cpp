// The ASI export handler registered with the host's export-delegate manager: the page it builds, the option
// map it reads from that page and no other, and the file it writes from a map.

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <QWidget>
#include "pluginapi/ZADezuriFileHandlers.h"
#include "plugins/filewriter/exportoptions/AsiExportDelegate.h"
#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"
#include "plugins/filewriter/exportoptions/ZipOptionsWidget.h"
#include "plugins/filewriter/exportoptions/test/ExportOptionsTestSupport.h"
#include "testing/ScratchDirectory.h"

namespace
{

// Registers the ASI delegate with the test host before each test, so the tests reach it through
// the host's lookup and the delegate interface, as an export would.
class AsiExportDelegateTest : public ExportOptionsTest::PageFixture
{
protected:
  AsiExportDelegateTest()
  {
    EXPECT_EQ(0, ZADezuri::registerFileExportHandler("*.asi", "ASI Files", new FileWriterLib::AsiExportDelegate, 0));
  }

  /// The delegate the host holds for ASI files.
  const ZADezuri::FileImportExportDelegateV2& registered() const
  {
    const auto* delegate = dynamic_cast<const ZADezuri::FileImportExportDelegateV2*>(host.exportDelegate("asi"));
    EXPECT_NE(nullptr, delegate);
    return *delegate;
  }

  /// Whether the console shows the text.
  bool shown(const std::string& text) const
  {
    // A line counts when it contains the text, so a trailing line break or a prefix does not
    // matter.
    for (const auto& line : host.host.lines)
      if (line.text.find(text) != std::string::npos)
        return true;
    return false;
  }

  kelTest::ScratchDirectory scratch_;
};

// Follows one export from end to end: page, option map, file.
TEST_F(AsiExportDelegateTest, ThePageItBuildsGivesTheOptionMapThatWritesTheFile)
{
  const uint64_t id = platform("Scout");
  QWidget parent;
  QWidget* editor = registered().createEditor(&parent);
  ASSERT_NE(nullptr, dynamic_cast<FileWriterLib::AsiOptionsWidget*>(editor));
  EXPECT_EQ(&parent, editor->parentWidget());

  // An entry the exporter does not know is there from the start, to show that fillOptions adds to
  // the map and does not replace it.
  ZADezuri::StringMap options = {{"unrelated", "kept"}};
  ASSERT_EQ(0, registered().fillOptions(editor, options));
  std::map<std::string, std::string> expected;
  FileWriterLib::FileWriterPreferences fromPage;
  // The expected map comes from the page directly, without the delegate, so the comparison covers
  // the delegate's own steps.
  dynamic_cast<FileWriterLib::AsiOptionsWidget&>(*editor).getOptions(fromPage);
  fromPage.fillStringMap(expected);
  expected["unrelated"] = "kept";
  EXPECT_EQ(expected, options);

  const std::string file = scratch_.file("scout.asi");
  ASSERT_EQ(0, registered().processFileWithOptions(file, options));
  std::ifstream in(file);
  int platformLines = 0;
  // The whole line must match, and exactly once: a missing platform gives 0 and one written twice
  // gives 2.
  for (std::string line; std::getline(in, line);)
    if (line == "PlatformID " + std::to_string(id))
      ++platformLines;
  EXPECT_EQ(1, platformLines);
}

TEST_F(AsiExportDelegateTest, AForeignOrMissingPageIsRefusedAndTheMapLeftAlone)
{
  // The archive page is a valid widget with similar controls, so only its type can get it refused.
  const auto foreign = std::make_unique<FileWriterLib::ZipOptionsWidget>(nullptr, 2026, 0.0, 10.0);
  const ZADezuri::StringMap before = {{"unrelated", "kept"}};
  // The casts give both entries one pointer type, which the braced list needs to be deduced.
  for (const QWidget* editor : {static_cast<const QWidget*>(foreign.get()), static_cast<const QWidget*>(nullptr)})
  {
    ZADezuri::StringMap options = before;
    EXPECT_EQ(1, registered().fillOptions(editor, options));
    EXPECT_EQ(before, options);
  }
  // Checked once after both rounds, so it proves that the message was shown, not that each round
  // showed it.
  EXPECT_TRUE(shown("Unable to save file, options not readable."));
}

}
