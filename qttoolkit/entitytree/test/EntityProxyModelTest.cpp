/*
 * These tests put the proxy over a small entity model and read back which rows it lists, in what
 * order and with what extra data. Filters are added first and then steered through accept, which
 * makes the proxy filter again. An entity can also be listed despite the filters through
 * setAlwaysShow; because a filter change ends that choice, the tests set the filters first and the
 * choice afterwards.
 */
#include <memory>
#include <string>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFont>
#include <QPointer>
#include <QStandardItemModel>
#include "qttoolkit/entitytree/EntityProxyModel.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityProxyModel;
using kelQtTest::IdSetFilter;
using kelQtTest::TestEntityTreeModel;
using ::testing::ElementsAre;

namespace {

// The proxy appends this to the model's own tool tip, so the leading line breaks belong to the
// expected text.
const QString ALWAYS_SHOWN_NOTE = "\n\nThis entity was manually selected but does not pass current filter settings.";

class EntityProxyModelTest : public ::testing::Test
{
protected:
  EntityProxyModelTest()
  {
    model.addEntity(1, "Alpha");
    model.addEntity(2, "Bravo");
    model.addEntity(3, "Charlie");
    proxy.setSourceModel(&model);
  }

  /// Adds a filter, owned by the proxy, that accepts every id until told otherwise.
  IdSetFilter* addFilter(const QString& key = "Ids", bool hasWidget = false)
  {
    IdSetFilter* filter = new IdSetFilter(key, hasWidget);
    proxy.addEntityFilter(filter);
    return filter;
  }

  /// Names of the proxy's rows under the parent, in proxy order.
  std::vector<std::string> names(const QModelIndex& parent = QModelIndex()) const
  {
    std::vector<std::string> result;
    for (int row = 0; row < proxy.rowCount(parent); ++row)
      result.push_back(proxy.index(row, 0, parent).data().toString().toStdString());
    return result;
  }

  // An entity that the proxy does not list gives an invalid index, in whichever column is asked
  // for.
  QModelIndex proxyIndex(uint64_t id, int column = 0)
  {
    return proxy.mapFromSource(model.index(id)).siblingAtColumn(column);
  }

  // The model is declared before the proxy and so outlives it on destruction.
  TestEntityTreeModel model;
  EntityProxyModel proxy;
};

}

TEST_F(EntityProxyModelTest, WithoutFiltersListsEveryRowThatNamesAnEntity)
{
  // The row names no entity, so it stays out although there is no filter to refuse it.
  model.addPlaceholder("No entity");
  EXPECT_THAT(names(), ElementsAre("Alpha", "Bravo", "Charlie"));
}

TEST_F(EntityProxyModelTest, HostStaysListedWhileADescendantPasses)
{
  TestEntityTreeModel tree(true);
  tree.addEntity(1, "Platform");
  tree.addEntity(2, "Beam", 2, 1);
  tree.addEntity(3, "Gate", 3, 2);
  tree.addEntity(4, "Other platform");
  tree.addEntity(5, "Other beam", 2, 4);
  proxy.setSourceModel(&tree);
  IdSetFilter* filter = addFilter();

  // Just the innermost entity passes. Beam and Platform are refused themselves but stay as the
  // path to Gate, while the second platform has no passing descendant and disappears.
  filter->accept({3});
  ASSERT_THAT(names(), ElementsAre("Platform"));
  const QModelIndex platform = proxy.index(0, 0);
  ASSERT_THAT(names(platform), ElementsAre("Beam"));
  EXPECT_THAT(names(proxy.index(0, 0, platform)), ElementsAre("Gate"));

  // The rule works upwards only: a host that passes does not bring its refused beam along.
  filter->accept({1});
  EXPECT_THAT(names(), ElementsAre("Platform"));
  EXPECT_TRUE(names(proxy.index(0, 0)).empty());
}

TEST_F(EntityProxyModelTest, AlwaysShownEntityThatPassesIsNotStored)
{
  addFilter()->accept({1, 3});
  // Entity 1 passes the filter anyway, so nothing is stored and alwaysShow() keeps 0, the value
  // for no choice.
  proxy.setAlwaysShow(1);
  EXPECT_EQ(0u, proxy.alwaysShow());

  // Entity 2 is refused by the filter, so the choice is stored and Bravo appears at its place
  // between the passing rows.
  proxy.setAlwaysShow(2);
  EXPECT_EQ(2u, proxy.alwaysShow());
  EXPECT_THAT(names(), ElementsAre("Alpha", "Bravo", "Charlie"));

  proxy.setAlwaysShow(0);
  EXPECT_EQ(0u, proxy.alwaysShow());
  EXPECT_THAT(names(), ElementsAre("Alpha", "Charlie"));
}

TEST_F(EntityProxyModelTest, AlwaysShownNameCellIsItalicWithExplanatoryToolTip)
{
  addFilter()->accept({1});
  proxy.setAlwaysShow(2);

  const QModelIndex name = proxyIndex(2);
  // The row must be listed first; data read through an invalid index would be empty and hide the
  // real cause.
  ASSERT_TRUE(name.isValid());
  EXPECT_TRUE(name.data(Qt::FontRole).value<QFont>().italic());
  EXPECT_EQ("tip of Bravo" + ALWAYS_SHOWN_NOTE, name.data(Qt::ToolTipRole).toString());
  EXPECT_EQ("Bravo", name.data().toString());

  // Column 2 of the same row keeps the model's tool tip and gets no font: just the name cell is
  // marked.
  const QModelIndex id = proxyIndex(2, 2);
  EXPECT_FALSE(id.data(Qt::FontRole).isValid());
  EXPECT_EQ("tip of Bravo", id.data(Qt::ToolTipRole).toString());
  EXPECT_FALSE(proxyIndex(1).data(Qt::FontRole).isValid());
}

TEST_F(EntityProxyModelTest, FilterChangeEndsTheAlwaysShownChoice)
{
  IdSetFilter* filter = addFilter();
  filter->accept({1});
  proxy.setAlwaysShow(2);
  ASSERT_THAT(names(), ElementsAre("Alpha", "Bravo"));

  // The new set still refuses entity 2, yet the choice is dropped: the change itself ends it, not
  // the result for that entity.
  filter->accept({1, 3});
  EXPECT_EQ(0u, proxy.alwaysShow());
  EXPECT_THAT(names(), ElementsAre("Alpha", "Charlie"));

  proxy.setAlwaysShow(2);
  // Adding a filter counts as a filter change too. This one accepts every id, so the rows that
  // remain are those of the first filter.
  addFilter("Other");
  EXPECT_EQ(0u, proxy.alwaysShow());
  EXPECT_THAT(names(), ElementsAre("Alpha", "Charlie"));
}

TEST_F(EntityProxyModelTest, RemovingTheAlwaysShownRowClearsTheChoice)
{
  // first and last are source rows, both included, while alwaysShown is an entity id.
  struct RemovalCase
  {
    int first;
    int last;
    uint64_t alwaysShown;
  };
  // Source rows: 0 Alpha (1), 1 Bravo (2), 2 Charlie (3), 3 Delta (4).
  const RemovalCase cases[] = {{1, 1, 2}, {0, 3, 4}, {2, 3, 4}, {0, 1, 2}};
  for (const RemovalCase& testCase : cases)
  {
    TestEntityTreeModel source;
    source.addEntity(1, "Alpha");
    source.addEntity(2, "Bravo");
    source.addEntity(3, "Charlie");
    source.addEntity(4, "Delta");
    EntityProxyModel removalProxy;
    removalProxy.setSourceModel(&source);
    IdSetFilter* filter = new IdSetFilter;
    removalProxy.addEntityFilter(filter);
    // With no id accepted, the choice is stored and its row is the proxy's sole row. Proxy row 0
    // then stands for source row 3 in the case of Delta, so source and proxy rows must not be
    // mixed up.
    filter->accept({});
    removalProxy.setAlwaysShow(testCase.alwaysShown);
    ASSERT_EQ(testCase.alwaysShown, removalProxy.alwaysShow());

    source.removeTopLevelRows(testCase.first, testCase.last);
    EXPECT_EQ(0u, removalProxy.alwaysShow()) << testCase.first << "-" << testCase.last;
  }
}

TEST_F(EntityProxyModelTest, RemovingOtherRowsKeepsTheChoice)
{
  addFilter()->accept({});
  proxy.setAlwaysShow(3);
  // Charlie moves from source row 2 to row 0. The choice holds the entity's id, so it survives the
  // move.
  model.removeTopLevelRows(0, 1);
  EXPECT_EQ(3u, proxy.alwaysShow());
}

TEST_F(EntityProxyModelTest, ResetWithoutTheEntityClearsTheChoice)
{
  addFilter()->accept({});
  proxy.setAlwaysShow(3);
  // Entity 3 is still in the model after another entity is renamed, so the choice stays; clearing
  // the model takes the entity away and the choice with it.
  model.setName(1, "Renamed");
  EXPECT_EQ(3u, proxy.alwaysShow());

  model.clearAll();
  EXPECT_EQ(0u, proxy.alwaysShow());
}

TEST_F(EntityProxyModelTest, NewSourceModelClearsTheChoiceAndOtherModelsCannotSetOne)
{
  addFilter()->accept({});
  proxy.setAlwaysShow(3);
  QStandardItemModel plain;
  plain.appendRow(new QStandardItem("Plain"));
  // A plain item model knows no entities. The old choice is dropped, a new one is not stored, and
  // the "Plain" row is not listed.
  proxy.setSourceModel(&plain);
  EXPECT_EQ(0u, proxy.alwaysShow());

  proxy.setAlwaysShow(3);
  EXPECT_EQ(0u, proxy.alwaysShow());
  EXPECT_EQ(0, proxy.rowCount());
}

TEST_F(EntityProxyModelTest, SortsIdsNumericallyAndTypesByTheirOrder)
{
  TestEntityTreeModel source;
  // The numbers tell numeric from textual order. Ids compared as text would give 10, 100, 9
  // instead of 9, 10, 100, and types would give 1, 10, 2 instead of 1, 2, 10.
  source.addEntity(10, "a", 2);
  source.addEntity(9, "b", 10);
  source.addEntity(100, "c", 1);
  proxy.setSourceModel(&source);

  proxy.sort(2, Qt::AscendingOrder);
  EXPECT_THAT(names(), ElementsAre("b", "a", "c"));
  proxy.sort(1, Qt::AscendingOrder);
  EXPECT_THAT(names(), ElementsAre("c", "a", "b"));
  proxy.sort(0, Qt::DescendingOrder);
  EXPECT_THAT(names(), ElementsAre("c", "b", "a"));
}

TEST_F(EntityProxyModelTest, FilterChangeAnnouncesMergedSettingsBeforeTheRelay)
{
  IdSetFilter* first = addFilter("First");
  // This filter is set before the recorders are connected, so its own announcement is not in the
  // list.
  addFilter("Second")->accept({2});
  std::vector<std::string> order;
  QMap<QString, QVariant> announced;
  QObject::connect(&proxy, &EntityProxyModel::filterSettingsChanged, [&](const QMap<QString, QVariant>& settings) {
    order.push_back("settings");
    announced = settings;
  });
  QObject::connect(&proxy, &EntityProxyModel::filterChanged, [&]() { order.push_back("changed"); });

  // Just the first filter changes, but the announced map holds the entries of both filters.
  first->accept({1, 2});
  EXPECT_THAT(order, ElementsAre("settings", "changed"));
  EXPECT_EQ(2, announced.size());
  EXPECT_EQ(QVariant("1 2"), announced.value("First"));
  EXPECT_EQ(QVariant("2"), announced.value("Second"));
}

TEST_F(EntityProxyModelTest, FilterSettingsGoToEveryFilterAndKeepOtherEntries)
{
  IdSetFilter* first = addFilter("First");
  IdSetFilter* second = addFilter("Second");
  QMap<QString, QVariant> settings;
  // The map names just the first filter. The second is called as well, finds no entry of its own
  // and goes on accepting every id, so Charlie alone remains.
  settings.insert("First", "3");
  proxy.setFilterSettings(settings);
  EXPECT_EQ(1, first->setFilterSettingsCalls);
  EXPECT_EQ(1, second->setFilterSettingsCalls);
  EXPECT_THAT(names(), ElementsAre("Charlie"));

  QMap<QString, QVariant> merged;
  // The filters add their entries to the map they are given: one foreign entry and two filters
  // make three.
  merged.insert("Unrelated", 7);
  proxy.getFilterSettings(merged);
  EXPECT_EQ(3, merged.size());
  EXPECT_EQ(QVariant(7), merged.value("Unrelated"));
  EXPECT_EQ(QVariant("3"), merged.value("First"));
}

TEST_F(EntityProxyModelTest, FilterWidgetsComeInFilterOrderWithoutNulls)
{
  addFilter("First", true);
  // This filter has no widget to offer, so three filters give two widgets and the list holds no
  // null.
  addFilter("None", false);
  addFilter("Third", true);
  QWidget parent;
  const QList<QWidget*> widgets = proxy.filterWidgets(&parent);
  ASSERT_EQ(2, widgets.size());
  EXPECT_EQ("First", widgets[0]->windowTitle());
  EXPECT_EQ("Third", widgets[1]->windowTitle());
  EXPECT_EQ(&parent, widgets[0]->parentWidget());
}

TEST(EntityProxyModelLifetimeTest, DeletesItsFilters)
{
  // QPointer turns null when its object is deleted, so it can be checked after the proxy's block
  // has ended.
  QPointer<IdSetFilter> filter = new IdSetFilter;
  {
    EntityProxyModel proxy;
    proxy.addEntityFilter(filter);
  }
  EXPECT_TRUE(filter.isNull());
}
