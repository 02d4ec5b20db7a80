// The Point Editor tab with a platform loaded, one edited cell and one added row, drawn as the user sees
// it. The picture is kept as <build>/test-artifacts/point-editor.png; the edit colour must show in the
// edited cell alone and the added colour across the added row alone.

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"
#include "plugins/scenarioeditor/pointeditor/PointEditorWidget.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace
{

/// How many pixels of the image are within a small distance of the colour.
int pixelsNear(const QImage& image, const QColor& colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
    {
      const QColor pixel = image.pixelColor(x, y);
      // A pixel counts when each of the three channels is off by less than 8: against a red of
      // 200, 193 to 207 pass and 192 does not. Alpha plays no part.
      count += std::abs(pixel.red() - colour.red()) < 8 && std::abs(pixel.green() - colour.green()) < 8 &&
                   std::abs(pixel.blue() - colour.blue()) < 8
                 ? 1
                 : 0;
    }
  return count;
}

TEST(PointEditorPictureTest, ShowsTheEditedCellAndTheAddedRowInTheirColours)
{
  ShellTest::EditorHost editor;
  const uint64_t plane = ShellTest::platform("plane", 10.0);
  for (double time : {20.0, 30.0, 40.0})
    ShellTest::addPlatformPoint(plane, time);
  QtSep::ActionManager manager{nullptr, nullptr};
  QtSep::MainDialog dialog(manager, nullptr);
  dialog.entityModel()->forceRefresh();
  QtSep::PointEditorWidget tab(*dialog.entityList(), nullptr, [](const QString&, const QString&) { return false; });
  dialog.entityList()->setSelected(plane);
  tab.setTabActive(true);

  auto* view = tab.findChild<QTreeView*>("treeView");
  QAbstractItemModel& table = *view->model();
  ASSERT_EQ(4, table.rowCount());
  ASSERT_TRUE(table.setData(table.index(1, 3), QString("2500")));
  // Add copies the selected row, so a row without edits is chosen here. The copy is then expected
  // as row 4, below the four loaded rows.
  view->selectionModel()->select(table.index(3, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  tab.findChild<QPushButton*>("addPushButton")->click();
  ASSERT_EQ(5, table.rowCount());
  // Add leaves its new row selected, and a selection highlight would be drawn over the background
  // colours that are counted below.
  view->clearSelection();

  tab.resize(1800, 420);
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  // Widths are settled and pending events handled before the grab, because the picture and the
  // later visualRect calls must agree on where each cell lies.
  view->header()->resizeSections(QHeaderView::ResizeToContents);
  QApplication::processEvents();
  const QImage picture = tab.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts"));
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/point-editor.png"));

  const auto cellImage = [&](int row, int column) {
    // visualRect answers in the viewport's coordinates while the picture covers the whole tab, so
    // the corner is mapped before the cell is cut out.
    const QRect cell = view->visualRect(table.index(row, column));
    return picture.copy(QRect(view->viewport()->mapTo(&tab, cell.topLeft()), cell.size()));
  };
  int shownColumns = 0;
  // Counting stops at the first column that is not wholly inside the viewport, since the picture
  // does not hold the whole of such a cell.
  while (shownColumns < table.columnCount() &&
         view->viewport()->rect().contains(view->visualRect(table.index(0, shownColumns))))
    ++shownColumns;
  // Without this floor a narrow view could leave the edited column 3 out, and the loops below
  // would pass without having looked at it.
  ASSERT_GE(shownColumns, 8);
  for (int row = 0; row < table.rowCount(); ++row)
  {
    const bool added = row == 4;
    for (int column = 0; column < shownColumns; ++column)
    {
      const QImage cell = cellImage(row, column);
      const bool edited = row == 1 && column == 3;
      // Text takes some of a cell's pixels, so more than a third must match: a cell of 90 by 20
      // needs over 600 of its 1800. Comparing with the flag also fails a cell that has the colour
      // and should not.
      EXPECT_EQ(edited, pixelsNear(cell, QtSep::EDIT_RED) > cell.width() * cell.height() / 3) << row << "," << column;
      EXPECT_EQ(added, pixelsNear(cell, QtSep::ADDED_ROW_YELLOW) > cell.width() * cell.height() / 3)
        << row << "," << column;
    }
  }
}

}
