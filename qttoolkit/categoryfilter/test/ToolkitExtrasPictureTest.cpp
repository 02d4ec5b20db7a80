// The toolkit's time entry, entity list and category filter widgets together in one window over a
// small store: the time widget, the type filter buttons, an entity list and the category filter panel
// with its counts. The picture is kept as
// <build>/test-artifacts/toolkit-extras.png; each part must show in its place in it.

#include <set>
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/categoryfilter/test/CategoryTestSupport.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "testing/QtTestApplication.h"

namespace {

/// How many colours the part of the picture under the widget holds: one for a blank area.
int coloursUnder(const QImage& picture, const QWidget& window, const QWidget& widget)
{
  const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  std::set<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      colours.insert(picture.pixel(x, y));
  return int(colours.size());
}

/// The text of the panel's value row of a category, with its count once the counts are in.
QString valueText(const QTreeView& view, const QString& category, const QString& value)
{
  const QAbstractItemModel* model = view.model();
  for (int r = 0; r < model->rowCount(); ++r)
  {
    const QModelIndex row = model->index(r, 0);
    if (row.data().toString() != category)
      continue;
    for (int c = 0; c < model->rowCount(row); ++c)
    {
      const QString text = model->index(c, 0, row).data().toString();
      if (text.startsWith(value))
        return text;
    }
  }
  return QString();
}

}

TEST(ToolkitExtrasPictureTest, ShowsTheTimeWidgetTypeButtonsEntityListAndCategoryCounts)
{
  kelQtTest::CategoryStore data;
  const std::pair<const char*, kelQtTest::CategoryStore::Values> platforms[] = {
    {"Cutter", {{"Colour", "Red"}, {"Size", "Large"}}}, {"Skiff", {{"Colour", "Blue"}}},
    {"Trawler", {{"Colour", "Red"}, {"Kind", "Ship"}}}};
  for (const auto& [name, values] : platforms)
  {
    const kelData::ObjectId id = data.addPlatform(values);
    kelData::DataStore::Transaction txn;
    data.store.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }
  kelQt::SettingsModel settings;

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* time = new kelQt::TimeWidget(&window);
  time->setLabel("Time:");
  time->setTimeRange(2026, kelCore::TimeStamp(2026, kelCore::Seconds(0.0)), kelCore::TimeStamp(2026, kelCore::Seconds(86400.0)));
  time->setTimeStamp(kelCore::TimeStamp(2026, kelCore::Seconds(3723.5)));
  auto* types = new kelQt::EntityTypeFilterWidget(&window, 127);
  auto* list = new kelQt::EntityTreeComposite(&window);
  auto* model = new kelQt::EntityTreeModel(list, &data.store);
  list->setModel(model);
  auto* categories = new kelQt::CategoryFilterWidget(&window);
  categories->setSettings(&settings, "Picture");
  categories->setDataStore(&data.store);
  for (QWidget* part : std::initializer_list<QWidget*>{time, types, list, categories})
    layout->addWidget(part);
  window.resize(420, 760);
  window.show();

  auto* panel = categories->findChild<QTreeView*>("CategoryFilterTree");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([panel]() { return valueText(*panel, "Colour", "Red") == "Red (2)"; }, 60000))
    << "the counts arrive: " << valueText(*panel, "Colour", "Red").toStdString();
  panel->expandAll();
  QCoreApplication::processEvents();

  const QImage picture = window.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts"));
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/toolkit-extras.png"));
  for (const QWidget* part : std::initializer_list<const QWidget*>{time, types, list, categories})
    EXPECT_GT(coloursUnder(picture, window, *part), 2) << part->metaObject()->className() << " shows";
  EXPECT_EQ(list->findChild<QTreeView*>()->model()->rowCount(), 3) << "the entity list lists the platforms";
}
