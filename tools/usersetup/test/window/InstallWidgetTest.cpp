/*
 * Drives the setup window through its widgets, found by object name, and checks the outcome in
 * those widgets, in saved XML, in files under a scratch home and in the log window. The fixture
 * points the environment at two temporary folders before a test builds its window, because the
 * window reads its folders while it is constructed. File dialogs are replaced by a fixed path and
 * message boxes are accepted from a timer, as either would otherwise wait for a user. Several
 * tests learn what the window would do by saving its configuration and parsing the file again.
 */
#include "tools/usersetup/InstallWidget.h"

#include <gtest/gtest.h>

#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include "qttoolkit/widgets/DirectorySelectorWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileDialogApi.h"
#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScopedFileSizeLimit.h"
#include "tools/usersetup/Configuration.h"
#include "tools/usersetup/ConfigurationXml.h"
#include "tools/usersetup/FileValidation.h"
#include "tools/usersetup/Installer.h"
#include "tools/usersetup/LogWindow.h"

namespace
{

using namespace UserSetup;

/// File dialogs that answer the path the test chose without showing anything.
class ChosenPath : public kelQt::FileDialogApi
{
public:
  explicit ChosenPath(const QString& path)
    : path_(path)
  {
  }

  // The arguments are ignored and the selected filter is left untouched, so the caller sees the
  // path as if the user had accepted the dialog with it.
  QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) override
  {
    return path_;
  }

  QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) override
  {
    return path_;
  }

  QStringList getOpenFileNames(QWidget*, const QString&, const QString&, const QString&, QString*,
    QFileDialog::Options) override
  {
    return {path_};
  }

  QString getExistingDirectory(QWidget*, const QString&, const QString&, QFileDialog::Options) override
  {
    return path_;
  }

private:
  QString path_;
};

/// Answers the next modal message box the code under test opens, keeping its title and text.
class MessageBoxAnswer
{
public:
  // Has to exist before the action that opens the box: the modal box runs its own event loop, and
  // the timer fires inside that loop while the test is still waiting for trigger() to return.
  MessageBoxAnswer()
  {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      {
        // Title and text are copied before accept(), because the box may be gone as soon as its
        // event loop ends.
        title_ = box->windowTitle();
        text_ = box->text();
        box->accept();
      }
    });
    // An interval of zero fires on each pass of the event loop. Polling goes on until this object
    // is destroyed, so a second box would be accepted too and would overwrite the first one's
    // title and text.
    poll_.start(0);
  }

  // Empty as long as no box has appeared, so comparing it with the expected title also proves that
  // a box was shown.
  QString title() const
  {
    return title_;
  }

  QString text() const
  {
    return text_;
  }

private:
  QTimer poll_;
  QString title_;
  QString text_;
};

/// A scratch home and installation, with the notification streams given back afterwards.
class InstallWidgetTest : public testing::Test
{
protected:
  InstallWidgetTest()
  {
    environment_.set("HOME", home_.path().toStdString());
    // The XDG variables are set besides HOME because values inherited from the session would take
    // precedence over the defaults derived from HOME and lead out of the scratch folder.
    environment_.set("XDG_DATA_HOME", home_.filePath(QStringLiteral(".local/share")).toStdString());
    environment_.set("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toStdString());
    environment_.set("ORVANE_DIR", install_.path().toStdString());
    environment_.set("ORVANE_HOME", install_.filePath(QStringLiteral("config/ORVANE")).toStdString());
    environment_.set("PATH", "/usr/bin:/bin");
    // The test of the Stop button takes a missing .bashrc as the sign that the search path step
    // was skipped, which goes with bash as the shell.
    environment_.set("SHELL", "/bin/bash");
    // Values inherited from the developer's session would otherwise reach the window.
    environment_.unset("ORVANE_USER_DIR");
    environment_.unset("ORVANE_TERRAIN");
    QDir(home_.path()).mkdir(QStringLiteral("Desktop"));
  }

  ~InstallWidgetTest() override
  {
    // The dialog API is set through a static call and so outlasts a test; without this, the next
    // test would start with this one's path.
    kelQt::FileDialog::setDialogApi(nullptr);
  }

  template <typename T>
  T& child(InstallWidget& window, const char* name) const
  {
    // Searches the whole tree below the window, so nested widgets and actions are found alike.
    // Both the name and the type T have to match, which means that renaming an object in the
    // window's form breaks the lookup.
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, found) << name;
    return *found;
  }

  QPushButton& ok(InstallWidget& window) const
  {
    // The button is asked for by its role in the button box, so it needs no object name of its
    // own.
    return *child<QDialogButtonBox>(window, "buttonBox").button(QDialogButtonBox::Ok);
  }

  /// The window's own configuration, as Save As writes it.
  std::unique_ptr<Configuration> saved(InstallWidget& window) const
  {
    // The same file serves each call, so a test may call this repeatedly and compare successive
    // states of the window.
    const QString path = home_.filePath(QStringLiteral("saved.xml"));
    // This dialog API stays in place after the return. A test that opens or saves another file
    // afterwards has to set its own path first.
    kelQt::FileDialog::setDialogApi(std::make_shared<ChosenPath>(path));
    child<QAction>(window, "action_SaveAs").trigger();
    auto configuration = std::make_unique<Configuration>();
    std::stringstream in(read(path).toStdString());
    EXPECT_EQ(0, ConfigurationXml().fromXml(*configuration, in));
    return configuration;
  }

  static QString read(const QString& path)
  {
    // A file that cannot be opened gives an empty string, the same as an empty file; tests that
    // care about the difference ask QFileInfo::exists().
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  static void write(const QString& path, const QByteArray& content)
  {
    // Missing parent folders are created, and WriteOnly truncates a file that is already there.
    // The assertion needs a function returning void, and on failure it leaves this helper, not the
    // calling test.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  kelTest::EnvironmentGuard environment_;
  // The windows are locals of the tests, so they are destroyed before this member and no longer
  // use the streams when it goes.
  kelTest::NotifyCapture capture_;
  QTemporaryDir home_;
  QTemporaryDir install_;
};

TEST_F(InstallWidgetTest, ShowsTheDetectedFoldersAndOffersOnlyWhatApplies)
{
  InstallWidget window;
  EXPECT_EQ(QStringLiteral("ORVANE User Install"), window.windowTitle());
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(QDir::toNativeSeparators(install_.path()), child<QLineEdit>(window, "orvaneDir").text());
  EXPECT_EQ(QDir::toNativeSeparators(install_.filePath(QStringLiteral("config/ORVANE"))),
    child<QLineEdit>(window, "orvaneHome").text());
  // The window is not shown here, so isVisible() would be false for whatever child is asked.
  // isVisibleTo() tells whether the label would appear if the window did.
  EXPECT_FALSE(child<QLabel>(window, "pathContainsOrvaneDir").isVisibleTo(&window));
  EXPECT_FALSE(child<QAction>(window, "actionValidate").isVisible());
  EXPECT_TRUE(child<QRadioButton>(window, "doNothingToShortcuts").isChecked());
  EXPECT_TRUE(child<QRadioButton>(window, "createShortcuts").isEnabled());
  // No operation is chosen in a fresh window, so there is nothing for OK to run.
  EXPECT_FALSE(ok(window).isEnabled());

  // Decided at construction: a manifest added later leaves Validate hidden.
  write(install_.filePath(MANIFEST_FILENAME), "");
  EXPECT_FALSE(child<QAction>(window, "actionValidate").isVisible());
  // A second window over the same folder finds the manifest. Its being empty does not matter,
  // since its presence alone decides.
  InstallWidget again;
  EXPECT_TRUE(child<QAction>(again, "actionValidate").isVisible());
}

/// The green pixels of the window's picture, which is kept in the build tree.
int greenPixels(InstallWidget& window, const QString& name)
{
  window.show();
  const QImage picture = window.grab().toImage();
  const QString dir = QStringLiteral(ORVANE_BUILD_DIR "/test-artifacts");
  QDir().mkpath(dir);
  // The result is not checked: the picture is kept for people to look at, and the count below
  // comes from the image in memory.
  picture.save(QDir(dir).filePath(name));
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor pixel = picture.pixelColor(x, y);
      // Strong green with little red and blue: (0, 128, 0) counts, while white (255, 255, 255)
      // fails on red and blue. Smoothed glyph edges that blend into a light background drop out as
      // well, so the count is smaller than the area of the text.
      if (pixel.green() > 120 && pixel.red() < 60 && pixel.blue() < 60)
        ++count;
    }
  return count;
}

/// The search path is read once, when the process starts: the window over an installation that
/// the path holds is drawn by this test run again in a process whose path holds it.
TEST_F(InstallWidgetTest, ThePictureShowsTheGreenPathLabelOnlyWhenThePathHoldsTheInstallation)
{
  // Set only in the process started further down, so it tells the two runs of this test apart.
  const QByteArray onPath = qgetenv("USERSETUP_INSTALLATION_ON_PATH");
  if (!onPath.isEmpty())
  {
    // The fixture of the second process made its own scratch installation and pointed ORVANE_DIR
    // there. The folder on this process's path is the first one's, so the variable has to be
    // turned back to it.
    environment_.set("ORVANE_DIR", onPath.toStdString());
    InstallWidget window;
    EXPECT_TRUE(child<QLabel>(window, "pathContainsOrvaneDir").isVisibleTo(&window));
    EXPECT_GT(greenPixels(window, QStringLiteral("usersetup-window-path.png")), 100);
    // Without this return the second process would start a third one.
    return;
  }
  InstallWidget window;
  // Exactly zero also shows that nothing else in the window is drawn in such a green, so the count
  // in the other process can come from the label alone.
  EXPECT_EQ(0, greenPixels(window, QStringLiteral("usersetup-window.png")));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("USERSETUP_INSTALLATION_ON_PATH"), install_.path());
  // The path has to hold the folder of the programs, bin/amd64-linux below the installation, not
  // the installation folder itself.
  environment.insert(QStringLiteral("PATH"), install_.path() + QStringLiteral("/bin/amd64-linux:/usr/bin:/bin"));
  QProcess again;
  again.setProcessEnvironment(environment);
  // The filter repeats this test's name and has to follow when the test is renamed. With a filter
  // that matches nothing, gtest by default runs no test and still exits with 0, so the check of
  // the label would be lost without a failure.
  again.start(QCoreApplication::applicationFilePath(),
    {QStringLiteral("--gtest_filter=InstallWidgetTest.ThePictureShowsTheGreenPathLabelOnlyWhenThePathHoldsTheInstallation")});
  // False both when the process could not start and when it runs beyond 60 seconds; the exit code
  // means something only after it has finished.
  ASSERT_TRUE(again.waitForFinished(60000));
  EXPECT_EQ(0, again.exitCode()) << again.readAllStandardOutput().toStdString();
}

TEST_F(InstallWidgetTest, TheOkButtonIsEnabledWhileAnOperationIsChosen)
{
  InstallWidget window;
  // Each box is cleared again before the next is set, so each is shown to be enough on its own to
  // enable OK, and clearing it to disable OK again.
  for (const char* box : {"setPath", "setOrvaneUserDir", "setOrvaneTerrain", "removeSettings"})
  {
    child<QCheckBox>(window, box).setChecked(true);
    EXPECT_TRUE(ok(window).isEnabled()) << box;
    child<QCheckBox>(window, box).setChecked(false);
    EXPECT_FALSE(ok(window).isEnabled()) << box;
  }
  child<QRadioButton>(window, "deleteShortcuts").setChecked(true);
  EXPECT_TRUE(ok(window).isEnabled());
}

TEST_F(InstallWidgetTest, TheDirectorySelectorsFollowTheirBoxesAndWriteTheConfiguration)
{
  InstallWidget window;
  // Found as a plain QWidget, which is enough to ask whether it is enabled; the cast below is
  // needed only for setDirectory() and relies on the form using that class under this name.
  QWidget& selector = child<QWidget>(window, "orvaneUserDir");
  EXPECT_FALSE(selector.isEnabled());
  child<QCheckBox>(window, "setOrvaneUserDir").setChecked(true);
  EXPECT_TRUE(selector.isEnabled());
  // As a folder chosen in its browser.
  static_cast<kelQt::DirectorySelectorWidget&>(selector).setDirectory(QStringLiteral("/data/scenarios"));
  const auto configuration = saved(window);
  EXPECT_TRUE(configuration->changeOrvaneUserDir());
  EXPECT_EQ(QDir::toNativeSeparators(QStringLiteral("/data/scenarios")), configuration->orvaneUserDir());
}

TEST_F(InstallWidgetTest, UncheckAllLeavesTheCreateChoiceSelectedWithNoShortcutAsked)
{
  InstallWidget window;
  child<QAction>(window, "actionCheck_All").trigger();
  EXPECT_TRUE(child<QRadioButton>(window, "createShortcuts").isChecked());
  auto configuration = saved(window);
  // The four boxes and the two shortcut choices are all taken in by Check All.
  EXPECT_TRUE(configuration->changePath() && configuration->changeOrvaneUserDir() &&
    configuration->changeOrvaneTerrain() && configuration->clearUserSettings());
  EXPECT_TRUE(configuration->createStartMenu() && configuration->createDesktop());

  child<QAction>(window, "actionUncheck_All").trigger();
  // Radio buttons have no unchecked state to return to as a group, so Create stays selected. With
  // both of its boxes cleared it asks for nothing: the configuration is empty and OK is disabled.
  EXPECT_TRUE(child<QRadioButton>(window, "createShortcuts").isChecked());
  EXPECT_FALSE(child<QCheckBox>(window, "createStartMenuShortcuts").isChecked());
  EXPECT_FALSE(child<QCheckBox>(window, "createDesktopShortcuts").isChecked());
  configuration = saved(window);
  EXPECT_TRUE(configuration->isEmpty());
  EXPECT_FALSE(ok(window).isEnabled());
}

TEST_F(InstallWidgetTest, CheckingABoxWhileDeleteIsSelectedSwitchesToCreate)
{
  InstallWidget window;
  child<QRadioButton>(window, "deleteShortcuts").setChecked(true);
  EXPECT_TRUE(saved(window)->deleteShortcuts());
  child<QCheckBox>(window, "createDesktopShortcuts").setChecked(true);
  EXPECT_TRUE(child<QRadioButton>(window, "createShortcuts").isChecked());
  const auto configuration = saved(window);
  EXPECT_FALSE(configuration->deleteShortcuts());
  EXPECT_TRUE(configuration->createDesktop());
  // Switching to Create takes over the box that was checked and does not add the other one.
  EXPECT_FALSE(configuration->createStartMenu());
}

TEST_F(InstallWidgetTest, OpeningAFileShowsItAndDeleteWinsOverCreate)
{
  const QString path = home_.filePath(QStringLiteral("both.xml"));
  // The window's radio buttons cannot express delete and create together, so this combination has
  // to come from a file.
  Configuration both;
  both.setChangePath(true);
  both.setDeleteShortcuts(true);
  both.setCreateDesktop(true);
  both.setCreateStartMenu(true);
  write(path, QByteArray::fromStdString(ConfigurationXml().toXml(both)));
  InstallWidget window;
  kelQt::FileDialog::setDialogApi(std::make_shared<ChosenPath>(path));
  child<QAction>(window, "action_Open").trigger();
  EXPECT_TRUE(child<QCheckBox>(window, "setPath").isChecked());
  EXPECT_TRUE(child<QRadioButton>(window, "deleteShortcuts").isChecked());
  EXPECT_FALSE(child<QCheckBox>(window, "createStartMenuShortcuts").isChecked());
  EXPECT_FALSE(child<QCheckBox>(window, "createDesktopShortcuts").isChecked());
  // Saving again shows that the two create flags were dropped from the configuration and not
  // merely left out of the display.
  const auto configuration = saved(window);
  EXPECT_TRUE(configuration->changePath());
  EXPECT_TRUE(configuration->deleteShortcuts());
  EXPECT_FALSE(configuration->createDesktop());
  EXPECT_FALSE(configuration->createStartMenu());
}

TEST_F(InstallWidgetTest, SaveAsWritesTheConfigurationsDocument)
{
  InstallWidget window;
  child<QCheckBox>(window, "removeSettings").setChecked(true);
  const QString path = home_.filePath(QStringLiteral("chosen.xml"));
  kelQt::FileDialog::setDialogApi(std::make_shared<ChosenPath>(path));
  child<QAction>(window, "action_SaveAs").trigger();
  Configuration expected;
  expected.setClearUserSettings(true);
  // The whole document is compared, so a flag other than the checked one slipping into the file
  // would fail the test.
  EXPECT_EQ(QString::fromStdString(ConfigurationXml().toXml(expected)), read(path));
  QProcess lint;
  // Needs xmllint on the machine: if it cannot start, waitForFinished() returns false and the test
  // ends there. With --noout it prints no document, and the exit code tells whether the file is
  // well formed.
  lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
  ASSERT_TRUE(lint.waitForFinished());
  EXPECT_EQ(0, lint.exitCode());
}

TEST_F(InstallWidgetTest, FilesThatCannotBeWrittenOrReadAreReportedAndChangeNothing)
{
  InstallWidget window;
  child<QCheckBox>(window, "setPath").setChecked(true);
  // The parent folder does not exist, so the file cannot be created.
  const QString unwritable = home_.filePath(QStringLiteral("no such folder/cfg.xml"));
  kelQt::FileDialog::setDialogApi(std::make_shared<ChosenPath>(unwritable));
  {
    MessageBoxAnswer answer;
    child<QAction>(window, "action_SaveAs").trigger();
    EXPECT_EQ(QStringLiteral("Unable to Save File"), answer.title());
    EXPECT_EQ(QStringLiteral("Unable to save file %1.").arg(unwritable), answer.text());
  }
  // The failed save has not made the missing folder on its own either.
  EXPECT_FALSE(QFileInfo::exists(unwritable));

  const QString broken = home_.filePath(QStringLiteral("broken.xml"));
  write(broken, "<UserSetupConfig version=\"2\"/>\n");
  const QString missing = home_.filePath(QStringLiteral("missing.xml"));
  // Both failures share a title but differ in text: a file that can be read but is refused as a
  // configuration gives the general sentence, a missing one the system's reason.
  const struct
  {
    QString path;
    QString text;
  } opened[] = {
    {broken, QStringLiteral("Unable to open file %1.").arg(broken)},
    {missing, QStringLiteral("Cannot read file %1: No such file or directory.").arg(missing)},
  };
  for (const auto& c : opened)
  {
    kelQt::FileDialog::setDialogApi(std::make_shared<ChosenPath>(c.path));
    // A fresh object for each file, so the text of the first box cannot pass for that of the
    // second.
    MessageBoxAnswer answer;
    child<QAction>(window, "action_Open").trigger();
    EXPECT_EQ(QStringLiteral("Unable to Open File"), answer.title());
    EXPECT_EQ(c.text, answer.text());
    // The box was checked before the failed open and has to stay so, which shows that the window's
    // state is replaced only by a file that was read successfully.
    EXPECT_TRUE(child<QCheckBox>(window, "setPath").isChecked());
  }
}

TEST_F(InstallWidgetTest, ASaveThatFailsPartWayIsReportedAndKeepsTheOldFile)
{
  InstallWidget window;
  child<QCheckBox>(window, "removeSettings").setChecked(true);
  const QString path = home_.filePath(QStringLiteral("kept.xml"));
  // These 19 bytes are themselves below the limit of 32 set further down; it is the new document
  // that runs into it.
  write(path, "<UserSetupConfig/>\n");
  kelQt::FileDialog::setDialogApi(std::make_shared<ChosenPath>(path));
  {
    // The document is longer than the files may grow.
    const kelTest::ScopedFileSizeLimit limit(32);
    MessageBoxAnswer answer;
    child<QAction>(window, "action_SaveAs").trigger();
    EXPECT_EQ(QStringLiteral("Unable to Save File"), answer.title());
    EXPECT_EQ(QStringLiteral("Unable to save file %1.").arg(path), answer.text());
  }
  // A save that opened this very file for writing would have truncated it before failing. The old
  // content survives only if the new document replaces it once it is completely written.
  EXPECT_EQ(QStringLiteral("<UserSetupConfig/>\n"), read(path));
}

TEST_F(InstallWidgetTest, ValidateShowsTheReportInItsWindow)
{
  write(install_.filePath(QStringLiteral("readme.txt")), "as delivered\n");
  write(install_.filePath(QStringLiteral("bin/amd64-linux/orvane")), "program\n");
  QProcess sum;
  sum.setWorkingDirectory(install_.path());
  // Run inside the installation with relative names, so that the manifest lists the files relative
  // to that folder.
  sum.start(QStringLiteral("sha512sum"), {QStringLiteral("readme.txt"), QStringLiteral("bin/amd64-linux/orvane")});
  ASSERT_TRUE(sum.waitForFinished());
  write(install_.filePath(MANIFEST_FILENAME), sum.readAllStandardOutput());
  // Changed after its checksum was taken, while the program file is left as it was; the report may
  // name only this one.
  write(install_.filePath(QStringLiteral("readme.txt")), "changed since\n");
  // Built after the manifest is in place, since the presence of that file at construction decides
  // whether Validate is shown.
  InstallWidget window;
  QAction& validate = child<QAction>(window, "actionValidate");
  ASSERT_TRUE(validate.isVisible());
  validate.trigger();
  // The validation window is a child of the main window, and its report is already loaded when
  // trigger() returns.
  const QList<ValidationWindow*> windows = window.findChildren<ValidationWindow*>();
  ASSERT_EQ(1, windows.size());
  EXPECT_TRUE(windows[0]->isVisible());
  EXPECT_FALSE(windows[0]->isModal());
  EXPECT_EQ(QStringLiteral("Modified Files\nreadme.txt"),
    windows[0]->findChild<QTextEdit*>(QStringLiteral("text"))->toPlainText());
}

TEST_F(InstallWidgetTest, OkRunsTheConfigurationWithItsLogAndStopEndsTheSettingsRemoval)
{
  // Names too long for the label, wherever the home lies, so that it shows each elided in the middle.
  const QString settings = home_.filePath(QStringLiteral(".config/Tarnwick"));
  QStringList files;
  for (int i = 0; i < 20; ++i)
  {
    // The number is padded to two digits, so 7 gives "file07-". A name has 4 + 2 + 1 + 200 + 4 =
    // 211 characters, long enough to overflow the label yet below the 255 bytes that common Linux
    // file systems allow.
    files << settings + QStringLiteral("/file%1-%2.ini").arg(i, 2, 10, QLatin1Char('0')).arg(QString(200, QLatin1Char('x')));
    write(files.back(), "setting\n");
  }
  InstallWidget window;
  window.show();
  child<QCheckBox>(window, "removeSettings").setChecked(true);
  // Gives the run a second operation after the removal, so that the test can see it being skipped.
  child<QCheckBox>(window, "setPath").setChecked(true);

  // Stop is pressed once the removal row shows a deleted file; the label then shows the line of one of the
  // files, elided in the middle to its width less its margin of 20 pixels.
  QString labelWhenStopped;
  QStringList linesThatFit;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    LogWindow* log = window.findChild<LogWindow*>();
    QLabel* label = log ? log->findChild<QLabel*>(QStringLiteral("fileLabel")) : nullptr;
    // The log window exists only once OK has been pressed, hence the null checks. The empty
    // labelWhenStopped lets this act once, and isVisible() needs the window to be really shown.
    if (labelWhenStopped.isEmpty() && label && log->findChild<QWidget*>(QStringLiteral("fileRemovalWidget"))->isVisible() &&
      !label->text().isEmpty())
    {
      labelWhenStopped = label->text();
      // The order in which a folder's files are deleted is not known, so the elided line is worked
      // out for all 20 files. It is done here because it depends on the label's font and width at
      // this moment.
      for (const QString& file : files)
        linesThatFit << QFontMetrics(label->font()).elidedText(FILE_DELETION_PREFIX + QDir::toNativeSeparators(file) +
          QLatin1Char('\n'), Qt::ElideMiddle, label->width() - 20);
      log->findChild<QPushButton*>(QStringLiteral("stopButton"))->click();
    }
  });
  // Started before the click, because click() returns only when the run is over; the timer fires
  // while the removal lets events through.
  watch.start(0);
  ok(window).click();
  watch.stop();

  LogWindow* log = window.findChild<LogWindow*>();
  ASSERT_NE(nullptr, log);
  EXPECT_TRUE(log->isModal());
  EXPECT_TRUE(linesThatFit.contains(labelWhenStopped)) << labelWhenStopped.toStdString();
  // The file paths are equally long, so the first one stands for whichever file the label showed.
  EXPECT_LT(labelWhenStopped.size(), FILE_DELETION_PREFIX.size() + files.front().size()) << "elided";
  const QString text = log->findChild<QTextEdit*>(QStringLiteral("text"))->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("If you wish to stop file removal process, press the stop button below\n")))
    << text.toStdString();
  // Lines about deleted files go to the label and are kept out of the log text.
  EXPECT_FALSE(text.contains(FILE_DELETION_PREFIX)) << text.toStdString();
  // A stop is no failure; the search path, after the removal, is skipped.
  EXPECT_TRUE(text.endsWith(QStringLiteral("Operations completed successfully.\n"))) << text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home_.filePath(QStringLiteral(".bashrc"))));
  const int left = QDir(settings).entryList(QDir::Files).size();
  // Some of the 20 files were deleted and some remain, so the stop took effect in the middle of
  // the removal.
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 20);
  EXPECT_FALSE(log->findChild<QWidget*>(QStringLiteral("fileRemovalWidget"))->isVisible());
}

TEST_F(InstallWidgetTest, ARunWithAFailureEndsWithTheErrorInItsColour)
{
  InstallWidget window;
  child<QCheckBox>(window, "setOrvaneTerrain").setChecked(true);
  // The user environment file cannot be written where a folder stands in its place.
  QDir().mkpath(home_.filePath(QStringLiteral(".config/Tarnwick/Environment.ini/blocked")));
  // No box or timer is involved here: when click() returns, the run has ended and the log is
  // complete.
  ok(window).click();
  QTextEdit* text = window.findChild<LogWindow*>()->findChild<QTextEdit*>(QStringLiteral("text"));
  EXPECT_TRUE(text->toPlainText().endsWith(QStringLiteral("Operations completed with errors.\n"))) << text->toPlainText().toStdString();
  QTextCursor last(text->document());
  last.movePosition(QTextCursor::End);
  // The text ends with a line break, so its end lies in an empty last paragraph. One step back is
  // the end of the error line, where charFormat() gives the format of the character before the
  // cursor.
  last.movePosition(QTextCursor::PreviousCharacter);
  EXPECT_EQ(QColor(0x80, 0x00, 0x00), last.charFormat().foreground().color());
  // 75 is bold on the weight scale of Qt 5, where 50 is normal.
  EXPECT_EQ(75, last.charFormat().fontWeight());
}

}
