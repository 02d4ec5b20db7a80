/*
 * Drives FileDialog's static functions and checks both what reaches the dialog layer and what is
 * remembered in the settings. For most tests the fixture puts a recorder in place of the real
 * dialogs: a test prepares an answer, calls a load, save or directory function, then inspects the
 * recorded request and the path stored under the key. Two tests build a QFileDialog instead,
 * without showing it, to check that converted filters and suffixes work in Qt itself. An empty
 * answer stands for a cancelled dialog, so the answer must be set before the call that is meant to
 * succeed.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include "core/text/FilePatterns.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::FileDialog;

// Kept in the unconverted form that the dialog functions take; a test that compares it with a
// recorded request has to pass it through foxToQtFilter first.
const QString ASI_FILTER = QString::fromStdString(kelCore::ORVANE_ASI_FILE_PATTERNS);

// GoogleTest builds a new fixture for each test, so the tests start with empty settings, no
// recorded requests and a cancelling answer, whatever ran before.
class FileDialogTest : public ::testing::Test
{
protected:
  // Must stay declared before the reference below, which is bound to an object that the scope
  // owns; members are initialized in declaration order.
  kelQtTest::ScopedFileDialogs scope;
  kelQtTest::RecordingFileDialogs& dialogs = *scope.dialogs;
};

TEST_F(FileDialogTest, FiltersBecomeQtEntriesWithBlankSeparatedPatterns)
{
  // Line breaks separate entries and become ";;", while blank lines add no entry. Commas become
  // single blanks, with or without a blank after them: "*.c,*.d" gives "*.c *.d". This also holds
  // outside the parentheses, where "Odd,old" turns into "Odd old". Text without parentheses is
  // converted in the same way.
  const struct
  {
    const char* filter;
    const char* qtFilter;
  } cases[] = {
    {"A (*.a, *.b)\n\nB (*.c,*.d)", "A (*.a *.b);;B (*.c *.d)"},
    {"", ""},
    {"\n\n", ""},
    {"Odd, old (*.x)\n", "Odd old (*.x)"},
    {"Odd,old (*.x,*.y, *.z)", "Odd old (*.x *.y *.z)"},
    {"*.fct,*.asi", "*.fct *.asi"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.qtFilter, FileDialog::foxToQtFilter(c.filter)) << c.filter;
  EXPECT_EQ("All Supported ASI Formats (*.asi *.discn);;ORVANE ASCII File (*.asi);;"
            "ORVANE Data Initialization Scenario (*.discn);;All Files (*)",
    FileDialog::foxToQtFilter(ASI_FILTER));
}

TEST_F(FileDialogTest, QtDialogMatchesEveryPatternOfAConvertedEntry)
{
  const QString filter =
    FileDialog::foxToQtFilter(QString::fromStdString(kelCore::ORVANE10_SETTINGS_FILE_LOAD_PATTERNS));
  QFileDialog dialog;
  // With the native dialog ruled out, QFileDialog builds its own widgets, and the file system
  // model looked up below is one of their helpers.
  dialog.setOptions(FileDialog::getFileDialogDefaultOptions());
  dialog.setNameFilter(filter);
  const QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(nullptr, model);
  // Qt splits the text in the parentheses at blanks. Two separate patterns here show that the
  // commas are gone; with a comma left between them, Qt would take both as one pattern that
  // matches neither kind of file.
  ASSERT_EQ(QStringList({"*.ini", "*.ini.bak"}), model->nameFilters());
  for (const QString& pattern : model->nameFilters())
  {
    const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern));
    // Drops the leading "*" and puts a name in its place, so "*.ini.bak" is tried against
    // "orvane.ini.bak".
    const QString name = "orvane" + pattern.mid(1);
    EXPECT_TRUE(matcher.match(name).hasMatch()) << name.toStdString();
  }
}

TEST_F(FileDialogTest, RemembersPathsUnderThePrivateGroup)
{
  EXPECT_EQ(QFileDialog::DontUseNativeDialog, FileDialog::getFileDialogDefaultOptions());
  EXPECT_EQ(16, static_cast<int>(FileDialog::getFileDialogDefaultOptions()));
  // A key that was never stored reads as an empty string.
  EXPECT_EQ("", FileDialog::getRegistryDir("SETTINGS/LastLayoutLoaded"));

  FileDialog::setRegistryDir("SETTINGS/LastLayoutLoaded", "/data/first.ini", false);
  EXPECT_EQ(QVariant("/data/first.ini"), scope.stored("Private/SETTINGS/LastLayoutLoaded"));
  // The last argument decides whether an existing value may be replaced. With false, the first
  // path stays and the second is dropped; with true, the third path takes its place.
  FileDialog::setRegistryDir("SETTINGS/LastLayoutLoaded", "/data/second.ini", false);
  EXPECT_EQ("/data/first.ini", FileDialog::getRegistryDir("SETTINGS/LastLayoutLoaded"));
  FileDialog::setRegistryDir("SETTINGS/LastLayoutLoaded", "/data/third.ini", true);
  EXPECT_EQ("/data/third.ini", FileDialog::getRegistryDir("SETTINGS/LastLayoutLoaded"));

  FileDialog::setRegistryDir("", "/data/none.ini", true);
  EXPECT_EQ("", FileDialog::getRegistryDir(""));
  // childKeys() lists top-level keys and leaves out groups, so the entry stored above under
  // "Private/" does not disturb this check for a value written without a key.
  EXPECT_TRUE(QSettings().childKeys().isEmpty());
}

TEST_F(FileDialogTest, RememberedPathsHaveEnvironmentReferencesExpanded)
{
  qputenv("KELQT_TEST_DATA", "/scenarios");
  FileDialog::setRegistryDir("data", "$(KELQT_TEST_DATA)/run.asi", false);
  // The variable is removed before the path is read back, which proves that the reference is
  // expanded when the path is stored and not when it is fetched.
  qunsetenv("KELQT_TEST_DATA");
  EXPECT_EQ("/scenarios/run.asi", FileDialog::getRegistryDir("data"));
}

TEST_F(FileDialogTest, SaveDialogPreselectsTheFilterOfTheRememberedExtension)
{
  // The extension is compared without regard to case. The first entry of the filter also lists
  // *.asi and *.discn, yet the entry made for that one extension is expected. A path with no
  // extension, or with one the filter does not name, preselects nothing, not even "All Files (*)".
  const struct
  {
    const char* remembered;
    const char* selected;
  } cases[] = {
    {"/data/run.asi", "ORVANE ASCII File (*.asi)"},
    {"/data/RUN.ASI", "ORVANE ASCII File (*.asi)"},
    {"/data/run.discn", "ORVANE Data Initialization Scenario (*.discn)"},
    {"/data/run", ""},
    {"/data/run.zip", ""},
  };
  for (const auto& c : cases)
  {
    FileDialog::setRegistryDir("scenario", c.remembered, true);
    // The null pointer leaves the choice of filter to saveFile. The answer is empty, so each round
    // is cancelled and only the request matters.
    FileDialog::saveFile(nullptr, "Save Scenario", "scenario", ASI_FILTER, nullptr, QFileDialog::Options());
    ASSERT_FALSE(dialogs.requests.empty());
    EXPECT_EQ(c.selected, dialogs.requests.back().selectedFilter) << c.remembered;
    EXPECT_EQ(c.remembered, dialogs.requests.back().dir);
  }
}

/// Every save dialog of the program: a name typed without a suffix is saved with that of the filter it was
/// chosen under, so that the file opens again as what it was saved as.
TEST_F(FileDialogTest, SaveGivesANameWithoutSuffixThatOfTheChosenFilter)
{
  // The suffix comes from the first pattern of the chosen entry: "*.hotkey.ini" adds both parts,
  // and "All Files (*)" adds nothing. A name that already has a suffix keeps it, even one foreign
  // to the filter. A dot in a folder name does not count, so "/data.old/b1" still gets ".bml". The
  // last row is a cancelled dialog, which must not turn into a bare suffix.
  const struct
  {
    std::string filter;
    const char* selected; ///< the filter the user leaves or picks; null: the dialog's first
    const char* typed;
    const char* saved;
  } cases[] = {
    {kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, nullptr, "/data/b1", "/data/b1.bml"},
    {kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, "Ternelo Bookmarks (*.toc)", "/data/b1", "/data/b1.toc"},
    {kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, "All Files (*)", "/data/b1", "/data/b1"},
    {kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, nullptr, "/data/b1.xml", "/data/b1.xml"},
    {kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, nullptr, "/data.old/b1", "/data.old/b1.bml"},
    {kelCore::ORVANE_PREFS_FILE_PATTERNS, nullptr, "/data/p", "/data/p.prefs"},
    {kelCore::ORVANE_RULE_FILE_PATTERNS, nullptr, "/data/r", "/data/r.rul"},
    {kelCore::ORVANE10_SETTINGS_FILE_PATTERNS, nullptr, "/data/layout", "/data/layout.ini"},
    {kelCore::ORVANE10_IMAGERY_CONFIG_SAVE_PATTERNS, nullptr, "/data/map", "/data/map.earth"},
    {kelCore::GOG_FILE_SAVE_PATTERNS, nullptr, "/data/shapes", "/data/shapes.gog"},
    {kelCore::HOTKEY_FILE_PATTERNS, nullptr, "/data/keys", "/data/keys.hotkey.ini"},
    {kelCore::ALL_ORVANE_FILE_PATTERNS, nullptr, "/data/run", "/data/run.fct"},
    {kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS, nullptr, "", ""},
  };
  for (const auto& c : cases)
  {
    // Resets the key in every round, so that a cancelled row can be told apart by finding "/start"
    // untouched.
    FileDialog::setRegistryDir("saved", "/start", true);
    dialogs.answer = QStringList({c.typed});
    // The recorder never writes through the filter pointer, so the text put in here plays the part
    // of the entry the user picked. Rows without one call the overload of arguments that passes no
    // pointer at all.
    QString selected = c.selected ? QString(c.selected) : QString();
    const QString filter = QString::fromStdString(c.filter);
    const QString saved = c.selected ? FileDialog::saveFile(nullptr, "Save", "saved", filter, &selected)
                                     : FileDialog::saveFile(nullptr, "Save", "saved", filter);
    EXPECT_EQ(c.saved, saved) << c.filter << " " << c.typed;
    // Tests the first character: an empty result means nothing was saved, and the old path has to
    // remain.
    EXPECT_EQ(*c.saved ? c.saved : "/start", FileDialog::getRegistryDir("saved")) << "the name saved is remembered";
  }
}

/// Qt's own save dialog adds the suffix of the filter the user picks, so that its overwrite question asks
/// about the file that is written.
TEST_F(FileDialogTest, QtSaveDialogAddsTheSuffixOfThePickedFilter)
{
  QTemporaryDir folder;
  QFileDialog dialog(nullptr, "Save", folder.path(),
    FileDialog::foxToQtFilter(QString::fromStdString(kelCore::ORVANE_BOOKMARK_SAVE_FILE_PATTERNS)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOptions(FileDialog::getFileDialogDefaultOptions());
  FileDialog::followFilterSuffix(dialog);
  // The bare name stays in the dialog's text field; the suffix is added when selectedFiles() is
  // asked, here for the entry that is current before any pick.
  dialog.selectFile("b1");
  EXPECT_EQ(folder.filePath("b1.bml").toStdString(), dialog.selectedFiles().value(0).toStdString());
  QComboBox* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(nullptr, types);
  // Picked with the keys, as a user picks: the dialog hears of the pick only then.
  const struct
  {
    // The picks build on each other: Down moves from the first entry to the second, Down again to
    // "All Files (*)", and Home back to the first. The suffix replaces the previous one instead of
    // piling up, and the all-files entry must clear it.
    Qt::Key key;
    const char* saved;
  } picks[] = {{Qt::Key_Down, "b1.toc"}, {Qt::Key_Down, "b1"}, {Qt::Key_Home, "b1.bml"}};
  for (const auto& pick : picks)
  {
    QTest::keyClick(types, pick.key);
    EXPECT_EQ(folder.filePath(pick.saved).toStdString(), dialog.selectedFiles().value(0).toStdString())
      << types->currentText().toStdString();
  }
}

TEST_F(FileDialogTest, SaveDialogWithCallersSelectedFilterGuessesNothing)
{
  FileDialog::setRegistryDir("scenario", "/data/run.asi", true);
  // The remembered "/data/run.asi" would otherwise preselect the ASCII entry; a filter given by
  // the caller takes precedence.
  QString selected = "All Files (*)";
  dialogs.answer = QStringList({"/data/new.asi"});
  EXPECT_EQ("/data/new.asi", FileDialog::saveFile(nullptr, "Save", "scenario", ASI_FILTER, &selected,
                               QFileDialog::DontConfirmOverwrite));

  // This reference points into the recorder's vector, so it holds only until another dialog call
  // is recorded.
  const auto& request = dialogs.requests.back();
  EXPECT_EQ("save", request.kind);
  EXPECT_EQ(&selected, request.selectedFilterPointer);
  EXPECT_EQ("All Files (*)", request.selectedFilter);
  EXPECT_EQ("Save", request.caption);
  EXPECT_EQ(FileDialog::foxToQtFilter(ASI_FILTER), request.filter);
  // The caller's options are joined with the default one, not put in its place.
  EXPECT_EQ(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog, request.options);
  EXPECT_EQ("/data/new.asi", FileDialog::getRegistryDir("scenario"));
}

TEST_F(FileDialogTest, OpenDialogsRememberTheChoiceAndCancellingRemembersNothing)
{
  FileDialog::setRegistryDir("open", "/data/start.asi", true);
  QWidget owner;
  dialogs.answer = QStringList({"/data/a.asi", "/data/b.asi", "/data/c.asi"});
  EXPECT_EQ(dialogs.answer, FileDialog::loadFiles(&owner, "Open", "open", ASI_FILTER));
  // Of several chosen files, the first is the one remembered.
  EXPECT_EQ("/data/a.asi", FileDialog::getRegistryDir("open"));

  dialogs.answer = QStringList({"/data/d.asi"});
  EXPECT_EQ("/data/d.asi", FileDialog::loadFile(&owner, "Open", "open", ASI_FILTER));
  EXPECT_EQ("/data/d.asi", FileDialog::getRegistryDir("open"));

  // From here on the user cancels: three kinds of call return nothing, and the path from the last
  // real choice survives.
  dialogs.answer.clear();
  EXPECT_EQ("", FileDialog::loadFile(&owner, "Open", "open", ASI_FILTER));
  EXPECT_TRUE(FileDialog::loadFiles(&owner, "Open", "open", ASI_FILTER).isEmpty());
  EXPECT_EQ("", FileDialog::saveFile(&owner, "Save", "open", ASI_FILTER));
  EXPECT_EQ("/data/d.asi", FileDialog::getRegistryDir("open"));

  ASSERT_EQ(5u, dialogs.requests.size());
  EXPECT_EQ("openMany", dialogs.requests[0].kind);
  EXPECT_EQ("/data/start.asi", dialogs.requests[0].dir);
  EXPECT_EQ("open", dialogs.requests[1].kind);
  // The second dialog starts at the path the first one has just stored, which shows that
  // remembering happens before the call returns.
  EXPECT_EQ("/data/a.asi", dialogs.requests[1].dir);
  EXPECT_EQ(nullptr, dialogs.requests[1].selectedFilterPointer);
  for (const auto& request : dialogs.requests)
  {
    EXPECT_EQ(&owner, request.parent);
    EXPECT_EQ(QFileDialog::Options(QFileDialog::DontUseNativeDialog), request.options);
  }
}

TEST_F(FileDialogTest, EmptyKeyStartsInTheHomeFolderAndRemembersNothing)
{
  kelTest::EnvironmentGuard environment;
  // Replaces the temporary home folder set up by the fixture, so that the expected start folder is
  // a fixed text.
  environment.set("HOME", "/home/tester");
  dialogs.answer = QStringList({"/data/a.asi"});
  EXPECT_EQ("/data/a.asi", FileDialog::loadFile(nullptr, "Open", "", ASI_FILTER));
  EXPECT_EQ("/home/tester", dialogs.requests.back().dir);
  // allKeys() also descends into groups, so this rules out an entry under "Private/" too.
  EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

/// A dialog whose key remembers nothing yet starts in the user's home folder, never in the working folder
/// (the program's own, where a save could overwrite its files); once the user chose, it starts there.
TEST_F(FileDialogTest, EveryDialogOfAKeyThatRemembersNothingStartsInTheHomeFolder)
{
  kelTest::EnvironmentGuard environment;
  environment.set("HOME", "/home/tester");
  dialogs.answer = QStringList({"/data/chosen/run.asi"});
  // Four different keys are used because the first successful choice would give a shared key a
  // remembered path, and the later dialogs would no longer start at home.
  FileDialog::saveFile(nullptr, "Save", "saved", ASI_FILTER);
  FileDialog::loadFile(nullptr, "Open", "opened", ASI_FILTER);
  FileDialog::loadFiles(nullptr, "Open", "openedMany", ASI_FILTER);
  FileDialog::findDirectory(nullptr, "Pick", "picked");
  ASSERT_EQ(4u, dialogs.requests.size());
  for (const auto& request : dialogs.requests)
    EXPECT_EQ("/home/tester", request.dir) << request.kind.toStdString();
  FileDialog::saveFile(nullptr, "Save", "saved", ASI_FILTER);
  EXPECT_EQ("/data/chosen/run.asi", dialogs.requests.back().dir);
}

TEST_F(FileDialogTest, DirectoryDialogStartsAtAndRemembersTheDirectory)
{
  FileDialog::setRegistryDir("dir", "/data", true);
  dialogs.answer = QStringList({"/data/out"});
  // ShowDirsOnly is passed explicitly here and must arrive together with the default option.
  EXPECT_EQ("/data/out", FileDialog::findDirectory(nullptr, "Pick", "dir", QFileDialog::ShowDirsOnly));
  const auto& request = dialogs.requests.back();
  EXPECT_EQ("directory", request.kind);
  EXPECT_EQ("/data", request.dir);
  EXPECT_EQ(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog, request.options);
  EXPECT_EQ("/data/out", FileDialog::getRegistryDir("dir"));
}

}
