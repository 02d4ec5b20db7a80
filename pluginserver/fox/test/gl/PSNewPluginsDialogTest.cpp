/*
 * Drives the dialog that asks the user whether newly found plug-ins are to be loaded or ignored,
 * and checks what the answer does to the server and its registry file. Most tests send FOX
 * messages straight to the dialog's handler, with controls created outside the dialog as senders,
 * so nothing is clicked and no event loop runs. Choices stay in the dialog until it is ended:
 * Continue writes them to the registry and loads what was marked, while Cancel ignores the
 * plug-ins for the session. The last test instead goes through the server's callback, which runs
 * the dialog modally and needs something armed beforehand to end it.
 */
#include <gtest/gtest.h>
#include "pluginserver/fox/LegacyPluginManagerCallback.h"
#include "pluginserver/fox/PSNewPluginsDialog.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"
#include "pluginserver/server/ServerSettings.h"

using namespace PIFoxTest;

namespace
{

/// The texts of the list's items, in list order.
std::vector<std::string> itemTexts(const PSNewPluginsDialog& dialog)
{
  // Each text is the plug-in's name and its action joined by a tab, so one comparison checks order
  // and choices together.
  std::vector<std::string> texts;
  for (FX::FXint i = 0; i < dialog.pluginList()->getNumItems(); ++i)
    texts.emplace_back(dialog.pluginList()->getItemText(i).text());
  return texts;
}

// Gives each test a new home directory, server and dialog holding two plug-ins, both set to Ignore
// at the start.
class PSNewPluginsDialogTest : public testing::Test
{
protected:
  PSNewPluginsDialogTest()
  {
    entries = PIServerTest::attachConsole(server);
    dialog = std::make_unique<PSNewPluginsDialog>(&server, &proxyWindow());
    // The recording plug-in is given first, so it is selected; the list sorts it after the good one.
    dialog->initialize({RECORDING_PLUGIN_A, GOOD_PLUGIN});
    dialog->create();
  }
  // The dialog was given the server's address, so it is destroyed while the server still exists.
  ~PSNewPluginsDialogTest() override { dialog.reset(); }

  /// Sends the control of the id an update or command as the dialog's own control would.
  long send(FX::FXObject* control, FX::FXuint type, FX::FXuint id, void* data = nullptr)
  {
    // The handler runs before this returns, so its effect can be checked on the next line. An
    // update writes into the control passed as sender; a command reads from it or from the data
    // pointer.
    return dialog->handle(control, FXSEL(type, id), data);
  }
  /// The registered status of the file in the registry file.
  PluginRegistrationStatus_t registered(const std::string& name)
  {
    std::map<std::string, PluginRegistrationStatus_t> plugins;
    // A new settings object reads the file itself, so the answer shows what was saved and not what
    // the server holds in memory. The key is the bare file name, without a directory, and a
    // plug-in with no entry gives PLUGIN_STATUS_NONE.
    PIServer::ServerSettings(home.file("plugins.orvane10.ini"), nullptr).getRegisteredPlugins(plugins);
    return plugins.count(name) ? plugins[name] : PLUGIN_STATUS_NONE;
  }

  // Members are built in this order and destroyed in reverse, so the home directory that holds the
  // registry file exists before the server and outlasts it.
  PIServerTest::ScratchHome home;
  ProxyServer server;
  std::shared_ptr<std::vector<PIServerTest::ConsoleEntry>> entries;
  std::unique_ptr<PSNewPluginsDialog> dialog;
};

TEST_F(PSNewPluginsDialogTest, ListsEveryPluginByNameIgnoredAtFirstWithTheFirstGivenSelected)
{
  EXPECT_EQ(dialog->getTitle(), "New Plug-ins Found");
  EXPECT_EQ(findLabel(dialog.get(), "Read Only!"), nullptr);
  // The names decide the order, although the recording plug-in was given first; the selection
  // follows the given order instead.
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tIgnore", "RecordingA\tIgnore"}));
  ASSERT_NE(dialog->selected(), nullptr);
  EXPECT_EQ(dialog->selected()->filename, RECORDING_PLUGIN_A);
  EXPECT_EQ(dialog->selected()->metaData.description, "Records the host's calls");

  FX::FXTextField field(&proxyWindow(), 20);
  send(&field, FX::SEL_UPDATE, PSNewPluginsDialog::ID_NAME);
  EXPECT_EQ(std::string(field.getText().text()), "RecordingA");
  EXPECT_FALSE(field.isEnabled());
  send(&field, FX::SEL_UPDATE, PSNewPluginsDialog::ID_FILE_NAME);
  EXPECT_EQ(std::string(field.getText().text()), "recordingPluginA.so");
  FX::FXListBox action(&proxyWindow());
  action.appendItem("Ignore");
  action.appendItem("Load");
  // Starts on Load so that the update has something to correct: the selected plug-in is set to
  // Ignore, and item 0 must come back.
  action.setCurrentItem(1);
  send(&action, FX::SEL_UPDATE, PSNewPluginsDialog::ID_ACTION);
  EXPECT_EQ(action.getCurrentItem(), 0);
}

TEST_F(PSNewPluginsDialogTest, TheButtonsShowBelowTheListAtTheDefaultSizeAndWhenTaller)
{
  // The place of a window in the dialog: its position summed over its parents.
  const auto top = [this](FX::FXWindow* window) {
    FX::FXint y = 0;
    for (; window != dialog.get(); window = window->getParent())
      y += window->getY();
    return y;
  };
  FX::FXWindow* list = dialog->pluginList();
  // The extra 300 checks that added height does not push the buttons out of view or leave them
  // overlapped by the list.
  for (const FX::FXint height : {dialog->getDefaultHeight(), dialog->getDefaultHeight() + 300})
  {
    // Resizing alone may leave the children to be placed later by the event loop, so the layout is
    // forced before positions are read.
    dialog->resize(dialog->getDefaultWidth(), height);
    dialog->layout();
    for (const char* text : {"Cancel", "Continue"})
    {
      FX::FXLabel* button = findLabel(dialog.get(), text);
      ASSERT_NE(button, nullptr) << text;
      EXPECT_GT(button->getHeight(), 0) << text << " at height " << height;
      EXPECT_GE(top(button), top(list) + list->getHeight()) << text << " at height " << height;
      EXPECT_LE(top(button) + button->getHeight(), dialog->getHeight()) << text << " at height " << height;
    }
  }
}

TEST(PSNewPluginsDialogReadOnlyTest, AnUnwritableRegistryIsNamedInRed)
{
  PIServerTest::ScratchHome home;
  // Comes before the server is built, so the server never has a home it can write to.
  makeHomeUnwritable(home);
  ProxyServer server;
  auto entries = PIServerTest::attachConsole(server);
  // The failure of a write is what tells the server that its registry is read-only.
  server.setDefaultAction(PLUGIN_ACTION_IGNORE);
  // An assertion that stops the test, because the label means nothing unless the server has
  // noticed the failed write.
  ASSERT_FALSE(server.isRegistryWritable());
  PSNewPluginsDialog dialog(&server, &proxyWindow());
  expectReadOnlyLabel(&dialog);
}

TEST_F(PSNewPluginsDialogTest, ActionsChangeByListBoxDoubleClickAndAll)
{
  FX::FXListBox action(&proxyWindow());
  action.appendItem("Ignore");
  action.appendItem("Load");
  action.setCurrentItem(1);
  // The list box acts on the selected plug-in, RecordingA, and leaves the other row alone.
  send(&action, FX::SEL_COMMAND, PSNewPluginsDialog::ID_ACTION);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tIgnore", "RecordingA\tLoad"}));

  const auto doubleClick = [this](FX::FXint index) {
    // FOX passes the row index in the message's data pointer, and the dialog flips the action of
    // that row. Index 0 is GoodFixture, which is not the row selected at the start.
    send(dialog->pluginList(), FX::SEL_DOUBLECLICKED, PSNewPluginsDialog::ID_LIST,
         reinterpret_cast<void*>(static_cast<FX::FXival>(index)));
  };
  doubleClick(0);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tLoad", "RecordingA\tLoad"}));
  FX::FXButton loadAll(&proxyWindow(), "Load All");
  FX::FXButton ignoreAll(&proxyWindow(), "Ignore All");
  // A button for all plug-ins is enabled only while it would change something. With both rows on
  // Load, Load All is disabled and Ignore All is enabled.
  send(&loadAll, FX::SEL_UPDATE, PSNewPluginsDialog::ID_LOAD_ALL);
  send(&ignoreAll, FX::SEL_UPDATE, PSNewPluginsDialog::ID_IGNORE_ALL);
  EXPECT_FALSE(loadAll.isEnabled());
  EXPECT_TRUE(ignoreAll.isEnabled());
  doubleClick(0);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tIgnore", "RecordingA\tLoad"}));

  // The rows differ at this point, so the command has to set them all to one action; flipping each
  // row would merely swap the two.
  send(&ignoreAll, FX::SEL_COMMAND, PSNewPluginsDialog::ID_IGNORE_ALL);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tIgnore", "RecordingA\tIgnore"}));
  send(&ignoreAll, FX::SEL_UPDATE, PSNewPluginsDialog::ID_IGNORE_ALL);
  EXPECT_FALSE(ignoreAll.isEnabled());
  send(&loadAll, FX::SEL_COMMAND, PSNewPluginsDialog::ID_LOAD_ALL);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tLoad", "RecordingA\tLoad"}));
}

TEST_F(PSNewPluginsDialogTest, HeaderClicksSortByTheColumnAndReverseTheSortedOne)
{
  const auto click = [this](FX::FXint column) {
    send(dialog->pluginList()->getHeader(), FX::SEL_COMMAND, PSNewPluginsDialog::ID_LIST_HEADER,
         reinterpret_cast<void*>(static_cast<FX::FXival>(column)));
  };
  // The dialog opens sorted by name, ascending, so the very first click on that column already
  // reverses it.
  click(0);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"RecordingA\tIgnore", "GoodFixture\tIgnore"}));
  send(dialog->pluginList()->getHeader(), FX::SEL_UPDATE, PSNewPluginsDialog::ID_LIST_HEADER);
  EXPECT_EQ(dialog->pluginList()->getHeader()->getArrowDir(0), TRUE);
  EXPECT_EQ(dialog->pluginList()->getHeader()->getArrowDir(1), MAYBE);
  click(0);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tIgnore", "RecordingA\tIgnore"}));
  FX::FXListBox action(&proxyWindow());
  action.appendItem("Ignore");
  action.appendItem("Load");
  action.setCurrentItem(1);
  // Sorting has not changed which plug-in is selected, so this still marks RecordingA. The two
  // actions now differ, which gives the sort by column 1 something to order: "Ignore" comes before
  // "Load".
  send(&action, FX::SEL_COMMAND, PSNewPluginsDialog::ID_ACTION);
  click(1);
  EXPECT_EQ(itemTexts(*dialog), (std::vector<std::string>{"GoodFixture\tIgnore", "RecordingA\tLoad"}));
  // Moving to another column sorts ascending, so a single click brings back the name order the
  // dialog opened with.
  click(0);
}

TEST_F(PSNewPluginsDialogTest, CancelIgnoresEveryPluginForThisSessionOnly)
{
  FX::FXButton loadAll(&proxyWindow(), "Load All");
  // Marks both plug-ins Load first, so that Cancel has choices to discard; with the initial Ignore
  // the test could not tell the difference.
  send(&loadAll, FX::SEL_COMMAND, PSNewPluginsDialog::ID_LOAD_ALL);
  send(nullptr, FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL);
  for (const char* path : {GOOD_PLUGIN, RECORDING_PLUGIN_A})
  {
    // Cancel still makes the plug-ins known to the server, with a status for this session, but
    // starts neither of them.
    ASSERT_NE(server.getPluginByFilename(path), nullptr);
    EXPECT_EQ(server.getPluginByFilename(path)->registrationStatus(), PLUGIN_STATUS_IGNORE_SESSION);
    EXPECT_FALSE(server.getPluginByFilename(path)->isStarted());
  }
  // No entry in the file means that the choice is not remembered beyond this server.
  EXPECT_EQ(registered("goodPlugin.so"), PLUGIN_STATUS_NONE);
}

TEST_F(PSNewPluginsDialogTest, ContinueRegistersTheChoicesAndLoadsThePluginsMarkedLoad)
{
  // The data is row index 0, so GoodFixture becomes Load and RecordingA keeps Ignore. One plug-in
  // of each kind shows that both choices are saved but just the one marked Load is started.
  send(dialog->pluginList(), FX::SEL_DOUBLECLICKED, PSNewPluginsDialog::ID_LIST, reinterpret_cast<void*>(0));
  send(nullptr, FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT);
  EXPECT_EQ(registered("goodPlugin.so"), PLUGIN_STATUS_LOAD);
  EXPECT_EQ(registered("recordingPluginA.so"), PLUGIN_STATUS_IGNORE);
  // The server looks plug-ins up by the path they were given with, unlike the registry, which uses
  // the file name.
  ASSERT_NE(server.getPluginByFilename(GOOD_PLUGIN), nullptr);
  EXPECT_TRUE(server.getPluginByFilename(GOOD_PLUGIN)->isStarted());
  EXPECT_FALSE(server.getPluginByFilename(RECORDING_PLUGIN_A)->isStarted());
}

TEST(LegacyPluginManagerCallbackTest, RunsTheDialogModallyUntilTheUserEndsIt)
{
  PIServerTest::ScratchHome home;
  ProxyServer server;
  PIServerTest::attachConsole(server);
  ModalDismisser dismisser;
  // Must be armed before the callback, which does not return until the dialog has ended; without
  // it the test would hang. The count of 1 afterwards proves that a dialog really ran.
  dismisser.arm(FX::FXDialogBox::ID_ACCEPT);
  server.callback_->showNewPluginsDialog({GOOD_PLUGIN}, &proxyWindow());
  EXPECT_EQ(dismisser.dismissed, 1);
  ASSERT_NE(server.getPluginByFilename(GOOD_PLUGIN), nullptr);
  // Accepting untouched choices stores the lasting Ignore status, not the session one that Cancel
  // gives.
  EXPECT_EQ(server.getPluginByFilename(GOOD_PLUGIN)->registrationStatus(), PLUGIN_STATUS_IGNORE);
  // Without a window to ask over, nothing is asked.
  server.callback_->showNewPluginsDialog({RECORDING_PLUGIN_A}, nullptr);
  EXPECT_EQ(server.getPluginByFilename(RECORDING_PLUGIN_A), nullptr);
}

}
