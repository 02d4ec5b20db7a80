// Where the main window's keys act in the staged program, with the Quick Start's sample scenario loaded:
// the view's keys (Center Next, Toggle Labels) act while the focus is in the 3-D view, where the window
// puts it at start-up, and do nothing while it is in a dock window beside the view; the window's keys
// (Center Origin) and Show All Bars act from either place.

#include <gtest/gtest.h>

#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

TEST(ViewKeysStagedTest, ViewKeysActOnlyInTheViewAndShowAllBarsEverywhere)
{
  const struct { bool inDock; const char* reached; } cases[] = {
    {false, "C|Center Next\nN|Toggle Labels\nAlt+O|Center Origin\nCtrl+B|Show All Bars\ndone\n"},
    {true, "focus|QPushButton\nAlt+O|Center Origin\nCtrl+B|Show All Bars\ndone\n"},
  };
  for (const auto& test : cases)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/keys.txt";
    program.setEnvironment("ORVANE_KEY_PRESS_REPORT", report);
    program.setEnvironment("ORVANE_KEY_PRESS", "C;N;Alt+O;Ctrl+B");
    program.setEnvironment("ORVANE_KEY_PRESS_AFTER_LOAD", "1");
    if (test.inDock)
      program.setEnvironment("ORVANE_KEY_PRESS_IN_DOCK", "1");
    auto& process = program.start({"--plugin", KEY_PRESS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
    EXPECT_EQ(test.reached, program.waitForReport(report))
      << (test.inDock ? "in a dock window" : "in the view") << "\nstandard error:\n" << process.standardError();
    EXPECT_TRUE(program.close());
  }
}
