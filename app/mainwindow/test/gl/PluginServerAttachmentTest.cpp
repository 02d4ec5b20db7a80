// The main window with a plug-in server attached: the periodic callbacks, opening files from the
// command line, the recent files and drops, and the end of the plug-ins when the window closes.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QMimeData>
#include <QUrl>
#include <osg/GraphicsContext>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/adapter/KelPluginServer.h"
#include "app/adapter/PluginAdapter.h"
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/ExtensionServices.h"
#include "pluginapi/ExtensionSignals.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/AttachedPluginServerImpl.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/mainwindow/test/gl/AnsweringDialogRunner.h"
#include "app/mainwindow/test/gl/RecordingMessageBoxes.h"
#include "app/mainwindow/test/gl/ViewToastText.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/PluginSupport.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/scenario/Scenario.h"
#include "pluginapi/FileDelegates.h"
#include "pluginserver/dispatch/ZaDezuriApi.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/PluginDrawable.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/qthost/UrlExtensionDropAdapter.h"
#include "pluginapi/XPIOpenFlags.h"
#include "app/mainwindow/test/fixtures/ScenarioReaderFixtureState.h"
#include "kelVis/View.h"
#include <osg/Geode>
#include "core/time/Clock.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/MruList.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "utils/qt/MouseEventFilter.h"
#include "utils/system/AbstractConsole.h"

using Orvane::Gui::kelMainWindow;

namespace {

/// What the scenario-reader plug-in was given; the plug-in is opened by the first call and stays open.
ScenarioReaderFixtureState& theReader()
{
  // A function-local static runs dlopen once, on the first call, and the handle is never closed
  // here. The state belongs to the library, so it outlives each single test and has to be reset by
  // whoever needs it empty, as the constructor of FakePluginServer does.
  static void* library = dlopen(SCENARIO_READER_PLUGIN, XPI::pluginOpenFlags());
  // dlsym gives an untyped address, so the function type comes from the fixture header alone.
  // Opening the same library file twice in one process gives the same mapping, so what the plug-in
  // records through the host server can be read here.
  auto accessor = reinterpret_cast<ScenarioReaderFixtureStateFunction>(dlsym(library, "scenarioReaderFixtureState"));
  return *accessor();
}

/// The paths as Qt text.
QStringList paths(const std::vector<std::string>& files)
{
  QStringList result;
  for (const std::string& file : files)
    result.append(QString::fromStdString(file));
  return result;
}

/// A real plug-in server with the scenario-reader plug-in, which registers a file handler for ".asi"
/// files; the calls of the window's timers and of its closing are recorded instead.
class FakePluginServer : public Orvane::Gui::AttachedPluginServerApi
{
public:
  // The body runs after the member initialisers further down, so hostServer already exists when
  // the plug-in is loaded into it.
  FakePluginServer()
  {
    // Clears what an earlier test left in the plug-in's state. It stands before loadPlugin, so
    // that anything the plug-in records while it loads is kept.
    theReader() = ScenarioReaderFixtureState();
    reader = hostServer.loadPlugin(SCENARIO_READER_PLUGIN, false);
  }

  PluginServer* server() override { return &hostServer; }
  PIServer::PluginServerQt* qtServer() override { return &hostServer; }
  Orvane::Plugin::KelPluginServer* applicationServer() override { return &hostServer; }
  PIServer::ServiceManager* serviceManager() override { return &hostServer.serviceManager(); }
  void doCallbacks() override
  {
    // Counted before the throw, so a callback that fails is still seen as called.
    ++callbacks;
    if (throwInCallbacks)
      throw std::runtime_error("plug-in failed");
  }
  void preDrawOnRefresh(int width, int height) override { preDrawSizes.emplace_back(width, height); }
  // The lock is looked up at the moment of the call and its state is put into the event text. A
  // check after the window has closed would come too late, as the lock file is gone by then.
  void writeFoxRegistry() override { events.push_back("registry written, locked " + lockState()); }
  void showPluginManager() override
  {
    // Recorded before the throw: a showing that fails still adds its event, which the count at the
    // end of the plug-ins menu test relies on.
    events.push_back("plug-in manager shown");
    if (throwInShowing)
      throw std::runtime_error("no display");
  }
  // Finding a plug-in and opening a file are not faked. They go to the window's real
  // implementation over hostServer, so suffix matching and the choice between file handler and
  // open delegate are under test too.
  PluginClientData* pluginForSuffix(const QString& suffix) const override { return files.pluginForSuffix(suffix); }
  bool hasOpenDelegateForSuffix(const QString& suffix) const override { return files.hasOpenDelegateForSuffix(suffix); }
  void openFile(PluginClientData* plugin, const QString& path, int count) override
  {
    files.openFile(plugin, path, count);
  }
  QString senderPluginName() const override { return "Live Feed"; }
  void unloadAllPlugins() override { events.push_back("plug-ins unloaded, locked " + lockState()); }

  std::string lockState() const { return QFile::exists(lockFile) ? "yes" : "no"; }
  /// The paths the reader's file handler was given, in order.
  QStringList opened() const { return paths(theReader().opened); }

  // The fields up to lockFile are the knobs and records of the fake: a test sets the two throw
  // flags before the call it wants to fail, and reads the counts and events after it.
  int callbacks = 0;
  std::vector<std::pair<int, int>> preDrawSizes;
  bool throwInCallbacks = false;
  bool throwInShowing = false;
  std::vector<std::string> events;
  // Filled in by the fixture once the window exists, since the path is built from the name of the
  // window's settings file.
  QString lockFile;
  // Declared before files, which takes a reference to it. Members are built in the order of
  // declaration and destroyed in reverse, so the order of the two must stay.
  Orvane::Plugin::KelPluginServer hostServer{nullptr, 0, 100, nullptr, nullptr, nullptr, 0, nullptr};
  // The plug-in that loadPlugin returned. Tests name it as the owner of the open delegates they
  // add and as the subject of the plug-in signals they emit.
  PluginClientData* reader = nullptr;
  /// The window's own way of finding and opening files through the server.
  Orvane::Gui::AttachedPluginServerImpl files{hostServer, nullptr};
};

/// A handler an extension adds to the window's drop handlers: it takes several files of its
/// extension at once, records them and may name them for the recent files.
class ExtensionDropHandler : public PIServer::UrlExtensionDropAdapter
{
public:
  // Keeps a reference to the caller's list, not a copy, so a test sees the files as they arrive.
  // The list has to live as long as files may still be dropped on the handler.
  ExtensionDropHandler(const char* extension, bool recent, QStringList& taken) : recent_(recent), taken_(taken)
  {
    addExtension_(extension);
  }
  // Lets several files of one drop through to accept_, one call each. The scenario reader's
  // handler differs: two scenarios dropped together are refused.
  bool allowMultipleFiles() const override { return true; }

protected:
  // Decides whether an accepted file joins the recent files. Tests build the handler once with
  // true, for "trk", and once with false, for "shp", to see both outcomes.
  bool canAddToMru_() const override { return recent_; }
  // Returns 0 for every file, the value the delegates in this file also return for a file they
  // took.
  int accept_(const QUrl& url, Qt::KeyboardModifiers) override
  {
    taken_.append(url.toLocalFile());
    return 0;
  }

private:
  bool recent_;
  QStringList& taken_;
};

/// Hands the event to the object's own handling: the application delivers drops only while a
/// drag of its own is under way.
void deliver(QObject* receiver, QEvent* event)
{
  // QObject declares event() public and virtual while QWidget makes it protected, so the call goes
  // through the base pointer and still reaches the window's override. It bypasses
  // QCoreApplication::notify, so event filters on the receiver do not see the event.
  receiver->event(event);
}

// Gives each test a window and a fake server that are not yet attached: the moment of attaching is
// part of what many tests examine, so they call setPluginServer themselves. The members are
// destroyed in reverse order, so the server goes before the window, and TearDown detaches it first
// to leave the window no pointer to a destroyed server.
class PluginServerAttachmentTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    // Neither a graphics context nor a view is made here. Tests that need them call
    // createGraphicsContext or startSdk, and some tests depend on their absence.
    window = std::make_unique<kelMainWindow>(nullptr, console);
    window->setMessageBoxes(messageBoxes);
    server.lockFile = window->settings()->fileName() + ".shutdown.lock";
  }

  // The window may already be gone: the test of the recent files resets it to open a second one,
  // hence the check on the pointer.
  void TearDown() override
  {
    // As the program ends: the server is detached and goes before the window.
    if (window)
      window->setPluginServer(nullptr);
    WindowTestFixture::TearDown();
  }

  // Writes a one-line file under any name and returns its full path. The content is the same
  // whatever the suffix, so in these tests the name alone decides who takes the file.
  QString scenario(const std::string& name) const
  {
    return QString::fromStdString(scratch.write(name, "Version 8\n"));
  }

  /// A drop of the files on the window.
  void drop(const QStringList& files)
  {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
      urls.append(QUrl::fromLocalFile(file));
    // The drop event holds only a pointer to the mime data, so data has to be declared before the
    // event and stay alive until deliver returns.
    data.setUrls(urls);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    deliver(window.get(), &event);
  }

  // Shared with the window, which shows its boxes through it, so a test can read or clear the
  // recorded boxes while the window goes on using them.
  std::shared_ptr<RecordingMessageBoxes> messageBoxes = std::make_shared<RecordingMessageBoxes>();
  std::unique_ptr<kelMainWindow> window;
  FakePluginServer server;
};

}

// Takes the three states in turn: attached without a viewer leaves the count at 0, attached with a
// viewer raises it to 1, and detached keeps it at 1. Attaching before the graphics context exists
// is deliberate, as it is the case where the window has to hold the callbacks back.
TEST_F(PluginServerAttachmentTest, CallbacksRunOnceTheViewerExists)
{
  window->setPluginServer(&server);
  window->doPluginCallbacks();
  EXPECT_EQ(server.callbacks, 0) << "no viewer yet";
  window->createGraphicsContext();
  window->doPluginCallbacks();
  EXPECT_EQ(server.callbacks, 1);
  window->setPluginServer(nullptr);
  window->doPluginCallbacks();
  EXPECT_EQ(server.callbacks, 1) << "detached";
}

// The exception must end inside doPluginCallbacks, since one that escaped would fail the test
// before the texts are compared. The report carries both the place of the call and the what() text
// of the exception.
TEST_F(PluginServerAttachmentTest, AnExceptionOfTheCallbacksIsReported)
{
  window->createGraphicsContext();
  window->setPluginServer(&server);
  server.throwInCallbacks = true;
  kelTest::NotifyCapture notices;
  window->doPluginCallbacks();
  const std::string text = notices.text();
  EXPECT_NE(text.find("< STD EXC > "), std::string::npos) << text;
  EXPECT_NE(text.find(" The following std exception was raised during Plug-in API Callback():\n\t plug-in failed"),
    std::string::npos) << text;
}

TEST_F(PluginServerAttachmentTest, ClosingUnloadsThePluginsUnderTheShutdownLock)
{
  window->setPluginServer(&server);
  // Both events report the lock as present during the call, and the file is gone when close()
  // returns. So the lock is taken before the registry is written and released after the unloading.
  window->close();
  EXPECT_EQ(server.events, (std::vector<std::string>{"registry written, locked yes", "plug-ins unloaded, locked yes"}));
  EXPECT_FALSE(QFile::exists(server.lockFile)) << "released after the plug-ins";
}

// The fake server exists here as a member but was never handed to the window, so an event would
// mean that the window reached a server it was not given.
TEST_F(PluginServerAttachmentTest, ClosingWithoutAServerTouchesNoPlugins)
{
  window->close();
  EXPECT_TRUE(server.events.empty());
  EXPECT_FALSE(QFile::exists(server.lockFile));
}

TEST_F(PluginServerAttachmentTest, OpeningAFileHandsItToItsPluginAndPutsItFirst)
{
  window->setPluginServer(&server);
  const QString first = scenario("first.asi");
  const QString capitals = scenario("SECOND.ASI");
  window->openFile(first);
  window->openFile(capitals);
  // Opening the first file again moves it instead of listing it twice: the recent files go from
  // [first] to [capitals, first] to [first, capitals], while the handler is called all three
  // times. The capital suffix shows that matching ignores case.
  window->openFile(first);
  EXPECT_EQ(server.opened(), (QStringList{first, capitals, first}));
  EXPECT_EQ(window->mru()->files(), (QStringList{first, capitals}));
  // Read while the window is still open, so the list must be stored on each opening and not just
  // at closing.
  EXPECT_EQ(window->settings()->value("Private/Main Window/Most Recently Used").toStringList(), (QStringList{first, capitals}))
    << "the recent files are kept in the settings at once";
  EXPECT_TRUE(messageBoxes->boxes.isEmpty());
}

TEST_F(PluginServerAttachmentTest, FilesThatCannotBeOpenedAreRefused)
{
  window->setPluginServer(&server);
  const QString unknown = scenario("notes.txt");
  const QString noSuffix = scenario("README");
  const QString missing = QString::fromStdString(scratch.file("gone.asi"));
  // The last suffix of this name is "d", which no plug-in takes, yet the expected text speaks of a
  // folder. So the check for a folder has to come before the one for an unrecognized type.
  const QString folder = QString::fromStdString(scratch.file("run.asi.d"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // A FIFO named like a scenario, whose writer the test holds, so that an open that waited for one goes on.
  const QString fifo = QString::fromStdString(scratch.file("pipe.asi"));
  const kelTest::HeldFifo heldFifo(fifo.toStdString());
  // What no plug-in takes is refused for what it is, when it is no regular file: a FIFO of such a suffix, or a
  // device without one.
  const QString otherFifo = QString::fromStdString(scratch.file("pipe.kml"));
  const kelTest::HeldFifo heldOtherFifo(otherFifo.toStdString());
  const QString device = "/dev/zero";
  // Puts two files that cannot be opened among the recent ones beforehand. Otherwise the empty
  // list at the end would prove nothing about the removal of refused entries.
  window->mru()->setFiles({missing, fifo});
  kelTest::NotifyCapture notices;
  window->openFile(unknown);
  window->openFile(noSuffix);
  window->openFile(missing);
  window->openFile(folder);
  window->openFile(fifo);
  window->openFile(otherFifo);
  window->openFile(device);
  EXPECT_TRUE(server.opened().isEmpty());
  // Opening a FIFO for reading normally blocks until a writer comes, which would freeze the
  // window. The two checks make sure that neither refusal waited until the deadline of its helper.
  EXPECT_FALSE(heldFifo.deadlinePassed());
  EXPECT_FALSE(heldOtherFifo.deadlinePassed());
  // The order follows the seven openFile calls above. Boxes and console lines are both compared as
  // whole lists, so a new case has to go to the same place in each.
  const QStringList told{"Unrecognized file type for " + unknown, "Unrecognized file type for " + noSuffix,
    "Cannot read file " + missing + ": No such file or directory.", folder + " is a folder; name a file in it to open.",
    fifo + " is not a regular file.", otherFifo + " is not a regular file.", device + " is not a regular file."};
  // Two kinds of refusal: an unknown type or a folder gives a critical box whose text starts with
  // "ERROR:", while a missing file, a FIFO or a device gives a warning without that word. The
  // console lines are the bare texts in both cases.
  EXPECT_EQ(messageBoxes->boxes, (QStringList{"critical Open File: ERROR: " + told[0], "critical Open File: ERROR: " + told[1],
    "warning Open File: " + told[2], "critical Open File: ERROR: " + told[3], "warning Open File: " + told[4],
    "warning Open File: " + told[5], "warning Open File: " + told[6]}));
  // The console's and the log's rows name the severity: "ERROR:" is not written again in the text.
  EXPECT_EQ(notices.text(), told.join('\n').toStdString()) << "the console and the log keep every refusal";
  EXPECT_TRUE(window->mru()->files().isEmpty()) << "the missing and the FIFO recent files are dropped";
}

TEST_F(PluginServerAttachmentTest, AFileOfASuffixThatOnlyAnOpenDelegateTakesGoesToTheDelegate)
{
  // Stands in for a plug-in's open delegate: it has no editor or options and reports success with
  // 0. The list is mutable because the interface makes processFileWithOptions const.
  struct Delegate : ZADezuri::FileImportExportDelegateV2
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      opened.append(QString::fromStdString(path));
      return 0;
    }
    mutable QStringList opened;
  };
  auto* delegate = new Delegate;
  // The pattern in the filter text is what ties the suffix to the delegate: "media.lst" matches
  // "*.lst" and is handed over, "notes.txt" matches neither this filter nor a file handler and is
  // refused.
  server.hostServer.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    server.reader, 2, "Playlists (*.lst)", delegate));
  window->setPluginServer(&server);
  const QString playlist = QString::fromStdString(scratch.write("media.lst", "clip.mp4\n"));
  const QString other = scenario("notes.txt");
  window->openFile(playlist);
  window->openFile(other);
  EXPECT_EQ(delegate->opened, QStringList{playlist});
  EXPECT_TRUE(server.opened().isEmpty()) << "no file handler takes either";
  EXPECT_EQ(messageBoxes->boxes, QStringList{"critical Open File: ERROR: Unrecognized file type for " + other});
  // A file opened through a delegate becomes recent just as one opened through a file handler
  // does, and the refused one stays out.
  EXPECT_EQ(window->mru()->files(), QStringList{playlist});
}

TEST_F(PluginServerAttachmentTest, AFileReadWithErrorsIsToldAsOpenedWithErrorsOnEveryRouteAsFileOpenTellsIt)
{
  // Reads a file whose name holds "cut" as the scenario reader reads a file with a bad line: it is taken, with an
  // error line for what was dropped.
  struct Delegate : ZADezuri::FileImportExportDelegateV2
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      // The search covers the whole path, not just the file name, so the scratch folder's own name
      // must not hold "cut" either. The return value is 0 in both cases: the error line written
      // during the read is what turns the outcome into "opened with errors".
      if (path.find("cut") != std::string::npos)
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Line 11 of " << path << " ends early\n";
      return 0;
    }
  };
  server.hostServer.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    server.reader, 2, "Playlists (*.lst)", new Delegate));
  QString error;
  // Creates the view over which the outcome is told. Without this call the same message comes in a
  // box, and the checks for no boxes below would fail.
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  window->setPluginServer(&server);
  const QString whole = QString::fromStdString(scratch.write("whole.lst", "clip.mp4\n"));
  const struct
  {
    const char* route;
    std::string file;
    std::function<void(const QString&)> open;
  } routes[] = {
    {"the command line and the recent files", "cut-a.lst", [this](const QString& file) { window->openFile(file); }},
    {"a drop", "cut-b.lst", [this](const QString& file) { drop({file}); }},
  };
  for (const auto& route : routes)
  {
    // Each route gets a cut file of its own name, so that its entry in the recent files cannot be
    // mistaken for that of the route before.
    const QString cut = QString::fromStdString(scratch.write(route.file, "clip.mp4\n"));
    // A file without errors goes first on every route, so the text read after the cut file must be
    // new and not left over from an earlier route.
    route.open(whole);
    EXPECT_EQ(viewToastText(*window), "Successfully opened files: " + whole) << route.route;
    route.open(cut);
    // Told over the view, without a box to answer.
    EXPECT_EQ(viewToastText(*window),
      "Opened files with errors: " + cut + "\nThe errors are in the console: View > Console.") << route.route;
    EXPECT_TRUE(messageBoxes->boxes.isEmpty()) << route.route;
    // Only the two newest entries are compared, because the window is shared by the routes. After
    // the second route the list is [cut-b, whole, cut-a]: the older cut file is still there, and
    // reopening the whole one moved it up.
    EXPECT_EQ(window->mru()->files().mid(0, 2), (QStringList{cut, whole})) << route.route << ": both were opened";
  }

  // Files opened together, dropped or named on the command line, are each told under their own outcome, and each
  // one's console lines follow its name.
  const QString first = QString::fromStdString(scratch.write("a-whole.lst", "clip.mp4\n"));
  const QString second = QString::fromStdString(scratch.write("b-cut.lst", "clip.mp4\n"));
  const struct
  {
    const char* route;
    std::function<void()> open;
  } together[] = {
    {"a drop", [&] { drop({first, second}); }},
    {"the command line", [&] {
       // The second argument is the number of files named together. With 2, each file's console
       // lines are headed by "Reading" and its name, with 1, as at the end of this test, the
       // heading is left out.
       window->openCommandLineFile(first, 2);
       window->openCommandLineFile(second, 2);
     }},
  };
  for (const auto& route : together)
  {
    // Created anew for each route, so that the exact comparison sees the lines of this route
    // alone.
    kelTest::NotifyCapture notices;
    route.open();
    EXPECT_EQ(viewToastText(*window),
      "Opened files with errors: " + second + "\nThe errors are in the console: View > Console.") << route.route;
    // The first file has a heading and no lines of its own, the second has its heading followed by
    // its error. The order shows that the headings are written as each file is read and not
    // gathered at the end.
    EXPECT_EQ(notices.text(), ("Reading " + first + ":\nReading " + second + ":\nLine 11 of " + second + " ends early")
      .toStdString()) << route.route;
  }
  // One file alone needs no name before its lines.
  kelTest::NotifyCapture notices;
  window->openCommandLineFile(second, 1);
  EXPECT_EQ(notices.text(), ("Line 11 of " + second + " ends early").toStdString());
}

TEST_F(PluginServerAttachmentTest, AFileReadWithWarningsOnlyIsToldAsOpenedWithWarningsOnEveryRoute)
{
  // Reads a file whose name holds "cut" as the scenario reader reads a file cut short: it is taken, with a warning.
  struct Delegate : ZADezuri::FileImportExportDelegateV2
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      // The same delegate result as a clean read, 0, with a line of warning severity. Compared
      // with the test before, only the severity differs, and it alone changes "errors" to
      // "warnings" in the message.
      if (path.find("cut") != std::string::npos)
        kelNotify::notify(kelNotify::NOTIFY_WARN) << "The file " << path << " ends in the middle of line 11\n";
      return 0;
    }
  };
  server.hostServer.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    server.reader, 2, "Playlists (*.lst)", new Delegate));
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  window->setPluginServer(&server);
  const QString whole = QString::fromStdString(scratch.write("whole.lst", "clip.mp4\n"));
  const struct
  {
    const char* route;
    std::string file;
    std::function<void(const QString&)> open;
  } routes[] = {
    {"the command line and the recent files", "cut-a.lst", [this](const QString& file) { window->openFile(file); }},
    {"a drop", "cut-b.lst", [this](const QString& file) { drop({file}); }},
  };
  for (const auto& route : routes)
  {
    const QString cut = QString::fromStdString(scratch.write(route.file, "clip.mp4\n"));
    route.open(whole);
    EXPECT_EQ(viewToastText(*window), "Successfully opened files: " + whole) << route.route;
    route.open(cut);
    // Told over the view, without a box to answer.
    EXPECT_EQ(viewToastText(*window),
      "Opened files with warnings: " + cut + "\nThe warnings are in the console: View > Console.") << route.route;
    EXPECT_TRUE(messageBoxes->boxes.isEmpty()) << route.route;
    // As in the test of the errors, a third entry from the earlier route may follow, so just the
    // newest two are compared.
    EXPECT_EQ(window->mru()->files().mid(0, 2), (QStringList{cut, whole})) << route.route << ": both were opened";
  }
}

TEST_F(PluginServerAttachmentTest, TheBoxesOfAFileOpenedOrRefusedWithErrorsSendTheUserToTheConsoleOnce)
{
  // Writes what the scenario reader writes of an empty file, which it refuses, and of a file with a bad line.
  struct Delegate : ZADezuri::FileImportExportDelegateV2
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      // Two outcomes from one delegate: a path holding "empty" is refused with -1 after two error
      // lines, any other is taken with 0 although errors were written. The path is searched as a
      // whole, folders included.
      if (path.find("empty") != std::string::npos)
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "The file \"" << path << "\" is empty.\n";
        // The line ends with its own advice to check the console. The expected box repeats the
        // line without that advice and gives it once, at the end of the text.
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to load file due to errors.  Check console for messages.\n";
        return -1;
      }
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Line 9 PlatformData: Time format not recognized.\n";
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "File was loaded but errors were detected.  Check console for messages.\n";
      return 0;
    }
  };
  server.hostServer.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    server.reader, 2, "Playlists (*.lst)", new Delegate));
  // startSdk is deliberately not called in this test, so the window has no view and both outcomes
  // arrive as boxes in the order of the two openings.
  window->setPluginServer(&server);
  const QString empty = QString::fromStdString(scratch.write("empty.lst", "clip.mp4\n"));
  const QString partial = QString::fromStdString(scratch.write("partial.lst", "clip.mp4\n"));
  window->openFile(empty);
  window->openFile(partial);
  // Without a view, what File > Open tells over it comes in a box.
  EXPECT_EQ(messageBoxes->boxes,
    (QStringList{"warning Problem Loading File: " + empty + " did not load.\nThe file \"" + empty +
                   "\" is empty.\nFailed to load file due to errors.\n\nCheck console for messages about the file load.",
      "warning File Loaded With Errors: Opened files with errors: " + partial +
        "\nThe errors are in the console: View > Console."}));
}

TEST_F(PluginServerAttachmentTest, AFileThatDidNotLoadIsToldWithItsReasonsOnEveryRouteAsFileOpenTellsIt)
{
  // Refuses a file as the scenario reader refuses an empty one, with the lines that say why.
  struct Delegate : ZADezuri::FileImportExportDelegateV2
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "The file \"" << path << "\" is empty.\n";
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to load file due to errors.  Check console for messages.\n";
      // A result other than 0 makes this a failed load. The two lines written before it become the
      // reasons in the box, under the sentence that names the file.
      return -1;
    }
  };
  server.hostServer.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    server.reader, 2, "Playlists (*.lst)", new Delegate));
  window->setPluginServer(&server);
  const struct
  {
    const char* route;
    std::string file;
    std::function<void(const QString&)> open;
  } routes[] = {
    {"the command line and the recent files", "empty-a.lst", [this](const QString& file) { window->openFile(file); }},
    {"a drop", "empty-b.lst", [this](const QString& file) { drop({file}); }},
  };
  for (const auto& route : routes)
  {
    const QString empty = QString::fromStdString(scratch.write(route.file, "clip.mp4\n"));
    // The recorder adds up boxes over the whole test, so it is emptied for each route to compare
    // against exactly one.
    messageBoxes->boxes.clear();
    kelTest::NotifyCapture notices;
    route.open(empty);
    EXPECT_EQ(messageBoxes->boxes,
      QStringList{"warning Problem Loading File: " + empty + " did not load.\nThe file \"" + empty +
                  "\" is empty.\nFailed to load file due to errors.\n\nCheck console for messages about the file load."})
      << route.route;
    // Searched for rather than compared, since the captured text also holds the delegate's own two
    // lines.
    EXPECT_NE(notices.text().find((empty + " did not load.").toStdString()), std::string::npos)
      << route.route << "\n" << notices.text();
  }
}

TEST_F(PluginServerAttachmentTest, ALoadTheUserCancelledIsToldAsCancelledWithWhatStays)
{
  // Carries a second interface beside the delegate's, through which a caller can ask whether the
  // last opening was cancelled.
  struct CancelledDelegate : ZADezuri::FileImportExportDelegateV2, ZADezuri::CancellableFileOpen
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    // The result 1 would on its own count as a failed load. Because lastOpenCancelled answers
    // true, the message has to speak of a cancel and of what stays loaded instead of "did not
    // load".
    int processFileWithOptions(const std::string&, const Options&) const override { return 1; }
    bool lastOpenCancelled() const override { return true; }
  };
  server.hostServer.fileOpenDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    server.reader, 2, "Playlists (*.lst)", new CancelledDelegate));
  window->setPluginServer(&server);
  const QString opened = QString::fromStdString(scratch.write("opened.lst", "clip.mp4\n"));
  const QString dropped = QString::fromStdString(scratch.write("dropped.lst", "clip.mp4\n"));
  kelTest::NotifyCapture notices;
  window->openFile(opened);
  // The drop takes another file than the opening, so the two boxes and the two console lines can
  // be told apart by name while their wording must be the same.
  drop({dropped});
  const QString stays = " was cancelled. What was read before the cancel stays loaded.";
  EXPECT_EQ(messageBoxes->boxes, (QStringList{"warning File Loading Cancelled: Loading of " + opened + stays,
                                   "warning File Loading Cancelled: Loading of " + dropped + stays}));
  EXPECT_EQ(notices.text(), ("Loading of " + opened + stays + "\nLoading of " + dropped + stays).toStdString());
}

TEST_F(PluginServerAttachmentTest, AFileThatDidNotLoadIsToldInABoxNamingIt)
{
  window->setPluginServer(&server);
  // Attached twice on purpose: if attaching connected the failure signal anew each time, the one
  // signal below would give two boxes.
  window->setPluginServer(&server);
  const QString message = "Error while attempting to load file: /data/run.asi. Check the console for more information.";
  // The signal is emitted by hand, so no file has to exist or be read. The box must show the text
  // of the signal unchanged.
  emit server.hostServer.fileLoadFailed(message);
  EXPECT_EQ(messageBoxes->boxes, QStringList{"warning Problem Loading File: " + message}) << "one box, however often attached";
}

TEST_F(PluginServerAttachmentTest, WithoutAServerNothingOpensAndAFileNamedToOpenIsToldWhy)
{
  const QString first = scenario("first.asi");
  kelTest::NotifyCapture notices;
  window->openFile(first);
  // The drop adds neither a box nor a console line, so the one box and the one line expected below
  // both come from openFile.
  drop({scenario("second.asi")});
  EXPECT_TRUE(window->mru()->files().isEmpty());
  const QString why = first + " is not opened: plug-ins are disabled (\"noplugins\"), and the plug-ins read the files.";
  EXPECT_EQ(messageBoxes->boxes, QStringList{"warning Open File: " + why}) << "a drop is refused as it enters";
  EXPECT_EQ(notices.text(), why.toStdString());
}

TEST_F(PluginServerAttachmentTest, RecentFilesComeBackWithTheNextWindowAndKeepTen)
{
  window->setPluginServer(&server);
  QStringList files;
  // Prepending makes the list run from scenario11 down to scenario0, and the reverse loop opens
  // scenario0 first and scenario11 last. The list is thus already in the order expected of the
  // recent files, newest first.
  for (int i = 0; i < 12; ++i)
    files.prepend(scenario("scenario" + std::to_string(i) + ".asi"));
  for (auto file = files.rbegin(); file != files.rend(); ++file)
    window->openFile(*file);
  window->close();
  // As the program ends: the server and its plug-in API over the window's scenario go first.
  window->setPluginServer(nullptr);
  // The server is a member of the fixture and outlives the window here, unlike in the other tests.
  // It has to let go of the API before the window, and with it the scenario, is destroyed.
  server.hostServer.setPluginApi(nullptr);
  window.reset();

  kelMainWindow next(nullptr, console);
  // Of the twelve files opened, scenario11 to scenario2 come back, the two oldest having fallen
  // off the end. The second window has no server, so the list can be read without one.
  EXPECT_EQ(next.mru()->files(), files.mid(0, 10));
}

TEST_F(PluginServerAttachmentTest, ADroppedScenarioGoesToTheFileHandlerOfItsReaderAndToTheRecentFiles)
{
  window->setPluginServer(&server);
  // In capitals, so that the drop route is held to the same matching without regard to case as
  // openFile.
  const QString file = scenario("A.ASI");
  drop({file});
  EXPECT_EQ(server.opened(), QStringList{file});
  EXPECT_EQ(window->mru()->files(), QStringList{file});
  EXPECT_TRUE(messageBoxes->boxes.isEmpty());
}

TEST_F(PluginServerAttachmentTest, DroppedFilesOpenTogetherWithTheLastOneFirst)
{
  QStringList taken;
  // Added before the server is attached. The handler must still be in place afterwards, so
  // attaching may add handlers but not replace the ones already there.
  window->dragAndDrop()->append(new ExtensionDropHandler("trk", true, taken));
  window->setPluginServer(&server);
  const QStringList files{scenario("a.trk"), scenario("b.trk"), scenario("c.trk")};
  drop(files);
  EXPECT_EQ(taken, files);
  // The files are taken in the order a, b, c, and each goes to the front of the recent files,
  // which leaves c, b, a.
  EXPECT_EQ(window->mru()->files(), (QStringList{files[2], files[1], files[0]}));
  EXPECT_TRUE(messageBoxes->boxes.isEmpty());
}

TEST_F(PluginServerAttachmentTest, ADropThatOpensNothingIsReported)
{
  window->setPluginServer(&server);
  // A folder with a scenario's suffix, so that its name alone would be accepted and it has to be
  // refused for what it is. A drop words this differently from openFile, as "is not a regular
  // file".
  QDir(QString::fromStdString(scratch.path())).mkdir("folder.asi");
  const QString notes = scenario("notes.txt");
  const QString first = scenario("a.asi");
  const QString second = scenario("b.asi");
  const QString folder = QString::fromStdString(scratch.file("folder.asi"));
  const QString gone = QString::fromStdString(scratch.file("gone.asi"));
  const QString advice = "\n\nCheck console for messages about the file load.";
  // Told as File > Open tells a file that did not load: the files, and the reason where one was given.
  const struct { const char* what; QStringList files; QString told; } cases[] = {
    {"a file no handler takes", {notes}, notes + " did not load." + advice},
    {"two scenarios at once", {first, second}, first + ", " + second + " did not load." + advice},
    {"a folder", {folder}, folder + " did not load.\n" + folder + " is not a regular file." + advice},
    {"a file that is not there", {gone},
      gone + " did not load.\nCannot read file " + gone + ": No such file or directory." + advice},
  };
  for (const auto& row : cases)
  {
    messageBoxes->boxes.clear();
    drop(row.files);
    EXPECT_EQ(messageBoxes->boxes, QStringList{"warning Problem Loading File: " + row.told}) << row.what;
  }
  EXPECT_TRUE(server.opened().isEmpty());
  EXPECT_TRUE(window->mru()->files().isEmpty());
}

TEST_F(PluginServerAttachmentTest, FilesOfADropThatNoHandlerTakesAreLeftOutSilently)
{
  window->setPluginServer(&server);
  const QString scenarioFile = scenario("a.asi");
  // One of the two files is taken, so the drop counts as a success and no box appears. The same
  // text file dropped alone, as in the test before, is reported.
  drop({scenarioFile, scenario("notes.txt")});
  EXPECT_EQ(server.opened(), QStringList{scenarioFile});
  EXPECT_EQ(window->mru()->files(), QStringList{scenarioFile});
  EXPECT_TRUE(messageBoxes->boxes.isEmpty());
}

TEST_F(PluginServerAttachmentTest, AHandlerOfAnExtensionTakesItsDropsWithoutMakingThemRecent)
{
  QStringList taken;
  // With false for recent, the drop succeeds and the list of recent files still stays empty.
  window->dragAndDrop()->append(new ExtensionDropHandler("shp", false, taken));
  window->setPluginServer(&server);
  const QString shapes = scenario("coast.shp");
  drop({shapes});
  EXPECT_EQ(taken, QStringList{shapes});
  EXPECT_TRUE(window->mru()->files().isEmpty());
  EXPECT_TRUE(messageBoxes->boxes.isEmpty());
}

TEST_F(PluginServerAttachmentTest, AttachingTheServerAgainOpensADroppedFileOnce)
{
  window->setPluginServer(&server);
  // A second attachment that added the reader's file handler again would show the file twice in
  // opened().
  window->setPluginServer(&server);
  const QString file = scenario("a.asi");
  drop({file});
  EXPECT_EQ(server.opened(), QStringList{file});
}

TEST_F(PluginServerAttachmentTest, APluginStopsWithTheMainViewsContextCurrentWhichIsReleasedAfter)
{
  window->createGraphicsContext();
  window->setPluginServer(&server);
  osg::GraphicsContext* context = window->graphicsContext();
  ASSERT_NE(context, nullptr);
  // Released first, so that a context found current after the signal was made current in answer to
  // it and not left so by the creation of the window.
  context->releaseContext();
  ASSERT_FALSE(context->isCurrent());
  // Both signals are emitted by hand and no plug-in really stops. The context has to be current
  // between them, so that a plug-in can free its graphics objects while it stops, and not after
  // the second one.
  emit server.hostServer.aboutToStopPlugin(server.reader);
  EXPECT_TRUE(context->isCurrent());
  emit server.hostServer.pluginStopped(server.reader);
  EXPECT_FALSE(context->isCurrent());
}

TEST_F(PluginServerAttachmentTest, DropsOnTheViewReachTheWindow)
{
  window->createGraphicsContext();
  window->setPluginServer(&server);
  const QString file = scenario("a.asi");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The view passes drops on through a filter object that is found by name. Renaming the object
  // breaks the lookup, which the assertion below would show.
  QObject* filter = window->findChild<QObject*>("MainViewDragEventFilter");
  ASSERT_NE(filter, nullptr);
  // The filter is called directly, and true means that it has consumed the event, so the view does
  // not handle it a second time.
  EXPECT_TRUE(filter->eventFilter(window->centralWidget(), &event));
  EXPECT_EQ(server.opened(), QStringList{file});
  EXPECT_EQ(window->mru()->files(), QStringList{file});
}

TEST_F(PluginServerAttachmentTest, OnlyDragsOfLocalFilesThatAHandlerTakesOrTheDropRefusesWithItsReasonAreAccepted)
{
  QStringList taken;
  window->dragAndDrop()->append(new ExtensionDropHandler("shp", false, taken));
  window->setPluginServer(&server);
  // Acceptance is decided for the drag as a whole. A text file beside one scenario passes, as one
  // file is taken; two scenarios do not, as the reader's handler takes one at a time; and a single
  // remote address refuses the drag even next to a local scenario.
  const struct { QList<QUrl> urls; bool accepted; } cases[] = {
    {{QUrl::fromLocalFile(scenario("a.asi"))}, true},
    {{QUrl::fromLocalFile(scenario("notes.txt")), QUrl::fromLocalFile(scenario("b.ASI"))}, true},
    {{QUrl::fromLocalFile(scenario("coast.shp"))}, true},
    {{QUrl::fromLocalFile(scenario("notes.txt"))}, false},
    {{QUrl::fromLocalFile(scenario("c.asi")), QUrl::fromLocalFile(scenario("d.asi"))}, false},
    // Taken only to be refused by the drop with the line that says the file cannot be read.
    {{QUrl::fromLocalFile(QString::fromStdString(scratch.file("gone.asi")))}, true},
    {{QUrl("http://example.com/c.asi")}, false},
    {{QUrl::fromLocalFile(scenario("d.asi")), QUrl("http://example.com/c.asi")}, false},
  };
  for (const auto& row : cases)
  {
    QMimeData data;
    data.setUrls(row.urls);
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts each case as refused, so an accepted result can only come from the window's own
    // decision.
    event.ignore();
    deliver(window.get(), &event);
    EXPECT_EQ(event.isAccepted(), row.accepted) << row.urls.first().toString().toStdString();
  }
  EXPECT_TRUE(taken.isEmpty()) << "a drag opens nothing";
}

TEST_F(PluginServerAttachmentTest, TheExtensionsListComesFromTheLoader)
{
  QObject marker;
  // The list starts with an entry, which tells a list left alone from one that was emptied: the
  // marker stays without a loader and is gone once a loader with no extensions answers.
  QList<QObject*> extensions{&marker};
  window->extensionsList(extensions);
  EXPECT_EQ(extensions, QList<QObject*>{&marker}) << "without a loader the list is left alone";

  Orvane::Utils::OrvaneExtensionFunctions functions;
  UTILS::ExtensionLoader loader(functions);
  window->setExtensionLoader(&loader, &functions);
  window->extensionsList(extensions);
  EXPECT_TRUE(extensions.isEmpty()) << "no extension was loaded";
}

TEST_F(PluginServerAttachmentTest, TheServiceProviderComesWithTheViewerAndSeesTheServer)
{
  // No provider exists until startSdk has run. The pointer fetched after it is used to the end of
  // the test: attaching and detaching change what the provider reports, not the provider itself.
  EXPECT_EQ(window->serviceProvider(), nullptr);
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  Orvane::Gui::ExtensionServices* services = window->serviceProvider();
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->mainWindow(), window.get());
  EXPECT_EQ(services->pluginServer(), nullptr);
  window->setPluginServer(&server);
  EXPECT_EQ(services->pluginServer(), server.server());
  window->setPluginServer(nullptr);
  EXPECT_EQ(services->pluginServer(), nullptr);
  window->setPluginServer(nullptr);
  EXPECT_EQ(services->pluginServer(), nullptr) << "detaching twice is harmless";
}

TEST_F(PluginServerAttachmentTest, AnExtensionCanKeepTheWindowOpen)
{
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  window->setPluginServer(&server);
  window->show();
  // Ignoring the close event is how an extension vetoes the closing. The empty event list below
  // means that the extensions are asked before the registry is written and the plug-ins are
  // unloaded.
  QObject::connect(window->serviceProvider()->extensionSignals(), &Orvane::Extensions::ExtensionSignals::mainWindowClosing,
    [](QCloseEvent* event, QMainWindow*) { event->ignore(); });
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(server.events.empty()) << "the plug-ins stay loaded";
}

TEST_F(PluginServerAttachmentTest, TheServersFileLoadingReachesTheExtensions)
{
  QString error;
  ASSERT_EQ(window->startSdk("0", &error), 0);
  window->setPluginServer(&server);
  // The repeated attachment must not connect the two signals again, or each would be seen twice
  // below.
  window->setPluginServer(&server);
  QStringList seen;
  Orvane::Extensions::ExtensionSignals* signals_ = window->serviceProvider()->extensionSignals();
  QObject::connect(signals_, &Orvane::Extensions::ExtensionSignals::loadFilePending, [&seen] { seen.append("pending"); });
  QObject::connect(signals_, &Orvane::Extensions::ExtensionSignals::loadFileCompleted, [&seen] { seen.append("completed"); });
  emit server.hostServer.loadFilePending();
  emit server.hostServer.loadFileCompleted();
  EXPECT_EQ(seen, (QStringList{"pending", "completed"})) << "each once, however often the server was attached";
}

// Starts with an attached server and a visible window, which the checks on isVisible() need to
// mean anything. The question about live mode goes to a runner that answers by itself, so no test
// waits for a user.
class ExitConfirmationTest : public PluginServerAttachmentTest
{
protected:
  void SetUp() override
  {
    PluginServerAttachmentTest::SetUp();
    window->setDialogRunner(dialogs);
    window->setPluginServer(&server);
    window->show();
  }

  // The freewheel mode of the scenario's clock is what the window takes for live mode when it
  // decides whether to ask.
  void goLive() { window->scenario()->clock()->setMode(kelCore::Clock::MODE_FREEWHEEL, kelCore::TimeStamp(1970, 0.0)); }

  std::shared_ptr<AnsweringDialogRunner> dialogs = std::make_shared<AnsweringDialogRunner>();
};

TEST_F(ExitConfirmationTest, ClosingOutsideLiveModeNeverAsksAndStopsTheClock)
{
  kelCore::Clock* clock = window->scenario()->clock();
  clock->setStartTime(kelCore::TimeStamp(1970, 0.0));
  clock->setEndTime(kelCore::TimeStamp(1970, 100.0));
  // The clock is playing but not in live mode, so the question must depend on the mode and not on
  // whether time runs. The close then has to stop the clock.
  clock->playForward();
  window->close();
  EXPECT_TRUE(dialogs->asked.isEmpty());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(clock->isPlaying());
}

TEST_F(ExitConfirmationTest, ClosingInLiveModeAsksAndARefusalKeepsTheWindowRunning)
{
  goLive();
  dialogs->accept = false;
  window->close();
  // The runner records the question as title, text, check box and default button in one string, so
  // a change to any of them shows here. The default is No, the answer that keeps the window.
  EXPECT_EQ(dialogs->asked, QStringList{"Exit ORVANE | Exiting in Live Mode may result in loss of data. Exit ORVANE? | "
                                        "Do not ask again | default &No"});
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(server.events.empty()) << "the plug-ins stay";
  EXPECT_TRUE(window->scenario()->clock()->isPlaying()) << "the clock runs on";
}

TEST_F(ExitConfirmationTest, ACloseWithoutAskingClosesInLiveModeAndTheNextCloseAsksAgain)
{
  goLive();
  dialogs->accept = false;
  // The runner would refuse if it were asked, so a true result together with an empty list proves
  // that the question was skipped and not answered.
  EXPECT_TRUE(window->closeWithoutAsking());
  EXPECT_TRUE(dialogs->asked.isEmpty());
  EXPECT_FALSE(window->isVisible());

  window->show();
  goLive();
  // Skipping the question must hold for one close only. A mark left over from the first close
  // would let this one through, whereas it has to ask, get the refusal and return false.
  EXPECT_FALSE(window->close());
  EXPECT_EQ(1, dialogs->asked.size()) << "a user's close asks";
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ExitConfirmationTest, DoNotAskAgainIsKeptForTheNextClose)
{
  goLive();
  dialogs->tickDoNotAskAgain = true;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(1, dialogs->asked.size());
  // The setting holds whether to ask, so ticking the box stores false. The second close below
  // reads it and leaves the count of questions at 1.
  EXPECT_FALSE(window->settings()->value("Main Window/Exit Confirmation").toBool());

  window->show();
  goLive();
  window->close();
  EXPECT_EQ(1, dialogs->asked.size()) << "not asked again";
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ExitConfirmationTest, ARequestToEndWhileTheLiveModeQuestionIsOpenAnswersItAndTheWindowCloses)
{
  goLive();
  // The user would answer No and not to be asked again; a request to end the program comes first.
  dialogs->accept = false;
  dialogs->tickDoNotAskAgain = true;
  std::vector<bool> requestsClosed;
  // Runs while the question is open, so closeWithoutAsking is entered from inside close(). The
  // inner call must report success, and the outer one must go on to close although the runner then
  // answers No.
  dialogs->whileAsked = [this, &requestsClosed] { requestsClosed.push_back(window->closeWithoutAsking()); };
  EXPECT_TRUE(window->close());
  EXPECT_EQ(std::vector<bool>{true}, requestsClosed);
  EXPECT_EQ(1, dialogs->asked.size());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(server.events.empty()) << "the plug-ins were unloaded";
  // The runner had the box ticked, but its answer came after the request and must not be stored.
  // That the setting is still true is what makes the next close ask again.
  EXPECT_TRUE(window->settings()->value("Main Window/Exit Confirmation").toBool()) << "the user answered nothing";

  window->show();
  goLive();
  // Without the hook the refusal set at the top counts again: the second question is asked and its
  // No keeps the window open.
  dialogs->whileAsked = nullptr;
  EXPECT_FALSE(window->close());
  EXPECT_EQ(2, dialogs->asked.size()) << "the next close asks again";
  EXPECT_TRUE(window->isVisible()) << "and the user's No keeps the window";
}

TEST_F(ExitConfirmationTest, ARequestToEndWhileAnExtensionsDialogIsOpenClosesTheDialogAndTheWindow)
{
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  std::vector<bool> requestsClosed;
  bool dialogLeftOpen = false;
  // The extension asks in a modal dialog and keeps the window open unless the dialog is accepted. The
  // request comes through the dialog's event loop; a dialog it left open is rejected after it, as a user would.
  QObject::connect(window->serviceProvider()->extensionSignals(), &Orvane::Extensions::ExtensionSignals::mainWindowClosing,
    [&](QCloseEvent* event, QMainWindow* parent) {
      QDialog dialog(parent);
      // Both timers are queued before exec() starts the dialog's event loop and fire there in this
      // order, the request first and the look at the dialog second. With the dialog as their
      // context they cannot fire after it is destroyed.
      QTimer::singleShot(0, &dialog, [&] { requestsClosed.push_back(window->closeWithoutAsking()); });
      QTimer::singleShot(0, &dialog, [&] {
        dialogLeftOpen = dialog.isVisible();
        dialog.reject();
      });
      // The handler vetoes the close unless the dialog ends as accepted, yet close() has to return
      // true below. So the request must not leave the handler with the outcome of an ordinary
      // rejection.
      if (dialog.exec() != QDialog::Accepted)
        event->ignore();
    });
  EXPECT_TRUE(window->close());
  EXPECT_EQ(std::vector<bool>{true}, requestsClosed);
  EXPECT_FALSE(dialogLeftOpen);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(server.events.empty()) << "the plug-ins were unloaded";
}

TEST_F(ExitConfirmationTest, ARequestToEndThatAnExtensionRefusesWithoutAQuestionIsReportedRefused)
{
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  QObject::connect(window->serviceProvider()->extensionSignals(), &Orvane::Extensions::ExtensionSignals::mainWindowClosing,
    [](QCloseEvent* event, QMainWindow*) { event->ignore(); });
  // Not asking the user does not overrule an extension. With no dialog open that could be closed,
  // the veto stands and the caller learns of it from the false result.
  EXPECT_FALSE(window->closeWithoutAsking());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(server.events.empty()) << "the plug-ins stay";
}

TEST_F(PluginServerAttachmentTest, ThePluginsDrawingAndTheDropsGoThroughTheAttachedServer)
{
  QString error;
  ASSERT_EQ(window->startSdk("0", &error), 0);
  osg::Camera* hud = window->hudView()->getOrCreateHUD();
  PIServer::PluginDrawable* drawable = nullptr;
  // Looks through the children of the overlay camera for a geode whose first drawable is the
  // plug-ins' one, and stops at the first match. The drawable exists before a server is attached
  // and has none until then.
  for (unsigned i = 0; i < hud->getNumChildren() && !drawable; ++i)
    if (osg::Geode* geode = hud->getChild(i)->asGeode())
      drawable = dynamic_cast<PIServer::PluginDrawable*>(geode->getDrawable(0));
  ASSERT_NE(nullptr, drawable);
  EXPECT_EQ(nullptr, drawable->pluginServer());
  window->setPluginServer(&server);
  EXPECT_EQ(&server.hostServer, drawable->pluginServer());
  EXPECT_NE(nullptr, window->dragAndDrop());
  window->setPluginServer(nullptr);
  EXPECT_EQ(nullptr, window->dragAndDrop()) << "gone with the server";
  // Detaching a second time has to be harmless, because TearDown detaches again after every test
  // that has done so itself.
  window->setPluginServer(nullptr);
  EXPECT_EQ(nullptr, window->dragAndDrop());
}

TEST_F(PluginServerAttachmentTest, TheServerHearsWhenTheMouseEntersAndLeavesTheView)
{
  QString error;
  ASSERT_EQ(window->startSdk("0", &error), 0);
  QWidget* view = window->findChild<QWidget*>("MainViewer");
  ASSERT_NE(nullptr, view);
  // The filter is made on attaching, not with the view, so it is looked up again after
  // setPluginServer.
  EXPECT_EQ(nullptr, view->findChild<UTILS::MouseEventFilter*>());
  window->setPluginServer(&server);
  auto* filter = view->findChild<UTILS::MouseEventFilter*>();
  ASSERT_NE(nullptr, filter);
  QStringList heard;
  QObject::connect(filter, &UTILS::MouseEventFilter::mouseEnteredWidget, [&heard] { heard.append("entered"); });
  QObject::connect(filter, &UTILS::MouseEventFilter::mouseExitedWidget, [&heard] { heard.append("left"); });
  QEvent enter(QEvent::Enter);
  QEvent leave(QEvent::Leave);
  // Uses sendEvent and not deliver(), because event filters run in the application's dispatch and
  // a direct call of event() would pass them by.
  QCoreApplication::sendEvent(view, &enter);
  QCoreApplication::sendEvent(view, &leave);
  EXPECT_EQ(heard, (QStringList{"entered", "left"}));
}

TEST_F(PluginServerAttachmentTest, ThePluginsMenuOpensThePluginManagerWhileAServerIsAttached)
{
  // The host's entry stands above the separator below which the plug-ins' entries go.
  const auto* menu = window->findChild<QMenu*>("menuPlug_in_Tools");
  ASSERT_NE(nullptr, menu);
  ASSERT_EQ(2, menu->actions().size());
  QAction* entry = menu->actions().front();
  EXPECT_EQ("Plug-in Manager...", entry->text());
  EXPECT_TRUE(menu->actions().back()->isSeparator());

  EXPECT_FALSE(entry->isEnabled()) << "no server yet";
  // Triggered while disabled as well: the event list below must hold a single showing, so this
  // call may not have reached the server.
  entry->trigger();
  window->setPluginServer(&server);
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_EQ(server.events, std::vector<std::string>{"plug-in manager shown"});
  // What the toolkit throws is reported and stays in the menu's handler.
  server.throwInShowing = true;
  kelTest::NotifyCapture notices;
  entry->trigger();
  EXPECT_NE(notices.text().find("The following std exception was raised while showing the Plug-in Manager:\n\t no display"),
    std::string::npos) << notices.text();
  window->setPluginServer(nullptr);
  EXPECT_FALSE(entry->isEnabled());
  entry->trigger();
  // The two events are the successful showing and the one that threw. The trigger after detaching
  // adds none.
  EXPECT_EQ(server.events.size(), 2u);
}

TEST_F(PluginServerAttachmentTest, AttachingHandsTheServerTheWindowAndInstallsThePluginApi)
{
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  QStringList messages;
  // Connected before attaching, since the messages are sent during setPluginServer itself, in the
  // order in which the steps are done.
  QObject::connect(window.get(), &kelMainWindow::onLoadMessage, [&messages](const QString& text) { messages.append(text); });
  window->setPluginServer(&server);

  EXPECT_EQ(messages, QStringList({"Loading Plug-in Manager", "Configuring Plug-in Console", "Configuring Plug-in API"}));
  Orvane::Plugin::KelPluginServer& attached = server.hostServer;
  EXPECT_EQ(attached.qtPluginMenu(), window->findChild<QMenu*>("menuPlug_in_Tools"));
  EXPECT_EQ(static_cast<QWidget*>(attached.qtToolBar()), window->toolbar());
  EXPECT_EQ(attached.qtMainWindow(), window.get());
  EXPECT_EQ(attached.qtGlCanvas(), window->findChild<QWidget*>("MainViewer"));
  // The cast turns the window's object into the base type the server holds, so that two pointers
  // of the same type are compared.
  EXPECT_EQ(attached.support(), static_cast<Orvane::Plugin::Support*>(window->pluginSupport()));
  EXPECT_EQ(attached.scenario(), window->scenario());
  // The server hands out its API by the base interface. The test needs the concrete adapter, as
  // the status text is printed through it.
  auto api = std::dynamic_pointer_cast<Orvane::Plugin::PluginAdapter>(attached.pluginApi());
  ASSERT_NE(nullptr, api);
  EXPECT_EQ(window->serviceProvider()->pluginApi(), attached.pluginApi()) << "the extensions call the same API";

  // A plug-in's status text shows in the status bar of the bottom tool bar, the window's only one.
  api->zaDezuri()->printStatusText("plug-in status");
  const QList<QStatusBar*> bars = window->findChildren<QStatusBar*>();
  ASSERT_EQ(1, bars.size());
  EXPECT_EQ("OrvaneStatusBar", bars.front()->parentWidget()->objectName().toStdString());
  EXPECT_EQ("plug-in status", bars.front()->currentMessage().toStdString());

  // The server's console writes into the window's console model.
  ASSERT_NE(nullptr, attached.getConsole());
  QStringList written;
  // The signal is overloaded, so the version with time, severity, channel and text has to be
  // picked by its parameter types.
  QObject::connect(&console,
    QOverload<double, kelNotify::NotifySeverity, const QString&, const QString&>::of(&kelQt::ConsoleDataModel::textAdded),
    [&written](double, kelNotify::NotifySeverity severity, const QString& channel, const QString& text) {
      written.append(QString::fromStdString(kelNotify::severityToString(severity)) + " " + channel + ": " + text);
    });
  attached.getConsole()->addText(kelNotify::NOTIFY_WARN, "a plug-in speaks\n", "Plug-in");
  ASSERT_EQ(written.size(), 1);
  // Checks that channel and text are contained rather than equal, so the test does not fix the
  // exact form in which the console passes them on.
  EXPECT_TRUE(written.front().contains("Plug-in")) << written.front().toStdString();
  EXPECT_TRUE(written.front().contains("a plug-in speaks")) << written.front().toStdString();
}

TEST_F(PluginServerAttachmentTest, DetachingTakesTheServerAndItsApiFromTheExtensions)
{
  QString error;
  ASSERT_EQ(window->startSdk(QString(), &error), 0);
  window->setPluginServer(&server);
  window->setPluginServer(nullptr);
  // The provider itself stays after detaching and must answer null for both. An extension that
  // keeps the provider therefore has to ask for the server and its API again instead of storing
  // them.
  EXPECT_EQ(window->serviceProvider()->pluginServer(), nullptr);
  EXPECT_EQ(window->serviceProvider()->pluginApi(), nullptr);
  EXPECT_EQ(window->dragAndDrop(), nullptr);
}
