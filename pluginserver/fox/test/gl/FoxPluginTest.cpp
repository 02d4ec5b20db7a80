// A plug-in of the toolkit era, loaded into a server whose older handler map
// answers its calls: its dialog, widgets and their values, close observer
// and time-out.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include "pluginapi/PIColor.h"
#include "pluginserver/fox/CloseDialogBox.h"
#include "pluginserver/fox/FUColorWell.h"
#include "pluginserver/fox/FUToggleButton.h"
#include "pluginserver/fox/test/fixtures/FoxFixtureState.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

FoxFixtureState& fixture()
{
  void* library = dlopen(FOX_PLUGIN, RTLD_LAZY | RTLD_NOLOAD);
  auto accessor = reinterpret_cast<FoxFixtureStateFunction>(dlsym(library, "foxFixtureState"));
  dlclose(library);
  return *accessor();
}

TEST(FoxPluginTest, APluginBuildsItsDialogAndIsCalledBackByItsWidgetsAndTimeout)
{
  PIServerTest::ScratchHome home;
  ProxyServer server;
  auto entries = PIServerTest::attachConsole(server);
  PluginClientData* plugin = server.loadPlugin(FOX_PLUGIN, false);
  ASSERT_NE(plugin, nullptr) << server.lastError();
  FoxFixtureState& state = fixture();
  EXPECT_EQ(state.registerAnswer, 0);
  EXPECT_TRUE(plugin->isValidFOX());

  auto* dialog = dynamic_cast<CloseDialogBox*>(static_cast<FX::FXObject*>(state.dialog));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTitle(), "Fixture Dialog");
  auto* button = dynamic_cast<FUToggleButton*>(static_cast<FX::FXObject*>(state.button));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getParent(), dialog);
  EXPECT_EQ(button->getText(), "Press");

  auto* field = dynamic_cast<FX::FXTextField*>(static_cast<FX::FXObject*>(state.field));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->getParent(), dialog);
  auto* well = dynamic_cast<FUColorWell*>(static_cast<FX::FXObject*>(state.well));
  ASSERT_NE(well, nullptr);
  // The plug-in's colour (red in the highest byte) shows as the same red, green and blue.
  EXPECT_EQ(well->getRGBA(), FXRGBA(1, 2, 3, 255));

  // The button's command reaches the proxy window, which runs the plug-in's call-back; it reads the values.
  field->setText("typed");
  proxyWindow().handle(button, FXSEL(FX::SEL_COMMAND, PIServer::FoxProxyWindow::PLUGIN_MESSAGE), nullptr);
  EXPECT_EQ(state.presses, 1);
  EXPECT_EQ(state.fieldText, "typed");
  EXPECT_EQ(state.wellValue, static_cast<int>(PIRGBA(1, 2, 3, 255)));

  dialog->create();
  dialog->show();
  dialog->handle(nullptr, FXSEL(FX::SEL_CLOSE, 0), nullptr);
  EXPECT_EQ(state.closes, 1);
  EXPECT_FALSE(dialog->shown());

  ASSERT_NE(state.timeout, nullptr);
  EXPECT_TRUE(runEventsUntil([&state] { return state.timeouts != 0; }));
  EXPECT_EQ(state.timeouts, 1);
  server.unloadPlugin(plugin, false);
  EXPECT_EQ(server.getPluginVector().size(), 0u);
}

}
