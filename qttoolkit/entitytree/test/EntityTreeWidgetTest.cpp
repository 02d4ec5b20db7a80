/*
 * Checks an EntityTreeWidget against a real QTreeView and a small entity model. The fixture fills
 * the model with five entities, creates the widget on the view and keeps the ids of its selection
 * signals in `reports`. Tests then act through the widget, the shared settings, the filters or the
 * view's own selection model, and compare what the view shows, what was reported and which calls
 * reached the model. The model is bound only where a test asks for it, because the order in which
 * model and settings are bound decides which calls the model receives.
 */
#include <memory>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include "qttoolkit/entitytree/EntityTreeWidget.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityTreeWidget;
using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::IdSetFilter;
using kelQtTest::TestEntityTreeModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Holds true for tree and false for list presentation.
const QString VIEW_KEY = "Private/Entity Tree/Show Tree View";

/// A tree view that records every scroll request.
class RecordingTreeView : public QTreeView
{
public:
  // Keeps the text of the index instead of the index itself, so a record can still be compared
  // after filtering or a reset has moved the row. An invalid index is recorded as an empty string.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override
  {
    scrolls.emplace_back(index.data().toString(), hint);
    QTreeView::scrollTo(index, hint);
  }

  std::vector<std::pair<QString, ScrollHint>> scrolls;
};

// The model is declared before the view and so outlives it. Nothing here deletes the widget, since
// the view is its parent and destroys it.
class EntityTreeWidgetTest : public ::testing::Test
{
protected:
  EntityTreeWidgetTest()
  {
    // Names sort in id order, so the row of entity n is n - 1 in list presentation.
    model.addEntity(1, "A platform");
    // The hosts have no effect while the model is a list. Once it is regrouped as a tree, 2 moves
    // under 1 and 4 under 3, which leaves 1, 3 and 5 at the top level.
    model.addEntity(2, "B beam", 2, 1);
    model.addEntity(3, "C platform");
    model.addEntity(4, "D gate", 3, 3);
    model.addEntity(5, "E platform");
    widget = new EntityTreeWidget(&view);
    QObject::connect(widget, &EntityTreeWidget::itemsSelected, [this](QList<uint64_t> ids) { reports.push_back(ids); });
  }

  // Kept out of the constructor so that tests can bind settings first or examine a widget without
  // a model.
  void bindModel()
  {
    widget->setModel(&model);
  }

  /// The names of the view's selected rows, in row order.
  std::vector<QString> selectedNames() const
  {
    // selectedRows follows the order of the selection ranges, hence the sort. Indexes compare by
    // row number before parent, so the result is in visual order only in list presentation.
    QModelIndexList rows = view.selectionModel()->selectedRows(0);
    std::sort(rows.begin(), rows.end());
    std::vector<QString> names;
    for (const QModelIndex& row : rows)
      names.push_back(row.data().toString());
    return names;
  }

  // Finds the entity in the view's model by its name, since indexes of the test model do not
  // belong to the model the view shows. It searches top-level rows only and relies on unique
  // names; an entity that is filtered out or sits below a host gives an invalid index.
  QModelIndex viewIndex(uint64_t id) const
  {
    for (int row = 0; row < view.model()->rowCount(); ++row)
    {
      const QModelIndex index = view.model()->index(row, 0);
      if (index.data().toString() == model.data(model.index(id)).toString())
        return index;
    }
    return QModelIndex();
  }

  TestEntityTreeModel model;
  RecordingTreeView view;
  // Owned by the view. A test may delete it earlier, because a QObject then takes itself off its
  // parent's list.
  EntityTreeWidget* widget;
  // One entry for each itemsSelected signal, in the order of emission, including the empty
  // selections reported by resets.
  std::vector<QList<uint64_t>> reports;
};

}

TEST_F(EntityTreeWidgetTest, AttachesToTheViewInListPresentation)
{
  EXPECT_EQ(&view, widget->parent());
  EXPECT_FALSE(widget->isTreeView());
  EXPECT_EQ(4, view.indentation());
  EXPECT_TRUE(view.isSortingEnabled());
  // setSelected answers 0 when it changed the selection and 1 when there was nothing to do, which
  // is the case for any request without a model.
  EXPECT_EQ(1, widget->setSelected(1));
  EXPECT_EQ(1, widget->setSelected(QList<uint64_t>{1, 2}));
  widget->forceRefresh();
  EXPECT_EQ(0, model.forceRefreshCalls);

  bindModel();
  widget->forceRefresh();
  EXPECT_EQ(1, model.forceRefreshCalls);
  // Widths can be checked only once a model is bound, because a header without columns has no
  // sections to measure.
  EXPECT_EQ(140, view.columnWidth(0));
  // The header may not let a section be narrower than its minimum.
  EXPECT_EQ(std::max(35, view.header()->minimumSectionSize()), view.columnWidth(1));
  EXPECT_EQ(45, view.columnWidth(2));
}

TEST_F(EntityTreeWidgetTest, SelectingOneEntitySelectsItsRowOrClearsWhenItIsNotListed)
{
  bindModel();
  IdSetFilter* filter = new IdSetFilter;
  widget->addEntityFilter(filter);
  // Entities 4 and 5 stay in the model but lose their rows, so the request for 5 below names a
  // known entity that is not listed.
  filter->accept({1, 2, 3});

  EXPECT_EQ(0, widget->setSelected(2));
  EXPECT_THAT(selectedNames(), ElementsAre("B beam"));
  EXPECT_EQ("B beam", view.currentIndex().data().toString());
  EXPECT_EQ(1, widget->setSelected(2));

  // Answers 0 although nothing gets selected: dropping the row of entity 2 is a change. The three
  // requests give two reports, as the repeated one in between is silent.
  EXPECT_EQ(0, widget->setSelected(5));
  EXPECT_THAT(selectedNames(), IsEmpty());
  EXPECT_THAT(widget->selectedItems(), IsEmpty());
  EXPECT_THAT(reports, ElementsAre(QList<uint64_t>{2}, QList<uint64_t>{}));
}

TEST_F(EntityTreeWidgetTest, SelectingTheSameSetAgainDoesNothing)
{
  bindModel();
  ASSERT_EQ(0, widget->setSelected(QList<uint64_t>{3, 1}));
  EXPECT_EQ(1, widget->setSelected(QList<uint64_t>{1, 3}));
  // Repeats and unknown ids drop out before the comparison: {3, 1, 3, 77} comes down to {1, 3},
  // which is already selected.
  EXPECT_EQ(1, widget->setSelected(QList<uint64_t>{3, 1, 3, 77}));
  // Neither id is known, so the request amounts to an empty set. That differs from {1, 3} and
  // clears the selection; the next request is empty as well and changes nothing.
  EXPECT_EQ(0, widget->setSelected(QList<uint64_t>{77, 78}));
  EXPECT_EQ(1, widget->setSelected(QList<uint64_t>{79}));
  EXPECT_THAT(selectedNames(), IsEmpty());
  EXPECT_THAT(reports, ElementsAre(QList<uint64_t>{1, 3}, QList<uint64_t>{}));
}

TEST_F(EntityTreeWidgetTest, ReportsTheSelectionInIdOrderAndMergesAdjacentRows)
{
  bindModel();
  ASSERT_EQ(0, widget->setSelected(QList<uint64_t>{5, 3, 1, 2}));
  EXPECT_THAT(reports.back(), ElementsAre(1, 2, 3, 5));
  EXPECT_THAT(widget->selectedItems(), ElementsAre(1, 2, 3, 5));
  EXPECT_THAT(selectedNames(), ElementsAre("A platform", "B beam", "C platform", "E platform"));
  // Rows 0, 1 and 2 merge into one range and row 4 forms the second. The current index goes to
  // entity 5, the last one in id order.
  EXPECT_EQ(2, view.selectionModel()->selection().size());
  EXPECT_EQ("E platform", view.currentIndex().data().toString());
}

TEST_F(EntityTreeWidgetTest, SelectingEveryEntityInListViewUsesOneRangeWithoutCurrentIndex)
{
  bindModel();
  IdSetFilter* filter = new IdSetFilter;
  widget->addEntityFilter(filter);
  filter->accept({1, 3, 5});

  // Names all five entities while the filter lists three, so the report holds only 1, 3 and 5.
  ASSERT_EQ(0, widget->setSelected(QList<uint64_t>{5, 4, 3, 2, 1}));
  EXPECT_THAT(reports.back(), ElementsAre(1, 3, 5));
  EXPECT_THAT(selectedNames(), ElementsAre("A platform", "C platform", "E platform"));
  // The listed rows are adjacent, so merging alone would also give one range. The missing current
  // index is what sets this case apart from an ordinary selection.
  EXPECT_EQ(1, view.selectionModel()->selection().size());
  EXPECT_FALSE(view.currentIndex().isValid());
}

// The model holds five entities and each request has five entries, so comparing the counts alone
// would take each for a request to select everything.
TEST_F(EntityTreeWidgetTest, RequestsThatOnlyLookLikeEverythingSelectOnlyTheirRows)
{
  // As many ids as the model has entities, but with repeats or unknown ids.
  const QList<uint64_t> requests[] = {{1, 1, 2, 2, 3}, {1, 2, 3, 98, 99}, {4, 4, 4, 4, 4}};
  const std::vector<QString> expected[] = {
    {"A platform", "B beam", "C platform"}, {"A platform", "B beam", "C platform"}, {"D gate"}};
  bindModel();
  for (size_t i = 0; i < std::size(requests); ++i)
  {
    // The first two requests both come down to {1, 2, 3}. Without clearing in between, the second
    // would find its rows selected already and answer 1.
    widget->clearSelection();
    ASSERT_EQ(0, widget->setSelected(requests[i])) << i;
    EXPECT_EQ(expected[i], selectedNames()) << i;
    EXPECT_EQ(static_cast<int>(expected[i].size()), widget->selectedItems().size()) << i;
  }
}

TEST_F(EntityTreeWidgetTest, ReadsTheViewsSelectionBackAsIds)
{
  bindModel();
  // The Rows flag extends the selection over all columns; selectedRows leaves out rows that are
  // only partly selected.
  view.selectionModel()->select(viewIndex(4), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  view.selectionModel()->select(viewIndex(2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // A selection made in the view is reported in the order it was made, 4 before 2, unlike one made
  // through setSelected, which comes back in id order.
  EXPECT_THAT(reports, ElementsAre(QList<uint64_t>{4}, QList<uint64_t>{4, 2}));
  EXPECT_THAT(widget->selectedItems(), ElementsAre(4, 2));

  widget->clearSelection();
  EXPECT_THAT(reports.back(), IsEmpty());
  EXPECT_THAT(selectedNames(), IsEmpty());
  // Clearing an empty selection must not emit another report.
  const size_t count = reports.size();
  widget->clearSelection();
  EXPECT_EQ(count, reports.size());
}

TEST_F(EntityTreeWidgetTest, SwitchingPresentationKeepsTheSelectionAndWritesTheSetting)
{
  auto settings = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(settings);
  widget->setSettings(settings);
  bindModel();
  widget->setSelected(QList<uint64_t>{2, 3});
  // Drops the report of the initial selection, so that only those caused by the switch are
  // compared.
  reports.clear();

  widget->toggleTreeView(true);
  EXPECT_TRUE(widget->isTreeView());
  EXPECT_TRUE(model.isTree());
  EXPECT_EQ(20, view.indentation());
  EXPECT_EQ(QVariant(true), settings->value(VIEW_KEY));
  // The regrouping reset reports an empty selection, the reselection the entities still listed.
  EXPECT_THAT(reports, ElementsAre(QList<uint64_t>{}, QList<uint64_t>{2, 3}));
  EXPECT_THAT(widget->selectedItems(), ElementsAre(2, 3));
  // Entity 2 is now a child of entity 1, yet its row still counts as selected.
  EXPECT_EQ(2, view.selectionModel()->selectedRows().size());

  widget->setToListView();
  EXPECT_FALSE(model.isTree());
  EXPECT_EQ(1, model.setToListViewCalls);
  // setToListView changes the model and the setting but leaves the indentation at 20;
  // toggleTreeView(false) further down brings it back to 4.
  EXPECT_EQ(20, view.indentation());
  EXPECT_EQ(QVariant(false), settings->value(VIEW_KEY));
  widget->setToTreeView();
  EXPECT_EQ(1, model.setToTreeViewCalls);
  EXPECT_EQ(20, view.indentation());
  // setToListView and setToTreeView have counters of their own in the model, so toggleCalls holds
  // just the binding and the two toggles.
  widget->toggleTreeView(false);
  EXPECT_EQ(4, view.indentation());
  // The first call brought the model in line with the stored choice when it was bound.
  EXPECT_THAT(model.toggleCalls, ElementsAre(false, true, false));
  EXPECT_THAT(widget->selectedItems(), ElementsAre(2, 3));
}

TEST_F(EntityTreeWidgetTest, StoredPresentationIsTakenFromTheSettings)
{
  auto settings = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(settings);
  settings->setValue(VIEW_KEY, true);
  widget->setSettings(settings);
  EXPECT_TRUE(widget->isTreeView());
  EXPECT_EQ(20, view.indentation());
  // The widget already follows the stored choice, but the model is not bound yet and keeps its
  // list until bindModel.
  EXPECT_FALSE(model.isTree());

  bindModel();
  EXPECT_TRUE(model.isTree());
  EXPECT_THAT(model.toggleCalls, ElementsAre(true));
}

TEST_F(EntityTreeWidgetTest, UnbindingTheModelWithSettingsBoundLeavesAWidgetWithoutModel)
{
  auto settings = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(settings);
  widget->setSettings(settings);
  bindModel();
  ASSERT_EQ(5, view.model()->rowCount());

  // The stored list choice equals the widget's: there is no model left to bring in line with it.
  widget->setModel(nullptr);
  // The view still has a model object after unbinding, one without rows, so it can be queried
  // here.
  EXPECT_EQ(0, view.model()->rowCount());
  EXPECT_EQ(1, widget->setSelected(1));
  EXPECT_FALSE(widget->isTreeView());
  EXPECT_THAT(model.toggleCalls, ElementsAre(false));
}

TEST_F(EntityTreeWidgetTest, ChangesOfTheSettingElsewhereSwitchThePresentation)
{
  auto settings = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(settings);
  QTreeView otherView;
  TestEntityTreeModel otherModel;
  EntityTreeWidget* other = new EntityTreeWidget(&otherView);
  // Bound before the settings, the other way round from `widget`. The stored list choice matches
  // what this widget already shows, so its model gets no initial toggle.
  other->setModel(&otherModel);
  other->setSettings(settings);
  widget->setSettings(settings);
  bindModel();

  widget->toggleTreeView(true);
  EXPECT_TRUE(other->isTreeView());
  // This widget got its model after the settings, and first brought it in line with the stored list choice.
  EXPECT_THAT(otherModel.toggleCalls, ElementsAre(true));
  EXPECT_THAT(model.toggleCalls, ElementsAre(false, true));

  // A change made directly in the settings reaches both widgets, and adds a single toggle to the
  // model's record.
  settings->setValue(VIEW_KEY, false);
  EXPECT_FALSE(widget->isTreeView());
  EXPECT_FALSE(other->isTreeView());
  EXPECT_THAT(model.toggleCalls, ElementsAre(false, true, false));
}

TEST_F(EntityTreeWidgetTest, BindingOtherSettingsStopsFollowingTheEarlierOnes)
{
  auto earlier = std::make_shared<SettingsModel>();
  auto later = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(earlier);
  EntityTreeWidget::initializeSettings(later);
  bindModel();
  widget->setSettings(earlier);
  widget->setSettings(later);

  // Must reach neither the widget nor the settings bound later. The change of `later` below shows
  // that the widget still listens to those.
  earlier->setValue(VIEW_KEY, true);
  EXPECT_FALSE(widget->isTreeView());
  EXPECT_EQ(QVariant(false), later->value(VIEW_KEY));

  later->setValue(VIEW_KEY, true);
  EXPECT_TRUE(widget->isTreeView());
}

TEST_F(EntityTreeWidgetTest, DeclaresThePresentationSetting)
{
  auto settings = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(settings);
  Settings::MetaData metaData;
  ASSERT_EQ(0, settings->metaData(VIEW_KEY, metaData));
  EXPECT_EQ(Settings::MetaData::makeBoolean(false, "Show Entity list in tree view", Settings::STANDARD), metaData);
  EXPECT_EQ(QVariant(false), settings->value(VIEW_KEY));
}

TEST_F(EntityTreeWidgetTest, DestructionStoresTheFinalPresentation)
{
  auto settings = std::make_shared<SettingsModel>();
  EntityTreeWidget::initializeSettings(settings);
  widget->setSettings(settings);
  widget->toggleTreeView(true);
  // Without a bound model the toggle is not written at once, unlike in the switching test above;
  // the destructor stores it.
  EXPECT_EQ(QVariant(false), settings->value(VIEW_KEY));
  delete widget;
  EXPECT_EQ(QVariant(true), settings->value(VIEW_KEY));
  // Changes the setting once more after the widget is gone; a connection left behind would call
  // into the deleted object.
  settings->setValue(VIEW_KEY, false);
}

TEST_F(EntityTreeWidgetTest, CountsTopLevelRowsOncePerBurstOfInsertions)
{
  TestEntityTreeModel tree(true);
  tree.addEntity(1, "Platform");
  widget->toggleTreeView(true);
  QSignalSpy counts(widget, &EntityTreeWidget::numFilteredItemsChanged);
  widget->setModel(&tree);
  // Reported at once, by the proxy's reset and by the binding itself.
  ASSERT_EQ(2, counts.size());
  EXPECT_EQ(QList<QVariant>({1, 1}), counts.takeLast());
  counts.clear();

  // Entity 10 becomes a top-level row and 11 to 19 go under entity 1, so ten insertions raise the
  // top-level count from 1 to 2.
  for (uint64_t id = 10; id < 20; ++id)
    tree.addEntity(id, QString("Beam %1").arg(id), 2, id == 10 ? 0 : 1);
  // The count is reported from the event loop, so nothing has arrived right after the loop. The
  // extra 20 ms below would reveal a second report for the same burst.
  EXPECT_TRUE(counts.isEmpty());
  ASSERT_TRUE(counts.wait(2000));
  EXPECT_EQ(QList<QVariant>({2, 2}), counts.takeFirst());
  QTest::qWait(20);
  EXPECT_TRUE(counts.isEmpty());

  // A new filter is reported at once, without waiting. It accepts every id until it is given a
  // set, so the count stays at 2.
  IdSetFilter* filter = new IdSetFilter;
  widget->addEntityFilter(filter);
  ASSERT_EQ(1, counts.size());
  EXPECT_EQ(QList<QVariant>({2, 2}), counts.takeFirst());
}

TEST_F(EntityTreeWidgetTest, AppliedFilterSettingsCentreTheLastSelectedEntityStillListed)
{
  bindModel();
  IdSetFilter* filter = new IdSetFilter;
  widget->addEntityFilter(filter);
  widget->setSelected(QList<uint64_t>{1, 3, 5});
  view.scrolls.clear();

  // Entity 5, the last one selected, loses its row, so the view centres on 3, the last selected
  // entity that remains.
  widget->setFilterSettings(QMap<QString, QVariant>{{"Ids", "1 3"}});
  ASSERT_EQ(1u, view.scrolls.size());
  EXPECT_EQ("C platform", view.scrolls[0].first);
  EXPECT_EQ(QAbstractItemView::PositionAtCenter, view.scrolls[0].second);
  EXPECT_EQ(1, filter->setFilterSettingsCalls);

  view.scrolls.clear();
  // Lists entity 2 alone, which was not selected, so there is nothing to scroll to.
  widget->setFilterSettings(QMap<QString, QVariant>{{"Ids", "2"}});
  EXPECT_TRUE(view.scrolls.empty());
}

TEST_F(EntityTreeWidgetTest, ScrollsOnlyToListedEntities)
{
  // Has no model to search and leaves no record, just like the unknown id 99 below; only entity 4
  // is recorded.
  widget->scrollTo(1);
  bindModel();
  widget->scrollTo(4, QAbstractItemView::PositionAtTop);
  widget->scrollTo(99);
  ASSERT_EQ(1u, view.scrolls.size());
  EXPECT_EQ("D gate", view.scrolls[0].first);
  EXPECT_EQ(QAbstractItemView::PositionAtTop, view.scrolls[0].second);
}

TEST_F(EntityTreeWidgetTest, DoubleClickReportsTheEntityOfTheRow)
{
  bindModel();
  std::vector<uint64_t> clicks;
  QObject::connect(widget, &EntityTreeWidget::itemDoubleClicked, [&](uint64_t id) { clicks.push_back(id); });
  emit view.doubleClicked(viewIndex(3));
  // An invalid index stands for no entity and must not be reported, not even as id 0.
  emit view.doubleClicked(QModelIndex());
  EXPECT_THAT(clicks, ElementsAre(3));
}

TEST_F(EntityTreeWidgetTest, RelaysAlwaysShownAndFilterSettings)
{
  bindModel();
  IdSetFilter* filter = new IdSetFilter;
  widget->addEntityFilter(filter);
  filter->accept({1});
  // Entity 4 is shown although the filter accepts only 1, which makes two rows. The filter's
  // settings entry still reads "1".
  widget->setAlwaysShow(4);
  EXPECT_EQ(4u, widget->alwaysShow());
  EXPECT_EQ(2, view.model()->rowCount());

  QMap<QString, QVariant> settings;
  widget->getFilterSettings(settings);
  EXPECT_EQ(QVariant("1"), settings.value("Ids"));
  QSignalSpy relayed(widget, &EntityTreeWidget::filterSettingsChanged);
  filter->accept({2});
  EXPECT_EQ(1, relayed.size());

  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  EXPECT_EQ(QAbstractItemView::SingleSelection, view.selectionMode());
  EXPECT_EQ(QAbstractItemView::SingleSelection, widget->selectionMode());
}
