/*
 * Checks the manager that keeps file delegates ordered by weight, finds one by index or suffix and
 * runs files through it. The delegates defined here write a line into a shared log for each file
 * they process, so a test can read the order of the files and the options each one got. Processing
 * by suffix sorts the files, looks up their entries and asks for options in a dialog, while
 * processing by index takes the entry and the editor from the caller. Both stop at the first file
 * that fails or is cancelled. A replaced dialog runner answers for the user.
 */
#include <functional>
#include <gtest/gtest.h>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServer::FileExportDelegateManager;
using Calls = std::vector<std::string>;

/// A delegate that records its calls in a shared log; either version, with or without an editor.
class RecordingDelegate : public ZADezuri::FileImportExportDelegateV2
{
public:
  // The log is held by reference and must outlive the delegate. The result is what each open
  // answers unless the path holds "bad".
  RecordingDelegate(Calls& log, std::string name, bool editor = false, int result = 0)
    : log_(log), name_(std::move(name)), editor_(editor), result_(result)
  {
  }
  // A null editor tells the manager that there are no options to ask for. Otherwise the label
  // belongs to the parent it is given.
  QWidget* createEditor(QWidget* parent) const override { return editor_ ? new QLabel("options", parent) : nullptr; }
  int fillOptions(const QWidget*, Options& options) const override
  {
    // Leaves a mark that reaches the log, so a line with Filled=yes proves that the editor was
    // read before the file was processed.
    options["Filled"] = "yes";
    return 0;
  }
  int processFileWithOptions(const std::string& path, const Options& options) const override
  {
    std::string text = name_ + " " + path;
    for (const auto& [key, value] : options)
      text += " " + key + "=" + value;
    // The line is written before the result is decided, so a failed open is logged as well. A
    // second file with both options reads "asi b.asi Append=True Filled=yes".
    log_.push_back(text);
    return path.find("bad") == std::string::npos ? result_ : 1;
  }

private:
  Calls& log_;
  std::string name_;
  bool editor_;
  int result_;
};

/// A recording delegate that tells whether the user cancelled its last open: the open of a path holding "cancel",
/// before anything of the file was read where it holds "kept" as well.
class CancellableDelegate : public RecordingDelegate, public ZADezuri::CancellableFileOpen
{
public:
  using RecordingDelegate::RecordingDelegate;
  int processFileWithOptions(const std::string& path, const Options& options) const override
  {
    // The base call comes first so that a cancelled open is logged like any other. Both flags are
    // then set anew, so they tell of the latest open only.
    const int result = RecordingDelegate::processFileWithOptions(path, options);
    cancelled_ = path.find("cancel") != std::string::npos;
    kept_ = cancelled_ && path.find("kept") != std::string::npos;
    // A cancel answers 1, the same number as a failure. The caller can tell them apart only by
    // asking lastOpenCancelled.
    return cancelled_ ? 1 : result;
  }
  bool lastOpenCancelled() const override { return cancelled_; }
  bool lastOpenCancelledBeforeReading() const override { return kept_; }

private:
  mutable bool cancelled_ = false;
  mutable bool kept_ = false;
};

/// A recording delegate whose editor's choices it cannot take.
class RefusingDelegate : public RecordingDelegate
{
public:
  using RecordingDelegate::RecordingDelegate;
  // Answers failure without touching the options, while processing stays inherited, so a file
  // processed in spite of it would appear in the log.
  int fillOptions(const QWidget*, Options&) const override { return 1; }
};

/// An older first-version delegate that shows its own editor.
class FirstVersionDelegate : public ZADezuri::FileImportExportDelegate
{
public:
  explicit FirstVersionDelegate(Calls& log) : log_(log) {}
  QWidget* createEditor(QWidget*) const override { return nullptr; }
  // Logs a different word from the method below, so a test can see which of the two ways the
  // manager chose for each file.
  int processFileWithWidget(const std::string& path, const QWidget*) const override
  {
    log_.push_back("widget " + path);
    return 0;
  }
  int processFileWithOptions(const std::string& path, const Options& options) const override
  {
    // Only the number of options is logged, not their names.
    log_.push_back("options " + path + " " + std::to_string(options.size()));
    return 0;
  }

private:
  Calls& log_;
};

class FileExportDelegateManagerTest : public ::testing::Test
{
protected:
  std::shared_ptr<FileExportDelegateManager::Entry> entry(const std::string& name, int weight, const char* filter,
                                                           bool editor = false, const PluginClientData* plugin = nullptr)
  {
    // The delegate is created here and handed to the entry; no test deletes it afterwards. Without
    // a plug-in the entry has a null owner.
    return std::make_shared<FileExportDelegateManager::Entry>(plugin, weight, filter,
                                                              new RecordingDelegate(log, name, editor));
  }

  // Declared before the manager and so destroyed after it, because the delegates in the manager's
  // entries refer to this log.
  Calls log;
  FileExportDelegateManager manager;
};

TEST_F(FileExportDelegateManagerTest, EntriesAreOrderedByWeightAndEqualWeightsKeepTheirOrder)
{
  // The heaviest entry is added first, so the order checked below can come only from sorting. The
  // two entries of weight 10 show that the sort keeps ties in the order they were added.
  manager.addHandler(entry("thirty", 30, "Thirty (*.c)"));
  manager.addHandler(entry("first ten", 10, "First (*.a)"));
  manager.addHandler(entry("second ten", 10, "Second (*.b)"));
  ASSERT_EQ(manager.numFilters(), 3);
  EXPECT_EQ(manager.filterText(0), "First (*.a)");
  EXPECT_EQ(manager.filterText(1), "Second (*.b)");
  EXPECT_EQ(manager.filterText(2), "Thirty (*.c)");
  // Valid indexes are 0 to 2. Those on either side are tolerated, and saving through one answers 1
  // without reaching a delegate.
  EXPECT_EQ(manager.filterText(-1), "");
  EXPECT_EQ(manager.filterText(3), "");
  EXPECT_TRUE(manager.extensions(3).empty());
  EXPECT_EQ(manager.saveFile(5, "x", {}), 1);
}

TEST_F(FileExportDelegateManagerTest, ExtensionsComeFromTheLastParenthesesAndMatchWithoutRegardToCase)
{
  // The name holds two pairs of parentheses, and only the last one is read as patterns: "(old)"
  // yields no extension.
  manager.addHandler(entry("asi", 0, "ASI (old) (*.asi)"));
  manager.addHandler(entry("both", 0, "Both (*.a, *.b)"));
  manager.addHandler(entry("lst", 0, "Playlist (*.LST)"));
  EXPECT_EQ(manager.extensions(0), QStringList{"*.asi"});
  EXPECT_EQ(manager.extensions(1), (QStringList{"*.a", "*.b"}));
  for (const char* suffix : {"asi", "*.asi", "ASI", "*.Asi"})
    EXPECT_EQ(manager.filterForExtension(suffix), manager.filterForExtension("asi")) << suffix;
  // The loop above compares lookups with each other and would also pass if all of them found
  // nothing, so one must be shown to find an entry.
  EXPECT_NE(manager.filterForExtension("asi"), nullptr);
  for (const char* suffix : {"lst", "LST", "Lst"})
    EXPECT_EQ(manager.filterForExtension(suffix), manager.filterForExtension("*.LST")) << suffix;
  EXPECT_NE(manager.filterForExtension("*.LST"), manager.filterForExtension("asi"));
  // A suffix must match as a whole; the beginning of one finds nothing.
  EXPECT_EQ(manager.filterForExtension("as"), nullptr);
  EXPECT_EQ(manager.filterForExtension("b"), manager.filterForExtension("a"));
  EXPECT_TRUE(FileExportDelegateManager::Entry(nullptr, 0, "No patterns", nullptr).extensions().empty());
}

TEST_F(FileExportDelegateManagerTest, AnEntryWithoutDelegateIsIgnoredAndRemovingNothingTellsNothing)
{
  QSignalSpy changed(&manager, &FileExportDelegateManager::filtersChanged);
  manager.addHandler(std::make_shared<FileExportDelegateManager::Entry>(nullptr, 0, "X (*.x)", nullptr));
  manager.addHandler(nullptr);
  EXPECT_EQ(manager.numFilters(), 0);
  PluginClientData plugin("p.so");
  manager.removeHandlers(&plugin);
  // Nothing has changed so far: both entries were ignored, and the plug-in had none to remove.
  EXPECT_EQ(changed.count(), 0);
  manager.addHandler(entry("mine", 0, "Mine (*.m)", false, &plugin));
  manager.addHandler(entry("other", 0, "Other (*.o)"));
  manager.removeHandlers(&plugin);
  // Three signals come from the two accepted entries and the one removal that found something.
  EXPECT_EQ(changed.count(), 3);
  ASSERT_EQ(manager.numFilters(), 1);
  EXPECT_EQ(manager.filterText(0), "Other (*.o)");
}

TEST_F(FileExportDelegateManagerTest, FilesBySuffixAreSortedSkippedAndAppendedAfterTheFirst)
{
  manager.addHandler(entry("asi", 0, "ASI (*.asi)", true));
  int dialogs = 0;
  // Stands in for showing the dialog, so the test does not wait for a user. The counter shows how
  // often the manager asked.
  manager.setDialogRunner([&](QDialog& dialog) {
    ++dialogs;
    EXPECT_EQ(dialog.windowTitle(), "File Options");
    return static_cast<int>(QDialog::Accepted);
  });
  QStringList processed;
  // The file a.xyz has no entry and is skipped without making the result a failure. The other two
  // are sorted and share the choices of one dialog, and only the second is told to append.
  EXPECT_EQ(manager.processFiles({"b.asi", "a.xyz", "a.asi"}, nullptr, &processed, false), 0);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(log, (Calls{"asi a.asi Filled=yes", "asi b.asi Append=True Filled=yes"}));
  EXPECT_EQ(processed, (QStringList{"a.asi", "b.asi"}));
}

TEST_F(FileExportDelegateManagerTest, FilesGoToTheEntryOfTheirLastSuffix)
{
  // Names with more than one dot, where the last suffix and the complete suffix differ, and folders
  // with dots in their names.
  manager.addHandler(entry("asi", 0, "ASI (*.asi)"));
  manager.addHandler(entry("gz", 0, "Compressed (*.gz)"));
  QStringList processed;
  EXPECT_EQ(manager.processFiles({"run.2.asi", "/data/v1.2/run.asi", "/data/v1.asi/run", "track.tar.gz", "run.2"},
                                 nullptr, &processed, false),
            0);
  // The file run.2 and the one in the folder v1.asi are skipped, as neither ends in a known
  // suffix. Append is set from the second file on even when the entry changes, so the first .gz
  // file gets it too.
  EXPECT_EQ(log, (Calls{"asi /data/v1.2/run.asi", "asi run.2.asi Append=True", "gz track.tar.gz Append=True"}));
  EXPECT_EQ(processed, (QStringList{"/data/v1.2/run.asi", "run.2.asi", "track.tar.gz"}));
}

TEST_F(FileExportDelegateManagerTest, CancellingTheOptionsProcessesNothingAndAFailureStopsTheRest)
{
  manager.addHandler(entry("asi", 0, "ASI (*.asi)", true));
  manager.setDialogRunner([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  QStringList processed;
  // Rejecting the dialog is not an error: the answer is 0 although nothing was processed.
  EXPECT_EQ(manager.processFiles({"a.asi"}, nullptr, &processed, false), 0);
  EXPECT_TRUE(log.empty());
  manager.setDialogRunner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  EXPECT_EQ(manager.processFiles({"a.asi", "bad.asi", "c.asi"}, nullptr, &processed, false), 1);
  EXPECT_EQ(processed, QStringList{"a.asi"});
  // Two lines, for a.asi and the failed bad.asi; c.asi was never tried.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(FileExportDelegateManagerTest, OnlyADelegateThatTellsOfTheUsersCancelHasItsOpenToldAsCancelled)
{
  // Every number an open answers but 0 is the delegate's failure, whatever it is.
  const struct
  {
    const char* what;
    // A factory and not a delegate, because each case runs twice and every run hands a new
    // delegate to its own manager.
    std::function<ZADezuri::FileImportExportDelegate*()> delegate;
    QStringList files;
    // The failure of 1000 is expected as 1, so a delegate's own number cannot be mistaken for one
    // of the manager's cancel values.
    int answer;
  } cases[] = {
    {"a failure of any number", [this] { return new RecordingDelegate(log, "asi", false, 1000); }, {"a.asi", "b.asi"},
      1},
    {"a failure of a delegate that may be cancelled", [this] { return new CancellableDelegate(log, "asi"); },
      {"a.asi", "bad.asi", "c.asi"}, 1},
    {"a cancel", [this] { return new CancellableDelegate(log, "asi"); }, {"a.asi", "b-cancel.asi", "c.asi"},
      FileExportDelegateManager::CANCELLED},
    {"a cancel before anything was read", [this] { return new CancellableDelegate(log, "asi"); },
      {"a.asi", "b-cancel-kept.asi", "c.asi"}, FileExportDelegateManager::CANCELLED_BEFORE_READING},
  };
  for (const auto& c : cases)
    for (const bool byIndex : {true, false})
    {
      SCOPED_TRACE(std::string(c.what) + (byIndex ? " by index" : " by suffix"));
      FileExportDelegateManager delegates;
      delegates.addHandler(std::make_shared<FileExportDelegateManager::Entry>(nullptr, 0, "ASI (*.asi)", c.delegate()));
      QStringList processed;
      EXPECT_EQ(c.answer, byIndex ? delegates.processFiles(0, nullptr, c.files, &processed, false)
                                  : delegates.processFiles(c.files, nullptr, &processed, false));
      // In every case the file that stops the run is the last but one. Dropping two from the end
      // leaves those opened before it: none of two files, or a.asi of three.
      EXPECT_EQ(processed, c.files.mid(0, c.files.size() - 2)) << "the files after it are not opened";
    }
}

TEST_F(FileExportDelegateManagerTest, ChoicesTheDelegateCannotTakeProcessNoFile)
{
  manager.addHandler(std::make_shared<FileExportDelegateManager::Entry>(nullptr, 0, "ASI (*.asi)",
                                                                        new RefusingDelegate(log, "asi", true)));
  QLabel editor("options");
  QStringList processed;
  // The options are read once before the first file, so a refusal there leaves both the log and
  // the processed list empty.
  EXPECT_EQ(1, manager.processFiles(0, &editor, {"a.asi", "b.asi"}, &processed, false));
  EXPECT_TRUE(processed.isEmpty());
  EXPECT_TRUE(log.empty());
}

TEST_F(FileExportDelegateManagerTest, TheOptionsAreCheckedAsAWriteWithTheEditorReadsThem)
{
  manager.addHandler(std::make_shared<FileExportDelegateManager::Entry>(nullptr, 0, "ASI (*.asi)",
                                                                        new RefusingDelegate(log, "asi", true)));
  manager.addHandler(std::make_shared<FileExportDelegateManager::Entry>(nullptr, 0, "Old (*.old)",
                                                                        new FirstVersionDelegate(log)));
  QLabel editor("options");
  const struct
  {
    const char* what;
    int index;
    const QWidget* editor;
    int result;
  } cases[] = {
    {"choices the delegate cannot take", 0, &editor, 1},
    {"no editor to read them from", 0, nullptr, 0},
    {"a first-version delegate, which reads no options of its own", 1, &editor, 0},
    {"an index past the entries", 2, &editor, 1},
  };
  // The same delegate answers 1 with an editor and 0 without one, which shows that it is not asked
  // when there are no choices to read. The empty log afterwards shows that checking processes no
  // file.
  for (const auto& c : cases)
    EXPECT_EQ(c.result, manager.checkOptions(c.index, c.editor)) << c.what;
  EXPECT_TRUE(log.empty());
}

TEST_F(FileExportDelegateManagerTest, FilesByIndexAppendFromTheFirstWhenAsked)
{
  manager.addHandler(entry("asi", 0, "ASI (*.asi)"));
  // With the last argument true even the first file is appended; otherwise appending starts with
  // the second.
  EXPECT_EQ(manager.processFiles(0, nullptr, {"x.asi", "y.asi"}, nullptr, true), 0);
  EXPECT_EQ(log, (Calls{"asi x.asi Append=True", "asi y.asi Append=True"}));
  EXPECT_EQ(manager.processFiles(1, nullptr, {"x.asi"}, nullptr, false), 1);
  // Index 1 is past the only entry, yet without files there is nothing to do and the answer is 0.
  // With a file, the same index fails.
  EXPECT_EQ(manager.processFiles(1, nullptr, {}, nullptr, false), 0);
}

TEST_F(FileExportDelegateManagerTest, AFirstVersionDelegateAsksTheUserItselfWhenItHasAParent)
{
  manager.addHandler(std::make_shared<FileExportDelegateManager::Entry>(nullptr, 0, "Old (*.old)",
                                                                        new FirstVersionDelegate(log)));
  QWidget parent;
  EXPECT_EQ(manager.processFiles(0, &parent, {"a.old", "b.old"}, nullptr, false), 0);
  // Only the first file goes through the delegate's own dialog. The second follows with a single
  // option, so the user is not asked again.
  EXPECT_EQ(log, (Calls{"widget a.old", "options b.old 1"}));
}

TEST_F(FileExportDelegateManagerTest, TheOptionsDialogShowsTheFileTheEditorAndTheButtons)
{
  QDialog dialog;
  auto* editor = new QLabel("editor");
  FileExportDelegateManager::setupOptionsDialog(dialog, "/data/a.asi", editor);
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  // The editor is a label itself, so the two found are the file's label and the editor, in that
  // order.
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[0]->text(), "Loading: /data/a.asi");
  // The dialog has become the editor's parent and deletes it, so the test must not.
  EXPECT_EQ(editor->parent(), &dialog);
  EXPECT_FALSE(editor->isHidden());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST_F(FileExportDelegateManagerTest, RegistrationThroughTheCommonServicesBuildsTheFilterOfTheOlderForm)
{
  PIServerTest::QtHost host;
  PluginClientData plugin("p.so");
  EXPECT_EQ(host.common->registerFileExportHandler(&plugin, "*.zip", "Archive Formats",
                                                   new RecordingDelegate(log, "zip"), 30),
            0);
  // The pattern list is given with a comma but shown with a space, and the lookup of b below
  // proves that it is still split into two patterns.
  EXPECT_EQ(host.common->registerFileOpenAdvancedGui(&plugin, "*.a,*.b", "Pair", new RecordingDelegate(log, "ab"), 3),
            0);
  EXPECT_EQ(host.server.fileExportDelegateManager()->filterText(0), "Archive Formats (*.zip)");
  EXPECT_EQ(host.server.fileOpenDelegateManager()->filterText(0), "Pair (*.a *.b)");
  EXPECT_NE(host.server.fileOpenDelegateManager()->filterForExtension("b"), nullptr);
  host.common->setPluginServer(nullptr);
  auto* refused = new RecordingDelegate(log, "refused");
  // Without a server the registration answers 1 and does not take the delegate over, so the caller
  // must still delete it.
  EXPECT_EQ(host.common->registerFileExportHandler(&plugin, "*.z", "Z", refused, 0), 1);
  delete refused;
}

}
