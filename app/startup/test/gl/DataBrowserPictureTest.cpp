// The staged main program under an X display of the test's own, with the data browser extension and
// the coastal watch sample: a plug-in opens the browser through its named service with one platform
// selected. The window lists the entities and shows the platform's properties, preferences, current
// display state, stored points and commands; its "Data Table" tab lists the platform's table. The
// plug-in reports the window and its picture, kept as <build>/test-artifacts/data-browser.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <chrono>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "app/startup/test/gl/ProgramFiles.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;


TEST(DataBrowserPictureTest, TheNamedServiceShowsAPlatformsDataInTheBrowser)
{
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  const startupTest::XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/data-browser.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_DATA_BROWSER_REPORT", report);
  OrvaneProcess process({"--plugin", DATA_BROWSER_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline &&
         startupTest::fileContents(report).find("done\n") == std::string::npos)
    process.wait(std::chrono::milliseconds(300));
  const std::string shown = startupTest::fileContents(report);
  ASSERT_NE(std::string::npos, shown.find("done\n")) << shown << "\nstandard error:\n" << process.standardError();
  // The sample's eleven entities: five platforms, two beams, two gates, a laser and a line-of-bearing group.
  for (const char* line : {"tabs: [Platform Data] [Category Data] [Generic Data] [Data Table]\n", "entities: 11\n",
         "propertiesTree: 1\n", "preferencesTree: 1\n", "currentStateTree: 1\n", "dataTree: 31\n",
         "commands shown: yes\n", "data table: Engine\n"})
    EXPECT_NE(std::string::npos, shown.find(line)) << line << "in\n" << shown;

  const QImage picture(QString::fromStdString(report + ".png"));
  ASSERT_FALSE(picture.isNull()) << "no picture of the window";
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/data-browser.png"));
  EXPECT_GT(picture.width(), 300);
  EXPECT_GT(startupTest::darkPixels(picture), 500) << "the tables' texts are not drawn";

  const Window window = x.waitForWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  EXPECT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}
