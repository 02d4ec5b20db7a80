/*
 * Drives the plug-in manager window and the registration dialog by sending them the messages their
 * controls would send, then compares list rows, server state and the application's registry. The
 * fixture builds a server, attaches a console and only then creates a manager on it; tests add
 * records, show the manager, and report a selection to it before sending commands that act on the
 * selected plug-in. Boxes opened inside a command block it until they close, so their answers are
 * armed on a ModalDismisser beforehand. The application's registry is shared between tests, so
 * those that choose a plug-in file delete the remembered install directory at their end.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "pluginserver/fox/PluginManager.h"
#include "pluginserver/fox/PluginRegistrationDialog.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

// Returns the rows in their displayed order, so comparing the result checks sorting as well as
// content. A registered row is one string with four tab-separated columns, such as
// "b.so\tBeta\tStopped\tLoad"; a row of the other list is just the name. An empty list gives an
// empty vector.
std::vector<std::string> itemTexts(FX::FXIconList* list)
{
  std::vector<std::string> texts;
  for (FX::FXint i = 0; i < list->getNumItems(); ++i)
    texts.emplace_back(list->getItemText(i).text());
  return texts;
}

/// A message box as the user saw it: its title and label texts.
struct SeenBox
{
  std::string title;
  std::vector<std::string> texts;
};

/// Closes the next modal box with the answer after noting what it showed.
void closeNextBox(ModalDismisser& dismisser, SeenBox& seen, FX::FXuint answer)
{
  // The box is noted through a reference, so the caller's SeenBox must live until the modal has
  // been closed; the answer is copied.
  dismisser.arm([&seen, answer](FX::FXWindow* modal) {
    // Title and labels are read before the answer is sent, because handling the answer ends the
    // box.
    seen.title = static_cast<FX::FXTopWindow*>(modal)->getTitle().text();
    seen.texts = labelTexts(modal);
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, answer), nullptr);
  });
}

/// Confirms the next file dialog with the file, or cancels it for an empty one.
void chooseNextFile(ModalDismisser& dismisser, const std::string& path)
{
  // The path is captured by value: the step runs later, when a string made just for the call, as
  // from a literal, is already gone.
  dismisser.arm([path](FX::FXWindow* modal) {
    if (path.empty())
    {
      modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
      return;
    }
    // The cast is unchecked, so the modal that meets this step must really be a file dialog. Steps
    // therefore have to be armed in the order in which the windows open.
    static_cast<FX::FXFileDialog*>(modal)->setFilename(path.c_str());
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  });
}

// Gives each test a fresh home, server and manager. The manager is created but not shown, so a
// test can add its records first and have them listed by show().
class PluginManagerTest : public testing::Test
{
protected:
  PluginManagerTest()
  {
    entries = PIServerTest::attachConsole(server);
    manager = std::make_unique<PluginManager>(&proxyWindow(), &server);
    // FOX needs create() to make the window-system side of the manager and its child controls
    // before they can be shown.
    manager->create();
  }
  // The manager was given a pointer to the server, so it goes first. Resetting it here keeps that
  // true even if the members are reordered.
  ~PluginManagerTest() override { manager.reset(); }

  /// Lists a record with the name, file and status.
  PluginClientData* add(const char* name, const char* file, PluginRegistrationStatus_t status)
  {
    // The status decides where the record is listed: PLUGIN_STATUS_NONE puts it among the
    // non-registered plug-ins, while the load, ignore and error statuses used here put it in the
    // registered list. The tests don't delete the record; the returned pointer is for inspecting
    // it while the server still lists it.
    auto* plugin = new PluginClientData(file);
    plugin->metaData().name = name;
    plugin->setRegistrationStatus(status);
    server.addPlugin(plugin);
    return plugin;
  }
  long send(FX::FXObject* control, FX::FXuint type, FX::FXuint id, void* data = nullptr)
  {
    // Calls the manager's handler directly instead of going through the event loop, so its effects
    // are complete on return. The sender matters: update handlers change the control passed in,
    // and the choice handlers read from it.
    return manager->handle(control, FXSEL(type, id), data);
  }
  void clickRegisteredHeader(FX::FXint column)
  {
    // FOX carries the clicked column in the pointer-sized data argument. Going through FXival
    // widens the int to pointer size before the cast.
    send(manager->registeredList()->getHeader(), FX::SEL_COMMAND, PluginManager::ID_REG_HEADER,
         reinterpret_cast<void*>(static_cast<FX::FXival>(column)));
  }

  // Declared before the server so that it exists when the server is constructed and, as members
  // are destroyed in reverse, is still there when the server goes.
  PIServerTest::ScratchHome home;
  ProxyServer server;
  std::shared_ptr<std::vector<PIServerTest::ConsoleEntry>> entries;
  std::unique_ptr<PluginManager> manager;
};

// The records are added as Beta, Alpha, Gamma but expected as Alpha, Beta, Gamma, so the first
// showing has to sort them. The session-only ignore has a text of its own, apart from the
// permanent one.
TEST_F(PluginManagerTest, ListsRegisteredAndHandLoadedPluginsWithTheirStates)
{
  add("Beta", "/plugins/b.so", PLUGIN_STATUS_LOAD);
  add("Alpha", "/plugins/a.so", PLUGIN_STATUS_IGNORE_SESSION);
  add("Gamma", "/plugins/g.so", PLUGIN_STATUS_ERROR);
  add("Loose", "/elsewhere/l.so", PLUGIN_STATUS_NONE);
  manager->show();
  EXPECT_EQ(itemTexts(manager->registeredList()),
            (std::vector<std::string>{"a.so\tAlpha\tStopped\tIgnore (This Session Only)", "b.so\tBeta\tStopped\tLoad",
                                      "g.so\tGamma\tStopped\tError"}));
  EXPECT_EQ(itemTexts(manager->nonRegisteredList()), std::vector<std::string>{"Loose"});
  EXPECT_GE(manager->getDefaultWidth(), 450);
  // The home is writable here, so the read-only label must be missing; PluginManagerReadOnlyTest
  // covers the opposite case.
  EXPECT_EQ(findLabel(manager.get(), "Read Only!"), nullptr);
  manager->hide();
}

TEST_F(PluginManagerTest, TheServerShowsOneManagerWindowThroughWhichAnIgnoredPluginIsTakenBack)
{
  PluginClientData* ignored = add("Beta", "/plugins/b.so", PLUGIN_STATUS_IGNORE);
  // The manager built by the fixture is not the server's own, so the server still has none at this
  // point.
  EXPECT_EQ(server.pluginManager(), nullptr) << "made at its first showing";
  server.showPluginManager();
  PluginManager* shown = server.pluginManager();
  // An assertion that ends the test, because the lines below dereference the pointer.
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->shown());
  EXPECT_NE(shown->id(), 0u);
  EXPECT_EQ(std::string(shown->getTitle().text()), "Plug-in Manager");
  EXPECT_EQ(shown->getOwner(), nullptr) << "a window of the application, kept above the program's window";
  EXPECT_EQ(itemTexts(shown->registeredList()), std::vector<std::string>{"b.so\tBeta\tStopped\tIgnore"});

  // Selecting from code sends no message by default, so the manager learns of the selection only
  // from the SEL_SELECTED sent next. Its null data reads as row 0, since FOX lists pass the index
  // in the pointer.
  shown->registeredList()->selectItem(0);
  shown->handle(shown->registeredList(), FXSEL(FX::SEL_SELECTED, PluginManager::ID_REG_LIST), nullptr);
  // The handler takes the choice from the sender, so a list box made here can replace the window's
  // own as long as its entries have the same order: 0 is Load and 1 is Ignore.
  FX::FXListBox action(&proxyWindow());
  action.appendItem("Load");
  action.appendItem("Ignore");
  action.setCurrentItem(0);
  shown->handle(&action, FXSEL(FX::SEL_COMMAND, PluginManager::ID_STARTUP_ACTION), nullptr);
  EXPECT_EQ(ignored->registrationStatus(), PLUGIN_STATUS_LOAD);
  EXPECT_EQ(itemTexts(shown->registeredList()), std::vector<std::string>{"b.so\tBeta\tStopped\tLoad"});

  // Closed and asked for again, the same window comes back.
  shown->hide();
  server.showPluginManager();
  EXPECT_EQ(server.pluginManager(), shown);
  EXPECT_TRUE(shown->shown());
  shown->hide();
}

// File names and plug-in names run in opposite orders (a.so is Beta, b.so is Alpha), so the first
// row shows which column the list was sorted by.
TEST_F(PluginManagerTest, HeaderClicksSortTheRegisteredList)
{
  add("Beta", "/plugins/a.so", PLUGIN_STATUS_LOAD);
  add("Alpha", "/plugins/b.so", PLUGIN_STATUS_IGNORE);
  manager->show();
  // Both rows read "Stopped" in column 2, so this key is a tie; after the click and its reversal
  // a.so has to be in front.
  clickRegisteredHeader(2);
  clickRegisteredHeader(2);
  EXPECT_EQ(itemTexts(manager->registeredList())[0], "a.so\tBeta\tStopped\tLoad");
  // Column 3 compares "Ignore" with "Load", which brings b.so to the front.
  clickRegisteredHeader(3);
  EXPECT_EQ(itemTexts(manager->registeredList())[0], "b.so\tAlpha\tStopped\tIgnore");
  clickRegisteredHeader(0);
  EXPECT_EQ(itemTexts(manager->registeredList())[0], "a.so\tBeta\tStopped\tLoad");
  // An item without tabs has no column 3. It must sort before "d"; comparing the whole texts
  // instead would put "z" after "a" and give the opposite sign.
  FX::FXIconItem noTabs("z");
  FX::FXIconItem withTabs("a\tb\tc\td");
  // The comparison receives just the two items, so the column it uses comes from the last header
  // click. The click before was on column 0, so this one changes the column and does not repeat
  // it.
  clickRegisteredHeader(3);
  EXPECT_EQ(PluginManager::regListCompareFunc(&noTabs, &withTabs), -1);
  manager->hide();
}

// Buttons, text field and list box are made by the test and passed as senders, because SEL_UPDATE
// handlers adjust the control that asks. This shows the state the manager would give its own
// controls.
TEST_F(PluginManagerTest, ButtonsFollowTheSelectionAndDoubleClicksSwitchTheStartUpAction)
{
  PluginClientData* plugin = add("Beta", "/plugins/b.so", PLUGIN_STATUS_IGNORE_SESSION);
  add("Loose", "/elsewhere/l.so", PLUGIN_STATUS_NONE);
  manager->show();
  FX::FXButton start(&proxyWindow(), "Start");
  FX::FXButton stop(&proxyWindow(), "Stop");
  FX::FXButton unload(&proxyWindow(), "Unload");
  // Browse-select lists select an item of their own; without any selection the buttons are disabled.
  manager->registeredList()->killSelection();
  manager->nonRegisteredList()->killSelection();
  // killSelection() doesn't tell the manager by default, so this message makes it look again and
  // drop the plug-in it remembered.
  send(manager->registeredList(), FX::SEL_COMMAND, PluginManager::ID_REG_LIST, nullptr);
  send(&start, FX::SEL_UPDATE, PluginManager::ID_START);
  send(&stop, FX::SEL_UPDATE, PluginManager::ID_STOP);
  send(&unload, FX::SEL_UPDATE, PluginManager::ID_UNLOAD);
  EXPECT_FALSE(start.isEnabled());
  EXPECT_FALSE(stop.isEnabled());
  EXPECT_FALSE(unload.isEnabled());
  manager->registeredList()->selectItem(0);
  send(manager->registeredList(), FX::SEL_SELECTED, PluginManager::ID_REG_LIST, nullptr);
  EXPECT_EQ(manager->selectedRegistered(), plugin);
  // A plug-in is now selected and is not running, so Start must be offered and Stop must not.
  send(&start, FX::SEL_UPDATE, PluginManager::ID_START);
  send(&stop, FX::SEL_UPDATE, PluginManager::ID_STOP);
  EXPECT_TRUE(start.isEnabled());
  EXPECT_FALSE(stop.isEnabled());
  // The field gets the full path, while the list row shows only b.so.
  FX::FXTextField name(&proxyWindow(), 20);
  send(&name, FX::SEL_UPDATE, PluginManager::ID_REG_FILENAME);
  EXPECT_EQ(std::string(name.getText().text()), "/plugins/b.so");

  // A double click on row 0 moves a session-only ignore to Load, and the next one moves Load to
  // Ignore. From there on the two permanent states alternate, so the session-only one is not
  // returned to.
  send(manager->registeredList(), FX::SEL_DOUBLECLICKED, PluginManager::ID_REG_LIST, reinterpret_cast<void*>(0));
  EXPECT_EQ(plugin->registrationStatus(), PLUGIN_STATUS_LOAD);
  send(manager->registeredList(), FX::SEL_DOUBLECLICKED, PluginManager::ID_REG_LIST, reinterpret_cast<void*>(0));
  EXPECT_EQ(plugin->registrationStatus(), PLUGIN_STATUS_IGNORE);

  FX::FXListBox action(&proxyWindow());
  action.appendItem("Load");
  action.appendItem("Ignore");
  // The status is Ignore after the second double click, so the update has to move the box to entry
  // 1.
  send(&action, FX::SEL_UPDATE, PluginManager::ID_STARTUP_ACTION);
  EXPECT_EQ(action.getCurrentItem(), 1);
  action.setCurrentItem(0);
  send(&action, FX::SEL_COMMAND, PluginManager::ID_STARTUP_ACTION);
  EXPECT_EQ(plugin->registrationStatus(), PLUGIN_STATUS_LOAD);
  manager->hide();
}

TEST_F(PluginManagerTest, TheDefaultActionIsTheServers)
{
  manager->show();
  FX::FXListBox action(&proxyWindow());
  for (const char* item : {"None (Always Ask)", "Load", "Ignore", "Forbid Discovery"})
    action.appendItem(item);
  // Entry 2 is "Ignore", and the command must store that choice in the server, not merely in the
  // window.
  action.setCurrentItem(2);
  send(&action, FX::SEL_COMMAND, PluginManager::ID_DEFAULT_ACTION);
  EXPECT_EQ(server.getDefaultAction(), PLUGIN_ACTION_IGNORE);
  // Moving the box away first gives the update something to do: it must bring back entry 2 from
  // the server's value. Without this step the check below would pass even if the update did
  // nothing.
  action.setCurrentItem(0);
  send(&action, FX::SEL_UPDATE, PluginManager::ID_DEFAULT_ACTION);
  EXPECT_EQ(action.getCurrentItem(), 2);
  manager->hide();
}

TEST_F(PluginManagerTest, AnUnloadedPluginLeavesTheList)
{
  add("Loose", "/elsewhere/l.so", PLUGIN_STATUS_NONE);
  manager->show();
  manager->nonRegisteredList()->selectItem(0);
  send(manager->nonRegisteredList(), FX::SEL_SELECTED, PluginManager::ID_NONREG_LIST, nullptr);
  ASSERT_NE(manager->selectedNonRegistered(), nullptr);
  // The command gets no sender because it acts on the plug-in the manager has remembered; hence
  // the check before it that one is selected.
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_UNLOAD);
  EXPECT_EQ(manager->nonRegisteredList()->getNumItems(), 0);
  // The remembered selection has to go together with the row, or later commands would act on a
  // plug-in that is no longer listed.
  EXPECT_EQ(manager->selectedNonRegistered(), nullptr);
  manager->hide();
}

TEST_F(PluginManagerTest, UninstallAnsweredWithCancelKeepsThePlugin)
{
  PluginClientData* plugin = add("Beta", "/plugins/b.so", PLUGIN_STATUS_LOAD);
  manager->show();
  manager->registeredList()->selectItem(0);
  send(manager->registeredList(), FX::SEL_SELECTED, PluginManager::ID_REG_LIST, nullptr);
  ModalDismisser dismisser;
  dismisser.arm(FX::FXMessageBox::ID_CLICKED_CANCEL);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_UNINSTALL);
  // Proves that the question was really asked, so the plug-in stayed because of the answer and not
  // because the command did nothing.
  EXPECT_EQ(dismisser.dismissed, 1);
  EXPECT_EQ(manager->selectedRegistered(), plugin);
  EXPECT_EQ(server.getPluginVector().size(), 1u);
  manager->hide();
}

TEST_F(PluginManagerTest, APluginLoadedByHandMovesToTheRegisteredListWhenRegistered)
{
  manager->show();
  ModalDismisser chooser;
  // The plug-in is loaded from where it lies, without being installed, so it appears among the
  // non-registered ones under the name it reports itself.
  chooseNextFile(chooser, GOOD_PLUGIN);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_LOAD);
  EXPECT_EQ(chooser.dismissed, 1);
  EXPECT_EQ(itemTexts(manager->nonRegisteredList()), std::vector<std::string>{"GoodFixture"});
  // The folder of the chosen file, not the file itself, is remembered for the next dialog.
  EXPECT_STREQ(application().reg().readStringEntry("SETTINGS", "lastPluginInstallDir", ""),
               FX::FXPath::directory(GOOD_PLUGIN).text());

  manager->nonRegisteredList()->selectItem(0);
  send(manager->nonRegisteredList(), FX::SEL_SELECTED, PluginManager::ID_NONREG_LIST, nullptr);
  // The copy is noted in a box, since the loaded copy stays in memory.
  ModalDismisser notification;
  notification.arm(FX::FXMessageBox::ID_CLICKED_OK);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_REGISTER);
  EXPECT_EQ(notification.dismissed, 1);
  EXPECT_TRUE(itemTexts(manager->nonRegisteredList()).empty());
  // Registering moves the row without stopping the plug-in: it still reads "Started", and its
  // start-up action is now Load.
  EXPECT_EQ(itemTexts(manager->registeredList()),
            std::vector<std::string>{"goodPlugin.so\tGoodFixture\tStarted\tLoad"});
  // The entry would otherwise remain in the shared registry, where the install test expects it to
  // be missing after a cancelled dialog.
  application().reg().deleteEntry("SETTINGS", "lastPluginInstallDir");
  manager->hide();
}

TEST_F(PluginManagerTest, AnInstalledPluginIsStoppedAndStartedAgain)
{
  manager->show();
  ModalDismisser chooser;
  // An empty path makes the step cancel, so nothing may be installed and no folder remembered.
  chooseNextFile(chooser, "");
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_INSTALL);
  EXPECT_EQ(chooser.dismissed, 1);
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_FALSE(application().reg().existingEntry("SETTINGS", "lastPluginInstallDir"));

  chooseNextFile(chooser, GOOD_PLUGIN);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_INSTALL);
  // The count runs on over both dialogs: one cancelled, one confirmed.
  EXPECT_EQ(chooser.dismissed, 2);
  ASSERT_EQ(server.getPluginVector().size(), 1u);
  PluginClientData* plugin = server.getPluginVector()[0];
  // Installing copies the file into the plugins folder of the scratch home, and the record names
  // that copy instead of the file chosen.
  EXPECT_EQ(plugin->filename(), home.file("plugins/goodPlugin.so"));
  EXPECT_EQ(itemTexts(manager->registeredList()),
            std::vector<std::string>{"goodPlugin.so\tGoodFixture\tStarted\tLoad"});
  EXPECT_TRUE(itemTexts(manager->nonRegisteredList()).empty());

  manager->registeredList()->selectItem(0);
  send(manager->registeredList(), FX::SEL_SELECTED, PluginManager::ID_REG_LIST, nullptr);
  ASSERT_EQ(manager->selectedRegistered(), plugin);
  // Stopping changes the run state alone. The record stays listed and keeps its Load action, which
  // lets the same pointer be started again below.
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_STOP);
  EXPECT_FALSE(plugin->isStarted());
  EXPECT_EQ(itemTexts(manager->registeredList()),
            std::vector<std::string>{"goodPlugin.so\tGoodFixture\tStopped\tLoad"});
  FX::FXButton start(&proxyWindow(), "Start");
  FX::FXButton stop(&proxyWindow(), "Stop");
  send(&start, FX::SEL_UPDATE, PluginManager::ID_START);
  send(&stop, FX::SEL_UPDATE, PluginManager::ID_STOP);
  EXPECT_TRUE(start.isEnabled());
  EXPECT_FALSE(stop.isEnabled());

  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_START);
  EXPECT_TRUE(plugin->isStarted());
  EXPECT_EQ(itemTexts(manager->registeredList()),
            std::vector<std::string>{"goodPlugin.so\tGoodFixture\tStarted\tLoad"});
  send(&start, FX::SEL_UPDATE, PluginManager::ID_START);
  send(&stop, FX::SEL_UPDATE, PluginManager::ID_STOP);
  EXPECT_FALSE(start.isEnabled());
  EXPECT_TRUE(stop.isEnabled());
  application().reg().deleteEntry("SETTINGS", "lastPluginInstallDir");
  manager->hide();
}

TEST_F(PluginManagerTest, TheLoadInformationShowsThePluginsErrorTextTrimmed)
{
  PluginClientData* plugin = add("Beta", "/plugins/b.so", PLUGIN_STATUS_ERROR);
  // White space and line breaks surround the sentence at both ends. The box must show it trimmed,
  // directly after the heading and one blank line.
  plugin->setErrorMessage("  \nThe plug-in refused to start.\n\n  ");
  manager->show();
  // Without a selection nothing is shown (a box would be closed, and counted).
  ModalDismisser dismisser;
  SeenBox seen;
  closeNextBox(dismisser, seen, FX::FXMessageBox::ID_CLICKED_OK);
  manager->registeredList()->killSelection();
  send(manager->registeredList(), FX::SEL_COMMAND, PluginManager::ID_REG_LIST, nullptr);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_LOAD_INFORMATION);
  EXPECT_EQ(dismisser.dismissed, 0);

  manager->registeredList()->selectItem(0);
  send(manager->registeredList(), FX::SEL_SELECTED, PluginManager::ID_REG_LIST, nullptr);
  // The step armed above has not been used yet, so this box is the one it closes and records.
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_LOAD_INFORMATION);
  EXPECT_EQ(dismisser.dismissed, 1);
  EXPECT_EQ(seen.title, "Plug-in Error Information");
  // The box holds more than one label, so the text is searched for among them. It names the
  // plug-in by file name, without its folder.
  EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(),
                      "Plug-in error information for b.so:\n\nThe plug-in refused to start."),
            seen.texts.end());
  manager->hide();
}

TEST_F(PluginManagerTest, LoadingWhatIsNoPluginOrIsLoadedAlreadyIsExplained)
{
  manager->show();
  ModalDismisser dismisser;
  SeenBox error;
  // Two steps are queued for one command: the first meets the file dialog, the second the error
  // box that follows it.
  chooseNextFile(dismisser, NOT_A_LIBRARY);
  closeNextBox(dismisser, error, FX::FXMessageBox::ID_CLICKED_OK);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_LOAD);
  EXPECT_EQ(dismisser.dismissed, 2);
  EXPECT_EQ(error.title, "Error");
  // The reason comes from the system's loader and differs between platforms, so the expected text
  // is built from the server's last error, trimmed as in the box.
  const FX::FXString details = FX::FXString(server.lastError().c_str()).trim();
  EXPECT_NE(std::find(error.texts.begin(), error.texts.end(),
                      std::string("Error loading plug-in:\n") + NOT_A_LIBRARY + "\n\nDetails:\n" + details.text()),
            error.texts.end());
  EXPECT_TRUE(server.getPluginVector().empty());

  chooseNextFile(dismisser, GOOD_PLUGIN);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_INSTALL);
  ASSERT_EQ(server.getPluginVector().size(), 1u);
  const std::string installed = server.getPluginVector()[0]->filename();
  SeenBox exists;
  // The installed copy carries the same plug-in name as the one already running, so the load is
  // refused by name and the box tells where the first one came from.
  chooseNextFile(dismisser, installed);
  closeNextBox(dismisser, exists, FX::FXMessageBox::ID_CLICKED_OK);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_LOAD);
  EXPECT_EQ(exists.title, "Plug-in Exists");
  EXPECT_NE(std::find(exists.texts.begin(), exists.texts.end(),
                      "Plug-in with name GoodFixture is already loaded as:\n  " + installed + "\n\nAborting load."),
            exists.texts.end());
  EXPECT_EQ(server.getPluginVector().size(), 1u);
  application().reg().deleteEntry("SETTINGS", "lastPluginInstallDir");
  manager->hide();
}

TEST_F(PluginManagerTest, UninstallAnsweredWithOkRemovesThePluginAndItsFile)
{
  manager->show();
  ModalDismisser dismisser;
  chooseNextFile(dismisser, GOOD_PLUGIN);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_INSTALL);
  ASSERT_EQ(server.getPluginVector().size(), 1u);
  // Copied before the uninstall, because the record that holds the name is gone afterwards.
  const std::string installed = server.getPluginVector()[0]->filename();
  manager->registeredList()->selectItem(0);
  send(manager->registeredList(), FX::SEL_SELECTED, PluginManager::ID_REG_LIST, nullptr);
  SeenBox warning;
  closeNextBox(dismisser, warning, FX::FXMessageBox::ID_CLICKED_OK);
  send(nullptr, FX::SEL_COMMAND, PluginManager::ID_UNINSTALL);
  EXPECT_EQ(warning.title, "Warning");
  EXPECT_NE(std::find(warning.texts.begin(), warning.texts.end(),
                      "About to uninstall plug-in:\n  " + installed +
                        "\n\nThe plug-in will be stopped and the\nfile will be deleted from your system.\nThis action "
                        "is irreversible.\n\nDo you wish to continue?"),
            warning.texts.end());
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_EQ(manager->selectedRegistered(), nullptr);
  EXPECT_TRUE(itemTexts(manager->registeredList()).empty());
  EXPECT_FALSE(FX::FXStat::exists(installed.c_str()));
  // The file leaves its place but a backup remains beside it: goodPlugin.so is gone and
  // goodPlugin.so.bak exists.
  EXPECT_TRUE(FX::FXStat::exists((installed + ".bak").c_str()));
  application().reg().deleteEntry("SETTINGS", "lastPluginInstallDir");
  manager->hide();
}

TEST_F(PluginManagerTest, TheTimerRefreshesTheListsAndTheNonRegisteredHeaderReversesThem)
{
  add("Alpha", "/elsewhere/a.so", PLUGIN_STATUS_NONE);
  manager->show();
  // Added while the window is open. The list still shows Alpha alone until the timer message makes
  // it refresh.
  add("Beta", "/elsewhere/b.so", PLUGIN_STATUS_NONE);
  EXPECT_EQ(itemTexts(manager->nonRegisteredList()), std::vector<std::string>{"Alpha"});
  // The pending timeout is removed first, so finding one after the handler has run proves that the
  // handler set it again.
  application().removeTimeout(manager.get(), PluginManager::ID_TIMER);
  manager->handle(&application(), FXSEL(FX::SEL_TIMEOUT, PluginManager::ID_TIMER), nullptr);
  EXPECT_EQ(itemTexts(manager->nonRegisteredList()), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_TRUE(application().hasTimeout(manager.get(), PluginManager::ID_TIMER));
  // The list has just this one column to sort by, so a click turns Alpha, Beta into Beta, Alpha
  // and the next click turns it back.
  send(manager->nonRegisteredList()->getHeader(), FX::SEL_COMMAND, PluginManager::ID_NONREG_HEADER);
  EXPECT_EQ(itemTexts(manager->nonRegisteredList()), (std::vector<std::string>{"Beta", "Alpha"}));
  FX::FXHeader header(&proxyWindow());
  header.appendItem("Plug-in Name");
  // The update goes to a header made by the test; it must leave the sort direction alone, so the
  // click after it restores Alpha, Beta.
  send(&header, FX::SEL_UPDATE, PluginManager::ID_NONREG_HEADER);
  send(manager->nonRegisteredList()->getHeader(), FX::SEL_COMMAND, PluginManager::ID_NONREG_HEADER);
  EXPECT_EQ(itemTexts(manager->nonRegisteredList()), (std::vector<std::string>{"Alpha", "Beta"}));
  manager->hide();
}

// Doesn't use the fixture, because the home has to be made unwritable before the server is
// constructed.
TEST(PluginManagerReadOnlyTest, AnUnwritableRegistryIsNamedInRed)
{
  PIServerTest::ScratchHome home;
  makeHomeUnwritable(home);
  ProxyServer server;
  auto entries = PIServerTest::attachConsole(server);
  // The failure of a write is what tells the server that its registry is read-only.
  server.setDefaultAction(PLUGIN_ACTION_IGNORE);
  ASSERT_FALSE(server.isRegistryWritable());
  // Built after the failed write, so the server already knows its registry is read-only when the
  // window is made.
  PluginManager manager(&proxyWindow(), &server);
  expectReadOnlyLabel(&manager);
}

TEST(PluginRegistrationDialogTest, NeverShowClearsAndDisablesThisSessionOnly)
{
  PluginRegistrationDialog dialog(&proxyWindow(), "Fixture", "fixture.so");
  // Checked beforehand so that clearing it can be seen.
  dialog.sessionOnly()->setCheck(TRUE);
  FX::FXCheckButton never(&proxyWindow(), "never");
  never.setCheck(TRUE);
  // The handler reads the new state from the sender, so a check button of the test's own does.
  // "Never show" and "this session only" exclude each other, which is why the second is both
  // cleared and disabled.
  dialog.handle(&never, FXSEL(FX::SEL_COMMAND, PluginRegistrationDialog::ID_NEVER_SHOW), nullptr);
  EXPECT_TRUE(dialog.neverShow());
  EXPECT_FALSE(dialog.sessionOnly()->getCheck());
  EXPECT_FALSE(dialog.sessionOnly()->isEnabled());
  dialog.handle(nullptr, FXSEL(FX::SEL_COMMAND, PluginRegistrationDialog::ID_LOAD), nullptr);
  EXPECT_EQ(dialog.answer(), 1);
  never.setCheck(FALSE);
  dialog.handle(&never, FXSEL(FX::SEL_COMMAND, PluginRegistrationDialog::ID_NEVER_SHOW), nullptr);
  EXPECT_TRUE(dialog.sessionOnly()->isEnabled());
  dialog.sessionOnly()->setCheck(TRUE);
  dialog.handle(nullptr, FXSEL(FX::SEL_COMMAND, PluginRegistrationDialog::ID_IGNORE), nullptr);
  // The size of the answer tells the button and a minus sign marks "this session only": Load gives
  // 1, Ignore gives 2 as in the test below, and Ignore for the session gives -2.
  EXPECT_EQ(dialog.answer(), -2);
}

TEST(PluginRegistrationDialogTest, RequestingRegistrationAnswersTheButtonOrNothing)
{
  ModalDismisser dismisser;
  dismisser.arm(PluginRegistrationDialog::ID_IGNORE);
  // Starts as true so that reading false afterwards proves the call wrote it.
  bool never = true;
  EXPECT_EQ(PluginRegistrationDialog::requestRegistration(&proxyWindow(), "Fixture", "fixture.so", &never), 2);
  EXPECT_FALSE(never);
  // Closing without a choice gives 0, distinct from both buttons, and the flag is still written.
  dismisser.arm(FX::FXDialogBox::ID_CANCEL);
  never = true;
  EXPECT_EQ(PluginRegistrationDialog::requestRegistration(&proxyWindow(), "Fixture", "fixture.so", &never), 0);
  EXPECT_FALSE(never);
}

}
