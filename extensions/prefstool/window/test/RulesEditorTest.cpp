// The rules page over a real rules engine and memory store: which actions are
// enabled, moving, commenting, removing, force-applying, copying, saving,
// loading and compressing rules with undo, the filters, the matching-entities
// dialog and the double click.

#include <fstream>
#include <sstream>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/window/MatchingEntitiesDialog.h"
#include "extensions/prefstool/window/RulesEditor.h"
#include "kelData/MemoryDataStore.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/ExtensionHost.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::PrefsTool::RulesEditor;

// Both accessors are const yet hand out pointers the caller may write through, so the settings and
// the store are mutable members. The window owns both, so the pointers are valid as long as the
// window lives.
class RulesHostWindow : public extensionTest::HostWindow
{
public:
  kelQt::SettingsModel* settings() const override { return &settings_; }
  kelData::DataStore* dataStore() const override { return &store_; }
  mutable kelQt::SettingsModel settings_;
  mutable kelData::MemoryDataStore store_;
};

/// Answers the next text dialog with the text once control returns to the event loop.
void answerTextDialog(const QString& text)
{
  // Call this before triggering the action that opens the dialog. The modal dialog runs its own
  // event loop inside the trigger, and the zero timer fires there; queued afterwards, it would
  // come too late and the trigger would wait for an answer.
  QTimer::singleShot(0, [text] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    // A fatal assertion inside the lambda leaves just the lambda, so the calling test carries on
    // after the failure is recorded.
    ASSERT_NE(nullptr, dialog);
    dialog->setTextValue(text);
    dialog->accept();
  });
}

class RulesEditorTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The dictionary is shared, static state built over this fixture's store. It is created before
    // the manager and before any rule is read, and TearDown destroys it so the next test can build
    // one over its own store.
    Orvane::Dictionary::FieldDictionary::create(&host_.store_);
    rules_ = std::make_shared<Orvane::PrefRules::PrefRulesManager>(host_.store_);
    services_.installPrefRulesManager(rules_);
    {
      kelData::DataStore::Transaction txn;
      // The ids are kept in this order, so ids_[0] is "Patrol 1" and ids_[2] is "Tanker". The
      // expression "Patrol" covers the first two platforms, "Tanker" the third and ".*" all three.
      for (const char* name : {"Patrol 1", "Patrol 2", "Tanker"})
      {
        const kelData::ObjectId id = host_.store_.addPlatform(&txn)->id();
        host_.store_.mutable_commonPrefs(id, &txn)->set_name(name);
        ids_.push_back(id);
      }
      txn.commit();
    }
    // The manager has to be installed in the services by now, because the editor gets its engine
    // from them. The test's own undo stack follows, so that the tests can inspect the commands the
    // editor pushes.
    editor_.initialize(services_);
    editor_.setUndoStack(&undoStack_);
  }

  // The fixture's members are destroyed after TearDown, so the editor and the manager outlive the
  // dictionary for a moment.
  void TearDown() override { Orvane::Dictionary::FieldDictionary::destroy(); }

  /// Reads rules, one per value, for the platforms the expression names.
  void addRules(const std::vector<std::pair<std::string, std::string>>& rules)
  {
    // Every rule sets the same field, TracksWidth, for platforms; the pairs differ in expression
    // and value alone. {"Patrol", "3"} becomes a line with ruleValue="3" and
    // nameExpression="Patrol". The strings go in unescaped, so a quote in either would break the
    // line.
    std::string text;
    for (const auto& rule : rules)
      text += "ruleName=TracksWidth ruleValue=\"" + rule.second + "\"  nameExpression=\"" + rule.first +
              "\"  entityType=P  categoryFilters=\"\"\n";
    std::istringstream in(text);
    ASSERT_EQ(0, rules_->deserializeRules(in));
  }

  /// Each rule as "<expression>=<value>", comments as their text.
  std::vector<std::string> rows() const
  {
    std::vector<kelData::PrefRule*> rules;
    // The list comes from the engine, not from the tree, so it shows the real order and includes
    // rules that a filter hides.
    rules_->listRules(&rules);
    std::vector<std::string> texts;
    for (const kelData::PrefRule* rule : rules)
    {
      const auto* prefRule = static_cast<const Orvane::PrefRules::PrefRule*>(rule);
      // A comment is a rule as well and has to be told apart by its dynamic type, since it has no
      // expression and value worth printing.
      if (dynamic_cast<const Orvane::PrefRules::CommentRule*>(rule))
        texts.push_back(prefRule->comments());
      else
        texts.push_back(prefRule->nameFilter().pattern() + "=" + prefRule->valueToString());
    }
    return texts;
  }

  QTreeView* tree() const { return editor_.findChild<QTreeView*>("ruleTree"); }

  /// Selects the tree's rows.
  void select(const std::vector<int>& rowsToSelect)
  {
    // The rows are added one at a time after clearing, so the selection model receives them in the
    // order given. Row numbers are those of the view's model, which differ from the engine's when
    // a filter is on.
    tree()->clearSelection();
    for (const int row : rowsToSelect)
      tree()->selectionModel()->select(tree()->model()->index(row, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  /// The editor's action of the text.
  QAction* action(const QString& text) const
  {
    for (QAction* candidate : tree()->actions())
      if (candidate->text() == text)
        return candidate;
    // ADD_FAILURE is used because the fatal macros return without a value and so do not compile in
    // a function that returns a pointer.
    ADD_FAILURE() << text.toStdString();
    return nullptr;
  }

  double trackWidth(kelData::ObjectId id) const
  {
    // Reads the width the store holds now, so a test sees what a rule or an undo did to the
    // platform itself.
    kelData::DataStore::Transaction txn;
    return host_.store_.platformPrefs(id, &txn)->trackprefs().linewidth();
  }

  kelTest::ScratchDirectory scratch_;
  kelQtTest::ScopedFileDialogs fileDialogs_;
  // The declaration order matters. The services take the host's address and the manager works on
  // its store, so the host comes first. Members are destroyed in reverse, so the editor goes
  // before the undo stack, the manager and the host it uses.
  RulesHostWindow host_;
  Orvane::Gui::ExtensionServices services_{&host_, false};
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules_;
  std::vector<kelData::ObjectId> ids_;
  QUndoStack undoStack_;
  RulesEditor editor_;
};

}

TEST_F(RulesEditorTest, TheActionsFollowTheSelection)
{
  addRules({{"Patrol", "3"}, {"Tanker", "4"}, {".*", "5"}});
  // With three rules, a block can move when no selected row is already at that edge: rows 0 and 1
  // cannot go up but can go down, and row 2 can go up but not down. The remove column also stands
  // for Force Apply and Save, which need a selection just as Remove does.
  const struct
  {
    std::vector<int> selected;
    bool up, down, remove;
  } cases[] = {
    {{}, false, false, false},
    {{1}, true, true, true},
    {{0, 1}, false, true, true},
    {{2}, true, false, true},
  };
  for (const auto& c : cases)
  {
    select(c.selected);
    const std::string what = std::to_string(c.selected.size()) + " selected";
    EXPECT_EQ(c.up, action("Move Up")->isEnabled()) << what;
    EXPECT_EQ(c.down, action("Move Down")->isEnabled()) << what;
    for (const char* text : {"Remove", "Force Apply", "Save..."})
      EXPECT_EQ(c.remove, action(text)->isEnabled()) << what << " " << text;
    // These two stay enabled even in the case with no selection.
    EXPECT_TRUE(action("Save All...")->isEnabled());
    EXPECT_TRUE(action("Copy to Clipboard")->isEnabled());
  }

  // Without an engine of the tool's own the editor stays disabled.
  RulesEditor bare;
  EXPECT_FALSE(bare.isEnabled());
  // A save without an engine reports failure as 1, where a successful save returns 0.
  EXPECT_EQ(1, bare.saveAllRules(QString::fromStdString(scratch_.path() + "/none.rul")));
}

TEST_F(RulesEditorTest, MovingSeveralRowsIsOneUndoStep)
{
  addRules({{"Patrol", "3"}, {"Tanker", "4"}, {".*", "5"}});
  select({1});
  action("Move Up")->trigger();
  EXPECT_EQ((std::vector<std::string>{"Tanker=4", "Patrol=3", ".*=5"}), rows());
  EXPECT_EQ("Move Rule", undoStack_.undoText());
  // The rows now hold Tanker and Patrol. Moving both down one step takes them past ".*" and keeps
  // their own order.
  select({0, 1});
  action("Move Down")->trigger();
  EXPECT_EQ((std::vector<std::string>{".*=5", "Tanker=4", "Patrol=3"}), rows());
  EXPECT_EQ("Move Rows", undoStack_.undoText());
  // Two undos for two triggers restore the starting order. If the two-row move had pushed a
  // command per row, a third undo would be needed.
  undoStack_.undo();
  undoStack_.undo();
  EXPECT_EQ((std::vector<std::string>{"Patrol=3", "Tanker=4", ".*=5"}), rows());
}

TEST_F(RulesEditorTest, SelectedRowsMoveOneStepWhateverOrderTheyWerePickedIn)
{
  // Each pair of cases picks the same rows in opposite order and expects the same result. Moving
  // rows naively as picked would fail: for {2, 1} up, row 2 gives A C B D, then row 1 gives C A B
  // D instead of B C A D.
  const struct
  {
    std::vector<int> picked;
    const char* action;
    std::vector<std::string> expected;
  } cases[] = {
    {{1, 2}, "Move Up", {"B=2", "C=3", "A=1", "D=4"}},
    {{2, 1}, "Move Up", {"B=2", "C=3", "A=1", "D=4"}},
    {{1, 2}, "Move Down", {"A=1", "D=4", "B=2", "C=3"}},
    {{2, 1}, "Move Down", {"A=1", "D=4", "B=2", "C=3"}},
  };
  for (const auto& c : cases)
  {
    // The fixture is shared by all cases, so each starts again from A B C D.
    rules_->removeAllRules();
    addRules({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    select(c.picked);
    action(c.action)->trigger();
    EXPECT_EQ(c.expected, rows()) << c.action << " picked from row " << c.picked.front();
  }
}

TEST_F(RulesEditorTest, CommentsGoBeforeTheSelectedRuleOrAtTheEnd)
{
  addRules({{"Patrol", "3"}, {"Tanker", "4"}});
  answerTextDialog("at the end");
  action("Insert Comment")->trigger();
  // Row 1 is the Tanker rule, so the new comment takes its place and pushes it down. The first
  // comment had no selection to go by and went last. The "# " in the expected rows is added to the
  // typed text.
  select({1});
  answerTextDialog("before the tanker");
  action("Insert Comment")->trigger();
  EXPECT_EQ((std::vector<std::string>{"Patrol=3", "# before the tanker", "Tanker=4", "# at the end"}), rows());
  EXPECT_EQ("Insert Comment", undoStack_.undoText());
  undoStack_.undo();
  EXPECT_EQ((std::vector<std::string>{"Patrol=3", "Tanker=4", "# at the end"}), rows());

  // Hidden comments cannot be inserted.
  action("Show Comments")->trigger();
  EXPECT_FALSE(action("Insert Comment")->isEnabled());
}

TEST_F(RulesEditorTest, RemoveAndForceApplyAreUndoable)
{
  addRules({{"Patrol", "3"}, {"Tanker", "4"}});
  {
    // A hand-set value stays until the rule is forced.
    kelData::DataStore::Transaction txn;
    // This is written after the rule was read, so the platform holds 9 while the rule says 3.
    host_.store_.mutable_platformPrefs(ids_[0], &txn)->mutable_trackprefs()->set_linewidth(9.0);
    txn.commit();
  }
  answerTextDialog("a note");
  action("Insert Comment")->trigger();
  // Inserting the comment changes the stack, so the count is taken afterwards as the baseline for
  // the next check.
  const int steps = undoStack_.count();
  select({2});
  action("Force Apply")->trigger();
  EXPECT_EQ(steps, undoStack_.count()) << "a comment forces nothing";

  select({0});
  action("Force Apply")->trigger();
  EXPECT_EQ("Force Apply Rules", undoStack_.undoText());
  EXPECT_EQ(3.0, trackWidth(ids_[0]));
  // The undo brings back the hand-set 9, so the command must remember the value it replaced.
  undoStack_.undo();
  EXPECT_EQ(9.0, trackWidth(ids_[0]));

  select({0, 1});
  action("Remove")->trigger();
  EXPECT_EQ((std::vector<std::string>{"# a note"}), rows());
  // One undo returns both rules to their old places ahead of the comment.
  undoStack_.undo();
  EXPECT_EQ((std::vector<std::string>{"Patrol=3", "Tanker=4", "# a note"}), rows());
}

TEST_F(RulesEditorTest, CopiedRulesLeaveOutTheVersionLine)
{
  addRules({{"Patrol", "3"}, {"Tanker", "4"}});
  // A known text on the clipboard makes it possible to see that a copy with no selection leaves it
  // alone.
  QApplication::clipboard()->setText("before");
  select({});
  action("Copy to Clipboard")->trigger();
  EXPECT_EQ("before", QApplication::clipboard()->text()) << "nothing selected, nothing copied";
  select({1});
  action("Copy to Clipboard")->trigger();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_FALSE(copied.contains("Version")) << copied.toStdString();
  EXPECT_TRUE(copied.startsWith("ruleName=TracksWidth")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("Tanker"));
  EXPECT_FALSE(copied.contains("Patrol"));
}

TEST_F(RulesEditorTest, LoadingCompressesAndClearsTheUndoStackAndSavingWritesEveryRule)
{
  auto& dialogs = *fileDialogs_.dialogs;
  const std::string empty = scratch_.path() + "/empty.rul";
  // Saving with no rules succeeds and still creates the file, with no bytes in it: the stream
  // opens, and the first peek meets the end.
  EXPECT_EQ(0, editor_.saveAllRules(QString::fromStdString(empty)));
  std::ifstream emptyFile(empty);
  EXPECT_TRUE(emptyFile.good());
  EXPECT_EQ(std::char_traits<char>::eof(), emptyFile.peek());

  addRules({{"Patrol", "3"}, {"Tanker", "4"}, {"Patrol", "6"}});
  const std::string saved = scratch_.path() + "/all.rul";
  dialogs.answer = QStringList{QString::fromStdString(saved)};
  action("Save All...")->trigger();
  {
    kelData::DataStore::Transaction txn;
    // Saving also records the chosen path in the scenario's properties.
    EXPECT_EQ(saved, host_.store_.scenarioProperties(&txn)->rulefile());
  }

  // Load with no file chosen changes nothing.
  undoStack_.push(new QUndoCommand("edit"));
  // An empty answer stands for a cancelled file dialog. The command pushed before it is a marker:
  // it survives the cancelled load here and is gone after the real one below.
  dialogs.answer.clear();
  action("Load...")->trigger();
  EXPECT_EQ(1, undoStack_.count());
  EXPECT_EQ((std::vector<std::string>{"Patrol=3", "Tanker=4", "Patrol=6"}), rows());

  // Loading the saved file: the later Patrol rule compresses the earlier one away.
  dialogs.answer = QStringList{QString::fromStdString(saved)};
  action("Load...")->trigger();
  EXPECT_EQ(0, undoStack_.count());
  std::vector<std::string> loaded;
  // Comment and blank rows are skipped, so the check covers just the rules that set a value.
  for (const std::string& row : rows())
    if (row.rfind("#", 0) != 0 && !row.empty() && row != " ")
      loaded.push_back(row);
  EXPECT_EQ((std::vector<std::string>{"Tanker=4", "Patrol=6"}), loaded);
}

TEST_F(RulesEditorTest, TheFiltersNarrowTheList)
{
  addRules({{"Patrol", "3"}, {"Tanker", "4"}});
  answerTextDialog("about tankers");
  action("Insert Comment")->trigger();
  auto* matchButton = editor_.findChild<QPushButton*>("matchRulesButton");
  EXPECT_EQ(3, tree()->model()->rowCount());

  // The match ignores case and looks at comment text too: "TANKER" finds the Tanker rule and "#
  // about tankers", and hides the Patrol rule.
  editor_.setPrefRuleFilter("TANKER");
  EXPECT_EQ(2, tree()->model()->rowCount()) << "the rule and the comment";
  editor_.setPrefRuleFilter("");

  // The ids are those of entities, and the list keeps the rules that apply to them. The comment
  // drops out here, although its text mentions tankers.
  editor_.setMatchingRuleIds({ids_[2]});
  // isHidden is checked because the editor is never shown in this test, and isVisible would be
  // false for any child of a window that is not on screen.
  EXPECT_FALSE(matchButton->isHidden());
  EXPECT_EQ(1, tree()->model()->rowCount()) << "the tanker's rule only";
  // The button clears the entity filter and hides itself, which brings all three rows back.
  matchButton->click();
  EXPECT_TRUE(matchButton->isHidden());
  EXPECT_EQ(3, tree()->model()->rowCount());
}

TEST_F(RulesEditorTest, TheMatchingEntitiesDialogListsEachEntityPerRule)
{
  addRules({{"Patrol", "3"}, {"Patrol 1", "4"}});
  select({0, 1});
  action("Matching Entities...")->trigger();
  auto* dialog = editor_.findChild<Orvane::PrefsTool::MatchingEntitiesDialog*>();
  ASSERT_NE(nullptr, dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  auto* list = dialog->findChild<QTreeWidget*>("treeWidget");
  QStringList rowsShown;
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    rowsShown << list->topLevelItem(row)->text(0) + "|" + list->topLevelItem(row)->text(1);
  // There is a row per rule and entity, without merging: "Patrol" matches two platforms and
  // "Patrol 1" one of them again, so "Patrol 1" appears twice.
  EXPECT_EQ((QStringList{"Patrol 1|P", "Patrol 2|P", "Patrol 1|P"}), rowsShown);
  list->selectAll();
  // The list's first action copies the names of the selected rows, one to a line, without the type
  // column.
  list->actions().front()->trigger();
  EXPECT_EQ("Patrol 1\nPatrol 2\nPatrol 1", QApplication::clipboard()->text());

  // A closed dialog goes away.
  dialog->reject();
  // The dialog is deleted through a deferred delete event. No event loop runs here to deliver it,
  // so the test sends it by hand before looking for the dialog again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(nullptr, editor_.findChild<Orvane::PrefsTool::MatchingEntitiesDialog*>());
}

TEST_F(RulesEditorTest, ADoubleClickOutsideAnEditableCellHandsTheRuleOn)
{
  addRules({{"Patrol", "3"}});
  QSignalSpy doubleClicked(&editor_, &RulesEditor::ruleDoubleClicked);
  QSignalSpy closing(&editor_, &RulesEditor::closeRequested);
  const QModelIndex rule = tree()->model()->index(0, 0);
  const QModelIndex value = tree()->model()->index(0, 1);
  // The view's signal is emitted directly, with no mouse event. Column 1 holds the value, which is
  // edited in place, so the editor must not pass the rule on; column 0 is not editable and does
  // so.
  emit tree()->doubleClicked(value);
  EXPECT_EQ(0, doubleClicked.count()) << "the value's editor opens instead";
  emit tree()->doubleClicked(rule);
  EXPECT_EQ(1, doubleClicked.count());
  editor_.findChild<QToolButton*>("closeButton")->click();
  EXPECT_EQ(1, closing.count());
}
