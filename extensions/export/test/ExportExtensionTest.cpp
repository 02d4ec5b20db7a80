#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include <QTemporaryFile>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPluginLoader>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include "pluginapi/ExtensionSignals.h"
#include "extensions/export/ExportExtension.h"
#include "extensions/export/FileDialogState.h"
#include "pluginapi/FileDelegates.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginConsole.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/PluginClientData.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileDialogApi.h"
#include "qttoolkit/widgets/MruList.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ExtensionHost.h"
#include "testing/HeldFifo.h"
#include "testing/MessageBoxAnswers.h"
#include "testing/NotifyCapture.h"
#include "testing/PlottingHost.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"
#include "testing/ScratchHome.h"
#include "testing/SettingsWrites.h"

namespace {

using Orvane::Export::ExportExtension;
using Delegates = PIServer::FileExportDelegateManager;

const QString ZIP_FILTER = QStringLiteral("ZIP Archive of Supported Formats (*.zip)");
const QString ASI_FILTER = QStringLiteral("ASI Files (*.asi)");

/// A delegate that records the files it is given and answers a set result.
class RecordingDelegate : public ZADezuri::FileImportExportDelegate
{
public:
  RecordingDelegate(QStringList& files, int result) : files_(files), result_(result) {}
  QWidget* createEditor(QWidget*) const override { return nullptr; }
  int processFileWithWidget(const std::string& path, const QWidget*) const override { return record_(path); }
  int processFileWithOptions(const std::string& path, const Options&) const override { return record_(path); }

private:
  int record_(const std::string& path) const
  {
    files_ << QString::fromStdString(path);
    return result_;
  }
  QStringList& files_;
  const int result_;
};

/// A recording delegate whose every open the user cancelled, before anything of the file was read where asked to.
class CancelledDelegate : public RecordingDelegate, public ZADezuri::CancellableFileOpen
{
public:
  CancelledDelegate(QStringList& files, bool beforeReading)
    : RecordingDelegate(files, 1), beforeReading_(beforeReading)
  {
  }
  bool lastOpenCancelled() const override { return true; }
  bool lastOpenCancelledBeforeReading() const override { return beforeReading_; }

private:
  const bool beforeReading_;
};

/// A recording delegate that marks each file it is handed to append onto the scenario with " (appended)".
class AppendTellingDelegate : public RecordingDelegate
{
public:
  explicit AppendTellingDelegate(QStringList& files) : RecordingDelegate(files, 0), files_(files) {}
  int processFileWithOptions(const std::string& path, const Options& options) const override
  {
    const auto append = options.find(APPEND);
    const bool appended = append != options.end() && append->second == "True";
    files_ << QString::fromStdString(path) + (appended ? " (appended)" : "");
    return 0;
  }

private:
  QStringList& files_;
};

/// A recording delegate whose filter has an options editor.
class EditedDelegate : public RecordingDelegate
{
public:
  using RecordingDelegate::RecordingDelegate;
  QWidget* createEditor(QWidget* parent) const override { return new QWidget(parent); }
};

/// Answers every "File Options" dialog that opens while it lives: ticks "Don't show this again" and
/// closes it with the button named `button`; counts the dialogs.
class FileOptionsAnswer
{
public:
  explicit FileOptionsAnswer(const QString& button)
  {
    QObject::connect(&timer_, &QTimer::timeout, [this, button] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->windowTitle() != "File Options")
        return;
      ++shown;
      for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (box->text() == "Don't show this again")
          box->setChecked(true);
      for (QAbstractButton* pushed : dialog->findChild<QDialogButtonBox*>()->buttons())
        if (pushed->text().remove('&') == button)
          pushed->click();
    });
    timer_.start(0);
  }

  int shown = 0;

private:
  QTimer timer_;
};

/// Answers the directory chooser with a set directory and counts the questions.
class DirectoryAnswer : public kelQt::FileDialogApi
{
public:
  QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) override { return {}; }
  QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) override { return {}; }
  QStringList getOpenFileNames(QWidget*, const QString&, const QString&, const QString&, QString*, QFileDialog::Options) override { return {}; }
  QString getExistingDirectory(QWidget*, const QString&, const QString&, QFileDialog::Options) override
  {
    ++questions;
    return directory;
  }
  QString directory;
  int questions = 0;
};

/// The host window with the objects the extension reaches through the services, its settings over the file given.
class ExportHostWindow : public extensionTest::HostWindow
{
public:
  ExportHostWindow(kelCore::Clock* clock, const QString& settingsFile)
    : clock_(clock), settingsFile_(settingsFile, QSettings::IniFormat)
  {
    addToolBar(toolBar_);
  }
  kelCore::Clock* clock() const override { return clock_; }
  kelQt::ActionRegistry* actionRegistry() const override { return &registry_; }
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelQt::MruList* mru() const override { return &mru_; }
  QWidget* toolbar() const override { return toolBar_; }

  kelCore::Clock* clock_;
  QToolBar* toolBar_ = new QToolBar(this);
  mutable kelQt::ActionRegistry registry_{this};
  QSettings settingsFile_;
  mutable kelQt::SettingsModel settings_{nullptr, settingsFile_};
  mutable kelQt::MruList mru_{10, nullptr};
};

/// The Qt plug-in server, with the way in for the file handlers that plug-ins register.
class HandlerServer : public PIServer::PluginServerQt
{
public:
  using PIServer::PluginServerQt::PluginServerQt;
  using PIServer::PluginServerQt::addFileHandler_;
};

/// The 3-D host's services with a Qt plug-in server and a scenario, and an extension not yet started.
class ExportHostTest : public ::testing::Test
{
protected:
  ExportHostTest()
  {
    environment_.set("ORVANE_DIR", home_.path());
    auto data = std::make_shared<PIServer::DoVeriImpl>(store_);
    data->setScenario(&scenario_);
    api_->setDoVeri(data);
    services_.setPluginApi(api_);
    services_.setPluginServer(&server_);
    kelQt::FileDialog::setDialogApi(directories_);
  }
  ~ExportHostTest() override
  {
    extension_.Close();
    kelQt::FileDialog::setDialogApi(nullptr);
  }

  QAction* action(const QString& description) const
  {
    kelQt::Action* registered = window_.registry_.findAction(description);
    return registered ? registered->action() : nullptr;
  }

  /// Registers a delegate for the filter with the export (or open) delegates; it records into `files`.
  void addDelegate(Delegates* delegates, const QString& filter, QStringList& files, int result = 0)
  {
    delegates->addHandler(std::make_shared<Delegates::Entry>(nullptr, 0, filter, new RecordingDelegate(files, result)));
  }

  /// The home from its making on, so that the server, made before the constructor's body, writes its plug-in registry
  /// there.
  kelTest::ScratchHome home_;
  kelTest::EnvironmentGuard environment_;
  kelData::MemoryDataStore store_;
  PIServerTest::FakeScenario scenario_{store_};
  ExportHostWindow window_{scenario_.clock(), QString::fromStdString(home_.file("ORVANE.ini"))};
  PluginClientData reader_{"reader.so"};
  HandlerServer server_{ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr, 0,
    nullptr};
  std::shared_ptr<PIServer::PluginApiContext> api_ = std::make_shared<PIServer::PluginApiContext>(nullptr);
  std::shared_ptr<DirectoryAnswer> directories_ = std::make_shared<DirectoryAnswer>();
  Orvane::Gui::ExtensionServices services_{&window_, false};
  ExportExtension extension_;
};

/// The extension started in the 3-D host.
class ExportExtensionTest : public ExportHostTest
{
protected:
  ExportExtensionTest() { extension_.StartUp(&services_); }
};

/// The extension started in the plotting host over the same services.
class ExportPlottingHostTest : public ExportHostTest
{
protected:
  ExportPlottingHostTest() { extension_.lintraStartUp(&plotting_); }
  // The extension closes while its provider still exists.
  ~ExportPlottingHostTest() override { extension_.lintraClose(); }

  kelTest::PlottingHost plotting_{services_};
};

TEST_F(ExportExtensionTest, TheFileMenuAndToolBarHoldTheActions)
{
  const struct
  {
    QString description;
    QString text;
    QKeySequence hotKey;
  } actions[] = {
    {"Export", "Export...", QKeySequence("Ctrl+E")},
    {"Export Directory", "Export Directory...", QKeySequence("Ctrl+Shift+E")},
    {"Re-Export Directory", "Re-Export Directory...", QKeySequence("Ctrl+Alt+E")},
    {"Open", "Open...", QKeySequence("Ctrl+O")},
    {"Append", "Append...", QKeySequence()},
  };
  for (const auto& row : actions)
  {
    QAction* found = action(row.description);
    ASSERT_TRUE(found) << row.description.toStdString();
    EXPECT_EQ(row.text, found->text());
    EXPECT_EQ(row.hotKey, found->shortcut()) << row.description.toStdString();
    EXPECT_TRUE(found->toolTip().startsWith("<strong>")) << found->toolTip().toStdString();
  }

  QMenu* file = nullptr;
  for (QAction* entry : window_.menuBar()->actions())
    if (entry->menu() && entry->text() == "File")
      file = entry->menu();
  ASSERT_TRUE(file);
  QStringList menu;
  for (QAction* entry : file->actions())
    if (!entry->isSeparator())
      menu << entry->text();
  EXPECT_EQ((QStringList{"Open...", "Append...", "Export...", "Export Directory..."}), menu);
  QStringList toolBar;
  for (QAction* entry : window_.toolBar_->actions())
    if (!entry->isSeparator())
      toolBar << entry->text();
  EXPECT_EQ((QStringList{"Open...", "Export..."}), toolBar);
}

TEST_F(ExportExtensionTest, TheActionsFollowTheDelegatesTheScenarioAndTheClockMode)
{
  QStringList written;
  const auto enabled = [this] {
    QString flags;
    for (const char* description : {"Open", "Append", "Export", "Export Directory", "Re-Export Directory"})
      flags += action(description)->isEnabled() ? '1' : '0';
    return flags.toStdString();
  };
  EXPECT_EQ("00000", enabled()) << "no reader and no export delegate yet";

  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, written);
  EXPECT_EQ("11000", enabled());
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, written);
  EXPECT_EQ("11100", enabled());
  addDelegate(server_.fileExportDelegateManager(), ZIP_FILTER, written);
  EXPECT_EQ("11111", enabled());

  scenario_.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  EXPECT_EQ("00111", enabled()) << "the live clock gates Open and Append only";
  scenario_.clock()->setMode(kelCore::Clock::MODE_STEP);
  EXPECT_EQ("11111", enabled());

  scenario_.deleteScenario();
  emit services_.extensionSignals()->deletedScenario();
  EXPECT_EQ("10000", enabled()) << "without a scenario only Open works";
  scenario_.initScenario("next.asi", false, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  emit services_.extensionSignals()->scenarioCreated();
  EXPECT_EQ("11111", enabled()) << "a new scenario";
}

TEST_F(ExportExtensionTest, ExportDirectoryWritesThroughTheZipDelegateAndReExportRepeatsIt)
{
  QStringList written;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, written);
  addDelegate(server_.fileExportDelegateManager(), ZIP_FILTER, written);
  const QString directory = QString::fromStdString(home_.path()) + "/run.2";
  directories_->directory = directory;

  action("Re-Export Directory")->trigger();
  EXPECT_EQ(1, directories_->questions) << "without a last directory Re-Export asks for one";
  EXPECT_EQ(QStringList{directory}, written);
  const QString scenarioFile = directory + "/run.asi";
  EXPECT_EQ(scenarioFile.toStdString(), scenario_.scenarioFilename());
  EXPECT_EQ(scenarioFile, window_.mru_.files().value(0));

  scenario_.setScenarioFilename("other.asi");
  action("Re-Export Directory")->trigger();
  EXPECT_EQ(1, directories_->questions);
  EXPECT_EQ((QStringList{directory, directory}), written);
  EXPECT_EQ("other.asi", scenario_.scenarioFilename()) << "a re-export keeps the scenario's name";

  emit services_.extensionSignals()->deletedScenario();
  action("Re-Export Directory")->trigger();
  EXPECT_EQ(2, directories_->questions) << "a deleted scenario forgets the last directory";
}

TEST_F(ExportExtensionTest, AFailedExportDirectoryKeepsTheScenarioName)
{
  QStringList written;
  addDelegate(server_.fileExportDelegateManager(), ZIP_FILTER, written, 3);
  directories_->directory = QString::fromStdString(home_.path()) + "/failing";
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget())
      box->close();
  });
  action("Export Directory")->trigger();
  EXPECT_EQ(1u, written.size());
  EXPECT_EQ("scenario.asi", scenario_.scenarioFilename());
  EXPECT_TRUE(window_.mru_.files().isEmpty());
}

/// Picks the files in the next modal file dialog and accepts it.
void pickInNextFileDialog(const QStringList& files)
{
  QTimer::singleShot(0, [files] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog) << "no file dialog";
    QStringList quoted;
    for (const QString& file : files)
      quoted << "\"" + QFileInfo(file).fileName() + "\"";
    dialog->setDirectory(QFileInfo(files.front()).path());
    dialog->selectFile(quoted.join(' '));
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST_F(ExportExtensionTest, OpenAndAppendHandTheFilesToTheOpenDelegateAndStopTheClock)
{
  QStringList opened;
  server_.fileOpenDelegateManager()->addHandler(
    std::make_shared<Delegates::Entry>(nullptr, 0, ASI_FILTER, new AppendTellingDelegate(opened)));
  const QString first = QString::fromStdString(home_.write("first.asi", "Version 24\n"));
  const QString second = QString::fromStdString(home_.write("second.asi", "Version 24\n"));
  scenario_.clock()->setMode(kelCore::Clock::MODE_STEP);
  scenario_.clock()->playForward();
  ASSERT_TRUE(scenario_.clock()->isPlaying());

  pickInNextFileDialog({first});
  action("Open")->trigger();
  EXPECT_EQ(QStringList{first}, opened);
  EXPECT_FALSE(scenario_.clock()->isPlaying()) << "opening stops the clock";

  pickInNextFileDialog({second});
  action("Append")->trigger();
  EXPECT_EQ((QStringList{first, second + " (appended)"}), opened);
  EXPECT_EQ((QStringList{second, first}), window_.mru_.files());

  // Files opened together: the first in place of the scenario, the others onto it.
  opened.clear();
  pickInNextFileDialog({first, second});
  action("Open")->trigger();
  EXPECT_EQ((QStringList{first, second + " (appended)"}), opened);
}

TEST_F(ExportExtensionTest, ATypedNameOfNoFileIsToldWhileTheOpenDialogStaysOpen)
{
  QStringList opened;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  const QString directory = QString::fromStdString(home_.path());
  home_.write("a.asi", "Version 24\n");
  // A leading "~" is the user's home, a folder of its own here, unless the dialog's folder holds the name as typed;
  // "~ly" would be a user's home, and is no file of the home's name with "ly" after it.
  for (const char* folder : {"user/runs", "~", "userly"})
    QDir(directory).mkpath(folder);
  for (const char* file : {"user/runs/b.asi", "~/c.asi", "userly/d.asi"})
    home_.write(file, "Version 24\n");
  environment_.set("HOME", home_.file("user"));
  // "~<name>" is the home of the user of that name, as the system's accounts give it: this process's user's.
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_TRUE(account);
  QTemporaryFile inAccountHome(QFile::decodeName(account->pw_dir) + "/typed-XXXXXX.asi");
  ASSERT_TRUE(inAccountHome.open()) << inAccountHome.errorString().toStdString();
  const QString accountName = QFile::decodeName(account->pw_name);
  const QString inAccount = QFileInfo(inAccountHome.fileName()).fileName();
  const struct
  {
    QString typed;
    QStringList boxes;
    QString opened = "a.asi";  ///< in the dialog's folder when relative, when accepted
  } cases[] = {
    {"\"a.asi\" \"nosuch.asi\"", {"Unable to Open File: nosuch.asi: no such file"}},
    {"nosuch.asi", {"Unable to Open File: nosuch.asi: no such file"}},
    {"\"a.asi\"", {}},
    {"~/runs/b.asi", {}, "user/runs/b.asi"},
    {"~/nosuch.asi", {"Unable to Open File: ~/nosuch.asi: no such file"}},
    {"~/a.asi", {"Unable to Open File: ~/a.asi: no such file"}},
    {"~/c.asi", {}, "~/c.asi"},
    {"~ly/d.asi", {"Unable to Open File: ~ly/d.asi: no such file"}},
    {"~" + accountName + "/" + inAccount, {}, inAccountHome.fileName()},
    {"~" + accountName + "/nosuch.asi", {"Unable to Open File: ~" + accountName + "/nosuch.asi: no such file"}},
  };
  for (const auto& row : cases)
  {
    opened.clear();
    kelQtTest::MessageBoxAnswers answers;
    bool keptOpen = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no file dialog";
      dialog->setDirectory(directory);
      // Typed as a user types: into the field with the focus, which the selection of the files named then leaves as
      // typed.
      QApplication::setActiveWindow(dialog);
      auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
      field->setFocus(Qt::OtherFocusReason);
      field->setText(row.typed);
      QMetaObject::invokeMethod(dialog, "accept");
      keptOpen = QApplication::activeModalWidget() == dialog;
      if (keptOpen)
        dialog->reject();
    });
    action("Open")->trigger();
    EXPECT_EQ(row.boxes, answers.boxes) << row.typed.toStdString();
    EXPECT_EQ(!row.boxes.isEmpty(), keptOpen) << row.typed.toStdString();
    EXPECT_EQ(row.boxes.isEmpty() ? QStringList{QDir(directory).absoluteFilePath(row.opened)} : QStringList(), opened)
      << row.typed.toStdString();
  }
}

TEST_F(ExportExtensionTest, OpenAndAppendRefuseAFileThatIsNoRegularFileAtOnce)
{
  QStringList opened;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  // The test holds the FIFO's writer, so that a reader that opened it would not wait, and would be seen.
  const QString fifo = QString::fromStdString(home_.file("pipe.asi"));
  const kelTest::HeldFifo held(fifo.toStdString());
  kelTest::NotifyCapture notices;
  for (const char* name : {"Open", "Append"})
  {
    kelQtTest::MessageBoxAnswers answers;
    pickInNextFileDialog({fifo});
    action(name)->trigger();
    EXPECT_EQ(QStringList{"Unable to Open File: " + fifo + " is not a regular file."}, answers.boxes) << name;
  }
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(held.deadlinePassed());
  EXPECT_NE(std::string::npos, notices.text().find(fifo.toStdString() + " is not a regular file.")) << notices.text();
  EXPECT_TRUE(window_.mru_.files().isEmpty());
}

TEST_F(ExportExtensionTest, ActionsTriggeredAfterCloseDoNothing)
{
  QStringList opened;
  QStringList exported;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  addDelegate(server_.fileExportDelegateManager(), ZIP_FILTER, exported);
  const std::vector<QAction*> actions = {action("Open"), action("Append"), action("Export"), action("Export Directory"),
    action("Re-Export Directory")};
  for (QAction* started : actions)
  {
    ASSERT_NE(nullptr, started);
    ASSERT_TRUE(started->isEnabled()) << started->text().toStdString();
  }
  extension_.Close();
  for (QAction* closed : actions)
    closed->trigger();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(exported.isEmpty());
  EXPECT_EQ(0, directories_->questions);
}

TEST_F(ExportExtensionTest, AFileItsDelegateRefusesIsNamedInABoxWithTheDelegatesReasons)
{
  /// Opens the first file it is given, and refuses the next with an error line on the plug-in console that says why.
  class RefusingDelegate : public ZADezuri::FileImportExportDelegate
  {
  public:
    explicit RefusingDelegate(UTILS::AbstractConsole& console) : console_(console) {}
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int processFileWithWidget(const std::string& path, const QWidget*) const override { return open_(path); }
    int processFileWithOptions(const std::string& path, const Options&) const override { return open_(path); }

  private:
    int open_(const std::string& path) const
    {
      if (opened_++ == 0)
        return 0;
      console_.addError("The file \"%s\" is empty.\n", path.c_str());
      return -1;
    }
    UTILS::AbstractConsole& console_;
    mutable int opened_ = 0;
  };
  auto* console = new PIServer::PluginConsole;
  server_.setConsole(console);
  server_.fileOpenDelegateManager()->addHandler(
    std::make_shared<Delegates::Entry>(nullptr, 0, ASI_FILTER, new RefusingDelegate(*console)));
  const QString full = QString::fromStdString(home_.write("a.asi", "Version 24\n"));
  const QString empty = QString::fromStdString(home_.write("b.asi", ""));
  kelQtTest::MessageBoxAnswers answers;
  pickInNextFileDialog({empty, full});
  action("Open")->trigger();
  EXPECT_EQ(answers.boxes, QStringList{"Problem Loading File: " + empty + " did not load.\nThe file \"" + empty +
                                       "\" is empty.\n\nCheck console for messages about the file load."});
  EXPECT_TRUE(window_.mru_.files().isEmpty());
}

TEST_F(ExportExtensionTest, TheBoxOfAFileThatFailsAfterOneWithErrorsGivesItsOwnReasonsInFull)
{
  /// Opens a.asi with six error lines on the plug-in console, refuses b.asi with two lines of its own, and opens
  /// any other file cleanly.
  class ScriptedDelegate : public ZADezuri::FileImportExportDelegate
  {
  public:
    explicit ScriptedDelegate(UTILS::AbstractConsole& console) : console_(console) {}
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int processFileWithWidget(const std::string& path, const QWidget*) const override { return open_(path); }
    int processFileWithOptions(const std::string& path, const Options&) const override { return open_(path); }

  private:
    int open_(const std::string& path) const
    {
      const std::string name = path.substr(path.rfind('/') + 1);
      if (name == "a.asi")
        for (int line = 1; line <= 6; ++line)
          console_.addError("%s:%d: Unknown keyword\n", path.c_str(), line);
      if (name != "b.asi")
        return 0;
      console_.addError("%s is not ASI text: it is written in UTF-16.\n", path.c_str());
      console_.addError("%s: nothing was read.\n", path.c_str());
      return -1;
    }
    UTILS::AbstractConsole& console_;
  };
  auto* console = new PIServer::PluginConsole;
  server_.setConsole(console);
  server_.fileOpenDelegateManager()->addHandler(
    std::make_shared<Delegates::Entry>(nullptr, 0, ASI_FILTER, new ScriptedDelegate(*console)));
  const QString bad = QString::fromStdString(home_.write("a.asi", "Bad line\n"));
  const QString refused = QString::fromStdString(home_.write("b.asi", "\xff\xfe"));
  const QString clean = QString::fromStdString(home_.write("c.asi", "Version 24\n"));
  {
    kelQtTest::MessageBoxAnswers answers;
    pickInNextFileDialog({bad, refused});
    action("Open")->trigger();
    EXPECT_EQ(answers.boxes, QStringList{"Problem Loading File: " + refused + " did not load.\n" + refused +
                                         " is not ASI text: it is written in UTF-16.\n" + refused +
                                         ": nothing was read.\n\nCheck console for messages about the file load."});
  }
  // A file with errors before one that opens cleanly: each file's lines follow its name on the console.
  {
    kelQtTest::MessageBoxAnswers answers;
    kelTest::NotifyCapture notices;
    pickInNextFileDialog({bad, clean});
    action("Open")->trigger();
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join("\n").toStdString();
    EXPECT_EQ((QStringList{clean, bad}), window_.mru_.files());
    const size_t first = notices.text().find("Reading " + bad.toStdString() + ":");
    EXPECT_NE(std::string::npos, first) << notices.text();
    EXPECT_LT(first, notices.text().find("Reading " + clean.toStdString() + ":")) << notices.text();
  }
}

// A cancel before anything of the file was read (the user kept the scenario it would replace) tells so, not that what
// was read stays loaded.
TEST_F(ExportExtensionTest, AnOpenTheUserCancelledIsToldAsCancelledAndOpensNoFurtherFile)
{
  const QString first = QString::fromStdString(home_.write("a.asi", "Version 24\n"));
  const QString second = QString::fromStdString(home_.write("b.asi", "Version 24\n"));
  const struct
  {
    bool beforeReading;
    std::string told;
  } cases[] = {
    {false, " was cancelled. What was read before the cancel stays loaded."},
    {true, " was cancelled before anything of it was read. The scenario stays as it was."},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.beforeReading ? "before the read" : "during the read");
    QStringList given;
    server_.fileOpenDelegateManager()->removeHandlers(nullptr);
    server_.fileOpenDelegateManager()->addHandler(
      std::make_shared<Delegates::Entry>(nullptr, 0, ASI_FILTER, new CancelledDelegate(given, c.beforeReading)));
    kelQtTest::MessageBoxAnswers answers;
    kelTest::NotifyCapture notices;
    pickInNextFileDialog({first, second});
    action("Open")->trigger();
    EXPECT_EQ(given, QStringList{first});
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join("\n").toStdString();
    EXPECT_EQ(notices.text(), "Reading " + first.toStdString() + ":\nLoading of " + first.toStdString() + c.told);
    EXPECT_TRUE(window_.mru_.files().isEmpty());
  }
}

TEST_F(ExportExtensionTest, SelectedFilesMustShareTheirLastSuffixExactly)
{
  const struct
  {
    QStringList names;
    bool opened;
  } cases[] = {
    {{"a.asi", "b.ASI"}, false},
    {{"a.v1.asi", "b.asi"}, true},
  };
  QStringList opened;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  for (const auto& round : cases)
  {
    opened.clear();
    QStringList files;
    for (const QString& name : round.names)
      files << QString::fromStdString(home_.write(name.toStdString(), "Version 24\n"));
    kelQtTest::MessageBoxAnswers answers;
    pickInNextFileDialog(files);
    action("Open")->trigger();
    SCOPED_TRACE(round.names.join(' ').toStdString());
    if (round.opened)
    {
      EXPECT_EQ(files, opened);
      EXPECT_TRUE(answers.boxes.isEmpty());
    }
    else
    {
      EXPECT_TRUE(opened.isEmpty());
      EXPECT_EQ(QStringList{"Unable to Open Files: All files must have the same extension."}, answers.boxes);
    }
  }
}

TEST_F(ExportExtensionTest, DontShowAgainHoldsAlsoWhenTheFileOptionsAreCancelled)
{
  QStringList opened;
  server_.fileOpenDelegateManager()->addHandler(
    std::make_shared<Delegates::Entry>(nullptr, 0, ASI_FILTER, new EditedDelegate(opened, 0)));
  const QString file = QString::fromStdString(home_.write("a.asi", "Version 24\n"));
  FileOptionsAnswer options("Cancel");

  pickInNextFileDialog({file});
  action("Open")->trigger();
  EXPECT_EQ(1, options.shown);
  EXPECT_TRUE(opened.isEmpty()) << "cancelled options load nothing";

  pickInNextFileDialog({file});
  action("Open")->trigger();
  EXPECT_EQ(1, options.shown) << "the options are not asked for again";
  EXPECT_EQ(QStringList{file}, opened);
}

TEST_F(ExportExtensionTest, AppendWithOnlyThePluginsFileHandlersHasNoReaders)
{
  server_.addFileHandler_(&reader_, "*.asi", "Scenario", 1);
  emit server_.fileOpenDelegateManager()->filtersChanged();
  ASSERT_TRUE(action("Open")->isEnabled());
  ASSERT_TRUE(action("Append")->isEnabled());
  kelQtTest::MessageBoxAnswers answers;
  // A file dialog offered instead is cancelled, so that the test ends.
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
      QMetaObject::invokeMethod(dialog, "reject");
  });
  action("Append")->trigger();
  EXPECT_EQ(QStringList{"Unable to Open File: No File Readers available."}, answers.boxes);
}

TEST_F(ExportExtensionTest, TheOpenAndAppendDialogsAreTitledAfterTheirActions)
{
  QStringList opened;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  for (const QString& title : {QStringLiteral("Open"), QStringLiteral("Append")})
  {
    QString shown;
    QTimer::singleShot(0, [&shown] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no file dialog";
      shown = dialog->windowTitle();
      QMetaObject::invokeMethod(dialog, "reject");
    });
    action(title)->trigger();
    EXPECT_EQ(title, shown);
  }
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportExtensionTest, ExportPicksTheFilterOfTheTypedExtension)
{
  QStringList asi;
  QStringList zip;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, asi);
  addDelegate(server_.fileExportDelegateManager(), ZIP_FILTER, zip);
  const QString directory = QString::fromStdString(home_.path());
  const struct
  {
    QString typed;
    QStringList* delegate;
  } cases[] = {
    {"b.zip", &zip},
    // An extension in capitals picks its filter as well, also one that the dialog does not show chosen (ASI's).
    {"C.ASI", &asi},
    {"D.ZIP", &zip},
  };
  for (const auto& row : cases)
  {
    const QStringList before = *row.delegate;
    pickInNextFileDialog({directory + "/" + row.typed});
    action("Export")->trigger();
    EXPECT_EQ(before + QStringList{directory + "/" + row.typed}, *row.delegate) << row.typed.toStdString();
    EXPECT_EQ((directory + "/" + row.typed).toStdString(), scenario_.scenarioFilename());
    EXPECT_EQ(directory + "/" + row.typed, window_.mru_.files().value(0));
  }
  EXPECT_FALSE(window_.settings_.value(Orvane::Export::STATE_SETTINGS_KEY).toByteArray().isEmpty())
    << "an accepted export keeps the dialog's state";
}

// The folder of the last export is in the settings file as soon as the export is made, with the rest of the dialog's
// state, so that a program that is killed keeps it.
TEST_F(ExportExtensionTest, TheFolderOfAnExportIsInTheSettingsFileAtOnce)
{
  QStringList asi;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, asi);
  const QString file = window_.settings_.fileName();
  ASSERT_FALSE(QFileInfo::exists(file)) << "nothing is saved before the export";
  const kelTest::ScratchDirectory elsewhere;
  const QString written = QString::fromStdString(elsewhere.file("b.asi"));
  pickInNextFileDialog({written});
  action("Export")->trigger();
  ASSERT_EQ(QStringList{written}, asi);
  Orvane::Export::FileDialogState state;
  ASSERT_TRUE(Orvane::Export::FileDialogState::fromBytes(
    kelTest::settingsWrites::nextStartValue(file, Orvane::Export::STATE_SETTINGS_KEY).toByteArray(), state));
  EXPECT_EQ(QStringList{written}, state.selectedFiles) << "the file chosen last, in whose folder the dialog starts";
}

TEST_F(ExportExtensionTest, ExportProposesTheScenariosNameWithTheChosenTypesExtension)
{
  QStringList asi;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, asi);
  home_.write("run-1.asi", "Version 24\n");
  const struct
  {
    const char* scenario;
    std::string proposed;
  } cases[] = {
    {"ride.gpx", home_.file("ride-1.asi")},
    {"run.asi", home_.file("run-2.asi")},
  };
  for (const auto& row : cases)
  {
    scenario_.setScenarioFilename(home_.file(row.scenario));
    QString proposed;
    QTimer::singleShot(0, [&proposed] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no file dialog";
      proposed = dialog->selectedFiles().value(0);
      dialog->reject();
    });
    action("Export")->trigger();
    EXPECT_EQ(row.proposed, proposed.toStdString()) << row.scenario;
  }
  EXPECT_TRUE(asi.isEmpty());
}

// A live scenario has no file: its first export proposes the user's home (not the program's settings folder), the next
// one the folder of the last, and an export leaves the scenario without a file name, so that the window's title goes
// on naming the live source.
TEST_F(ExportExtensionTest, ALiveExportStartsInTheHomeOrTheLastFolderAndLeavesTheScenarioWithoutAName)
{
  QStringList asi;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, asi);
  const kelTest::ScratchDirectory user;
  environment_.set("HOME", user.path());
  const kelTest::ScratchDirectory elsewhere;
  scenario_.setScenarioFilename("");
  scenario_.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  const auto shownFolder = [this] {
    QString folder;
    QTimer::singleShot(0, [&folder] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no file dialog";
      folder = dialog->directory().absolutePath();
      dialog->reject();
    });
    action("Export")->trigger();
    return folder.toStdString();
  };
  EXPECT_EQ(user.path(), shownFolder());

  const std::string written = elsewhere.file("live.asi");
  pickInNextFileDialog({QString::fromStdString(written)});
  action("Export")->trigger();
  EXPECT_EQ(QStringList{QString::fromStdString(written)}, asi);
  EXPECT_EQ("", scenario_.scenarioFilename());
  EXPECT_EQ(elsewhere.path(), shownFolder());
}

TEST_F(ExportExtensionTest, AnExistingFileThatTheSanitizedNameNamesIsReplacedOnlyWhenTheUserSaysSo)
{
  QStringList asi;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, asi);
  const QString existing = QString::fromStdString(home_.write("run1.asi", "Version 24\n"));
  const QString question = "Export: " + existing + " already exists.\nDo you want to replace it?";
  const struct
  {
    QString typed;
    QString click;
    QStringList boxes;
    QStringList exported;
  } cases[] = {
    {"run:1.asi", "&No", {question}, {}},
    {"run:1.asi", "&Yes", {question}, {existing}},
    {"new:1.asi", "&Yes", {}, {QString::fromStdString(home_.file("new1.asi"))}},
  };
  for (const auto& row : cases)
  {
    asi.clear();
    kelQtTest::MessageBoxAnswers answers;
    answers.clicks = QStringList{row.click};
    pickInNextFileDialog({QString::fromStdString(home_.file(row.typed.toStdString()))});
    action("Export")->trigger();
    EXPECT_EQ(row.boxes, answers.boxes) << row.click.toStdString();
    EXPECT_EQ(row.exported, asi) << row.click.toStdString();
  }
}

TEST_F(ExportExtensionTest, AFailedExportNamesTheFileOrDirectoryAndTheWritersReasonsInItsBox)
{
  /// Fails every export with an error line on the plug-in console, as the scenario writers report a file they
  /// could not write, and an information line that stays on the console only.
  class FailingDelegate : public ZADezuri::FileImportExportDelegate
  {
  public:
    explicit FailingDelegate(UTILS::AbstractConsole& console) : console_(console) {}
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int processFileWithWidget(const std::string& path, const QWidget*) const override { return fail_(path); }
    int processFileWithOptions(const std::string& path, const Options&) const override { return fail_(path); }

  private:
    int fail_(const std::string& path) const
    {
      console_.addText("Writing %s\n", path.c_str());
      console_.addError("Could not write %s: Permission denied\n", path.c_str());
      return -2;
    }
    UTILS::AbstractConsole& console_;
  };
  auto* console = new PIServer::PluginConsole;
  server_.setConsole(console);
  for (const QString& filter : {ASI_FILTER, ZIP_FILTER})
    server_.fileExportDelegateManager()->addHandler(
      std::make_shared<Delegates::Entry>(nullptr, 0, filter, new FailingDelegate(*console)));
  const QString file = QString::fromStdString(home_.file("run.asi"));
  const QString directory = QString::fromStdString(home_.file("closed"));
  directories_->directory = directory;
  const QString failed =
    "Unable to Export File: File export failed.  Additional information may be available on the console.  Error code: ";
  kelQtTest::MessageBoxAnswers answers;
  pickInNextFileDialog({file});
  action("Export")->trigger();
  action("Export Directory")->trigger();
  EXPECT_EQ(answers.boxes,
    (QStringList{failed + "1\n\n" + file + " was not written.\nCould not write " + file + ": Permission denied",
      failed + "-2\n\n" + directory + " was not written.\nCould not write " + directory + ": Permission denied"}));
  EXPECT_EQ("scenario.asi", scenario_.scenarioFilename());
}

TEST_F(ExportExtensionTest, OptionsTheWriterRefusesAreToldWhileTheExportDialogStaysOpenWithTheTypedName)
{
  /// Refuses its options, as the export pages refuse an end before the start, while `refused` holds; writes otherwise.
  class RefusingDelegate : public ZADezuri::FileImportExportDelegateV2
  {
  public:
    RefusingDelegate(UTILS::AbstractConsole& console, const bool& refused, QStringList& written)
      : console_(console), refused_(refused), written_(written)
    {
    }
    QWidget* createEditor(QWidget* parent) const override { return new QWidget(parent); }
    int fillOptions(const QWidget*, Options&) const override
    {
      if (!refused_)
        return 0;
      console_.addError("The end time of the export comes before its start time.\n");
      return 1;
    }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      written_ << QString::fromStdString(path);
      return 0;
    }

  private:
    UTILS::AbstractConsole& console_;
    const bool& refused_;
    QStringList& written_;
  };
  auto* console = new PIServer::PluginConsole;
  server_.setConsole(console);
  bool refused = true;
  QStringList written;
  server_.fileExportDelegateManager()->addHandler(
    std::make_shared<Delegates::Entry>(nullptr, 0, ASI_FILTER, new RefusingDelegate(*console, refused, written)));
  const QString file = QString::fromStdString(home_.file("typed.asi"));
  kelQtTest::MessageBoxAnswers answers;
  QStringList keptOpen;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog) << "no file dialog";
    dialog->setDirectory(QFileInfo(file).path());
    dialog->selectFile(QFileInfo(file).fileName());
    QMetaObject::invokeMethod(dialog, "accept");
    // Refused: the dialog is still the one shown, with the name typed.
    if (QApplication::activeModalWidget() == dialog)
      keptOpen = dialog->selectedFiles();
    refused = false;
    QMetaObject::invokeMethod(dialog, "accept");
  });
  action("Export")->trigger();
  EXPECT_EQ(QStringList{"Export: The end time of the export comes before its start time."}, answers.boxes);
  EXPECT_EQ(QStringList{file}, keptOpen);
  EXPECT_EQ(QStringList{file}, written);
}

// A file typed into a folder that is not there is told, with the folder, while the export dialog stays open for a name
// the writers can write: the dialog no longer closes on a failure that says only its code.
TEST_F(ExportExtensionTest, AFileInAFolderThatIsNotThereIsToldWhileTheExportDialogStaysOpen)
{
  QStringList written;
  addDelegate(server_.fileExportDelegateManager(), ASI_FILTER, written);
  const QString missing = QString::fromStdString(home_.file("missing-folder"));
  const QString typed = missing + "/run.asi";
  const QString file = QString::fromStdString(home_.file("run.asi"));
  kelQtTest::MessageBoxAnswers answers;
  kelTest::NotifyCapture notices;
  bool keptOpen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog) << "no file dialog";
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name);
    name->setText(typed);
    QMetaObject::invokeMethod(dialog, "accept");
    keptOpen = QApplication::activeModalWidget() == dialog;
    name->setText(file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  action("Export")->trigger();
  const QString told =
    "The folder " + missing + " of " + typed + " does not exist: choose a file in a folder that does.";
  EXPECT_EQ(QStringList{"Export: " + told}, answers.boxes);
  EXPECT_TRUE(keptOpen);
  EXPECT_EQ(QStringList{file}, written);
  EXPECT_EQ(told.toStdString(), notices.text());
}

TEST_F(ExportExtensionTest, TheServerRouteOpensTheFirstFileAndNamesTheOthers)
{
  QStringList opened;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  const QString first = QString::fromStdString(home_.write("B.xyz", "x"));
  const QString second = QString::fromStdString(home_.write("a.xyz", "x"));
  pickInNextFileDialog({second, first});
  QSignalSpy failures(&server_, &PIServer::PluginServerQt::fileLoadFailed);
  testing::internal::CaptureStderr();
  action("Open")->trigger();
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_NE(std::string::npos, console.find("Error while attempting to load file: " + first.toStdString())) << console;
  // The window shows the server's failure in a box.
  ASSERT_EQ(1, failures.count());
  EXPECT_EQ("Error while attempting to load file: " + first + ". No suitable file loaders found",
            failures.at(0).at(0).toString());
  EXPECT_NE(std::string::npos, console.find("not opened: " + second.toStdString())) << console;
  EXPECT_EQ(QStringList{first}, window_.mru_.files());
}

TEST_F(ExportPlottingHostTest, OpeningMovesTheClockToItsEndAndAppendingLeavesIt)
{
  EXPECT_EQ("Open...", action("Open")->text());
  QStringList opened;
  addDelegate(server_.fileOpenDelegateManager(), ASI_FILTER, opened);
  kelCore::Clock& clock = *scenario_.clock();
  clock.setStartTime(kelCore::TimeStamp(2024, 0.0));
  clock.setEndTime(kelCore::TimeStamp(2024, 600.0));
  const QString first = QString::fromStdString(home_.write("first.asi", "Version 24\n"));
  const QString second = QString::fromStdString(home_.write("second.asi", "Version 24\n"));

  clock.setTime(kelCore::TimeStamp(2024, 10.0));
  pickInNextFileDialog({first});
  action("Open")->trigger();
  EXPECT_EQ(QStringList{first}, opened);
  EXPECT_EQ(clock.endTime(), clock.currentTime());

  clock.setTime(kelCore::TimeStamp(2024, 10.0));
  pickInNextFileDialog({second});
  action("Append")->trigger();
  EXPECT_EQ((QStringList{first, second}), opened);
  EXPECT_EQ(kelCore::TimeStamp(2024, 10.0), clock.currentTime());

  // The plotting host's broadcasts reach the extension: a deleted scenario disables Append.
  scenario_.deleteScenario();
  emit plotting_.hostSignals().deletedScenario();
  EXPECT_FALSE(action("Append")->isEnabled());
}

TEST(ExportExtensionLibraryTest, TheLibraryAnswersBothHostsInterfaces)
{
  QPluginLoader loader(QStringLiteral(EXPORTEXT_LIBRARY));
  QObject* object = loader.instance();
  ASSERT_TRUE(object) << loader.errorString().toStdString();
  EXPECT_EQ("orvaneid.ORVANE10.Extension.Export", loader.metaData().value("IID").toString().toStdString());
  auto* extension = qobject_cast<Orvane::Extensions::Extension*>(object);
  auto* plotting = qobject_cast<Lintra::Extensions::LintraExtension*>(object);
  ASSERT_TRUE(extension);
  ASSERT_TRUE(plotting);
  EXPECT_EQ("File Export", extension->Name().toStdString());
  EXPECT_EQ("File Export", plotting->lintraName().toStdString());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.Export"}, plotting->lintraProvidedDependencies());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.PluginAdapter"}, extension->RequiredDependencies());
  loader.unload();
}

}
