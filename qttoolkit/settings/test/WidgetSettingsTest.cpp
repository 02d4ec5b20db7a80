#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QColumnView>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/WidgetSettings.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"

using kelQt::Settings;
using kelQt::SettingsModel;
using kelQt::WidgetSettings;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
typedef Settings::MetaData MetaData;

namespace {

/// A splitter with two panes under the parent.
QSplitter* makeSplitter(QWidget* parent, const QString& name)
{
  QSplitter* splitter = new QSplitter(parent);
  splitter->setObjectName(name);
  splitter->addWidget(new QFrame);
  splitter->addWidget(new QFrame);
  splitter->resize(300, 100);
  return splitter;
}

/// A model with the given number of columns. Column widths in these tests stay above the header's
/// minimum section size, which clamps smaller widths.
QStandardItemModel* makeModel(QObject* parent, int columns)
{
  return new QStandardItemModel(2, columns, parent);
}

/// A named view under the parent over a model with the given number of columns.
template <class View>
View* makeView(QWidget* parent, const QString& name, int columns)
{
  View* view = new View(parent);
  view->setObjectName(name);
  view->setModel(makeModel(view, columns));
  return view;
}

/// The widths of the view's first columns.
template <class View>
QList<int> widths(const View& view, int columns)
{
  QList<int> result;
  for (int column = 0; column < columns; ++column)
    result.append(view.columnWidth(column));
  return result;
}

class WidgetSettingsTest : public ::testing::Test
{
protected:
  QStringList names() const
  {
    return model.allNames();
  }

  SettingsModel model;
};

}

TEST_F(WidgetSettingsTest, NullWidgetReadsAndWritesNothing)
{
  WidgetSettings::saveWidget(model, nullptr);
  WidgetSettings::loadWidget(model, nullptr);
  EXPECT_THAT(names(), IsEmpty());
}

TEST_F(WidgetSettingsTest, DialogAndSplitterBelowAnUnnamedFrameAreKeptByObjectPath)
{
  QDialog dialog;
  dialog.setObjectName("D");
  dialog.setGeometry(40, 50, 320, 240);
  QFrame* frame = new QFrame(&dialog);
  QSplitter* splitter = makeSplitter(frame, "S");
  splitter->setSizes(QList<int>() << 100 << 200);
  const QList<int> savedSizes = splitter->sizes();
  const QPoint savedPosition = dialog.pos();

  WidgetSettings::saveWidget(model, &dialog);

  EXPECT_THAT(names(), UnorderedElementsAre("WindowsSettings/D/Position", "WindowsSettings/D/Size",
    "WindowsSettings/D/NA/S/Splitter Data"));
  EXPECT_EQ(QVariant(savedPosition), model.value("WindowsSettings/D/Position"));
  EXPECT_EQ(QVariant(QSize(320, 240)), model.value("WindowsSettings/D/Size"));
  MetaData metaData;
  ASSERT_EQ(0, model.metaData("WindowsSettings/D/Position", metaData));
  EXPECT_EQ(MetaData::makePoint(savedPosition, QString(), Settings::PRIVATE), metaData);
  ASSERT_EQ(0, model.metaData("WindowsSettings/D/Size", metaData));
  EXPECT_EQ(MetaData::makeSize(QSize(320, 240), QString(), Settings::PRIVATE), metaData);
  ASSERT_EQ(0, model.metaData("WindowsSettings/D/NA/S/Splitter Data", metaData));
  EXPECT_EQ(MetaData::makeInteger(QVariant(), QString(), Settings::PRIVATE, 1, QVariant()), metaData);

  dialog.setGeometry(0, 0, 100, 100);
  splitter->setSizes(QList<int>() << 250 << 50);
  WidgetSettings::loadWidget(model, &dialog);

  EXPECT_EQ(savedPosition, dialog.pos());
  EXPECT_EQ(QSize(320, 240), dialog.size());
  EXPECT_EQ(savedSizes, splitter->sizes());
}

TEST_F(WidgetSettingsTest, UnnamedWidgetsKeepNothingButTheirNamedDescendantsDo)
{
  QWidget root;
  root.setObjectName("Root");
  QSplitter* unnamed = makeSplitter(&root, QString());
  QDialog* dialog = new QDialog(unnamed);
  makeSplitter(dialog, "Inner");
  QTreeView* view = new QTreeView(&root);
  view->setModel(makeModel(view, 3));

  WidgetSettings::saveWidget(model, &root);

  EXPECT_THAT(names(), UnorderedElementsAre("WindowsSettings/Root/NA/NA/Inner/Splitter Data"));
}

TEST_F(WidgetSettingsTest, ViewsKeepColumnWidthsExceptAStretchedLastColumn)
{
  QWidget root;
  root.setObjectName("Root");
  QTreeView* tree = makeView<QTreeView>(&root, "Tree", 3);
  ASSERT_TRUE(tree->header()->stretchLastSection());
  tree->setColumnWidth(0, 110);
  tree->setColumnWidth(1, 120);
  QTableView* table = makeView<QTableView>(&root, "Table", 3);
  table->setColumnWidth(0, 61);
  table->setColumnWidth(1, 62);
  table->setColumnWidth(2, 63);
  makeView<QTreeView>(&root, "Single", 1);
  QTableView* noModel = new QTableView(&root);
  noModel->setObjectName("NoModel");

  WidgetSettings::saveWidget(model, &root);

  EXPECT_THAT(names(), UnorderedElementsAre("WindowsSettings/Root/Tree/Column Widths",
    "WindowsSettings/Root/Table/Column Widths"));
  EXPECT_EQ(QVariant(QList<QVariant>() << 110 << 120), model.value("WindowsSettings/Root/Tree/Column Widths"));
  EXPECT_EQ(QVariant(QList<QVariant>() << 61 << 62 << 63), model.value("WindowsSettings/Root/Table/Column Widths"));
  MetaData metaData;
  ASSERT_EQ(0, model.metaData("WindowsSettings/Root/Table/Column Widths", metaData));
  EXPECT_EQ(MetaData::makeInteger(QVariant(), QString(), Settings::PRIVATE, 0, QVariant()), metaData);
}

TEST_F(WidgetSettingsTest, LoadingColumnWidthsUsesTheEntriesThatFitAndAreNumbers)
{
  QWidget root;
  root.setObjectName("Root");
  QTableView* longer = makeView<QTableView>(&root, "Longer", 2);
  QTableView* shorter = makeView<QTableView>(&root, "Shorter", 3);
  shorter->setColumnWidth(1, 77);
  shorter->setColumnWidth(2, 78);
  model.setValue("WindowsSettings/Root/Longer/Column Widths", QList<QVariant>() << 41 << "wide" << 43);
  model.setValue("WindowsSettings/Root/Shorter/Column Widths", QList<QVariant>() << 51);
  longer->setColumnWidth(1, 66);

  WidgetSettings::loadWidget(model, &root);

  EXPECT_EQ((QList<int>() << 41 << 66), widths(*longer, 2));
  EXPECT_EQ((QList<int>() << 51 << 77 << 78), widths(*shorter, 3));
}

TEST_F(WidgetSettingsTest, SiblingsOfOneKindAndNameShareTheirKey)
{
  QWidget root;
  root.setObjectName("Root");
  QTableView* first = makeView<QTableView>(&root, "Twin", 1);
  QTableView* second = makeView<QTableView>(&root, "Twin", 1);
  first->setColumnWidth(0, 50);
  second->setColumnWidth(0, 70);

  WidgetSettings::saveWidget(model, &root);
  EXPECT_EQ(QVariant(QList<QVariant>() << 70), model.value("WindowsSettings/Root/Twin/Column Widths"));

  WidgetSettings::loadWidget(model, &root);
  EXPECT_EQ(70, first->columnWidth(0));
}

TEST_F(WidgetSettingsTest, ColumnViewKeepsNothingButItsChildrenAreWalked)
{
  QWidget root;
  root.setObjectName("Root");
  QColumnView* columns = makeView<QColumnView>(&root, "Columns", 2);
  makeSplitter(columns, "Inside");

  WidgetSettings::saveWidget(model, &root);

  EXPECT_THAT(names(), UnorderedElementsAre("WindowsSettings/Root/Columns/Inside/Splitter Data"));
}

TEST_F(WidgetSettingsTest, WidgetsInTabPagesAreKeptUnderTwoPaths)
{
  QWidget root;
  root.setObjectName("Root");
  QTabWidget* tabs = new QTabWidget(&root);
  tabs->setObjectName("Tabs");
  QWidget* page = new QWidget;
  page->setObjectName("Page");
  tabs->addTab(page, "Page");
  QSplitter* splitter = makeSplitter(page, "S");
  splitter->setSizes(QList<int>() << 120 << 180);
  const QList<int> savedSizes = splitter->sizes();

  WidgetSettings::saveWidget(model, &root);

  EXPECT_THAT(names(), UnorderedElementsAre("WindowsSettings/Root/Tabs/Page/S/Splitter Data",
    "WindowsSettings/Root/Tabs/qt_tabwidget_stackedwidget/Page/S/Splitter Data"));

  // On loading the state reached through the page stack comes last and wins.
  splitter->setSizes(QList<int>() << 10 << 290);
  const QByteArray other = splitter->saveState();
  model.setValue("WindowsSettings/Root/Tabs/Page/S/Splitter Data", other);
  splitter->setSizes(QList<int>() << 200 << 100);
  WidgetSettings::loadWidget(model, &root);
  EXPECT_EQ(savedSizes, splitter->sizes());
}

TEST_F(WidgetSettingsTest, StoredDialogGeometryThatDoesNotConvertIsSkipped)
{
  const struct
  {
    QVariant position;
    QVariant size;
    QPoint expectedPosition;
    QSize expectedSize;
  } cases[] = {
    {QVariant("left"), QVariant("big"), QPoint(40, 50), QSize(320, 240)},
    {QVariant(QPoint(7, 8)), QVariant(QSize(-1, -1)), QPoint(7, 8), QSize(320, 240)},
    {QVariant(17), QVariant(QSize(200, 100)), QPoint(40, 50), QSize(200, 100)},
    {QVariant(QPointF(9.4, 10.6)), QVariant(QSizeF(150.2, 90.7)), QPoint(9, 11), QSize(150, 91)},
  };
  for (const auto& testCase : cases)
  {
    SettingsModel local;
    QDialog dialog;
    dialog.setObjectName("D");
    dialog.setGeometry(40, 50, 320, 240);
    const QPoint start = dialog.pos();
    local.setValue("WindowsSettings/D/Position", testCase.position);
    local.setValue("WindowsSettings/D/Size", testCase.size);

    WidgetSettings::loadWidget(local, &dialog);

    const QPoint expected = testCase.expectedPosition == QPoint(40, 50) ? start : testCase.expectedPosition;
    EXPECT_EQ(expected, dialog.pos()) << testCase.position.typeName();
    EXPECT_EQ(testCase.expectedSize, dialog.size()) << testCase.size.typeName();
  }
}

TEST_F(WidgetSettingsTest, RenamingAnAncestorLosesTheSavedState)
{
  QWidget root;
  root.setObjectName("Root");
  QTableView* table = makeView<QTableView>(&root, "Table", 2);
  table->setColumnWidth(0, 44);
  WidgetSettings::saveWidget(model, &root);

  root.setObjectName("Renamed");
  table->setColumnWidth(0, 55);
  WidgetSettings::loadWidget(model, &root);

  EXPECT_EQ(55, table->columnWidth(0));
}

TEST_F(WidgetSettingsTest, SettingsModelSavesAndLoadsWidgetsThroughWidgetSettings)
{
  QDialog dialog;
  dialog.setObjectName("D");
  dialog.setGeometry(40, 50, 320, 240);

  model.saveWidget(&dialog);
  EXPECT_EQ(QVariant(QSize(320, 240)), model.value("WindowsSettings/D/Size"));

  dialog.resize(100, 100);
  model.loadWidget(&dialog);
  EXPECT_EQ(QSize(320, 240), dialog.size());
}
