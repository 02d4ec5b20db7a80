// The rule list model: its cells and flags, value and comment edits, moves
// and removals with their undo, and the rules applied again after each.

#include <QColor>
#include <QFont>
#include <QUndoStack>
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::PrefRules::RuleItemModel;

// Each test feeds rule text through the fixture's read(), or a file on disk through
// loadRuleFiles(), then drives the manager's model by row and column as a view would. Results are
// checked in the cells or rule objects and, where platforms were added beforehand, in the
// preferences the rules gave them. Tests of undo attach their own QUndoStack after reading, so its
// count covers only what the test itself does.
class RuleItemModelTest : public RulesFixture
{
protected:
  RuleItemModel& model() { return manager->model(); }
  // Data that is missing turns into an empty string here, so a test that must tell the two apart
  // asks the index itself.
  QString cell(int row, int column, int role = Qt::DisplayRole) { return model().index(row, column).data(role).toString(); }
  // True does not mean that the value changed: refused and ignored values return it too, so
  // callers also check the cell, the rule or the stack's count.
  bool edit(int row, int column, const QString& value) { return model().setData(model().index(row, column), value, Qt::EditRole); }
};

TEST_F(RuleItemModelTest, CellsShowTheRuleAndCommentRowsOnlyTheirText)
{
  // The unclosed parenthesis in "(bad" does not fail the read; that rule still gets a row. The
  // version line gets none, so five lines make four rows.
  ASSERT_EQ(0, read("Version 4\n# a note\n" + line("TracksWidth", "3", "boat") + line("LabelCode", "1\\n2\\n3\\n4\\n5\\n6\\n7", "(bad") +
                     line("LabelDraw", "yes", ".*", "PB")));
  EXPECT_EQ(4, model().rowCount());
  EXPECT_EQ(7, model().columnCount());
  EXPECT_EQ("# a note", cell(0, 0));
  for (int column = 1; column < 7; ++column)
    EXPECT_TRUE(model().index(0, column).data().isNull() || column == 5) << column;
  EXPECT_EQ("TracksWidth", cell(1, 0));
  EXPECT_EQ("3", cell(1, 1));
  EXPECT_EQ("boat", cell(1, 2));
  EXPECT_EQ("Platforms", cell(1, 3));
  // Display stops after five lines and adds "....", while the edit role below gives all seven, so
  // an editor never starts from the shortened text.
  EXPECT_EQ("1\n2\n3\n4\n5\n....", cell(2, 1));
  EXPECT_EQ("1\n2\n3\n4\n5\n6\n7", cell(2, 1, Qt::EditRole));
  EXPECT_EQ("PB", cell(3, 3));
  // The invalid expression turns the row pink and its name expression dark red and bold.
  EXPECT_EQ(QColor(255, 192, 192), model().index(2, 0).data(Qt::BackgroundRole).value<QColor>());
  EXPECT_EQ(QColor(192, 0, 0), model().index(2, 2).data(Qt::ForegroundRole).value<QColor>());
  EXPECT_TRUE(model().index(2, 2).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model().index(1, 0).data(Qt::BackgroundRole).isValid());
  // Comment rows are editable everywhere, rules in their value and comment only.
  EXPECT_TRUE(model().flags(model().index(0, 3)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model().flags(model().index(1, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model().flags(model().index(1, 6)) & Qt::ItemIsEditable);
  EXPECT_EQ("Category Data", model().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString());
}

TEST_F(RuleItemModelTest, LineNumbersShowWhileTheRowsAreTheFilesRules)
{
  const kelTest::ScratchDirectory folder;
  const std::string file = folder.write("rules.rul", "Version 4\n" + line("TracksWidth", "3") + line("TracksWidth", "4"));
  ASSERT_EQ(0, manager->loadRuleFiles({file}, true));
  EXPECT_EQ("", cell(0, 5));
  EXPECT_EQ("2", cell(1, 5));
  EXPECT_EQ("3", cell(2, 5));
  // Even a move of a row onto itself succeeds and blanks the line numbers.
  EXPECT_EQ(0, model().moveRule(1, 1));
  EXPECT_EQ("", cell(1, 5));
}

TEST_F(RuleItemModelTest, ValueEditsReachTheEntitiesAndUndoPutsTheOldValueBack)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3")));
  QUndoStack stack;
  model().setUndoStack(&stack);
  EXPECT_TRUE(edit(0, 1, "5"));
  EXPECT_EQ(5.0, trackWidth(boat));
  EXPECT_EQ("5", cell(0, 1));
  // Undo has to apply the rules again as well as restore the cell: the boat's width goes from 5
  // back to 3.
  stack.undo();
  EXPECT_EQ(3.0, trackWidth(boat));
  EXPECT_EQ("3", cell(0, 1));
  stack.redo();
  EXPECT_EQ(5.0, trackWidth(boat));
  // A refused value and an equal value record nothing.
  EXPECT_TRUE(edit(0, 1, "wide"));
  EXPECT_TRUE(edit(0, 1, "5"));
  EXPECT_EQ(1, stack.count());
}

TEST_F(RuleItemModelTest, AValueEditedBackAsItIsShownChangesNothing)
{
  // Rules whose value is held converted: a flag, and an angle that its text shows to six digits.
  ASSERT_EQ(0, read(line("LabelDraw", "yes") + line("LocalGridOffsetYaw", "12.3456789")));
  QUndoStack stack;
  model().setUndoStack(&stack);
  // The cell's text has fewer digits than 12.3456789, so storing the parsed text would round the
  // angle. The held value is compared, since the cell would look the same either way.
  const QVariant angle = manager->rule(1)->value();
  for (int row = 0; row < 2; ++row)
    EXPECT_TRUE(edit(row, 1, cell(row, 1, Qt::EditRole)));
  EXPECT_EQ(0, stack.count());
  EXPECT_EQ(angle, manager->rule(1)->value());
}

TEST_F(RuleItemModelTest, ARefusedValueLeavesARuleOfSeveralFieldsAsItWas)
{
  // The edit names one of the two fields: the rule refuses it after taking that field's value.
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("DataLimitPointsSecondsPref", "dataLimitPoints:100 dataLimitTime:60", ".*", "P")));
  QUndoStack stack;
  model().setUndoStack(&stack);
  const std::string shown = cell(0, 1).toStdString();
  EXPECT_TRUE(edit(0, 1, "dataLimitPoints:5"));
  EXPECT_EQ(shown, cell(0, 1).toStdString());
  EXPECT_EQ(0, stack.count());
  // The cell's text alone could hide a half-taken edit. Applying the rule writes the fields it
  // really holds to the boat, where a leftover 5 would show instead of 100.
  manager->applyRules(false);
  kelData::DataStore::Transaction txn;
  EXPECT_EQ(100u, store.commonPrefs(boat, &txn)->datalimitpoints());
}

TEST_F(RuleItemModelTest, CommentsGetTheirMarkAndUndoRestoresTheOldText)
{
  ASSERT_EQ(0, read(line("TracksWidth", "3") + "# old\n"));
  QUndoStack stack;
  model().setUndoStack(&stack);
  struct Case
  {
    const char* typed;
    const char* stored;
  };
  // Only text that has no mark yet gets "# " in front; leading spaces before a mark are kept, and
  // blank or empty text stays unmarked.
  const Case cases[] = {{"plain words", "# plain words"}, {"  # spaced", "  # spaced"}, {"// slashes", "// slashes"},
    {"   ", "   "}, {"", ""}};
  for (const Case& c : cases)
  {
    EXPECT_TRUE(edit(0, 6, c.typed));
    EXPECT_EQ(c.stored, manager->rule(0)->comments()) << c.typed;
  }
  // Every case edited the same rule, so the steps stack up: the first undo goes from "" to the
  // three spaces, the second to "// slashes".
  stack.undo();
  stack.undo();
  EXPECT_EQ("// slashes", manager->rule(0)->comments());
  EXPECT_TRUE(edit(1, 1, "ignored"));  // the value cell of a comment row changes nothing
  EXPECT_EQ("# old", manager->rule(1)->comments());
  EXPECT_TRUE(edit(1, 3, "new text"));
  EXPECT_EQ("# new text", manager->rule(1)->comments());
  // A rule's name expression cannot be edited here, and unlike a refused value this returns false.
  EXPECT_FALSE(edit(0, 2, "pattern"));
}

TEST_F(RuleItemModelTest, MovesOfRulesOfOneNameApplyThatNameAgain)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3") + line("TracksWidth", "4") + "# end\n"));
  // Both rules set the same preference and the later one wins, so swapping them turns 4 into 3.
  EXPECT_EQ(4.0, trackWidth(boat));
  QUndoStack stack;
  model().setUndoStack(&stack);
  EXPECT_EQ(0, model().moveRule(1, 0));
  EXPECT_EQ(3.0, trackWidth(boat));
  stack.undo();
  EXPECT_EQ(4.0, trackWidth(boat));
  // With three rows the last valid target is 2, so 3 is refused with a nonzero result. Moving row
  // 2 onto itself returns 0.
  EXPECT_EQ(1, model().moveRule(0, 3));
  EXPECT_EQ(0, model().moveRule(2, 2));
  EXPECT_EQ(1, stack.count());
}

TEST_F(RuleItemModelTest, RemovalsApplyTheRemainingRulesAndUndoPutsTheSameRuleBack)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("TracksWidth", "3") + line("TracksWidth", "4") + line("LabelDraw", "yes")));
  QUndoStack stack;
  model().setUndoStack(&stack);
  // The pointer is kept to show that undo brings back this very object and not a copy, so the rule
  // must outlive its removal while the command can still be undone.
  kelData::PrefRule* second = model().getRule(1);
  model().removeRules({second, model().getRule(2)});
  EXPECT_EQ(1u, model().size());
  EXPECT_EQ(3.0, trackWidth(boat));
  // Removing two rules at once makes one command, so a single undo restores both.
  ASSERT_EQ(1, stack.count());
  EXPECT_EQ("Remove Rules", stack.text(0));
  stack.undo();
  EXPECT_EQ(second, model().getRule(1));
  EXPECT_EQ(4.0, trackWidth(boat));
  EXPECT_EQ(0, manager->removeRule(second));  // without undo
  EXPECT_EQ(3.0, trackWidth(boat));
}

}
