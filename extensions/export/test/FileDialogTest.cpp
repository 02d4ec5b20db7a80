/*
 * Drives FileDialog through its own methods and, at the same time, through the Qt dialog it
 * creates below the parent widget, so that the wrapper's answers are compared with what Qt really
 * holds. The tests cover the link between name filters and option widgets, the choice of a filter
 * by suffix, saving and restoring the state, and the sidebar. Most tests inspect the dialog
 * without showing it; the sidebar test has to run it, because it reads the entries from inside
 * exec. Files and folders are made in a scratch directory.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include "extensions/export/FileDialog.h"
#include "testing/EnvironmentGuard.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::Export::FileDialog;

namespace
{

/// The wrapped Qt dialog of a file dialog made with `parent`.
QFileDialog* qtDialog(QWidget& parent)
{
  // The search covers the whole tree below the parent, so with two dialogs alive it could return
  // the wrong one. Tests that need a second dialog let the first go out of scope before they
  // create it.
  return parent.findChild<QFileDialog*>();
}

// Each test gets a fresh parent and scratch directory. The dialogs are locals of the test body, so
// they are destroyed before the parent they were given.
class FileDialogTest : public ::testing::Test
{
protected:
  QWidget parent_;
  kelTest::ScratchDirectory scratch_;
};

TEST_F(FileDialogTest, ASaveDialogShowsTheOptionsOfTheChosenFilter)
{
  // The first flag chooses saving over opening, the second asks for the platform's native dialog.
  FileDialog dialog(&parent_, Qt::WindowFlags(), true, false);
  QLabel* zipOptions = new QLabel("zip", dialog.configurationStackedWidget());
  dialog.addFilter("ZIP Archive of Supported Formats (*.zip)", zipOptions);
  QFileDialog* qt = qtDialog(parent_);
  ASSERT_NE(nullptr, qt);
  EXPECT_EQ("Export", qt->windowTitle());
  EXPECT_EQ(QFileDialog::AcceptSave, qt->acceptMode());
  // isHidden is asked instead of isVisible, because a child of a dialog that was not shown is not
  // visible in either case.
  EXPECT_FALSE(dialog.configurationStackedWidget()->isHidden());
  EXPECT_EQ(zipOptions, dialog.configurationStackedWidget()->currentWidget());
  EXPECT_EQ("zip", qt->defaultSuffix());
  EXPECT_TRUE(qt->isAncestorOf(dialog.configurationStackedWidget()));

  dialog.addFilter("ORVANE ASCII (*.asi)", nullptr);
  // This is the object name of the filter box inside Qt's own widget dialog. Setting its index
  // stands for the user's choice, so the wrapper has to follow Qt and not just its own calls.
  QComboBox* selector = qt->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(nullptr, selector);
  selector->setCurrentIndex(1);
  // The second filter was added with a null options widget, so the whole area disappears while
  // that filter is selected.
  EXPECT_TRUE(dialog.configurationStackedWidget()->isHidden());
  EXPECT_EQ("asi", qt->defaultSuffix());
  EXPECT_EQ(1, dialog.selectedNameFilterIndex());
  EXPECT_EQ(nullptr, dialog.selectedOptionsWidget());
  selector->setCurrentIndex(0);
  EXPECT_FALSE(dialog.configurationStackedWidget()->isHidden());
  EXPECT_EQ(zipOptions, dialog.selectedOptionsWidget());
  EXPECT_EQ(zipOptions, dialog.selectedOptionsWidget(0));
  // Two filters exist, so 2 is the first index past the end; it and -1 must give null.
  EXPECT_EQ(nullptr, dialog.selectedOptionsWidget(2));
  EXPECT_EQ(nullptr, dialog.selectedOptionsWidget(-1));
}

TEST_F(FileDialogTest, SelectingAFilePicksTheFilterOfItsSuffix)
{
  FileDialog dialog(&parent_, Qt::WindowFlags(), true, false);
  dialog.addFilter("Scenario (*.asi)", nullptr);
  dialog.addFilter("Archive (*.zip)", nullptr);
  dialog.addFilter("Anything (*)", nullptr);
  struct Case
  {
    QString file;
    QString filter;
  };
  // The last three cases stay on the filter set before them: the suffix match respects case, a
  // name without a suffix picks nothing, and run.txt does not move to the "Anything (*)" filter
  // although that would accept it.
  const std::vector<Case> cases = {
    {"run.zip", "Archive (*.zip)"},
    {"run.asi", "Scenario (*.asi)"},
    {"RUN.ZIP", "Scenario (*.asi)"},
    {"run", "Scenario (*.asi)"},
    {"run.txt", "Scenario (*.asi)"},
  };
  for (const Case& c : cases)
  {
    // Selecting run.asi first puts every case on the Scenario filter. Without it the run.zip case
    // would leave Archive selected and the later cases would start from there.
    dialog.setSelectedFile(QString::fromStdString(scratch_.file("run.asi")));
    dialog.setSelectedFile(QString::fromStdString(scratch_.file(c.file.toStdString())));
    EXPECT_EQ(c.filter, dialog.selectedNameFilter()) << c.file.toStdString();
  }
}

TEST_F(FileDialogTest, AnOpenDialogResolvesCombinationFiltersBySuffix)
{
  scratch_.write("run.zip", "PK");
  scratch_.write("run.asi", "Version 24\n");
  FileDialog dialog(&parent_, Qt::WindowFlags(), false, false);
  QLabel* asiOptions = new QLabel("asi", dialog.configurationStackedWidget());
  QLabel* zipOptions = new QLabel("zip", dialog.configurationStackedWidget());
  dialog.addFilter("All Supported Formats (*.asi *.zip)", nullptr);
  dialog.addFilter("Scenario (*.asi)", asiOptions);
  dialog.addFilter("Archive (*.zip)", zipOptions);
  EXPECT_EQ("Open", qtDialog(parent_)->windowTitle());
  // The directory is set before the selections below, which use bare file names.
  dialog.setDirectory(QString::fromStdString(scratch_.path()));
  EXPECT_EQ(0, dialog.selectedNameFilterIndex());
  qtDialog(parent_)->selectFile("run.zip");
  // The combined filter at index 0 has no options of its own, so the options come from the filter
  // that fits the file: run.zip leads to index 2 and run.asi to index 1.
  EXPECT_EQ(2, dialog.selectedOptionsWidgetIndex());
  EXPECT_EQ(zipOptions, dialog.selectedOptionsWidget());
  qtDialog(parent_)->selectFile("run.asi");
  EXPECT_EQ(1, dialog.selectedOptionsWidgetIndex());
  EXPECT_EQ(asiOptions, dialog.selectedOptionsWidget());
}

TEST_F(FileDialogTest, ANativeSaveDialogHasNoOptionsArea)
{
  FileDialog dialog(&parent_, Qt::WindowFlags(), true, true);
  QLabel* options = new QLabel("zip", dialog.configurationStackedWidget());
  dialog.addFilter("Archive (*.zip)", options);
  // A native dialog cannot hold Qt widgets, so the options area stays outside it; the wrapper must
  // still report the widget of the selected filter.
  EXPECT_FALSE(qtDialog(parent_)->isAncestorOf(dialog.configurationStackedWidget()));
  EXPECT_EQ(options, dialog.selectedOptionsWidget());
}

TEST_F(FileDialogTest, TheSavedStateRoundTrips)
{
  const std::string directory = scratch_.file("exports");
  std::filesystem::create_directory(directory);
  kelTest::EnvironmentGuard environment;
  environment.set("ORVANE_TEST_EXPORTS", directory);
  QByteArray state;
  {
    FileDialog dialog(&parent_, Qt::WindowFlags(), true, false);
    dialog.addFilter("Scenario (*.asi)", nullptr);
    dialog.addFilter("Archive (*.zip)", nullptr);
    // The directory is given as an environment reference, and the next check expects it expanded.
    dialog.setDirectory("$(ORVANE_TEST_EXPORTS)");
    EXPECT_EQ(QString::fromStdString(directory), qtDialog(parent_)->directory().absolutePath());
    // The .zip suffix also moves the selection to the second filter, so the restore below cannot
    // pass with the filter a new dialog starts on.
    dialog.setSelectedFile("run.zip");
    state = dialog.saveState();
  }
  EXPECT_EQ(QByteArray("\x00\x00\x57\x73\x00\x00\x00\x00", 8), state.left(8));
  FileDialog restored(&parent_, Qt::WindowFlags(), true, false);
  // The filters are added again before the restore, since the saved filter has to be found among
  // them.
  restored.addFilter("Scenario (*.asi)", nullptr);
  restored.addFilter("Archive (*.zip)", nullptr);
  EXPECT_TRUE(restored.restoreState(state));
  EXPECT_EQ("Archive (*.zip)", restored.selectedNameFilter());
  EXPECT_EQ(QString::fromStdString(directory), qtDialog(parent_)->directory().absolutePath());
  EXPECT_EQ(QString::fromStdString(directory + "/run.zip"), restored.selectedFile());

  QByteArray foreign = state;
  foreign[3] = 0x74;
  // Moving to another directory first makes a partly applied state visible: if a refused restore
  // touched the dialog, the directory would be "exports" again.
  restored.setDirectory(QString::fromStdString(scratch_.path()));
  EXPECT_FALSE(restored.restoreState(foreign));
  EXPECT_FALSE(restored.restoreState(state.left(state.size() - 1)));
  EXPECT_EQ(QString::fromStdString(scratch_.path()), qtDialog(parent_)->directory().absolutePath());
}

TEST_F(FileDialogTest, TheRestoredDialogStartsInTheFolderOfTheFileChosenLast)
{
  const std::string shown = scratch_.file("shown");
  const std::string chosen = scratch_.file("chosen");
  std::filesystem::create_directory(shown);
  std::filesystem::create_directory(chosen);
  const struct
  {
    const char* what;
    std::string typed;  ///< the name typed in the file-name field, as a full path
    bool removeFolder;  ///< the folder of the typed name is gone before the restore
    std::string folder;
    QString name;
  } cases[] = {
    {"a file of another folder", chosen + "/run.asi", false, chosen, "run.asi"},
    {"a file of the folder shown", shown + "/run.asi", false, shown, "run.asi"},
    {"a file of a folder that is gone", scratch_.file("gone/run.asi"), true, shown, "run.asi"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // An earlier pass may have left the folder in place, which create_directory accepts without an
    // error.
    std::filesystem::create_directory(scratch_.file("gone"));
    QByteArray state;
    {
      FileDialog dialog(&parent_, Qt::WindowFlags(), false, false);
      dialog.addFilter("Scenario (*.asi)", nullptr);
      dialog.setDirectory(QString::fromStdString(shown));
      // The path is typed without changing the dialog's directory, so the folder shown and the
      // folder of the chosen file can differ when the state is saved.
      qtDialog(parent_)->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(c.typed));
      ASSERT_EQ(QString::fromStdString(c.typed), dialog.selectedFile());
      state = dialog.saveState();
    }
    // The folder goes after the save and before the restore, so the state names a folder that no
    // longer exists. The dialog then falls back to the folder shown and keeps the file name.
    if (c.removeFolder)
      std::filesystem::remove(scratch_.file("gone"));
    FileDialog restored(&parent_, Qt::WindowFlags(), false, false);
    restored.addFilter("Scenario (*.asi)", nullptr);
    EXPECT_TRUE(restored.restoreState(state));
    EXPECT_EQ(QString::fromStdString(c.folder), qtDialog(parent_)->directory().absolutePath());
    EXPECT_EQ(c.name, qtDialog(parent_)->findChild<QLineEdit*>("fileNameEdit")->text());
  }
}

TEST_F(FileDialogTest, TheSidebarGainsTheInstallationDirectories)
{
  const std::string home = scratch_.file("home");
  std::filesystem::create_directory(home);
  kelTest::EnvironmentGuard environment;
  // The variables cover the different cases: unset, empty, a missing path, a plain file and, in
  // ORVANE_HOME, an existing directory. That directory is expected as the last sidebar entry.
  environment.unset("ORVANE_DIR");
  environment.set("ORVANE_HOME", home);
  environment.set("ORVANE_USER_DIR", "");
  environment.set("ORVANE_COMMON", scratch_.file("missing"));
  environment.unset("ORVANE_TERRAIN");
  environment.set("ORVANE_TERRAIN_CONFIG_FILE", scratch_.write("terrain.cfg", "x"));
  FileDialog dialog(&parent_, Qt::WindowFlags(), true, false);
  QList<QUrl> sidebar;
  // The timer fires once exec runs its event loop. The callback reads the sidebar while the dialog
  // is open and then rejects it; without the reject exec would not return.
  QTimer::singleShot(0, [&] {
    QFileDialog* running = qtDialog(parent_);
    sidebar = running->sidebarUrls();
    running->reject();
  });
  EXPECT_EQ(0, dialog.exec());
  // This has to stop the test on failure, because last() must not be called on an empty list.
  ASSERT_FALSE(sidebar.isEmpty());
  EXPECT_EQ(QUrl::fromLocalFile(QString::fromStdString(home)), sidebar.last());
  EXPECT_FALSE(sidebar.contains(QUrl::fromLocalFile(QString::fromStdString(scratch_.file("terrain.cfg")))));
  EXPECT_FALSE(sidebar.contains(QUrl::fromLocalFile(QString::fromStdString(scratch_.file("missing")))));
}

}
