/*
 * Runs a plug-in server inside a test host and checks what a plug-in's calls leave behind there:
 * actions, console lines, message boxes, signals and removed widgets. Where a real plug-in is
 * needed, the test loads HOST_SERVICES_PLUGIN. The two sides then meet in the record behind
 * hostServicesFixture(), where the test sets what the plug-in shall do or answer and the plug-in's
 * code notes each step in events. Other tests skip the library and pass hand-made PluginClientData
 * objects straight to handlePluginFunction(). SetUp() has to reset the record before a plug-in is
 * loaded, since the record is not part of the test object.
 */
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <QAction>
#include <QSignalSpy>
#include <QTreeWidget>
#include <osg/FrameStamp>
#include <osg/Stats>
#include <osgViewer/View>
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/ServerSettings.h"
#include "utils/files/FileHelpers.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServerTest::ConsoleLine;
using PIServerTest::QtHost;
using PIServerTest::hostServicesFixture;
using Events = std::vector<std::string>;

// Gives each test a fresh host and action registry, with the plug-in's shared record put back to
// its defaults.
class PluginServerQtTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // These fields outlive the test object, so whatever an earlier test left in them would show up
    // in this test's comparisons of whole lists.
    hostServicesFixture().events.clear();
    hostServicesFixture().startUpResults.clear();
    hostServicesFixture().openResult = 0;
    hostServicesFixture().openError.clear();
    hostServicesFixture().actionCallsFoxCode = false;
    // Has to come before a plug-in is loaded, because the plug-in makes its named action while it
    // starts.
    host.common->setActionRegistry(&registry);
  }

  /// Writes an empty file of the name in the scratch home; its path.
  std::string makeFile(const std::string& name)
  {
    const std::string path = host.home.file(name);
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // anybody opens the returned path.
    std::ofstream(path) << "data\n";
    return path;
  }

  // Declared before the host and so destroyed after it: the host's common services keep being
  // pointed at this registry until they go.
  kelQt::ActionRegistry registry{nullptr};
  QtHost host;
};

TEST_F(PluginServerQtTest, APluginsStartUpCallsReachTheHostServicesThroughTheDispatcher)
{
  // Both spies must exist before loadPlugin(), which emits the two signals before it returns.
  QSignalSpy started(&host.server, &PIServer::PluginServerQt::pluginStarted);
  QSignalSpy loading(&host.server, &PIServer::PluginServerQt::onLoadMessage);
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(started.count(), 1);
  ASSERT_EQ(loading.count(), 1);
  EXPECT_EQ(loading[0][0].toString(), "Loading Plug-in: HostServicesFixture");
  EXPECT_EQ(hostServicesFixture().startUpResults, (std::vector<int>{0, 0}));

  // The named action sits in the main window's registry and runs the plug-in's call-back.
  kelQt::Action* action = registry.findAction("Fixture Action");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->group(), "Fixture");
  // Triggering the Qt action stands for the user's choice in the menu; the plug-in's call-back
  // answers it by noting "action".
  action->action()->trigger();
  EXPECT_EQ(hostServicesFixture().events, Events{"action"});
  EXPECT_EQ(plugin->actionNames(), std::set<std::string>{"Fixture Action"});

  // Its console line is filed under its name; the call has ended, so nobody is the sender now.
  EXPECT_EQ(host.lines, (std::vector<ConsoleLine>{{kelNotify::NOTIFY_INFO, "HostServicesFixture", "started"}}));
  EXPECT_EQ(host.server.senderPluginName(), "");

  // The open delegate and the older file handler are both registered.
  ASSERT_EQ(host.server.fileOpenDelegateManager()->numFilters(), 1);
  EXPECT_EQ(host.server.fileOpenDelegateManager()->filterText(0), "Fixture Files (*.hsv)");
}

// The extension decides the way: *.hsv belongs to the delegate that the plug-in registers itself
// and is noted as "open", while *.hsh belongs to the handler added here and is noted as
// "openLocation".
TEST_F(PluginServerQtTest, AFileGoesToTheOpenDelegateOrTheFileHandlerOfItsExtension)
{
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  host.server.addFileHandler_(plugin, "*.hsh", "Fixture Handler Files", 5);
  const std::string delegated = makeFile("a.hsv");
  const std::string handled = makeFile("b.hsh");
  host.server.openLocation(nullptr, delegated, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  host.server.openLocation(nullptr, handled, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  // A network location has no file extension to go by, yet it still arrives at the plug-in's
  // openLocation call.
  host.server.openLocation(nullptr, "udp://host:3001", 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  EXPECT_EQ(hostServicesFixture().events,
            (Events{"open " + delegated, "openLocation " + handled, "openLocation udp://host:3001"}));
}

// A lower number is the stronger claim. At 5 against the delegate the file goes to "open"; once a
// handler with 4 is added, the same file goes to "openLocation". The handler with 5 stays
// registered during the second opening, so the choice is made among all three.
TEST_F(PluginServerQtTest, TheDelegateWinsATieAndAHandlerOfLowerWeightWinsOverIt)
{
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  const std::string file = makeFile("tie.hsv");
  host.server.addFileHandler_(plugin, "*.hsv", "Equal Weight", 5);
  host.server.openLocation(nullptr, file, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  host.server.addFileHandler_(plugin, "*.hsv", "Stronger", 4);
  host.server.openLocation(nullptr, file, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  EXPECT_EQ(hostServicesFixture().events, (Events{"open " + file, "openLocation " + file}));
}

TEST_F(PluginServerQtTest, AFileNobodyReadsIsReportedOnTheConsoleAndToTheWindowAndOpensNothing)
{
  ASSERT_NE(host.server.loadPlugin(HOST_SERVICES_PLUGIN, false), nullptr);
  // The file does exist, so the failure comes from its extension alone and not from a missing
  // file.
  const std::string path = makeFile("c.none");
  QSignalSpy failures(&host.server, &PIServer::PluginServerQt::fileLoadFailed);
  kelTest::NotifyCapture capture;
  host.server.openLocation(nullptr, path, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  const std::string message = "Error while attempting to load file: " + path + ". No suitable file loaders found";
  // The whole captured text is compared, so a second notice, or one repeated, would fail here too.
  EXPECT_EQ(capture.text(), message);
  ASSERT_EQ(failures.count(), 1);
  EXPECT_EQ(failures.at(0).at(0).toString().toStdString(), message);
  EXPECT_EQ(hostServicesFixture().events, Events{});
}

TEST_F(PluginServerQtTest, AFileTheDelegateFailsToLoadIsReportedOnTheConsoleAndToTheWindow)
{
  ASSERT_NE(host.server.loadPlugin(HOST_SERVICES_PLUGIN, false), nullptr);
  const std::string path = makeFile("d.hsv");
  QSignalSpy failures(&host.server, &PIServer::PluginServerQt::fileLoadFailed);
  kelTest::NotifyCapture capture;
  // The first opening runs with openResult 0 and must stay silent; it shows that the later failure
  // of the same file comes from the delegate's result and from nothing else.
  host.server.openLocation(nullptr, path, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  EXPECT_EQ(failures.count(), 0) << "a file that loaded";
  // Any later opening now gets this non-zero result from the delegate, which the server takes as a
  // failed load.
  hostServicesFixture().openResult = 1;
  host.server.openLocation(nullptr, path, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  // Told as File > Open tells it: the file did not load, and where to read why.
  const std::string advice = "\n\nCheck console for messages about the file load.";
  // The console gets the bare sentence; the advice to look at the console goes to the window only.
  EXPECT_EQ(capture.text(), path + " did not load.");
  ASSERT_EQ(failures.count(), 1);
  EXPECT_EQ(failures.at(0).at(0).toString().toStdString(), path + " did not load." + advice);
  // The delegate's own reasons, which it wrote to the plug-in console, follow in the box.
  hostServicesFixture().openError = "The file \"" + path + "\" is empty.\n";
  // The reason ends in a line break of its own, which is dropped: "is empty.\n" followed by the
  // advice gives two line breaks before "Check console", not three.
  host.server.openLocation(nullptr, path, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST);
  ASSERT_EQ(failures.count(), 2);
  EXPECT_EQ(failures.at(1).at(0).toString().toStdString(),
    path + " did not load.\nThe file \"" + path + "\" is empty." + advice);
}

TEST_F(PluginServerQtTest, StoppingAPluginTakesBackWhatItMadeAndTellsTheApi)
{
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  // Fetched before the stop, since the registry no longer finds the action afterwards.
  QAction* qAction = registry.findAction("Fixture Action")->action();
  // The guarded pointer turns null when the action is deleted. The plain qAction is used after
  // that only as an address to compare.
  QPointer<QAction> watched(qAction);
  // Put into the plug-in's set by hand, and not deleted by the test: stopping the plug-in has to
  // empty that set and report the icon to the widgets.
  auto* icon = new QIcon;
  plugin->icons().insert(icon);

  Events order;
  // Ties the two connections to this test body. The lambdas hold references to locals, while the
  // host lives longer and has the plug-in running again at the end; receiver is destroyed before
  // order, which cuts the connections in time.
  QObject receiver;
  QObject::connect(&host.server, &PIServer::PluginServerQt::aboutToStopPlugin, &receiver,
                   [&](const PluginClientData* stopping) {
                     EXPECT_EQ(stopping, plugin);
                     // The number of events so far shows the moment: 0 means that the plug-in has
                     // not yet been told to quit.
                     order.push_back("aboutToStop " + std::to_string(hostServicesFixture().events.size()));
                   });
  QObject::connect(&host.server, &PIServer::PluginServerQt::pluginStopped, &receiver, [&](const PluginClientData*) {
    // Reading the last event relies on the plug-in having noted its "Close" by now, so the list is
    // not empty.
    order.push_back("stopped " + hostServicesFixture().events.back());
  });
  host.server.stopPlugin(plugin);

  // Together the two entries fix the order: first the warning signal, then the plug-in's own quit
  // call, then the signal that it has stopped.
  EXPECT_EQ(order, (Events{"aboutToStop 0", "stopped Close"}));
  EXPECT_EQ(registry.findAction("Fixture Action"), nullptr);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(host.server.fileOpenDelegateManager()->numFilters(), 0);
  // The order counts as well: the icon is reported before the action.
  EXPECT_EQ(host.widgets->removed, (std::vector<void*>{icon, qAction}));
  EXPECT_EQ(host.widgets->stopped, std::vector<const PluginClientData*>{plugin});
  EXPECT_TRUE(plugin->qtObjects().empty());
  EXPECT_TRUE(plugin->icons().empty());
  EXPECT_TRUE(plugin->layouts().empty());
  EXPECT_TRUE(plugin->actions().empty());

  // Nothing left behind keeps it from starting again.
  EXPECT_EQ(host.server.startPlugin(plugin, false), 0);
  EXPECT_NE(registry.findAction("Fixture Action"), nullptr);
}

// Follows one offence through its stages: the calls are refused at once, the message box waits for
// the event loop, and the plug-in is closed only by the next doCallbacks(). Closing it earlier
// would pull it down while its own call-back is still on the stack.
TEST_F(PluginServerQtTest, APluginCallingFoxCodeIsDisabledAndToldOnceAndStopsAtTheNextPassWhileTheProgramGoesOn)
{
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  // Starts from the enabled state, so that the later PLUGIN_STATUS_ERROR is a change made by the
  // offence.
  plugin->setRegistrationStatus(PLUGIN_STATUS_LOAD);
  hostServicesFixture().actionCallsFoxCode = true;
  // Drops the "started" line of the loading, because the console lines are compared as a whole
  // below.
  host.lines.clear();
  kelTest::NotifyCapture notices;
  registry.findAction("Fixture Action")->action()->trigger();

  // Each of the four refused calls returns its preset to the plug-in, which goes on running until the next pass.
  const Events offence{"action",           "registerFoxVersion 1", "getApplication null", "getMainWindow null",
                       "verifyFoxVersion 0", "verifyFoxVersionDirectAccess 0"};
  EXPECT_EQ(hostServicesFixture().events, offence);
  // Started and unloading at the same time is the state between the offence and the next pass.
  EXPECT_TRUE(plugin->isStarted());
  EXPECT_TRUE(plugin->isUnloading());
  const std::string refused = "Attempting to call FOX code from plug-in detected (HostServicesFixture), closing plug-in.";
  const std::string notice = refused + "\nInvalid FOX version in plug-in, unloading data.";
  const std::string notices4 = notice + "\n" + notice + "\n" + notice + "\n" + notice;
  // Each refused call writes the same two lines, so four calls give eight lines joined by line
  // breaks.
  EXPECT_EQ(notices.text(), notices4);
  const ConsoleLine refusal{kelNotify::NOTIFY_ERROR, "HostServicesFixture", "\nERROR: " + refused};
  // Five lines for five calls: registering the unsupported version gives the first, and each of
  // the four refused calls gives one refusal.
  const std::vector<ConsoleLine> offenceLines{{kelNotify::NOTIFY_ERROR, "HostServicesFixture",
                                               "Plug-in 'HostServicesFixture' uses unsupported FOX version 1.7."},
                                              refusal, refusal, refusal, refusal};
  EXPECT_EQ(host.lines, offenceLines);

  // Disabled in the registry file, so that it no longer starts by itself.
  EXPECT_EQ(plugin->registrationStatus(), PLUGIN_STATUS_ERROR);
  std::map<std::string, PluginRegistrationStatus_t> registered;
  // A new settings object reads the file again, so this checks what was written to disk and not
  // what the server holds in memory. Entries go by the library's base name.
  PIServer::ServerSettings(host.home.file("plugins.orvane10.ini"), nullptr).getRegisteredPlugins(registered);
  EXPECT_EQ(registered[UTILS::fileBaseName(HOST_SERVICES_PLUGIN)], PLUGIN_STATUS_ERROR);

  // One box for the four calls, shown once the plug-in's call has returned.
  EXPECT_TRUE(host.boxes->shown.empty());
  // The box was put off to the event loop; this call delivers it. The check just before shows that
  // nothing was displayed while the plug-in's code was running.
  QCoreApplication::processEvents();
  ASSERT_EQ(host.boxes->shown.size(), 1u);
  EXPECT_EQ(host.boxes->shown[0].first, "Plug-in FOX Error");
  // Compares the first 78 characters, which end at "from"; what follows is left out of the
  // comparison.
  EXPECT_EQ(host.boxes->shown[0].second.substr(0, 78),
            "Plug-in 'HostServicesFixture' is attempting to reference FOX Toolkit code from");

  // The next pass closes the plug-in with its quit call; the host goes on serving.
  host.server.doCallbacks();
  EXPECT_EQ(hostServicesFixture().events.back(), "Close");
  EXPECT_FALSE(plugin->isStarted());
  EXPECT_EQ(registry.findAction("Fixture Action"), nullptr);
  PI_DATA_CATCHALL verify;
  // The second number is preset to 1, so that the 0 found afterwards must have been written by the
  // server as its refusal.
  verify.ints = {1, 0};
  EXPECT_EQ(host.server.handlePluginFunction(plugin, PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr), nullptr);
  host.server.handlePluginFunction(plugin, PI_SERVERFUNC_ENGINE_REGISTERVERSION, &verify);
  EXPECT_EQ(verify.ints[1], 0);
  // The preset name would remain if nobody answered. The server replaces it, so calls that have
  // nothing to do with FOX are still served, even for this plug-in.
  std::string name = "Unknown";
  host.server.handlePluginFunction(plugin, PI_SERVERFUNC_COMMON_GETAPPLICATIONNAME, &name);
  EXPECT_EQ(name, "Test Host");

  // Enabled and started again, the plug-in offends again and is told again, in a box of its own.
  plugin->setRegistrationStatus(PLUGIN_STATUS_LOAD);
  ASSERT_EQ(host.server.startPlugin(plugin, false), 0);
  // Clears the notes of the first round, including "Close" and the lines of the new start, so that
  // the second offence can be held against the very same lists.
  hostServicesFixture().events.clear();
  host.lines.clear();
  kelTest::NotifyCapture secondNotices;
  registry.findAction("Fixture Action")->action()->trigger();
  EXPECT_EQ(hostServicesFixture().events, offence);
  EXPECT_TRUE(plugin->isUnloading());
  EXPECT_EQ(secondNotices.text(), notices4);
  EXPECT_EQ(host.lines, offenceLines);
  EXPECT_EQ(plugin->registrationStatus(), PLUGIN_STATUS_ERROR);
  // Still the box of the first round: the second one also waits for the event loop.
  EXPECT_EQ(host.boxes->shown.size(), 1u);
  QCoreApplication::processEvents();
  ASSERT_EQ(host.boxes->shown.size(), 2u);
  EXPECT_EQ(host.boxes->shown[1], host.boxes->shown[0]);
  host.server.doCallbacks();
  EXPECT_EQ(hostServicesFixture().events.back(), "Close");
  EXPECT_FALSE(plugin->isStarted());
}

// The plug-in's set holds a parent and both its children, while Qt deletes children with their
// parent. Unloading must therefore notice that a child is already gone instead of deleting every
// address in the set.
TEST_F(PluginServerQtTest, AChildObjectDeletedWithItsParentIsNotDeletedAgain)
{
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  // Whatever the order of the addresses, the parent may go first and take the child with it.
  auto* parent = new QObject;
  auto* child = new QObject(parent);
  auto* otherChild = new QObject(parent);
  plugin->qtObjects().insert({parent, child, otherChild});
  QPointer<QObject> watched(child);
  host.server.unloadPlugin(plugin, true);
  EXPECT_TRUE(watched.isNull());
  // The objects are gone by now; their addresses are only compared. Each of the three must have
  // been reported to the widgets, even one that went with its parent.
  for (QObject* object : {parent, child, otherChild})
    EXPECT_NE(std::find(host.widgets->removed.begin(), host.widgets->removed.end(), object),
              host.widgets->removed.end());
}

/// Widgets whose two bar calls note the sender's name; the menu-pane call makes the tool-bar call
/// for another plug-in on the way.
class SenderNamingPiGui : public PIServer::NullPiGui
{
public:
  explicit SenderNamingPiGui(PIServer::PluginServerQt& server) : server_(server) {}
  void* getOpaqueToolBar(PluginClientData*) override
  {
    names.push_back("tool bar " + server_.senderPluginName());
    // The address serves as a recognisable answer, so the test can tell that this object replied.
    return &names;
  }
  void* getOpaqueMenuPane(PluginClientData*) override
  {
    // Noted before and after the nested call: the second note shows whether the outer plug-in's
    // name came back.
    names.push_back("menu pane " + server_.senderPluginName());
    if (inner)
      server_.handlePluginFunction(inner, PI_SERVERFUNC_ENGINE_GETPLUGINTOOLBAR, nullptr);
    names.push_back("menu pane " + server_.senderPluginName());
    return &names;
  }

  // Null means no nested call, which leaves two notes from a menu-pane call instead of three.
  PluginClientData* inner = nullptr;
  Events names;

private:
  PIServer::PluginServerQt& server_;
};

TEST_F(PluginServerQtTest, CallsGoToTheDispatcherFirstAndANestedCallNamesItsOwnPlugin)
{
  auto widgets = std::make_shared<SenderNamingPiGui>(host.server);
  // Replaces the host's usual widgets, so that both bar calls arrive at the object above.
  host.context->setPiGui(widgets);
  // Neither plug-in is loaded from a library; the server needs only the data object and its name
  // here.
  PluginClientData outer("outer.so");
  outer.metaData().name = "Outer";
  PluginClientData inner("inner.so");
  inner.metaData().name = "Inner";
  widgets->inner = &inner;
  // The dispatcher answers the code, so the older handler of the same code is not asked.
  EXPECT_EQ(host.server.handlePluginFunction(&outer, PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE, nullptr), &widgets->names);
  // The sender is kept per call and put back when a nested one ends: Outer, then Inner inside it,
  // then Outer again. With no call left, the name is empty.
  EXPECT_EQ(widgets->names, (Events{"menu pane Outer", "tool bar Inner", "menu pane Outer"}));
  EXPECT_EQ(host.server.senderPluginName(), "");
  // An override name holds even while a call runs.
  widgets->inner = nullptr;
  widgets->names.clear();
  host.server.setOverridePluginName("Dropper");
  host.server.handlePluginFunction(&outer, PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE, nullptr);
  EXPECT_EQ(widgets->names, (Events{"menu pane Dropper", "menu pane Dropper"}));
  // An empty name lifts the override, so the calls below run under the plug-in's own name again.
  host.server.setOverridePluginName("");
  // A code only the older handlers know reaches them; one that nobody knows answers null.
  EXPECT_NE(host.server.handlePluginFunction(&outer, PI_SERVERFUNC_ENGINE_THISPOINTER, nullptr), nullptr);
  // The null data is what the older handler complains about; the line proves that the call got as
  // far as that handler.
  EXPECT_EQ(host.lines.back().text, "PIBase This-Pointer API: Bad pointer.");
  EXPECT_EQ(host.server.handlePluginFunction(&outer, static_cast<PIServerFunctions_t>(9999), nullptr), nullptr);
}

TEST_F(PluginServerQtTest, ADebugTextLongerThanAFormattedConsolePieceIsShownWhole)
{
  PluginClientData plugin("long.so");
  plugin.metaData().name = "Long";
  // 611 characters in all, with a "%s" near the end that has to come through as plain text and not
  // be taken as a format.
  const std::string text = std::string(600, 't') + " 100%s done";
  // The closing line break is cut off, as the expected line shows. The joined string is a
  // temporary that lives until the call has returned, so its pointer holds for that long.
  host.server.handlePluginFunction(&plugin, PI_SERVERFUNC_COMMON_DEBUGPRINT, const_cast<char*>((text + "\n").c_str()));
  EXPECT_EQ(host.lines, (std::vector<ConsoleLine>{{kelNotify::NOTIFY_INFO, "Long", text}}));
}

TEST_F(PluginServerQtTest, SenderNameIsTheOverrideThenTheCallingPluginThenEmpty)
{
  EXPECT_EQ(host.server.senderPluginName(), "");
  host.server.setOverridePluginName("Dropper");
  EXPECT_EQ(host.server.senderPluginName(), "Dropper");
  // The server and the API context show one override name: set through either of them, it is read
  // back through the other.
  EXPECT_EQ(host.context->overridePluginName(), "Dropper");
  host.context->setOverridePluginName("");
  EXPECT_EQ(host.server.overridePluginName(), "");
}

TEST_F(PluginServerQtTest, SettingTheSameApiKeepsTheDispatcherAndAnEmptyOneLeavesOnlyTheOlderHandlers)
{
  // Handing over the context that is already in use must not take the dispatcher away.
  host.server.setPluginApi(host.context);
  EXPECT_EQ(host.server.pluginApi(), host.context);
  host.server.setPluginApi(nullptr);
  EXPECT_EQ(host.server.pluginApi(), nullptr);
  // The plug-in still starts: its console line goes through the older handlers, while its calls that only
  // the dispatcher knows answer nothing.
  ASSERT_NE(host.server.loadPlugin(HOST_SERVICES_PLUGIN, false), nullptr);
  // The named action is made by a call that only the dispatcher answers, so without one it never
  // reaches the registry.
  EXPECT_EQ(registry.findAction("Fixture Action"), nullptr);
  EXPECT_EQ(host.lines, (std::vector<ConsoleLine>{{kelNotify::NOTIFY_INFO, "HostServicesFixture", "started"}}));
}

TEST_F(PluginServerQtTest, AListSelectionPassesTheFirstSelectedRowOrZero)
{
  QTreeWidget tree;
  for (int row = 0; row < 3; ++row)
    new QTreeWidgetItem(&tree, QStringList{QString::number(row)});
  // Stands in for a plug-in's call-back and notes the row passed with each call.
  struct RowCallback : FunctorTwoParams__
  {
    long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
    long Call(PIObject*, void* data) override
    {
      // The pointer carries the row number itself and not an address: row 2 arrives as the pointer
      // value 2.
      rows.push_back(reinterpret_cast<long>(data));
      return 0;
    }
    std::vector<long> rows;
  } callback;
  // Links the tree to the call-back; the server's slot finds the call-back through the tree that
  // sent the signal.
  host.widgets->changeObjectFunction(nullptr, &tree, &callback);
  QObject::connect(&tree, &QTreeWidget::itemSelectionChanged, &host.server,
                   &PIServer::PluginServerQt::executePluginListSelection);
  QObject::connect(&tree, &QTreeWidget::itemActivated, &host.server,
                   &PIServer::PluginServerQt::executePluginListSelection);
  // Nothing is selected yet, so the slot passes 0, the same value as for the first row. Selecting
  // the third row then fires the other signal and passes 2.
  emit tree.itemActivated(nullptr, 0);
  tree.topLevelItem(2)->setSelected(true);
  EXPECT_EQ(callback.rows, (std::vector<long>{0, 2}));
}

TEST_F(PluginServerQtTest, TheRegisterPluginMarkerIsCaseSensitive)
{
  const std::string lower = makeFile("lower.py");
  // Reopening the file replaces the content that makeFile() wrote. The capital R is the only
  // difference that matters to the search.
  std::ofstream(lower) << "import x\nRegisterPlugin(a)\n";
  const std::string exact = makeFile("exact.py");
  // The marker is indented here, so it need not stand at the start of a line.
  std::ofstream(exact) << "import x\n  registerPlugin(a)\n";
  EXPECT_FALSE(PIServer::PluginServerQt::fileHasRegisterPlugin(QString::fromStdString(lower)));
  EXPECT_TRUE(PIServer::PluginServerQt::fileHasRegisterPlugin(QString::fromStdString(exact)));
  // A file that does not exist counts as one without the marker.
  EXPECT_FALSE(PIServer::PluginServerQt::fileHasRegisterPlugin(QString::fromStdString(host.home.file("none.py"))));
}

TEST_F(PluginServerQtTest, ALoadFileEventWithDataTellsThatTheLoadCompleted)
{
  QSignalSpy completed(&host.server, &PIServer::PluginServerQt::loadFileCompleted);
  QSignalSpy pending(&host.server, &PIServer::PluginServerQt::loadFilePending);
  // Its value plays no part; the event only needs an address that is not null to count as a
  // completed load.
  int datum = 0;
  host.server.listenToEvents(nullptr, PI_APPEVENT_LOADFILE, nullptr);
  EXPECT_EQ(completed.count(), 0);
  host.server.listenToEvents(nullptr, PI_APPEVENT_LOADFILE, &datum);
  EXPECT_EQ(completed.count(), 1);
  host.server.fireLoadFilePending();
  EXPECT_EQ(pending.count(), 1);
}

TEST_F(PluginServerQtTest, RetryOnTheFaultyPluginAlertClearsTheCrashRecord)
{
  PIServerTest::TestQtServer server;
  using Stage = PIServer::MinimalPluginServer::PluginLoadErrors::Stage;
  // Leaves the record as a crash during loading would: the library is noted beforehand and the
  // note is never taken back.
  server.pluginLoadErrors_()->prepareForCriticalError("/some/dir/crasher.so", Stage(0));
  ASSERT_FALSE(server.pluginLoadErrors_()->isSafe("/some/dir/crasher.so"));
  auto boxes = std::make_shared<PIServerTest::RecordingMessageBoxes>();
  boxes->answer = QMessageBox::Retry;
  server.setMessageBoxes(boxes);
  // Retry both clears the note and returns true, and the box names the library without its folder.
  EXPECT_TRUE(server.alertUserToFaultyPlugin_("/some/dir/crasher.so"));
  ASSERT_EQ(boxes->shown.size(), 1u);
  EXPECT_EQ(boxes->shown[0].first, "Plug-in Fatal Error");
  EXPECT_EQ(boxes->shown[0].second,
            "Loading a plug-in has caused ORVANE 10 to crash. The plug-in has been disabled and will no longer be "
            "loaded. To re-enable, use the Plug-in Manager or click Retry.\n\nAffected Plug-in: crasher.so");
  EXPECT_TRUE(server.pluginLoadErrors_()->isSafe("/some/dir/crasher.so"));
}

TEST_F(PluginServerQtTest, TheFaultyPluginAlertIsReadUnlessItEndedWithoutAButton)
{
  using Stage = PIServer::MinimalPluginServer::PluginLoadErrors::Stage;
  const struct
  {
    QMessageBox::StandardButton answer;
    // The expected return value: true when a button ended the box, false when none did.
    bool read;
  } rows[] = {{QMessageBox::Ok, true}, {QMessageBox::NoButton, false}};
  for (const auto& row : rows)
  {
    SCOPED_TRACE(row.answer);
    // A new server and new boxes for each row, so that one answer cannot influence the next.
    PIServerTest::TestQtServer server;
    server.pluginLoadErrors_()->prepareForCriticalError("/some/dir/crasher.so", Stage(0));
    auto boxes = std::make_shared<PIServerTest::RecordingMessageBoxes>();
    boxes->answer = row.answer;
    server.setMessageBoxes(boxes);
    EXPECT_EQ(row.read, server.alertUserToFaultyPlugin_("/some/dir/crasher.so"));
    EXPECT_FALSE(server.pluginLoadErrors_()->isSafe("/some/dir/crasher.so")) << "only Retry clears the record";
  }
}

TEST_F(PluginServerQtTest, CallsAndEventsAreTimedOnTheViewOnceTimersExist)
{
  osg::ref_ptr<osgViewer::View> view = new osgViewer::View;
  view->getCamera()->setStats(new osg::Stats("camera"));
  // No viewer runs frames here, so the frame stamp is set by hand. A new one stands at frame 0,
  // which is the frame asked for below.
  view->setFrameStamp(new osg::FrameStamp);
  // A negative start value shows, at the end, that a time was really stored.
  double milliseconds = -1;
  PI_DATA_CATCHALL record;
  // Without a view there is nothing to time against, so the first call must leave no "API Svc"
  // entry.
  host.server.initStatsTimers(nullptr);
  host.server.handlePluginFunction(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, &record);
  EXPECT_FALSE(view->getCamera()->getStats()->getAttribute(0, "API Svc", milliseconds));
  host.server.initStatsTimers(view.get());
  host.server.handlePluginFunction(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, &record);
  host.server.listenToEvents(nullptr, PI_APPEVENT_LOADFILE, nullptr);
  EXPECT_TRUE(view->getCamera()->getStats()->getAttribute(0, "API Svc", milliseconds));
  EXPECT_TRUE(view->getCamera()->getStats()->getAttribute(0, "API Evt", milliseconds));
  EXPECT_GE(milliseconds, 0.0);
  // Takes the timers off the view before it goes out of scope, because the host lives on after
  // this body.
  host.server.initStatsTimers(nullptr);
}

TEST_F(PluginServerQtTest, QtMetaCastAnswersTheServerAndItsPluginServerPart)
{
  QObject* object = &host.server;
  EXPECT_EQ(object->qt_metacast("PIServer::PluginServerQt"), static_cast<void*>(&host.server));
  // The plug-in server is one of several bases and may lie at another address than the object's
  // start. The inner cast moves the pointer to that part before the addresses are compared as
  // plain ones.
  EXPECT_EQ(object->qt_metacast("PluginServer"), static_cast<void*>(static_cast<PluginServer*>(&host.server)));
}

}
