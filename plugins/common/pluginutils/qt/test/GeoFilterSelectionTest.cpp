// The geo-filter client, model and dialog against the plug-in server's geo-filter service in the
// running test host, which adds, removes, replaces and shows filters as the host's own parts do.

#include <new>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include "plugins/common/pluginutils/qt/GeoFilterSelectionDialog.h"
#include "plugins/common/pluginutils/qt/GeoFilterTreeModel.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "utils/geofilters/GeoFilter.h"

namespace
{

using PluginUtils::GeoFilterTreeModel;
using UTILS::GeoFilter;
using Names = std::vector<std::string>;

// Shared by the client, model and dialog tests through aliases, which gives each group its own
// suite name with the same helpers.
class GeoFilterFixture : public ::testing::Test
{
protected:
  /// A new filter of the service, added under the name.
  GeoFilter* add(const std::string& name, GeoFilter::GeoFilterType_t type = GeoFilter::CIRCLE, bool visible = true)
  {
    // The name and the visibility are set before the filter is added, because a model reads the
    // name when it makes the row. The check is an EXPECT, as an ASSERT cannot stand in a function
    // that returns a value.
    GeoFilter* filter = host.geoFilters().createFilter(type);
    filter->setName(name);
    filter->setVisible(visible);
    EXPECT_EQ(host.geoFilters().addFilter(filter), 0);
    return filter;
  }

  // Takes any item model, so it reads the dialog's sorted view as well as the plain model. Check
  // states come out as Qt's numbers, "0" for unchecked and "2" for checked.
  static QStringList column(const QAbstractItemModel& model, int column, int role = Qt::DisplayRole)
  {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
      texts.push_back(model.index(row, column).data(role).toString());
    return texts;
  }

  static Names selected(const GeoFilterTreeModel& model)
  {
    Names names;
    model.getSelectedGeoFilters(names);
    return names;
  }

  PluginHostTest::PluginHost host;
};

/// A client of the service that only counts the host's calls.
class CountingClient : public ZADezuri::ServiceClient
{
public:
  // Connecting and disconnecting raise the same counter, so whichever call arrives shows up.
  void onServiceConnected(ZADezuri::BindableInterface*) override { ++calls; }
  void onServiceDisconnected() override { ++calls; }
  int calls = 0;
};

// Finds out whether the host still calls a client that was destroyed while bound. A counting
// client is built in the very memory the dead one occupied, so a call through a pointer the host
// kept lands in the counter instead of in freed memory.
template <typename Client>
int callsAtAClientsFormerPlaceAfterItDiedBound()
{
  // Aligned for both types and as large as the two together, so either fits. The storage lies
  // outside the inner block and therefore outlives the host.
  alignas(Client) alignas(CountingClient) unsigned char storage[sizeof(Client) + sizeof(CountingClient)];
  CountingClient* successor = nullptr;
  {
    // The host lives only in this block. Its shutdown at the closing brace, with the counter
    // already in place, is when clients that are still bound get called.
    PluginHostTest::PluginHost host;
    auto* client = new (storage) Client;
    EXPECT_EQ(client->bind(PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME), 0);
    // Placement new leaves destruction to the caller. No unbind comes before it, since unbinding
    // is what the destructor has to do by itself.
    client->~Client();
    // Whatever the host still holds at the dead client's address now reaches the counter.
    successor = new (storage) CountingClient;
  }
  // Read before the counter is destroyed, as its member must not be used afterwards.
  const int calls = successor->calls;
  successor->~CountingClient();
  return calls;
}

/// A geo-filter client bound through the service identifier, as every other service client is.
struct BoundGeoFilterClient : PluginUtils::GeoFilterClient
{
  // The template calls bind with a service name, while the geo-filter client's own bind takes
  // none. This overload bridges the two and ignores the name.
  int bind(const std::string&) { return PluginUtils::GeoFilterClient::bind(); }
};

TEST(GeoFilterClientLifetimeTest, AClientThatDiesBoundUnbindsSoThatTheHostNeverCallsIt)
{
  EXPECT_EQ(callsAtAClientsFormerPlaceAfterItDiedBound<BoundGeoFilterClient>(), 0);
  // A control for the method: this client does not unbind when it dies, so the host's shutdown
  // reaches the counter once. Without it, the 0 above could just as well mean that the host never
  // calls anyone.
  EXPECT_EQ(callsAtAClientsFormerPlaceAfterItDiedBound<ZADezuri::BasicClient<UTILS::GeoFilterInterface>>(), 1)
    << "the check sees a client that stays bound";
}

// Uses no fixture, because the fixture would start a host and with it the service.
TEST(GeoFilterServiceMissingTest, WithoutTheServiceTheModelAndTheDialogStayEmpty)
{
  PluginUtils::GeoFilterClient client;
  EXPECT_NE(client.bind(), 0) << "no host serves the binding";
  EXPECT_EQ(client.getInterface(), nullptr);
  PluginUtils::GeoFilterSelectionDialog dialog;
  dialog.setSelectedGeoFilters({"harbour"});
  // Starts with an entry to show that the getter replaces the caller's list instead of appending
  // to it.
  std::vector<std::string> names{"stale"};
  dialog.getSelectedGeoFilters(names);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(dialog.findChild<QTreeView*>("treeView")->model()->rowCount(), 0);
}

using GeoFilterClientTest = GeoFilterFixture;

TEST_F(GeoFilterClientTest, BindingConnectsToTheServiceAndUnbindingForgetsIt)
{
  PluginUtils::GeoFilterClient client;
  EXPECT_EQ(client.getInterface(), nullptr);
  EXPECT_EQ(client.bind(), 0);
  ASSERT_NE(client.getInterface(), nullptr);
  GeoFilter* harbour = add("harbour");
  EXPECT_EQ(client.getInterface()->geoFilter("harbour"), harbour);
  // Calls the connection callback by hand while the client is bound. Null keeps the interface it
  // already has, whereas an object that is no geo-filter interface replaces it with null.
  client.onServiceConnected(nullptr);
  EXPECT_NE(client.getInterface(), nullptr) << "a connection without interface changes nothing";
  ZADezuri::BindableInterface other;
  client.onServiceConnected(&other);
  EXPECT_EQ(client.getInterface(), nullptr) << "an object of another kind counts as not connected";
  // The hand-made callbacks did not touch the binding itself, so unbinding still succeeds.
  EXPECT_EQ(client.unbind(), 0);
  EXPECT_EQ(client.getInterface(), nullptr);
}

using GeoFilterTreeModelTest = GeoFilterFixture;

TEST_F(GeoFilterTreeModelTest, TheModelMirrorsTheHostsFiltersLive)
{
  // Two filters exist before the model does, so it has to read the service's list at construction
  // and not rely on notices alone.
  GeoFilter* harbour = add("harbour");
  add("coast", GeoFilter::POLYGON_2D, false);
  GeoFilterTreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(column(model, 2), (QStringList{"harbour", "coast"}));
  EXPECT_EQ(column(model, 3), (QStringList{"Circle", "Polygon"}));
  EXPECT_EQ(column(model, 0, Qt::CheckStateRole), (QStringList{"2", "2"})) << "new rows are enabled";
  EXPECT_EQ(column(model, 1, Qt::CheckStateRole), (QStringList{"2", "0"})) << "the host's visibility";

  GeoFilter* range = add("range", GeoFilter::VOLUME_3D);
  EXPECT_EQ(column(model, 2), (QStringList{"harbour", "coast", "range"}));
  EXPECT_EQ(column(model, 3).back(), "Volume");
  EXPECT_EQ(model.index(range).row(), 2);

  // Switches the harbour row off, so that the enabled check of its replacement shows a fresh
  // default and not an inherited state.
  model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
  // Created directly and not through add(), because replaceFilter is what brings it into the
  // service.
  GeoFilter* port = host.geoFilters().createFilter(GeoFilter::CIRCLE);
  port->setName("port");
  EXPECT_EQ(host.geoFilters().replaceFilter(harbour, port), 0);
  EXPECT_EQ(column(model, 2), (QStringList{"coast", "range", "port"})) << "the replacement is a new last row";
  EXPECT_EQ(column(model, 0, Qt::CheckStateRole).back(), "2") << "and enabled, though the old one was not";

  host.geoFilters().removeFilter(range);
  EXPECT_EQ(column(model, 2), (QStringList{"coast", "port"}));

  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // Renaming alone does not change the row. The visibility change that follows sends the notice,
  // and its repaint covers columns 0 to 3 of row 1 while the name stays "port".
  port->setName("renamed");
  host.geoFilters().setVisible(port, false);
  ASSERT_GE(changed.count(), 1);
  EXPECT_EQ(changed.back()[0].toModelIndex(), model.index(1, 0));
  EXPECT_EQ(changed.back()[1].toModelIndex(), model.index(1, 3));
  EXPECT_EQ(column(model, 2), (QStringList{"coast", "port"})) << "the name is the one read when the row was made";
  EXPECT_EQ(column(model, 1, Qt::CheckStateRole).back(), "0");

  // Clearing is expected to arrive as one reset rather than as a removal for each row.
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  host.geoFilters().clearFilters();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(resets.count(), 1);
}

TEST_F(GeoFilterTreeModelTest, TheVisibleCheckSwitchesTheHostsDisplay)
{
  GeoFilter* harbour = add("harbour");
  GeoFilterTreeModel model;
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // The check is not stored in the model: setData asks the host to hide the filter, and the host's
  // notice repaints the row. A count of exactly 1 shows that setData adds no signal of its own.
  EXPECT_TRUE(model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_FALSE(harbour->isVisible());
  EXPECT_EQ(model.index(0, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(changed.count(), 1) << "the host's notice repaints the row";
  EXPECT_TRUE(model.setData(model.index(0, 1), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(harbour->isVisible());
  EXPECT_EQ(column(model, 0, Qt::CheckStateRole), QStringList{"2"}) << "the enabled check is the plug-in's own";
}

TEST_F(GeoFilterTreeModelTest, TheEnabledChecksAreSetAndReadByName)
{
  add("harbour");
  add("coast");
  add("bay");
  GeoFilterTreeModel model;
  EXPECT_EQ(selected(model), (Names{"harbour", "coast", "bay"}));
  model.setSelectedGeoFilters({});
  EXPECT_TRUE(selected(model).empty()) << "an empty list clears every row";
  // Replaces the whole selection by name: harbour and bay go on, coast goes off, and "unknown"
  // matches no row. The result follows the rows, so harbour comes first although bay was named
  // first.
  model.setSelectedGeoFilters({"bay", "unknown", "harbour"});
  EXPECT_EQ(column(model, 0, Qt::CheckStateRole), (QStringList{"2", "0", "2"}));
  EXPECT_EQ(selected(model), (Names{"harbour", "bay"})) << "in row order, names without a row dropped";
  EXPECT_EQ(model.getDisabledFilters().size(), 1u);

  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // Three ways to be refused: a state the box already has, the name column, which has no box, and
  // a role other than the check state.
  EXPECT_FALSE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(model.setData(model.index(0, 2), Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(model.setData(model.index(0, 0), Qt::Checked, Qt::EditRole));
  EXPECT_EQ(changed.count(), 0) << "the state it already has changes nothing";

  // Switches off only the named rows and leaves the others alone, unlike setSelectedGeoFilters.
  // Coast was off already, so bay is what remains.
  model.disableFilters({" harbour ", "none"});
  EXPECT_EQ(selected(model), (Names{"bay"})) << "the row of the trimmed name";
  model.enableAllFilters();
  EXPECT_EQ(selected(model).size(), 3u);
  EXPECT_TRUE(model.getDisabledFilters().empty());
}

TEST_F(GeoFilterTreeModelTest, HeadersFlagsAndTheFilterUnderTheUserRole)
{
  GeoFilter* harbour = add("harbour");
  GeoFilterTreeModel model;
  QStringList titles;
  QStringList tips;
  for (int section = 0; section < 4; ++section)
  {
    titles.push_back(model.headerData(section, Qt::Horizontal).toString());
    tips.push_back(model.headerData(section, Qt::Vertical, Qt::ToolTipRole).toString());
  }
  EXPECT_EQ(titles, (QStringList{"E", "V", "Name", "Shape"}));
  EXPECT_EQ(tips, (QStringList{"Enable state of filters.", "Visible state of filters.", "Name of filters.",
                               "Type of filters."}));
  EXPECT_FALSE(model.headerData(4, Qt::Horizontal).isValid());
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignHCenter));
  // 49 is 32 + 16 + 1: enabled, user-checkable and selectable. The shape column gives 33, the same
  // without the 16, because it has no box.
  EXPECT_EQ(static_cast<int>(model.flags(model.index(0, 1))), 49);
  EXPECT_EQ(static_cast<int>(model.flags(model.index(0, 3))), 33);
  EXPECT_EQ(static_cast<int>(model.flags(QModelIndex())), 0);
  const QVariant filter = model.index(0, 3).data(Qt::UserRole);
  // The type name matters to readers of this role: the variant holds a pointer to const, so
  // value<GeoFilter*>() would yield null.
  EXPECT_STREQ(filter.typeName(), "const UTILS::GeoFilter*");
  EXPECT_EQ(filter.value<const GeoFilter*>(), harbour);
  EXPECT_FALSE(model.index(0, 4).isValid());
  EXPECT_FALSE(model.index(1, 0).isValid());
}

using GeoFilterSelectionDialogTest = GeoFilterFixture;

TEST_F(GeoFilterSelectionDialogTest, TheOpenDialogShowsTheHostsChangesAtOnceAndHandsBackTheCheckedNames)
{
  add("harbour");
  GeoFilter* coast = add("coast");
  PluginUtils::GeoFilterSelectionDialog dialog;
  // Leaves harbour enabled and coast disabled; "missing" has no row and is dropped.
  dialog.setSelectedGeoFilters({"harbour", "missing"});
  dialog.show();
  // The click further down needs real geometry, which the view has only after the window is shown
  // and laid out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle(), "Select Geo-Filters");
  auto* view = dialog.findChild<QTreeView*>("treeView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(column(*view->model(), 2), (QStringList{"coast", "harbour"})) << "sorted by name on screen";

  add("bay");
  // The service added bay last; the view puts it first because the sorted order is kept up as rows
  // arrive.
  EXPECT_EQ(column(*view->model(), 2), (QStringList{"bay", "coast", "harbour"})) << "a new filter shows at once";
  host.geoFilters().removeFilter(coast);
  EXPECT_EQ(column(*view->model(), 2), (QStringList{"bay", "harbour"}));

  // The V check of the harbour, clicked on screen.
  QStyleOptionViewItem option;
  option.initFrom(view);
  // In the sorted view bay is row 0 and harbour row 1, so index (1, 1) is the harbour's V cell.
  option.rect = view->visualRect(view->model()->index(1, 1));
  // Tells the style that the cell has a check box; without the feature it would not lay one out,
  // and there would be no rectangle to click.
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
  // Sent to the viewport, since visualRect gives viewport coordinates and the viewport is the
  // widget that receives the mouse.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
  EXPECT_FALSE(host.geoFilters().geoFilter("harbour")->isVisible());

  std::vector<std::string> names;
  dialog.getSelectedGeoFilters(names);
  // Hiding harbour through its V check did not deselect it: only the E check decides which names
  // are handed back. The order is the model's own and not the sorted one on screen.
  EXPECT_EQ(names, (Names{"harbour", "bay"})) << "the model's row order, the new filter enabled";
  dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}
