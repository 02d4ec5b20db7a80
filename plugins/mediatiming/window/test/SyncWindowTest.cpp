#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include "pluginapi/PIDataRecords.h"
#include "pluginapi/test/RecordingHost.h"
#include "utils/qt/DialogRunnerApi.h"
#include "plugins/mediatiming/SyncOperation.h"
#include "plugins/mediatiming/window/SyncWindow.h"
#include "qttoolkit/widgets/DirectorySelectorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/WorkerThreadsWait.h"

namespace Quorra
{
namespace
{

/// The host side of the window: a registry of texts and a record of what the window asked for.
class WindowHost
{
public:
  // The answers capture this object and read its fields when a request arrives, so a test can
  // change scenarioLoaded or mediaLoaded after construction. The object must stay where it was
  // built.
  WindowHost()
  {
    host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE,
                                                   [this](PI_DATA_POINTER_AND_STRING& record) -> void* {
                                                     // The same field carries the key in and the value
                                                     // out. An unknown key gives an empty text and leaves
                                                     // an empty entry in the map, which is why writes are
                                                     // listed separately.
                                                     record.text = registry[record.text];
                                                     return &record;
                                                   });
    host_.answerRecord<PI_DATA_POINTER_STRING_AND_STRING>(PI_SERVERFUNC_GUI_SETREGISTRYVALUE,
                                                          [this](PI_DATA_POINTER_STRING_AND_STRING& record) -> void* {
                                                            registry[record.text] = record.text2;
                                                            // Keeps order and repeats, which the map alone would
                                                            // lose.
                                                            written.push_back(record.text);
                                                            return &record;
                                                          });
    host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [this](PI_DATA_CATCHALL& record) -> void* {
      record.ints[0] = scenarioLoaded ? 1 : 0;
      return &record;
    });
    host_.answer(PI_SERVERFUNC_ORVANE_FILEOPERATIONS, 2, [this](PI_DATA_CATCHALL& record) -> void* {
      // The status is inverted against the flag: 0 reports a loaded playlist, 1 one that was not
      // loaded.
      record.ints.at(1) = mediaLoaded ? 0 : 1;
      return &record;
    });
  }

  /// The loading requests in order, each as one line.
  std::vector<std::string> loads() const
  {
    // Requests of other kinds, such as registry access, are left out, so a test can compare the
    // whole list and thereby check both the order and that nothing else was loaded.
    std::vector<std::string> lines;
    for (const PITest::RecordedRequest& call : host_.calls())
    {
      const int selector = call.selector();
      if (call.code == PI_SERVERFUNC_DATA_DELETESCENARIO)
        lines.push_back("delete scenario");
      else if (call.code == PI_SERVERFUNC_ORVANE_FILEOPERATIONS && selector == 0)
        lines.push_back("load data " + call.strings.at(0));
      else if (call.code == PI_SERVERFUNC_ORVANE_FILEOPERATIONS && selector == 2)
        lines.push_back("load media " + call.strings.at(0));
      else if (call.code == PI_SERVERFUNC_DATA_CLOCK && selector == 1)
        lines.push_back("clock mode " + std::to_string(call.ints.at(1)) + " from " + std::to_string(call.doubles.at(0)));
      else if (call.code == PI_SERVERFUNC_COMMON_HOTKEYS && selector == 3)
        lines.push_back("action " + call.strings.at(0));
    }
    return lines;
  }

  std::vector<std::string> warnings() const { return host_.notices(ZADezuri::NOTIFY_WARN); }

  std::map<std::string, std::string> registry;
  std::vector<std::string> written;
  bool scenarioLoaded = false;
  bool mediaLoaded = true;

private:
  // Declared last and so destroyed first, before the fields that its answers use.
  PITest::RecordingHost host_;
};

/// Keeps the title and text of every message box that the window runs, and accepts it.
class RecordedMessageBoxes : public UTILS::DialogRunnerApi
{
public:
  // Returns at once without executing the dialog, so no modal loop blocks a test. A box titled
  // "Quorra Failure" is kept as "Quorra Failure: " and its text; a dialog that is no message box
  // leaves the text empty.
  bool run(QDialog& dialog) override
  {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    shown.push_back(dialog.windowTitle() + ": " + (box ? box->text() : QString()));
    return true;
  }

  QStringList shown;
};

// Creates an empty file along with its missing parent folders. The assertions end only this
// function, not the test that called it.
void touch(const QString& path)
{
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// The order of the members matters when a test ends. The main window goes before the host, because
// the sync window it owns still writes its settings to the registry while closing, and the scratch
// directory goes last, after the run's thread has ended.
class SyncWindowTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(scratch_.isValid()); }

  /// A new window whose message boxes are recorded in boxes_.
  void openWindow_()
  {
    // The main window owns it, so no pointer is kept here; window_() finds it again and gives null
    // once it is deleted.
    auto* window = new SyncWindow(&mainWindow_);
    window->setDialogRunner(boxes_);
  }
  SyncWindow* window_() const { return mainWindow_.findChild<SyncWindow*>(); }
  template <typename Widget>
  Widget* child_(const char* name) const
  {
    Widget* widget = window_()->findChild<Widget*>(name);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  /// The console's lines.
  QStringList console_() const { return child_<QTextEdit>("console")->toPlainText().split('\n'); }

  /// Lets the run that the window started end and the window take its results.
  void waitForTheRun_() const
  {
    // The worker's end alone is not enough: what it posted to this thread waits for delivery, and
    // no event loop runs here, so the posted events are sent by hand.
    kelTest::waitForDone(*window_()->findChild<kelQt::WorkerThreads*>());
    QCoreApplication::sendPostedEvents();
  }

  /// A session folder: a scenario, a range-tool configuration, a video named by its time and one without a time.
  QString session_() const
  {
    const QString folder = scratch_.filePath("session");
    for (const char* name : {"scenario.asi", "range.rlt", "cam1/2019_03_04_05_06_07.mp4", "cam1/clip.mp4"})
      touch(QDir(folder).filePath(name));
    return folder;
  }

  QTemporaryDir scratch_;
  WindowHost host_;
  QMainWindow mainWindow_;
  std::shared_ptr<RecordedMessageBoxes> boxes_ = std::make_shared<RecordedMessageBoxes>();
};

TEST_F(SyncWindowTest, OpensEmptyInDirectoryModeAndKeepsItsChoicesInTheRegistry)
{
  openWindow_();
  EXPECT_EQ("Quorra", window_()->windowTitle());
  // The form itself starts with the zip button checked, so this mode comes from the window's
  // reading of an empty registry entry. The empty prefix below likewise replaces the form's QZV.
  EXPECT_TRUE(child_<QRadioButton>("directoryRadio")->isChecked());
  EXPECT_TRUE(child_<kelQt::DirectorySelectorWidget>("directoryWidget")->directory().isEmpty());
  EXPECT_TRUE(child_<kelQt::FileSelectorWidget>("zipFileWidget")->filename().isEmpty());
  EXPECT_FALSE(child_<QPushButton>("showConsoleButton")->isChecked());
  // isHidden tells the console's own state; isVisible would also depend on the main window, which
  // the test never shows.
  EXPECT_TRUE(child_<QTextEdit>("console")->isHidden());
  EXPECT_TRUE(child_<QLineEdit>("prefixLineEdit")->text().isEmpty());
  EXPECT_FALSE(child_<QPushButton>("syncButton")->isEnabled());

  // A zip file that exists enables the start in ZIP mode only.
  const QString archive = scratch_.filePath("session.zip");
  touch(archive);
  child_<kelQt::FileSelectorWidget>("zipFileWidget")->setFilename(archive);
  EXPECT_FALSE(child_<QPushButton>("syncButton")->isEnabled());
  child_<QRadioButton>("zipRadio")->setChecked(true);
  EXPECT_TRUE(child_<QPushButton>("syncButton")->isEnabled());
  child_<kelQt::DirectorySelectorWidget>("directoryWidget")->setDirectory(scratch_.path());
  child_<QPushButton>("showConsoleButton")->setChecked(true);
  EXPECT_FALSE(child_<QTextEdit>("console")->isHidden());
  child_<QLineEdit>("prefixLineEdit")->setText("Run_7");
  // Closing the window is what writes the settings. It also clears the way for the second window,
  // since window_() expects one at a time.
  delete window_();

  // Compares the full list, so each key must be written once, in this order, and nothing before
  // the window closes.
  EXPECT_EQ((std::vector<std::string>{LAST_DIRECTORY_KEY, LAST_ZIP_FILE_KEY, SHOW_CONSOLE_KEY, ZIP_SELECTED_KEY,
                                      PREFIX_KEY}),
            host_.written);
  EXPECT_EQ("1", host_.registry[ZIP_SELECTED_KEY]);
  EXPECT_EQ("Run_7", host_.registry[PREFIX_KEY]);

  openWindow_();
  EXPECT_TRUE(child_<QRadioButton>("zipRadio")->isChecked());
  EXPECT_EQ(QDir::toNativeSeparators(archive), child_<kelQt::FileSelectorWidget>("zipFileWidget")->filename());
  // Both sides are converted, so the selector may give the directory with either kind of
  // separator.
  EXPECT_EQ(QDir::toNativeSeparators(scratch_.path()),
            QDir::toNativeSeparators(child_<kelQt::DirectorySelectorWidget>("directoryWidget")->directory()));
  EXPECT_TRUE(child_<QPushButton>("showConsoleButton")->isChecked());
  EXPECT_EQ("Run_7", child_<QLineEdit>("prefixLineEdit")->text());
  // The restored choices are enough to start: zip mode is on and the archive still exists.
  EXPECT_TRUE(child_<QPushButton>("syncButton")->isEnabled());
}

TEST_F(SyncWindowTest, TheFormKeysItsSelectorsLabelsThePrefixAndTabsInOrder)
{
  openWindow_();
  auto* directory = child_<kelQt::DirectorySelectorWidget>("directoryWidget");
  auto* zipFile = child_<kelQt::FileSelectorWidget>("zipFileWidget");
  EXPECT_EQ("Private/QuorraDirectory", directory->registryKey());
  EXPECT_EQ("Private/QuorraZip", zipFile->registryKey());
  EXPECT_EQ(kelQt::FileSelectorWidget::ORVANE_ZIP_FILE_PATTERNS, zipFile->filterOption());
  EXPECT_EQ(child_<QLineEdit>("prefixLineEdit"), child_<QLabel>("prefixLabel")->buddy());

  // Each mode's selector is enabled only while its button is checked.
  EXPECT_TRUE(directory->isEnabled());
  // The form leaves the selectors the other way round, so this also shows that the window's switch
  // to directory mode passed through the toggled connections.
  EXPECT_FALSE(zipFile->isEnabled());
  child_<QRadioButton>("zipRadio")->setChecked(true);
  EXPECT_FALSE(directory->isEnabled());
  EXPECT_TRUE(zipFile->isEnabled());

  QWidget* const order[] = {child_<QLineEdit>("prefixLineEdit"), child_<QRadioButton>("directoryRadio"),
    child_<QRadioButton>("zipRadio"), child_<QTextEdit>("console")};
  // Four widgets make three neighbouring pairs. From each widget the walk skips those that Tab
  // does not stop at and ends at the expected one, at another Tab stop, which fails the check, or
  // back at the start, since the focus chain is a ring.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
  {
    QWidget* next = order[i]->nextInFocusChain();
    while (next != order[i + 1] && next != order[i] && !(next->focusPolicy() & Qt::TabFocus))
      next = next->nextInFocusChain();
    EXPECT_EQ(order[i + 1], next) << i;
  }
}

TEST_F(SyncWindowTest, ARunFromTheWindowReportsItsProgressAndLoadsTheScenarioAndThePlaylists)
{
  const QString folder = session_();
  // Set before opening, because the window takes its prefix from the registry at that point.
  host_.registry[PREFIX_KEY] = "Run";
  host_.scenarioLoaded = true;
  openWindow_();
  child_<kelQt::DirectorySelectorWidget>("directoryWidget")->setDirectory(folder);
  child_<QPushButton>("syncButton")->click();
  waitForTheRun_();

  EXPECT_TRUE(boxes_->shown.isEmpty()) << boxes_->shown.join('\n').toStdString();
  const QString clip = QDir(folder).filePath("cam1/clip.mp4");
  QStringList console = console_();
  // The files are found in the file system's order.
  std::sort(console.begin() + 2, console.begin() + 6);
  EXPECT_EQ((QStringList{"Starting sync operation.", "Searching directory: " + QDir::toNativeSeparators(folder),
                         "Found file: " + QDir::toNativeSeparators("cam1/2019_03_04_05_06_07.mp4"),
                         "Found file: " + QDir::toNativeSeparators("cam1/clip.mp4"), "Found file: range.rlt",
                         "Found file: scenario.asi", "Unable to get time: " + clip, "Invalid filename:  " + clip,
                         "Alpha character detected as first token, unable to determine time from filename.", "",
                         "Wrote RunVideoPlaylist_cam1_1.lst", "Wrote " + QDir::toNativeSeparators(QDir(folder).filePath("Run_master.pst")),
                         "Found ORVANE file: scenario.asi", "Done!"}),
            console);
  const std::string scenario = QDir(folder).filePath("scenario.asi").toStdString();
  const std::string master = QDir::toNativeSeparators(QDir(folder).filePath("Run_master.pst")).toStdString();
  // The order counts: the old scenario is deleted before the new one is loaded, then the clock and
  // the time editor are set, and the media come last. The start value -1 reads -1.000000 because
  // std::to_string prints six decimals.
  EXPECT_EQ((std::vector<std::string>{"delete scenario", "load data " + scenario, "clock mode 1 from -1.000000",
                                      "action Time Editor", "load media " + master}),
            host_.loads());
  // Every error goes to the host console too; no range tool answers here.
  EXPECT_EQ((std::vector<std::string>{"Unable to get time: " + clip.toStdString() + "\n",
                                      "Invalid filename:  " + clip.toStdString() +
                                        "\nAlpha character detected as first token, unable to determine time from "
                                        "filename.\n\n",
                                      "Unable to load Rangelet Tool configuration file.\n"}),
            host_.warnings());
}

TEST_F(SyncWindowTest, AMasterPlaylistThatTheHostDoesNotLoadIsNamedInAMessageBox)
{
  const QString folder = scratch_.filePath("media");
  // A single picture named by its time and no scenario file, so the master playlist is the only
  // thing to load.
  touch(QDir(folder).filePath("cam2/2020_01_02_03_04_05.png"));
  host_.registry[PREFIX_KEY] = "Dive";
  host_.mediaLoaded = false;
  openWindow_();
  child_<kelQt::DirectorySelectorWidget>("directoryWidget")->setDirectory(folder);
  child_<QPushButton>("syncButton")->click();
  waitForTheRun_();

  const QString master = QDir::toNativeSeparators(QDir(folder).filePath("Dive_master.pst"));
  // The request is still made; the window learns of the failure from the host's answer.
  EXPECT_EQ((std::vector<std::string>{"load media " + master.toStdString()}), host_.loads());
  EXPECT_EQ(QStringList{"Quorra Failure: Unable to load the media playlists written to " + master +
                        ".\n\nCheck the console for more information."},
            boxes_->shown);
}

TEST_F(SyncWindowTest, AFailedRunShowsItsReturnValueAndErrorsAndLoadsNothing)
{
  const QString folder = session_();
  // Together with scenario.asi from the session this makes two scenario files, which ends the run
  // with the value 1.
  touch(QDir(folder).filePath("second.asi"));
  openWindow_();
  child_<kelQt::DirectorySelectorWidget>("directoryWidget")->setDirectory(folder);
  child_<QPushButton>("syncButton")->click();
  waitForTheRun_();

  EXPECT_EQ(QStringList{"Quorra Failure: Quorra operation failed with return value: 1\n\n"
                        "Multiple ORVANE scenario files found, aborting."},
            boxes_->shown);
  EXPECT_TRUE(host_.loads().empty());
}

TEST_F(SyncWindowTest, TakesADropOfOneLocalDirectoryOrZipFileAndStartsAtOnce)
{
  const QString folder = session_();
  const QString text = scratch_.filePath("notes.txt");
  const QString capitals = scratch_.filePath("SESSION.ZIP");
  const QString archive = scratch_.filePath("session.zip");
  // These three exist on disk, so a refusal below is not due to a missing file; the path named
  // "missing" is left uncreated on purpose.
  for (const QString& file : {text, capitals, archive})
    touch(file);
  openWindow_();
  const struct
  {
    // Two acceptable paths together are refused, as are a remote address, a suffix in capitals,
    // another suffix, a path that does not exist and an empty list.
    QList<QUrl> urls;
    bool accepted;
  } cases[] = {
    {{QUrl::fromLocalFile(folder)}, true},
    {{QUrl::fromLocalFile(archive)}, true},
    {{QUrl::fromLocalFile(archive), QUrl::fromLocalFile(folder)}, false},
    {{QUrl("https://media.example/session.zip")}, false},
    {{QUrl::fromLocalFile(capitals)}, false},
    {{QUrl::fromLocalFile(text)}, false},
    {{QUrl::fromLocalFile(scratch_.filePath("missing"))}, false},
    {{}, false},
  };
  for (const auto& c : cases)
  {
    QMimeData data;
    data.setUrls(c.urls);
    // Qt creates drag events as ignored, so an accepted one shows that the window agreed. Entering
    // starts no run; that takes a drop.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_(), &enter);
    EXPECT_EQ(c.accepted, enter.isAccepted()) << QUrl::toStringList(c.urls).join(' ').toStdString();
  }

  QMimeData refused;
  refused.setUrls({QUrl::fromLocalFile(text)});
  // The drop is checked in its own right, without relying on the refusal of the enter event.
  QDropEvent ignored(QPointF(1, 1), Qt::CopyAction, &refused, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window_(), &ignored);
  EXPECT_EQ(nullptr, window_()->findChild<Quorra::SyncOperation*>()) << "no run started";

  // Switches away from directory mode first, so that the check below proves that the drop changed
  // it back.
  child_<QRadioButton>("zipRadio")->setChecked(true);
  QMimeData directory;
  directory.setUrls({QUrl::fromLocalFile(folder)});
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &directory, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window_(), &enter);
  // A real drop follows an accepted enter event, so the two are sent in that order. No button is
  // clicked: the drop alone has to fill in the directory and start the run.
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &directory, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window_(), &drop);
  EXPECT_TRUE(child_<QRadioButton>("directoryRadio")->isChecked());
  EXPECT_EQ(QDir::toNativeSeparators(folder),
            QDir::toNativeSeparators(child_<kelQt::DirectorySelectorWidget>("directoryWidget")->directory()));
  waitForTheRun_();
  EXPECT_EQ("Starting sync operation.", console_().first());
  EXPECT_EQ("Done!", console_().last());
}

}
}
