// The bookmark-events extension as the host loads it: its names and flags,
// its actions in the Tools menu, the bookmark index service it installs with
// the results a plug-in gets, the scenario's bookmark file entry, the
// command-line flags, and what it gives back at close.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGLWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QMenu>
#include <QMenuBar>
#include <QPluginLoader>
#include <QPointer>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "extensions/bookmarks/extension/BookmarkEventsExtension.h"
#include "extensions/bookmarks/window/BookmarkWindow.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/MouseDispatcher.h"
#include "pluginapi/BookmarkTocManager.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "pluginapi/WhatWasClicked.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "pluginapi/Extension.h"
#include "pluginapi/ExtensionSignals.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/ExtensionHost.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"
#include "utils/qt/DialogRunnerApi.h"

namespace
{

/// The host window with settings, a memory store, a clock and an action registry.
class BookmarkHostWindow : public extensionTest::HostWindow
{
public:
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  kelCore::Clock* clock() const override { return &clock_; }
  kelQt::ActionRegistry* actionRegistry() const override { return &registry_; }
  kelUtil::MouseDispatcher* mouseDispatcher() const override { return &dispatcher_; }
  // Mutable because the const accessors above hand out non-const pointers to these members; the
  // tests also reach them directly to prepare the host and to check what the extension did to it.
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
  mutable kelCore::ClockImpl clock_;
  mutable kelQt::ActionRegistry registry_{nullptr};
  mutable kelUtil::MouseDispatcher dispatcher_;
};

/// The flags given on the command line.
class Flags : public UTILS::CommandLineArguments
{
public:
  explicit Flags(QStringList flags) : flags_(std::move(flags)) {}
  // A flag is set when its name was given, so a Flags made from "execute" answers true for execute
  // and false for bookmarkquit.
  bool isFlagSet(const QString& name) const override { return flags_.contains(name); }
  QString getParameter(const QString&) const override { return {}; }
  QStringList getVector(const QString&) const override { return {}; }
  QStringList commandLine() const override { return {}; }
  QStringList commandLineOptions() const override { return {}; }
  bool isArgumentRegistered(const QString& name) const override { return flags_.contains(name); }

private:
  QStringList flags_;
};

/// Records the registered flags as "group:name:help".
class RecordingRegistration : public UTILS::CommandLineRegistration
{
public:
  int registerFlag(const QString& name, const QString& help, const QString& group) override
  {
    flags.append(group + ":" + name + ":" + help);
    return 0;
  }
  int registerParameter(const QString&, const QString&, const QString&) override { return 1; }
  int registerVector(const QString&, const QString&, const QString&) override { return 1; }
  QStringList commandLineOptions() const override { return {}; }
  QStringList flags;
};

// Loads the extension from its library for each test but leaves starting it to start(), so that a
// test can first fill the settings, the store or the action registry that StartUp finds.
class BookmarkEventsExtensionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    object_ = loader_.instance();
    // A fatal failure here skips the test body, while TearDown still runs; started_ is then false,
    // so Close is not called through a null extension_.
    ASSERT_TRUE(object_) << loader_.errorString().toStdString();
    extension_ = qobject_cast<Orvane::Extensions::Extension*>(object_);
    ASSERT_TRUE(extension_);
    // The switch defaults to on, so it is turned off here to keep a loaded bookmark file from
    // opening the window in tests that expect none.
    window_.settings_.setValue("Bookmarks/Auto Display Dialog", false);
  }

  void TearDown() override
  {
    // Close comes before unload because the extension's code lives in the library. A test that
    // closes the extension itself sets started_ to false, so that Close does not run twice.
    if (started_)
      extension_->Close();
    loader_.unload();
  }

  void start(const QStringList& flags = {})
  {
    services_.setCommandLineArguments(std::make_shared<Flags>(flags));
    extension_->StartUp(&services_);
    started_ = true;
  }

  // Asks the services on each call, because Close puts another service in place of the
  // extension's.
  Orvane::Extensions::BookmarkTocManager& index() const { return *services_.bookmarkTocManager(); }

  QAction* action(const QString& name) const
  {
    kelQt::Action* registered = window_.registry_.findAction(name);
    return registered ? registered->action() : nullptr;
  }

  /// The bookmark window; found by class name, since the extension compiles in its own copy of it.
  QWidget* bookmarkWindow() const
  {
    // inherits() compares class names as text; a search by type would use the meta-object of the
    // test program's copy, which need not be the library's.
    for (QWidget* widget : window_.findChildren<QWidget*>())
      if (widget->inherits("Ternelo2::BookmarkEvents::BookmarkWindow"))
        return widget;
    return nullptr;
  }

  /// The scenario's files.
  std::vector<std::string> scenarioFiles() const
  {
    kelData::DataStore::Transaction txn;
    const kelData::ScenarioProperties* properties = window_.store_.scenarioProperties(&txn);
    // Copies the names while the transaction is open, so the caller can keep them after it ends.
    return std::vector<std::string>(properties->mediafile().begin(), properties->mediafile().end());
  }

  std::string writeToc(const std::string& name, const std::string& text) const
  {
    const std::string path = scratch_.path() + "/" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path) << text;
    return path;
  }

  QPluginLoader loader_{QStringLiteral(BOOKMARKEXT_LIBRARY)};
  QObject* object_ = nullptr;
  Orvane::Extensions::Extension* extension_ = nullptr;
  // Declared before services_, which is constructed with its address, so the window is there first
  // and goes last.
  BookmarkHostWindow window_;
  mutable Orvane::Gui::ExtensionServices services_{&window_, false};
  kelTest::ScratchDirectory scratch_;
  bool started_ = false;
};

TEST_F(BookmarkEventsExtensionTest, NamesItselfItsFiveDependenciesAndItsFlags)
{
  EXPECT_EQ("orvaneid.ORVANE10.Extension.BookmarkEvents", loader_.metaData().value("IID").toString().toStdString());
  EXPECT_EQ("BookmarkEventsExtension", loader_.metaData().value("className").toString().toStdString());
  // start() is not called in this test, so the names, the dependencies and the flags have to be
  // available before StartUp.
  EXPECT_EQ("Bookmark Events", extension_->Name().toStdString());
  EXPECT_TRUE(extension_->ProvidedDependencies().isEmpty());
  // The order of the list counts in the comparison. The outer parentheses keep the commas inside
  // the braces from splitting the macro's arguments.
  EXPECT_EQ((QStringList{"orvaneid.ORVANE10.EyePositionManager", "orvaneid.ORVANE10.GogManager",
              "orvaneid.ORVANE10.PrefRulesManager", "orvaneid.ORVANE10.FileSearch",
              "orvaneid.ORVANE10.ExtensionLoader.LoadingComplete"}),
    extension_->RequiredDependencies());
  RecordingRegistration registration;
  extension_->ConfigureCommandLine(registration);
  EXPECT_EQ((QStringList{
              "Options:execute:Automatically start bookmark event execution when bookmarks are loaded.",
              "Options:bookmarkquit:Quit ORVANE automatically after a bookmark event playback has completed."}),
    registration.flags);
}

TEST_F(BookmarkEventsExtensionTest, StartUpPutsItsActionsInTheToolsMenuAndInstallsTheIndexService)
{
  start();
  QAction* show = action("Bookmarks");
  ASSERT_NE(nullptr, show);
  EXPECT_EQ("Bookmarks...", show->text().toStdString());
  EXPECT_EQ(QKeySequence(Qt::ALT + Qt::Key_B), show->shortcut());
  EXPECT_FALSE(show->icon().isNull());
  QMenu* tools = nullptr;
  for (QAction* entry : window_.menuBar()->actions())
    if (entry->menu() && entry->text() == "Tools")
      tools = entry->menu();
  ASSERT_NE(nullptr, tools);
  EXPECT_TRUE(tools->actions().contains(show));
  ASSERT_NE(nullptr, action("Add Bookmark"));
  QAction* execute = action("Execute Bookmark");
  ASSERT_NE(nullptr, execute);
  EXPECT_TRUE(execute->isCheckable());
  EXPECT_FALSE(execute->isChecked());
  // A null cast means that the service is no longer the host's null one, so StartUp has installed
  // its own.
  EXPECT_EQ(nullptr, dynamic_cast<Orvane::Extensions::NullBookmarkTocManager*>(&index()));

  // The window is created on the first trigger and not by StartUp; the second trigger finds the
  // same one again.
  EXPECT_EQ(nullptr, bookmarkWindow());
  show->trigger();
  QWidget* opened = bookmarkWindow();
  ASSERT_NE(nullptr, opened);
  EXPECT_TRUE(opened->isVisible());
  show->trigger();
  EXPECT_EQ(opened, bookmarkWindow());
}

TEST_F(BookmarkEventsExtensionTest, CloseTakesItsActionsOutOfTheHostsCommandsAndMenus)
{
  const QStringList names{"Bookmarks", "Add Bookmark", "Execute Bookmark"};
  // Taken before start() so that commands of the host's own do not disturb the count: the
  // extension adds three to it and Close has to bring it back.
  const int hostCommands = window_.registry_.actions().size();
  start();
  EXPECT_EQ(hostCommands + names.size(), window_.registry_.actions().size());
  QMenu* tools = nullptr;
  for (QAction* entry : window_.menuBar()->actions())
    if (entry->menu() && entry->text() == "Tools")
      tools = entry->menu();
  ASSERT_NE(nullptr, tools);
  // Counted with the extension started, so the menu has to be exactly one entry shorter after
  // Close: of the three actions only Bookmarks is expected to leave it.
  const int toolsEntries = tools->actions().size();
  ASSERT_GE(toolsEntries, 1);

  extension_->Close();
  started_ = false;
  for (const QString& name : names)
    EXPECT_EQ(nullptr, window_.registry_.findAction(name)) << name.toStdString();
  EXPECT_EQ(hostCommands, window_.registry_.actions().size());
  EXPECT_EQ(toolsEntries - 1, tools->actions().size()) << "the Bookmarks entry left the Tools menu";
  for (QAction* entry : tools->actions())
    EXPECT_NE("Bookmarks...", entry->text().toStdString());
}

TEST_F(BookmarkEventsExtensionTest, TheIndexServiceAddsGetsListsAndRemovesByHandle)
{
  {
    kelData::DataStore::Transaction txn;
    // The service counts seconds from the start of this year, so the time 86400.5 used below is
    // half a second into 2 January 2020.
    window_.store_.mutable_scenarioProperties(&txn)->set_referenceyear(2020);
    txn.commit();
  }
  start();
  void* first = nullptr;
  void* second = nullptr;
  EXPECT_EQ(0, index().addBookmarkEvent(86400.5, "Note", "first", &first));
  // The same time, category and text make a duplicate, answered with -1 and not 1; the null last
  // argument shows that a caller may do without the handle.
  EXPECT_EQ(-1, index().addBookmarkEvent(86400.5, "Note", "first", nullptr));
  EXPECT_EQ(0, index().addBookmarkEvent(0.0, "Note", "second", &second));
  ASSERT_NE(nullptr, first);

  double time = -1.0;
  std::string category, text;
  EXPECT_EQ(0, index().getBookmarkEvent(first, &time, category, text));
  EXPECT_EQ(86400.5, time);
  EXPECT_EQ("Note", category);
  EXPECT_EQ("first", text);
  EXPECT_EQ(0, index().getBookmarkEventData(second, &time, category, text));
  EXPECT_EQ(0.0, time);

  // Old entries stay in front; the list's order is the order of time.
  int outside = 0;
  // The local variable serves twice: as an entry already in the vector, which the call must append
  // after, and later as a handle that matches no event. In the result second, at 0.0, precedes
  // first, at 86400.5, although it was added later.
  std::vector<void*> all = {&outside};
  EXPECT_EQ(0, index().getAllBookmarkEvents(&all));
  EXPECT_EQ((std::vector<void*>{&outside, second, first}), all);
  EXPECT_EQ(1, index().getAllBookmarkEvents(nullptr));

  // A handle that names no event of the list is never read through.
  time = -1.0;
  category = "untouched";
  EXPECT_EQ(1, index().getBookmarkEvent(&outside, &time, category, text));
  EXPECT_EQ(1, index().getBookmarkEventData(&outside, &time, category, text));
  EXPECT_EQ(-1.0, time);
  EXPECT_EQ("untouched", category);
  EXPECT_EQ(1, index().removeBookmarkEvent(&outside));

  EXPECT_EQ(0, index().removeBookmarkEvent(first));
  // The handle now names an event that has left the list; the lookup compares addresses only and
  // answers 1 without reading through it.
  EXPECT_EQ(1, index().removeBookmarkEvent(first));
  EXPECT_EQ(1, index().getBookmarkEvent(first, &time, category, text));
  all.clear();
  index().getAllBookmarkEvents(&all);
  EXPECT_EQ(std::vector<void*>{second}, all);
}

// A comment's text comes back from the index service as it was added, also where its back slashes stand before
// the escapes' own characters.
TEST_F(BookmarkEventsExtensionTest, TheIndexServiceGivesTextsBackAsTheyWereAdded)
{
  start();
  // Three shapes of text: a path with a back slash right before 0xA1, a text with quotes, a line
  // break and a back slash at its end, and one that opens with a back slash and a quote.
  for (const std::string added : {"C:\\0xA1\\data", "say \"hi\"\nto \\\\0xA\\", "\\\"end\\"})
  {
    void* event = nullptr;
    ASSERT_EQ(0, index().addBookmarkEvent(10.0, "Note", added, &event)) << added;
    double time = -1.0;
    std::string category, text;
    EXPECT_EQ(0, index().getBookmarkEvent(event, &time, category, text));
    EXPECT_EQ(added, text);
    EXPECT_EQ(0, index().removeBookmarkEvent(event));
  }
}

TEST_F(BookmarkEventsExtensionTest, StartUpRegistersAPrototypeOfEveryHostEventType)
{
  start();
  // The registered types are read from the window's type box, so the window has to be opened
  // first.
  action("Bookmarks")->trigger();
  QWidget* window = bookmarkWindow();
  ASSERT_NE(nullptr, window);
  auto* types = window->findChild<QComboBox*>("eventType");
  ASSERT_NE(nullptr, types);
  QStringList names;
  for (int i = 0; i < types->count(); ++i)
    names.append(types->itemText(i));
  EXPECT_EQ((QStringList{"Comment", "Execute Action", "Highlight Platform", "Preference Rule", "Screen Image", "Screen Text",
    "Settings File", "Time"}), names);

  // A plug-in's bookmark of a registered category is of that type; any other is a comment.
  struct Case
  {
    std::string category;
    std::string text;
    std::string readCategory;
    std::string readText;
  };
  // The first text gives only its words and comes back with the remaining fields filled in, which
  // shows that a screen text parsed it. The second category has no prototype, so the event is a
  // comment that keeps the category and text it was given.
  const std::vector<Case> cases = {
    {"__ORVANE::SCREEN_TEXT_CHANGE", "\"Hello\"", "__ORVANE::SCREEN_TEXT_CHANGE",
     "\"Hello\" \"arial.ttf\" 20 0xff00ffff 50 10 5 0 C T"},
    {"__ORVANE::NO_SUCH_TYPE", "words", "__ORVANE::NO_SUCH_TYPE", "words"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.category);
    void* handle = nullptr;
    ASSERT_EQ(0, index().addBookmarkEvent(1.0, c.category, c.text, &handle));
    double time = 0.0;
    std::string category, text;
    ASSERT_EQ(0, index().getBookmarkEvent(handle, &time, category, text));
    EXPECT_EQ(c.readCategory, category);
    EXPECT_EQ(c.readText, text);
  }
}

TEST_F(BookmarkEventsExtensionTest, TheCommentEditorConvertsItsTextToAScreenText)
{
  start();
  action("Bookmarks")->trigger();
  QWidget* window = bookmarkWindow();
  ASSERT_NE(nullptr, window);
  auto* button = window->findChild<QPushButton*>("screenTextButton");
  ASSERT_NE(nullptr, button);
  EXPECT_FALSE(button->isHidden());
  QLineEdit* text = nullptr;
  // Several editors can have a line edit of this name, so the comment's one is picked by the
  // parent it shares with the button.
  for (QLineEdit* edit : window->findChildren<QLineEdit*>("textLineEdit"))
    if (edit->parentWidget() == button->parentWidget())
      text = edit;
  ASSERT_NE(nullptr, text);
  // The quotes check that the conversion keeps them: the bookmark's display text has to show them
  // unchanged, followed by the duration.
  text->setText("Say \"hi\"");
  button->click();

  std::vector<void*> all;
  ASSERT_EQ(0, index().getAllBookmarkEvents(&all));
  ASSERT_EQ(1u, all.size());
  double time = 0.0;
  std::string category, shown;
  ASSERT_EQ(0, index().getBookmarkEventData(all[0], &time, category, shown));
  EXPECT_EQ("Screen Text", category);
  EXPECT_EQ("Say \"hi\": 5 sec", shown);
}

namespace
{

/// Records what the host's menus were asked for and adds one entry.
class RecordingMenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }
  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    // Stored by value, because the click belongs to the caller and the test reads it after the
    // menu has closed.
    clicks.push_back(clicked);
    menu.insertMenuAction(nullptr, 0, new QAction(QStringLiteral("Listener Entry"), menu.topLevelMenu()));
  }
  std::vector<Lintra::Extensions::WhatWasClicked> clicks;
};

}

TEST_F(BookmarkEventsExtensionTest, TheBookmarkMenuGetsTheHostsEntriesForTheSelectedBookmarks)
{
  window_.manipulator_ = std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
  const auto listener = std::make_shared<RecordingMenuListener>();
  services_.addDefinePopupListener(listener, 100);
  start();
  void* handle = nullptr;
  ASSERT_EQ(0, index().addBookmarkEvent(1.0, "Note", "first", &handle));
  action("Bookmarks")->trigger();
  auto* tree = bookmarkWindow()->findChild<QTreeView*>("eventTree");
  ASSERT_NE(nullptr, tree);
  tree->selectionModel()->select(tree->model()->index(0, 0),
    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

  // The menu is read and closed once it shows.
  QStringList entries;
  // Queued before the request below because the menu runs its own event loop and holds the emit
  // until it closes. The timer fires inside that loop, copies the entries and closes the menu,
  // which lets the test go on.
  QTimer::singleShot(0, [&entries] {
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
      auto* menu = qobject_cast<QMenu*>(widget);
      if (!menu || !menu->isVisible())
        continue;
      for (QAction* entry : menu->actions())
        entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
      menu->close();
    }
  });
  emit tree->customContextMenuRequested(QPoint(1, 1));

  ASSERT_EQ(1u, listener->clicks.size());
  const Lintra::Extensions::WhatWasClicked& clicked = listener->clicks.front();
  EXPECT_EQ(Lintra::Extensions::CLICKED_BOOKMARKS, clicked.type);
  const QVariantList bookmarks = clicked.properties.value(Lintra::Extensions::CLICKED_BOOKMARK_LIST).toList();
  ASSERT_EQ(1, bookmarks.size());
  // The handle has to travel as a plain void pointer in the variant, so that a listener can pass
  // it straight back to the index service, whose handles are these same addresses.
  EXPECT_EQ(QMetaType::VoidStar, static_cast<QMetaType::Type>(bookmarks[0].userType()));
  EXPECT_EQ(handle, bookmarks[0].value<void*>());
  ASSERT_GE(entries.size(), 3);
  EXPECT_EQ("-", entries[entries.size() - 2]);
  EXPECT_EQ("Listener Entry", entries.back());
}

TEST_F(BookmarkEventsExtensionTest, WithoutAMouseDispatcherTheHostHasNoScreenTexts)
{
  class NoDispatcher : public BookmarkHostWindow
  {
  public:
    kelUtil::MouseDispatcher* mouseDispatcher() const override { return nullptr; }
  };
  // A host and services of its own, because the fixture's window has a dispatcher. start() is not
  // used, so started_ stays false and the test calls Close itself while both are still alive.
  NoDispatcher host;
  host.settings_.setValue("Bookmarks/Auto Display Dialog", false);
  Orvane::Gui::ExtensionServices services(&host, false);
  services.setCommandLineArguments(std::make_shared<Flags>(QStringList()));
  kelTest::NotifyCapture notices;
  extension_->StartUp(&services);
  void* handle = nullptr;
  EXPECT_EQ(0, services.bookmarkTocManager()->addBookmarkEvent(1.0, "__ORVANE::SCREEN_TEXT_CHANGE", "x", &handle));
  double time = 0.0;
  std::string category, text;
  services.bookmarkTocManager()->getBookmarkEventData(handle, &time, category, text);
  // Without a screen text prototype the addition still succeeds, but as a comment, whose display
  // category is the raw tag; a real screen text would show as Screen Text here.
  EXPECT_EQ("__ORVANE::SCREEN_TEXT_CHANGE", category);
  extension_->Close();
  EXPECT_NE(std::string::npos, notices.text().find("screen text bookmarks are not available"));
}

TEST_F(BookmarkEventsExtensionTest, WhileExecutingAdditionsAndRemovalsAreRefused)
{
  start();
  void* held = nullptr;
  ASSERT_EQ(0, index().addBookmarkEvent(5.0, "Note", "kept", &held));
  action("Execute Bookmark")->setChecked(true);
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, index().addBookmarkEvent(6.0, "Note", "refused", nullptr));
  EXPECT_EQ(1, index().removeBookmarkEvent(held));
  EXPECT_EQ(1, index().removeBookmarkEvent(nullptr));
  // One warning for each of the two removals, by handle and of the whole list; the refused
  // addition says nothing.
  EXPECT_EQ("Bookmarks are executing, cannot remove bookmark\nBookmarks are executing, cannot remove bookmark",
    capture.text());
  std::vector<void*> all;
  index().getAllBookmarkEvents(&all);
  EXPECT_EQ(std::vector<void*>{held}, all);

  // Closing the main window leaves execute mode.
  emit services_.extensionSignals()->mainWindowClosing();
  EXPECT_FALSE(action("Execute Bookmark")->isChecked());
  EXPECT_EQ(0, index().removeBookmarkEvent(held));
}

TEST_F(BookmarkEventsExtensionTest, TheScenarioNamesTheLastLoadedOrSavedBookmarkFileOnly)
{
  {
    kelData::DataStore::Transaction txn;
    // A media file of another kind, which every change of the bookmark entry below has to leave in
    // place.
    window_.store_.mutable_scenarioProperties(&txn)->add_mediafile("clip.mp4");
    txn.commit();
  }
  start();
  const std::string a = writeToc("a.toc", "Bookmark \"1\" \"Note\" \"one\"\n");
  // The upper-case extension has to count as a bookmark file's too: loading b replaces the entry
  // for a.
  const std::string b = writeToc("b.TOC", "Bookmark \"2\" \"Note\" \"two\"\n");
  EXPECT_EQ(0, index().loadFile(a, true));
  EXPECT_EQ((std::vector<std::string>{"clip.mp4", a}), scenarioFiles());
  EXPECT_EQ(0, index().loadFile(b, true));
  EXPECT_EQ((std::vector<std::string>{"clip.mp4", b}), scenarioFiles());
  // Without the announce flag, and for a saved copy, the entry stays.
  EXPECT_EQ(0, index().loadFile(a, false));
  EXPECT_EQ(0, index().saveFile(scratch_.path() + "/copy.toc"));
  EXPECT_EQ((std::vector<std::string>{"clip.mp4", b}), scenarioFiles());
  // Removing all through the service keeps the entry; clearing removes it.
  EXPECT_EQ(0, index().removeBookmarkEvent(nullptr));
  EXPECT_EQ((std::vector<std::string>{"clip.mp4", b}), scenarioFiles());
  // clear() empties the list through the item model, whereas the null handle above clears the list
  // directly; of the two only the model's way takes the scenario's entry along.
  index().clear();
  EXPECT_EQ(std::vector<std::string>{"clip.mp4"}, scenarioFiles());
  // The window stays closed while the auto-display switch is off.
  EXPECT_EQ(nullptr, bookmarkWindow());
}

TEST_F(BookmarkEventsExtensionTest, ALoadedFileOpensTheWindowEvenWhenItFailsWhileAutoDisplayIsOn)
{
  window_.settings_.setValue("Bookmarks/Auto Display Dialog", true);
  start();
  kelTest::NotifyCapture capture;
  // The window is opened whatever the load answers, but a failed load must not name its file in
  // the scenario.
  EXPECT_NE(0, index().loadFile(scratch_.path() + "/missing.toc", true));
  QWidget* opened = bookmarkWindow();
  ASSERT_NE(nullptr, opened);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_TRUE(scenarioFiles().empty());
}

TEST_F(BookmarkEventsExtensionTest, DeletingTheScenarioEmptiesTheListAndItsFileEntry)
{
  start();
  EXPECT_EQ(0, index().loadFile(writeToc("a.toc", "Bookmark \"1\" \"Note\" \"one\"\n"), true));
  ASSERT_EQ(1u, scenarioFiles().size());
  // Clearing the store tells its listeners that the scenario is deleted, which makes the
  // extension's listener empty the model.
  window_.store_.clear();
  std::vector<void*> all;
  EXPECT_EQ(0, index().getAllBookmarkEvents(&all));
  EXPECT_TRUE(all.empty());
  EXPECT_TRUE(scenarioFiles().empty());
}

TEST_F(BookmarkEventsExtensionTest, TheAllBarsSettingDrivesTheHostsToggleAndStartsShown)
{
  auto* toggle = new QAction("Toggle All Bars", &window_);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  int triggered = 0;
  // Counts triggered, which setChecked() does not emit, so the test's own changes of the toggle
  // are not counted, only those made as a user's click would.
  QObject::connect(toggle, &QAction::triggered, [&triggered] { ++triggered; });
  window_.registry_.registerAction("View", "Toggle All Bars", toggle);
  // Stands for a value left from an earlier session: StartUp has to put the setting back to true
  // without triggering the toggle.
  window_.settings_.setValue("Private/BookmarkEvents/Show All Bars", false);
  start();
  EXPECT_TRUE(window_.settings_.value("Private/BookmarkEvents/Show All Bars").toBool());
  EXPECT_EQ(0, triggered);
  // The toggle is checked and the setting now says false, so one trigger flips it; the count goes
  // from 0 to 1.
  window_.settings_.setValue("Private/BookmarkEvents/Show All Bars", false);
  EXPECT_EQ(1, triggered);
  EXPECT_FALSE(toggle->isChecked());
  // A value the toggle already shows triggers nothing.
  toggle->setChecked(true);
  window_.settings_.setValue("Private/BookmarkEvents/Show All Bars", true);
  EXPECT_EQ(1, triggered);
}

/// Runs the list to its last bookmark with the flags given: whether execution was on after each of
/// two completed loads, and whether the main window closed at the end.
struct FlagRun
{
  bool executingAfterFirstLoad;
  bool executingAfterSecondLoad;
  bool closed;
};

class BookmarkFlagsTest : public BookmarkEventsExtensionTest
{
protected:
  FlagRun run(const QStringList& flags)
  {
    FlagRun result{};
    window_.show();
    start(flags);
    window_.clock_.setStartTime(kelCore::TimeStamp(1970, kelCore::Seconds(0.0)));
    window_.clock_.setEndTime(kelCore::TimeStamp(1970, kelCore::Seconds(100.0)));
    EXPECT_EQ(0, index().addBookmarkEvent(10.0, "Note", "last", nullptr));
    QAction* execute = action("Execute Bookmark");
    emit services_.extensionSignals()->loadFileCompleted();
    result.executingAfterFirstLoad = execute->isChecked();
    // Switched off by hand so that the second load can show whether it switches execution on
    // again.
    execute->setChecked(false);
    emit services_.extensionSignals()->loadFileCompleted();
    result.executingAfterSecondLoad = execute->isChecked();
    execute->setChecked(true);
    window_.clock_.setTime(kelCore::TimeStamp(1970, kelCore::Seconds(20.0)));
    // The close waits for the next turn of the event loop.
    const bool closedAtOnce = !window_.isVisible();
    QApplication::processEvents();
    // True only when the window was still visible right after the time change and gone once the
    // events were processed; a close inside the time change would leave it false.
    result.closed = !closedAtOnce && !window_.isVisible();
    return result;
  }
};

TEST_F(BookmarkFlagsTest, WithoutFlagsLoadsLeaveExecutionAndTheEndLeavesTheProgramRunning)
{
  const FlagRun result = run({});
  EXPECT_FALSE(result.executingAfterFirstLoad);
  EXPECT_FALSE(result.executingAfterSecondLoad);
  EXPECT_FALSE(result.closed);
}

TEST_F(BookmarkFlagsTest, WithExecuteEveryCompletedLoadSwitchesExecutionOn)
{
  const FlagRun result = run({"execute"});
  EXPECT_TRUE(result.executingAfterFirstLoad);
  EXPECT_TRUE(result.executingAfterSecondLoad);
  EXPECT_FALSE(result.closed);
}

TEST_F(BookmarkFlagsTest, WithBookmarkquitTheLastBookmarksTimeClosesTheMainWindow)
{
  const FlagRun result = run({"bookmarkquit"});
  // The flag does not start execution; run() switches it on by hand before it moves the clock.
  EXPECT_FALSE(result.executingAfterFirstLoad);
  EXPECT_TRUE(result.closed);
}

TEST_F(BookmarkEventsExtensionTest, CloseGivesTheHostItsNullServiceAndAKeptShareAnswersOne)
{
  start();
  // The shared pointer keeps the service alive past Close, as a plug-in holding it might; Close
  // detaches it, so that each call ends at its null check.
  const std::shared_ptr<Orvane::Extensions::BookmarkTocManager> kept = services_.bookmarkTocManager();
  void* held = nullptr;
  ASSERT_EQ(0, kept->addBookmarkEvent(1.0, "Note", "one", &held));
  extension_->Close();
  started_ = false;
  EXPECT_NE(nullptr, dynamic_cast<Orvane::Extensions::NullBookmarkTocManager*>(&index()));
  double time = 0.0;
  std::string category, text;
  std::vector<void*> all;
  EXPECT_EQ(1, kept->getAllBookmarkEvents(&all));
  EXPECT_EQ(1, kept->getBookmarkEvent(held, &time, category, text));
  EXPECT_EQ(1, kept->addBookmarkEvent(1.0, "Note", "two", nullptr));
  EXPECT_EQ(1, kept->removeBookmarkEvent(nullptr));
  EXPECT_EQ(1, kept->loadFile("a.toc", true));
  EXPECT_TRUE(all.empty());
}

}

TEST_F(BookmarkEventsExtensionTest, WithExecuteAFileLoadedAfterTheScenarioRunsOnTheHostClock)
{
  {
    kelData::DataStore::Transaction txn;
    // The same year as in the clock's times below, so that second 5 of the bookmark file is second
    // 5 on the clock.
    window_.store_.mutable_scenarioProperties(&txn)->set_referenceyear(2024);
    txn.commit();
  }
  start({"execute"});
  window_.clock_.setStartTime(kelCore::TimeStamp(2024, kelCore::Seconds(0.0)));
  window_.clock_.setEndTime(kelCore::TimeStamp(2024, kelCore::Seconds(100.0)));
  window_.clock_.setTime(kelCore::TimeStamp(2024, kelCore::Seconds(0.0)));
  // The scenario's load switches execution on; the bookmark file comes after it.
  emit services_.extensionSignals()->loadFileCompleted();
  ASSERT_TRUE(action("Execute Bookmark")->isChecked());
  ASSERT_EQ(0, index().loadFile(writeToc("play.toc",
    "Bookmark \"0\" \"__ORVANE::TIME\" \"Play\"\nBookmark \"5\" \"__ORVANE::TIME\" \"Pause: 1\"\n"), true));
  EXPECT_TRUE(action("Execute Bookmark")->isChecked());
  // The Play bookmark stands at 0, where the clock already is, so loading the file during
  // execution is enough to start playback.
  EXPECT_TRUE(window_.clock_.isPlaying());
  // Playback stops at the pause bookmark, however far a step would go.
  window_.clock_.setTimeScale(20.0);
  window_.clock_.idle();
  EXPECT_EQ(kelCore::TimeStamp(2024, kelCore::Seconds(5.0)), window_.clock_.currentTime());
  EXPECT_FALSE(window_.clock_.isPlaying());
}

namespace
{

/// The extension built into the test program, so that it shares the test's file dialogs, over a host
/// whose main window holds the scene's widget, on which the host shows its toasts.
class BuiltInExtensionTest : public ::testing::Test
{
protected:
  // Starts the extension in the constructor, so the tests begin with it running; the arguments and
  // the setting have to be in place before that.
  BuiltInExtensionTest()
  {
    window_.settings_.setValue("Bookmarks/Auto Display Dialog", false);
    services_.setCommandLineArguments(std::make_shared<Flags>(QStringList()));
    extension_.StartUp(&services_);
  }
  // The body runs before the members are destroyed, so Close still finds the window and the
  // services.
  ~BuiltInExtensionTest() override { extension_.Close(); }

  /// The text of the toast shown last.
  std::string toast() const
  {
    const QLabel* shown = scene_->findChild<QLabel*>();
    return shown ? shown->text().toStdString() : std::string();
  }

  BookmarkHostWindow window_;
  // Owned by window_, its Qt parent, and so not deleted here.
  QGLWidget* scene_ = new QGLWidget(&window_);
  Orvane::Gui::ExtensionServices services_{&window_, false};
  Orvane::BookmarkEvents::BookmarkEventsExtension extension_;
  kelQtTest::ScopedFileDialogs dialogs_;
  kelTest::ScratchDirectory scratch_;
};

class EventDocumentationSaveTest : public BuiltInExtensionTest
{
protected:
  /// Saves the documentation into the file that the dialog answers; the toast shown then.
  std::string saveTo(const std::string& path)
  {
    dialogs_.dialogs->answer = QStringList{QString::fromStdString(path)};
    // Called by name through the meta-object, which runs it directly in this thread, so the toast
    // is there when the call returns.
    EXPECT_TRUE(QMetaObject::invokeMethod(&extension_, "saveEventDocs_"));
    return toast();
  }
};

TEST_F(EventDocumentationSaveTest, OnlyADocumentWrittenWholeIsSavedAndAFailedSaveKeepsTheOldFile)
{
  const std::string path = scratch_.write("events.txt", "the old documentation\n");
  // In bytes. The size check after the successful save shows that the documentation is in fact
  // longer than this, so the first save did fail on the limit.
  constexpr rlim_t LIMIT = 256;
  {
    kelTest::NotifyCapture notes;
    {
      // The documentation of every event type is larger than the files may grow.
      const kelTest::ScopedFileSizeLimit limit(LIMIT);
      EXPECT_EQ("Unable to save: events.txt", saveTo(path));
    }
    // The limit has ended with its block. The old text has to be there whole, so a save must not
    // touch the target before the new content is complete.
    EXPECT_EQ("the old documentation\n", kelTest::readFile(path));
    ASSERT_EQ(1u, notes.messages().size()) << notes.text();
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, notes.messages()[0].severity);
    EXPECT_EQ("Could not write " + path + ": File too large", notes.messages()[0].text);
  }
  EXPECT_EQ("Saved: events.txt", saveTo(path));
  const std::string written = kelTest::readFile(path);
  EXPECT_GT(written.size(), LIMIT);
  EXPECT_NE(std::string::npos, written.find("__ORVANE::TIME")) << written.substr(0, 500);
  // One directory entry: neither save may leave a working file beside events.txt.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(scratch_.path()), std::filesystem::directory_iterator()));
}


/// Answers every box of the window by closing it.
class ClosingDialogRunner : public UTILS::DialogRunnerApi
{
public:
  bool run(QDialog&) override { return false; }
};

TEST_F(BuiltInExtensionTest, ABookmarkFileThatFailsToSaveLeavesTheScenarioNamingTheFileItNamed)
{
  kelTest::ScratchDirectory scratch;
  const std::string loaded = scratch.write("loaded.toc", "Bookmark \"1\" \"Note\" \"one\"\n");
  ASSERT_EQ(0, services_.bookmarkTocManager()->loadFile(loaded, true));
  const auto scenarioFiles = [this] {
    kelData::DataStore::Transaction txn;
    const kelData::ScenarioProperties* properties = window_.store_.scenarioProperties(&txn);
    return std::vector<std::string>(properties->mediafile().begin(), properties->mediafile().end());
  };
  ASSERT_EQ(std::vector<std::string>{loaded}, scenarioFiles());
  window_.registry_.findAction("Bookmarks")->action()->trigger();
  // The search by type works here because the extension and the test share one copy of the window
  // class.
  auto* bookmarks = window_.findChild<Ternelo2::BookmarkEvents::BookmarkWindow*>();
  ASSERT_NE(nullptr, bookmarks);
  bookmarks->setDialogRunner(std::make_shared<ClosingDialogRunner>());
  auto* save = bookmarks->findChild<QToolButton*>("buttonSave");

  // The directory does not exist, so the file cannot be created.
  const std::string unwritable = scratch.path() + "/missing/saved.toc";
  dialogs_.dialogs->answer = QStringList{QString::fromStdString(unwritable)};
  save->click();
  EXPECT_EQ("Failed to save bookmarks file: saved.toc\nCheck Console for error messages.", toast());
  EXPECT_EQ(std::vector<std::string>{loaded}, scenarioFiles());

  const std::string saved = scratch.path() + "/saved.toc";
  dialogs_.dialogs->answer = QStringList{QString::fromStdString(saved)};
  save->click();
  EXPECT_EQ("Successfully saved bookmarks file: saved.toc", toast());
  EXPECT_EQ(std::vector<std::string>{saved}, scenarioFiles());
}


TEST_F(BuiltInExtensionTest, TheWindowOpensOnceAndAClosedOneComesBackAsANewWindowWithItsTypeAndFilters)
{
  using Ternelo2::BookmarkEvents::BookmarkWindow;
  QAction* show = window_.registry_.findAction("Bookmarks")->action();
  show->trigger();
  // Becomes null when the window is destroyed, which is how the test sees that closing deletes it.
  QPointer<BookmarkWindow> first = window_.findChild<BookmarkWindow*>();
  ASSERT_FALSE(first.isNull());
  show->trigger();
  EXPECT_EQ(1, window_.findChildren<BookmarkWindow*>().size());
  EXPECT_TRUE(first->isVisible());
  // Set on the first window so that the second can be checked for them: type and filters have to
  // outlive the window.
  first->restoreEventType("Time");
  first->restoreFilters({"Alpha"});

  first->close();
  // Closing only schedules the deletion; this carries it out without an event loop running.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(first.isNull());
  show->trigger();
  auto* second = window_.findChild<BookmarkWindow*>();
  ASSERT_NE(nullptr, second);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ("Time", second->eventType().toStdString());
  EXPECT_EQ("Alpha", second->saveFilters().join(",").toStdString());
}

}
