// The point editor's item model, its source proxy and its edit delegate over a laser and a gate of the
// host's real scenario data: edits as text, edit colours, the time order after an edit, copies, and the
// point source that fits the entity's kind.

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/AvoidNoopEditsDelegate.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataRoles.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace
{

class EntityDataModelTest : public ::testing::Test
{
protected:
  // The laser gets points at 1, 2 and 3, shown as rows 0 to 2. The model has its source before it
  // is given the id, so the points load through the proxy.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 0.5);
    const DOVeri::PILaserHeader header("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    pointer = DOVeri::createLaser(plane, &header);
    for (double time : {1.0, 2.0, 3.0})
    {
      const DOVeri::PILaserPoint point(time, 0.1 * time, 0.0, 0.0);
      // Adding a laser point returns 0 on success.
      ASSERT_EQ(0, DOVeri::addLaserOriDataPoint(pointer, &point));
    }
    DOVeri::setStatus(pointer, DOVeri::PI_STATUS_VISIBLE, 1.0);
    model.setDataSource(&proxy);
    model.setUniqueId(pointer);
  }

  // Reads the times as numbers through TIME_ROLE, so the order can be compared without the
  // rounding of the shown text.
  std::vector<double> times() const
  {
    std::vector<double> shown;
    for (int row = 0; row < model.rowCount(); ++row)
      shown.push_back(model.data(model.index(row, 0), QtSep::TIME_ROLE).toDouble());
    return shown;
  }

  // Uses the formatter that the proxy was given, so the text has the form that a user would see
  // and type over.
  QString timeText(double seconds) const { return QString::fromStdString(formatter.formatTime(seconds)); }

  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  // The proxy is built on the formatter and the units, and the model uses the proxy. This order
  // destroys the model first.
  QtSep::EntityDataSourceProxy proxy{formatter, units};
  QtSep::EntityDataModel model;
  uint64_t plane = 0;
  uint64_t pointer = 0;
};

TEST_F(EntityDataModelTest, AnEditedTimeMovesItsRowBehindTheRowsOfTimesNotAboveIt)
{
  struct Case
  {
    int row;
    double time;
    std::vector<double> order;
    int movedTo;  // the destination of the announced move, -1 for none
  };
  // The destination counts rows as they stood before the move, as Qt does. Row 0 set to 2.5 goes
  // in front of old row 2 and ends up at row 1. Set to 2.0, it goes behind the row with the equal
  // time, again destination 2. Row 1 set to 1.5 keeps its place, so no move is announced.
  const std::vector<Case> cases{
    {0, 2.5, {2.0, 2.5, 3.0}, 2},
    {0, 2.0, {2.0, 2.0, 3.0}, 2},
    {2, 4.0, {1.0, 2.0, 4.0}, -1},
    {2, 0.75, {0.75, 1.0, 2.0}, 0},
    {1, 1.5, {1.0, 1.5, 3.0}, -1},
  };
  for (const Case& c : cases)
  {
    // Loads the points afresh, so an edit from the case before has no effect on this one.
    model.setUniqueId(pointer);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    EXPECT_TRUE(model.setData(model.index(c.row, 0), timeText(c.time))) << c.row << " " << c.time;
    EXPECT_EQ(c.order, times()) << c.row << " " << c.time;
    // An ASSERT, because the check below reads the first recorded signal and needs one to be
    // there.
    ASSERT_EQ(c.movedTo < 0 ? 0 : 1, moves.count()) << c.row << " " << c.time;
    if (c.movedTo >= 0)
    {
      // Argument 4 of rowsMoved is the destination row, after the parent, the first and last row
      // and the new parent.
      EXPECT_EQ(c.movedTo, moves.at(0).at(4).toInt()) << c.row << " " << c.time;
    }
  }
  // A reverted time goes back to its place as well.
  model.setUniqueId(pointer);
  ASSERT_TRUE(model.setData(model.index(0, 0), timeText(2.5)));
  // The edited row now stands at row 1, behind the one at 2.0, so the revert must use that index.
  model.revert(model.index(1, 0));
  EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), times());
  EXPECT_FALSE(model.isDirty());
}

TEST_F(EntityDataModelTest, CellsShowTheEmptyTextTheirColoursAndRoles)
{
  // The laser's points are loaded without a colour edit, so this cell has no value: it shows "--"
  // but gives no raw value and no background.
  const QModelIndex colour = model.index(0, 4);
  EXPECT_EQ(QVariant(QString("--")), model.data(colour, Qt::DisplayRole));
  EXPECT_EQ(QVariant(QString("--")), model.data(colour, Qt::EditRole));
  EXPECT_EQ(QVariant(static_cast<int>(Qt::AlignRight)), model.data(colour, Qt::TextAlignmentRole));
  EXPECT_FALSE(model.data(colour, Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model.data(colour, QtSep::RAW_ROLE).isValid());
  EXPECT_FALSE(model.data(model.index(0, 11), Qt::DisplayRole).isValid());
  EXPECT_EQ(QVariant(QString("Color (RGBA)")), model.headerData(4, Qt::Horizontal, Qt::DisplayRole));
  EXPECT_EQ(QVariant(static_cast<int>(Qt::AlignHCenter)), model.headerData(4, Qt::Horizontal, Qt::TextAlignmentRole));

  // A refused text signals nothing and leaves the cell clean.
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  EXPECT_FALSE(model.setData(model.index(0, 10), QString("wide")));
  EXPECT_EQ(0, changes.count());
  EXPECT_EQ(QVariant(false), model.data(model.index(0, 10), QtSep::CELL_DIRTY_ROLE));

  EXPECT_TRUE(model.setData(colour, QString("0xff0000ff")));
  EXPECT_EQ(1, changes.count());
  EXPECT_EQ(QVariant(QtSep::EDIT_RED), model.data(colour, Qt::BackgroundRole));
  EXPECT_EQ(QVariant(true), model.data(colour, QtSep::CELL_DIRTY_ROLE));
  EXPECT_TRUE(model.flags(colour).testFlag(Qt::ItemIsEditable));

  // A copy of the last row goes to the end, added, and shows the added colour over the dirty one.
  EXPECT_TRUE(model.setData(model.index(2, 4), QString("0xff0000ff")));
  // A row of -1 means the last row. The result is the index of the copy, 3 in a table that had
  // rows 0 to 2.
  EXPECT_EQ(3, model.copyRow(-1));
  ASSERT_EQ(4, model.rowCount());
  EXPECT_EQ(QVariant(QtSep::ADDED_ROW_YELLOW), model.data(model.index(3, 4), Qt::BackgroundRole));
  // Column 1 was not edited, yet it is yellow as well: the added colour belongs to the row, not to
  // a changed cell.
  EXPECT_EQ(QVariant(QtSep::ADDED_ROW_YELLOW), model.data(model.index(3, 1), Qt::BackgroundRole));
  EXPECT_EQ(QVariant(3.0), model.data(model.index(3, 0), QtSep::TIME_ROLE));

  // Both indices refer to the rows before the call: 0 is the point at 1.0 and 3 is the copy.
  // Removing 0 first and then counting again would miss the copy.
  model.deleteRows({0, 3});
  EXPECT_EQ((std::vector<double>{2.0, 3.0}), times());
  model.commitChanges();
  EXPECT_FALSE(model.isDirty());
  std::vector<DOVeri::PILaserPoint> held;
  // The range from -1 to 10 takes in the points at 1, 2 and 3, so a point that the commit failed
  // to delete would be counted.
  DOVeri::getDataPoints(pointer, -1.0, 10.0, &held);
  EXPECT_EQ(2u, held.size());
}

TEST_F(EntityDataModelTest, TheProxyHoldsThePointSourceOfTheEntitysKind)
{
  // Column 3 tells the sources apart: it is the roll for a laser and the minimum range for a gate.
  // The unit in the header comes from the adapter, so the test holds for whatever units that has.
  EXPECT_EQ(QVariant(QString("Roll (") + QString::fromStdString(units.angleUnits().abbreviation()) + ")"),
    model.headerData(3, Qt::Horizontal, Qt::DisplayRole));
  const uint64_t radar = ShellTest::beam(plane, "radar");
  const uint64_t window = ShellTest::gate(radar, "window");
  // The same model and proxy go on with another kind of entity. The column count and headers must
  // follow, not just the rows.
  model.setUniqueId(window);
  EXPECT_EQ(window, model.uniqueId());
  EXPECT_EQ(11, model.columnCount());
  EXPECT_EQ(QVariant(QString("Min Range (") + QString::fromStdString(units.distanceUnits().abbreviation()) + ")"),
    model.headerData(3, Qt::Horizontal, Qt::DisplayRole));
  EXPECT_EQ(1, model.rowCount());

  model.setUniqueId(plane);
  EXPECT_EQ(13, model.columnCount());
  EXPECT_EQ(1, model.rowCount());

  // No entity empties the table, and a copy then adds no row.
  model.setUniqueId(0);
  EXPECT_EQ(0, model.rowCount());
  EXPECT_EQ(0, model.columnCount());
  EXPECT_EQ(0u, model.uniqueId());
  QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
  // Without an entity the copy returns -1 and announces no insertion. A signal for a row that
  // doesn't exist would put attached views out of step with the model.
  EXPECT_EQ(-1, model.copyRow(0));
  EXPECT_EQ(0, inserts.count());
  EXPECT_EQ(0, model.rowCount());
  EXPECT_NE(nullptr, proxy.widget());
}

TEST_F(EntityDataModelTest, TheDelegateWritesOnlyAChangedText)
{
  QWidget parent;
  QtSep::AvoidNoopEditsDelegate delegate;
  const QModelIndex azimuth = model.index(1, 1);
  const QString shown = model.data(azimuth, Qt::DisplayRole).toString();
  // The editor is a child of the parent widget, which deletes it at the end of the test.
  QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), azimuth);
  ASSERT_NE(nullptr, editor);
  delegate.setEditorData(editor, azimuth);
  // The editor still holds the text it was filled with, so nothing may be written. Parsing a
  // shown, rounded text back could alter the stored value and mark an untouched cell as edited.
  delegate.setModelData(editor, &model, azimuth);
  EXPECT_FALSE(model.isDirty());
  EXPECT_EQ(shown, model.data(azimuth, Qt::DisplayRole).toString());

  auto* line = qobject_cast<QLineEdit*>(editor);
  ASSERT_NE(nullptr, line);
  // Set after setEditorData, which would otherwise put the model's text back over it.
  line->setText("45");
  delegate.setModelData(editor, &model, azimuth);
  EXPECT_TRUE(model.isDirty());
  EXPECT_EQ(QVariant(true), model.data(azimuth, QtSep::CELL_DIRTY_ROLE));
}

}
