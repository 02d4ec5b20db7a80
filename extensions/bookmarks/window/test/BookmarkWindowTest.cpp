/*
 * Exercises the bookmark window through its widgets: tests click buttons, select rows, type, drop
 * files or change settings, then check the table, the editor and the recorded dialogs. The list,
 * the model and the window share state, so a change made directly on the list must show in the
 * buttons, the preview and the execution state. File tests write their input with a separate list,
 * which leaves the window's own list empty until it loads something. Files and dialogs are
 * scripted through the fixture, so an answer has to be set before the click that opens the dialog.
 */
#include <algorithm>
#include <fstream>
#include <sys/stat.h>
#include <QDir>
#include <QSettings>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include "extensions/bookmarks/window/CategoryFilterProxy.h"
#include "extensions/bookmarks/window/ConvertToScreenText.h"
#include "extensions/bookmarks/window/test/BookmarkWindowFixture.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using namespace test;

/// Makes screen texts of the prototype's kind from comment texts.
class ScreenTextMaker : public ConvertToScreenText
{
public:
  explicit ScreenTextMaker(Journal& journal)
    : journal_(journal)
  {
  }
  // Returns a new event that the caller has to place. The text is wrapped in quotes, so look here
  // becomes "look here" with the quotes included, and no time is set, which leaves that to the
  // window.
  BMEvent* convert(const std::string& text) override
  {
    auto* event = new HostedText(journal_);
    event->setText("\"" + text + "\"", nullptr);
    return event;
  }

private:
  Journal& journal_;
};

class BookmarkWindowTest : public BookmarkWindowFixture
{
protected:
  kelQt::TimeWidget* eventTime() const { return child<kelQt::TimeWidget>("eventTime"); }

  /// Fills the comment editor and sets the editor's time.
  void editComment(int64_t seconds, const QString& text, const QString& category = "Note")
  {
    // The type comes first: index 0 brings up the comment page, and a type change also releases a
    // time that another page had taken over. This only fills the editor; nothing is added until a
    // button is clicked.
    types()->setCurrentIndex(0);
    eventTime()->setTimeStamp(at(seconds));
    commentFrame()->setCategory(category);
    commentFrame()->setText(text);
  }

  /// Whether the named tool buttons are enabled, in the order given.
  std::vector<bool> enabled(std::initializer_list<const char*> names) const
  {
    // The result keeps the order of the names, so it can be compared with a list of flags written
    // in that order.
    std::vector<bool> states;
    for (const char* name : names)
      states.push_back(button(name)->isEnabled());
    return states;
  }
};

TEST_F(BookmarkWindowTest, StartsWithTheTableTheTypesInOrderAndTheEditorHidden)
{
  EXPECT_EQ("Bookmarks", window_->windowTitle());
  EXPECT_EQ("Time", tree()->model()->headerData(0, Qt::Horizontal).toString());
  EXPECT_EQ("Category", tree()->model()->headerData(1, Qt::Horizontal).toString());
  EXPECT_EQ("Text", tree()->model()->headerData(2, Qt::Horizontal).toString());
  QStringList names;
  for (int i = 0; i < types()->count(); ++i)
    names.append(types()->itemText(i));
  // The names are expected in alphabetical order, whatever the order in which the prototypes were
  // registered.
  EXPECT_EQ((QStringList{"Comment", "Execute Action", "Eye Position", "GOG", "Highlight Platform",
              "Inset Viewport Visibility", "Preference Rule", "Screen Image", "Screen Text", "Settings File", "Time"}),
    names);
  EXPECT_EQ("Comment", window_->eventType());
  // There is one editor page for each type in the box.
  EXPECT_EQ(types()->count(), child<QStackedWidget>("customFrame")->count());
  EXPECT_FALSE(button("buttonDetail")->isChecked());
  // isHidden() tells whether the widget itself was hidden. The window has not been shown yet, so
  // isVisible() would be false for its children in either case.
  EXPECT_TRUE(child<QWidget>("editFrameWidget")->isHidden());
  EXPECT_TRUE(button("unitsButton")->isHidden());
  EXPECT_TRUE(child<QLabel>("modifiedLabel")->isHidden());
  EXPECT_TRUE(button("buttonOpen")->toolTip().contains("Open a bookmark file."));
  // The editor starts at the clock's time, which the fixture set to 100.
  EXPECT_EQ(at(100), eventTime()->timeStamp());
}

TEST_F(BookmarkWindowTest, ControlsFollowTheRowsTheSelectionAndExecution)
{
  // The expected flags below follow this order of names: save, remove all, filter, remove,
  // replace, execute, add, preview.
  const auto all = {"buttonSave", "buttonRemoveAll", "buttonFilter", "buttonRemove", "buttonReplace",
    "buttonExecute", "buttonAdd", "previewButton"};
  // With no rows there is nothing to save, filter, remove or execute, but the editor can still add
  // and preview.
  EXPECT_EQ((std::vector<bool>{false, false, false, false, false, false, true, true}), enabled(all));
  comment(10, "a");
  comment(20, "b");
  // Rows without a selection switch on the actions that concern the whole list; remove and replace
  // still wait for a selection.
  EXPECT_EQ((std::vector<bool>{true, true, true, false, false, true, true, true}), enabled(all));
  select({0});
  EXPECT_EQ((std::vector<bool>{true, true, true, true, true, true, true, true}), enabled(all));
  select({0, 1});
  // Two selected rows can be removed or previewed together, but replace and add work on one editor
  // content, so they go off and the editor is disabled with them.
  EXPECT_EQ((std::vector<bool>{true, true, true, true, false, true, false, true}), enabled(all));
  EXPECT_FALSE(child<QScrollArea>("scrollArea")->isEnabled());
  select({1});
  EXPECT_TRUE(child<QScrollArea>("scrollArea")->isEnabled());
  button("previewButton")->setChecked(true);
  model_.setExecute(true);
  // Row 1 is still selected, yet execution switches off remove, replace, remove all and preview.
  // Saving, filtering and adding stay possible.
  EXPECT_EQ((std::vector<bool>{true, false, true, false, false, true, true, false}), enabled(all));
  // The preview was switched on just before execution began, and the start of execution has to end
  // it.
  EXPECT_FALSE(button("previewButton")->isChecked());
  list_.clearEntries();
  EXPECT_FALSE(model_.isExecuting()) << "an empty list ends execution";
}

TEST_F(BookmarkWindowTest, TheExecuteButtonShowingTheExecuteActionIsDisabledWhileTheListIsEmpty)
{
  // The execute action as the extension binds it to the model before it makes a window: the button shows the
  // action and follows its changes, and execution ending with the list unchecks it.
  QAction execute("Execute Bookmark", nullptr);
  execute.setCheckable(true);
  // Together with the next connection this forms a loop between action and model. It comes to rest
  // because a QAction emits toggled only when its checked state really changes.
  QObject::connect(&execute, &QAction::toggled, &model_, &BookmarkItemModel::setExecute);
  QObject::connect(&model_, &BookmarkItemModel::executeChanged, &execute, &QAction::setChecked);
  // Destroys the first window before the second is built; the assignment alone would have both on
  // the model for a moment.
  window_.reset();
  window_ = std::make_unique<BookmarkWindow>(&mainWindow_, &model_, clock_, &store_, &settings_, media_, nullptr);
  window_->setExecuteAction(&execute);
  // The action itself is enabled, so the button's disabled state has to come from the window.
  EXPECT_FALSE(button("buttonExecute")->isEnabled()) << "given to a window over an empty list";
  // Changed elsewhere: the user gives it a hot key in the host's commands.
  execute.setShortcut(QKeySequence("Ctrl+E"));
  // A tool button takes over its action's state, enabled included, whenever the action changes. A
  // new shortcut would therefore switch the button on unless the window disabled it again.
  EXPECT_FALSE(button("buttonExecute")->isEnabled()) << "changed over an empty list";

  comment(10, "a");
  comment(20, "b");
  EXPECT_TRUE(button("buttonExecute")->isEnabled());
  // Execution is started through the action, which reaches the model by the first connection.
  execute.setChecked(true);
  ASSERT_TRUE(model_.isExecuting());
  select({0, 1});
  // Removes both rows at once. The empty list ends execution in the model, and the second
  // connection carries that back to uncheck the action.
  QTest::keyClick(tree(), Qt::Key_Delete);
  EXPECT_EQ(0, model_.rowCount());
  EXPECT_FALSE(model_.isExecuting());
  EXPECT_FALSE(execute.isChecked());
  EXPECT_FALSE(button("buttonExecute")->isEnabled()) << "the last bookmarks removed while executing";
}

TEST_F(BookmarkWindowTest, AddingTheSameCommentTwiceShowsTheErrorAndKeepsOne)
{
  editComment(50, "hello");
  // A real key press stands for the user's edit; the unshifted X key adds a lower-case x, so
  // "hello" becomes "hellox".
  QTest::keyClick(commentFrame()->parent()->findChild<QLineEdit*>("textLineEdit"), Qt::Key_X);
  EXPECT_FALSE(child<QLabel>("modifiedLabel")->isHidden()) << "an edit marks the editor modified";
  button("buttonAdd")->click();
  EXPECT_TRUE(child<QLabel>("modifiedLabel")->isHidden());
  ASSERT_EQ(1, model_.rowCount());
  EXPECT_EQ("hellox", column(2).front());
  // The row just added is left selected, so the user sees where it went.
  EXPECT_EQ(0, tree()->selectionModel()->selectedRows().front().row());
  // The editor still holds the same time, category and text, so this second add is a duplicate and
  // must be refused with a message.
  button("buttonAdd")->click();
  EXPECT_EQ(1, model_.rowCount());
  ASSERT_EQ(1u, runner_->titles.size());
  EXPECT_EQ("Bookmark Add Error", runner_->titles[0]);
  EXPECT_TRUE(runner_->texts[0].startsWith("Unable to add a bookmark at this time.  You may be attempting"));
}

TEST_F(BookmarkWindowTest, SelectingARowShowsItInItsEditorPage)
{
  // The category is deliberately the name of another event type, so a window that chose the page
  // by the category column would open the wrong one.
  comment(30, "plain", "Time");
  BMEvent* text = new HostedText(journal_);
  text->setTimeStamp(at(40));
  list_.addEntry(text);
  // Row 1 is the screen text, as the table runs by time and 40 comes after the comment's 30.
  select({1});
  EXPECT_EQ("Screen Text", window_->eventType());
  EXPECT_EQ(at(40), eventTime()->timeStamp());
  select({0});
  EXPECT_EQ("Comment", window_->eventType()) << "a comment whose category names another type keeps its page";
  EXPECT_EQ("plain", commentFrame()->text());
  EXPECT_EQ("Time", commentFrame()->category());
}

TEST_F(BookmarkWindowTest, ReplacingWithAnIdenticalBookmarkSucceeds)
{
  comment(10, "same");
  select({0});
  // The editor holds an exact copy of the selected row. Added beside it, that copy would be
  // refused as a duplicate, so the row being replaced must not count against its own replacement.
  button("buttonReplace")->click();
  EXPECT_TRUE(runner_->titles.empty());
  ASSERT_EQ(1, model_.rowCount());
  EXPECT_EQ("same", column(2).front());
}

TEST_F(BookmarkWindowTest, ARefusedReplacementKeepsTheOldBookmark)
{
  comment(10, "kept elsewhere");
  comment(20, "selected");
  select({1});
  // Filled after the selection, since selecting a row loads it into the editor and would overwrite
  // these values. The editor now matches row 0 while row 1 is selected, so the replacement
  // collides with a bookmark that stays.
  editComment(10, "kept elsewhere");
  button("buttonReplace")->click();
  ASSERT_EQ(1u, runner_->titles.size());
  EXPECT_EQ("Bookmark Add Error", runner_->titles[0]);
  // Row 1 must survive: a refused replacement may not leave the list one bookmark short.
  EXPECT_EQ((QStringList{"kept elsewhere", "selected"}), column(2));
}

TEST_F(BookmarkWindowTest, RemoveAllAsksFirstAndTheDeleteKeyRemovesAtOnceEvenWhileExecuting)
{
  comment(10, "a");
  comment(20, "b");
  comment(30, "c");
  // No answer is scripted yet, so the box closes without a click and the window must take that as
  // No.
  button("buttonRemoveAll")->click();
  ASSERT_EQ(1u, runner_->titles.size());
  EXPECT_EQ("Remove All", runner_->titles[0]);
  EXPECT_EQ("Removing all bookmarks cannot be undone.  Are you sure?", runner_->texts[0]);
  EXPECT_EQ(3, model_.rowCount()) << "answered No";

  model_.setExecute(true);
  select({0, 2});
  // The remove button is disabled during execution, but the key still works and asks nothing. Rows
  // 0 and 2 go together, which leaves "b"; removing them one by one with stale row numbers would
  // hit the wrong row.
  QTest::keyClick(tree(), Qt::Key_Delete);
  EXPECT_EQ(QStringList{"b"}, column(2));
  model_.setExecute(false);

  // The runner returns false even for Yes, so the removal depends on the button clicked and not on
  // the dialog being accepted.
  runner_->answer = ScriptedDialogRunner::click(QMessageBox::Yes);
  button("buttonRemoveAll")->click();
  EXPECT_EQ(0, model_.rowCount());
}

TEST_F(BookmarkWindowTest, AnEditorPageMayTakeTheTimeUntilTheTypeChanges)
{
  types()->setCurrentText("Time");
  // The time editor of the Time page is the host's; the window only follows the override.
  QMetaObject::invokeMethod(window_.get(), "overrideEventTime_", Q_ARG(bool, true), Q_ARG(kelCore::TimeStamp, at(77)));
  EXPECT_FALSE(eventTime()->isEnabled());
  EXPECT_FALSE(child<QPushButton>("nowButton")->isEnabled());
  // While a page holds the time, the disabled time editor still displays the value it was given.
  EXPECT_EQ(at(77), eventTime()->timeStamp());
  // Leaving the page ends the override, and both time controls become usable again.
  types()->setCurrentText("Comment");
  EXPECT_TRUE(eventTime()->isEnabled());
  EXPECT_TRUE(child<QPushButton>("nowButton")->isEnabled());
  // The clock still stands at 100, so this replaces the 77 left over from the override.
  child<QPushButton>("nowButton")->click();
  EXPECT_EQ(at(100), eventTime()->timeStamp());
}

TEST_F(BookmarkWindowTest, ADoubleClickSetsTheClockExceptInLiveMode)
{
  comment(10, "a");
  const QModelIndex row = tree()->model()->index(0, 0);
  // The slot is invoked by name through the meta-object, which avoids the need for a real double
  // click on a tree that is laid out and shown.
  QMetaObject::invokeMethod(window_.get(), "listDoubleClicked_", Q_ARG(QModelIndex, row));
  EXPECT_EQ(at(10), clock_.currentTime());
  // The start of 50 lies above the row's time of 10, so if the next double click did set the
  // clock, the check for at least 50 would fail.
  clock_.setMode(kelCore::Clock::MODE_FREEWHEEL, at(50));
  QMetaObject::invokeMethod(window_.get(), "listDoubleClicked_", Q_ARG(QModelIndex, row));
  // Not compared for equality, because a free-running clock has moved on by the time it is read.
  EXPECT_GE(clock_.currentTime(), at(50)) << "the live clock goes on from its start";
}

TEST_F(BookmarkWindowTest, ACommentBecomesAScreenTextAtTheEditorsTime)
{
  // Without a factory nothing could make the screen text, so the button offering it stays hidden.
  EXPECT_TRUE(commentFrame()->parent()->findChild<QPushButton*>("screenTextButton")->isHidden());
  ScreenTextMaker maker(journal_);
  window_->setScreenTextFactory(&maker);
  EXPECT_FALSE(commentFrame()->parent()->findChild<QPushButton*>("screenTextButton")->isHidden());
  editComment(60, "look here");
  // The frame's signal is emitted directly in place of a click on its button.
  emit commentFrame()->makeScreenText("look here");
  ASSERT_EQ(1, model_.rowCount());
  EXPECT_EQ("Screen Text", column(1).front());
  // The maker sets no time, so 60 can only come from the window's time editor.
  EXPECT_EQ(at(60), model_.itemAtIndex(size_t(0))->timeStamp());
  // The editor has moved on to the page of the bookmark just made.
  EXPECT_EQ("Screen Text", window_->eventType());
  window_->setScreenTextFactory(nullptr);
  // With the factory gone the signal must have no effect, even if it is still emitted.
  emit commentFrame()->makeScreenText("ignored");
  EXPECT_EQ(1, model_.rowCount());
}

TEST_F(BookmarkWindowTest, PreviewShowsTheEditorsEventUntilTheNextChange)
{
  button("previewButton")->setChecked(true);
  EXPECT_TRUE(journal_.empty()) << "a comment cannot preview";
  // The button stays checked although nothing is shown, so the preview begins as soon as a type
  // that supports it is chosen.
  EXPECT_TRUE(button("previewButton")->isChecked());
  types()->setCurrentText("Screen Text");
  // The copy is shown, then refreshed from the editor page.
  EXPECT_EQ((Journal{"__ORVANE::SCREEN_TEXT_CHANGE show", "__ORVANE::SCREEN_TEXT_CHANGE clear",
              "__ORVANE::SCREEN_TEXT_CHANGE show"}),
    journal_);
  // Changing the type again clears the shown text and ends the preview, so the button springs
  // back.
  types()->setCurrentText("Comment");
  EXPECT_EQ("__ORVANE::SCREEN_TEXT_CHANGE clear", journal_.back());
  EXPECT_FALSE(button("previewButton")->isChecked());
}

TEST_F(BookmarkWindowTest, PreviewOfSeveralRowsShowsEachAndAnOutsideClearDropsThemUncalled)
{
  // Both events carry their own time and text, so the list accepts them as two separate rows.
  for (int64_t seconds : {10, 20})
  {
    BMEvent* text = new HostedText(journal_);
    text->setTimeStamp(at(seconds));
    text->setText("\"text " + std::to_string(seconds) + "\"", nullptr);
    list_.addEntry(text);
  }
  select({0, 1});
  // Drops whatever adding and selecting recorded, leaving just the calls made by the preview.
  journal_.clear();
  button("previewButton")->setChecked(true);
  // One show for each selected row, with no clear in between, as the rows are previewed side by
  // side.
  EXPECT_EQ((Journal{"__ORVANE::SCREEN_TEXT_CHANGE show", "__ORVANE::SCREEN_TEXT_CHANGE show"}), journal_);
  journal_.clear();
  // The list is emptied behind the window's back while its rows are being previewed. The window
  // has to forget them without another call and uncheck the button.
  list_.clearEntries();
  EXPECT_FALSE(button("previewButton")->isChecked());
  // Switching the preview on and off again would reach a dropped event if the window still held
  // one.
  button("previewButton")->setChecked(true);
  button("previewButton")->setChecked(false);
  // Only the editor's own copy may have been called after the clear.
  for (const std::string& call : journal_)
    EXPECT_EQ(0u, call.find("__ORVANE::SCREEN_TEXT_CHANGE"));
  EXPECT_EQ(0, model_.rowCount());
}

TEST_F(BookmarkWindowTest, WhileExecutingTheCurrentRowStaysInViewWithItsLeadItems)
{
  // The scroll bar has a range only once the tree is laid out and too short for its rows. Hence
  // the editor is closed and the window docked in a small main window that is really shown.
  window_->setEditPaneVisible(false);
  mainWindow_.addDockWidget(Qt::LeftDockWidgetArea, window_.get());
  mainWindow_.resize(600, 400);
  mainWindow_.show();
  // Row i lies at 10 * (i + 1) seconds, so the 60 rows run from 10 to 600.
  for (int i = 0; i < 60; ++i)
    comment(10 * (i + 1), "row " + std::to_string(i));
  settings_.setValue(NUM_LEAD_ITEMS_SETTING, 3);
  model_.setExecute(true);
  // 580 is 10 * 58, which makes row 57 current, counting from 0. Three lead items more would be
  // row 60, beyond the last row 59, so the view ends at the bottom.
  model_.refreshArrow(at(580));
  // Lets pending layout and scrolling finish before the scroll bar is read.
  QApplication::processEvents();
  QScrollBar* bar = tree()->verticalScrollBar();
  EXPECT_EQ(bar->maximum(), bar->value()) << "row 57 plus three lead rows is the last row, at the bottom";

  tree()->scrollToTop();
  tree()->sortByColumn(1, Qt::AscendingOrder);
  // Repeated after sorting, so the bar is at 0 whatever the sort did to the view. The next refresh
  // makes the bookmark at 590 current and must leave it there.
  tree()->scrollToTop();
  model_.refreshArrow(at(590));
  EXPECT_EQ(0, bar->value()) << "sorted on another column nothing scrolls";
}

TEST_F(BookmarkWindowTest, OpeningAndSavingGoThroughTheFileDialogs)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  TNBookmarks source;
  source.addEntry(at(60), "from toc", "Note", "");
  const std::string toc = scratch.file("first.toc");
  ASSERT_EQ(0, source.saveToTOC(toc, 1970));
  // A one-line event log with fields separated by tabs, giving a second input in a different
  // format.
  const std::string log = scratch.write("second.log", "2005-001\tfrom log\t0000:01\tEVENT\n");
  // A single answer with two files, as when the user selects several in one dialog.
  fileDialogs_.dialogs->answer = QStringList{QString::fromStdString(toc), QString::fromStdString(log)};
  button("buttonOpen")->click();
  ASSERT_EQ(1u, fileDialogs_.dialogs->requests.size());
  const auto& open = fileDialogs_.dialogs->requests[0];
  EXPECT_EQ("openMany", open.kind);
  EXPECT_EQ("ORVANE 10: Open Bookmarks", open.caption);
  EXPECT_TRUE(open.filter.startsWith("All Supported Bookmark Formats"));
  EXPECT_EQ(2, model_.rowCount()) << "both files read, in the dialog's order";
  EXPECT_TRUE(column(2).contains("from toc"));

  const QString saved = QString::fromStdString(scratch.file("saved.toc"));
  // The name ends in .toc, so the window is expected to write the index format, whose first line
  // is checked below.
  fileDialogs_.dialogs->answer = QStringList{saved};
  button("buttonSave")->click();
  ASSERT_EQ(2u, fileDialogs_.dialogs->requests.size());
  EXPECT_EQ("ORVANE 10: Save Bookmarks", fileDialogs_.dialogs->requests[1].caption);
  std::ifstream written(saved.toStdString());
  std::string firstLine;
  std::getline(written, firstLine);
  EXPECT_EQ("Version 2", firstLine);
}

TEST_F(BookmarkWindowTest, AFileSavedFromAScenarioNamesTheScenariosReferenceYear)
{
  kelData::MemoryDataStore scenario;
  {
    // The block commits and ends the transaction before the window is built, so the window finds
    // the year already set.
    kelData::DataStore::Transaction txn;
    scenario.mutable_scenarioProperties(&txn)->set_referenceyear(2024);
    txn.commit();
  }
  // The fixture's window has no data store, so it is replaced by one bound to this scenario.
  window_ = std::make_unique<BookmarkWindow>(&mainWindow_, &model_, clock_, &store_, &settings_, media_, &scenario);
  list_.addEntry(kelCore::TimeStamp(2024, kelCore::Seconds(3600)), "in the scenario", "Note", "");
  kelTest::ScratchDirectory scratch;
  const struct
  {
    const char* name;
    // Compared as a whole line, so the leading space in the XML form matters.
    const char* yearLine;
  } cases[] = {{"saved.bml", " <ReferenceYear>2024</ReferenceYear>"}, {"saved.toc", "ReferenceYear 2024"}};
  for (const auto& c : cases)
  {
    const std::string file = scratch.file(c.name);
    fileDialogs_.dialogs->answer = QStringList{QString::fromStdString(file)};
    button("buttonSave")->click();
    std::ifstream written(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(written, line);)
      lines.push_back(line);
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), c.yearLine)) << c.name;
  }
  window_.reset();  // before the data store it is bound to
}

TEST_F(BookmarkWindowTest, BookmarksSavedUnderANameWithoutSuffixOpenAgain)
{
  kelTest::ScratchDirectory scratch;
  editComment(50, "kept");
  button("buttonAdd")->click();
  ASSERT_EQ(1, model_.rowCount());
  // The name has no suffix; the window is expected to add one and write b1.bml.
  fileDialogs_.dialogs->answer = QStringList{QString::fromStdString(scratch.file("b1"))};
  button("buttonSave")->click();
  const QString saved = QString::fromStdString(scratch.file("b1.bml"));
  ASSERT_TRUE(QFileInfo::exists(saved)) << "saved with the suffix of the filter shown";

  // Empties the list so that "kept" can afterwards only have come from the file.
  model_.removeAll();
  fileDialogs_.dialogs->answer = QStringList{saved};
  button("buttonOpen")->click();
  EXPECT_EQ(QStringList{"kept"}, column(2));
  EXPECT_TRUE(runner_->titles.empty());
}

TEST_F(BookmarkWindowTest, AFileThatDoesNotOpenGetsABoxNamingItAndWhyAndTheNextFileStillOpens)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  TNBookmarks source;
  source.addEntry(at(60), "from toc", "Note", "");
  const std::string unnamed = scratch.file("b1.htm");
  // XML content under a chat log suffix: the suffix decides the reader, which then finds no HTML
  // body.
  ASSERT_EQ(0, source.saveToXml(unnamed, 1970));
  const std::string toc = scratch.file("good.toc");
  ASSERT_EQ(0, source.saveToTOC(toc, 1970));
  // The unreadable file comes first, so the row from the second file proves that reading went on
  // after the failure.
  fileDialogs_.dialogs->answer = QStringList{QString::fromStdString(unnamed), QString::fromStdString(toc)};
  button("buttonOpen")->click();
  ASSERT_EQ(std::vector<QString>{"Bookmarks Not Opened"}, runner_->titles);
  // The box gives the file, the format tried, why that format was chosen, and then the reader's
  // own reason.
  EXPECT_EQ(QString::fromStdString(unnamed + " was read as NetMeeting Chat Log, the format its suffix names, and did "
                                   "not open:\n\n" + unnamed + ": Did not find opening <BODY> tag."),
    runner_->texts[0]);
  EXPECT_EQ(1, model_.rowCount()) << "the next file is read";
}

TEST_F(BookmarkWindowTest, ASaveIntoAFolderThatTakesNoFileGetsABoxNamingTheFileAndTheReason)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  editComment(50, "kept");
  button("buttonAdd")->click();
  const std::string closed = scratch.file("closed");
  // Mode 0555 lets the folder be listed and entered but not written to, so creating a file in it
  // fails with "Permission denied".
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  for (const char* name : {"nb.bml", "nb.toc"})
  {
    SCOPED_TRACE(name);
    // The records are emptied in each round, so the checks below see only the box of the current
    // format.
    runner_->titles.clear();
    runner_->texts.clear();
    const QString file = QString::fromStdString(closed + "/" + name);
    fileDialogs_.dialogs->answer = QStringList{file};
    button("buttonSave")->click();
    ASSERT_EQ(std::vector<QString>{"Bookmarks Not Saved"}, runner_->titles);
    EXPECT_EQ(file + " was not saved:\n\nSaving Bookmark " + (file.endsWith("toc") ? "TOC" : "XML") +
        ": Could not write " + file + ": Permission denied",
      runner_->texts[0]);
    // A failed save must not leave an empty or partial file behind.
    EXPECT_FALSE(QFileInfo::exists(file));
  }
  ::chmod(closed.c_str(), 0755);

  runner_->titles.clear();
  // The same bookmark saved into the writable scratch folder, to show that the box depends on the
  // failure.
  fileDialogs_.dialogs->answer = QStringList{QString::fromStdString(scratch.file("nb.bml"))};
  button("buttonSave")->click();
  EXPECT_TRUE(runner_->titles.empty()) << "a save that succeeds shows no box";
}

TEST_F(BookmarkWindowTest, AFileWithoutSuffixIsReadAsTheFormatItsContentsShow)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  TNBookmarks xmlSource;
  xmlSource.addEntry(at(60), "from xml", "Note", "");
  // Without a suffix the contents have to tell the format; the next file does the same for the
  // index format.
  const std::string xml = scratch.file("saved-as-xml");
  ASSERT_EQ(0, xmlSource.saveToXml(xml, 1970));
  TNBookmarks tocSource;
  tocSource.addEntry(at(70), "from toc", "Note", "");
  const std::string toc = scratch.file("saved-as-toc");
  ASSERT_EQ(0, tocSource.saveToTOC(toc, 1970));
  // Matches neither format and is then tried as a chat log. The box says so with a wording of its
  // own, since no suffix named that format.
  const std::string other = scratch.write("other", "neither of them\n");
  fileDialogs_.dialogs->answer =
    QStringList{QString::fromStdString(xml), QString::fromStdString(toc), QString::fromStdString(other)};
  button("buttonOpen")->click();
  // The rows appear by time, 60 before 70, which here is also the order in which the files were
  // given.
  EXPECT_EQ((QStringList{"from xml", "from toc"}), column(2)) << "both files the window writes open without suffixes";
  ASSERT_EQ(std::vector<QString>{"Bookmarks Not Opened"}, runner_->titles);
  EXPECT_EQ(QString::fromStdString(other + " has no suffix, was read as NetMeeting Chat Log, the format its contents "
                                   "look like, and did not open:\n\n" + other + ": Did not find opening <BODY> tag."),
    runner_->texts[0]);
}

TEST_F(BookmarkWindowTest, TheDialogsStartInTheDefaultFolderOrInTheHomeFolderWhereItIsMissing)
{
  kelTest::ScratchDirectory scratch;
  kelTest::EnvironmentGuard environment;
  // The folder the dialogs prefer lies below this directory and does not exist yet, so the first
  // two dialogs have to fall back to the home folder.
  environment.set("ORVANE_DIR", scratch.path());
  environment.set("HOME", scratch.file("home"));
  const QString folder = QString::fromStdString(scratch.path() + "/demos/ORVANE/ORVANETernelo/tmdFiles");
  // The save button is disabled while the list is empty, and a click on a disabled button does
  // nothing.
  comment(50, "to save");
  button("buttonOpen")->click();
  button("buttonSave")->click();
  ASSERT_EQ(2u, fileDialogs_.dialogs->requests.size());
  for (const auto& request : fileDialogs_.dialogs->requests)
    EXPECT_EQ(QString::fromStdString(scratch.file("home")), request.dir) << request.kind.toStdString();

  fileDialogs_.dialogs->requests.clear();
  // Clears the stored settings so that a folder remembered from the first dialogs cannot decide
  // where the next one starts.
  QSettings().clear();
  // Now the preferred folder exists, and the same click must start there instead of in the home
  // folder.
  ASSERT_TRUE(QDir().mkpath(folder));
  button("buttonSave")->click();
  ASSERT_EQ(1u, fileDialogs_.dialogs->requests.size());
  EXPECT_EQ(folder, fileDialogs_.dialogs->requests[0].dir);
}

TEST_F(BookmarkWindowTest, DropsOfBookmarkFilesLoadAndAMixedDropIsRefusedWhole)
{
  kelTest::ScratchDirectory scratch;
  kelTest::NotifyCapture notices;
  TNBookmarks source;
  source.addEntry(at(60), "dropped", "Note", "");
  const std::string toc = scratch.file("drop.toc");
  const std::string bml = scratch.file("drop.bml");
  ASSERT_EQ(0, source.saveToTOC(toc, 1970));
  ASSERT_EQ(0, source.saveToXml(bml, 1970));
  const std::string csv = scratch.write("chat.csv", "");
  const std::string htm = scratch.write("chat.htm", "");
  const std::string html = scratch.write("chat.html", "");
  const std::string log = scratch.write("events.log", "2005-001\tfrom log\t0000:01\tEVENT\n");
  const std::string text = scratch.write("notes.txt", "");
  // Sends a drag enter and then a drop, and returns true only if both were accepted. The drop
  // follows even a refused enter, so a refused case also shows that the drop itself loads nothing.
  const auto drop = [&](std::initializer_list<std::string> files) {
    // The events only point to this data. It stays valid because sendEvent() returns after the
    // window has handled the event.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& file : files)
      urls.append(QUrl::fromLocalFile(QString::fromStdString(file)));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &dropped);
    return enter.isAccepted() && dropped.isAccepted();
  };
  // Refused although the open button reads this format: dropping takes fewer kinds of file.
  EXPECT_FALSE(drop({bml}));
  // The first file would be accepted alone. One unsuitable file refuses the whole drop, and the
  // row count below shows that nothing was loaded in part.
  EXPECT_FALSE(drop({toc, text}));
  EXPECT_EQ(0, model_.rowCount());
  EXPECT_TRUE(drop({toc, log, htm, html, csv}));
  // Five files are accepted, but the three chat files are empty, so the rows come from the index
  // file and the event log, one each.
  EXPECT_EQ(2, model_.rowCount());
  EXPECT_TRUE(column(2).contains("dropped"));

  TNBookmarks shouted;
  shouted.addEntry(at(90), "shouted", "Note", "");
  const std::string upper = scratch.file("UPPER.TOC");
  ASSERT_EQ(0, shouted.saveToTOC(upper, 1970));
  EXPECT_TRUE(drop({upper})) << "suffixes are compared without regard to case";
  EXPECT_TRUE(column(2).contains("shouted"));
}

TEST_F(BookmarkWindowTest, TheFilterWindowIsMadeOnDemandAndItsStateOutlivesIt)
{
  comment(10, "a", "Alpha");
  // The listed categories are the hidden ones: naming Alpha removes the only row from view while
  // the model keeps it.
  window_->restoreFilters({"Alpha"});
  EXPECT_EQ(0, tree()->model()->rowCount());
  EXPECT_EQ("Category (Filtered)", tree()->model()->headerData(1, Qt::Horizontal).toString());
  button("buttonFilter")->click();
  auto* dialog = window_->findChild<QDialog*>("CategoryFilter");
  ASSERT_NE(nullptr, dialog);
  EXPECT_TRUE(dialog->isVisible());
  dialog->close();
  // Closing destroys the dialog instead of hiding it, so the filter state has to live in the
  // window.
  EXPECT_EQ(nullptr, window_->findChild<QDialog*>("CategoryFilter"));
  EXPECT_EQ(QStringList{"Alpha"}, window_->saveFilters());
  // The second click has to build a new dialog, since the first no longer exists.
  button("buttonFilter")->click();
  EXPECT_NE(nullptr, window_->findChild<QDialog*>("CategoryFilter"));
}

TEST_F(BookmarkWindowTest, CustomColoursStyleTheListOnlyWhileSwitchedOn)
{
  EXPECT_TRUE(tree()->styleSheet().isEmpty());
  // Changing the setting is enough; the window follows it without being told or rebuilt.
  settings_.setValue(USE_CUSTOM_COLORS, true);
  // The default colours in red, green, blue and alpha: black text on white with a blue selection,
  // all opaque.
  EXPECT_EQ("QTreeView { color: rgba(0,0,0,255);  background: rgba(255,255,255,255); }\n"
            "QTreeView::item:selected { background: rgba(51,153,255,255); }\n",
    tree()->styleSheet());
  settings_.setValue(USE_CUSTOM_COLORS, false);
  EXPECT_TRUE(tree()->styleSheet().isEmpty());
}

TEST_F(BookmarkWindowTest, TheConfigurationDialogWritesBackOnlyWhenAccepted)
{
  // Edits the dialog as a user would and then cancels, so these values must not reach the
  // settings.
  runner_->answer = [](QDialog& dialog) {
    dialog.findChild<QCheckBox*>("useCustomColors")->setChecked(true);
    dialog.findChild<QSpinBox*>("leadItems")->setValue(4);
    dialog.findChild<kelQt::ColorWidget*>("textColor")->setColor(QColor(10, 20, 30));
    // Expected to be enabled because the custom colours box was ticked a few lines earlier.
    EXPECT_TRUE(dialog.findChild<kelQt::ColorWidget*>("textColor")->isEnabled());
    return false;
  };
  button("buttonSettings")->click();
  ASSERT_EQ(1u, runner_->titles.size());
  EXPECT_EQ("Bookmark Settings", runner_->titles[0]);
  EXPECT_FALSE(settings_.value(USE_CUSTOM_COLORS).toBool());
  EXPECT_EQ(0, settings_.value(NUM_LEAD_ITEMS_SETTING).toInt());
  // Copied before the runner's answer is replaced, because the new answer calls the old one.
  const auto cancelled = runner_->answer;
  // The comma operator runs the same edits, discards their false and returns true, so both rounds
  // differ only in acceptance.
  runner_->answer = [cancelled](QDialog& dialog) { return cancelled(dialog), true; };
  button("buttonSettings")->click();
  EXPECT_TRUE(settings_.value(USE_CUSTOM_COLORS).toBool());
  EXPECT_EQ(4, settings_.value(NUM_LEAD_ITEMS_SETTING).toInt());
  EXPECT_TRUE(tree()->styleSheet().contains("color: rgba(10,20,30,255)"));
  EXPECT_TRUE(settings_.value(AUTO_DISPLAY_DIALOG).toBool());
}

TEST_F(BookmarkWindowTest, GeneratingFromMediaOffersTheLoadedTypesAndPassesTheStoredChoices)
{
  EXPECT_FALSE(button("buttonCreateList")->isEnabled());
  media_->video = true;
  // Setting the flag alone goes unnoticed; the window asks again for the types when the provider
  // reports an update.
  media_->fireMediaUpdated();
  EXPECT_TRUE(button("buttonCreateList")->isEnabled());
  settings_.setValue(AUTOGEN_IMAGES, false);
  runner_->answer = [](QDialog& dialog) {
    EXPECT_EQ("Auto-Generate Options", dialog.windowTitle());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("imageFiles")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("videoFiles")->isEnabled());
    // The click toggles the box from its initial checked state to off, so the request must carry
    // video as false.
    dialog.findChild<QCheckBox*>("videoFiles")->click();
    return true;
  };
  button("buttonCreateList")->click();
  ASSERT_EQ(1u, media_->requests.size());
  // Images are off by the stored setting and video by the click. The last two stay on, as neither
  // the test nor the dialog's answer touched them.
  EXPECT_EQ((std::array<bool, 4>{false, false, true, true}), media_->requests[0]);
  EXPECT_EQ(QStringList{"media"}, column(2));
  // Without an answer the runner cancels, so the number of requests stays at one.
  runner_->answer = nullptr;
  button("buttonCreateList")->click();
  EXPECT_EQ(1u, media_->requests.size()) << "a cancelled dialog generates nothing";
}

TEST_F(BookmarkWindowTest, TheContextMenuOffersTheSelectedBookmarksToReceivers)
{
  BMEvent* a = comment(10, "a");
  comment(20, "b");
  std::vector<std::vector<BMEvent*>> offered;
  QObject::connect(window_.get(), &BookmarkWindow::bookmarksContextMenuAboutToShow,
    [&](std::vector<BMEvent*> bookmarks, QMenu& menu) {
      offered.push_back(bookmarks);
      EXPECT_EQ("Remove", menu.actions().front()->text());
      // Fires once the event loop runs, that is while the menu is open, and closes it there.
      // Without it the menu would wait for a user and hold up the test.
      QTimer::singleShot(0, &menu, &QMenu::close);
    });
  // The tree's signal is emitted directly in place of a right click; the position plays no part in
  // what is offered.
  emit tree()->customContextMenuRequested(QPoint(1, 1));
  EXPECT_TRUE(offered.empty()) << "nothing selected, no menu";
  select({0});
  emit tree()->customContextMenuRequested(QPoint(1, 1));
  ASSERT_EQ(1u, offered.size());
  // Receivers get the list's own bookmark, the same pointer that was returned when it was added.
  EXPECT_EQ(std::vector<BMEvent*>{a}, offered[0]);
}

TEST_F(BookmarkWindowTest, ANewCommentStartsAtTheClockTimeWithTheEditorShown)
{
  window_->restoreEventType("GOG");
  // An unknown name is ignored, so the type restored just before stays chosen.
  window_->restoreEventType("No Such Type");
  EXPECT_EQ("GOG", window_->eventType());
  // Differs from the clock on purpose: the new comment has to take the clock's 250 and not the 5
  // left in the editor.
  eventTime()->setTimeStamp(at(5));
  clock_.setTime(at(250));
  window_->prepareNewComment();
  EXPECT_EQ("Comment", window_->eventType());
  EXPECT_EQ(at(250), eventTime()->timeStamp());
  EXPECT_TRUE(settings_.value(IN_EDIT_MODE).toBool());
  EXPECT_TRUE(button("buttonDetail")->isChecked());
  // The window had not been shown before; preparing the comment brings it up with the editor open.
  EXPECT_TRUE(window_->isVisible());

  commentFrame()->setText("now");
  clock_.setTime(at(300));
  // Takes the clock's time at the moment of the call, so the bookmark lands at 300 although the
  // editor was prepared at 250.
  window_->addBookmarkNow();
  ASSERT_EQ(1, model_.rowCount());
  EXPECT_EQ(at(300), model_.itemAtIndex(size_t(0))->timeStamp());
}

TEST_F(BookmarkWindowTest, UnitsNeedBothAContextAndARegistry)
{
  // Neither is given here, so the button must stay hidden and the call must cope with null
  // pointers.
  window_->setupUnits(nullptr, nullptr);
  EXPECT_TRUE(button("unitsButton")->isHidden());
}

TEST_F(BookmarkWindowTest, TheLocalTimeZoneNamesTheTimeColumn)
{
  comment(10, "a");
  // Model and window are told separately: the expected header comes from the table's data and the
  // expected zone from the time editor.
  model_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  window_->setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_EQ("Time (Local)", tree()->model()->headerData(0, Qt::Horizontal).toString());
  EXPECT_EQ(kelCore::TIMEZONE_LOCAL, eventTime()->timeZone());
}

}
}
}
