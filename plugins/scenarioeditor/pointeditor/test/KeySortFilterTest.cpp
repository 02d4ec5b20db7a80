// The key filter and time sort between the point editor's table and its view.

#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include <QStandardItemModel>
#include "plugins/scenarioeditor/pointeditor/EntityDataRoles.h"
#include "plugins/scenarioeditor/pointeditor/KeySortFilter.h"

namespace
{

/// Rows of (time, key, name) with the time under the time and raw roles.
struct Rows
{
  // Fills the model before the proxy sees it. The items are created with new and belong to the
  // model once appendRow has taken them.
  explicit Rows(const std::vector<std::tuple<double, QString, QString>>& rows)
  {
    for (const auto& [time, key, name] : rows)
    {
      auto* timeItem = new QStandardItem(QString::number(time));
      timeItem->setData(time, QtSep::TIME_ROLE);
      timeItem->setData(time, QtSep::RAW_ROLE);
      model.appendRow({timeItem, new QStandardItem(key), new QStandardItem(name)});
    }
    proxy.setSourceModel(&model);
  }

  // Reads the names through the proxy, so the result shows both which rows pass the filter and
  // their order in the view.
  std::vector<QString> shown() const
  {
    std::vector<QString> names;
    for (int row = 0; row < proxy.rowCount(); ++row)
      names.push_back(proxy.data(proxy.index(row, 2)).toString());
    return names;
  }

  // Declared before the proxy, so it is destroyed after it.
  QStandardItemModel model;
  QtSep::KeySortFilter proxy;
};

TEST(KeySortFilterTest, TheKeyShowsItsRowsAloneAndMatchesTheCase)
{
  Rows rows({{1.0, "A", "a1"}, {2.0, "B", "b"}, {3.0, "A", "a2"}, {4.0, "a", "lower"}});
  EXPECT_EQ((std::vector<QString>{"a1", "b", "a2", "lower"}), rows.shown());
  rows.proxy.setKey("A");
  EXPECT_EQ("A", rows.proxy.key());
  EXPECT_EQ((std::vector<QString>{"a1", "a2"}), rows.shown());
  // A row whose key changes is tested afresh.
  rows.model.item(1, 1)->setText("A");
  EXPECT_EQ((std::vector<QString>{"a1", "b", "a2"}), rows.shown());
  // An empty key switches the filter off, and all four rows return.
  rows.proxy.setKey("");
  EXPECT_EQ(4, rows.proxy.rowCount());
}

TEST(KeySortFilterTest, RowsOfEqualTimeKeepTheirSourceOrder)
{
  Rows rows({{5.0, "k", "late"}, {2.0, "k", "first"}, {2.0, "k", "second"}, {-1.0, "k", "static"}, {2.0, "k", "third"}});
  // The raw role holds the time as a number; the displayed text would be compared as text.
  rows.proxy.setSortRole(QtSep::RAW_ROLE);
  // Three rows share time 2.0 and must not change places among themselves, while -1.0 comes first
  // by its value.
  rows.proxy.sort(0, Qt::AscendingOrder);
  EXPECT_EQ((std::vector<QString>{"static", "first", "second", "third", "late"}), rows.shown());
}

}
