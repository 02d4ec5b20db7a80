// Without a Qt application object: the process ends while the server lives,
// which only the toolkit's own clean-up at exit could trip over. The test
// program's application is taken down in the dying process.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

/// The boxes the dying server showed, read by the exit handler.
std::shared_ptr<PIServerTest::RecordingMessageBoxes> shownBoxes;

/// Runs a call that verifies a plug-in's FOX version the plug-in never registered.
void callFoxCode()
{
  kelQtTest::WithoutTestApplication withoutTestApplication;
  PIServerTest::ScratchHome home;
  PIServerTest::TestQtServer server;
  shownBoxes = std::make_shared<PIServerTest::RecordingMessageBoxes>();
  server.setMessageBoxes(shownBoxes);
  auto context = std::make_shared<PIServer::PluginApiContext>(&server);
  context->setZaDezuri(std::make_shared<PIServerTest::TestCommonServices>());
  server.setPluginApi(context);
  std::atexit([] {
    for (const auto& [title, text] : shownBoxes->shown)
      std::fprintf(stderr, "box %s: %s\n", title.c_str(), text.substr(0, 62).c_str());
  });
  PluginClientData plugin("fox.so");
  plugin.metaData().name = "FoxUser";
  PI_DATA_CATCHALL record;
  record.ints = {1, 0};
  server.handlePluginFunction(&plugin, PI_SERVERFUNC_ENGINE_REGISTERVERSION, &record);
}

TEST(PluginServerQtFoxErrorTest, FoxCodeCalledFromAPluginIsReportedShownAndEndsTheProgram)
{
  EXPECT_EXIT(callFoxCode(), ::testing::ExitedWithCode(1),
              "Attempting to call FOX code from plug-in detected \\(FoxUser\\), closing plug-in.\n"
              "(.|\n)*box Plug-in FOX Error: Plug-in 'FoxUser' is attempting to reference FOX Toolkit code");
}

}
