// The staged main program under an X display of the test's own, with the data browser extension and
// the coastal watch sample: a plug-in opens the browser through its named service with one platform
// selected. The window lists the entities and shows the platform's properties, preferences, current
// display state, stored points and commands; its "Data Table" tab lists the platform's table. The
// plug-in reports the window and its picture, kept as <build>/test-artifacts/data-browser.png.

#include <gtest/gtest.h>
#include <QImage>

#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

TEST(DataBrowserPictureTest, TheNamedServiceShowsAPlatformsDataInTheBrowser)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/data-browser.txt";
  program.setEnvironment("ORVANE_DATA_BROWSER_REPORT", report);
  auto& process = program.start({"--plugin", DATA_BROWSER_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string shown = program.waitForReport(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  // The sample's eleven entities: five platforms, two beams, two gates, a laser and a line-of-bearing group.
  for (const char* line : {"tabs: [Platform Data] [Category Data] [Generic Data] [Data Table]\n", "entities: 11\n",
         "propertiesTree: 1\n", "preferencesTree: 1\n", "currentStateTree: 1\n", "dataTree: 31\n",
         "commands shown: yes\n", "data table: Engine\n"})
    EXPECT_NE(std::string::npos, shown.find(line)) << line << "in\n" << shown;

  const QImage picture(QString::fromStdString(report + ".png"));
  ASSERT_FALSE(picture.isNull()) << "no picture of the window";
  EXPECT_TRUE(startupTest::keepPicture(picture, "data-browser.png"));
  EXPECT_GT(picture.width(), 300);
  EXPECT_GT(startupTest::darkPixels(picture), 500) << "the tables' texts are not drawn";

  EXPECT_TRUE(program.close());
}
